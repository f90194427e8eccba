#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// How packets follow each other on the TCP connection: an 8-byte header, then the enciphered body.
namespace wire {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kMaxReceivedBody = 16384;
constexpr std::size_t kMaxSentBody = kMaxReceivedBody - kHeaderSize;

struct Header {
    std::uint16_t bodyLength = 0;
    std::int16_t id = 0;
    std::uint32_t appId = 0;
};

/// `bytes` holds at least `kHeaderSize` bytes.
Header readHeader(std::string_view bytes);
/// Header and body as they go on the wire. The body is at most `kMaxSentBody` bytes long.
std::string frame(int id, int appId, std::string_view body);

} // namespace wire
