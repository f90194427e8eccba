#pragma once

#include "engine/core/Value.h"

#include <map>

namespace quxanta {

/// Between the plug-ins' ordered maps of texts and the engine's value maps.
class MapConvert {
public:
    static vela2d::ValueMap smap2vmap(const std::map<std::string, std::string>& texts)
    {
        return {texts.begin(), texts.end()};
    }

    static std::map<std::string, std::string> vmap2smap(const vela2d::ValueMap& values)
    {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : values)
            texts.emplace(key, value.asString());
        return texts;
    }
};

} // namespace quxanta
