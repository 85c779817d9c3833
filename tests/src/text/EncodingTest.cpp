#include "src/text/Encoding.h"

#include "platform/base/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

TEST(Encoding, GbkAndUtf8InPlace)
{
    CString text(Bytes({0xD6, 0xD0}));
    GbkToUtf8(text);
    EXPECT_EQ(text.str(), Bytes({0xE4, 0xB8, 0xAD}));
    Utf8ToGbk(text);
    EXPECT_EQ(text.str(), Bytes({0xD6, 0xD0}));

    CString empty;
    GbkToUtf8(empty);
    EXPECT_TRUE(empty.IsEmpty());

    CString literal = "创建日志文件错误!";
    const CString original = literal;
    GbkToUtf8(literal);
    EXPECT_EQ(literal.str(), reinterpret_cast<const char*>(u8"创建日志文件错误!"));
    Utf8ToGbk(literal);
    EXPECT_EQ(literal, original);
    EXPECT_EQ(GbkToUtf8String(Bytes({'a', 0xD6, 0xD0})), Bytes({'a', 0xE4, 0xB8, 0xAD}));
}

TEST(Encoding, BadSequencesKeepTheRestOfTheText)
{
    CString gbk(Bytes({'a', 0xFF, 'b', 0xD6, 0xD0}));
    GbkToUtf8(gbk);
    const std::string utf8 = gbk.str();
    EXPECT_EQ(utf8.substr(0, 1), "a");
    EXPECT_NE(utf8.find('b'), std::string::npos);
    EXPECT_EQ(utf8.substr(utf8.size() - 3), Bytes({0xE4, 0xB8, 0xAD}));

    CString broken(Bytes({'x', 0xE4, 0xB8, 'y', 0xE4, 0xB8, 0xAD}));
    Utf8ToGbk(broken);
    const std::string back = broken.str();
    EXPECT_EQ(back.front(), 'x');
    EXPECT_NE(back.find('y'), std::string::npos);
    EXPECT_EQ(back.substr(back.size() - 2), Bytes({0xD6, 0xD0}));
}

TEST(Encoding, UrlEncodeAndDecode)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const Case encode[] = {
        {"a b+c=/", "a%20b+c%3D/"},
        {Bytes({0xD6}), "%D6"},
        {"-._~[]/?:+$@", "-._~[]/?:+$@"},
        {"%&#\n", "%25%26%23%0A"},
        {"", ""},
    };
    for (const Case& c : encode)
        EXPECT_EQ(UrlEncode(c.in), c.out) << c.in;
    EXPECT_EQ(UrlEncode("abc", 0), "");

    const Case decode[] = {
        {"a%41%zzb", "aA"}, {"1+1", "1+1"}, {"ab%4", "ab"}, {"%d6%D0", Bytes({0xD6, 0xD0})}, {"", ""}};
    for (const Case& c : decode)
        EXPECT_EQ(UrlDecode(c.in), c.out) << c.in;
    const std::string long_text(10000, '=');
    EXPECT_EQ(UrlDecode(UrlEncode(long_text)), long_text);

    char buffer[8];
    int count = -1;
    UrlDecodeToBuffer("x%41", 4, buffer, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(buffer, 2), "xA");
}

TEST(Encoding, HexDigits)
{
    EXPECT_EQ(HexDigitValue('G'), -1);
    EXPECT_EQ(HexDigitValueOrZero('G'), 0);
    EXPECT_EQ(HexDigitValue('f'), 15);
    EXPECT_EQ(HexDigitValue('A'), 10);

    unsigned char out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    int capacity = 1;
    HexToBytes("0a1", out, &capacity);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0xEE);
    out[0] = 0xEE;
    capacity = 0;
    HexToBytes("0a1", out, &capacity);
    EXPECT_EQ(out[0], 0xEE);
    capacity = 4;
    HexToBytes("ffzz", out, &capacity);
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0x00);
}

TEST(Encoding, UnicodeEscapes)
{
    EXPECT_EQ(UnicodeEscapesToBytes("x\\u4e2dy", 8), Bytes({'x', 0x4E, 0x2D, 'y'}));
    EXPECT_EQ(UnicodeEscapesToBytes("\\u4e", 4), "\\u4e"); // cut short: left as it is
    unsigned short units[16] = {};
    EXPECT_EQ(UnicodeEscapesToUtf16("a\\u00e9\\uzz12", 13, units), 13);
    EXPECT_EQ(units[0], 'a');
    EXPECT_EQ(units[1], 0x00E9);
    EXPECT_EQ(units[2], 0x0012);
}

TEST(Encoding, UriClasses)
{
    for (char c : std::string("$-_.+!*'(),"))
        EXPECT_TRUE(IsUriUnreservedChar(c)) << c;
    EXPECT_FALSE(IsUriUnreservedChar('/'));
    EXPECT_FALSE(IsUriUnreservedChar('='));
    EXPECT_TRUE(IsUriKeptChar('@'));
    EXPECT_FALSE(IsUriKeptChar('%'));
    EXPECT_TRUE(IsUriSegmentChar('&'));
    EXPECT_FALSE(IsUriSegmentChar('?'));
    EXPECT_FALSE(IsUriSegmentChar('\0'));
    EXPECT_FALSE(IsUriKeptChar(static_cast<char>(0xC1)));
}

TEST(Encoding, Utf16ToUtf8)
{
    struct Case {
        std::vector<unsigned short> source;
        int lenient;
        int targetSize;
        int result;
        std::string written;
    };
    const Case cases[] = {
        {{0x00E9}, 0, 8, 0, Bytes({0xC3, 0xA9})},
        {{0xD83D, 0xDE00}, 0, 8, 0, Bytes({0xF0, 0x9F, 0x98, 0x80})},
        {{0xDC00}, 0, 8, 3, ""},
        {{0xDC00}, 1, 8, 0, Bytes({0xED, 0xB0, 0x80})},
        {{0x00E9}, 0, 1, 2, ""},
        {{0xD800}, 1, 8, 1, ""},
        {{'a', 0x4E2D}, 0, 8, 0, Bytes({'a', 0xE4, 0xB8, 0xAD})},
    };
    for (const Case& c : cases) {
        std::vector<unsigned short> source = c.source;
        source.push_back(0);
        unsigned char target[8] = {};
        EXPECT_EQ(Utf16_To_Utf8(source.data(), target, c.targetSize, c.lenient), c.result);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(target), c.written.size()), c.written);
        if (c.written.size() < sizeof target) {
            EXPECT_EQ(target[c.written.size()], 0);
        }
    }
    EXPECT_EQ(Utf16_To_Utf8(nullptr, nullptr, 0, 0), 4);
}

TEST(Encoding, Utf8ToUtf16)
{
    struct Case {
        std::string source;
        int lenient;
        int targetSize;
        int result;
        std::vector<unsigned short> written;
    };
    const Case cases[] = {
        {Bytes({0xE4, 0xB8}), 0, 16, 1, {}},
        {Bytes({0xED, 0xA0, 0x80}), 0, 16, 3, {}},
        {Bytes({0xED, 0xA0, 0x80}), 1, 16, 0, {0xFFFD}},
        {Bytes({0xC0, 0x80, 'a'}), 0, 16, 0, {0x0000, 'a'}},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), 0, 16, 0, {0xD83D, 0xDE00}},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), 0, 2, 2, {}},
        {"ab", 0, 2, 2, {'a'}},
    };
    for (const Case& c : cases) {
        unsigned short target[8] = {0x7777, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777};
        EXPECT_EQ(Utf8_To_Utf16(reinterpret_cast<const unsigned char*>(c.source.c_str()), target,
                                c.targetSize, c.lenient),
                  c.result)
            << c.source;
        for (size_t i = 0; i < c.written.size(); ++i)
            EXPECT_EQ(target[i], c.written[i]) << c.source << " unit " << i;
        EXPECT_EQ(target[c.written.size()], 0x7777);
    }
}

} // namespace
