#pragma once

#include "platform/CryptoFunc.h"

#include <string>

namespace support {

/// The bytes that `digits` spell; blanks between them are for the reader.
inline std::string hex(std::string digits)
{
    std::erase(digits, ' ');
    return quxanta::CryptoFunc::fromHex(digits).value();
}

} // namespace support
