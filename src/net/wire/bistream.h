#pragma once

#include "net/wire/bios.h"

#include <concepts>
#include <string>
#include <string_view>

/// Reads a received message: little-endian integers and length-prefixed strings.
class bistream : public bios<const char> {
public:
    explicit bistream(bool swap = IS_BIGENDIAN()) : bios(swap) {}
    explicit bistream(std::string_view bytes) : bistream() { attach(bytes.data(), bytes.size()); }

    void read(void* to, std::size_t count);
    void read_care_endian(void* to, std::size_t count);
    void read_order(void* to, std::size_t count);
    void read_opposite(void* to, std::size_t count);
    void seekg(std::ptrdiff_t offset, seek_dir from) { seek(offset, from, biosexception::READ_PAST_END); }

    template <std::integral Integer>
    bistream& operator>>(Integer& value)
    {
        if constexpr (sizeof value == 1)
            read(&value, 1);
        else
            read_care_endian(&value, sizeof value);
        return *this;
    }

    /// Reads a string of at most `limit` bytes of any value.
    void readbytes(std::string& field, std::size_t limit);
    /// Reads a text for a field whose `capacity` counts a terminating zero. The text ends at its first zero byte.
    void readcstring(std::string& field, std::size_t capacity);

private:
    std::size_t readLength();
};
