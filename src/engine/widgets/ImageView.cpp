/*
 * Swaps the picture and, while no size has been set from outside, resizes the widget to match.
 */
#include "engine/widgets/ImageView.h"

#include "engine/graphics/TextureCache.h"

namespace vela2d {

void ImageView::loadTexture(const std::string& file)
{
    setTexture(TextureCache::getInstance()->addImage(file));
}

void ImageView::setTexture(TexturePtr texture)
{
    if (!texture || texture == picture.texture)
        return;
    picture.texture = std::move(texture);
    if (!hasOwnSize) {
        // setContentSize() marks the size as chosen, so the mark is taken back for the next
        // picture to size the widget again.
        setContentSize(picture.size());
        hasOwnSize = false;
    }
}

void ImageView::setContentSize(Size to)
{
    hasOwnSize = true;
    Widget::setContentSize(to);
}

} // namespace vela2d
