/*
 * Hands out one shared texture for each picture name. A new name is located and its file checked
 * at both ends for the size, without decoding any pixels. A failure is reported and not stored, so
 * the next request looks at the file again.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/files/FileUtils.h"

#include <fstream>

namespace vela2d {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix keeps the full length; as plain C strings these would end at the first zero
// byte.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr float kLongestSide = 8192;

/// Empty unless the file begins and ends like a PNG.
Size readPngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const auto expect = [&file](std::string_view expected) {
        std::string bytes(expected.size(), '\0');
        // A file that is too short or couldn't be opened fails here as well.
        return file.read(bytes.data(), std::ssize(bytes)) && bytes == expected;
    };
    const auto readSide = [&file] {
        // PNG stores the highest byte first: 0, 0, 1, 44 is 256 + 44 = 300. A side that is too
        // long becomes 0, which makes the size empty.
        float side = 0;
        for (int byte = 0; byte < 4; ++byte)
            side = side * 256 + static_cast<float>(file.get());
        return side <= kLongestSide ? side : 0;
    };
    if (!expect(kPngStart))
        return {};
    // Braces guarantee that the width is read before the height.
    const Size size{readSide(), readSide()};
    // Checking the end catches a file that was cut short.
    file.seekg(-std::ssize(kPngEnd), std::ios::end);
    return expect(kPngEnd) ? size : Size{};
}

} // namespace

TexturePtr TextureCache::addImage(const std::string& name)
{
    if (TexturePtr known = getSpriteFrame(name))
        return known;
    std::string path = FileUtils::getInstance()->locate(name);
    const Size size = readPngSize(path);
    if (size.empty()) {
        FileUtils::getInstance()->reportUnusable(name, "not a whole PNG file");
        return nullptr;
    }
    return textures[name] = std::make_shared<Texture>(std::move(path), size);
}

TexturePtr TextureCache::getSpriteFrame(const std::string& name) const
{
    const auto known = textures.find(name);
    return known != textures.end() ? known->second : nullptr;
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 means that only this map still holds the texture.
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace vela2d
