#include "game/GameData.h"
#include "journeys/FlakyLink.h"
#include "journeys/Journey.h"
#include "support/ScriptedPlayer.h"

#include <filesystem>

using namespace support;

namespace {

/// What is earned while the server cannot store it is kept on the device, and reaches the server after the next login.
class UnstoredProgressJourney : public Journey {
protected:
    /// With the link cut and the player choosing to play on: a spin of the wheel and a won level.
    void earnWithTheLinkCut()
    {
        storeRecord(kBefore);
        FlakyLink link(config);
        ASSERT_NO_FATAL_FAILURE(launchIntoLobby());
        link.cut(kForever);
        ASSERT_TRUE(waitUntil([] { return shown("KW_MESSAGE_BOX_CANCEL"); }));
        runSeconds(0.5f);
        shot("journey_link_cut");
        choose("KW_MESSAGE_BOX_CANCEL");
        runSeconds(0.5f);

        open("DaTingProjectNode_QianDao");
        choose("btn_choujiang");
        runSeconds(7);
        choose("btn_LingQu");
        press(kBack);
        runSeconds(0.5f);

        open("DaTingProjectNode_KaiShi");
        open("Pass_4");
        choose("btnStart");
        ASSERT_EQ(ScriptedPlayer().play().result, Outcome::Won);
        runSeconds(3);
        open("win_btnNext");
        notes.write("earned", GameData::getInstance()->playerRecord.toText());
    } // the game ends

    /// The same device comes back to the server, which has kept nothing of the last run.
    void findItKeptAndStored()
    {
        ASSERT_EQ(storedRecord(), kBefore) << "nothing reached the server";
        ASSERT_NO_FATAL_FAILURE(launchIntoLobby());
        shot("journey_unstored_kept");
        const PlayerGameData& inPlay = GameData::getInstance()->playerRecord;
        const PlayerGameData earned = PlayerGameData::fromText(notes.read("earned"));
        EXPECT_EQ(std::tuple(inPlay.gold, inPlay.progressText, inPlay.lastFreeSpinDay),
                  std::tuple(earned.gold, earned.progressText, earned.lastFreeSpinDay));
        EXPECT_TRUE(waitUntil([&] { return storedRecord() == inPlay; })) << "on the server too";

        open("btnUpGrade");
        open("up_btnJiDi");
        choose("WuQi/up_btnBuy");
        EXPECT_TRUE(waitUntil([&] { return storedRecord() == inPlay; }));
        notes.write("stored", inPlay.toText());
    }

    /// An older copy of the device's data, put back, leaves the server's newer record standing.
    void findTheServersRecordStanding()
    {
        ASSERT_NO_FATAL_FAILURE(launchIntoLobby());
        EXPECT_EQ(GameData::getInstance()->playerRecord, PlayerGameData::fromText(notes.read("stored")));
        runSeconds(2);
        EXPECT_EQ(storedRecord(), PlayerGameData::fromText(notes.read("stored")));
    }

    /// The device's configuration leads straight to the server again.
    void mendTheLink() const
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(server.configFolder(), config.path(), overwrite_existing | recursive);
    }

    static constexpr int kForever = 1'000'000; ///< frames
    inline static const PlayerGameData kBefore{.gold = 300,
                                               .gunLevel = 20,
                                               .baseLeafLevel = 5,
                                               .baseTeamLevel = 5,
                                               .progressText = "333" + std::string(38, '0')};
    TempDir notes; ///< What each run saw.
};

TEST_F(UnstoredProgressJourney, WhatIsEarnedWithTheLinkCutReachesTheServerAfterTheNextLaunch)
{
    ASSERT_NO_FATAL_FAILURE(runGame([this] { earnWithTheLinkCut(); }));
    const TempDir older;
    copyFolder(data.path(), older.path());

    mendTheLink();
    ASSERT_NO_FATAL_FAILURE(runGame([this] { findItKeptAndStored(); }));

    copyFolder(older.path(), data.path());
    runGame([this] { findTheServersRecordStanding(); });
}

} // namespace
