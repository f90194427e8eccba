#pragma once

#include "game/PlayerGameData.h"
#include "net/TransmitAccountRequest.h"

#include <functional>
#include <optional>

namespace quxanta {

/// Loads and saves the player record. The game plays on without waiting for the server, so this flow also sees to it
/// that no late answer undoes what has been earned since, and that a save lost with its link, or with the game, is made
/// again. A save made before the login waits for it.
///
/// Until the server has stored it, the newest record is kept on the device as well as in play. After the next login of
/// its player it replaces the server's record, if it is whole and the newer of the two by its save count.
class TransmitData : public TransmitAccountRequest, public vela2d::Singleton<TransmitData> {
public:
    /// Followed by the player's numid, the key on the device of the record's text form.
    static constexpr const char* kUnstoredKey = "KW_DATA_UNSTOREDRECORD_";

    void reqGetData();
    /// Sends the record at once when logged in, and otherwise after the next login.
    void reqSaveData(const PlayerGameData& record);

    void onLoadAnswer(const NoticeAward& notice);
    void onSaveAnswer(const NoticeAward& notice);
    /// The server has paid the day's gold of a month card into its copy of the record.
    void onMonthCardPaid(const NoticeAward& notice);
    /// Nothing sent so far will be answered any more.
    void onNewLink() { unansweredSaves = 0; }
    void onLoggedIn(int numid);

    /// What the server has stored, as it told it: from the answer to a load or to a save.
    std::function<void(const PlayerGameData&)> onRecordStored = [](const PlayerGameData&) {};

    static std::string playerDataLv2String(const PlayerGameData& record) { return record.toText(); }
    static void string2PlayerDataLv(std::string_view text, PlayerGameData& record) { record.readText(text); }

private:
    void request() override { reqGetData(); }
    void keep(const PlayerGameData& record);
    void forgetUnstored();
    /// What the device kept of the player logged in, if anything.
    std::optional<PlayerGameData> keptOnTheDevice() const;
    void play(const NoticeAward& answer, const PlayerGameData& record);

    bool recordInPlay = false;
    /// The record in play came from the device, over the server's copy, into which a month card may pay today's gold.
    bool playsOverServersCopy = false;
    int unansweredSaves = 0;
    std::optional<PlayerGameData> unstored; ///< The last record sent, until the server has stored it.
    std::optional<int> owner;               ///< The player logged in last.
};

} // namespace quxanta
