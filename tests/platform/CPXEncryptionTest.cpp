/*
 * Checks the cipher against published AES examples for keys of 16, 24 and 32 bytes, in both
 * directions, and then how it changes, refuses and restores keys.
 */
#include "platform/CPXEncryption.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

using support::hex;

namespace {

// The CFB128 examples of NIST SP 800-38A, appendix F.3.
const std::string kIv = hex("000102030405060708090a0b0c0d0e0f");
const std::string kPlain = hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51");
const struct {
    std::string key, enciphered;
} kVectors[] = {
    {hex("2b7e151628aed2a6abf7158809cf4f3c"), hex("3b3fd92eb72dad20333449f8e83cfb4a c8a64537a0b3a93fcde3cdad9f1ce58b")},
    {hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
     hex("cdc80d6fddf18cab34c25909c99a4174 67ce7f7f81173621961a2b70171d3d7a")},
    {hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
     hex("dc7e84bfda79164b7ecd8486985d3860 39ffed143b28b1c832113c6331e5407b")},
};

std::string encipher(const CPXEncryption& cipher, std::string bytes)
{
    EXPECT_TRUE(cipher.Encrypt(bytes, kIv));
    return bytes;
}

} // namespace

TEST(CPXEncryption, MatchesThePublishedVectorsForEveryKeySizeAndBodyLength)
{
    for (const auto& [key, enciphered] : kVectors) {
        const CPXEncryption cipher(key);
        // In this mode a byte's cipher text depends only on the bytes up to it, so a shorter body
        // must give the start of the full result. 21 is one block of 16 and 5 bytes over.
        for (const std::size_t length : {0, 1, 16, 21, 32}) {
            std::string body = encipher(cipher, kPlain.substr(0, length));
            EXPECT_EQ(body, enciphered.substr(0, length));
            EXPECT_TRUE(cipher.Decrypt(body, kIv));
            EXPECT_EQ(body, kPlain.substr(0, length));
        }
    }
}

TEST(CPXEncryption, KeepsItsKeyWhenOfferedABadOneAndCanReturnToTheDefault)
{
    CPXEncryption cipher(kVectors[2].key);
    EXPECT_TRUE(cipher.SetAesKey(kVectors[0].key));
    // AES has no key of 20 bytes. The refused key must leave the one set before in use, and the
    // default is the key given to the constructor.
    EXPECT_FALSE(cipher.SetAesKey(std::string(20, 'k')));
    EXPECT_EQ(encipher(cipher, kPlain), kVectors[0].enciphered);
    cipher.SetDefaultAesKey();
    EXPECT_EQ(encipher(cipher, kPlain), kVectors[2].enciphered);
}
