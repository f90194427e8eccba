/*
 * Drives the hero chooser with key presses and checks the focus, the button pictures, the hero on
 * stage and the player's record. One test previews and picks owned heroes, the other buys them.
 * The helpers compare loaded textures and layout paths, so they judge what is on screen and not
 * only the game's data.
 */
#include "engine/widgets/Button.h"
#include "scenes/menus/MenuTest.h"

using namespace support;

namespace {

class HeroChooser : public MenuTest {
protected:
    static bool looksLike(const std::string& hero, const std::string& image)
    {
        return dynamic_cast<vela2d::Button&>(*shown("Button_Use" + hero)).getTexture() ==
               vela2d::ImageView("TouXiangBox/" + image + ".png").getTexture();
    }

    static bool isOnStage(const std::string& hero)
    {
        return Tv::TvControl::getInstance()->getParent()->findDescendantIf([&](const vela2d::Node& node) {
            return node.layoutPath() == hero + "/" + hero + "_MainNode.csb" && node.isShown();
        });
    }
};

TEST_F(HeroChooser, TheFocusedHeroTakesTheStageAndBackKeepsTheChoice)
{
    record.tamsuLevel = 1;
    game.currentHero = GameData::Tamsu;
    open(kChooser);
    EXPECT_TRUE(hasFocus("Button_UseTamsu"));
    // The three pictures stand for owned, current and not owned, in that order.
    EXPECT_TRUE(looksLike("VazoDo", "shiyong") && looksLike("Tamsu", "dianjigoumai") && looksLike("DaSheng", "goumai"));
    expectAllWithinReach(4);

    press(kRight);
    settle();
    shot("chooser");
    // Moving the focus is only a preview: the stage follows it, but Back restores Tamsu because
    // nothing was confirmed.
    EXPECT_TRUE(isOnStage("DaSheng") && !isOnStage("Tamsu"));
    press(kBack);
    EXPECT_TRUE(hasFocus(kChooser) && isOnStage("Tamsu"));

    open(kChooser);
    choose("Button_UseVazoDo");
    EXPECT_EQ(game.currentHero, GameData::VazoDo);
    EXPECT_TRUE(hasFocus(kChooser) && isOnStage("VazoDo"));
}

TEST_F(HeroChooser, AHeroWhoIsBoughtIsChosenAtOnce)
{
    // One short of DaSheng's 800, yet enough for ZhuZhuXia's 500, which leaves 299.
    record.gold = 799;
    open(kChooser);
    open("Button_UseDaSheng");
    EXPECT_EQ(textOf("Text_Value"), "800");
    press(kEnter);
    expectDetourToStore("Button_UseDaSheng");
    EXPECT_EQ(game.currentHero, GameData::VazoDo);

    open("Button_UseZhuZhuXia");
    press(kEnter);
    EXPECT_TRUE(shown("huode_zhuzhuxia"));
    EXPECT_EQ(saved, (PlayerGameData{.gold = 299, .zhuZhuXiaLevel = 1, .saveCount = 1}));
    EXPECT_EQ(game.currentHero, GameData::ZhuZhuXia);
    press(kEnter);
    EXPECT_TRUE(hasFocus("Button_UseZhuZhuXia") && looksLike("ZhuZhuXia", "dianjigoumai"));
    EXPECT_EQ(textOf("Main_TextGold"), "299");
}

} // namespace
