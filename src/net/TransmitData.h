#pragma once

#include "game/PlayerGameData.h"
#include "net/TransmitAccountRequest.h"

#include <optional>

namespace quxanta {

/// Loads and saves the player record. The game plays on without waiting for the server, so this flow also sees to it
/// that no late answer undoes what has been earned since, and that a save lost with its link is made again. A save
/// made before the login waits for it.
class TransmitData : public TransmitAccountRequest, public vela2d::Singleton<TransmitData> {
public:
    void reqGetData();
    /// Sends the record at once when logged in, and otherwise after the next login.
    void reqSaveData(const PlayerGameData& record);

    void onLoadAnswer(const NoticeAward& notice);
    void onSaveAnswer(const NoticeAward& notice);
    /// Nothing sent so far will be answered any more.
    void onNewLink() { unansweredSaves = 0; }
    void onLoggedIn(int numid);

    static std::string playerDataLv2String(const PlayerGameData& record) { return record.toText(); }
    static void string2PlayerDataLv(std::string_view text, PlayerGameData& record) { record.readText(text); }

private:
    void request() override { reqGetData(); }

    bool recordInPlay = false;
    int unansweredSaves = 0;
    std::optional<PlayerGameData> unconfirmed; ///< The last record sent, until the server has stored it.
    std::optional<int> owner;                  ///< The player whose record that is.
};

} // namespace quxanta
