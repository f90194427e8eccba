/*
 * Converts text between GBK and UTF-8 with iconv, opening a converter for each call. The two named
 * conversions share `convert`, which supplies the buffer and turns failure into an empty text.
 */
#include "platform/Charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>

namespace quxanta {
namespace {

constexpr std::size_t kLongestResult = 2048;

std::string convert(const char* fromCharset, const char* toCharset, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::array<char, kLongestResult> result;
    if (text.empty() || !IConvConvert(fromCharset, toCharset, text.data(), text.size(), result.data(), result.size()))
        return {};
    // The zeros that `IConvConvert` put there first mark the end; a result that fills the array
    // ends with it.
    return {result.begin(), std::ranges::find(result, '\0')};
}

} // namespace

bool IConvConvert(const char* fromCharset, const char* toCharset, const char* input, std::size_t inputLength,
                  char* output, std::size_t outputSize)
{
    const iconv_t converter = iconv_open(toCharset, fromCharset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // This must come first, because iconv moves `output` and lowers `outputSize` as it writes.
    std::fill_n(output, outputSize, '\0');
    auto* unread = const_cast<char*>(input); // iconv moves this pointer and never writes through it.
    const std::size_t outcome = iconv(converter, &unread, &inputLength, &output, &outputSize);
    iconv_close(converter);
    // Other values count the characters converted irreversibly, so they are successes too.
    return outcome != static_cast<std::size_t>(-1);
}

std::string IConvConvert_GBKToUTF8(std::string_view gbk)
{
    return convert("gbk", "utf-8", gbk);
}

std::string IConvConvert_UTF8ToGBK(std::string_view utf8)
{
    return convert("utf-8", "gbk", utf8);
}

} // namespace quxanta
