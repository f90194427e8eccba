#include "net/TransmitData.h"

#include "game/GameData.h"
#include "net/CellDataProtocol.h"
#include "net/CellLogin.h"

#include <utility>

namespace quxanta {

void TransmitData::reqGetData()
{
    follow(CellDataProtocol::getInstance())->start(makeReport(REPORT_ACTION_GET_DATA));
}

void TransmitData::reqSaveData(const PlayerGameData& record)
{
    unconfirmed = record;
    // The server ignores a save before the login, so it would never be answered: it waits for onLoggedIn instead.
    if (!CellLogin::getInstance()->isLoggedIn())
        return;
    ++unansweredSaves;
    follow(CellDataProtocol::getInstance())->start(makeReport(REPORT_ACTION_SAVE_DATA, playerDataLv2String(record)));
}

void TransmitData::onLoadAnswer(const NoticeAward& notice)
{
    if (notice.succeeded() && !std::exchange(recordInPlay, true))
        GameData::getInstance()->processGetDataResult(notice);
}

void TransmitData::onSaveAnswer(const NoticeAward& notice)
{
    unansweredSaves = std::max(unansweredSaves - 1, 0);
    if (unansweredSaves > 0 || !notice.succeeded())
        return;
    unconfirmed.reset();
    GameData::getInstance()->processSaveDataResult(notice);
}

void TransmitData::onLoggedIn(int numid)
{
    const bool samePlayer = std::exchange(owner, numid).value_or(numid) == numid;
    if (const auto record = std::exchange(unconfirmed, {}); record && samePlayer)
        reqSaveData(*record);
}

} // namespace quxanta
