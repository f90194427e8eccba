#include "store/CellHttpCenter.h"

#include "CellManager/CellQXConfig.h"
#include "platform/HttpManager.h"

#include <fmt/core.h>

namespace quxanta {
namespace {

constexpr int kFirstRequestTag = 1000;

std::string signedUrl(const std::string& baseUrl, std::string_view path, const OrderForm& form)
{
    const CellQXConfig& config = *CellQXConfig::getInstance();
    return fmt::format("{}{}{}?app_key={}&_signature={}", baseUrl, OrderForm::kVersion, path,
                       OrderForm::appKey(config.getGameID()), form.signature(path, config.getHttpSecretToken()));
}

} // namespace

int bytesToInt(const unsigned char* bytes, int /*length*/)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

int CellHttpCenter::newRequestTag()
{
    static int latest = kFirstRequestTag - 1;
    return ++latest;
}

void CellHttpCenter::HttpRequestPost(int tag, const std::string& baseUrl, std::string_view path,
                                     OrderForm::Fields params, OrderForm::Groups arrays)
{
    const OrderForm form{std::move(params), std::move(arrays)};
    HttpManager::getInstance()->RequestPost(tag, signedUrl(baseUrl, path, form), form.body(), false);
}

void CellHttpCenter::HttpRequestGet(int tag, const std::string& baseUrl, std::string_view path,
                                    OrderForm::Fields params, OrderForm::Groups arrays)
{
    const OrderForm form{std::move(params), std::move(arrays)};
    const std::string pairs = form.body();
    HttpManager::getInstance()->RequestGet(tag, signedUrl(baseUrl, path, form) + (pairs.empty() ? "" : "&") + pairs,
                                           false);
}

} // namespace quxanta
