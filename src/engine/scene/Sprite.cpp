/*
 * Gets pictures through the texture cache and sizes the sprite to them. A null texture, or the one
 * already shown, leaves picture and size as they were.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/TextureCache.h"

namespace vela2d {

std::shared_ptr<Sprite> Sprite::create(const std::string& file)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(file);
    return sprite->getTexture() ? sprite : nullptr;
}

void Sprite::setTexture(const std::string& file)
{
    setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTexture(TexturePtr texture)
{
    if (!texture || texture == picture.texture)
        return;
    picture.texture = std::move(texture);
    setContentSize(picture.size());
}

} // namespace vela2d
