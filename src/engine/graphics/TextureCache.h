#pragma once

#include "engine/core/Singleton.h"
#include "engine/graphics/Texture.h"

#include <unordered_map>

namespace vela2d {

/// Every picture file that is in use, once.
class TextureCache : public Singleton<TextureCache> {
public:
    /// The PNG file of that name; null when it is missing or damaged.
    TexturePtr addImage(const std::string& name);
    /// A picture that is already loaded, which is all that a sprite frame is here; null for any other name.
    TexturePtr getSpriteFrame(const std::string& name) const;

    void removeUnusedTextures();

private:
    std::unordered_map<std::string, TexturePtr> textures;
};

} // namespace vela2d
