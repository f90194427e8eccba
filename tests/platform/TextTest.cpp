/*
 * Pins the text conversions to known pairs of input and result: Base64, MD5, URL and hex encoding,
 * splitting and joining, and the change between GB 18030 and UTF-8. Damaged input is part of the
 * contract too. Depending on the function it gives the part before the damage, the characters
 * unchanged, no value or an empty text.
 */
#include "platform/CryptoFunc.h"
#include "platform/StringUtils.h"
#include "platform/SysFunc.h"

#include <gmock/gmock.h>

using quxanta::CryptoFunc;
using quxanta::SysFunc;
using testing::ElementsAre;
using namespace std::string_literals;
using namespace vela2d::StringUtils;

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(CryptoFunc, Base64FollowsRfc4648)
{
    // The last pair needs the s suffix: from a plain literal its text would end at the leading
    // zero byte and be empty.
    for (const auto& [bytes, text] : Pairs{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foob", "Zm9vYg=="},
                                           {"fooba", "Zm9vYmE="},
                                           {"foobar", "Zm9vYmFy"},
                                           {"\0\xfb\xff"s, "APv/"}}) {
        EXPECT_EQ(CryptoFunc::base64_encode(bytes), text);
        EXPECT_EQ(CryptoFunc::base64_decode(text), bytes);
    }
    // Decoding stops at the first padding or foreign character and drops bits that fill no byte:
    // in "Zm9vY" the lone Y brings only 6.
    for (const auto& [damaged, bytes] : Pairs{{"Zg==Zg==", "f"}, {"Zm8\nZm9v", "fo"}, {"Zm9vY", "foo"}, {"\xff", ""}})
        EXPECT_EQ(CryptoFunc::base64_decode(damaged), bytes);
}

TEST(CryptoFunc, Md5FollowsRfc1321)
{
    for (const auto& [text, digest] :
         Pairs{{"", "d41d8cd98f00b204e9800998ecf8427e"},
               {"a", "0cc175b9c0f1b6a831c399e269772661"},
               {"abc", "900150983cd24fb0d6963f7d28e17f72"},
               {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
               {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
               {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
               {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                "57edf4a22be3c955ac49da2e2107b67a"}})
        EXPECT_EQ(CryptoFunc::md5_encode(text), digest);
}

TEST(CryptoFunc, UrlAndHexEncodings)
{
    EXPECT_EQ(CryptoFunc::url_encode("a Z9_.-~*=&é"), "a+Z9_.-%7E%2A%3D%26%C3%A9");
    // A percent sign without two hex digits behind it stays as it is, so %zz and the cut %4
    // survive, and in %%41 only the second sign starts an escape.
    EXPECT_EQ(CryptoFunc::url_decode("a+%7e%C3%A9%zz%%41%4"), "a+~é%zz%A%4");
    EXPECT_EQ(CryptoFunc::fromHex("00fF41"), "\0\xff\x41"s);
    // An odd digit count or a character outside hex gives no value at all, not the bytes read so
    // far.
    EXPECT_EQ(CryptoFunc::fromHex("abc"), std::nullopt);
    EXPECT_EQ(CryptoFunc::fromHex("0g"), std::nullopt);
}

TEST(StringUtils, SplitJoinAndReplace)
{
    EXPECT_THAT(stovs("1##3#", "#"), ElementsAre("1", "", "3", ""));
    EXPECT_THAT(stovs("", "#"), ElementsAre());
    EXPECT_THAT(stovs("1#2", ""), ElementsAre());

    std::string text = "stale";
    // The target is overwritten, not appended to, so "stale" must be gone.
    vstos({"a", "", "b"}, "&", text);
    EXPECT_EQ(text, "a&&b");
    // The text is changed in place, as the next call shows by starting from four signs. Inserted
    // text is not searched again, and an empty search text changes nothing.
    EXPECT_EQ(replace(text, "&", "&&"), "a&&&&b");
    EXPECT_EQ(replace(text, "", "x"), "a&&&&b");
}

TEST(Charset, ConvertsWholeTextsOrNothing)
{
    const std::string gbk = "\xbd\xf0\xb6\xb9 x1";
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(gbk), "金豆 x1");
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000("金豆 x1"), gbk);
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8("end\0\xff"s), "end");

    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8("cut \xbd"), "");
    EXPECT_EQ(SysFunc::UTF_8ToGB_18030_2000("no GBK for 🐛"), "");
    // The two-byte character grows to three in UTF-8: 2045 + 3 makes 2048 bytes, which still
    // works. One letter more would make 2049, and the answer is empty.
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(std::string(2045, 'a') + "\xbd\xf0").size(), 2048u);
    EXPECT_EQ(SysFunc::GB_18030_2000ToUTF_8(std::string(2046, 'a') + "\xbd\xf0"), "");
}
