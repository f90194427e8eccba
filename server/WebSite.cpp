#include "server/WebSite.h"

#include "platform/StringUtils.h"
#include "server/Catalogue.h"

#include <httplib.h>

#include <fstream>

namespace server {
namespace {

const std::string kActivityPath = "/activity";
const std::string kOfferWallPath = "/assist/wx_scorewall/public/";
constexpr int kNotFound = 404;

} // namespace

WebSite::WebSite(const std::filesystem::path& assets) : http(std::make_unique<httplib::Server>())
{
    http->set_mount_point("/", assets);
    servePage(kActivityPath, assets / "web/activity.html");
    servePage(kOfferWallPath, assets / "web/offers.html");
    http->Get("/packages/sample", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("A sample for the offer wall to download. It is no program.\n", "text/plain");
    });
    service.emplace(*http);
}

// Pages are served on the service's threads and read its address, so they must be over before the optional that holds
// it is reset: that marks it empty first.
WebSite::~WebSite()
{
    service->stop();
}

std::string WebSite::activityUrl() const
{
    return site() + kActivityPath;
}

std::string WebSite::offerWallUrl() const
{
    return site() + kOfferWallPath;
}

void WebSite::servePage(const std::string& path, const std::filesystem::path& file)
{
    http->Get(path, [this, file](const httplib::Request&, httplib::Response& response) {
        using vela2d::StringUtils::replace;
        std::string page;
        if (!std::getline(std::ifstream(file), page, '\0')) {
            response.status = kNotFound;
            return;
        }
        replace(page, "{site}", site());
        replace(page, "{days}", std::to_string(kMonthCardDays));
        replace(page, "{gold}", std::to_string(kMonthCardDailyGold));
        response.set_content(page, "text/html; charset=utf-8");
    });
}

} // namespace server
