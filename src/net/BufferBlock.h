#pragma once

#include <string_view>
#include <vector>

/// Received bytes that do not yet make a whole packet.
class BufferBlock {
public:
    static constexpr std::size_t kGrowthStep = 2048;

    void Insert(std::string_view more)
    {
        if (const std::size_t room = bytes.capacity() - bytes.size(); more.size() > room)
            IncLimit((more.size() - room + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    void IncLimit(std::size_t count) { bytes.reserve(bytes.capacity() + count); }
    /// Drops bytes from the front; all of them if there are not that many.
    void Shift(std::size_t count)
    {
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
    }
    void Clean() { bytes.clear(); }

    std::size_t GetBound() const { return bytes.size(); }
    std::string_view Front() const { return {bytes.data(), bytes.size()}; }

private:
    std::vector<char> bytes;
};
