/*
 * Joins a test device to its own server process and gives direct access to that server's database.
 * The constructor starts the server, then copies its configuration into the folder the game
 * searches first. Each record method opens the database anew for the length of one call.
 */
#include "support/OnlineTest.h"

#include "app/Wiring.h"
#include "net/TransmitLogin.h"
#include "server/Accounts.h"
#include "tv/TvControl.h"

namespace support {
namespace {

using quxanta::TransmitLogin;

// The members are built in this order: the accounts need the database, and `numid` comes from
// logging this device in through them.
struct DeviceAccount {
    explicit DeviceAccount(const TempDir& serverData) : database(serverData.path() + "/server.db") {}

    server::Database database;
    server::Accounts accounts{database};
    int numid = accounts.logIn(TransmitLogin::getDevid()).numid;
};

} // namespace

OnlineTest::OnlineTest(const std::vector<std::string>& serverOptions) : server(serverData.path(), serverOptions)
{
    std::filesystem::copy(server.configFolder(), config.path());
    Tv::TvControl::getInstance(); // layouts need its readers
    wireFolders();
}

bool OnlineTest::logIn()
{
    // Stays empty if no answer comes in time, which counts as a failed login. Its address is also
    // the callback's key, and the callback writes to it, so it must be removed before returning.
    std::optional<bool> result;
    TransmitLogin* flow = TransmitLogin::getInstance();
    flow->addCellCallBack(&result, [&](quxanta::Cell*, bool ok, int) { result = ok; });
    flow->startAsDevice();
    waitUntil([&] { return result.has_value(); });
    flow->removeCellCallBack(&result);
    return result.value_or(false);
}

PlayerGameData OnlineTest::storedRecord() const
{
    DeviceAccount device(serverData);
    return device.accounts.load(device.numid);
}

void OnlineTest::storeRecord(const PlayerGameData& record) const
{
    DeviceAccount device(serverData);
    device.accounts.save(device.numid, record);
}

void OnlineTest::grantMonthCard() const
{
    DeviceAccount device(serverData);
    device.accounts.grantMonthCard(device.numid);
}

} // namespace support
