#include "platform/JsonText.h"

#include "engine/core/Utf8.h"
#include "platform/StringUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace quxanta {

std::string jsonText(std::string_view text)
{
    const std::u32string characters = vela2d::decodeUtf8(text);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF32<char32_t>> writer(buffer);
    writer.String(characters.data(), static_cast<rapidjson::SizeType>(characters.size()));

    // JSON lets these two stand, but they end a line in a script.
    std::string quoted = buffer.GetString();
    vela2d::StringUtils::replace(quoted, "\u2028", "\\u2028");
    return vela2d::StringUtils::replace(quoted, "\u2029", "\\u2029");
}

} // namespace quxanta
