#pragma once

#include "engine/web/PageDrawing.h"
#include "engine/web/PageResources.h"

#include <litehtml/litehtml.h>

namespace vela2d {

/// What litehtml needs of its host: it measures with the engine's fonts, and paints into a `PageDrawing`. Corners are
/// square, borders solid, and a font family is one of the game's font files or else the default font.
class PagePainter final : public litehtml::document_container {
public:
    PagePainter(std::string baseUrl, Size viewport, PageResources& resources)
        : baseUrl(std::move(baseUrl)), viewport(viewport), resources(resources)
    {
    }

    PageDrawing paint(litehtml::document& document, Size extent);
    /// The address of the link at a point, as the page spells it; empty where there is none.
    std::string linkAt(litehtml::document& document, int x, int y);
    /// `base` is that of the style sheet which has the reference, if one has.
    std::string resolve(const char* reference, const char* base = nullptr) const;

private:
    using Handle = litehtml::uint_ptr;
    using Box = litehtml::position;

    struct Lettering {
        std::string font;
        int size;
        bool bold;
        unsigned decoration;
    };

    Handle create_font(const char* families, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color, const Box& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const Box& box, bool root) override;
    void set_clip(const Box& box, const litehtml::border_radiuses&, bool validX, bool validY) override;
    void del_clip() override { limits.pop_back(); }

    void load_image(const char* source, const char* base, bool) override { resources.picture(resolve(source, base)); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_base_url(const char* url) override { baseUrl = resolve(url); }
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clicked = url; }

    void get_client_rect(Box& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 20; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a page on a television has no use for.
    void delete_font(Handle) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        return nullptr;
    }

    void fill(const Box& box, litehtml::web_color color);

    std::string baseUrl;
    Size viewport;
    PageResources& resources;
    /// A font's handle is its place here, counted from 1.
    std::vector<Lettering> letterings;
    PageDrawing drawing;
    /// The innermost is the last.
    std::vector<Rect> limits;
    std::string clicked;
};

} // namespace vela2d
