/*
 * Seals secrets with AES-256-GCM and keeps them as marked Base64 text in the key-value store. The
 * constructor loads the device key or makes a new one, and everything else depends on that key.
 * For each value set draws a fresh nonce and lets crypt encipher it; get cuts the stored bytes
 * apart again and lets crypt check and decipher them. A value without the mark counts as plain
 * text and is sealed on its first reading.
 */
#include "CellManager/ProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "platform/CryptoFunc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quxanta {
namespace {

constexpr std::string_view kMark = "aes-gcm:"; // followed by the Base64 of nonce, cipher text and tag
constexpr std::size_t kKeySize = 32;
// Twelve bytes is the nonce length that GCM expects by default, so crypt never has to set one.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Empty when the system has no randomness to give.
std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // RAND_bytes reports success with exactly 1. The empty string given otherwise fails the size
    // checks in crypt, so nothing is ever enciphered with a key or nonce of zeros.
    return RAND_bytes(bytesOf(bytes), static_cast<int>(count)) == 1 ? bytes : "";
}

/// The file appears whole or not at all, and is its owner's alone from the first byte.
bool writePrivateFile(const std::string& path, std::string_view bytes)
{
    // mkstemp needs the six X at the end and overwrites them with the name it chose. The draft
    // lies beside the target, which lets rename replace the target in one step.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return false;
    // A short write counts as a failure. The fsync comes before the rename, so that a crash cannot
    // leave the final name on a file whose bytes never reached the disk.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    close(file);
    if (written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

/// Enciphers `text` in place and fills `tag`, or deciphers it and checks `tag`. The tag also covers `label`, so a value
/// cannot be moved to another key of the store.
bool crypt(bool encipher, std::string key, std::string nonce, std::string label, std::string& text, std::string& tag)
{
    const vela2d::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owned(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owned.get();
    int length = 0;
    // The order matters. The label goes in before the text, with no output buffer, which makes it
    // authenticated but not enciphered. When deciphering, the tag must be set before the final
    // call, which checks it; when enciphering, it exists only after that call. GCM adds no
    // padding, so the text keeps its length. After a failed check `text` already holds unverified
    // bytes, and the caller must discard them.
    return cipher && key.size() == kKeySize && nonce.size() == kNonceSize &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), encipher) &&
           EVP_CipherUpdate(cipher, nullptr, &length, bytesOf(label), static_cast<int>(label.size())) &&
           EVP_CipherUpdate(cipher, bytesOf(text), &length, bytesOf(text), static_cast<int>(text.size())) &&
           (encipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + text.size(), &length) &&
           (!encipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

} // namespace

ProtectedStore::ProtectedStore()
{
    vela2d::FileUtils& files = *vela2d::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + vela2d::FileUtils::kDeviceKeyName;
    if (files.isFileExist(path))
        deviceKey = files.readFile(path).value_or("");
    // A key file of the wrong length is treated like a missing one and replaced. Values sealed
    // under the former key can then no longer be deciphered.
    if (deviceKey.size() == kKeySize)
        return;
    deviceKey = randomBytes(kKeySize);
    // When the file cannot be written, the new key stays in memory and serves until the program
    // ends.
    if (files.getWritablePath().empty() || !writePrivateFile(path, deviceKey))
        vela2d::log("cannot write {}: saved passwords will not outlast this run", path);
}

void ProtectedStore::set(const std::string& key, std::string_view secret)
{
    const std::string nonce = randomBytes(kNonceSize);
    std::string text(secret);
    std::string tag(kTagSize, '\0');
    vela2d::KeyValueStore& store = *vela2d::KeyValueStore::getInstance();
    // An 8-byte secret becomes 12 + 8 + 16 = 36 bytes before the Base64. If sealing fails, the
    // entry is removed, so that neither the plain secret nor an outdated one remains under the
    // key.
    if (crypt(true, deviceKey, nonce, key, text, tag))
        store.setString(key, std::string(kMark) + CryptoFunc::base64_encode(nonce + text + tag));
    else
        store.remove(key);
}

std::optional<std::string> ProtectedStore::get(const std::string& key)
{
    const std::optional<std::string> stored = vela2d::KeyValueStore::getInstance()->find(key);
    if (!stored)
        return std::nullopt;
    // The mark alone tells sealed values from plain ones. The plain value is replaced first and
    // the old values are wiped after that; the caller gets the text just as it was found.
    if (!stored->starts_with(kMark)) {
        set(key, *stored);
        vela2d::KeyValueStore::getInstance()->wipeOldValues();
        return stored;
    }

    const std::string sealed = CryptoFunc::base64_decode(stored->substr(kMark.size()));
    // Nonce and tag take 28 bytes, and exactly 28 would be an empty secret. Anything shorter
    // cannot be cut up, and the subtraction below would wrap around.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    // Of 36 sealed bytes the text is the 8 that start at offset 12, and the tag is the last 16.
    std::string text = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    std::string tag = sealed.substr(sealed.size() - kTagSize);
    return crypt(false, deviceKey, sealed.substr(0, kNonceSize), key, text, tag) ? std::optional(text) : std::nullopt;
}

} // namespace quxanta
