// The hero's bar, and the three stages of a skill: its banner, its show and its effect.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/Rules.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/BitmapText.h"

#include <fmt/format.h>

using namespace vela2d;

namespace {

constexpr float kHealingGlowSeconds = 0.4f;
constexpr float kSlashCountAfterSeconds = 0.6f;
constexpr float kSlashCountSeconds = 2;
constexpr int kSlashesPerSquad = 2;

// Loads the banner of the current hero and fills in the skill's figures as they now stand. A
// banner with a single figure gets an empty second text.
NodePtr loadBanner()
{
    addSearchPath("DaZhaoTiao");
    const auto banner = [](const char* path, std::string first, std::string second = {}) {
        const NodePtr layout = loadLayout(path, screenCentre());
        writeText(layout.get(), "TextValue1", std::move(first));
        writeText(layout.get(), "TextValue2", std::move(second));
        return layout;
    };
    switch (gameData().currentHero) {
    case GameData::Tamsu:
        return banner("DaZhaoTiao/bishatexiaodonghua2.csb", fmt::format("{}%", gameData().getTamsuSKillAddHp(false)),
                      std::to_string(gameData().getTamsuSkillInvincibleTime(false)));
    case GameData::ZhuZhuXia:
        return banner("DaZhaoTiao/bishatexiaodonghua3.csb", std::to_string(gameData().getZhuZhuXiaAttackValue(false)));
    // DaSheng's banner also serves any hero not named above.
    default:
        return banner("DaZhaoTiao/bishatexiaodonghua1.csb",
                      fmt::format("{}%", gameData().getDaShengAddAttackInterval(false)));
    }
}

} // namespace

void CellSceneGame::showHeroPortrait(const Node& layout, std::string_view name)
{
    if (auto* portrait = layout.findDescendant<ImageView>(name))
        portrait->loadTexture(fmt::format("touxiang/{}.png", GameData::heroName(GameData::CurrentHero)));
}

float CellSceneGame::heroPowerPercent() const
{
    // For this hero the bar stays empty, however much power has been gathered, and no price of a
    // skill is looked up.
    if (gameData().currentHero == GameData::VazoDo)
        return 0;
    return percentOf(heroPower, static_cast<float>(gameData().getHeroSkillNeedPower(GameData::CurrentHero)));
}

void CellSceneGame::setHeroPowerBar()
{
    if (auto* heroPowerBar = hud<LoadingBar>("yingxiongLoadingBar"))
        heroPowerBar->setPercent(heroPowerPercent());
    const bool ready = isHeroSkillReady();
    for (const char* name : {"zhandou_bishaman", "caidanjianbisha", "zhandou_bisha"})
        if (Node* mark = hud(name))
            mark->setVisible(ready);

    // The guide waits for a battle that is running, which it no longer is once the guide has opened.
    if (ready && takesOrders && !paused && gameData().passProgress[GameData::kHeroSkillGuideSeen] == 0)
        firstCastHeroSkillGuide();
}

// Explains the skill the first time it is ready, and casts it as soon as the player confirms.
void CellSceneGame::firstCastHeroSkillGuide()
{
    Node* guide = openGuide();
    showGuidePicture(*guide, "guide_castSkill");
    onKey(guide, "guide_btnOK", Tv::NodeCallBack_Menu, [this, guide] {
        // Noted and saved before the popup closes, so that a later refresh of the bar does not
        // open the guide again.
        gameData().passProgress[GameData::kHeroSkillGuideSeen] = 1;
        gameData().savePassGata();
        GameData::saveDataForServer();
        // The popup has to close before the cast, because keyMenuClicked() does nothing while the
        // battle is paused.
        closePopup(guide);
        keyMenuClicked();
    });
}

void CellSceneGame::keyMenuClicked()
{
    if (paused || !isHeroSkillReady())
        return;
    // The power is spent before the banner starts, and the bar is redrawn at once so that the
    // marks of readiness follow.
    heroPower = 0;
    setHeroPowerBar();
    prepareCastHeroSkill();
}

// Lays an animation over the battle and calls `then` when it has played; the stages of a skill are
// chained through this.
void CellSceneGame::playOverBattle(const NodePtr& layout, std::function<void()> then)
{
    battleRoot->addChild(layout, kFrontZ);
    playAndRemove(layout.get(), std::move(then));
}

// The fight stands still during the banner. ZhuZhuXia has one more animation between the banner
// and the show; the others go straight on to castHeroSkill().
void CellSceneGame::prepareCastHeroSkill()
{
    pause();
    playSound("bgm/Eff_BiSha.wav");
    playOverBattle(loadBanner(), [this] {
        if (gameData().currentHero != GameData::ZhuZhuXia)
            return castHeroSkill();
        playSound("bgm/Eff_DaoGuang.mp3");
        playOverBattle(loadLayout("ZhuZhuXia/daoguang.csb", screenCentre()), [this] { castHeroSkill(); });
    });
}

void CellSceneGame::castHeroSkill()
{
    const GameData::HeroType hero = gameData().currentHero;
    addSearchPath(GameData::heroName(hero));
    const NodePtr show = loadLayout(fmt::format("{}/dazhao.csb", GameData::heroName(hero)));
    // Tamsu's show is the only one that plays over a running battle, so the pause from
    // prepareCastHeroSkill() ends here and not after the show.
    if (hero == GameData::Tamsu) { // her rain falls while the fight goes on
        resume();
        show->setScale(0.9f);
        show->setPosition({0, 100});
        playSound("bgm/tamsubuxue.mp3");
        // The glow starts a little after the show, on the squads alive at that moment.
        // castHeroSkillCallback() turns it off again.
        show->after(kHealingGlowSeconds, [this] {
            for (Worm* worm : playerWormLayer->liveWorms())
                worm->showJiaXue(true);
        });
    } else if (hero == GameData::DaSheng) {
        playSound("bgm/Eff_houzibisha.mp3");
        show->setPosition(screenCentre());
    }
    playOverBattle(show, [this, hero] {
        // Tamsu's battle has been running since the show began and must not be resumed a second
        // time.
        if (hero != GameData::Tamsu)
            resume();
        castHeroSkillCallback();
    });
}

// The effect itself, after the show has ended. Tamsu and DaSheng act on the player's own live
// squads, ZhuZhuXia on the enemy's.
void CellSceneGame::castHeroSkillCallback()
{
    switch (gameData().currentHero) {
    case GameData::Tamsu:
        for (Worm* worm : playerWormLayer->liveWorms()) {
            worm->tamsuSkill();
            worm->showJiaXue(false);
        }
        break;
    case GameData::ZhuZhuXia:
        for (Worm* worm : enemyWormLayer->liveWorms())
            worm->zhuZhuXiaSkill();
        // The wait means that the squads are counted as they stand 0.6 seconds after the blow, not
        // at the blow.
        battleRoot->after(kSlashCountAfterSeconds, [this] { showSlashCount(); });
        break;
    default:
        for (Worm* worm : playerWormLayer->liveWorms())
            worm->daShengSkill();
    }
}

void CellSceneGame::showSlashCount()
{
    const auto slash = Sprite::create("tongyong/zhuzhuxiazhan.png");
    if (!slash)
        return;
    slash->setPosition({720, 400});
    slash->setScale(0.4f);
    battleRoot->addChild(slash, kFrontZ);
    slash->runAction(act::sequence({act::delay(kSlashCountSeconds), act::removeSelf()}));

    // Two slashes for each squad in the enemy's layer: four squads give "8". The digits come from
    // a picture with cells of 83 by 106 that begins with '0'.
    auto* count = slash->addNew<CharMapLabel>(std::to_string(kSlashesPerSquad * enemyWormLayer->getChildren().size()),
                                              "tongyong/zhuzhuxianum.png", Size{83, 106}, '0');
    // Anchored at its right edge, the number grows to the left when it gets a second digit, and
    // its end keeps its place beside the picture.
    count->setAnchorPoint({1, 0.5f});
    count->setPosition(slash->localBounds().origin() + Vec2{-16, 194});
    // With no enemy squad in the layer the number would be 0, so the picture appears without it.
    count->setVisible(!enemyWormLayer->isEmpty());
}
