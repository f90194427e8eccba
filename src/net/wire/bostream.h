/*
 * Offers the writing side of the wire format: attach a buffer, write the values in order, then
 * take `length()` as the bytes used.
 */
#pragma once

#include "net/wire/bios.h"

#include <concepts>
#include <string_view>

/// Writes a message to be sent: little-endian integers and length-prefixed strings.
class bostream : public bios<char> {
public:
    explicit bostream(bool swap = IS_BIGENDIAN()) : bios(swap) {}
    explicit bostream(std::span<char> room) : bostream() { attach(room.data(), room.size()); }

    void write(const void* from, std::size_t count) { write_order(from, count); }
    void write_care_endian(const void* from, std::size_t count);
    void write_order(const void* from, std::size_t count);
    void write_opposite(const void* from, std::size_t count);
    // `length()` is the cursor's position, so after going back to fill in a field, return to the
    // end before asking for it.
    void seekp(std::ptrdiff_t offset, seek_dir from) { seek(offset, from, biosexception::NO_ROOM); }

    bostream& operator<<(std::integral auto value)
    {
        // The argument's type alone sets the width on the wire, so cast to the width that the
        // format wants.
        write_care_endian(&value, sizeof value);
        return *this;
    }
    bostream& operator<<(std::string_view text);
};
