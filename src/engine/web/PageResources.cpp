/*
 * Answers requests for pictures and style sheets by address: find() sends for an address the first
 * time it is seen, and bytes() and picture() give nothing until it arrives. The count of fetches
 * under way decides when onAllArrived runs.
 */
#include "engine/web/PageResources.h"

#include "engine/graphics/View.h"
#include "engine/web/Fetch.h"

#include <utility>

namespace vela2d {
namespace {

/// Each is fetched on a thread of its own.
constexpr std::size_t kMostResources = 48;

} // namespace

TexturePtr PageResources::picture(const std::string& url)
{
    Resource& resource = find(url);
    // Taking the bytes out allows one decoding attempt; if it fails, the picture stays null.
    if (!resource.bytes.empty())
        if (Bitmap bitmap = decodeImage(std::exchange(resource.bytes, {})); !bitmap.pixels.empty())
            resource.picture = std::make_shared<Texture>(std::move(bitmap));
    return resource.picture;
}

PageResources::Resource& PageResources::find(const std::string& url)
{
    const auto [entry, isNew] = resources.try_emplace(url);
    // The new entry is already counted, so the 49th address is the first refused. Refused entries
    // stay empty and are not tried again.
    if (!isNew || resources.size() > kMostResources || !mayRefer(pageUrl, url))
        return entry->second;

    ++waiting;
    fetch(url, [weak = weak_from_this(), url](std::optional<Fetched> fetched) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (fetched)
            self->resources[url].bytes = std::move(fetched->bytes);
        if (--self->waiting == 0 && self->onAllArrived)
            self->onAllArrived();
    });
    return entry->second;
}

} // namespace vela2d
