#pragma once

namespace quxanta {

/// The providers' channels, numbered as the servers know them. Below 1000 they take payments, and a few also logins;
/// from 1000 on they show advertisements. Numbers come from outside, so ones without a name occur too.
enum SDKID : int {
    SDK_Iapppay = 1,
    SDK_Unipay = 2,
    SDK_Cmpay = 3,
    SDK_Ctcpay = 4,
    SDK_GameBase = 6,
    SDK_AlipayTV = 7,
    SDK_GameBaseChannel = 8,
    SDK_Oppo = 9,
    SDK_360 = 10,
    SDK_Atet = 11,
    SDK_Hisense = 12,
    SDK_Putao = 13,
    SDK_AliScan = 14,
    SDK_DrPeng = 15,
    SDK_Qifan = 16,
    SDK_EgameTV = 17,
    SDK_Skyworth = 18,
    SDK_LeTV = 19,
    SDK_Vtion = 20,
    SDK_Shafa = 21,
    SDK_Xinyou = 22,
    SDK_Vogins = 23,
    SDK_Yst = 24,
    SDK_SmsTV = 25,
    SDK_Mipay = 27,
    SDK_Baidu = 28,
    SDK_XiaoMi = 29,
    SDK_Taishan = 30,
    SDK_HeMobile = 31,
    SDK_CyberCloud = 33,
    SDK_Alipay = 34,
    SDK_Huawei = 37,
    SDK_Wangsu = 40,
    SDK_Dangbei = 42,
    SDK_Huan = 46,
    SDK_AppStore = 100,
    SDK_BaiduAppX = 1000,
    SDK_BaiduPX = 1001,
};

} // namespace quxanta
