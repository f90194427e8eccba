#pragma once

#include "game/Version.h"
#include "net/wire/Frame.h"
#include "net/wire/bistream.h"
#include "net/wire/bostream.h"

#include <array>
#include <optional>
#include <vector>

/// A message is a struct with its number in `kId` and one function that lists its fields in wire order:
///
///     void fields(auto& io) { io(gameId, Text{name, 32}); if (io.more()) io(score); }
///
/// That one list both reads and writes it, in the game and in the local server, so the two cannot drift apart.
namespace wire {

/// A text of at most `limit` bytes. A longer one is cut when written, and makes the message unreadable when received.
struct Text {
    std::string& value;
    std::size_t limit;
};

/// The same for bytes that may include zeros.
struct Bytes {
    std::string& value;
    std::size_t limit;
};

/// A text whose length must come as a single byte.
struct ShortText {
    std::string& value;
    std::size_t limit;
};

/// A text that is written empty and not kept when read.
struct SpareText {
    std::size_t limit;
};

/// A number that is written as given and not kept when read.
template <class Integer>
struct Fixed {
    Integer value;
};

constexpr Fixed<std::uint8_t> kSpare8{0};
constexpr Fixed<std::int16_t> kSpare16{0};
constexpr Fixed<std::int32_t> kSpare32{0};

/// A number that travels in another width than it is kept in.
template <class OnWire, class Kept>
struct As {
    Kept& value;
};

template <class OnWire, class Kept>
As<OnWire, Kept> as(Kept& value)
{
    return {value};
}

/// Fills the fields of a message from its body, or throws.
class Reader {
public:
    explicit Reader(bistream& in) : in(in) {}

    void operator()(auto&&... field) { (take(field), ...); }
    /// Whether an optional tail follows.
    bool more() const { return in.avail() > 0; }
    /// The length of the list that follows.
    void count(int& size, int limit)
    {
        in >> size;
        if (size < 0 || size > limit)
            throw pxproexception();
    }
    void count(auto& list, int limit)
    {
        int size = 0;
        count(size, limit);
        list.resize(static_cast<std::size_t>(size));
    }

private:
    void take(std::integral auto& value) { in >> value; }
    void take(Version& version) { in.read(version.bytes.data(), version.bytes.size()); }
    void take(Text text) { in.readcstring(text.value, text.limit + 1); }
    void take(Bytes bytes) { in.readbytes(bytes.value, bytes.limit); }
    void take(ShortText text)
    {
        std::uint8_t size = 0;
        bistream(in) >> size;
        if (size > text.limit)
            throw pxproexception();
        take(Text{text.value, text.limit});
    }
    void take(SpareText spare)
    {
        std::string unused;
        in.readbytes(unused, spare.limit);
    }
    template <class Integer>
    void take(Fixed<Integer> unused)
    {
        in >> unused.value;
    }
    template <class OnWire, class Kept>
    void take(As<OnWire, Kept> number)
    {
        OnWire value{};
        in >> value;
        number.value = static_cast<Kept>(value);
    }
    template <class Element, std::size_t Size>
    void take(std::array<Element, Size>& elements)
    {
        for (Element& element : elements)
            take(element);
    }

    bistream& in;
};

/// Writes the fields of a message, every optional tail included.
class Writer {
public:
    explicit Writer(bostream& out) : out(out) {}

    void operator()(const auto&... field) { (put(field), ...); }
    bool more() const { return true; }
    void count(int size, int limit)
    {
        if (size < 0 || size > limit)
            throw pxproexception();
        out << size;
    }
    template <class Entry>
    void count(const std::vector<Entry>& list, int limit)
    {
        count(static_cast<int>(list.size()), limit);
    }

private:
    void put(std::integral auto value) { out << value; }
    void put(const Version& version) { out.write(version.bytes.data(), version.bytes.size()); }
    void put(Text text) { out << text.value.substr(0, text.limit); }
    void put(Bytes bytes) { put(Text{bytes.value, bytes.limit}); }
    void put(ShortText text) { put(Text{text.value, text.limit}); }
    void put(SpareText) { out << ""; }
    template <class Integer>
    void put(Fixed<Integer> number)
    {
        out << number.value;
    }
    template <class OnWire, class Kept>
    void put(As<OnWire, Kept> number)
    {
        out << static_cast<OnWire>(number.value);
    }
    template <class Element, std::size_t Size>
    void put(const std::array<Element, Size>& elements)
    {
        for (const Element& element : elements)
            put(element);
    }

    bostream& out;
};

template <class Message>
std::string encode(Message message)
{
    std::string body(kMaxSentBody, '\0');
    bostream out(body);
    Writer writer(out);
    message.fields(writer);
    body.resize(out.length());
    return body;
}

/// The message in a packet; nothing when the packet has another id or cannot be read. No stream exception gets further
/// than this.
template <class Message>
std::optional<Message> decode(int id, std::string_view body)
{
    if (id != Message::kId)
        return std::nullopt;
    try {
        Message message{};
        bistream in(body);
        Reader reader(in);
        message.fields(reader);
        return message;
    } catch (const biosexception&) {
    } catch (const pxproexception&) {
    }
    return std::nullopt;
}

/// Hands the packet to `handler` as whichever of `Messages` it is. False when it is none of them, or unreadable.
template <class... Messages>
bool dispatch(int id, std::string_view body, auto&& handler)
{
    const auto handOn = [&](const auto& message) {
        if (message)
            handler(*message);
        return message.has_value();
    };
    return (handOn(decode<Messages>(id, body)) || ...);
}

} // namespace wire
