#include "platform/HttpManager.h"

#include "engine/http/Transfer.h"
#include "platform/CryptoFunc.h"
#include "platform/DownLoadManager.h"

#include <cstdlib>

namespace quxanta {

void HttpManager::RequestGet(int requestId, std::string url, bool immediate)
{
    send(requestId, {.url = std::move(url)}, immediate);
}

void HttpManager::RequestPost(int requestId, std::string url, std::string body, bool immediate)
{
    std::vector<std::string> headers{"Content-Type: application/x-www-form-urlencoded; charset=utf-8",
                                     "Content-Length:" + std::to_string(body.size())};
    send(requestId, {.url = std::move(url), .headers = std::move(headers), .body = std::move(body)}, immediate);
}

void HttpManager::send(int requestId, vela2d::HttpRequest request, bool immediate)
{
    initGlobalCurlOnce();
    request.tag = std::to_string(requestId);
    request.onResponse = std::bind_front(&HttpManager::onHttpRequestCompleted, this);
    if (immediate)
        vela2d::HttpClient::getInstance()->sendImmediate(std::move(request));
    else
        vela2d::HttpClient::getInstance()->send(std::move(request));
}

unsigned HttpManager::addHttpCallBackScriptFunc(unsigned handler, Callback callback)
{
    return listeners.addEntry(static_cast<int>(handler), std::move(callback));
}

void HttpManager::onHttpRequestCompleted(const vela2d::HttpResponse& response)
{
    if (response.tag.empty())
        return;
    const std::string& text = response.succeeded ? response.body : response.error;
    listeners.notify(std::atoi(response.tag.c_str()), response.succeeded, text.c_str());
}

std::string HttpManager::ToUpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c += 'A' - 'a';
        else if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return text;
}

std::string HttpManager::SecretKeyEncode(std::string text, std::string_view key)
{
    for (std::size_t i = 0; i < text.size() && !key.empty(); ++i)
        text[i] = static_cast<char>(text[i] + key[i % key.size()]);
    return CryptoFunc::base64_encode(text);
}

bool HttpManager::DownLoadURLToLocal(const std::string& url, const std::string& fileName)
{
    const auto download = DownLoadManager::create();
    download->setPackageUrl(url);
    download->setStorageName(fileName);
    return !download->downLoad();
}

void HttpManager::initGlobalCurlOnce()
{
    vela2d::Transfer::initLibrary();
}

} // namespace quxanta
