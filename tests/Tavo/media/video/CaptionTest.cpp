// The caption strip burnt into synthetic frames: the point size by frame width, lit pixels
// copied and the caption's box darkened in a luma plane and in a BGR frame, mirrored, and
// frames smaller than the strip written only inside themselves.

#include "Tavo/media/video/Subtitle.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Captions are drawn into buffers filled with one known value, so each byte that differs
// afterwards was written by CSubtitle. A test sets the frame size, then the text, then calls Draw,
// and reads the drawn width and strip height to work out where the box must be. Positions come
// from those measurements and not from fixed numbers, because glyph sizes depend on the font.
constexpr const char* kStamp = "2026-03-07 09:05:02";

class CaptionTest : public ::testing::Test
{
  protected:
    // Runs before the test body, so the application exists before a CSubtitle is constructed.
    void SetUp() override { platform::test::EnsureApplication(); }
};

} // namespace

TEST_F(CaptionTest, ThePointSizeFollowsTheFrameWidth)
{
    // The widths stand on both sides of each step: 6 points up to 176, 12 up to 320, 16 up to 623
    // and 24 from 624.
    const struct {
        int width;
        int points;
    } cases[] = {{160, 6}, {176, 6}, {177, 12}, {320, 12}, {321, 16}, {623, 16}, {624, 24}, {1280, 24}};
    for (const auto& c : cases)
        EXPECT_EQ(CSubtitle::PointSizeFor(c.width), c.points) << c.width;
    CSubtitle small, large;
    small.Create(320);
    large.Create(624);
    EXPECT_GT(large.StripHeight(), small.StripHeight()) << "24 points against 12";
}

TEST_F(CaptionTest, ARightCaptionLightsItsTextAndDarkensItsBoxOnly)
{
    constexpr int w = 640, h = 120;
    std::vector<uint8_t> luma(static_cast<size_t>(w) * h, 100);
    CSubtitle caption;
    caption.m_frameWidth = w;
    caption.m_frameHeight = h;
    caption.Draw(luma.data(), w, CSubtitle::kLuma, false, false);
    EXPECT_EQ(luma, std::vector<uint8_t>(luma.size(), 100)) << "no text, nothing drawn";

    caption.SetRightText(kStamp);
    caption.Draw(luma.data(), w, CSubtitle::kLuma, false, false);
    ASSERT_GT(caption.RightDrawnWidth(), 60);
    ASSERT_GT(caption.StripHeight(), 10);
    // The box keeps a margin of 4 pixels at the right and the top. With a drawn width of 200 it
    // would cover columns 436 to 635 of the 640.
    const int boxLeft = w - caption.RightDrawnWidth() - 4;
    int lit = 0, darkened = 0, other = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t v = luma[static_cast<size_t>(y) * w + x];
            const bool inBox = y >= 4 && y < 4 + caption.StripHeight() && x >= boxLeft && x < w - 4;
            if (!inBox) {
                other += v != 100;
                continue;
            }
            // An unlit pixel of the box becomes 100 / 2 + 56 = 106, so a brighter one belongs to a
            // glyph. A pixel left at 100 would count as neither.
            lit += v > 106;
            darkened += v == 106;
        }
    }
    EXPECT_EQ(other, 0) << "outside the box the frame stays";
    EXPECT_GT(lit, 100) << "the digits are lit";
    EXPECT_GT(darkened, lit) << "the rest of the box is darkened to v / 2 + 56";

    // The same text again changes nothing; a left caption adds its own box at the left.
    std::vector<uint8_t> again(luma.size(), 100);
    caption.SetRightText(kStamp);
    caption.SetLeftText("A1");
    caption.Draw(again.data(), w, CSubtitle::kLuma, false, false);
    EXPECT_GT(caption.LeftDrawnWidth(), 0);
    // Column 6 at half the strip's height lies in the left box; lit or darkened, it can no longer
    // be 100.
    EXPECT_NE(again[static_cast<size_t>(4 + caption.StripHeight() / 2) * w + 6], 100);
}

TEST_F(CaptionTest, AMirroredCaptionInABgrFrameLandsAtTheLeft)
{
    constexpr int w = 320, h = 60;
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3, 40);
    CSubtitle caption;
    caption.m_frameWidth = w;
    caption.m_frameHeight = h;
    caption.SetRightText("09:05:02");
    // The second argument is w and not w * 3 for this three-byte format, so it counts pixels.
    caption.Draw(bgr.data(), w, CSubtitle::kBgr24, true, false);
    int left = 0, right = 0;
    // The conditional picks the counter to add to, and the first byte stands for its pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            (x < w / 2 ? left : right) += bgr[(static_cast<size_t>(y) * w + x) * 3] != 40;
    EXPECT_GT(left, 200);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(bgr[(static_cast<size_t>(4) * w + 5) * 3 + 1], 76)
        << "an unlit pixel of the box, each byte darkened: 40 / 2 + 56";
}

TEST_F(CaptionTest, FramesShorterThanTheStripAreWrittenOnlyInsideThemselves)
{
    constexpr int w = 640;
    // More than six rows of 640 bytes on each side, so a strip running several rows over lands in
    // the guard.
    constexpr size_t kGuard = 4096;
    for (const int h : {1, 6, 20}) {
        for (const bool bottom : {false, true}) {
            // A darkened guard byte would turn from 171 into 141, so the box shows there as well
            // as the glyphs.
            std::vector<uint8_t> buffer(kGuard + static_cast<size_t>(w) * h + kGuard, 0xAB);
            std::fill(buffer.begin() + kGuard, buffer.end() - kGuard, 90);
            CSubtitle caption;
            caption.m_frameWidth = w;
            caption.m_frameHeight = h;
            caption.SetRightText(kStamp);
            caption.Draw(buffer.data() + kGuard, w, CSubtitle::kLuma, false, bottom);
            for (size_t i = 0; i < kGuard; ++i) {
                ASSERT_EQ(buffer[i], 0xAB) << "before the frame, h " << h << (bottom ? " bottom" : " top");
                ASSERT_EQ(buffer[buffer.size() - 1 - i], 0xAB) << "after the frame, h " << h;
            }
        }
    }
}
