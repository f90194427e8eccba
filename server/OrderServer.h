#pragma once

#include "server/Certificate.h"
#include "server/HttpService.h"
#include "server/Orders.h"

namespace httplib {
class SSLServer;
}

namespace server {

/// The order book's counter: HTTPS on a loopback port, on threads of its own, from construction to destruction. It
/// takes only requests that name the game and are signed with its token.
class OrderServer {
public:
    /// Throws if it cannot listen.
    OrderServer(Orders& orders, const Certificate& certificate, int gameId, std::string token);
    ~OrderServer();

    /// Ends with a slash.
    std::string baseUrl() const { return "https://" + service->address() + "/"; }

private:
    void route(std::string_view path, Orders::Answer (Orders::*operation)(quxanta::OrderForm::Fields));

    Orders& orders;
    const std::string appKey;
    const std::string token;
    std::unique_ptr<httplib::SSLServer> https;
    std::optional<HttpService> service;
};

} // namespace server
