/*
 * Writes and reads the packet header through the byte streams; both functions must keep the order
 * length, id, appId.
 */
#include "net/wire/Frame.h"

#include "net/wire/bistream.h"
#include "net/wire/bostream.h"

namespace wire {

Header readHeader(std::string_view bytes)
{
    Header header;
    bistream in(bytes);
    in >> header.bodyLength >> header.id >> header.appId;
    return header;
}

std::string frame(int id, int appId, std::string_view body)
{
    std::string packet(kHeaderSize + body.size(), '\0');
    bostream out(packet);
    // The length counts the body alone, without the 8 header bytes.
    out << static_cast<std::uint16_t>(body.size()) << static_cast<std::int16_t>(id) << appId;
    out.write(body.data(), body.size());
    return packet;
}

} // namespace wire
