/*
 * Checks what a device keeps between runs: the configuration file, which is parsed leniently, and
 * the login password, which is stored enciphered. The tests write files and stored values by hand,
 * then read them back through the data classes. Order matters, because the configuration is read
 * when its instance is first asked for.
 */
#include "CellManager/CellQXConfig.h"
#include "CellManager/CellQXLocalData.h"
#include "CellManager/ProtectedStore.h"
#include "engine/files/KeyValueStore.h"
#include "platform/CryptoFunc.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace quxanta;
using DeviceData = support::GameTest;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPasswordKey = "KW_DATA_LOGIN_PASSWORD";

TEST_F(DeviceData, TheConfigurationIsReadOnceAndLeniently)
{
    // The later of two rows with the same key wins, and a number ends at its first other
    // character: 8080x gives 8080 and x7 gives 0.
    config.write("QXConfig.xml", R"(<any><a key="GSL_PORT" value="1"/><b key="GSL_PORT" value="8080x"/>
        <c key="GAME_ID" value="x7"/><d key="GSL_IP"/><e key="HTTP_SECRET_TOKEN" value=" t "/></any>)");
    CellQXConfig& device = *CellQXConfig::getInstance();
    // Written after the first read, so loadData succeeds on what it already has, while
    // loadQXConfigData reads the file again and fails without losing the values.
    config.write("QXConfig.xml", "<broken");
    EXPECT_TRUE(device.loadData());
    EXPECT_FALSE(device.loadQXConfigData());

    EXPECT_EQ(device.getGslPort(), 8080);
    EXPECT_EQ(device.getGameID(), 0);
    EXPECT_EQ(device.getGslIP(), "");
    EXPECT_EQ(device.getHttpSecretToken(), " t ");
    EXPECT_EQ(device.getTvMode(), 1);
}

TEST_F(DeviceData, APasswordIsNeverLeftInTheClear)
{
    vela2d::KeyValueStore& store = *vela2d::KeyValueStore::getInstance();
    // A password in the clear, put there behind the class's back; reading it must also replace it
    // with an enciphered one.
    store.setString(kPasswordKey, "open sesame");
    EXPECT_EQ(CellQXLocalData::getInstance()->getPassword(), "open sesame");

    const std::string stored = store.getString(kPasswordKey);
    // Decoding what follows the colon catches a password that was merely encoded.
    EXPECT_THAT(stored + CryptoFunc::base64_decode(stored.substr(stored.find(':') + 1)), Not(HasSubstr("sesame")));
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
        EXPECT_EQ(data.read(file.path().filename()).find("sesame"), std::string::npos) << file;
    EXPECT_EQ(ProtectedStore().get(kPasswordKey), "open sesame"); // as in the next run
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data.path() + "/device.key").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(DeviceData, APasswordThatCannotBeDecipheredReadsAsNoneStored)
{
    config.write("Deployment.xml", R"(<d><s key="DEFAULT_PASSWORD" value="default"/></d>)");
    vela2d::KeyValueStore& store = *vela2d::KeyValueStore::getInstance();
    CellQXLocalData& login = *CellQXLocalData::getInstance();
    // An empty password counts as stored, so the default does not take its place.
    login.setPassword("");
    EXPECT_EQ(login.getPassword(), "");

    login.setPassword("secret");
    const std::string stored = store.getString(kPasswordKey);
    // One copy keeps just the first 12 characters; the other loses its last four, which is one
    // whole base64 group.
    for (const std::string& damaged : {stored.substr(0, 12), stored.substr(0, stored.size() - 4)}) {
        store.setString(kPasswordKey, damaged);
        EXPECT_EQ(login.getPassword(), "default");
    }
    // With the record intact again, the replaced key file is the sole cause of the failure.
    store.setString(kPasswordKey, stored);
    data.write("device.key", "lost");
    EXPECT_EQ(ProtectedStore().get(kPasswordKey), std::nullopt);
}

} // namespace
