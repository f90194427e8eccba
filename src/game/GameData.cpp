/*
 * Looks after the player's record: gold, pass progress, and the requests that save and load it.
 * Changes are made in playerRecord and handed whole to onSaveRequested; answers come in separately
 * and refill the record from their text. passProgress is an unpacked copy of the record's progress
 * text, so savePassGata has to run before a save for changed entries to go along, and getPassData
 * after a load for new ones to be seen.
 */
#include "game/GameData.h"

#include "game/NoticeAward.h"
#include "game/PairText.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kGoldLabels[] = {"Main_TextGold", "ZhuanPan_TextGold", "shengji_TextGold", "ZhanDou_TextGold",
                                       "Store_TextGold"};

constexpr int kFullPower = 10'000;
constexpr int kUnreachablePower = 99'999'999;

bool succeeded(const NoticeAward& answer)
{
    return answer.value3 == 0;
}

/// Amounts come from the server too, so the purse stops at its limits rather than wrapping round.
int withinPurse(long long gold)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(gold, Limits::min(), Limits::max()));
}

} // namespace

bool GameData::init()
{
    currentPass = 1;
    newPlayerGuide = false;
    loadGameData();
    return true;
}

int GameData::loadGameData()
{
    Load_EnemyBodyParts();
    Load_PlayerBodyParts();
    Load_JiDiDataParameter();
    Load_PassIntroduceNormal();
    Load_Hints();
    Load_AnimationEffects();
    return loadServerCache();
}

void GameData::addMoney(int amount)
{
    addMoneyQuietly(amount);
    setMoneyText();
    saveDataForServer();
}

void GameData::addMoneyQuietly(int amount)
{
    playerRecord.gold = withinPurse(static_cast<long long>(playerRecord.gold) + amount);
}

void GameData::minusMoney(int amount)
{
    // Negated as long long, since the lowest int has no positive counterpart; that one becomes the
    // highest int instead.
    addMoney(withinPurse(-static_cast<long long>(amount)));
}

void GameData::setMoneyText() const
{
    for (const char* label : kGoldLabels)
        quxanta::UIManager::getInstance()->setText(label, std::to_string(playerRecord.gold));
}

void GameData::saveDataForServer()
{
    PlayerGameData& record = getInstance()->playerRecord;
    if (record.saveCount < std::numeric_limits<int>::max())
        ++record.saveCount;
    getInstance()->onSaveRequested(record);
}

void GameData::getDataFormServer()
{
    getInstance()->onLoadRequested();
}

void GameData::processSaveDataResult(const NoticeAward& answer)
{
    if (succeeded(answer))
        playerRecord.readText(answer.text2);
}

void GameData::processGetDataResult(const NoticeAward& answer)
{
    if (!succeeded(answer))
        return;
    playerRecord.readText(answer.text2);
    quxanta::UIManager::getInstance()->removeAllRoot();
    onRecordArrived();
}

void GameData::getPassData()
{
    const std::string& digits = playerRecord.progressText;
    passProgress.fill(0);
    // A text of any other length leaves all zeros, which reads as a new player and turns the guide
    // on below.
    if (digits.size() == passProgress.size())
        std::ranges::transform(digits, passProgress.begin(), [](char digit) {
            return PairText::leadingNumber({&digit, 1});
        });
    if (passProgress.front() == 0)
        newPlayerGuide = true;
}

void GameData::savePassGata()
{
    playerRecord.progressText.clear();
    // Each entry must stay between 0 and 9: a single 10 would make the text 42 characters long,
    // and getPassData would then discard all of it.
    for (int entry : passProgress)
        playerRecord.progressText += std::to_string(entry);
}

const char* GameData::heroName(HeroType hero)
{
    constexpr std::array kNames{"VazoDo", "Tamsu", "ZhuZhuXia", "DaSheng"};
    return kNames.at(hero == CurrentHero ? getInstance()->currentHero : hero);
}

int GameData::getHeroSkillNeedPower(HeroType hero) const
{
    if (hero == CurrentHero)
        hero = currentHero;
    // Relies on the order of the enum; VazoDo lies below the range and gets the unreachable
    // figure.
    return hero >= Tamsu && hero <= DaSheng ? kFullPower : kUnreachablePower;
}
