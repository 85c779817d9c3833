#include "src/text/StrUtil.h"

#include "src/http/MemBuffer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>

namespace
{

TEST(StrUtil, CharacterClassesIgnoreHighBytes)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_FALSE(IsAlphaChar(c) || IsAsciiChar(c) || IsControlChar(c) || IsDigitChar(c) ||
                     IsHexDigitChar(c) || IsSpaceChar(c) || IsBase64Char(c) || IsDigitOrDotChar(c))
            << b;
    }
    EXPECT_FALSE(IsAsciiChar('\0'));
    EXPECT_TRUE(IsControlChar('\x7f'));
    EXPECT_TRUE(IsSpaceChar('\v'));
    EXPECT_TRUE(IsBase64Char('='));
    EXPECT_FALSE(IsBase64Char('-'));
}

TEST(StrUtil, NumberAndIntegerTexts)
{
    EXPECT_TRUE(IsNumberString(nullptr));
    EXPECT_TRUE(IsNumberString(""));
    EXPECT_TRUE(IsNumberString("1.5e3"));
    EXPECT_TRUE(IsNumberString(" -2"));
    EXPECT_FALSE(IsNumberString("12abc"));
    EXPECT_FALSE(IsNumberString("1 "));

    struct Case {
        const char* text;
        int length;
        bool expected;
    };
    const Case cases[] = {{"-12", 3, true},  {"-", 1, false}, {"+a", 2, false}, {"12x", 2, true},
                          {"12x", 3, false}, {"", 0, true},   {"-1", 0, false}, {"+5", 2, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsIntegerText(c.text, c.length), c.expected) << c.text << " " << c.length;
}

TEST(StrUtil, PositiveIntAndDigitComparison)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case positive[] = {{"12", true},
                             {"0", false},
                             {"000", false},
                             {"", false},
                             {"1a", false},
                             {"-1", false},
                             {"99999999999999999999", true}};
    for (const Case& c : positive)
        EXPECT_EQ(IsPositiveIntString(c.text), c.expected) << c.text;

    struct Cmp {
        const char* a;
        const char* b;
        int expected;
    };
    const Cmp cmp[] = {{"10", "9", 1},
                       {"007", "7", 0},
                       {"1x", "2", -1},
                       {"2", "1x", -1},
                       {"3", "12", -1},
                       {"", "0", 0},
                       {"2147483648", "2147483649", -1}, // ids beyond the int range differ
                       {"9999999999", "9999999999", 0}};
    for (const Cmp& c : cmp)
        EXPECT_EQ(CompareDigitStrings(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(StrUtil, AtoiClampsLikeTheProgramExpects)
{
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"42", 42},
                          {"  -7x", -7},
                          {"", 0},
                          {"abc", 0},
                          {"3000000000", INT_MAX},
                          {"-3000000000", INT_MIN},
                          {"2147483647", INT_MAX},
                          {"+12", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(AtoiClamp(c.text), c.expected) << c.text;
    EXPECT_EQ(AtoiClamp(nullptr), 0);
}

TEST(StrUtil, SkippingWhiteSpace)
{
    EXPECT_EQ(SkipLws("\t\r\n x", 5), 4);
    EXPECT_EQ(SkipLws("\r\nx", 3), 0);
    EXPECT_EQ(SkipLws("  ", 2), 2);
    EXPECT_EQ(SkipLws("\r\n ", 3), 0); // folding is only seen with at least four bytes
    EXPECT_EQ(SkipLws(" \r\n", 3), 1);
    const char* text = " \t\n\v\f\rx";
    EXPECT_EQ(SkipSpaces(text), text + 6);
}

TEST(StrUtil, PrefixesAndSeparators)
{
    EXPECT_EQ(KeepNumberPrefix("12.5.3"), "12.5");
    EXPECT_EQ(KeepNumberPrefix("7kg"), "7");
    EXPECT_EQ(KeepNumberPrefix("x"), "");
    EXPECT_EQ(StripDateSeparators("2024-01-05 10:20:30"), "20240105102030");
}

TEST(StrUtil, TrimmingAndCase)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case trims[] = {{"  a b  ", "a b"}, {"a   ", "a"}, {"   ", ""}, {"", ""}, {"\v\fx\r\n", "x"}};
    for (const Case& c : trims) {
        std::string s = c.in;
        TrimString(s);
        EXPECT_EQ(s, c.out) << '[' << c.in << ']';
    }
    std::string s = "xx1x";
    TrimChar(s, 'x');
    EXPECT_EQ(s, "1");
    s = "xxx";
    TrimChar(s, 'x');
    EXPECT_EQ(s, "");
    s = "xx1x";
    TrimCharLeft(s, 'x');
    EXPECT_EQ(s, "1x");

    char buffer[16] = "  ab";
    TrimLeftC(buffer);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(std::memcmp(buffer, "ab\0", 3), 0);
    char vt[16] = "ab \v";
    TrimRightC(vt); // VT is not removed by the C-string form
    EXPECT_STREQ(vt, "ab \v");
    TrimLeftC(nullptr);

    s = "AbC\xD6";
    StrToLower(s);
    EXPECT_EQ(s, "abc\xD6");
    StrToUpper(s);
    EXPECT_EQ(s, "ABC\xD6");
}

TEST(StrUtil, SplitKeepsEmptyPieces)
{
    std::vector<std::string> pieces{"keep"};
    SplitString("a,b,,c,", ",", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"keep", "a", "b", "", "c", ""}));
    pieces.clear();
    SplitString("", ",", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{""}));
    pieces.clear();
    SplitString("a;b,c", "", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a;b,c"}));
    pieces.clear();
    SplitString("a;b,c", ",;", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(StrUtil, NumberTextNormalisation)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"00012.3400", "12.34"}, {".5", "0.5"}, {"12.000", "12"}, {"100", "100"},
                          {"0000", "0"},           {"", "0"},     {"0.000", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(TrimNumberText(c.in), c.out) << c.in;
}

TEST(StrUtil, HexAndBase32Values)
{
    EXPECT_EQ(HexTextValue("1A"), 26u);
    EXPECT_EQ(HexTextValue("ff"), 255u);
    EXPECT_EQ(HexTextValue("1G"), 0xFFFFFFFFu);
    EXPECT_EQ(HexTextValue(""), 0u);
    EXPECT_EQ(HexTextValue("100000001"), 1u); // wraps modulo 2^32
    EXPECT_EQ(Base32TextValue("10"), 32);
    EXPECT_EQ(Base32TextValue("Z"), 35);
    EXPECT_EQ(Base32TextValue("-1"), 1);
}

TEST(StrUtil, FormatsBrokenDownTime)
{
    struct tm t {
    };
    t.tm_year = 124;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    EXPECT_EQ(FormatTmText(t), "2024-01-05 07:08:09");
}

TEST(StrUtil, VerificationCodes)
{
    for (const char* purpose : {"register", "login", "track"}) {
        const std::string code = MakeVerificationCode(purpose);
        ASSERT_EQ(code.size(), 6u);
        EXPECT_EQ(code.find_first_not_of("123456789"), std::string::npos) << code;
    }
    const std::string v = MakeVerificationCode("v_code");
    EXPECT_EQ(v.size(), 8u);
    EXPECT_EQ(v.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(MakeVerificationCode("other"), "");
}

TEST(StrUtil, MakeDirectoriesCreatesEachLevel)
{
    TempDir dir;
    const std::string root = dir.Path() + "t";
    const std::string path = root + "/a/b/c";
    EXPECT_EQ(MakeDirectories(path), 0);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(MakeDirectories(path + "/"), 0);
    const std::string longPath = root + "/" + std::string(200, 'x') + "/" + std::string(200, 'y');
    EXPECT_EQ(MakeDirectories(longPath), 0); // longer than the old 256-byte work buffer
    EXPECT_TRUE(std::filesystem::is_directory(longPath));
}

TEST(MemBuffer, ReserveAppendAssign)
{
    CMemBuffer buffer;
    char* block = buffer.Reserve(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(buffer.Reserve(50), block);
    EXPECT_EQ(buffer.GetCapacity(), 100);

    CMemBuffer small;
    small.Reserve(10);
    char* assigned = small.Assign("0123456789", 10);
    EXPECT_EQ(small.GetCapacity(), 11);
    EXPECT_STREQ(assigned, "0123456789");
    EXPECT_EQ(small.GetSize(), 10);

    CMemBuffer grow;
    EXPECT_EQ(grow.Append(nullptr, 3), -1);
    EXPECT_EQ(grow.Append("ab", 0), -1);
    EXPECT_EQ(grow.Append("ab", 2), 2);
    EXPECT_EQ(grow.Append("cd", 2), 4);
    EXPECT_EQ(std::memcmp(grow.GetData(), "abcd", 4), 0);
    EXPECT_EQ(grow.GetCapacity(), 4);
}

} // namespace
