// The enemy's side: it saves up leaves for one squad after another, or in a breakout stands guard from the start.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/worms/WormLayer.h"
#include "engine/core/Random.h"

void CellSceneGame::startEnemyWait()
{
    timers.once("enemyWait", static_cast<float>(enemyWaitSeconds), [this] { enemyWait(); });
}

void CellSceneGame::enemyWait()
{
    repeatAtRate("enemyRecoverLeaf", gameData().baseParameters.leafRecover.at(enemyBaseLevel),
                 [this] { enemyRecoverLeaf(); });
}

void CellSceneGame::stopEnemyWaves()
{
    timers.cancel("enemyWait");
    timers.cancel("enemyRecoverLeaf");
}

void CellSceneGame::enemyRecoverLeaf()
{
    ++enemyLeaves;
    if (!pendingEnemy)
        creatEnemyWorm();
    else if (enemyLeaves >= pendingEnemy->needLeaf)
        dispatchEnemyWorm();
    else
        fastDispatchEnemyWorm();
}

void CellSceneGame::creatEnemyWorm()
{
    const Group group = groupAt(seconds);
    if (enemyCursor >= enemyGroups[group].size()) {
        enemyCursor = 0;
        shuffleGroup(group);
    }
    if (!enemyGroups[group].empty())
        pendingEnemy = buildEnemy(enemyGroups[group][enemyCursor++]);
}

void CellSceneGame::dispatchEnemyWorm()
{
    const std::shared_ptr<Worm> squad = std::move(pendingEnemy);
    enemyLeaves = std::max(enemyLeaves - squad->needLeaf, 0);
    enemyWormLayer->addChild(squad);
    squad->wormStartAttack();
}

/// A defence never leaves the lane empty, whatever the enemy has saved.
void CellSceneGame::fastDispatchEnemyWorm()
{
    if (passModel == PassModel::Defence && enemyWormLayer->isEmpty())
        dispatchEnemyWorm();
}

void CellSceneGame::creatAllEnemyWorm()
{
    for (const EnemyData& entry : enemyGroups[Easy]) {
        const std::shared_ptr<Worm> guard = buildEnemy(entry);
        guard->isGuard = true;
        guard->setPosition(entry.position);
        enemyWormLayer->addChild(guard);
        guard->wormStartAttack();
    }
}

std::shared_ptr<Worm> CellSceneGame::buildEnemy(const EnemyData& entry)
{
    const std::shared_ptr<Worm> squad = Worm::create(Worm::_WormType::Enemy, *this);
    squad->isSuper = entry.isSuper;
    squad->setEnemyBody(entry.body);
    return squad;
}

/// By the game's own dice, so that a seed gives the same order with any standard library.
void CellSceneGame::shuffleGroup(Group group)
{
    std::vector<EnemyData>& entries = enemyGroups[group];
    for (int count = static_cast<int>(entries.size()); count > 1; --count)
        std::swap(entries[count - 1], entries[vela2d::randomBelow(count)]);
}
