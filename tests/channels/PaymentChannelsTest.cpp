/*
 * Sends one and the same purchase through each channel of a table and compares the settings and
 * payment parameters that its Java plug-in receives. The settings files are filled with values
 * equal to their own keys, so an expected line shows which setting went where, and a value that
 * leaks into the log can be found by its name. Payments run one at a time: each is answered and
 * its posted result run before the next channel is tried. Separate checks cover ids without a
 * channel, the sandbox channel and the rounding of whole prices.
 */
#include "channels/PaymentChannels.h"

#include "channels/ThirdManager.h"
#include "channels/protocols/ProtocolPay.h"
#include "platform/StringUtils.h"
#include "support/PluginSide.h"
#include "support/Posted.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace quxanta;
using support::Lines;
using vela2d::plugin::combined::ProtocolPay;

namespace {

// One row for each channel. Both texts list key=value pairs sorted by key, in the form in which
// the Java side logs them, so a new row must keep that order to match.
struct Expected {
    std::int16_t id;
    // Need not be unique: channels 7 and 34 both name IAPAlipay, and only the row for 7, which
    // runs first, expects a config line.
    std::string plugin;
    std::string settings; ///< Empty where the plug-in is sent none.
    // Empty where no payment reaches the plug-in, as for channel 16. The loop then expects no pay
    // line and sends no answer.
    std::string payment;
};

// What each plug-in receives, sorted by key. Every setting has its own key for a value.
// clang-format off
const Expected kChannels[] = {
    {1, "IAPIapppay", "appId=IAPPAY_APP_ID, screenOrient=0",
     "AB_appkey=IAPPAY_PRIVATE_KEY, appUserid=user, orderId=O\"1, price=7, waresid=code"},
    {2, "IAPUnipay", "flag=1", "number=code, orderid=O\"1"},
    {3, "IAPCmpay", "Cmpay_appId=MM_APP_ID, Cmpay_appKey=MM_APP_KEY", "orderId=O\"1, productId=code, quantity=1"},
    {4, "IAPCtcpay", "flag=1", "cpParams=O\"1, toolsAlias=金豆, toolsPrice=7"},
    {6, "IAPCmgame", "flag=1", "orderId=O\"1, productId=code"},
    {7, "IAPAlipay", "AliPayTV_key=ALIPAYTV_KEY, AliPayTV_secret=ALIPAYTV_SECRET, flag=1",
     "orderId=O\"1, price=7, productId=code, productName=金豆, quantity=1"},
    {8, "IAPCmgameCh", "flag=1", "orderId=O\"1, productId=code"},
    {9, "IAPOppo", "flag=1", "callbackUrl=notify9, orderId=O\"1, price=7, productInfo=金豆"},
    {10, "IAP360", "flag=1",
     "360_appName=, callbackUrl=notify10, orderId=O\"1, price=7, productId=code, productName=金豆"},
    {11, "IAPAtetTV", "", "Atet_appKey=ATET_PRIVATE_KEY, Atet_curl=ATET_NOTIFY_URL, orderId=O\"1, price=7, "
     "productId=code, productName=金豆, quantity=1"},
    {12, "IAPHisenseTV", "Hisense_key=HISENSE_KEY, Hisense_name=HISENSE_NAME, flag=1",
     "alipayUserAmount=HISENSE_SELLER, goodsName=金豆, goodsPrice=6.70, notifyUrl=HISENSE_NOTIFY_URL, tradeNum=O\"1"},
    {13, "IAPPutaoTV", "developerID=PUTAO_DEVELOPER_ID",
     "developerID=PUTAO_DEVELOPER_ID, orderId=O\"1, productId=code, productIdList=user"},
    {14, "IAPAliScanTV", "flag=1", "md5Key=ALISCAN_SIGNING_KEY, notifyUrl=ALISCAN_NOTIFY_URL, "
     "partnerID=ALISCAN_PARTNER_ID, productName=金豆, productPrice=6.70, seller=ALISCAN_SELLER, "
     "targetLogoUrl=ALISCAN_LOGO_URL, tradeNo=O\"1, trargetID=user"},
    {15, "IAPDrPengTV", "flag=1", R"(appendAttr={"orderid":"O\"1"}, chargingDuration=-1, chargingName=, )"
     "partnerId=DRPENG_PARTNER_ID, price=7, productName=金豆, token=1fbb11f7ae00c8d8f7938e3535d9e5fc"}, // by md5sum
    {16, "IAPQifan", "flag=1", ""},
    {17, "IAPEGameTV", "flag=1", "desc=金豆, gameId=EGAMETV_GAME_ID, price=7, serialStr=O\"1"},
    {18, "IAPSkyworthTV", "flag=1",
     "amount=7, appCode=SKYWORTH_APP_CODE, productName=金豆, productType=虚拟, specialType=0, tradeId=O\"1"},
    {19, "IAPLeTV", "flag=1", "customParams=O\"1, productId=code, productImgUrl=image, productName=金豆, "
     "productPrice=7, quantity=1, username=user"},
    {20, "IAPVtionTV", "flag=1", "callBackUrl=notify20, channelID=VTION_CHANNEL_ID, iconUrl=image, orderId=O\"1, "
     "price=7, productDesc=about, productId=code, productName=金豆, quantity=1"},
    {21, "IAPShafaTV", "flag=1", "callBackUrl=SHAFA_NOTIFY_URL, orderId=O\"1, price=7, productName=金豆, quantity=1"},
    {22, "IAPXinyouTV", "flag=1", "appName=, appServerId=, orderId=O\"1, price=7"},
    {23, "IAPVoginsTV", "flag=1",
     "appId=VOGINS_APP_ID, channelId=VOGINS_CHANNEL_ID, orderId=O\"1, payId=code, price=7, propsName=金豆"},
    {24, "IAPYstTV", "flag=1, gameId=YST_GAME_ID, gameName=SDK_CONFIG_GAME_NAME, provider=SDK_CONFIG_COMPANY_NAME, "
     "serviceTel=SDK_CONFIG_COMPANY_PHONE",
     "billingCount=1, billingFee=7, billingIndex=code, billingName=金豆, extStr=O\"1, gameKey=YST_GAME_KEY"},
    {27, "IAPMipay", "AppId=MIPAY_ID, AppKey=MIPAY_KEY", "OrderId=O\"1, price=6.70"},
    {28, "IAPBaidu", "appID=BAIDU_PAY_APP_ID, appKey=BAIDU_PAY_APP_KEY", "orderId=O\"1, price=6.70, productName=金豆"},
    {29, "IAPXiaoMi", "MI_appid=XIAOMI_APP_ID, MI_appkey=XIAOMI_APP_KEY", "count=1, orderId=O\"1, productCode=code"},
    {30, "IAPTaishanTV", "flag=1", "gameId=TAISHAN_GAME_ID, gameKey=TAISHAN_KEY, notifyUrl=notify30, orderId=O\"1, "
     "productId=code, productPrice=6.70"},
    {31, "IAPHeyidongTV", "flag=1", "billingIndex=code, propertyID=code"},
    {33, "IAPCyberCloudTV", "flag=1", "orderId=O\"1, productId=code, productName=金豆, productPrice=6.70"},
    {34, "IAPAlipay", "", "callbackUrl=notify34, desc=about, name=金豆, orderId=O\"1, price=6.70"},
    {37, "IAPHuawei", "appId=HUAWEI_APP_ID, buoSecretKey=HUAWEI_BUO_SECRET_KEY, payId=HUAWEI_PAY_ID, payOrient=2, "
     "payPrivateKey=HUAWEI_PAY_PRIVATE_KEY",
     "PAY_RSA_PUBLIC=HUAWEI_PAY_RSA_PUBLIC, orderId=O\"1, price=6.70, productDesc=about, productName=金豆"},
    {40, "IAPWangsuTV", "flag=1", "Price=6.70, ProName=金豆, orderId=O\"1"},
    {42, "IAPDangbeiTV", "flag=1", "goods_id=code, qx_orderId=O\"1"},
    {46, "IAPHuanTV", "flag=1",
     "accountID=user, noticeUrl=HUAN_NOTIFY_URL, orderid=O\"1, productName=金豆, productPrice=670"},
    {100, "IAPAppStore", "flag=1", "price=7, productId=code, productName=金豆, quantity=1"},
};
// clang-format on

constexpr const char* kChannelKeys =
    "IAPPAY_APP_ID IAPPAY_PRIVATE_KEY MM_APP_ID MM_APP_KEY ALIPAYTV_KEY ALIPAYTV_SECRET HISENSE_KEY HISENSE_NAME "
    "EGAMETV_GAME_ID VTION_CHANNEL_ID VOGINS_APP_ID VOGINS_CHANNEL_ID YST_GAME_ID YST_GAME_KEY SDK_CONFIG_GAME_NAME "
    "SDK_CONFIG_COMPANY_NAME SDK_CONFIG_COMPANY_PHONE MIPAY_ID MIPAY_KEY BAIDU_PAY_APP_ID BAIDU_PAY_APP_KEY "
    "XIAOMI_APP_ID XIAOMI_APP_KEY TAISHAN_GAME_ID TAISHAN_KEY HUAWEI_APP_ID HUAWEI_BUO_SECRET_KEY HUAWEI_PAY_ID "
    "HUAWEI_PAY_PRIVATE_KEY HUAWEI_PAY_RSA_PUBLIC";
// These go to Deployment.xml, while the keys above go to SDKConfig.xml. A key for a new channel
// belongs in the list of the file it is read from.
constexpr const char* kDeploymentKeys =
    "ATET_PRIVATE_KEY ATET_NOTIFY_URL HISENSE_SELLER HISENSE_NOTIFY_URL PUTAO_DEVELOPER_ID ALISCAN_SIGNING_KEY "
    "ALISCAN_NOTIFY_URL ALISCAN_PARTNER_ID ALISCAN_SELLER ALISCAN_LOGO_URL DRPENG_PARTNER_ID DRPENG_SIGNING_CONSTANT "
    "SKYWORTH_APP_CODE SHAFA_NOTIFY_URL HUAN_NOTIFY_URL";

// Gives every key its own name as value. If two settings were swapped, say MM_APP_ID and
// MM_APP_KEY, the expected line would differ, which equal dummy values would hide.
support::Settings namedAfterThemselves(const char* keys)
{
    support::Settings settings;
    // The pieces of each list are joined by the compiler and split here at blanks, so a piece that
    // is followed by another must end in a blank or two keys would run together.
    for (const std::string& key : vela2d::StringUtils::stovs(keys, " "))
        settings[key] = key;
    return settings;
}

// The arguments fill the payment by position. The price shows how a channel writes money: 7 as a
// rounded whole, 6.70 with two decimals, or 670 in hundredths, where cutting 669.99998 would give
// 669. The quotation mark in the order id checks escaping, which shows in the JSON text of channel
// 15.
bool payThrough(std::int16_t channel)
{
    // As a float this price lies just below 6.7.
    return ThirdManager::getInstance()->pay({channel, 6.7F, 1, "金豆", "O\"1", "code", "image", "about", "60", "user"});
}

} // namespace

TEST(PaymentChannels, EveryPluginReceivesItsOwnSettingsAndParametersAndNoKeyIsLogged)
{
    support::PluginSide java;
    std::string addresses;
    // These channels take their notify address by channel id. The id is part of the address, so an
    // address taken from another channel would show.
    for (const int id : {9, 10, 20, 30, 34})
        addresses += fmt::format(R"(<a key="PAY_NOTIFY_URL" sdkid="{0}" value="notify{0}"/>)", id);
    java.data.write("SDKConfig.xml", support::settingsXml(namedAfterThemselves(kChannelKeys), addresses));
    java.data.write("Deployment.xml", support::settingsXml(namedAfterThemselves(kDeploymentKeys)));

    // Capturing starts before the first payment, so that loading and configuring the plug-ins is
    // covered by the log check too.
    testing::internal::CaptureStderr();
    for (const auto& [id, plugin, settings, payment] : kChannels) {
        Lines expected;
        // The config line comes first, since a plug-in is configured before it is asked to pay.
        if (!settings.empty())
            expected.push_back(plugin + " config {" + settings + "}");
        if (!payment.empty())
            expected.push_back(plugin + " pay {" + payment + "}");
        // True for channel 16 as well, although nothing reaches its plug-in.
        EXPECT_TRUE(payThrough(id)) << id;
        EXPECT_EQ(java.news(), expected) << id;
        if (!payment.empty())
            java.endPayment(0);
        // The result is posted rather than delivered at once, and until it has run isPaying stays
        // true and the next channel would be refused.
        EXPECT_TRUE(support::runPostedUntil([] { return !ProtocolPay::isPaying(); })) << id;
    }
    // Works because the values carry their key names: a logged MM_APP_KEY value would match KEY.
    // The last alternative is the start of the token expected for channel 15.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::ContainsRegex("KEY|SECRET|CONSTANT|1fbb11f7")));

    // Ids with no payment channel are refused, and the empty journal below shows that no plug-in
    // was touched.
    for (const std::int16_t noPaymentChannel : {0, 5, 26, 1000})
        EXPECT_FALSE(payThrough(noPaymentChannel));
    EXPECT_EQ(java.news(), Lines{});

    EXPECT_TRUE(payThrough(25));
    // This channel writes to a log of its own and gives the price as 6, cutting 6.7 where others
    // round it to 7. It needs no answer from the test to finish.
    EXPECT_EQ(java.news("sandbox-payments.log"), Lines{"payForProduct {orderid=O\"1, price=6, userid=user}"});
    EXPECT_TRUE(support::runPostedUntil([] { return !ProtocolPay::isPaying(); }));
}

TEST(PaymentChannels, HalfAYuanRoundsToEven)
{
    // Both prices are exact as floats, so these are true ties: 6.5 goes down to 6 and 7.5 up to 8.
    // Rounding halves up would give 7 for the first.
    EXPECT_EQ(findPaymentChannel(SDK_AppStore)->parameters({.price = 6.5F})["price"], "6");
    EXPECT_EQ(findPaymentChannel(SDK_AppStore)->parameters({.price = 7.5F})["price"], "8");
}
