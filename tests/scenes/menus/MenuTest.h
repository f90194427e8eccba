#pragma once

#include "game/GameData.h"
#include "scenes/CellSceneMain.h"
#include "support/Arrows.h"
#include "support/OnlineTest.h"
#include "tv/TvControl.h"

#include <gmock/gmock.h>

namespace support {

/// A new player in the lobby, whose saves end in `saved`.
class MenuTest : public OnlineTest {
protected:
    static constexpr const char* kMap = "DaTingProjectNode_KaiShi";
    static constexpr const char* kUpgrades = "btnUpGrade";
    static constexpr const char* kChooser = "btnTouXiang";
    static constexpr const char* kWheel = "DaTingProjectNode_QianDao";

    void SetUp() override
    {
        Tv::TvControl::getInstance(); // it teaches the layout loader the focus widgets
        ASSERT_TRUE(logIn());
        game.onSaveRequested = [this](const PlayerGameData& sent) { saved = sent; };
        CellSceneMain::getInstance()->start();
        settle();
    }

    /// Lets a popup spring in and the pointer arrive.
    static void settle() { runSeconds(0.8f); }
    static void open(const std::string& control)
    {
        choose(control);
        settle();
    }

    /// The digits are the first of the progress text.
    void setProgress(std::string digits)
    {
        digits.resize(GameData::kProgressLength, '0');
        record.progressText = digits;
    }

    static std::string textIn(std::string_view parent, std::string_view name)
    {
        const auto* node = shown(parent) ? shown(parent)->findDescendant(name) : nullptr;
        return node && node->isShown() ? *node->displayedText() : "(not shown)";
    }

    /// Every control that is shown and enabled in the top layer can be reached, and the arrows reach no other.
    static void expectAllWithinReach(std::size_t count)
    {
        std::size_t enabled = 0;
        Tv::TvControl::getInstance()->getTopLayer()->findDescendantIf([&](const vela2d::Node& node) {
            enabled += node.isShown() && Tv::TvControl::isFocusable(&node);
            return false;
        });
        EXPECT_EQ(enabled, count);
        EXPECT_THAT(controlsWithinReach(), testing::SizeIs(count));
    }

    /// The not-enough-gold popup is up: goes through it to the store and back, and finds nothing changed.
    void expectDetourToStore(const std::string& returnTo)
    {
        const PlayerGameData before = record;
        settle();
        open("KW_MESSAGE_BOX_OK");
        EXPECT_TRUE(shown("Store_TextGold"));
        press(kBack);
        EXPECT_TRUE(hasFocus(returnTo)) << returnTo;
        EXPECT_EQ(record, before);
        EXPECT_FALSE(saved);
    }

    GameData& game = *GameData::getInstance();
    PlayerGameData& record = game.playerRecord;
    std::optional<PlayerGameData> saved;
};

} // namespace support
