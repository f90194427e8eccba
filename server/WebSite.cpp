#include "server/WebSite.h"

#include "platform/StringUtils.h"
#include "server/Catalogue.h"

#include <httplib.h>

#include <fstream>

namespace server {
namespace {

const std::string kActivityPath = "/activity";
const std::string kOfferWallPath = "/assist/wx_scorewall/public/";
const std::string kPackagesPath = "/packages";
constexpr int kNotFound = 404;

void serveSample(httplib::Server& server, const std::string& name, const std::string& text)
{
    server.Get(kPackagesPath + "/" + name, [text](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "application/octet-stream");
    });
}

} // namespace

WebSite::WebSite(const std::filesystem::path& assets, const Certificate& certificate)
    : http(std::make_unique<httplib::Server>()),
      https(std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.keyFile.c_str()))
{
    serveSample(*https, "sample", "A sample for the offer wall to download. It is no program.\n");
    serveSample(*https, "update.apk", "A sample update for the game to download. It is no program.\n");
    https->set_mount_point("/", assets);
    servePage(*https, kOfferWallPath, assets / "web/offers.html");

    http->set_mount_point("/", assets);
    servePage(*http, kActivityPath, assets / "web/activity.html");

    // Each service's pages read the other's address, which nobody is told before both listen.
    secure.emplace(*https);
    plain.emplace(*http);
}

// Pages are served on the services' threads and read their addresses, so they must be over before the optionals that
// hold them are reset: that marks them empty first.
WebSite::~WebSite()
{
    plain->stop();
    secure->stop();
}

std::string WebSite::activityUrl() const
{
    return site() + kActivityPath;
}

std::string WebSite::offerWallUrl() const
{
    return "https://" + secure->address() + kOfferWallPath;
}

std::string WebSite::packagesUrl() const
{
    return "https://" + secure->address() + kPackagesPath;
}

void WebSite::servePage(httplib::Server& server, const std::string& path, const std::filesystem::path& file)
{
    server.Get(path, [this, file](const httplib::Request&, httplib::Response& response) {
        using vela2d::StringUtils::replace;
        std::string page;
        if (!std::getline(std::ifstream(file), page, '\0')) {
            response.status = kNotFound;
            return;
        }
        replace(page, "{site}", site());
        replace(page, "{packages}", packagesUrl());
        replace(page, "{days}", std::to_string(kMonthCardDays));
        replace(page, "{gold}", std::to_string(kMonthCardDailyGold));
        response.set_content(page, "text/html; charset=utf-8");
    });
}

} // namespace server
