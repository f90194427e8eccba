#pragma once

#include <string>

/// What the briefing tells of a pass (a level) in one difficulty.
struct PassIntroduce {
    int goldAward = 0;
    int experienceAward = 0;
    int enemyLv = 0;
    std::string enemyBodys; ///< The digits of the enemy's part kinds; a comma marks the next one as elite.
    std::string task;
    std::string condition;
    std::string jieShaoTitle; ///< The briefing's (jieshao) title.
};
