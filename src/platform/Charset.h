#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quxanta {

/// Converts `input` into `output`, which it fills with zeros first. False for an unknown character set, for text that
/// is not valid in `fromCharset` or has no form in `toCharset`, and for a result that does not fit.
bool IConvConvert(const char* fromCharset, const char* toCharset, const char* input, std::size_t inputLength,
                  char* output, std::size_t outputSize);

/// The server's text as the game's. A text ends at its first zero byte; any failure, or a result of more than 2048
/// bytes, gives the empty text.
std::string IConvConvert_GBKToUTF8(std::string_view gbk);
/// The game's text as the server's, by the same rules.
std::string IConvConvert_UTF8ToGBK(std::string_view utf8);

} // namespace quxanta
