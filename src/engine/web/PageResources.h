#pragma once

#include "engine/graphics/Texture.h"

#include <functional>
#include <map>

namespace vela2d {

/// The pictures and style sheets that one page refers to. Asking for one that is not here yet sends for it.
class PageResources : public std::enable_shared_from_this<PageResources> {
public:
    explicit PageResources(std::string pageUrl) : pageUrl(std::move(pageUrl)) {}

    /// Empty, or null, while it is on its way and if it never comes.
    const std::string& bytes(const std::string& url) { return find(url).bytes; }
    TexturePtr picture(const std::string& url);

    bool isWaiting() const { return waiting > 0; }

    /// Called each time that the last of what was sent for has come or failed.
    std::function<void()> onAllArrived;

private:
    struct Resource {
        std::string bytes;
        TexturePtr picture;
    };

    Resource& find(const std::string& url);

    std::string pageUrl;
    std::map<std::string, Resource> resources;
    int waiting = 0;
};

} // namespace vela2d
