/*
 * Loads channel settings from a temporary folder, as plain XML or as an enciphered file whose key
 * comes from Deployment.xml. The cases fix which entry wins when keys repeat, which file wins when
 * both exist, and what a damaged file leaves behind.
 */
#include "channels/SDKConfig.h"

#include "channels/Xxtea.h"
#include "engine/files/FileUtils.h"
#include "platform/CryptoFunc.h"
#include "support/PluginSide.h"

#include <gtest/gtest.h>

using namespace quxanta;
using support::settingsXml;

namespace {

constexpr const char* kKey = "0123456789abcdef";
/// Sets CHANNEL_TYPE to 12. Made by a separate encipherer, which reproduces XXTEA's published all-zero vector.
const std::string kEnciphered = *CryptoFunc::fromHex("77aea674e5fbbda3c0d00c19b7e85d8e9a6fe17a55c4ac526dd2780f"
                                                     "d67bd6025e8d40d0a5fdf38c02db864579bbd83d");

struct SDKConfigTest : testing::Test {
    SDKConfigTest()
    {
        // Makes the temporary folder the only search root, so that no other settings file is
        // found.
        vela2d::FileUtils::getInstance()->setRoots({folder.path()});
        folder.write("Deployment.xml", settingsXml({{"SDK_CONFIG_KEY", kKey}}));
    }

    support::TempDir folder;
};

} // namespace

TEST_F(SDKConfigTest, ReadsNumbersTextsAndNotifyAddresses)
{
    // PAY_SDK_ID stays text, while 1000x is read as 1000. For MM_APP_ID the last entry with a
    // value wins, but for a notify address the first one for its sdkid does. An address without
    // sdkid is ignored, even when asked for by 0.
    folder.write("SDKConfig.xml", settingsXml({{"DEBUG_MODE", "2"}, {"PAY_SDK_ID", "25,7"}, {"AD_SDK_ID", "1000x"}}, R"(
        <a key="MM_APP_ID" value="old"/> <a key="MM_APP_ID" value=" a&amp;b "/> <a key="MM_APP_ID"/>
        <a key="PAY_NOTIFY_URL" sdkid="9" value="first"/> <a key="PAY_NOTIFY_URL" sdkid="9" value="second"/>
        <a key="PAY_NOTIFY_URL" value="for nobody"/> <a key="LOGIN_NOTIFY_URL" sdkid="10" value="login"/>)"));
    const SDKConfig config;
    EXPECT_FALSE(config.isDebugMode());
    EXPECT_EQ(config.getPaySdkID(), "25,7");
    EXPECT_EQ(config.getADSdkID(), 1000);
    EXPECT_EQ(config.getMMAppID(), " a&b ");
    EXPECT_EQ(config.getPayNotifyUrl(9), "first");
    EXPECT_EQ(config.getPayNotifyUrl(0) + config.getPayNotifyUrl(10), "");
    EXPECT_EQ(config.getLoginNotifyUrl(10), "login");
}

TEST_F(SDKConfigTest, TheEncipheredFileWinsUnlessItIsEmptyAndFailsCleanlyWhenDamaged)
{
    folder.write("SDKConfig.xml", settingsXml({{"CHANNEL_TYPE", "5"}}));
    const std::pair<std::string, int> cases[] = {{kEnciphered, 12}, {"", 5},      {"x", 0},
                                                 {"four", 0},       {"fives", 0}, {kEnciphered.substr(4), 0}};
    // An empty file falls back to the XML and channel 5. A damaged one does not: it gives 0, and
    // loading reports false.
    for (const auto& [bytes, channel] : cases) {
        folder.write("SDKConfig.dat", bytes);
        SDKConfig config;
        EXPECT_EQ(config.getChannelID(), channel) << bytes.size();
        EXPECT_EQ(config.loadSDKConfigData(), channel != 0) << bytes.size();
        EXPECT_TRUE(config.isDebugMode());
    }
    // This key differs from kKey in the case of its last letter alone.
    EXPECT_EQ(xxteaDecipher(kEnciphered, "0123456789abcdeF"), "");
    EXPECT_EQ(xxteaDecipher(kEnciphered, ""), "");
}

TEST_F(SDKConfigTest, AFailedLoadIsNotRepeated)
{
    folder.write("SDKConfig.xml", "<config><a key='CHANNEL_TYPE' value='5'/>");
    SDKConfig config;
    // The file is now well formed, but the same object keeps the outcome of its first attempt:
    // loadData gives true and the channel stays 0.
    folder.write("SDKConfig.xml", settingsXml({{"CHANNEL_TYPE", "5"}}));
    EXPECT_TRUE(config.loadData());
    EXPECT_EQ(config.getChannelID(), 0);
}
