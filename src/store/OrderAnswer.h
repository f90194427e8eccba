#pragma once

#include <string>

namespace quxanta {

/// What came of a request to the order server. Only a JSON object whose "code" is the integer 0 is an acceptance;
/// everything else is a refusal, and has a message for the player.
struct OrderAnswer {
    static constexpr const char* kUnreachable = "无法连接订单服务器";
    static constexpr const char* kUnreadable = "订单服务器应答无效";
    /// The order server's code for an order that it never issued.
    static constexpr int kUnknownOrder = 1003;

    bool accepted = false;
    /// The server says that it knows no such order. Of a paid order, that alone is final: a busy server, a bad
    /// signature or a payment whose notice has not reached the server yet may all be answered otherwise next time.
    bool unknownOrder = false;
    std::string message;
    std::string orderId; ///< Empty if it names none.

    /// `transferred` is false if no answer came at all; `body` then says why.
    static OrderAnswer read(bool transferred, const char* body);
};

} // namespace quxanta
