// Builds the interface, the map and the bases of the chosen pass.

#include "battle/CellSceneGame.h"
#include "battle/DataStore.h"
#include "battle/bases/JiDiPlayer.h"
#include "battle/display/Stagecraft.h"
#include "battle/scene/Controls.h"
#include "battle/worms/WormLayer.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Text.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

using namespace vela2d;

namespace {

// The index is the pass number modulo 5, so the track of pass 5 stands first: passes 5, 10 and 15
// leave a remainder of 0, while pass 7 leaves 2 and plays the third entry.
constexpr std::array kMusic{"bgm/pass5Bgm.mp3", "bgm/pass1Bgm.mp3", "bgm/pass2Bgm.mp3", "bgm/pass3Bgm.mp3",
                            "bgm/pass4Bgm.mp3"};
// Subtracted from the screen height to give both bases their y, so they keep their distance from
// the top on screens of different heights.
constexpr float kBasesBelowTop = 412;

/// Meadow, desert, snow and lava.
const char* mapTypeOf(int pass)
{
    // The highest threshold is tested first, so each test needs only a lower bound: pass 10 fails
    // 16 and 11 and stops at ShaMo, and pass 5 falls through to CaoDi.
    return pass >= 16 ? "RongYan" : pass >= 11 ? "XueDi" : pass >= 6 ? "ShaMo" : "CaoDi";
}

// A name that is not found under root is passed over, so a layout may lack the label.
void outline(const Node& root, std::string_view name, Color color, int width)
{
    if (Text* text = root.findDescendant<Text>(name))
        text->enableOutline(color, width);
}

} // namespace

NodePtr CellSceneGame::initScene()
{
    const int pass = gameData().currentPass;
    // This must come before loadPassData, which sets the leaves to 0 while the flag is still up.
    if (pass != 1)
        gameData().newPlayerGuide = false;
    for (const char* folder : {"ZhanDouJieMian", "MyBody", "ReadyGo", "ZhanDouMoShi"})
        addSearchPath(folder);

    battleRoot = loadLayout("ZhanDouJieMian/DanDouJieMian.csb");
    quxanta::UIManager::getInstance()->setSceneRoot(battleRoot.get());
    playTimeline(battleRoot.get(), true);
    loopNested(battleRoot.get());
    playMusic(kMusic.at(pass % kMusic.size()), true);
    Tv::TvControl::getInstance()->CheckAllNodes(battleRoot.get());
    battleRoot->addNew<CharMapLabel>(fmt::format("{:02}", pass), "tongyong/passCount_number.png", Size{24, 32}, '0')
        ->setPosition({130, 520});

    // The pass data comes first because the steps below build on it. Of those steps, setMap must
    // precede addJiDi, which stands the enemy's base at the finished mapWidth.
    loadPassData();
    setLeafText();
    setHero();
    setMap();
    setPartType();
    enableOutline();
    setMoneyText();
    addJiDi();
    moveView();
    return battleRoot;
}

void CellSceneGame::loadPassData()
{
    // The qualified assignment replaces only the PassData part of the scene and leaves its other
    // fields as they are.
    PassData::operator=(PassData::load(gameData().currentPass));
    enemyLeaves = gameData().baseParameters.leafInitial.wholeAt(enemyBaseLevel);
    if (passModel == PassModel::Breakout) {
        leaves = yezi;
        // The guards enter before setMap has added up mapWidth. That works because
        // creatAllEnemyWorm marks them as guards, and wormStartAttack then skips the random
        // placement that would read it.
        creatAllEnemyWorm();
    } else {
        // Each group is put in random order once here; creatEnemyWorm shuffles a group again when
        // it has run through it.
        for (const Group group : {Easy, Normal, Hard})
            shuffleGroup(group);
    }
    if (passModel == PassModel::Defence) {
        seconds = passTime;
        setTimeText();
    }
    showNode(battleRoot.get(), passModel == PassModel::Defence ? "zhandou_jianchishijian" : "starback");
    // This stays last so that it also overrides the yezi given in a breakout. The tutorial hands
    // out leaves at its own pace.
    if (gameData().newPlayerGuide)
        leaves = 0;
}

void CellSceneGame::setHero()
{
    showHeroPortrait(*battleRoot, "yingxiong");
    showNode(battleRoot.get(), "xiaolvwubisha", gameData().currentHero == GameData::VazoDo);
    setHeroPowerBar();
}

void CellSceneGame::setMap()
{
    const char* mapType = mapTypeOf(gameData().currentPass);
    const float top = screenSize().height;
    // mapWidth serves as both the x of the next tile and the running total. From 0, two tiles 1000
    // wide land at 0 and 1000 and leave it at 2000.
    for (int index = 0; index < mapNode; ++index) {
        const NodePtr tile = loadLayout("ZhanDouJieMian/BeiJing/BeiJing.csb");
        const Node* extent = tile->getChildByName("Node_Size");
        // A tile without a Node_Size node counts as one full screen.
        const Size size = extent ? extent->getContentSize() : screenSize();
        tile->setPosition({mapWidth, top - size.height});
        mapLayer->addChild(tile);
        mapWidth += size.width;
        playTimeline(tile.get(), true);
        Node* land = tile->findDescendant(mapType);
        setLooping(land, true);
        loopNested(land);

        if (const auto sky = Sprite::create(fmt::format("ZhanDouJieMian/BeiJing/{}1.png", mapType))) {
            // The sky pieces are spaced by their own width, independently of the tiles, and hang
            // with their upper edge at the top of the screen. A picture that does not load leaves
            // a gap and the loop goes on.
            sky->setAnchorPoint({0, 0});
            sky->setPosition(
                {static_cast<float>(index) * sky->getContentSize().width, top - sky->getContentSize().height});
            backgroundLayer->addChild(sky);
        }
    }
    // The negative orders put the map beneath the interface and the sky beneath the map.
    battleRoot->addChild(mapLayer, -1);
    battleRoot->addChild(backgroundLayer, -2);
    mapLayer->addChild(playerWormLayer);
    mapLayer->addChild(enemyWormLayer);
}

void CellSceneGame::setPartType()
{
    const PlayerGameData& record = playerRecord();
    // The order must match the body part rows and the panels part_1 to part_4, since one index
    // picks from all three.
    const std::array levels{record.gunLevel, record.armorLevel, record.grenadeLevel, record.rocketLevel};
    const std::vector<bodyPart>& rows = gameData().getPlayerBodyParts();
    for (std::size_t index = 0; index < std::min(levels.size(), rows.size()); ++index) {
        const std::string digit = std::to_string(index + 1);
        const Node* panel = battleRoot->findDescendant("part_" + digit);
        if (!panel)
            continue;
        writeText(panel, "TextName", rows[index].name);
        outline(*panel, "TextName", {61, 60, 73}, 3);
        writeText(panel, "TextExpend", rows[index].expend);
        outline(*panel, "TextExpend", {7, 25, 87}, 2);
        showNode(panel, digit);
        // A level below 1 means not yet bought. buyZhuangBei calls setPartType again after a
        // purchase, which takes the lock off.
        showNode(panel, "lock", levels[index] < 1);
    }
}

void CellSceneGame::enableOutline()
{
    for (const char* name : {"TextLeaf", "ZhanDou_TextGold", "TextClock", "TextNeed"})
        outline(*battleRoot, name, {7, 26, 87}, 2);
}

void CellSceneGame::addJiDi()
{
    const float y = screenSize().height - kBasesBelowTop;
    playerBase = mapLayer->addNew<JiDiPlayer>(*this);
    playerBase->setPosition({0, y});
    enemyBase = mapLayer->addNew<JiDi>(*this, enemyBaseLevel);
    // The right end of the map, known only once setMap has laid the last tile.
    enemyBase->setPosition({mapWidth, y});
    enemyBase->hasShield = passModel == PassModel::Defence;
}
