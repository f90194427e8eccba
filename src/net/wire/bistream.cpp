/*
 * Takes integers and strings from the attached buffer. Each step claims its bytes through
 * `advance`, which throws on an overrun before anything is copied.
 */
#include "net/wire/bistream.h"

#include <algorithm>

void bistream::read(void* to, std::size_t count)
{
    std::ranges::copy(advance(count, biosexception::READ_PAST_END), static_cast<char*>(to));
}

void bistream::read_care_endian(void* to, std::size_t count)
{
    IS_SAME_ENDIAN(swap) ? read_order(to, count) : read_opposite(to, count);
}

void bistream::read_order(void* to, std::size_t count)
{
    std::ranges::copy(advance(count, biosexception::NO_ROOM), static_cast<char*>(to));
}

void bistream::read_opposite(void* to, std::size_t count)
{
    std::ranges::reverse_copy(advance(count, biosexception::NO_ROOM), static_cast<char*>(to));
}

void bistream::readbytes(std::string& field, std::size_t limit)
{
    const std::size_t size = readLength();
    // Tested before the bytes are claimed, so an overlong string is reported as such even if the
    // message is also cut short.
    if (size > limit)
        throw pxproexception();
    const auto bytes = advance(size, biosexception::READ_PAST_END);
    field.assign(bytes.begin(), bytes.end());
}

void bistream::readcstring(std::string& field, std::size_t capacity)
{
    // Without this test, `capacity - 1` would wrap round to a huge limit.
    if (capacity == 0)
        throw pxproexception();
    readbytes(field, capacity - 1);
    // Without a zero byte `find` gives the largest value, and the minimum keeps the whole text.
    field.resize(std::min(field.size(), field.find('\0')));
}

std::size_t bistream::readLength()
{
    std::uint8_t narrow = 0;
    *this >> narrow;
    if (narrow != kWiderThan8)
        return narrow;
    std::uint16_t medium = 0;
    *this >> medium;
    if (medium <= kLongest16)
        return medium;
    std::uint32_t wide = 0;
    *this >> wide;
    return wide;
}
