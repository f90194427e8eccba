// The tables must stay a game that can be won, is not won by itself, and is what its briefings say.

#include "support/Campaign.h"

#include "battle/CellSceneGame.h"
#include "battle/worms/WormLayer.h"
#include "support/GameTest.h"

#include <map>

namespace {

using namespace support;

class Campaign : public GameTest {};
class CampaignStage : public GameTest, public testing::WithParamInterface<Stage> {};

// The stage is played twice, first with the scripted player's normal effort and then with one that
// only watches. The second run may end in any way but a victory.
TEST_P(CampaignStage, IsWonWithTheExpectedUpgradesButNotByWatching)
{
    EXPECT_EQ(GetParam().play().result, Outcome::Won);
    EXPECT_NE(GetParam().play(1, ScriptedPlayer::Effort::OnlyWatches).result, Outcome::Won);
}

// Makes one test per stage. The printed form of a stage becomes part of the test's name, so it has
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, CampaignStage, testing::ValuesIn(campaign()), testing::PrintToStringParamName());

TEST_F(Campaign, TheStartingRecordIsEnoughAtFirstButNotForLaterBosses)
{
    for (const int pass : {1, 2, 3})
        EXPECT_EQ(campaign()[pass - 1].record, PlayerGameData());
    // A Stage built from the pass number alone keeps its default record, without the upgrades that
    // campaign() expects by then.
    for (const int pass : {10, 16})
        EXPECT_EQ(Stage{pass}.play().result, Outcome::Lost) << "pass " << pass;
}

TEST_F(Campaign, TheSameSeedAndKeysGiveTheSameBattle)
{
    // The sounds heard serve as the trace of a battle. They are cleared first and returned as a
    // copy, so a later run cannot change an earlier result.
    const auto soundsOf = [this](long seed) {
        sounds.clear();
        campaign()[6].start(seed);
        ScriptedPlayer().play(40);
        return sounds;
    };
    const auto first = soundsOf(7);
    EXPECT_TRUE(first == soundsOf(7));
    // Shows that the seed matters; without this, a trace that is the same for every battle would
    // pass the check above.
    EXPECT_FALSE(first == soundsOf(8));
}

TEST_F(Campaign, BriefingsTellTheTruth)
{
    const GameData& data = *GameData::getInstance();
    for (int number = 1; number <= GameData::kPassCount; ++number) {
        SCOPED_TRACE(testing::Message() << "pass " << number);
        const PassData pass = PassData::load(number);
        // Keyed by part, so one seen in several squads is listed once. It counts as elite as soon
        // as one super squad carries it.
        std::map<char, bool> isElite;
        for (const auto& group : pass.enemyGroups)
            for (const EnemyData& squad : group)
                for (const char part : squad.body)
                    isElite[part] |= squad.isSuper;
        // An elite part gets a comma in front, and the map keeps the parts in order: an ordinary 1
        // and an elite 7 give "1,7".
        std::string parts;
        for (const auto& [part, elite] : isElite)
            parts += (elite ? "," : "") + std::string(1, part);
        EXPECT_LE(isElite.size(), 6u) << "the briefing has room for six";

        // The pass model is looked at before the boss, so a boss pass with another model than a
        // siege would be expected to name its time or leaves instead.
        const std::string figure = pass.passModel == PassModel::Defence    ? std::to_string(pass.passTime)
                                   : pass.passModel == PassModel::Breakout ? std::to_string(pass.yezi)
                                   : CellSceneGame::isBossPass(number)     ? "首领"
                                                                           : "基地";
        for (const PassIntroduce& briefing :
             {data.passIntroduceNormal[number - 1], data.passIntroduceHard[number - 1]}) {
            EXPECT_EQ(briefing.enemyBodys, parts);
            EXPECT_EQ(briefing.enemyLv, pass.enemyPartLevel);
            EXPECT_EQ(briefing.goldAward, 2 * number);
            EXPECT_NE(briefing.task.find(figure), std::string::npos) << briefing.task;
        }
        EXPECT_EQ(pass.star3Time, 90) << "as the mission intro says";
        if (pass.passModel == PassModel::Siege) {
            EXPECT_EQ(pass.groupTimes[PassData::Easy], 0) << "or the siege would open with its hardest squads";
        }
        // A boss steps in when the enemy base falls, so a boss pass has to be one in which the
        // base is attacked.
        EXPECT_TRUE(pass.passModel == PassModel::Siege || !CellSceneGame::isBossPass(number));
    }
}

TEST_F(Campaign, AtTheStartTheFiguresAreThoseThatTheTutorialNames)
{
    const GameData& data = *GameData::getInstance();
    EXPECT_EQ(data.playerBodyParts.at(0).key, "Gun");
    EXPECT_EQ(data.playerBodyParts.at(0).expend, "50") << "one gun costs 50 leaves";
    EXPECT_GE(CellSceneGame::leafCap(), 100) << "the tutorial gives 100 leaves for two guns";
    EXPECT_GE(CellSceneGame::squadLengthCap(), 3) << "a new player's squad holds three parts";
}

TEST_F(Campaign, EverySquadCanWalk)
{
    const GameData& data = *GameData::getInstance();
    // Finds the heaviest slowdown in a table. Multiplied by a squad's length it gives the worst
    // case, which must stay below the base speed: being equal would already leave the squad
    // standing still.
    const auto slowest = [](const std::vector<bodyPart>& table) {
        return std::ranges::max(table, {}, &bodyPart::decelerate).decelerate;
    };
    constexpr int kTopTeamLevel = 10;
    EXPECT_LT(slowest(data.playerBodyParts) * data.baseParameters.teamMaxLength.wholeAt(kTopTeamLevel),
              Worm::kBaseSpeed);
    // Enemy squads are checked at their real length, but as if built wholly from the slowest part,
    // so the limit is stricter than their actual bodies need.
    for (int number = 1; number <= GameData::kPassCount; ++number) {
        const PassData pass = PassData::load(number);
        for (const auto& group : pass.enemyGroups)
            for (const EnemyData& squad : group)
                EXPECT_LT(slowest(data.enemyBodyParts) * std::ssize(squad.body), Worm::kBaseSpeed) << squad.body;
    }
}

TEST_F(Campaign, RocketsComeDownOnTheSquadsTheyAreAimedAt)
{
    config.write("PassData.xml", R"(<t><Pass2 PassModel="1" MapNode="3" BodyLv="5"/></t>)");
    for (const bool playerFires : {false, true}) {
        SCOPED_TRACE(playerFires ? "the player's rocket" : "the enemy's rocket");
        Stage stage{.pass = 2};
        stage.record.readText("er=1");
        stage.start();
        ASSERT_TRUE(ScriptedPlayer().playUntil([] { return CellSceneGame::current()->takesOrders; }));
        CellSceneGame& battle = *CellSceneGame::current();
        const auto post = [&](Worm::_WormType side, float x) {
            const auto squad = Worm::create(side, battle);
            if (side == Worm::_WormType::Enemy)
                squad->setEnemyBody(playerFires ? "2" : "4");
            else
                EXPECT_TRUE(squad->setPlayerBody(playerFires ? Worm::_WormBody::Rocket : Worm::_WormBody::Armor));
            // A guard stays at its post until it is hit, which keeps the distance between the two
            // squads fixed while the rocket flies.
            squad->isGuard = true;
            (side == Worm::_WormType::Enemy ? *battle.enemyWormLayer : *battle.playerWormLayer).addChild(squad);
            squad->wormStartAttack();
            squad->setPosition({x, 200});
            // Far more life than a rocket can take, so the target survives the hit and the loss
            // can still be read.
            squad->hp = squad->maxHp = 1e6f;
            return vela2d::NodeRef<Worm>(squad.get());
        };
        // Far from both bases, so that only the rocket reaches the target.
        const auto target = post(playerFires ? Worm::_WormType::Enemy : Worm::_WormType::Player, 1440);
        // The shooter stands 240 from the target in both cases, to its left for the player and to
        // its right for the enemy.
        post(playerFires ? Worm::_WormType::Player : Worm::_WormType::Enemy, playerFires ? 1200 : 1680);
        EXPECT_TRUE(runUntil([&] { return target->hp < target->maxHp; }, 4));
    }
}

} // namespace
