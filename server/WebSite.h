#pragma once

#include "server/Certificate.h"
#include "server/HttpService.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace httplib {
class SSLServer;
}

namespace server {

/// The pages that the game shows in its web view, over HTTP, and the packages that it may install, over HTTPS alone.
/// The pages and their pictures are among the built assets.
class WebSite {
public:
    /// Throws when it cannot listen.
    WebSite(const std::filesystem::path& assets, const Certificate& certificate);
    ~WebSite();

    std::string activityUrl() const;
    std::string offerWallUrl() const;
    /// Where the sample packages are; no slash at the end.
    std::string packagesUrl() const;

private:
    /// Fills in the page's {site} and {packages}, and the month card's {days} and {gold}.
    void servePage(const std::string& path, const std::filesystem::path& file);
    std::string site() const { return "http://" + pages->address(); }

    std::unique_ptr<httplib::Server> http;
    std::unique_ptr<httplib::SSLServer> https;
    std::optional<HttpService> pages;
    std::optional<HttpService> packages;
};

} // namespace server
