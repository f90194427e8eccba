package org.vela2dx.plugin;

import java.util.Hashtable;

// One for every channel but the sandbox's, which is real, and a few odd ones.

final class IAPIapppay extends FakeProvider {}
final class IAPUnipay extends FakeProvider {}
final class IAPCmpay extends FakeProvider {}
final class IAPCtcpay extends FakeProvider {}
final class IAPCmgame extends FakeProvider {}
final class IAPAlipay extends FakeProvider {}
final class IAPCmgameCh extends FakeProvider {}
final class IAPOppo extends FakeProvider {}
final class IAP360 extends FakeProvider {}
final class IAPAtetTV extends FakeProvider {}
final class IAPHisenseTV extends FakeProvider {}
final class IAPPutaoTV extends FakeProvider {}
final class IAPAliScanTV extends FakeProvider {}
final class IAPDrPengTV extends FakeProvider {}
final class IAPQifan extends FakeProvider {}
final class IAPEGameTV extends FakeProvider {}
final class IAPSkyworthTV extends FakeProvider {}
final class IAPLeTV extends FakeProvider {}
final class IAPVtionTV extends FakeProvider {}
final class IAPShafaTV extends FakeProvider {}
final class IAPXinyouTV extends FakeProvider {}
final class IAPVoginsTV extends FakeProvider {}
final class IAPYstTV extends FakeProvider {}
final class IAPMipay extends FakeProvider {}
final class IAPBaidu extends FakeProvider {}
final class IAPXiaoMi extends FakeProvider {}
final class IAPTaishanTV extends FakeProvider {}
final class IAPHeyidongTV extends FakeProvider {}
final class IAPCyberCloudTV extends FakeProvider {}
final class IAPHuawei extends FakeProvider {}
final class IAPWangsuTV extends FakeProvider {}
final class IAPDangbeiTV extends FakeProvider {}
final class IAPHuanTV extends FakeProvider {}
final class IAPAppStore extends FakeProvider {}

class AdsBaiduAppX extends FakeProvider {
    @Override
    public int type() {
        return TYPE_ADS;
    }

    public void showAds(Hashtable<String, String> info, int position) {
        note("show at " + position, new java.util.TreeMap<>(info));
    }

    public void hideAds(Hashtable<String, String> info) {
        note("hide", info);
    }
}

final class AdsBaiduPX extends AdsBaiduAppX {}

final class Pusher extends FakeProvider {
    @Override
    public int type() {
        return TYPE_PUSH;
    }
}

final class OfUnknownType extends FakeProvider {
    @Override
    public int type() {
        return 11;
    }
}

final class WithoutMethods implements Plugin {
    @Override
    public int type() {
        return TYPE_PAY;
    }
}

final class Throwing extends FakeProvider {
    @Override
    public void payForProduct(Hashtable<String, String> product) {
        throw new IllegalStateException("thrown on purpose");
    }
}
