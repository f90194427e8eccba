/*
 * Sets up the player's end of the map and decides what its losses mean. The shared code in JiDi
 * calls the two overrides when life changes or the base collapses, and they take stars or end the
 * battle.
 */
#include "battle/bases/JiDiPlayer.h"

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/display/Stagecraft.h"
#include "battle/display/TrailingBar.h"

namespace {

/// What it costs in a defence to let the base's life sink below a share of the whole.
struct StarLoss {
    float below;
    const char* star;
    int starsLeft;
};
constexpr StarLoss kStarLosses[] = {{0.9f, "jidi_star_3", 2}, {0.6f, "jidi_star_2", 1}, {0.05f, "jidi_star_1", 1}};

} // namespace

JiDiPlayer::JiDiPlayer(CellSceneGame& scene)
    : JiDi(scene, "ZhanDouJieMian/JiDi/PlayerJiDi.csb", 1, *scene.enemyWormLayer)
{
    const PlayerGameData& record = playerRecord();
    setData(record.baseLifeLevel, record.baseWeaponLevel);
    if (vela2d::Node* holder = scene.battleRoot->findDescendant("Node_Bar"))
        hpBar = holder->addNew<TrailingBar>(vela2d::Vec2{15, 200}, kUpright);
    showNode(scene.battleRoot.get(), "jidi_star_back", scene.passModel == PassModel::Defence);
}

void JiDiPlayer::setHpLoadingBar()
{
    JiDi::setHpLoadingBar();
    if (scene.passModel != PassModel::Defence)
        return;
    // Of 1000 hit points, 550 is below both 900 and 600, so the first two entries apply in one go
    // and leave 1 star. The calls are repeated at each later change while life stays that low.
    for (const auto& [below, star, starsLeft] : kStarLosses)
        if (hp < below * maxHp)
            scene.loseStar(star, starsLeft);
}

void JiDiPlayer::onFallen()
{
    after(kFallSeconds, [this] { scene.gameEnd(false); });
}
