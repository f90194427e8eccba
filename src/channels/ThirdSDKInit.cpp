#include "channels/ThirdSDKInit.h"

#include "CellManager/Deployment.h"
#include "channels/SDKConfig.h"
#include "channels/protocols/Plugins.h"
#include "channels/protocols/ProtocolPay.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/ProtocolAds.h"

#include <algorithm>
#include <utility>

namespace quxanta {
namespace {

using vela2d::plugin::PluginProtocol;
using vela2d::plugin::ProtocolAds;
using vela2d::plugin::combined::ProtocolPay;
using Map = vela2d::plugin::StringMap;
using Config = const SDKConfig&;

/// The log lines that some providers have for the steps of loading.
struct Remarks {
    const char* asked;
    const char* present;
    const char* loading;
    const char* loaded;
    const char* missing;
};

/// An empty map would not reach the plug-in, so one that needs no settings gets a flag.
Map flagOnly(Config)
{
    return {{"flag", "1"}};
}

Map nothing(Config)
{
    return {};
}

struct Provider {
    SDKID id;
    const char* plugin;
    Map (*settings)(Config) = flagOnly;
    Remarks remarks{};
};

// clang-format off
constexpr Provider kProviders[] = {
    {SDK_Iapppay, "IAPIapppay", [](Config c) { return Map{{"appId", c.getIapppayAppID()}, {"screenOrient", "0"}}; }},
    {SDK_Unipay, "IAPUnipay"},
    {SDK_Cmpay, "IAPCmpay", [](Config c) { return Map{
        {"Cmpay_appId", c.getMMAppID()}, {"Cmpay_appKey", c.getMMAppKey()}}; }},
    {SDK_Ctcpay, "IAPCtcpay"},
    {SDK_GameBase, "IAPCmgame"},
    {SDK_AlipayTV, "IAPAlipay", [](Config c) { return Map{
        {"flag", "1"}, {"AliPayTV_key", c.getAliPayTVKey()}, {"AliPayTV_secret", c.getAliPayTVSecret()}}; },
        {.loaded = "PZR:IAPAlipay加载成功", .missing = "PZR:IAPAlipay加载失败"}},
    {SDK_GameBaseChannel, "IAPCmgameCh"},
    {SDK_Oppo, "IAPOppo"},
    {SDK_360, "IAP360"},
    {SDK_Atet, "IAPAtetTV", nothing},
    {SDK_Hisense, "IAPHisenseTV", [](Config c) { return Map{
        {"flag", "1"}, {"Hisense_name", c.getHisenseName()}, {"Hisense_key", c.getHisenseKey()}}; }},
    {SDK_Putao, "IAPPutaoTV", [](Config) { return Map{{"developerID", Deployment::get("PUTAO_DEVELOPER_ID")}}; }},
    {SDK_AliScan, "IAPAliScanTV"},
    {SDK_DrPeng, "IAPDrPengTV", flagOnly, {.loaded = "PZR:LoadIAPDrPeng end"}},
    {SDK_Qifan, "IAPQifan"},
    {SDK_EgameTV, "IAPEGameTV", flagOnly,
        {.asked = "PZR:loadIAPEgameTV()", .present = "PZR:m_pEgameTV exsists", .loading = "PZR:loading EGame",
         .loaded = "PZR:m_pEgameTV load success"}},
    {SDK_Skyworth, "IAPSkyworthTV"},
    {SDK_LeTV, "IAPLeTV"},
    {SDK_Vtion, "IAPVtionTV"},
    {SDK_Shafa, "IAPShafaTV"},
    {SDK_Xinyou, "IAPXinyouTV"},
    {SDK_Vogins, "IAPVoginsTV"},
    {SDK_Yst, "IAPYstTV", [](Config c) { return Map{
        {"flag", "1"}, {"gameId", c.getYstGameID()}, {"gameName", c.getGameName()}, {"provider", c.getCompanyName()},
        {"serviceTel", c.getCompanyPhone()}}; }},
    {SDK_SmsTV, "IAPSMSTV", flagOnly, {.loaded = "PZR:IAPSMSTV加载成功", .missing = "PZR:IAPSMSTV加载失败"}},
    {SDK_Mipay, "IAPMipay", [](Config c) { return Map{{"AppId", c.getMipayID()}, {"AppKey", c.getMipayKey()}}; },
        {.loaded = "PZR:IAPMipay加载成功", .missing = "PZR:IAPMipay加载失败"}},
    {SDK_Baidu, "IAPBaidu", [](Config c) { return Map{
        {"appID", c.getBaiduPayAppID()}, {"appKey", c.getBaiduPayAppKey()}}; }},
    {SDK_XiaoMi, "IAPXiaoMi", [](Config c) { return Map{
        {"MI_appid", c.getXiaoMiAppID()}, {"MI_appkey", c.getXiaoMiAppKey()}}; }},
    {SDK_Taishan, "IAPTaishanTV"},
    {SDK_HeMobile, "IAPHeyidongTV"},
    {SDK_CyberCloud, "IAPCyberCloudTV", flagOnly, {.missing = "PZR:IAPCyberCloud加载失败"}},
    {SDK_Alipay, "IAPAlipay", nothing},
    {SDK_Huawei, "IAPHuawei", [](Config c) { return Map{
        {"appId", c.getHuaweiAppid()}, {"payId", c.getHuaweiPayid()}, {"payPrivateKey", c.getHWPayPrivateKey()},
        {"buoSecretKey", c.getHWBuoSecretKey()}, {"payOrient", "2"}}; },
        {.missing = "PZR:IAPHuawei加载失败"}},
    {SDK_Wangsu, "IAPWangsuTV", flagOnly, {.missing = "PZR:IAPWangsu加载失败"}},
    {SDK_Dangbei, "IAPDangbeiTV", flagOnly, {.missing = "PZR:IAPDangbei加载失败"}},
    {SDK_Huan, "IAPHuanTV", flagOnly, {.loaded = "PZR:IAPHuanTV加载成功", .missing = "PZR:IAPHuanTV加载失败"}},
    {SDK_AppStore, "IAPAppStore"},
    {SDK_BaiduAppX, "AdsBaiduAppX", [](Config c) { return Map{
        {"apiKey", c.getBaiduAppXApiKey()}, {"adId", c.getBaiduAppXAdID()}, {"type", c.getBaiduAppXAdType()}}; },
        {.asked = "loadBaiduAppX"}},
    {SDK_BaiduPX, "AdsBaiduPX", [](Config) { return Map{{"flag", "0"}}; }, {.asked = "loadADSBaiduPX"}},
};
// clang-format on

constexpr SDKID kUnloadOrder[] = {
    SDK_Iapppay,  SDK_Unipay, SDK_Cmpay, SDK_Ctcpay,  SDK_GameBase, SDK_GameBaseChannel, SDK_AppStore, SDK_AlipayTV,
    SDK_Oppo,     SDK_360,    SDK_Atet,  SDK_Hisense, SDK_Putao,    SDK_AliScan,         SDK_DrPeng,   SDK_EgameTV,
    SDK_Skyworth, SDK_LeTV,   SDK_Vtion, SDK_Shafa,   SDK_Xinyou,   SDK_BaiduAppX,       SDK_BaiduPX,  SDK_Wangsu,
    SDK_Dangbei,  SDK_Huan,   SDK_SmsTV};

const Provider* findProvider(int sdkId)
{
    const auto provider = std::ranges::find(kProviders, sdkId, &Provider::id);
    return provider == std::end(kProviders) ? nullptr : provider;
}

bool advertises(int sdkId)
{
    return sdkId >= SDK_BaiduAppX;
}

void remark(const char* line)
{
    if (line)
        channelLog("{}", line);
}

} // namespace

ThirdSDKInit::Pay ThirdSDKInit::getPay(int sdkId)
{
    return advertises(sdkId) ? nullptr : std::static_pointer_cast<ProtocolPay>(get(sdkId));
}

ThirdSDKInit::Ads ThirdSDKInit::getAds(int sdkId)
{
    return advertises(sdkId) ? std::static_pointer_cast<ProtocolAds>(get(sdkId)) : nullptr;
}

void ThirdSDKInit::loadSDK(int sdkId)
{
    channelLog("[PLG] SDKType = {}", sdkId);
    if (findProvider(sdkId))
        load(sdkId);
    else
        channelLog("LoadSDK Failure");
}

void ThirdSDKInit::unloadAll()
{
    for (const SDKID id : kUnloadOrder)
        unload(id);
}

std::shared_ptr<PluginProtocol> ThirdSDKInit::get(int sdkId)
{
    const auto plugin = slots[sdkId].lock();
    return plugin ? plugin : load(sdkId);
}

std::shared_ptr<PluginProtocol> ThirdSDKInit::load(int sdkId)
{
    const Provider* provider = findProvider(sdkId);
    if (!provider)
        return nullptr;
    remark(provider->remarks.asked);
    auto plugin = slots[sdkId].lock();
    if (plugin) {
        remark(provider->remarks.present);
        return plugin;
    }

    remark(provider->remarks.loading);
    if (advertises(sdkId))
        plugin = loadPluginAs<ProtocolAds>(provider->plugin);
    else
        plugin = loadPluginAs<ProtocolPay>(provider->plugin);
    if (!plugin) {
        remark(provider->remarks.missing);
        return nullptr;
    }
    slots[sdkId] = plugin;
    plugin->setDebugMode(true);
    plugin->configDeveloperInfo(provider->settings(*SDKConfig::getInstance()));
    remark(provider->remarks.loaded);
    return plugin;
}

void ThirdSDKInit::unload(int sdkId)
{
    if (const auto plugin = std::exchange(slots[sdkId], {}).lock())
        vela2d::plugin::PluginManager::getInstance()->unloadPlugin(plugin->getPluginName());
}

} // namespace quxanta
