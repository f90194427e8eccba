#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quxanta {

/// The upper-case hexadecimal digit for 0 to 15; the zero character for anything else.
char Dec2HexChar(short value);
/// The value of a hexadecimal digit of either case; -1 for anything else.
short HexChar2Dec(char digit);

/// The encodings and the digest that requests, signatures and stored values are written in.
class CryptoFunc {
public:
    static std::string base64_encode(std::string_view bytes);
    /// Stops at the padding, or at the first character outside the alphabet.
    static std::string base64_decode(std::string_view text);

    /// Form encoding: a space becomes "+", and only letters, digits and "_.-" stay as they are.
    static std::string url_encode(std::string_view text);
    /// Undoes the percent groups alone: a "+" stays.
    static std::string url_decode(std::string_view text);

    /// The MD5 digest as 32 lower-case hexadecimal digits.
    static std::string md5_encode(std::string_view text);

    /// Two lower-case digits for each byte.
    static std::string toHex(std::span<const std::uint8_t> bytes);
    /// The bytes that `digits` spell; nothing unless it is whole pairs of hexadecimal digits.
    static std::optional<std::string> fromHex(std::string_view digits);
};

} // namespace quxanta
