#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quxanta {

/// A request to the order server: plain fields, and named groups of further fields. It is signed with a token that
/// both sides know.
struct OrderForm {
    using Fields = std::map<std::string, std::string>;
    using Groups = std::map<std::string, Fields>;

    /// Comes before every path.
    static constexpr std::string_view kVersion = "v1";
    static constexpr std::string_view kOrderPath = "/cpsvr/terminal/order";
    static constexpr std::string_view kCheckPath = "/cpsvr/terminal/order_check";

    Fields fields;
    Groups groups;

    /// "key=value&group[key]=value". Order servers expect the values as they stand, not encoded.
    std::string body() const;
    static OrderForm fromBody(std::string_view body);

    /// 32 upper-case hexadecimal digits.
    std::string signature(std::string_view path, std::string_view token) const;
    /// The name under which the order server knows a game.
    static std::string appKey(int gameId);
};

} // namespace quxanta
