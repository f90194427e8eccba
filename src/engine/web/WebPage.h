#pragma once

#include "engine/web/PageDrawing.h"
#include "engine/web/PageResources.h"

namespace vela2d {

/// One HTML document, laid out for a viewport. Its words show at once, and it is laid out again when its pictures and
/// style sheets have come.
class WebPage {
public:
    /// Laying out takes a frame's time and a stack as deep as the page, so there are limits.
    static bool isTooLarge(std::string_view html);

    /// `onComplete` is called when nothing more is on its way, unless that is so from the start.
    WebPage(std::string html, std::string url, Size viewport, std::function<void()> onComplete);
    ~WebPage();

    void setViewport(Size size);
    bool isComplete() const { return !resources->isWaiting(); }
    const std::string& getUrl() const { return url; }

    /// How much of the page is drawn: its width, within reason, in the shape of the viewport.
    Size getExtent() const { return extent; }
    const PageDrawing& getDrawing() const { return drawing; }

    /// The address of the link at a point of the drawing, as the page spells it; empty where there is none.
    std::string linkAt(Vec2 point);
    std::string resolve(const std::string& reference) const;

private:
    struct Document;

    void layOut();

    std::string html;
    std::string url;
    Size viewport;
    Size extent;
    std::shared_ptr<PageResources> resources;
    std::unique_ptr<Document> document;
    PageDrawing drawing;
};

} // namespace vela2d
