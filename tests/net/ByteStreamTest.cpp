/*
 * Pins the wire form of strings and integers: values go out through bostream, are compared with
 * hand-written hex and come back through bistream. Both streams work over memory that the test
 * provides and sizes. The last test runs them past its ends and checks the code that the exception
 * carries.
 */
#include "net/wire/bistream.h"
#include "net/wire/bostream.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

using support::hex;

namespace {

/// The code of the exception that `action` throws; 0 when it throws none.
template <class Exception>
int codeOf(auto action)
{
    try {
        action();
    } catch (const Exception& exception) {
        return exception.code;
    }
    return 0;
}

} // namespace

TEST(ByteStreams, StringsTakeTheShortestLengthPrefix)
{
    // Up to 254 the length is one byte. From 255 it is ff and two bytes, low byte first, and from
    // 65534 ff ffff and four bytes. 65534 cannot use the two-byte form, because its bytes feff are
    // themselves an escape, read further down.
    const std::pair<std::size_t, const char*> cases[] = {{0, "00"},
                                                         {254, "fe"},
                                                         {255, "ff ff00"},
                                                         {65533, "ff fdff"},
                                                         {65534, "ff ffff feff0000"},
                                                         {70000, "ff ffff 70110100"}};
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        // Seven bytes hold the longest prefix, 1 + 2 + 4; what stays unused is cut off after
        // writing.
        std::string bytes(length + 7, '\0');
        bostream out(bytes);
        out << text;
        bytes.resize(out.length());
        EXPECT_TRUE(bytes == hex(prefix) + text) << length;

        std::string field;
        bistream in(bytes);
        in.readcstring(field, length + 1);
        EXPECT_TRUE(field == text && in.avail() == 0) << length;
    }

    const std::string otherEscape = hex("ff feff 02000000") + "ok";
    std::string field;
    bistream(otherEscape).readcstring(field, 3);
    EXPECT_EQ(field, "ok");
}

TEST(ByteStreams, IntegersAreLittleEndianUnlessSwappedAndCanBeOverwritten)
{
    for (const auto& [swap, expected] : {std::pair{false, "feff 04030201"}, {true, "fffe 01020304"}}) {
        std::string bytes(6, '\0');
        bostream out(swap);
        out.attach(bytes.data(), bytes.size());
        // The zero holds the place of a value that is filled in after the number behind it.
        out << short{0} << 0x01020304;
        out.seekp(0, bostream::beg);
        out << short{-2};
        EXPECT_EQ(bytes, hex(expected));

        int value = 0;
        bistream in(swap);
        in.attach(bytes.data(), bytes.size());
        in.seekg(-4, bistream::end);
        in >> value;
        EXPECT_EQ(value, 0x01020304);
    }
}

TEST(ByteStreams, EveryOverrunThrowsItsOwnCode)
{
    std::string room = "\2ab";
    std::string field;
    int number = 0;
    unsigned char byte = 0;
    EXPECT_EQ(codeOf<biosexception>([&] { bistream(room) >> number; }), 2);
    EXPECT_EQ(codeOf<biosexception>([&] { bistream(std::string_view()) >> byte; }), 1);
    EXPECT_EQ(codeOf<biosexception>([&] { bistream(room).seekg(4, bistream::cur); }), 1);
    // The prefix promises two characters and only one is left.
    EXPECT_EQ(codeOf<biosexception>([&] { bistream(room.substr(0, 2)).readcstring(field, 9); }), 1);
    EXPECT_EQ(codeOf<biosexception>([&] { bostream(std::span(room)) << number; }), 2);
    EXPECT_EQ(codeOf<biosexception>([&] { bostream(std::span(room)).seekp(-1, bostream::beg); }), 2);
    // The limit must exceed the length: two characters need at least 3.
    EXPECT_EQ(codeOf<pxproexception>([&] { bistream(room).readcstring(field, 2); }), 2);
    EXPECT_EQ(codeOf<pxproexception>([&] { bistream(room).readcstring(field, 0); }), 2);
}
