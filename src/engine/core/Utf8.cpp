/*
 * Decodes UTF-8 one character at a time, putting a replacement character where decoding fails.
 */
#include "engine/core/Utf8.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

namespace vela2d {

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        unsigned character = 0;
        const bool valid = rapidjson::UTF8<>::Decode(bytes, &character);
        characters.push_back(valid ? character : U'\uFFFD');
        // After a failure only one byte is skipped, so a valid character right behind a bad byte
        // is still found.
        text.remove_prefix(valid ? bytes.Tell() : 1);
    }
    return characters;
}

} // namespace vela2d
