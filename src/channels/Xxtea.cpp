#include "channels/Xxtea.h"

#include <cstdint>
#include <vector>

namespace quxanta {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kKeyWords = 4;
constexpr std::uint32_t kDelta = 0x9E3779B9;

Words toWords(std::string_view bytes)
{
    Words words((bytes.size() + kWordBytes - 1) / kWordBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / kWordBytes] |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (i % kWordBytes * 8);
    return words;
}

std::string toBytes(const Words& words, std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(words[i / kWordBytes] >> (i % kWordBytes * 8));
    return bytes;
}

void decipher(Words& words, const Words& key)
{
    const std::size_t count = words.size();
    for (auto round = static_cast<std::uint32_t>(6 + 52 / count); round > 0; --round) {
        const std::uint32_t sum = round * kDelta;
        for (std::size_t i = count; i-- > 0;) {
            const std::uint32_t before = words[(i + count - 1) % count];
            const std::uint32_t after = words[(i + 1) % count];
            const std::uint32_t neighbours = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
            words[i] -= neighbours ^ ((sum ^ after) + (key[(i ^ (sum >> 2)) % kKeyWords] ^ before));
        }
    }
}

} // namespace

std::string xxteaDecipher(std::string_view bytes, std::string_view key)
{
    Words words = toWords(bytes);
    if (words.size() < 2)
        return {};
    Words keyWords = toWords(key);
    keyWords.resize(kKeyWords);
    decipher(words, keyWords);

    const std::size_t room = (words.size() - 1) * kWordBytes;
    const std::size_t length = words.back();
    return length <= room && length + kWordBytes > room ? toBytes(words, length) : std::string();
}

} // namespace quxanta
