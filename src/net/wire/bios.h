#pragma once

#include "net/wire/biosexception.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

constexpr bool IS_BIGENDIAN()
{
    return std::endian::native == std::endian::big;
}

/// Whether a stream with this flag keeps integers in the host's byte order.
constexpr bool IS_SAME_ENDIAN(bool swap)
{
    return !swap;
}

/// A cursor over a buffer that the caller owns: what the input and the output stream have in common. Every overrun is
/// an exception, after which the message is abandoned.
template <class Byte>
class bios {
public:
    enum seek_dir { beg, cur, end };

    explicit bios(bool swap) : swap(swap) {}

    void attach(Byte* bytes, std::size_t size)
    {
        buffer = {bytes, size};
        cursor = 0;
    }
    std::size_t avail() const { return buffer.size() - cursor; }
    std::size_t length() const { return cursor; }

protected:
    // A string's length takes 8, 16 or 32 bits; the top values of each width announce the next one.
    static constexpr std::uint8_t kWiderThan8 = 0xFF;
    static constexpr std::uint16_t kWiderThan16 = 0xFFFF;
    static constexpr std::uint16_t kLongest16 = 0xFFFD;

    /// The next `count` bytes, which the cursor passes.
    std::span<Byte> advance(std::size_t count, biosexception::BIOSEXCEPTION_CODE overrun)
    {
        if (count > avail())
            throw biosexception(overrun);
        cursor += count;
        return buffer.subspan(cursor - count, count);
    }

    void seek(std::ptrdiff_t offset, seek_dir from, biosexception::BIOSEXCEPTION_CODE outside)
    {
        const auto origin = static_cast<std::ptrdiff_t>(from == beg ? 0 : from == cur ? cursor : buffer.size());
        if (offset < -origin || offset > std::ssize(buffer) - origin)
            throw biosexception(outside);
        cursor = static_cast<std::size_t>(origin + offset);
    }

    bool swap;

private:
    std::span<Byte> buffer;
    std::size_t cursor = 0;
};
