#include "channels/PaymentChannels.h"

#include "CellManager/Deployment.h"
#include "channels/SDKConfig.h"
#include "platform/CryptoFunc.h"
#include "platform/JsonText.h"

#include <algorithm>
#include <cmath>

namespace quxanta {
namespace {

using Map = std::map<std::string, std::string>;
using Purchase = const ProductForThirdPay&;

const SDKConfig& config()
{
    return *SDKConfig::getInstance();
}

std::string setting(const std::string& key)
{
    return Deployment::get(key);
}

// The four ways in which providers write a price.

std::string roundedYuan(Purchase p)
{
    return fmt::format("{:.0f}", std::nearbyint(p.price));
}

std::string truncatedYuan(Purchase p)
{
    return fmt::format("{:.0f}", std::trunc(p.price));
}

std::string yuanAndFen(Purchase p)
{
    return fmt::format("{:.2f}", p.price);
}

std::string fen(Purchase p)
{
    constexpr double kFenToTheYuan = 100;
    return fmt::format("{:.0f}", std::round(p.price * kFenToTheYuan));
}

std::string orderAsJson(Purchase p)
{
    return R"({"orderid":)" + jsonText(p.orderId) + "}";
}

/// This provider wants a digest of four parameters and a shared constant as proof of who is asking.
Map withDrPengToken(Map map)
{
    map["token"] = CryptoFunc::md5_encode(fmt::format("appendAttr={}&cashAmt={}&chargingDuration={}&partnerId={}{}",
                                                      map["appendAttr"], map["price"], map["chargingDuration"],
                                                      map["partnerId"], setting("DRPENG_SIGNING_CONSTANT")));
    return map;
}

// clang-format off
constexpr PaymentChannel kChannels[] = {
    {SDK_Iapppay, "PZR:插件支付(爱贝)", [](Purchase p) { return Map{
        {"AB_appkey", config().getIapppayPrivateKey()}, {"waresid", p.productCode}, {"orderId", p.orderId},
        {"price", roundedYuan(p)}, {"appUserid", p.userData}}; }},
    {SDK_Unipay, "PZR:插件支付(沃联通)", [](Purchase p) { return Map{
        {"number", p.productCode}, {"orderid", p.orderId}}; }},
    {SDK_Cmpay, "PZR:插件支付(移动MM)", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"quantity", "1"}, {"orderId", p.orderId}}; }},
    {SDK_Ctcpay, "PZR:插件支付(电信爱游戏)", [](Purchase p) { return Map{
        {"toolsPrice", roundedYuan(p)}, {"cpParams", p.orderId}, {"toolsAlias", p.name}}; }},
    {SDK_GameBase, "PZR:插件支付(移动基地)", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"orderId", p.orderId}}; }},
    {SDK_AlipayTV, "PZR:插件支付(阿里TV)", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"productName", p.name}, {"price", roundedYuan(p)}, {"quantity", "1"},
        {"orderId", p.orderId}}; }},
    {SDK_GameBaseChannel, "PZR:插件支付(移动基地渠道)", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"orderId", p.orderId}}; }},
    {SDK_Oppo, "PZR:插件支付(OPPO)", [](Purchase p) { return Map{
        {"orderId", p.orderId}, {"price", roundedYuan(p)}, {"productInfo", p.name},
        {"callbackUrl", config().getPayNotifyUrl(SDK_Oppo)}}; }},
    {SDK_360, "PZR:插件支付(360)", [](Purchase p) { return Map{
        {"productName", p.name}, {"productId", p.productCode}, {"orderId", p.orderId}, {"360_appName", ""},
        {"price", roundedYuan(p)}, {"callbackUrl", config().getPayNotifyUrl(SDK_360)}}; }},
    {SDK_Atet, "PZR:插件支付(联通ATET(TV))", [](Purchase p) { return Map{
        {"Atet_curl", setting("ATET_NOTIFY_URL")}, {"Atet_appKey", setting("ATET_PRIVATE_KEY")},
        {"productId", p.productCode}, {"productName", p.name}, {"price", roundedYuan(p)}, {"quantity", "1"},
        {"orderId", p.orderId}}; }},
    {SDK_Hisense, "PZR:插件支付(海信(TV))", [](Purchase p) { return Map{
        {"tradeNum", p.orderId}, {"goodsPrice", yuanAndFen(p)}, {"goodsName", p.name},
        {"alipayUserAmount", setting("HISENSE_SELLER")}, {"notifyUrl", setting("HISENSE_NOTIFY_URL")}}; }},
    {SDK_Putao, "PZR:插件支付(葡萄(TV))", [](Purchase p) { return Map{
        {"productIdList", p.userData}, {"productId", p.productCode}, {"orderId", p.orderId},
        {"developerID", setting("PUTAO_DEVELOPER_ID")}}; }},
    {SDK_AliScan, "PZR:插件支付(阿里扫码(TV))", [](Purchase p) { return Map{
        {"partnerID", setting("ALISCAN_PARTNER_ID")}, {"md5Key", setting("ALISCAN_SIGNING_KEY")},
        {"tradeNo", p.orderId}, {"productPrice", yuanAndFen(p)}, {"productName", p.name},
        {"seller", setting("ALISCAN_SELLER")}, {"notifyUrl", setting("ALISCAN_NOTIFY_URL")},
        {"targetLogoUrl", setting("ALISCAN_LOGO_URL")}, {"trargetID", p.userData}}; }},
    {SDK_DrPeng, "PZR:插件支付(鹏博士(TV))", [](Purchase p) { return withDrPengToken({
        {"productName", p.name}, {"price", roundedYuan(p)}, {"chargingName", ""}, {"chargingDuration", "-1"},
        {"partnerId", setting("DRPENG_PARTNER_ID")}, {"appendAttr", orderAsJson(p)}}); }},
    {SDK_Qifan, "PZR:插件支付(起凡)", [](Purchase) { return Map{}; }},
    {SDK_EgameTV, "PZR:插件支付(炫彩爱游戏(TV))", [](Purchase p) { return Map{
        {"gameId", config().getEGameTVGameID()}, {"price", roundedYuan(p)}, {"desc", p.name},
        {"serialStr", p.orderId}}; }},
    {SDK_Skyworth, "PZR:插件支付(创维酷开(TV))", [](Purchase p) { return Map{
        {"appCode", setting("SKYWORTH_APP_CODE")}, {"productName", p.name}, {"productType", "虚拟"},
        {"specialType", "0"}, {"amount", roundedYuan(p)}, {"tradeId", p.orderId}}; }},
    {SDK_LeTV, "PZR:插件支付(乐视(TV))", [](Purchase p) { return Map{
        {"username", p.userData}, {"productId", p.productCode}, {"productName", p.name},
        {"productPrice", roundedYuan(p)}, {"productImgUrl", p.imageUrl}, {"customParams", p.orderId},
        {"quantity", "1"}}; }},
    {SDK_Vtion, "PZR:插件支付(网讯(TV))", [](Purchase p) { return Map{
        {"channelID", config().getVtionChannelID()}, {"price", roundedYuan(p)}, {"orderId", p.orderId},
        {"callBackUrl", config().getPayNotifyUrl(SDK_Vtion)}, {"iconUrl", p.imageUrl}, {"productName", p.name},
        {"productDesc", p.description}, {"productId", p.productCode}, {"quantity", "1"}}; }},
    {SDK_Shafa, "PZR:插件支付(沙发(TV))", [](Purchase p) { return Map{
        {"orderId", p.orderId}, {"callBackUrl", setting("SHAFA_NOTIFY_URL")}, {"productName", p.name},
        {"quantity", "1"}, {"price", roundedYuan(p)}}; }},
    {SDK_Xinyou, "PZR:插件支付(新游(TV))", [](Purchase p) { return Map{
        {"price", roundedYuan(p)}, {"orderId", p.orderId}, {"appName", ""}, {"appServerId", ""}}; }},
    {SDK_Vogins, "PZR:插件支付(联通Vogins(TV))", [](Purchase p) { return Map{
        {"channelId", config().getVoginsChannelID()}, {"appId", config().getVoginsAppID()}, {"payId", p.productCode},
        {"propsName", p.name}, {"price", roundedYuan(p)}, {"orderId", p.orderId}}; }},
    {SDK_Yst, "PZR:插件支付(易视腾(TV))", [](Purchase p) { return Map{
        {"billingName", p.name}, {"billingIndex", p.productCode}, {"billingFee", roundedYuan(p)},
        {"billingCount", "1"}, {"extStr", p.orderId}, {"gameKey", config().getYstGameKey()}}; }},
    {SDK_SmsTV, "PZR:插件支付(短信（TV）)", [](Purchase p) { return Map{
        {"userid", p.userData}, {"price", truncatedYuan(p)}, {"orderid", p.orderId}}; }},
    {SDK_Mipay, "PZR:插件支付(小米(TV))", [](Purchase p) { return Map{
        {"OrderId", p.orderId}, {"price", yuanAndFen(p)}}; }},
    {SDK_Baidu, "PZR:插件支付(百度sdk支付)", [](Purchase p) { return Map{
        {"orderId", p.orderId}, {"productName", p.name}, {"price", yuanAndFen(p)}}; }},
    {SDK_XiaoMi, "PZR:插件支付(小米)", [](Purchase p) { return Map{
        {"orderId", p.orderId}, {"productCode", p.productCode}, {"count", "1"}}; }},
    {SDK_Taishan, "PZR:插件支付(泰山科技(TV))", [](Purchase p) { return Map{
        {"gameId", config().getTaishanGameID()}, {"productId", p.productCode}, {"productPrice", yuanAndFen(p)},
        {"orderId", p.orderId}, {"notifyUrl", config().getPayNotifyUrl(SDK_Taishan)},
        {"gameKey", config().getTaishanKey()}}; }},
    {SDK_HeMobile, "PZR:插件支付(和移动(TV))", [](Purchase p) { return Map{
        {"propertyID", p.productCode}, {"billingIndex", p.productCode}}; }},
    {SDK_CyberCloud, "PZR:插件支付(视博云(TV))", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"productName", p.name}, {"orderId", p.orderId},
        {"productPrice", yuanAndFen(p)}}; }},
    {SDK_Alipay, "PZR:插件支付(支付宝sdk支付)", [](Purchase p) { return Map{
        {"orderId", p.orderId}, {"name", p.name}, {"desc", p.description}, {"price", yuanAndFen(p)},
        {"callbackUrl", config().getPayNotifyUrl(SDK_Alipay)}}; }},
    {SDK_Huawei, "PZR:插件支付(华为)", [](Purchase p) { return Map{
        {"price", yuanAndFen(p)}, {"orderId", p.orderId}, {"productName", p.name}, {"productDesc", p.description},
        {"PAY_RSA_PUBLIC", config().getHWPayRsaPublic()}}; }},
    {SDK_Wangsu, "PZR:支付(网宿(TV))", [](Purchase p) { return Map{
        {"ProName", p.name}, {"Price", yuanAndFen(p)}, {"orderId", p.orderId}}; }},
    {SDK_Dangbei, "PZR:支付(当贝(TV))", [](Purchase p) { return Map{
        {"goods_id", p.productCode}, {"qx_orderId", p.orderId}}; }},
    {SDK_Huan, "PZR:支付(欢网(TV))", [](Purchase p) { return Map{
        {"orderid", p.orderId}, {"accountID", p.userData}, {"productName", p.name}, {"productPrice", fen(p)},
        {"noticeUrl", setting("HUAN_NOTIFY_URL")}}; }},
    {SDK_AppStore, "PZR:插件支付(苹果官网)", [](Purchase p) { return Map{
        {"productId", p.productCode}, {"productName", p.name}, {"price", roundedYuan(p)}, {"quantity", "1"}}; }},
};
// clang-format on

} // namespace

const PaymentChannel* findPaymentChannel(int sdkId)
{
    const auto channel = std::ranges::find(kChannels, sdkId, &PaymentChannel::id);
    return channel == std::end(kChannels) ? nullptr : channel;
}

} // namespace quxanta
