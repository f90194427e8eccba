/*
 * Turns bytes into Base64, form encoding or hexadecimal digits and back, and gives MD5 digests as
 * text. Strings serve as byte containers here, so decoded results may hold zero bytes. The form
 * and hexadecimal decoders share `leadingHexByte` and take digits of either case, while
 * `url_encode` writes upper case and `toHex` lower case.
 */
#include "platform/CryptoFunc.h"

#include "platform/CPXEncryption.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace quxanta {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kCharactersPerGroup = 4;

/// Unlike `std::isalnum`, this means the same in every locale.
bool isLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The byte spelt by the first two characters, if both are hexadecimal digits.
std::optional<char> leadingHexByte(std::string_view text)
{
    if (text.size() < 2 || HexChar2Dec(text[0]) < 0 || HexChar2Dec(text[1]) < 0)
        return std::nullopt;
    // "4F" gives 4 * 16 + 15 = 79, the letter O.
    return static_cast<char>(HexChar2Dec(text[0]) * 16 + HexChar2Dec(text[1]));
}

const unsigned char* readable(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

char Dec2HexChar(short value)
{
    return value >= 0 && value < std::ssize(kHexDigits) ? kHexDigits[value] : '\0';
}

short HexChar2Dec(char digit)
{
    // Small letters are raised first: "c" becomes "C", found at position 12. A zero character is
    // not found, since the view leaves out the literal's terminator.
    const auto value = kHexDigits.find(digit >= 'a' && digit <= 'f' ? digit - 'a' + 'A' : digit);
    return value == std::string_view::npos ? -1 : static_cast<short>(value);
}

std::string CryptoFunc::base64_encode(std::string_view bytes)
{
    // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters. The encoder
    // also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup * kCharactersPerGroup, '\0');
    EVP_EncodeBlock(writable(text), readable(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string CryptoFunc::base64_decode(std::string_view text)
{
    const auto inAlphabet = [](char c) { return isLetterOrDigit(c) || c == '+' || c == '/'; };
    std::string groups(text.begin(), std::ranges::find_if_not(text, inAlphabet));
    // Must be taken before the filling below. "TWE=" leaves 3 characters, so 3 * 3 / 4 = 2 bytes
    // remain of the 3 decoded.
    const std::size_t length = groups.size() * kBytesPerGroup / kCharactersPerGroup;

    // The decoder takes whole groups only: fill the last with zero bits, and cut off what those add.
    while (groups.size() % kCharactersPerGroup != 0)
        groups += 'A';
    std::string bytes(groups.size(), '\0');
    EVP_DecodeBlock(writable(bytes), readable(groups), static_cast<int>(groups.size()));
    bytes.resize(length);
    return bytes;
}

std::string CryptoFunc::url_encode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // As a signed char, a byte from 0x80 up would be negative and have no digits; unsigned,
        // 0xE4 becomes "%E4".
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ')
            encoded += '+';
        else if (isLetterOrDigit(c) || c == '_' || c == '.' || c == '-')
            encoded += c;
        else
            encoded += {'%', Dec2HexChar(byte / 16), Dec2HexChar(byte % 16)};
    }
    return encoded;
}

std::string CryptoFunc::url_decode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        // A percent sign without two digits after it is kept as it stands, and decoding goes on
        // with the next character.
        const auto byte = text.front() == '%' ? leadingHexByte(text.substr(1)) : std::nullopt;
        decoded += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::string CryptoFunc::md5_encode(std::string_view text)
{
    return toHex(CPXEncryption::Md5Data(text));
}

std::string CryptoFunc::toHex(std::span<const std::uint8_t> bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<std::string> CryptoFunc::fromHex(std::string_view digits)
{
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        // An odd last digit fails here, before `remove_prefix` could take more than is left. No
        // digits at all give an empty string, not a refusal.
        const auto byte = leadingHexByte(digits);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

} // namespace quxanta
