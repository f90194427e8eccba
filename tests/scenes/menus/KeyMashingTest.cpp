/*
 * Presses 4000 random keys across four menus and checks after each step that a visible control has
 * the focus and the gold is not negative. Fixed seeds for both generators make a failure
 * repeatable by its step number.
 */
#include "engine/core/Random.h"
#include "scenes/menus/MenuTest.h"

#include <random>

using namespace support;

namespace {

using KeyMashing = MenuTest;

TEST_F(KeyMashing, NeverLosesTheFocusNorOverdrawsTheGold)
{
    constexpr std::array kKeys{kUp, kDown, kLeft, kRight, kEnter, kEnter, kBack, kMenu};
    constexpr std::array kMenus{kMap, kUpgrades, kChooser, kWheel};
    const auto& tv = *Tv::TvControl::getInstance();
    std::mt19937 dice(1);
    vela2d::seedRandom(1);
    setProgress(std::string(32, '1'));
    record.gold = 1500;
    bool ranShort = false;

    for (int step = 0; step < 4000; ++step) {
        if (tv.getTopLayer() == tv.getParent()) // the lobby
            choose(kMenus[dice() % kMenus.size()]);
        const auto key = kKeys[dice() % kKeys.size()];
        // Enter is withheld where it would start a battle or act inside the store.
        const bool leavesTheMenus = key == kEnter && (hasFocus("btnStart") || shown("Store_TextGold"));
        if (!leavesTheMenus)
            press(key);
        runFrames(static_cast<int>(dice() % 8));

        ASSERT_TRUE(tv.getFocus() && tv.getFocus()->isShown() && tv.getFocus() != tv.getTopLayer()) << step;
        ASSERT_GE(record.gold, 0) << step;
        // Remembers any visit to the store, since later keys close it again.
        ranShort = ranShort || shown("Store_TextGold");
    }
    EXPECT_TRUE(ranShort) << "the keys must have got as far as spending the gold";
}

} // namespace
