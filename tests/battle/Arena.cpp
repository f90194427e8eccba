/*
 * Sets up battles on small tables of its own. The constructor writes the part and parameter
 * tables, a test may then change the pass or add parameters, and open writes the pass, starts the
 * stage and plays until orders are taken. Squads placed by hand belong to their layer, and the
 * tests hold references that empty when a squad is gone.
 */
#include "battle/Arena.h"

#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace {

constexpr const char* kParts = R"(<t>
  <p Name="gun" Key="Gun" Expend="50" Count="1" AttackInterval="1" AttackRange="200" AttackInitial="9"
     AttackParameter="1" LifeInitial="100" Decelerate="10" BirthPower="100" AttackPower="10" DiePower="1000"/>
  <p Name="armour" Key="Armor" Expend="30" Count="1" ArmorInitial="100" LifeInitial="100" Decelerate="20"/>
  <p Name="grenade" Key="Grenade" Expend="70" Count="1" AttackInterval="10" AttackRange="300" AttackRadius="100"
     AttackInitial="20" DotInitial="5" LifeInitial="100"/>
  <p Name="rocket" Key="Rocket" Expend="90" Count="1" AttackInterval="10" AttackRange="400" AttackRadius="150"
     AttackInitial="30" LifeInitial="100"/>
  <p Name="cannon" Key="Cannon" Expend="1" Count="1" AttackInterval="10" AttackRange="200" AttackInitial="40"/>
  <p Name="flame" Key="Fire" Expend="1" Count="1" AttackInterval="0.5" AttackRange="120" AttackInitial="3"/>
  <p Name="life" Key="Life" Expend="10" Count="1" LifeInitial="1000"/>
  <p Name="doctor" Key="Doctor" Expend="1" Count="1" AttackInterval="10" AttackInitial="7"/>
</t>)";

// Rows without a root: writeParameters wraps them and puts a test's own rows after them, so that
// those prevail.
constexpr const char* kParameters = R"(<constantLifeMaxHp Value="1000"/><constantTeamMaxLength Value="3"/>
  <constantLeafMaxValue Value="200"/><constantLeafInitialValue Value="100"/><constantLeafRecoverValue Value="10"/>
  <constantTeamReduceValue Value="10"/>)";

// A hidden node answers 0 for its whole subtree, whatever was counted below it.
int countShownBelow(const vela2d::Node& node, std::string_view name)
{
    int count = node.getName() == name;
    for (const vela2d::NodePtr& child : node.getChildren())
        count += countShownBelow(*child, name);
    return node.isVisible() ? count : 0;
}

// The layer keeps the squad alive once the caller's pointer goes. Guarding makes it stand where it
// is put.
Worm* post(WormLayer& layer, const std::shared_ptr<Worm>& squad, float x)
{
    squad->isGuard = true;
    layer.addChild(squad);
    squad->wormStartAttack();
    squad->setPosition({x, 200});
    return squad.get();
}

} // namespace

Arena::Arena()
{
    config.write("BodyParts.xml", kParts);
    config.write("MyBodyParts.xml", kParts);
    writeParameters("");
}

void Arena::writePass(std::string_view attributes, std::string_view groups)
{
    // The text begins inside the opening tag, which it closes itself; open supplies what comes
    // before and after.
    pass = fmt::format(R"(MapNode="2" {}>{})", attributes, groups);
}

void Arena::writeParameters(std::string_view rows)
{
    // Rewrites the whole file, so rows from an earlier call are lost.
    config.write("Parameters.xml", fmt::format("<t>{}{}</t>", kParameters, rows));
}

void Arena::open(std::string_view upgrades, GameData::HeroType hero, int number)
{
    // For pass 2 the default text becomes a Pass2 element with the attributes BodyLv, PassModel
    // and MapNode and no groups.
    config.write("PassData.xml", fmt::format(R"(<t><Pass{0} BodyLv="1" {1}</Pass{0}></t>)", number, pass));
    support::Stage stage{.pass = number, .isNormalMode = store().isNormalMode, .hero = hero};
    stage.record.readText("ea=1;egd=1;er=1");
    // Read second, so that a test can take a part away again: ea=0 overrides the ea=1 above.
    stage.record.readText(upgrades);
    stage.start();
    // A failure here ends this function but not the test that called it.
    ASSERT_TRUE(support::ScriptedPlayer().playUntil([] { return battle().takesOrders; }));
}

vela2d::NodeRef<Worm> Arena::ours(std::string_view body, float x)
{
    const auto squad = Worm::create(Worm::_WormType::Player, battle());
    // Each digit is the number of a part, so "34" adds part 3 and then part 4.
    for (const char digit : body)
        EXPECT_TRUE(squad->setPlayerBody(static_cast<Worm::_WormBody>(digit - '0'))) << body;
    return post(*battle().playerWormLayer, squad, x);
}

vela2d::NodeRef<Worm> Arena::theirs(std::string_view body, float x, bool isSuper)
{
    const auto squad = Worm::create(Worm::_WormType::Enemy, battle());
    squad->isSuper = isSuper;
    squad->setEnemyBody(body);
    return post(*battle().enemyWormLayer, squad, x);
}

int Arena::timesHeard(std::string_view effect) const
{
    // Counts whole file names, from the start of the test or from the last time it cleared the
    // list.
    return static_cast<int>(std::ranges::count(sounds, fmt::format("bgm/{}.mp3", effect)));
}

int Arena::countShown(std::string_view name)
{
    return countShownBelow(*vela2d::Director::getInstance()->getRunningScene(), name);
}
