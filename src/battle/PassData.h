#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <string>
#include <vector>

/// How a pass is won.
enum class PassModel {
    Siege = 1,    ///< Destroy the enemy's base, and the boss if one follows.
    Breakout = 2, ///< Get past the guards on a fixed stock of leaves.
    Defence = 3,  ///< Hold out until the clock runs down.
};

/// One squad that the enemy can field.
struct EnemyData {
    bool isSuper = false;
    std::string body;      ///< One digit for each part.
    vela2d::Vec2 position; ///< Where it stands guard in a breakout.
};

/// One pass (level) as "PassData.xml" describes it. A pass that the table lacks is a siege without map or enemies.
struct PassData {
    enum Group { Easy, Normal, Hard };

    static PassData load(int pass);

    /// The group that the enemy draws its next squad from while the clock shows `seconds`.
    Group groupAt(int seconds) const;

    PassModel passModel = PassModel::Siege;
    int passTime = 0; ///< Defence: the seconds to hold out.
    int yezi = 0;     ///< Breakout: the whole stock of leaves (yezi).
    int mapNode = 0;  ///< The map's length in tiles.
    int enemyWaitSeconds = 0;
    int enemyBaseLevel = 0; ///< Of its leaf supply too.
    int enemyPartLevel = 0;
    int star3Time = 90; ///< The last second at which a win is worth three stars.
    int star2Time = 180;
    std::array<int, 3> groupTimes{};
    std::array<std::vector<EnemyData>, 3> enemyGroups;
};
