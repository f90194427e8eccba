#pragma once

/// A figure that grows in equal steps with a level.
struct LevelFigure {
    float at(int level) const { return constant + variable * static_cast<float>(level); }
    int wholeAt(int level) const { return static_cast<int>(at(level)); }

    float constant = 0;
    float variable = 0;
};

/// "Parameters.xml": how both sides' bases and leaf supplies, and the player's squads, grow with their levels, and
/// what the next level costs.
struct BaseParameters {
    /// The percentage by which each part makes the later parts of its squad cheaper. The first level gives none.
    float partCostCutAt(int teamLevel) const { return teamLevel == 1 ? 0 : teamReduce.at(teamLevel); }

    LevelFigure weaponFrequency; ///< Shots a second.
    LevelFigure weaponRange;
    LevelFigure weaponAttack;
    LevelFigure weaponPrice;

    LevelFigure lifeMax;
    LevelFigure lifeRecover; ///< Hit points a second.
    LevelFigure lifePrice;

    LevelFigure leafMax;
    LevelFigure leafInitial;
    LevelFigure leafRecover; ///< Leaves a second.
    LevelFigure leafPrice;

    LevelFigure teamMaxLength;
    LevelFigure teamReduce;
    LevelFigure teamPrice;
};
