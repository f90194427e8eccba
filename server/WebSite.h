#pragma once

#include "server/HttpService.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace server {

/// The pages that the game shows in its web view. They and their pictures are among the built assets.
class WebSite {
public:
    /// Throws when it cannot listen.
    explicit WebSite(const std::filesystem::path& assets);
    ~WebSite();

    std::string activityUrl() const;
    std::string offerWallUrl() const;

private:
    /// Fills in the page's {site}, and the month card's {days} and {gold}.
    void servePage(const std::string& path, const std::filesystem::path& file);
    std::string site() const { return "http://" + service->address(); }

    std::unique_ptr<httplib::Server> http;
    std::optional<HttpService> service;
};

} // namespace server
