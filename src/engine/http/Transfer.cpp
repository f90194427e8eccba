/*
 * Performs one HTTP exchange with libcurl on the calling thread, and takes web addresses apart
 * with the same library. A transfer sets up a fresh handle, limits where it may go and whom it
 * trusts, and then blocks while libcurl calls back with data and progress. Those callbacks reach
 * the caller's functions through a small struct on the stack, which must live until the transfer
 * is over. The certificate file is the one setting that transfers share, so a mutex guards it. The
 * address functions keep no state.
 */
#include "engine/http/Transfer.h"

#include "engine/core/Owned.h"
#include "engine/core/Singleton.h"
#include "engine/http/Workers.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace vela2d {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocol = "https";
constexpr long kMostRedirects = 10;

struct Trust : Singleton<Trust> {
    std::mutex mutex;
    std::string caFile;
};

/// What libcurl's callbacks are handed.
struct Running {
    const Transfer& transfer;
    CURL* handle;

    long status() const
    {
        long code = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }
};

// Returning a count other than `size` makes libcurl stop with a write error, so a refused block
// returns 0.
std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, Running* running)
{
    return !running->transfer.onData || running->transfer.onData({data, size}) ? size : 0;
}

// A page that comes with status 302 reports a total of 0, because 302 / 100 is 3; only statuses
// from 200 to 299 pass the length on.
int progress(Running* running, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/)
{
    // The length of a redirect's own page says nothing about the file.
    const bool isTheFile = running->status() / 100 == 2;
    const auto& onProgress = running->transfer.onProgress;
    // A nonzero return breaks the transfer off, so the end of the process stops even a transfer
    // without `onProgress`.
    return isProcessEnding() || (onProgress && !onProgress(isTheFile ? total : 0, received));
}

void restrictPeers(CURL* handle, bool httpsOnly)
{
    const char* protocols = httpsOnly ? kSecureProtocol : kProtocols;
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);

    // No proxy can reach a server on this machine.
    const char* direct = std::getenv("no_proxy");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, ("127.0.0.1,localhost," + std::string(direct ? direct : "")).c_str());

    Trust& trust = *Trust::getInstance();
    // libcurl copies the path while the lock is held, so a later `setCaFile` does not disturb this
    // transfer.
    const std::lock_guard lock(trust.mutex);
    if (!trust.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, trust.caFile.c_str());
        // Without this, a certificate directory built into libcurl would be trusted beside the
        // chosen file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

} // namespace

Transfer::Result Transfer::perform() const
{
    initLibrary();
    Owned<curl_slist, curl_slist_free_all> headerList;
    for (const std::string& header : headers)
        headerList.reset(curl_slist_append(headerList.release(), header.c_str()));

    std::array<char, CURL_ERROR_SIZE> detail{};
    const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
    CURL* handle = owner.get();
    if (!handle)
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    Running running{*this, handle};

    restrictPeers(handle, httpsOnly);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    if (body) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so it
        // must stay unchanged until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->data());
    }
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{!body});
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, long{refuseErrorStatus});
    // Transfers run on several threads, where libcurl's use of signals for timeouts could disturb
    // the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // The limit is 1 byte a second when a stall limit is set. Otherwise both values are 0, which
    // turns the check off.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, long{stallLimit.count() > 0});
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallLimit.count()));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail.data());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &running);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &running);

    const CURLcode code = curl_easy_perform(handle);
    const char* finalUrl = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &finalUrl);

    // The final address belongs to the handle, so it is copied into the result before the handle
    // is cleaned up.
    Result result{.outcome = Outcome::Done, .status = running.status(), .url = finalUrl ? finalUrl : url};
    if (code != CURLE_OK) {
        // Only the progress callback leads to `Aborted`. A block refused by `onData` is a write
        // error and counts as `Failed`.
        result.outcome = code == CURLE_ABORTED_BY_CALLBACK ? Outcome::Aborted : Outcome::Failed;
        // The buffer starts as zeros, so an empty first character means that libcurl gave no
        // detail and its general text is used.
        result.error = detail.front() ? detail.data() : curl_easy_strerror(code);
    }
    return result;
}

void Transfer::initLibrary()
{
    // Threads that arrive during the first call wait until it has finished, so none starts a
    // transfer on a half-ready library.
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_ALL);
        Trust::getInstance();
    });
}

void Transfer::setCaFile(std::string path)
{
    Trust& trust = *Trust::getInstance();
    const std::lock_guard lock(trust.mutex);
    trust.caFile = std::move(path);
}

std::string resolveUrl(const std::string& base, const std::string& reference)
{
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), CURLU_ALLOW_SPACE);
    char* text = nullptr;
    // Setting a relative address on a handle that already holds one resolves it: "z.png" against a
    // page at "/x/y.html" becomes "/x/z.png". If the base was not accepted, a whole address still
    // works and a relative one comes back unchanged.
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return reference;
    return Owned<char, curl_free>(text).get();
}

std::optional<Origin> originOf(const std::string& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which, unsigned flags = 0) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK)
            return std::nullopt;
        std::string value = Owned<char, curl_free>(text).get();
        // Scheme and host ignore case, so lower case makes two origins comparable as plain text.
        // The `unsigned char` keeps bytes above 127 from reaching `tolower` as negative numbers.
        std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
        return value;
    };
    auto scheme = part(CURLUPART_SCHEME);
    auto host = part(CURLUPART_HOST);
    // An HTTPS address without a port gives "443", and so equals the same address with the port
    // written out.
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return std::nullopt;
    return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

bool isHttps(const std::string& url)
{
    const auto origin = originOf(url);
    return origin && origin->scheme == kSecureProtocol;
}

} // namespace vela2d
