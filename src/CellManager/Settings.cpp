/*
 * Reads settings from XML into two maps, one by key alone and one by channel and key. read adds
 * the file access and the log line to parse, and the lookups then work on the maps alone, with a
 * fallback or an empty string for an absent key.
 */
#include "CellManager/Settings.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

namespace quxanta {

std::optional<Settings> Settings::parse(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    // The length is passed along because a string_view need not end in a null character.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return std::nullopt;
    Settings settings;
    for (auto* child = document.RootElement()->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* key = child->Attribute("key");
        const char* value = child->Attribute("value");
        if (!key || !value)
            continue;
        // Assignment lets the last child win, while try_emplace below lets the first one win.
        // Given the key "id" twice for sdkid 5, with the values "a" and then "b", text returns "b"
        // and textFor returns "a" for channel 5.
        settings.values[key] = value;
        if (child->Attribute("sdkid"))
            settings.channelValues.try_emplace({child->IntAttribute("sdkid"), key}, value);
    }
    return settings;
}

std::optional<Settings> Settings::read(const std::string& file)
{
    vela2d::FileUtils& files = *vela2d::FileUtils::getInstance();
    const bool exists = files.isFileExist(file);
    // A file that exists but cannot be read is parsed as empty text, which has no root, so it is
    // logged as malformed.
    std::optional<Settings> settings = exists ? parse(files.readFile(file).value_or("")) : std::nullopt;
    if (!settings)
        vela2d::log("{} is {}: its settings keep their defaults", file, exists ? "malformed" : "missing");
    return settings;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const
{
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : std::string(fallback);
}

std::string Settings::textFor(int channel, std::string_view key) const
{
    const auto entry = channelValues.find({channel, std::string(key)});
    return entry != channelValues.end() ? entry->second : "";
}

int Settings::number(std::string_view key, int fallback) const
{
    const auto entry = values.find(key);
    // strtol stops at the first character that does not fit: "30s" gives 30 and "abc" gives 0, not
    // the fallback.
    return entry != values.end() ? static_cast<int>(std::strtol(entry->second.c_str(), nullptr, 10)) : fallback;
}

} // namespace quxanta
