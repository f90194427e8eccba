#include "server/OrderServer.h"

#include "engine/core/Log.h"

#include <httplib.h>
#include <openssl/crypto.h>

namespace server {
namespace {

using quxanta::OrderForm;

constexpr std::size_t kLongestBody = 4096;

/// Takes as long for a near miss as for a wild guess.
bool isSameSecret(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// The texts are all our own, and none needs escaping.
std::string toJson(const Orders::Answer& answer)
{
    const std::string data = answer.orderId.empty() ? "" : fmt::format(R"(,"data":{{"orderid":"{}"}})", answer.orderId);
    return fmt::format(R"({{"code":{},"message":"{}"{}}})", static_cast<int>(answer.code), answer.message, data);
}

} // namespace

OrderServer::OrderServer(Orders& orders, const Certificate& certificate, int gameId, std::string token)
    : orders(orders), appKey(OrderForm::appKey(gameId)), token(std::move(token)),
      https(std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.keyFile.c_str()))
{
    https->set_payload_max_length(kLongestBody);
    route(OrderForm::kOrderPath, &Orders::issue);
    route(OrderForm::kCheckPath, &Orders::confirm);
    service.emplace(*https);
}

OrderServer::~OrderServer() = default;

void OrderServer::route(std::string_view path, Orders::Answer (Orders::*operation)(OrderForm::Fields))
{
    const auto answerTo = [=, this](const httplib::Request& request) -> Orders::Answer {
        const OrderForm form = OrderForm::fromBody(request.body);
        if (request.get_param_value("app_key") != appKey ||
            !isSameSecret(request.get_param_value("_signature"), form.signature(path, token)))
            return {Orders::BadSignature, "签名错误"};
        try {
            return (orders.*operation)(form.fields);
        } catch (const DatabaseError& error) {
            vela2d::logTagged("server", "database: {}", error.what());
            return {Orders::Unavailable, "订单服务暂时不可用"};
        }
    };
    https->Post(fmt::format("/{}{}", OrderForm::kVersion, path),
                [answerTo](const httplib::Request& request, httplib::Response& response) {
                    response.set_content(toJson(answerTo(request)), "application/json");
                });
}

} // namespace server
