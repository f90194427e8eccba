#pragma once

#include "engine/core/Singleton.h"
#include "game/GameTables.h"
#include "game/PlayerGameData.h"
#include "game/ServerCache.h"

#include <array>
#include <functional>

struct NoticeAward;

/// The one owner of the player's state: the player record, the progress unpacked from it, and the choices that the
/// menus hand to the battle, beside the tables and what is cached of the server. Screens read and write its members
/// directly; whoever changes something that must last sends the whole record to the server.
class GameData : public GameTables, public ServerCache, public vela2d::Singleton<GameData> {
public:
    /// `CurrentHero` stands for whichever hero is chosen, where a getter takes a hero.
    enum HeroType : int { VazoDo, Tamsu, ZhuZhuXia, DaSheng, CurrentHero };

    // Where things lie in `passProgress`. The stars of the normal passes come first, then those of the hard ones.
    static constexpr int kNormalBoxesOpened = 32; ///< The first of three.
    static constexpr int kHardBoxesOpened = 35;   ///< The first of three.
    static constexpr int kHardGuideSeen = 38;
    static constexpr int kHeroSkillGuideSeen = 39;
    static constexpr int kProgressLength = 41;

    // What the parts that a new player lacks cost, in the lobby and in battle alike.
    static constexpr int kArmorPrice = 100;
    static constexpr int kGrenadePrice = 200;
    static constexpr int kRocketPrice = 500;

    virtual ~GameData() = default;
    virtual bool init();
    /// Reads the tables and what the device has kept, and answers the application's version.
    int loadGameData();

    /// Both rewrite the gold labels and save the record. Ask `isMoneyEnough` before taking gold away.
    void addMoney(int amount);
    void minusMoney(int amount);
    /// Changes the gold alone, rewriting no label and saving nothing: for a change that goes out in a save with others.
    void addMoneyQuietly(int amount);
    bool isMoneyEnough(int price) const { return playerRecord.gold >= price; }
    /// Rewrites the gold label of every screen that is loaded.
    void setMoneyText() const;

    /// Neither waits for the server: its answers arrive through the two operations below. Each save counts itself into
    /// the record.
    static void saveDataForServer();
    static void getDataFormServer();
    void processSaveDataResult(const NoticeAward& answer);
    void processGetDataResult(const NoticeAward& answer);

    /// Unpacks the record's progress text into `passProgress`, and asks for the tutorial until pass 1 is won.
    void getPassData();
    /// Packs `passProgress` into the record's progress text.
    void savePassGata();
    /// The entry of `passProgress` with the stars of a pass (1 to 16) in the chosen difficulty.
    int& starsOf(int pass) { return passProgress.at(pass - 1 + (isNormalMode ? 0 : kPassCount)); }

    /// As it stands in asset paths.
    static const char* heroName(HeroType hero);
    /// The power that fills the hero's bar; out of reach for a hero without a skill.
    int getHeroSkillNeedPower(HeroType hero) const;

    // Figures at the present level or, with `next`, at the one after it. "Addition"s of heroes are percentages, times
    // are seconds.
    int getTamsuHpAddition(bool next) const;
    int getTamsuArmorAddition(bool next) const;
    int getTamsuSKillAddHp(bool next) const;
    int getTamsuSkillInvincibleTime(bool next) const;
    int getZhuZhuXiaAttackAddition(bool next) const;
    int getZhuZhuXiaCritAddition(bool next) const;
    int getZhuZhuXiaAttackValue(bool next) const;
    int getDaShengSuperAddition(bool next) const;
    int getDaShengRangeAddition(bool next) const;
    int getDaShengAddAttackInterval(bool next) const;
    int getDaShengAddAttackIntervalTime(bool next) const;

    // What the upgrade screen shows of the parts. The battle works the same figures out from "MyBodyParts.xml".
    int getGunHpAddition(bool next) const;
    int getGunArmorAddition(bool next) const;
    int getGunAttackAddition(bool next) const;
    int getArmorHpAddition(bool next) const;
    int getArmorArmorAddition(bool next) const;
    int getArmorAttackAddition(bool next) const;
    int getGrenadeHpAddition(bool next) const;
    int getGrenadeArmorAddition(bool next) const;
    int getGrenadeAttackAddition(bool next) const;
    int getRocketHpAddition(bool next) const;
    int getRocketArmorAddition(bool next) const;
    int getRocketAttackAddition(bool next) const;

    // The gold that the next level costs; at level 0, the price of the hero or part itself.
    int getTamsuUpLvPrice() const;
    int getZhuZhuXiaUpLvPrice() const;
    int getDaShengUpLvPrice() const;
    int getGunUpLvPrice() const;
    int getArmorUpLvPrice() const;
    int getGrenadeUpLvPrice() const;
    int getRocketUpLvPrice() const;

    PlayerGameData playerRecord;
    std::array<int, kProgressLength> passProgress{};

    int currentPass = 1;
    bool isNormalMode = true;
    HeroType currentHero = VazoDo;

    bool freeLotteryToday = false;
    bool openUpgradeOnReturn = false;    ///< A battle asks the lobby to open the upgrade screen.
    bool openPassSelectOnReturn = false; ///< A battle asks the lobby to open level select.
    bool newPlayerGuide = false;         ///< Pass 1 is played as the tutorial.

    // What the folders above do for the store; the application's wiring sets them.
    std::function<void(const PlayerGameData&)> onSaveRequested = [](const PlayerGameData&) {};
    std::function<void()> onLoadRequested = [] {};
    std::function<void()> onRecordArrived = [] {}; ///< Starts the lobby.
};
