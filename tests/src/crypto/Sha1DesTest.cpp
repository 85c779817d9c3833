// The peer in these tests is libcrypto, linked by the tests only.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "src/crypto/Des.h"
#include "src/crypto/Sha1Hasher.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{

// Writes the high half of each byte first, so 0xa9 becomes "a9", the form of the expected texts in
// this file.
std::string Hex(const unsigned char* bytes, size_t n)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 15]);
    }
    return out;
}

// Takes two digits at a time and drops an odd last one. std::stoi throws when a pair does not
// start with a hex digit, so a mistyped vector ends the test instead of passing unnoticed.
std::string Unhex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The pointer borrows the string's storage: a temporary passed here lasts only to the end of the
// calling statement.
const unsigned char* U(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The reference digest: libcrypto sets n to the digest length, 20 for SHA-1, so the result has 40
// hex digits.
std::string PeerSha1(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha1(), nullptr);
    return Hex(digest, n);
}

// The reference for HmacSha1Hex, which takes its key and data in the same order.
std::string PeerHmac(const std::string& key, const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), U(data), data.size(), digest, &n);
    return Hex(digest, n);
}

TEST(Sha1, PublishedVectors)
{
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    CSha1Hasher hasher;
    // One million 'a' in 1000 calls. As 1000 is 15 blocks of 64 bytes and 40 more, a partly filled
    // block has to be carried from call to call.
    const std::string thousand(1000, 'a');
    for (int i = 0; i < 1000; ++i)
        hasher.Update(U(thousand), 1000);
    hasher.Final();
    char report[CSha1Hasher::kReportSize];
    hasher.ReportHash(report, CSha1Hasher::kReportHex);
    EXPECT_STREQ(report, "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Sha1, Rfc2202HmacCases)
{
    struct Case {
        std::string key, data, mac;
    };
    // The keys are shorter and longer than the 64-byte block; the 80-byte ones are hashed first.
    // The truncation case still expects all 40 digits.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {Unhex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
         "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        EXPECT_EQ(
            HmacSha1Hex(U(c.key), static_cast<int>(c.key.size()), U(c.data), static_cast<int>(c.data.size())),
            c.mac);
    }
}

TEST(Sha1, ReportsAndFiles)
{
    CSha1Hasher hasher;
    hasher.Update(U(std::string("abc")), 3);
    hasher.Final();
    char report[CSha1Hasher::kReportSize];
    // The digits form writes each byte in decimal without padding or separator: a9 99 3e 36
    // becomes 169 153 62 54, the start of the expected text.
    hasher.ReportHash(report, CSha1Hasher::kReportDigits);
    EXPECT_STREQ(report, "1691536254716129106186623711312080194108156208216157");
    // An unknown type puts a message into the buffer in place of the hash.
    hasher.ReportHash(report, 2);
    EXPECT_STREQ(report, "Error: Unknown report type!");
    // A null buffer has to be tolerated; getting past this call is the whole check.
    hasher.ReportHash(nullptr, 0);

    TempDir dir;
    const std::string path = dir.File("/data.bin");
    // 20011 is no multiple of 64, so the file ends in a partly filled block of 43 bytes.
    std::string content;
    for (int i = 0; i < 20011; ++i)
        content.push_back(static_cast<char>(i * 7));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before HashFile reads it.
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    CSha1Hasher file;
    ASSERT_TRUE(file.HashFile(path.c_str()));
    // HashFile only feeds the data; the digest still has to be completed before it is reported.
    file.Final();
    file.ReportHash(report, CSha1Hasher::kReportHex);
    EXPECT_EQ(std::string(report), PeerSha1(content));
    EXPECT_FALSE(file.HashFile(nullptr));
    EXPECT_FALSE(file.HashFile(dir.File("/missing").c_str()));
}

TEST(Sha1, EqualsLibcryptoOnRandomInputsFedInPieces)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20260);
    std::vector<size_t> lengths;
    // Every length up to 200 is tried because the padding depends on it: the marker and the length
    // field take 9 bytes, so 55 bytes of data still fit one block and 56 need a second.
    for (size_t n = 0; n <= 200; ++n)
        lengths.push_back(n);
    lengths.insert(lengths.end(), {1000, 4095, 4096, 65537, 1000003});
    for (const size_t n : lengths) {
        std::string data(n, '\0');
        for (char& c : data)
            c = static_cast<char>(random());
        CSha1Hasher hasher;
        for (size_t at = 0; at < n;) {
            // Pieces of 1 to 97 bytes fall on both sides of the 64-byte block, and the minimum
            // cuts the last one to what is left. For n = 0 the loop never runs, so Final is called
            // without data.
            const size_t piece = std::min<size_t>(n - at, random() % 97 + 1);
            hasher.Update(U(data) + at, static_cast<unsigned>(piece));
            at += piece;
        }
        hasher.Final();
        unsigned char digest[20];
        hasher.GetHash(digest);
        ASSERT_EQ(Hex(digest, 20), PeerSha1(data)) << n;
        // Keys of 0 to 149 bytes, so both those padded to a block and those hashed first occur.
        std::string key(random() % 150, '\0');
        for (char& c : key)
            c = static_cast<char>(random());
        ASSERT_EQ(HmacSha1Hex(U(key), static_cast<int>(key.size()), U(data), static_cast<int>(n)),
                  PeerHmac(key, data))
            << n << " key " << key.size();
    }
}

TEST(Des, StandardOrderMeetsPublishedVectors)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    // The second and third cases set just the first and just the last bit of the block, so a
    // reversed bit numbering would show.
    const Case cases[] = {
        {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
        {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
        {"0101010101010101", "0000000000000001", "166b40b44aba4bd6"},
        {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
        {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = Unhex(c.key);
        const std::string plain = Unhex(c.plain);
        unsigned char out[8];
        ASSERT_EQ(DesEncrypt<DesBitOrder::Standard>(out, U(plain), 8, U(key), 8), 8);
        EXPECT_EQ(Hex(out, 8), c.cipher);
        unsigned char back[8];
        // The decryption starts from the ciphertext just made, so each vector is checked both
        // ways.
        ASSERT_EQ(DesDecrypt<DesBitOrder::Standard>(back, out, 8, U(key), 8), 8);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 8), plain);
    }
}

TEST(Des, StandardOrderEqualsLibcryptoSingleAndTwoKeyTriple)
{
    std::mt19937 random(46);
    for (int round = 0; round < 200; ++round) {
        unsigned char key[16];
        unsigned char block[8];
        for (unsigned char& b : key)
            b = static_cast<unsigned char>(random());
        for (unsigned char& b : block)
            b = static_cast<unsigned char>(random());
        DES_cblock k1;
        DES_cblock k2;
        std::memcpy(k1, key, 8);
        std::memcpy(k2, key + 8, 8);
        DES_key_schedule s1;
        DES_key_schedule s2;
        // Random keys seldom have the odd parity that the checked call demands; DES ignores the
        // parity bits, so the unchecked one is used.
        DES_set_key_unchecked(&k1, &s1);
        DES_set_key_unchecked(&k2, &s2);
        DES_cblock in;
        std::memcpy(in, block, 8);
        DES_cblock single;
        DES_ecb_encrypt(&in, &single, &s1, DES_ENCRYPT);
        DES_cblock triple;
        // The first schedule is passed again as the third: encrypt with k1, decrypt with k2,
        // encrypt with k1, the two-key form.
        DES_ecb3_encrypt(&in, &triple, &s1, &s2, &s1, DES_ENCRYPT);
        unsigned char ours[8];
        // The key length picks the form: 8 uses the first half of the buffer alone, 16 uses both
        // halves.
        ASSERT_EQ(DesEncrypt<DesBitOrder::Standard>(ours, block, 8, key, 8), 8);
        ASSERT_EQ(std::memcmp(ours, single, 8), 0) << round;
        ASSERT_EQ(DesEncrypt<DesBitOrder::Standard>(ours, block, 8, key, 16), 8);
        ASSERT_EQ(std::memcmp(ours, triple, 8), 0) << round;
        unsigned char back[8];
        ASSERT_EQ(DesDecrypt<DesBitOrder::Standard>(back, ours, 8, key, 16), 8);
        ASSERT_EQ(std::memcmp(back, block, 8), 0) << round;
    }
}

TEST(Des, BitOrderMappings)
{
    const unsigned char byte[2] = {0x01, 0x80};
    unsigned char bits[16];
    // The program's order puts a byte's lowest bit first, so 0x01 sets position 0 and 0x80
    // position 15. The standard order puts the highest first, which moves them to 7 and 8.
    DesBytesToBits<DesBitOrder::Program>(byte, 2, bits);
    EXPECT_EQ(bits[0], 1);
    EXPECT_EQ(bits[7], 0);
    EXPECT_EQ(bits[15], 1);
    DesBytesToBits<DesBitOrder::Standard>(byte, 2, bits);
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[7], 1);
    EXPECT_EQ(bits[8], 1);
    unsigned char back[2];
    // The bits still hold the standard expansion from above; packing them in the same order has to
    // restore both bytes.
    DesBitsToBytes<DesBitOrder::Standard>(bits, 2, back);
    EXPECT_EQ(back[0], 0x01);
    EXPECT_EQ(back[1], 0x80);
    // An S-box output of 1 in box 0 leaves the box as bit 0 in the program's order, bit 3 in the
    // standard one; the two differ after P.
    unsigned char in[32] = {};
    // All-zero data and key bits read the same in either direction, so a difference in the results
    // comes from the round itself and not from its input.
    unsigned char key[48] = {};
    unsigned char program[32];
    unsigned char standard[32];
    DesRoundFunction<DesBitOrder::Program>(in, program, key);
    DesRoundFunction<DesBitOrder::Standard>(in, standard, key);
    EXPECT_NE(std::memcmp(program, standard, 32), 0);
}

TEST(Des, ProgramOrderEdgeCasesAndRoundTrips)
{
    const unsigned char key8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned char key16[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const unsigned char text[5] = {'h', 'e', 'l', 'l', 'o'};
    unsigned char out[8];
    // Five bytes are filled up to one block of eight. Refused with -1 below are a ciphertext that
    // is no whole number of blocks, an empty text and a null output.
    EXPECT_EQ(DesEncrypt(out, text, 5, key8, 8), 8);
    EXPECT_EQ(DesDecrypt(out, out, 5, key8, 8), -1);
    EXPECT_EQ(DesEncrypt(out, text, 0, key8, 8), -1);
    EXPECT_EQ(DesEncrypt(nullptr, text, 5, key8, 8), -1);
    unsigned char standard[8];
    ASSERT_EQ(DesEncrypt<DesBitOrder::Standard>(standard, text, 5, key8, 8), 8);
    EXPECT_NE(std::memcmp(out, standard, 8), 0) << "the program's order is not standard DES";

    std::mt19937 random(7);
    // Eight blocks under each key length; without a template argument the calls use the program's
    // order.
    for (const int keyLength : {8, 16}) {
        const unsigned char* key = keyLength == 8 ? key8 : key16;
        std::vector<unsigned char> plain(64);
        for (unsigned char& b : plain)
            b = static_cast<unsigned char>(random());
        std::vector<unsigned char> cipher(64);
        std::vector<unsigned char> back(64);
        ASSERT_EQ(DesEncrypt(cipher.data(), plain.data(), 64, key, keyLength), 64);
        ASSERT_EQ(DesDecrypt(back.data(), cipher.data(), 64, key, keyLength), 64);
        EXPECT_EQ(back, plain) << keyLength;
    }
    // Sixteen bytes switch to the triple form, eight back to the single one; a 16-byte key whose
    // halves are equal is the single form, as EDE with one key is.
    const unsigned char twice[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char a[8];
    unsigned char b[8];
    unsigned char c[8];
    // With equal halves the middle decryption undoes the first encryption, which leaves one
    // encryption under that key. Running 16, 8 and 16 byte keys in turn also shows that no call
    // depends on the key before it.
    ASSERT_EQ(DesEncrypt(a, text, 5, key16, 16), 8);
    ASSERT_EQ(DesEncrypt(b, text, 5, key8, 8), 8);
    ASSERT_EQ(DesEncrypt(c, text, 5, twice, 16), 8);
    EXPECT_NE(std::memcmp(a, b, 8), 0);
    EXPECT_EQ(std::memcmp(b, c, 8), 0);
}

} // namespace
