/*
 * Checks Base64 and MD5 against fixed texts and digests, through both the string and the raw
 * buffer forms. Helpers turn a string into bytes and a one-call digest into text, and that digest
 * serves as the reference for the piecewise and builder variants. The hex functions fill 32
 * characters that the tests read by explicit length, without counting on a terminator.
 */
#include "src/crypto/Base64.h"
#include "src/crypto/MD5.h"
#include "src/crypto/MD5Builder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string HexOf(const std::string& s)
{
    char hex[32];
    Md5Hex(Bytes(s), static_cast<unsigned int>(s.size()), hex);
    return std::string(hex, 32);
}

TEST(Base64, EncodesGroupsAndPadding)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // "M" is 0x4D, bits 010011 01; filled up with zeros they are 19 and 16, "TQ", and two padding
    // signs complete the group. The binary case passes its length because its last byte is zero.
    const Case cases[] = {{"M", "TQ=="},
                          {"Ma", "TWE="},
                          {"Man", "TWFu"},
                          {"", ""},
                          {std::string("\xFF\xFE\x00", 3), "//4A"},
                          {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.in), c.out) << c.in;
        EXPECT_EQ(Base64Encode(Bytes(c.in), static_cast<int>(c.in.size())), c.out) << c.in;
        EXPECT_EQ(Base64Decode(c.out), c.in) << c.out;
    }
    EXPECT_EQ(Base64Encode(Bytes("x"), 0), "");
}

TEST(Base64, EncodeToBufferNeedsRoomForOneMore)
{
    char buffer[8] = {};
    // Three bytes encode to four characters, yet a size of 4 is refused and 5 is accepted; the
    // result counts the four characters only.
    EXPECT_EQ(Base64EncodeToBuffer(Bytes("Man"), 3, buffer, 4), -1);
    EXPECT_EQ(Base64EncodeToBuffer(Bytes("Man"), 3, buffer, 5), 4);
    EXPECT_EQ(std::string(buffer, 4), "TWFu");
}

TEST(Base64, DecodingRules)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // Line breaks are skipped, the first '=' ends the reading, and an incomplete group yields its
    // whole bytes: three characters carry 18 bits, so two bytes, while a single one carries 6 and
    // yields none.
    const Case cases[] = {
        {"TW\r\nFu", "Man"}, {"TQ==xyz", "M"},         {"T", ""},     {"\r\n", ""},
        {"TWE=TWFu", "Ma"},  {"TWFu\nTWFu", "ManMan"}, {"TWF", "Ma"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Base64Decode(c.in), c.out) << c.in;

    unsigned char buffer[8] = {};
    EXPECT_EQ(Base64DecodeToBuffer(buffer, "TWFu", 4), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "Man");
    // The length bounds the count: three breaks lead the text, but a length of 2 sees two.
    EXPECT_EQ(CountLeadingLineBreaks("\r\n\rx", 4), 3);
    EXPECT_EQ(CountLeadingLineBreaks("\r\n\rx", 2), 2);

    std::string big(100000, '\0');
    // 7 is odd, so the bytes run through all 256 values; 100000 leaves one byte over after the
    // groups of three, so padding is covered too.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    EXPECT_EQ(Base64Decode(Base64Encode(big)), big);
}

TEST(Md5, KnownDigests)
{
    struct Case {
        std::string in;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexOf(c.in), c.hex) << c.in;

    // Fed in uneven pieces, the digest is the same as in one piece.
    const std::string text(1000, 'q');
    MD5Context context;
    MD5Init(&context);
    // The pieces are 1, 3, 7 and so on up to 255, which makes 502 bytes; the next step of 511 is
    // cut to the remaining 498. Several pieces cross a 64-byte block boundary.
    for (size_t pos = 0, step = 1; pos < text.size(); pos += step, step = step * 2 + 1)
        MD5Update(&context, Bytes(text) + pos, static_cast<unsigned int>(std::min(step, text.size() - pos)));
    unsigned char digest[16];
    MD5Final(digest, &context);
    char hex[32];
    Md5DigestToHex(digest, hex);
    EXPECT_EQ(std::string(hex, 32), HexOf(text));
}

TEST(Md5, HmacOfThePublishedCases)
{
    struct Case {
        std::string key;
        std::string data;
        const char* hex;
    };
    // The 80-byte key exceeds MD5's 64-byte block, so HMAC hashes it before use.
    const Case cases[] = {
        {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    for (const Case& c : cases) {
        unsigned char digest[16];
        HmacMd5(Bytes(c.data), static_cast<int>(c.data.size()), Bytes(c.key), static_cast<int>(c.key.size()),
                digest);
        char hex[32];
        Md5DigestToHex(digest, hex);
        EXPECT_EQ(std::string(hex, 32), c.hex) << c.data;
    }
}

TEST(Md5, FileFromItsCurrentPosition)
{
    TempDir dir;
    const std::string path = dir.File("f.bin");
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    const std::string content = "xxabc";
    std::fwrite(content.data(), 1, content.size(), file);
    std::fseek(file, 0, SEEK_END);
    char hex[32];
    // Nothing is left to read, so the digest is that of empty input; from offset 2 below it is
    // that of "abc".
    Md5FileHex(file, hex); // already at its end
    EXPECT_EQ(std::string(hex, 32), "d41d8cd98f00b204e9800998ecf8427e");
    std::fseek(file, 2, SEEK_SET);
    Md5FileHex(file, hex);
    EXPECT_EQ(std::string(hex, 32), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(std::fseek(file, 0, SEEK_SET), 0); // still open
    std::fclose(file);
}

TEST(Md5, BuilderChainsAndDigestsEveryTime)
{
    CMD5Builder builder;
    builder.Append("a").Append("bc");
    EXPECT_EQ(builder.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // The second call must match the first: reading the digest does not use up the collected text.
    EXPECT_EQ(builder.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    CMD5Builder ints;
    // The integer is added as decimal text and a null text adds nothing, which leaves "-5x".
    ints.AppendInt(-5).AppendText(nullptr).AppendText("x");
    EXPECT_EQ(ints.HexDigest(), HexOf("-5x"));
}

} // namespace
