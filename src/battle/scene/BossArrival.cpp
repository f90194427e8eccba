// The ground shakes, the enemy's base makes way, and the boss steps in.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/bosses/Boss1.h"
#include "battle/bosses/Boss2.h"
#include "battle/bosses/Boss3.h"
#include "battle/bosses/Boss4.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace vela2d;

namespace {

constexpr float kWarningSeconds = 3.5f;
constexpr float kStepInSeconds = 0.5f;
constexpr Vec2 kStepIn{-200, 0};
constexpr float kRecoilHeight = 150;
constexpr int kBossZ = 100;

// Gives each boss class a plain function of the same signature, so that the table below can hold a
// pointer to it.
template <class Kind>
std::shared_ptr<Boss> make(CellSceneGame& scene)
{
    return std::make_shared<Kind>(scene);
}

struct BossPass {
    int pass;
    std::shared_ptr<Boss> (*makeBoss)(CellSceneGame&);
    const char* music;
};

constexpr BossPass kBossPasses[] = {
    {5, make<Boss1>, "bgm/boss1Bgm.mp3"},
    {10, make<Boss2>, "bgm/boss2Bgm.mp3"},
    {15, make<Boss3>, "bgm/boss3Bgm.mp3"},
    {16, make<Boss4>, "bgm/boss4Bgm.mp3"},
};

const BossPass* findBossPass(int pass)
{
    // Compares `pass` with the `pass` member of each row. The pointer returned leads into the
    // constant table, so nobody has to free it; a pass without a boss gives null.
    const auto found = std::ranges::find(kBossPasses, pass, &BossPass::pass);
    return found == std::end(kBossPasses) ? nullptr : found;
}

} // namespace

bool CellSceneGame::isBossPass(int pass)
{
    return findBossPass(pass);
}

void CellSceneGame::bossAppearLatre()
{
    // One shake is four steps of 0.05 seconds, 0.2 in all, so 20 of them last 4 seconds and
    // outlive the warning picture by half a second.
    doMapShakeAction(20, 0.05f, 5, true);
    showNode(battleRoot.get(), "Text_Hint", false); // the boss's bar and captions need its place
    if (const auto warning = Sprite::create("tongyong/bossComing.png")) {
        warning->setPosition(screenCentre());
        battleRoot->addChild(warning);
        warning->runAction(act::sequence({act::delay(kWarningSeconds), act::removeSelf()}));
    }
}

void CellSceneGame::addBoss()
{
    const BossPass* entry = findBossPass(gameData().currentPass);
    // A pass without a row in the table leaves the scene as it is, with neither boss nor music.
    if (!entry)
        return;
    const std::shared_ptr<Boss> newcomer = entry->makeBoss(*this);
    playMusic(entry->music, true);
    // The boss starts 100 beyond the right edge of the map, and its step of -200 brings it to 100
    // inside.
    newcomer->setPosition({mapWidth + 100, 340});
    mapLayer->addChild(newcomer, kBossZ);
    // Has to be set before bossAppear(), which runs its actions on `boss`.
    boss = newcomer;
    bossAppear();
}

void CellSceneGame::bossAppear()
{
    // The squads are paused, so the boss's step carries them through their jump.
    for (Worm* worm : playerWormLayer->worms()) {
        // The jump is never handed to the squad itself. It is only started on it, and the boss's
        // tween then feeds it its progress, so it advances although the squad is paused. The
        // squads are thrown back by the same 200, in the same half second, as the boss moves in.
        const IntervalActionPtr recoil = act::jumpBy(kStepInSeconds, kStepIn, kRecoilHeight);
        recoil->startWithTarget(worm);
        // The closure holds the squad through a NodeRef and checks it at each step, so a squad
        // that goes away during the jump is skipped.
        boss->runAction(act::tween(kStepInSeconds, [recoil, squad = NodeRef(worm)](float t) {
            if (squad)
                recoil->update(t);
        }));
    }
    // The fight goes on only when the step is done: the camera follows again, the squads are
    // released, and the boss begins after the resume. From then on no more enemy waves come.
    boss->runAction(act::sequence({act::moveBy(kStepInSeconds, kStepIn), act::call([this] {
                                       cameraOn = true;
                                       holdingStill = false;
                                       resume();
                                       boss->start();
                                       stopEnemyWaves();
                                   })}));
}
