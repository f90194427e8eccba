#pragma once

#include "channels/ProductForThirdPay.h"
#include "channels/SDKID.h"
#include "channels/protocols/ResultListeners.h"
#include "engine/core/Value.h"
#include "platform/ListenerTable.h"

namespace quxanta {

using vela2d::plugin::IAPProductRequest;
using vela2d::plugin::LoginResultCode;
using vela2d::plugin::PayResultCode;

using QXPayResultHandlerEntry = CallbackEntry<PayResultCode, const std::string&, const vela2d::ValueMap&>;
using QXProductsResultHandlerEntry = CallbackEntry<IAPProductRequest, const std::vector<vela2d::Value>&>;
using QXLoginResultHandlerEntry = CallbackEntry<LoginResultCode, const vela2d::ValueMap&>;

/// The hub between the game and the outside providers: it starts payments, logins and advertisements by channel, hears
/// every result on the main thread, and spreads it to whoever has asked. An owner's first delegate is the one that
/// stays.
class ThirdManager : public vela2d::plugin::PayResultListener,
                     public vela2d::plugin::LoginResultListener,
                     public vela2d::Singleton<ThirdManager> {
public:
    using StringMap = vela2d::plugin::StringMap;
    using PayCallback = decltype(QXPayResultHandlerEntry::callback);
    using ProductsCallback = decltype(QXProductsResultHandlerEntry::callback);
    using LoginCallback = decltype(QXLoginResultHandlerEntry::callback);

    /// Both answer whether a channel took the request. Only then does a result follow.
    bool pay(const ProductForThirdPay& request);
    bool login();

    void showAds(SDKID id);
    void hideAds(SDKID id);
    void callFuncWithParam(SDKID id, const std::string& name, const std::vector<std::string>& params);

    void addPayResultDelegate(const void* owner, PayCallback f) { payments.add(owner, std::move(f)); }
    void addRequestProductsResultDelegate(const void* owner, ProductsCallback f) { products.add(owner, std::move(f)); }
    void addLoginResultDelegate(const void* owner, LoginCallback f) { logins.add(owner, std::move(f)); }

    /// Each answers how many delegates it removed.
    int removePayResultDelegate(const void* owner) { return payments.remove(owner); }
    int removeRequestProductsResultDelegate(const void* owner) { return products.remove(owner); }
    int removeLoginResulttDelegate(const void* owner) { return logins.remove(owner); }

    /// Each answers the id by which the entry is removed.
    unsigned addPayResultScriptFunc(int handler, PayCallback f) { return payments.addEntry(handler, std::move(f)); }
    unsigned addRequestProductsResultScriptFunc(int handler, ProductsCallback f)
    {
        return products.addEntry(handler, std::move(f));
    }
    unsigned addLoginResultScriptFunc(int handler, LoginCallback f) { return logins.addEntry(handler, std::move(f)); }

    void removePayResultScriptFunc(unsigned entryId) { payments.removeEntry(entryId); }
    void removeRequestProductsResultScriptFunc(unsigned entryId) { products.removeEntry(entryId); }
    void removeLoginResultScriptFunc(unsigned entryId) { logins.removeEntry(entryId); }

    void onPayResult(PayResultCode code, const std::string& message, const StringMap& info) override;
    void onRequestProductsResult(IAPProductRequest request, const std::vector<StringMap>& list) override;
    void onLoginResult(LoginResultCode code, const StringMap& info) override;

private:
    ListenerTable<PayResultCode, const std::string&, const vela2d::ValueMap&> payments;
    ListenerTable<IAPProductRequest, const std::vector<vela2d::Value>&> products;
    ListenerTable<LoginResultCode, const vela2d::ValueMap&> logins;
};

} // namespace quxanta
