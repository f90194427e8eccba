#pragma once

#include "game/PlayerGameData.h"
#include "support/GameTest.h"
#include "support/ServerProcess.h"

namespace support {

/// A new device whose configuration leads to a real local server of its own, with the folders wired together.
class OnlineTest : public GameTest {
public:
    /// `serverOptions` are added to the server's command line.
    explicit OnlineTest(const std::vector<std::string>& serverOptions = {});

    /// Logs in without any screen.
    static bool logIn();

    /// This device's record in the server's database. The device is known by its Java side, so start that first.
    PlayerGameData storedRecord() const;
    void storeRecord(const PlayerGameData& record) const;
    void grantMonthCard() const;

    TempDir serverData;
    ServerProcess server;
};

} // namespace support
