#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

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
    EXPECT_EQ(platform::Utf8ToGbkString("x\xff"
                                        "y"),
              std::string("x?y"));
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
        {"?", "\xff"},                // a byte no UTF-8 character starts with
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
                if (piece.gbk != "?") {
                    EXPECT_EQ(platform::GbkToUtf8String(gbk), utf8) << length << " " << at;
                }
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

namespace
{

// What the system converter makes of a text, or nothing when it refuses any of it.
std::optional<std::string> SystemConverted(const char* to, const char* from, const std::string& text)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    const size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

// Every one- and two-byte GBK code, alone and in a text of all of them with ASCII between:
// each direction gives what the system converter gives.
TEST(CodePage, EveryGbkCharacterConvertsAsTheSystemConverterDoes)
{
    std::vector<std::string> characters;
    for (int b = 0x80; b <= 0xFF; ++b)
        characters.push_back(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F)
                characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    std::string gbkText;
    std::string utf8Text;
    size_t held = 0;
    for (const std::string& gbk : characters) {
        const std::optional<std::string> utf8 = SystemConverted("UTF-8", "CP936", gbk);
        const std::optional<std::string> utf16 = SystemConverted("UTF-16LE", "CP936", gbk);
        if (!utf8 || !utf16)
            continue;
        ++held;
        const std::u16string wide(reinterpret_cast<const char16_t*>(utf16->data()), utf16->size() / 2);
        EXPECT_EQ(platform::GbkToUtf8String(gbk), *utf8) << std::hex << static_cast<unsigned char>(gbk[0]);
        EXPECT_EQ(platform::GbkToUtf16String(gbk), wide);
        const std::optional<std::string> back = SystemConverted("CP936", "UTF-8", *utf8);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(platform::Utf8ToGbkString(*utf8), *back);
        EXPECT_EQ(platform::Utf16ToGbkString(wide), *back);
        gbkText += gbk + static_cast<char>('a' + held % 26);
        utf8Text += *utf8 + static_cast<char>('a' + held % 26);
    }
    EXPECT_GT(held, 21000u);
    EXPECT_EQ(platform::GbkToUtf8String(gbkText), utf8Text);
    EXPECT_EQ(platform::Utf8ToGbkString(utf8Text), SystemConverted("CP936", "UTF-8", utf8Text).value());
    EXPECT_EQ(platform::Utf16ToUtf8String(platform::GbkToUtf16String(gbkText)), utf8Text);
}

// Characters the table path must leave to the converter's replacement rule, among Chinese text.
TEST(CodePage, ABadUnitAmongChineseTextIsReplacedAndTheRestKept)
{
    const std::string zhong = "\xe4\xb8\xad"; // 中 in UTF-8
    const std::string zhongGbk = "\xd6\xd0";
    struct Case {
        std::string utf8;
        std::string gbk;
    };
    const Case toGbk[] = {
        {zhong + "\xe4\xb8", zhongGbk + "??"},                           // cut at the end
        {zhong + "\xc0\xaf" + zhong, zhongGbk + "??" + zhongGbk},        // overlong
        {zhong + "\xed\xa0\x80" + zhong, zhongGbk + "?" + zhongGbk},     // a surrogate
        {zhong + "\xf0\x9f\x98\x80" + zhong, zhongGbk + "?" + zhongGbk}, // beyond GBK's plane
        {zhong + "\xe2\x82\xac", zhongGbk + "\x80"},                     // the euro sign: one byte
    };
    for (const Case& c : toGbk)
        EXPECT_EQ(platform::Utf8ToGbkString(c.utf8), c.gbk) << c.utf8.size();
    const std::string replacement = "\xef\xbf\xbd";
    EXPECT_EQ(platform::GbkToUtf8String(zhongGbk + "\xff" + zhongGbk), zhong + replacement + zhong);
    EXPECT_EQ(platform::GbkToUtf8String(zhongGbk + "\xd6"), zhong + replacement);
    EXPECT_EQ(platform::GbkToUtf16String(zhongGbk + "\xd6\x30"), std::u16string(u"中\xfffd"
                                                                                u"0"));
    EXPECT_EQ(platform::Utf16ToGbkString(std::u16string(u"中") + char16_t(0xD800) + u"中"),
              zhongGbk + "?" + zhongGbk);
}

namespace
{

std::string Utf8Of(char32_t u)
{
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

} // namespace

// A text is offered in GBK for keeping alone exactly where the system converter takes it to GBK
// and back to the same bytes; anything it would replace or alter is refused whole.
TEST(CodePage, AReversibleGbkTextIsOfferedOnlyWhereItComesBackUnchanged)
{
    size_t offered = 0;
    std::string gbk;
    for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const std::string utf8 = Utf8Of(u) + "a";
        const std::optional<std::string> there = SystemConverted("CP936", "UTF-8", utf8);
        const std::optional<std::string> back =
            there ? SystemConverted("UTF-8", "CP936", *there) : std::nullopt;
        const bool reversible = back.has_value() && *back == utf8;
        ASSERT_EQ(platform::Utf8ToGbkReversible(utf8, gbk), reversible)
            << std::hex << static_cast<unsigned>(u);
        if (reversible) {
            ++offered;
            ASSERT_EQ(gbk, *there) << std::hex << static_cast<unsigned>(u);
            ASSERT_EQ(platform::GbkToUtf8String(gbk), utf8) << std::hex << static_cast<unsigned>(u);
        }
    }
    EXPECT_GT(offered, 21000u);
    const std::string zhong = "\xe4\xb8\xad"; // 中
    struct Case {
        std::string utf8;
        bool offered;
        std::string gbk;
    } cases[] = {
        {"", true, ""},
        {"12.50 abc", true, "12.50 abc"},
        {"No." + zhong + "7", true,
         "No.\xd6\xd0"
         "7"},
        {zhong + "\xe4\xb8", false, ""},                 // cut at the end
        {zhong + "\xc0\xaf", false, ""},                 // overlong
        {zhong + "\xed\xa0\x80", false, ""},             // a surrogate
        {zhong + "\xf0\x9f\x98\x80" + zhong, false, ""}, // beyond GBK's plane
        {zhong + "\xed\x95\x9c", false, ""},             // a Korean syllable GBK does not hold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Utf8ToGbkReversible(c.utf8, gbk), c.offered) << c.utf8;
        if (c.offered) {
            EXPECT_EQ(gbk, c.gbk) << c.utf8;
        }
    }
}

// Chinese texts of every length from a few characters to a few hundred bytes, each reused string
// first holding a longer text: each comes out whole and exactly as long as its GBK, and a text
// whose last character is cut still keeps every character before it.
TEST(CodePage, ChineseTextsOfEveryLengthComeOutWholeAndNoLonger)
{
    const auto utf8Of = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    const std::string pieces[] = {utf8Of(u8"上海市浦东新区"), "a", utf8Of(u8"北京仓 12"),
                                  utf8Of(u8"电子配件")};
    std::string reused(600, 'x');
    std::string utf8;
    for (size_t step = 0; utf8.size() < 320; ++step) {
        utf8 += pieces[step % std::size(pieces)];
        const std::optional<std::string> expected = SystemConverted("CP936", "UTF-8", utf8);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(platform::Utf8ToGbkString(utf8), *expected) << utf8.size();
        ASSERT_TRUE(platform::Utf8ToGbkReversible(utf8, reused)) << utf8.size();
        EXPECT_EQ(reused, *expected) << utf8.size();
        EXPECT_EQ(platform::Utf8ToGbkString(utf8 + "\xe4\xb8"), *expected + "??") << utf8.size();
    }
}
