// Text burnt with the bitmap font into synthetic frames, with a small GB2312 font file the test
// writes: the box darkened and glyph pixels lit in luma, 5-6-5 and scaled frames, a character
// the file does not hold skipped, the box's limits and places, and the font file loaded once,
// by the first video device when its path is set, and freed with the last.

#include "Tavo/media/video/BitmapFont.h"
#include "Tavo/media/video/VideoDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// "啊" (B0 A1) is the first character of row 0xB0: glyph offset 15 x 94 x 32. The font ends
// right after it, so "阿" (B0 A2) lies past its end.
constexpr size_t kAhOffset = 15 * 94 * 32;
const char* const kAh = "\xB0\xA1";
const char* const kPastEnd = "\xB0\xA2";

// The glyph of 啊 in the test's font: its leftmost column and its whole top row.
bool AhPixel(int column, int row)
{
    return column == 0 || row == 0;
}

std::string WriteTestFont(const TempDir& dir)
{
    std::vector<uint8_t> bytes(kAhOffset + 32, 0);
    for (int row = 0; row < 16; ++row) {
        const unsigned bits = row == 0 ? 0xFFFFu : 0x8000u;
        bytes[kAhOffset + 2 * row] = static_cast<uint8_t>(bits >> 8);
        bytes[kAhOffset + 2 * row + 1] = static_cast<uint8_t>(bits & 0xFF);
    }
    const std::string path = dir.File("hzk16");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

bool AsciiPixel(char c, int column, int row)
{
    return (theAsciiFont8x16[static_cast<unsigned char>(c)][row] & (0x80 >> column)) != 0;
}

class BitmapFontTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        FreeBitmapFont();
        ASSERT_TRUE(LoadBitmapFont(WriteTestFont(dir).c_str()));
    }
    void TearDown() override
    {
        FreeBitmapFont();
        // No later device reaches for the test's font.
        (void)theBitmapFont.SetPath("");
    }
    TempDir dir;
};

// A luma frame of one grey, the text drawn, and each pixel as the rule says it must be.
struct LumaFrame {
    int width;
    int height;
    std::vector<uint8_t> pixels;
    LumaFrame(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), 100) {}
    [[nodiscard]] uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

} // namespace

TEST_F(BitmapFontTest, AtFullScaleTheBoxIsDarkenedAndTheGlyphsLitFromItsStart)
{
    LumaFrame frame(320, 40);
    // 啊 at columns 2-17, "A" at 18-25; the box spans 3 bytes x 8 + 1 columns from column 2.
    const std::string text = std::string(kAh) + "A";
    DrawBitmapTextGray(frame.pixels.data(), frame.width, frame.width, frame.height, true, text.c_str(),
                       false);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool inBox = x >= 2 && x <= 26 && y >= 2 && y < 18;
            bool lit = false;
            if (inBox && x < 18)
                lit = AhPixel(x - 2, y - 2);
            else if (inBox && x < 26)
                lit = AsciiPixel('A', x - 18, y - 2);
            const uint8_t expected = lit ? 255 : inBox ? 100 / 2 + 52 : 100;
            ASSERT_EQ(frame.At(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(BitmapFontTest, ACharacterTheFontDoesNotHoldLeavesItsColumnsDark)
{
    const struct {
        const char* name;
        bool loaded;
        const char* text;
    } cases[] = {{"past the file's end", true, kPastEnd}, {"no font loaded", false, kAh}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.loaded)
            FreeBitmapFont();
        LumaFrame frame(320, 30);
        const std::string text = std::string(c.text) + "A";
        DrawBitmapTextGray(frame.pixels.data(), frame.width, frame.width, frame.height, true, text.c_str(),
                           false);
        // The character's 16 columns stay dark; the letter after it still stands at column 18.
        for (int y = 2; y < 18; ++y) {
            for (int x = 2; x < 18; ++x)
                ASSERT_EQ(frame.At(x, y), 102) << x << "," << y;
            for (int x = 18; x < 26; ++x)
                ASSERT_EQ(frame.At(x, y), AsciiPixel('A', x - 18, y - 2) ? 255 : 102) << x << "," << y;
        }
    }
}

TEST_F(BitmapFontTest, TheBoxStandsByItsAlignmentAndEdgeAndKeepsItsLimits)
{
    const std::string twenty(20, 'x');
    const struct {
        const char* name;
        std::string text;
        bool leftAligned;
        bool bottom;
        int left, right, top, bottom_; // the darkened box, right and bottom exclusive
    } cases[] = {
        {"left, top", "AB", true, false, 2, 19, 2, 18},
        {"right, top", "AB", false, false, 320 - 16 - 2, 320 - 1, 2, 18},
        {"right, bottom", "AB", false, true, 302, 319, 60 - 18, 60 - 2},
        {"left, at most 128 columns", twenty, true, false, 2, 2 + 128 + 1, 2, 18},
        {"right, at most 152 columns", twenty, false, false, 320 - 152 - 2, 320 - 1, 2, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LumaFrame frame(320, 60);
        // A text of spaces would light nothing; these glyphs are told from the box by value.
        DrawBitmapTextGray(frame.pixels.data(), frame.width, frame.width, frame.height, c.leftAligned,
                           c.text.c_str(), c.bottom);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const bool inBox = x >= c.left && x < c.right && y >= c.top && y < c.bottom_;
                if (inBox)
                    ASSERT_NE(frame.At(x, y), 100) << x << "," << y;
                else
                    ASSERT_EQ(frame.At(x, y), 100) << x << "," << y;
            }
    }
}

TEST_F(BitmapFontTest, A565FrameIsDarkenedChannelByChannelAndLitWhite)
{
    const int width = 300;
    const int height = 24;
    // Red 31, green 40, blue 10.
    const uint16_t base = static_cast<uint16_t>(31 << 11 | 40 << 5 | 10);
    std::vector<uint16_t> frame(static_cast<size_t>(width * height), base);
    DrawBitmapTextRgb565(reinterpret_cast<uint8_t*>(frame.data()), width * 2, width, height, true, kAh,
                         false);
    const auto channel = [](unsigned value, int bits) {
        const unsigned wide = value << (8 - bits);
        return (wide / 2 + 52) >> (8 - bits);
    };
    const uint16_t dark = static_cast<uint16_t>(channel(31, 5) << 11 | channel(40, 6) << 5 | channel(10, 5));
    EXPECT_EQ(frame[2 * width + 2], 0xFFFF); // the glyph's top left
    EXPECT_EQ(frame[5 * width + 2], 0xFFFF); // its left column
    EXPECT_EQ(frame[5 * width + 3], dark);
    EXPECT_EQ(frame[5 * width + 18], dark); // the box's last column
    EXPECT_EQ(frame[5 * width + 19], base);
    EXPECT_EQ(frame[1 * width + 3], base);
}

TEST_F(BitmapFontTest, ANarrowOrWideFrameGetsTheLayoutScaled)
{
    // CIF luma at twice its reference width: every pixel of the layout is two by two.
    const int width = 704;
    LumaFrame wide(width, 80);
    DrawBitmapTextGrayCif(wide.pixels.data(), width, width, wide.height, true, kAh, false);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inBox = x >= 4 && x < 4 + 2 * 17 && y >= 4 && y < 4 + 32;
            const bool lit = inBox && x < 4 + 32 && AhPixel((x - 4) / 2, (y - 4) / 2);
            ASSERT_EQ(wide.At(x, y), lit ? 255 : inBox ? 102 : 100) << x << "," << y;
        }
    // Within the full-scale band the same call draws pixel for pixel.
    LumaFrame cif(352, 30);
    DrawBitmapTextGrayCif(cif.pixels.data(), 352, 352, cif.height, true, kAh, false);
    EXPECT_EQ(cif.At(2, 2), 255);
    EXPECT_EQ(cif.At(3, 3), 102);
    EXPECT_EQ(cif.At(19, 3), 100);
    // A frame narrower than 286 pixels is 24-bit: its scaled box is darkened in all three bytes.
    const int narrow = 143;
    std::vector<uint8_t> bgr(static_cast<size_t>(narrow * 20 * 3), 100);
    DrawBitmapTextGray(bgr.data(), narrow * 3, narrow, 20, true, kAh, false);
    const auto pixel = [&](int x, int y) { return &bgr[static_cast<size_t>((y * narrow + x) * 3)]; };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pixel(1, 1)[i], 255) << i; // the glyph's corner at half size
        EXPECT_EQ(pixel(2, 4)[i], 102) << i;
        EXPECT_EQ(pixel(1, 0)[i], 100) << i;
        EXPECT_EQ(pixel(12, 4)[i], 100) << i; // past the box of 17 columns at half size
    }
}

TEST_F(BitmapFontTest, FramesTooSmallForTheBoxAreWrittenOnlyInsideThemselves)
{
    // The frame sits inside a larger buffer whose guard bytes must stay as they are.
    const int width = 300;
    const int height = 10;
    std::vector<uint8_t> buffer(static_cast<size_t>(width * height) + 64, 7);
    DrawBitmapTextGray(buffer.data(), width, width, height, false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", true);
    for (size_t i = static_cast<size_t>(width * height); i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 7) << i;
}

TEST(BitmapFontFileTest, TheFileIsLoadedOnceAndAMissingOneIsNoFont)
{
    TempDir dir;
    FreeBitmapFont();
    EXPECT_FALSE(LoadBitmapFont(dir.File("no-such-font").c_str()));
    EXPECT_FALSE(theBitmapFont.IsLoaded());
    const std::string path = WriteTestFont(dir);
    ASSERT_TRUE(LoadBitmapFont(path.c_str()));
    EXPECT_EQ(theBitmapFont.Size(), kAhOffset + 32);
    // Loaded, a second call keeps the font it has.
    EXPECT_TRUE(LoadBitmapFont(dir.File("no-such-font").c_str()));
    EXPECT_EQ(theBitmapFont.Path(), path);
    FreeBitmapFont();
    EXPECT_FALSE(theBitmapFont.IsLoaded());
    EXPECT_EQ(theBitmapFont.Size(), 0u);
    EXPECT_FALSE(theBitmapFont.SetPath(std::string(300, 'p')));
    (void)theBitmapFont.SetPath("");
}

TEST(BitmapFontFileTest, TheFirstDeviceBringsTheFontAndTheLastTakesItAway)
{
    TempDir dir;
    FreeBitmapFont();
    ASSERT_TRUE(theBitmapFont.SetPath(WriteTestFont(dir)));
    {
        CVideoDevice first;
        EXPECT_TRUE(theBitmapFont.IsLoaded());
        {
            CVideoDevice second;
        }
        EXPECT_TRUE(theBitmapFont.IsLoaded());
    }
    EXPECT_FALSE(theBitmapFont.IsLoaded());
    ASSERT_TRUE(theBitmapFont.SetPath(""));
    {
        CVideoDevice device;
        EXPECT_FALSE(theBitmapFont.IsLoaded());
    }
}
