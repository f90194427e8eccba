/*
 * Encrypts and decrypts bytes in place through OpenSSL. Both directions run through `transform`,
 * and every call sets up a new context from the current key and the caller's IV, so no cipher
 * state carries over.
 */
#include "platform/CPXEncryption.h"

#include "engine/core/Owned.h"

#include <openssl/evp.h>

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

// The null result is also how `SetAesKey` recognises a key it must refuse, so both agree on the
// lengths.
const EVP_CIPHER* cipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
    }
}

const unsigned char* raw(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

bool transform(std::span<char> bytes, std::string_view key, std::string_view iv, Direction direction)
{
    const EVP_CIPHER* cipher = cipherFor(key);
    // OpenSSL gets bare pointers without lengths and would read past the end of a shorter key or
    // IV.
    if (!cipher || iv.size() != CPXEncryption::kIvSize)
        return false;
    const vela2d::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int written = 0;
    // CFB gives as many bytes as it takes and adds no padding, so no final step is needed and the
    // input can be overwritten.
    return context &&
           EVP_CipherInit_ex(context.get(), cipher, nullptr, raw(key), raw(iv), static_cast<int>(direction)) &&
           EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(bytes.size()));
}

} // namespace

CPXEncryption::CPXEncryption(std::string defaultKey) : defaultKey(std::move(defaultKey))
{
    Reset();
}

bool CPXEncryption::SetAesKey(std::string_view newKey)
{
    if (!cipherFor(newKey))
        return false;
    key = newKey;
    return true;
}

bool CPXEncryption::Encrypt(std::span<char> bytes, std::string_view iv) const
{
    return transform(bytes, key, iv, Direction::Encrypt);
}

bool CPXEncryption::Decrypt(std::span<char> bytes, std::string_view iv) const
{
    return transform(bytes, key, iv, Direction::Decrypt);
}

std::array<unsigned char, 16> CPXEncryption::Md5Data(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return digest;
}
