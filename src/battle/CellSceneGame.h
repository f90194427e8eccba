#pragma once

#include "CellManager/CellScene.h"
#include "battle/PassData.h"
#include "battle/worms/Worm.h"
#include "engine/widgets/LoadingBar.h"

#include <unordered_map>

class Boss;

/// The battle: one pass, fought on a lane between the player's base on the left and the enemy's on the right. There is
/// one while it lasts, and a new one for every battle. Each concern has a file of its own in scene/.
class CellSceneGame : public CellScene, public PassData {
public:
    /// Makes the battle if there is none; `start()` then plays the data store's `currentPass`.
    static CellSceneGame* getInstance();
    /// Null outside a battle.
    static CellSceneGame* current();
    /// Takes the battle down. The object lives to the end of the frame, but none of its timers or actions runs again.
    void deleteCellSceneGame();

    /// Opens the lobby once a battle has been left; the application's wiring sets it.
    static inline std::function<void()> onLeave = [] {};

    static bool isBossPass(int pass);
    static int leafCap();
    static int squadLengthCap();

    CellSceneGame();

    /// Stops the timers and everything on the map; the interface goes on.
    void pause();
    /// Does nothing once the battle stands still for a fall, or has ended.
    void resume();
    /// Stops the battle around a base or boss that is going down.
    void holdStillFor(vela2d::Node& falling);
    /// What arrives on the map while the battle is paused waits with it.
    void addToMap(const vela2d::NodePtr& node, int z = 0);

    bool bossPresent() const { return boss; }
    bool isHeroSkillReady() const { return heroPowerPercent() >= 100; }

    // What squads, bases and bosses ask of the battle.
    void seNeedLeafText();
    void noLeafHint();
    void tooLongHint();
    void setHeroPowerBar();
    void doMapShakeAction(int times, float duration, float amplitude, bool vertical);
    void bossAppearLatre();
    void addBoss();
    /// Hides one of the interface's stars. Stars only fall.
    void loseStar(std::string_view star, int starsLeft);
    /// Acts once in a battle.
    void gameEnd(bool win);

    vela2d::NodePtr battleRoot;
    const vela2d::NodePtr mapLayer;
    const vela2d::NodePtr backgroundLayer; ///< Scrolls at half the map's pace.
    const std::shared_ptr<WormLayer> playerWormLayer;
    const std::shared_ptr<WormLayer> enemyWormLayer;
    vela2d::NodeRef<JiDi> playerBase;
    vela2d::NodeRef<JiDi> enemyBase; ///< Null once it has made way for the boss.
    vela2d::NodeRef<Boss> boss;      ///< Null until then.
    float mapWidth = 0;

    vela2d::NodeRef<Worm> pendingSquad; ///< The squad that the player is building.
    int needLeaf = 0;                   ///< What it costs.
    int leaves = 0;
    int enemyLeaves = 0;
    float heroPower = 0;
    int seconds = 0; ///< The clock, which runs down in a defence and up otherwise.
    int stars = 3;
    int guideStep = 1; ///< The tutorial's picture; 12 when it is over.
    bool paused = false;
    bool takesOrders = false; ///< The opening or tutorial is over, and the keys command the battle.
    bool ended = false;

private:
    /// A node of the interface, which is looked for only once.
    template <class T = vela2d::Node>
    T* hud(std::string_view literalName)
    {
        const auto [entry, isNew] = hudNodes.try_emplace(literalName);
        if (isNew)
            entry->second = battleRoot->findDescendant(literalName);
        return dynamic_cast<T*>(entry->second.get());
    }

    // CellSceneGame.cpp
    /// Pauses the battle under a layout that takes the keys.
    vela2d::Node* openPopup(const std::string& path, vela2d::Vec2 position = {});
    void closePopup(vela2d::Node* popup);
    /// Starts a repeating timer, or none for a rate of 0.
    void repeatAtRate(std::string key, float timesPerSecond, std::function<void()> tick);

    // scene/SetUp.cpp
    vela2d::NodePtr initScene() override;
    void loadPassData();
    void setHero();
    void setMap();
    void setPartType();
    void enableOutline();
    void addJiDi();

    // scene/Opening.cpp
    void moveView();
    void panTo(float x, std::function<void()> then);
    void pushRenWuJieShaoNode();
    void btnGuanKaJieShao_OKCallback();
    void readyGo();
    void gameStart();
    void setGameScheduler();

    // scene/Leaves.cpp
    void startLeafGrowth();
    void recoverLeaf();
    void setLeafText();
    void setDispatchGauge();
    void setMoneyText();
    void reduceLeafHint(int amount);
    void floatText(std::string text, vela2d::Color color, vela2d::Vec2 from);

    // scene/Squads.cpp
    void setBtnCallback();
    void keyUpClicked();
    void keyDownClicked();
    void keyLeftClicked();
    void keyRightClicked();
    void keyEnterClicked();
    void addOrOffer(Worm::_WormBody code, int& level, int price);
    void creationWorm(Worm::_WormBody code);
    void beginSquad();
    bool addToSquad(Worm::_WormBody code);
    void fastCreatWorm();
    void clearWorkbench();
    void dispatchCreationWorm();
    void buyZhuangBei(int price, int& level); ///< Offers a missing part (zhuangbei: equipment).
    /// If gold is short, tells the player so. A price of nothing or less is never paid.
    static bool canAfford(int price);

    // scene/Waves.cpp
    void startEnemyWait();
    void enemyWait();
    void stopEnemyWaves();
    void enemyRecoverLeaf();
    void creatEnemyWorm();
    void dispatchEnemyWorm();
    void fastDispatchEnemyWorm();
    void creatAllEnemyWorm();
    std::shared_ptr<Worm> buildEnemy(const EnemyData& entry);
    void shuffleGroup(Group group);

    // scene/Camera.cpp
    void startCamera();
    void controlsCamera();
    const vela2d::Node* cameraTarget() const;

    // scene/HeroSkills.cpp
    static void showHeroPortrait(const vela2d::Node& layout, std::string_view name);
    float heroPowerPercent() const;
    void keyMenuClicked();
    void firstCastHeroSkillGuide();
    void playOverBattle(const vela2d::NodePtr& layout, std::function<void()> then);
    void prepareCastHeroSkill();
    void castHeroSkill();
    void castHeroSkillCallback();
    void showSlashCount();

    // scene/BossArrival.cpp
    void bossAppear();

    // scene/Clock.cpp
    void startClock();
    void time();
    void countDown();
    void checkBreakout();
    std::string clockText() const;
    void setTimeText();
    void setHint();

    // scene/Ending.cpp
    void resurgenceHit();
    void showVictory();
    void showDefeat();
    void payReward(vela2d::Node& result);
    void awardStars(vela2d::Node& result);

    // scene/PauseMenu.cpp
    void keyBackClicked();
    void gamePause();
    void btnContinueCallback();
    void btnCastSkillCallback();
    void btnMenuCallback();
    void btnUpCallback();
    void btnChoosePassCallback();
    void btnRestartCallback();
    void btnNextCallback() { btnRestartCallback(); }

    // scene/Tutorial.cpp
    void addGuideWorm();
    void passGuide();
    void passGuideCallback();
    void sendMarkedSquad();
    void unmarkGuideSquad();
    /// Whether the tutorial is showing how leaves grow, which they go on doing under its picture.
    bool isWaitingForLeaves() const;
    vela2d::Node* openGuide();
    static void showGuidePicture(const vela2d::Node& guide, const std::string& picture);

    std::unordered_map<std::string_view, vela2d::NodeRef<>> hudNodes;
    bool holdingStill = false;
    bool cameraOn = true;
    bool firstIntro = true;
    bool dispatchReady = false; ///< The send button is beckoning.
    vela2d::NodeRef<> missionIntro;
    vela2d::ActionPtr shakeAction;
    std::vector<Worm::_WormBody> lastSquadParts;
    std::shared_ptr<Worm> pendingEnemy; ///< The enemy's next squad, while it saves up for it.
    std::size_t enemyCursor = 0;

    vela2d::NodeRef<> guideLayer;
    vela2d::NodeRef<> guideMarker;
    vela2d::NodeRef<Worm> guideSquad;
    bool guideGunAdded = false;
};
