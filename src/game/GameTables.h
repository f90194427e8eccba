#pragma once

#include "game/BaseParameters.h"
#include "game/PassIntroduce.h"
#include "game/bodyPart.h"

#include <array>
#include <string>
#include <vector>

/// A sound that belongs to one frame of a scene's animation.
struct str_AnimationEffect {
    std::string scene;
    std::string id;
    std::string snd;
    int frameIndex = 0;
};

/// The XML tables that hold the game's balance and its hints, read once at start-up. Each loader tells whether its
/// file could be parsed; a table that could not stays empty.
class GameTables {
public:
    static constexpr int kPassCount = 16;

    bool Load_EnemyBodyParts();
    bool Load_PlayerBodyParts();
    bool Load_JiDiDataParameter();
    /// Loads the briefings of the hard difficulty as well.
    bool Load_PassIntroduceNormal();
    bool Load_PassIntroduceHard();
    bool Load_Hints();
    bool Load_AnimationEffects();

    const std::vector<bodyPart>& getEnemyBodyParts() const { return enemyBodyParts; }
    const std::vector<bodyPart>& getPlayerBodyParts() const { return playerBodyParts; }

    /// The hints in turn, round and round.
    std::string getHint();

    void getAnimationEffect(const std::string& scene, const std::string& id,
                            std::vector<str_AnimationEffect>& out) const;

    std::vector<bodyPart> enemyBodyParts;
    std::vector<bodyPart> playerBodyParts; ///< Gun, armour, grenade and rocket come first, in this order.
    BaseParameters baseParameters;
    std::array<PassIntroduce, kPassCount> passIntroduceNormal;
    std::array<PassIntroduce, kPassCount> passIntroduceHard;
    std::vector<std::string> hints;
    std::vector<str_AnimationEffect> animationEffects;

private:
    std::size_t hintCursor = 0;
};
