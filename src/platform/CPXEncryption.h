#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The packet cipher: AES in CFB-128 mode. Every link begins under a default key that client and server share, and
/// goes on under the key that the server hands out. Keys, IVs and digests are raw bytes.
class CPXEncryption {
public:
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kMaxKeySize = 32;

    explicit CPXEncryption(std::string defaultKey = {});

    void Reset() { SetDefaultAesKey(); }
    void SetDefaultAesKey() { key = defaultKey; }
    /// Takes a key of 16, 24 or 32 bytes; any other is refused and the current one stays.
    bool SetAesKey(std::string_view newKey);

    /// Both work in place and start afresh from `iv`. They fail, changing nothing, without a usable key and IV.
    bool Encrypt(std::span<char> bytes, std::string_view iv) const;
    bool Decrypt(std::span<char> bytes, std::string_view iv) const;

    static std::array<unsigned char, 16> Md5Data(std::string_view bytes);

private:
    std::string defaultKey;
    std::string key;
};
