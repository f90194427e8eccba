#pragma once

#include <string>
#include <string_view>

namespace vela2d {

/// The characters of a UTF-8 text; each byte that belongs to none becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace vela2d
