#include "net/TransmitData.h"

#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "game/GameData.h"
#include "net/CellDataProtocol.h"
#include "net/CellLogin.h"
#include "net/wire/AccountMessages.h"

#include <utility>

namespace quxanta {
namespace {

vela2d::KeyValueStore& device()
{
    return *vela2d::KeyValueStore::getInstance();
}

std::string keyOf(int numid)
{
    return TransmitData::kUnstoredKey + std::to_string(numid);
}

} // namespace

void TransmitData::reqGetData()
{
    follow(CellDataProtocol::getInstance())->start(makeReport(REPORT_ACTION_GET_DATA));
}

void TransmitData::reqSaveData(const PlayerGameData& record)
{
    keep(record);
    // The server ignores a save before the login, so it would never be answered: it waits for onLoggedIn instead.
    if (!CellLogin::getInstance()->isLoggedIn())
        return;
    ++unansweredSaves;
    follow(CellDataProtocol::getInstance())->start(makeReport(REPORT_ACTION_SAVE_DATA, playerDataLv2String(record)));
}

/// The first record of a run is the server's, unless the device holds one of the same player that is newer: earned
/// when the server could not store it, and not stored since. That one is played and sent. A copy that is not newer,
/// such as one from an older copy of the device's data, or not whole, is forgotten.
void TransmitData::onLoadAnswer(const NoticeAward& notice)
{
    if (!notice.succeeded() || recordInPlay)
        return;
    recordInPlay = true;
    const PlayerGameData stored = PlayerGameData::fromText(notice.text2);
    onRecordStored(stored);
    if (const auto kept = keptOnTheDevice(); kept && kept->saveCount > stored.saveCount) {
        vela2d::log("The record kept on the device, saved {} times, is newer than the server's, saved {} times",
                    kept->saveCount, stored.saveCount);
        playsOverServersCopy = true;
        reqSaveData(*kept);
        return play(notice, *kept);
    }
    forgetUnstored();
    GameData::getInstance()->processGetDataResult(notice);
}

void TransmitData::onSaveAnswer(const NoticeAward& notice)
{
    unansweredSaves = std::max(unansweredSaves - 1, 0);
    if (!notice.succeeded())
        return;
    onRecordStored(PlayerGameData::fromText(notice.text2));
    if (unansweredSaves > 0)
        return;
    forgetUnstored();
    GameData::getInstance()->processSaveDataResult(notice);
}

/// The day's gold went into the server's copy, which the record from the device has replaced.
void TransmitData::onMonthCardPaid(const NoticeAward& notice)
{
    if (notice.text2 == NoticeAward::kMonthCardPaidToday && std::exchange(playsOverServersCopy, false))
        GameData::getInstance()->addMoney(notice.value3);
}

void TransmitData::onLoggedIn(int numid)
{
    const bool samePlayer = std::exchange(owner, numid).value_or(numid) == numid;
    if (const auto record = std::exchange(unstored, {}); record && samePlayer)
        reqSaveData(*record);
}

/// In memory for this run, whatever the device can hold, and on the device for the next.
void TransmitData::keep(const PlayerGameData& record)
{
    unstored = record;
    if (owner)
        device().setString(keyOf(*owner), record.toText());
}

void TransmitData::forgetUnstored()
{
    unstored.reset();
    if (owner)
        device().remove(keyOf(*owner));
}

/// Only a whole record, and one that the server could store, is the game's own: anything else is damaged or doctored,
/// and playing it would undo the server's progress or stop every later save from being stored.
std::optional<PlayerGameData> TransmitData::keptOnTheDevice() const
{
    if (!owner)
        return std::nullopt;
    const auto text = device().find(keyOf(*owner));
    if (!text)
        return std::nullopt;
    auto record = PlayerGameData::fromWholeText(*text);
    if (!record || text->size() > ToolMobile::NoticeAward::kMaxText2) {
        vela2d::log("The record kept on the device for player {} is damaged, and is forgotten", *owner);
        return std::nullopt;
    }
    return record;
}

void TransmitData::play(const NoticeAward& answer, const PlayerGameData& record)
{
    NoticeAward newer = answer;
    newer.text2 = record.toText();
    GameData::getInstance()->processGetDataResult(newer);
}

} // namespace quxanta
