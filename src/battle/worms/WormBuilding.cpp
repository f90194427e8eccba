// How a squad is put together from its parts.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/parts/EnemyParts.h"
#include "battle/parts/PlayerParts.h"
#include "battle/worms/Worm.h"

namespace {

using Code = Worm::_WormBody;

constexpr vela2d::Vec2 kHeadPosition{0, 5};
constexpr int kHeadZ = 10;
constexpr int kArmorChanceLevel = 8;

template <class Part>
std::shared_ptr<WormBody> make(Worm& worm)
{
    // The pointer is to the base class for either side's parts, so that addHead can choose between
    // two makes in one conditional expression.
    const std::shared_ptr<WormBody> part = std::make_shared<Part>(worm);
    part->loadData();
    return part;
}

// Null for the kinds that a player's squad cannot have, such as Cannon or Doctor; setPlayerBody
// then refuses the part.
std::shared_ptr<WormBody> makePlayerPart(Code code, Worm& worm)
{
    switch (code) {
    case Code::Gun: return make<WormGunPlayer>(worm);
    case Code::Armor: return make<WormArmorPlayer>(worm);
    case Code::Grenade: return make<WormGrenadePlayer>(worm);
    case Code::Rocket: return make<WormRocketPlayer>(worm);
    default: return nullptr;
    }
}

std::shared_ptr<WormBody> makeEnemyPart(Code code, Worm& worm)
{
    switch (code) {
    case Code::Gun: return make<WormGunEnemy>(worm);
    case Code::Armor: return make<WormArmorEnemy>(worm);
    case Code::Grenade: return make<WormGrenadeEnemy>(worm);
    case Code::Rocket: return make<WormRocketEnemy>(worm);
    case Code::Cannon: return make<WormCannonEnemy>(worm);
    case Code::Fire: return make<WormFireEnemy>(worm);
    case Code::Life: return make<WormLifeEnemy>(worm);
    case Code::Doctor: return make<WormDoctorEnemy>(worm);
    default: return nullptr;
    }
}

} // namespace

bool Worm::setPlayerBody(_WormBody code)
{
    // The head comes with the first call and stays even if the part itself is then refused.
    if (bodies.empty()) {
        addHead();
        bodies.front()->playNormalAnimation();
    }
    const auto part = makePlayerPart(code, *this);
    if (!part)
        return false;
    // The part gets the count before its own is added, and must have it before mayAdd reads its
    // price.
    part->setBodyNeedLeaf(partCount);
    if (!mayAdd(*part))
        return false;

    append(part);
    part->playNormalAnimation();
    if (code == Code::Armor && playerRecord().armorLevel >= kArmorChanceLevel)
        hasArmorChance = true;
    scene.needLeaf = needLeaf;
    scene.seNeedLeafText();
    return true;
}

void Worm::setEnemyBody(std::string_view body)
{
    if (bodies.empty())
        addHead();
    // The text "13" adds a gun and then a grenade. A character outside 1 to 8 makes no part and is
    // skipped.
    for (const char digit : body) {
        if (const auto part = makeEnemyPart(static_cast<Code>(digit - '0'), *this)) {
            part->setBodyNeedLeaf(partCount);
            append(part);
        }
    }
}

// The head adds to the width but not to partCount or needLeaf, so it is free and does not count
// towards the length cap.
void Worm::addHead()
{
    const auto part = type == _WormType::Player ? make<WormHeadPlayer>(*this) : make<WormHeadEnemy>(*this);
    part->setPosition(kHeadPosition);
    head->addChild(part, kHeadZ);
    bodies.push_back(part.get());
    bodyWidth += part->getBodyNodeSize().width;
}

void Worm::append(const std::shared_ptr<WormBody>& part)
{
    // Placed at the width so far, before its own is added: behind a head 50 wide, a part 40 wide
    // sits at 50 and the next one at 90.
    part->setPositionX(bodyWidth);
    head->addChild(part);
    bodies.push_back(part.get());
    bodyWidth += part->getBodyNodeSize().width;
    partCount += part->row.count;
    needLeaf += part->needLeaf;
}

bool Worm::mayAdd(const WormBody& part)
{
    // The squads that the tutorial opens with are longer than a new player's may be.
    if (gameData().newPlayerGuide && scene.guideStep == 1)
        return true;
    // Reaching the cap is allowed: with a cap of 10 and 9 counted, a part that counts 1 fits and
    // one that counts 2 does not.
    if (partCount + part.row.count > CellSceneGame::squadLengthCap()) {
        scene.tooLongHint();
        return false;
    }
    const int cost = needLeaf + part.needLeaf;
    // Outside Breakout the limit is a fixed cap, and a refusal gives no hint. In Breakout it is
    // the leaves in hand.
    if (scene.passModel != PassModel::Breakout)
        return cost <= CellSceneGame::leafCap();
    if (cost > scene.leaves)
        scene.noLeafHint();
    return cost <= scene.leaves;
}
