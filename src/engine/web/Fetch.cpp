#include "engine/web/Fetch.h"

#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"

namespace vela2d {

void fetch(const std::string& url, std::function<void(std::optional<Fetched>)> onDone)
{
    if (url.starts_with(kFileScheme)) {
        post([url, onDone = std::move(onDone)] {
            const auto bytes = FileUtils::getInstance()->readFile(url.substr(kFileScheme.size()));
            onDone(bytes ? std::optional(Fetched{*bytes, url}) : std::nullopt);
        });
        return;
    }
    const auto onResponse = [onDone = std::move(onDone)](const HttpResponse& response) {
        // Integer division accepts 200 to 299; a 404 gives 4 and ends as nothing.
        const bool found = response.succeeded && response.status / 100 == 2;
        onDone(found ? std::optional(Fetched{response.body, response.url}) : std::nullopt);
    };
    HttpClient::getInstance()->sendImmediate({.url = url, .onResponse = onResponse});
}

bool mayRefer(const std::string& pageUrl, const std::string& url)
{
    // A web page may lead to web addresses only, a file to both kinds.
    return !url.starts_with(kFileScheme) || pageUrl.starts_with(kFileScheme);
}

} // namespace vela2d
