/*
 * Puts integers and strings at the cursor of the caller's buffer. Each piece claims its room
 * through `advance` before it is copied.
 */
#include "net/wire/bostream.h"

#include <algorithm>

void bostream::write_care_endian(const void* from, std::size_t count)
{
    IS_SAME_ENDIAN(swap) ? write_order(from, count) : write_opposite(from, count);
}

void bostream::write_order(const void* from, std::size_t count)
{
    std::copy_n(static_cast<const char*>(from), count, advance(count, biosexception::NO_ROOM).begin());
}

void bostream::write_opposite(const void* from, std::size_t count)
{
    std::copy_n(static_cast<const char*>(from), count, advance(count, biosexception::NO_ROOM).rbegin());
}

bostream& bostream::operator<<(std::string_view text)
{
    // A length of 254 still fits one byte, but 255 is the marker for a wider one. A text of 300
    // bytes starts with FF, 2C, 01.
    if (text.size() < kWiderThan8)
        *this << static_cast<std::uint8_t>(text.size());
    else if (text.size() <= kLongest16)
        *this << kWiderThan8 << static_cast<std::uint16_t>(text.size());
    else
        *this << kWiderThan8 << kWiderThan16 << static_cast<std::uint32_t>(text.size());
    write(text.data(), text.size());
    return *this;
}
