#pragma once

#include <string>

/// One kind of body part as a row of "BodyParts.xml" (the enemy's) or "MyBodyParts.xml" (the player's) describes it.
/// A figure at a level is its initial value plus the level times its parameter.
struct bodyPart {
    std::string name;
    std::string expend; ///< The cost in leaves, as decimal digits.
    std::string key;    ///< What the part's class finds its row by.
    int count = 0;      ///< How much of the squad's length it takes.
    float attackInterval = 0;
    int attackRange = 0;
    int attackRadius = 0; ///< Of a projectile's burst.
    float attackInitial = 0;
    float attackParameter = 0;
    int dotInitial = 0; ///< "Dot" is damage over time: one tick of a burn.
    int dotParameter = 0;
    int dotTime = 0;
    float armorInitial = 0;
    float armorParameter = 0;
    float lifeInitial = 0;
    float lifeParameter = 0;
    int decelerate = 0; ///< Pixels a second taken off the squad's speed.
    int crit = 0;       ///< Percent of hits that do double damage.
    float scoreInitial = 0;
    float scoreParameter = 0;

    // What the hero's power gains when the part is sent out, attacks and dies. The player's parts only.
    float birthPower = 0;
    float attackPower = 0;
    float diePower = 0;
};
