#pragma once

#include "engine/core/Singleton.h"
#include "engine/http/HttpClient.h"
#include "platform/ListenerTable.h"

namespace quxanta {

using QXHttpCallBackHandlerEntry = CallbackEntry<int, bool, const char*>;

/// The game's front to the HTTP client. A request goes out under a number of the caller's; its result goes to every
/// listener, and each picks the numbers that it waits for. Main thread only.
class HttpManager : public vela2d::Singleton<HttpManager> {
public:
    /// `text` is the body if the transfer worked, whatever its status, and otherwise says what went wrong.
    using Callback = std::function<void(int requestId, bool ok, const char* text)>;

    /// An `immediate` request does not wait for earlier ones.
    void RequestGet(int requestId, std::string url, bool immediate);
    /// Sends `body` as a form, as it stands.
    void RequestPost(int requestId, std::string url, std::string body, bool immediate);

    void addHttpCallBack(const void* owner, Callback callback) { listeners.set(owner, std::move(callback)); }
    void removeHttpCallBack(const void* owner) { listeners.remove(owner); }
    unsigned addHttpCallBackScriptFunc(unsigned handler, Callback callback);
    void removeHttpCallBackScriptFunc(unsigned entryId) { listeners.removeEntry(entryId); }

    void onHttpRequestCompleted(const vela2d::HttpResponse& response);

    /// Swaps the case of every ASCII letter, which makes the lower-case digits of a signature upper case.
    static std::string ToUpperCase(std::string text);
    /// Adds the repeated key to the text, byte by byte, and answers the Base64 form.
    static std::string SecretKeyEncode(std::string text, std::string_view key);

    /// Fetches `url` into a file of the writable folder, holding up the caller meanwhile.
    bool DownLoadURLToLocal(const std::string& url, const std::string& fileName);

private:
    static void initGlobalCurlOnce();
    void send(int requestId, vela2d::HttpRequest request, bool immediate);

    ListenerTable<int, bool, const char*> listeners;
};

} // namespace quxanta
