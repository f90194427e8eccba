#pragma once

#include <string>
#include <string_view>

namespace quxanta {

/// Deciphers XXTEA over little-endian words, of which the last holds the plain text's length. `key` is 16 characters.
/// Empty if the bytes are too few, or the length shows that they or the key are wrong.
std::string xxteaDecipher(std::string_view bytes, std::string_view key);

} // namespace quxanta
