/*
 * Builds fonts whose glyphs are rectangles of one texture, either from a text description or by
 * cutting a sheet into equal cells. `load` keeps what `read` makes under the file's name, while
 * `fromCells` makes a new font at each call. Both get their picture from the texture cache and
 * answer null without one.
 */
#include "engine/graphics/BitmapFont.h"

#include "engine/core/Singleton.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"

#include <filesystem>
#include <sstream>

namespace vela2d {
namespace {

struct BitmapFontCache : Singleton<BitmapFontCache> {
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts;
};

/// The value of ` key=value` or ` key="value"` in a line.
std::string field(const std::string& line, const std::string& key)
{
    // The space in front keeps a key from matching the tail of a longer one. In "char id=65 x=2"
    // the key "id" is found at 4, and 4 + 2 + 2 = 8 is where "65" starts. Quoted values may
    // contain spaces.
    const std::size_t at = line.find(' ' + key + '=');
    std::string value;
    if (at != std::string::npos)
        std::istringstream(line.substr(at + key.size() + 2)) >> std::quoted(value);
    return value;
}

std::shared_ptr<const BitmapFont> read(const std::string& name)
{
    const auto font = std::make_shared<BitmapFont>();
    std::istringstream file(FileUtils::getInstance()->readFile(name).value_or(""));
    for (std::string line; std::getline(file, line);) {
        // A missing field counts as 0.
        const auto number = [&line](const char* key) { return static_cast<float>(atoi(field(line, key).c_str())); };
        // The space after each word matters: without it, a "chars count=" line would be read as a
        // glyph.
        if (line.starts_with("common "))
            font->lineHeight = number("lineHeight");
        else if (line.starts_with("page "))
            font->texture =
                TextureCache::getInstance()->addImage(std::filesystem::path(name).parent_path() / field(line, "file"));
        else if (line.starts_with("char "))
            font->glyphs[atoi(field(line, "id").c_str())] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
    }
    // A missing file was read as empty text, so it ends up here without a texture as well.
    if (font->texture)
        return font;
    FileUtils::getInstance()->reportUnusable(name, "not a bitmap font");
    return nullptr;
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& name)
{
    // A failed load leaves a null entry, so the next call reads the file again.
    auto& font = BitmapFontCache::getInstance()->fonts[name];
    if (!font)
        font = read(name);
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::fromCells(const std::string& image, Size cell, char32_t first)
{
    const auto font =
        std::make_shared<BitmapFont>(BitmapFont{TextureCache::getInstance()->addImage(image), cell.height});
    // A cell with a side of 0 must not reach the loops, which would never end.
    if (!font->texture || cell.empty())
        return nullptr;
    // Cells are numbered row by row, and an incomplete one at the right or bottom is left out. A
    // 64 by 32 sheet with 16 by 16 cells gives 8 characters, the second row starting at `first` +
    // 4.
    const Size sheet = font->texture->getSize();
    for (float y = 0; y + cell.height <= sheet.height; y += cell.height)
        for (float x = 0; x + cell.width <= sheet.width; x += cell.width)
            font->glyphs[first++] = {{x, y, cell.width, cell.height}, {}, cell.width};
    return font;
}

} // namespace vela2d
