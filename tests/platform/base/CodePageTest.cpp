#include <gtest/gtest.h>

#include <string>

#include "platform/base/CodePage.h"

TEST(CodePage, GbkRoundTripsThroughUtf16AndUtf8)
{
    const char* samples[] = {"", "abc", "中文运单", "乗\\", "€", "混合 text 123 ￥"};
    for (const char* gbk : samples) {
        std::u16string wide = platform::GbkToUtf16String(gbk);
        EXPECT_EQ(platform::Utf16ToGbkString(wide), gbk);
        std::string utf8 = platform::GbkToUtf8String(gbk);
        EXPECT_EQ(platform::Utf8ToGbkString(utf8), gbk);
    }
    EXPECT_EQ(platform::GbkToUtf8String("中文"), std::string("\xe4\xb8\xad\xe6\x96\x87"));
}

TEST(CodePage, InvalidInputBecomesReplacementAndTheRestSurvives)
{
    // A lone lead byte in the middle, a bad UTF-8 byte, and a sequence cut at the end.
    EXPECT_EQ(platform::GbkToUtf8String("a\x81 b"), std::string("a\xef\xbf\xbd b"));
    EXPECT_EQ(platform::Utf8ToGbkString("x\xff" "y"), std::string("x?y"));
    EXPECT_EQ(platform::Utf8ToGbkString("z\xe4\xb8"), std::string("z??"));
    EXPECT_EQ(platform::GbkToUtf16String("\xd6"), std::u16string(u"\xfffd"));
    // A character GBK cannot hold.
    EXPECT_EQ(platform::Utf8ToGbkString("\xf0\x9f\x98\x80!"), std::string("?!"));
}

TEST(CodePage, OutputsLongerThanACleanTextNeedStillComeWhole)
{
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    struct Case {
        std::string gbk;
        std::string utf8;
        size_t utf16Units;
    };
    // One GBK byte becomes three UTF-8 bytes: the euro sign, and a byte no character starts with.
    const Case cases[] = {
        {repeated("\x80", 5000), repeated("\xe2\x82\xac", 5000), 5000},
        {repeated("\xff", 5000), repeated("\xef\xbf\xbd", 5000), 5000},
        {repeated("a\x80", 3000) + "\xd6\xd0", repeated("a\xe2\x82\xac", 3000) + "\xe4\xb8\xad", 6001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::GbkToUtf8String(c.gbk), c.utf8) << c.gbk.size();
        EXPECT_EQ(platform::GbkToUtf16String(c.gbk).size(), c.utf16Units);
    }
}

// Texts all ASCII but for one character, wherever it sits and however long the text: the part
// outside ASCII is converted, the rest kept byte for byte, zero bytes too.
TEST(CodePage, OneCharacterOutsideAsciiIsConvertedWhereverItSits)
{
    struct Piece {
        std::string gbk;
        std::string utf8;
    };
    const Piece pieces[] = {
        {"\xd6\xd0", "\xe4\xb8\xad"}, // 中
        {"?", "\xff"},                 // a byte no UTF-8 character starts with
    };
    for (const Piece& piece : pieces)
        for (size_t length = 0; length <= 19; ++length)
            for (size_t at = 0; at <= length; ++at) {
                std::string ascii(length, 'a');
                for (size_t i = 0; i < length; ++i)
                    ascii[i] = static_cast<char>(i % 3 == 2 ? '\0' : 0x7f - i);
                const std::string gbk = ascii.substr(0, at) + piece.gbk + ascii.substr(at);
                const std::string utf8 = ascii.substr(0, at) + piece.utf8 + ascii.substr(at);
                EXPECT_EQ(platform::Utf8ToGbkString(utf8), gbk) << length << " " << at;
                if (piece.gbk != "?")
                    EXPECT_EQ(platform::GbkToUtf8String(gbk), utf8) << length << " " << at;
                EXPECT_EQ(platform::Utf8ToGbkString(ascii), ascii) << length;
                EXPECT_EQ(platform::GbkToUtf8String(ascii), ascii) << length;
            }
}

TEST(CodePage, WindowsEntryPointsQuerySizeAndCountTheTerminator)
{
    const char* gbk = "运单";
    int needed = MultiByteToWideChar(CP_ACP, 0, gbk, -1, nullptr, 0);
    ASSERT_EQ(needed, 3);
    char16_t wide[8] = {};
    ASSERT_EQ(MultiByteToWideChar(936, 0, gbk, -1, wide, 8), 3);
    EXPECT_EQ(std::u16string(wide), u"运单");
    EXPECT_EQ(MultiByteToWideChar(936, 0, gbk, -1, wide, 2), 0) << "too small a buffer fails";

    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    ASSERT_EQ(bytes, 7);
    char utf8[16] = {};
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, 16, nullptr, nullptr), 7);
    EXPECT_EQ(std::string(utf8), std::string("\xe8\xbf\x90\xe5\x8d\x95"));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", 2, wide, 8), 2);
}
