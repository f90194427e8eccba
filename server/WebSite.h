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

/// The pages that the game shows in its web view, and the packages that it may install. The offer wall's page chooses
/// packages, so it comes over HTTPS alone, as they do; the activity page comes over HTTP, for a browser too. The pages
/// and their pictures are among the built assets.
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
    /// Fills in the page's {site} (where the plain pages are) and {packages}, and the month card's {days} and {gold}.
    void servePage(httplib::Server& server, const std::string& path, const std::filesystem::path& file);
    std::string site() const { return "http://" + plain->address(); }

    std::unique_ptr<httplib::Server> http;
    std::unique_ptr<httplib::SSLServer> https;
    std::optional<HttpService> plain;
    std::optional<HttpService> secure;
};

} // namespace server
