/*
 * Checks the JPEG encoder and decoder against each other on pictures computed in memory, without
 * sample files. One test encodes a picture at two qualities, decodes the better one and compares
 * the pixels within a tolerance. The other damages an encoded picture and expects a clean refusal
 * with the outputs reset. Both take their pixels from Ramp, whose rows are packed without padding,
 * which is why the stride passed is always width * 3.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/Jpeg.h"

namespace
{

// A picture with a horizontal red ramp over a blue band, so that a decoder mix-up shows.
std::vector<BYTE> Ramp(int width, int height)
{
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // Red runs from 0 at the left edge to 255 at the right: with a width of 64, x = 32
            // gives 32 * 255 / 63 = 129. The width must be at least 2, or the divisor is zero.
            p[0] = static_cast<BYTE>(x * 255 / (width - 1));
            p[1] = 40;
            p[2] = y < height / 2 ? 200 : 20;
        }
    return rgb;
}

} // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColoursAtTheGivenQuality)
{
    const int w = 64, h = 32;
    std::vector<BYTE> rgb = Ramp(w, h);
    std::vector<BYTE> low, high;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), w, h, w * 3, 10, low));
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), w, h, w * 3, 95, high));
    EXPECT_LT(low.size(), high.size()); // the quality reaches the encoder
    ASSERT_GE(high.size(), 4u);
    // A JPEG stream opens with the start-of-image marker, the bytes FF D8.
    EXPECT_EQ(high[0], 0xFF);
    EXPECT_EQ(high[1], 0xD8);

    std::vector<BYTE> back;
    int bw = 0, bh = 0;
    std::string error;
    ASSERT_TRUE(platform::DecodeJpeg(high.data(), high.size(), back, bw, bh, &error)) << error;
    ASSERT_EQ(bw, w);
    ASSERT_EQ(bh, h);
    ASSERT_EQ(back.size(), rgb.size());
    // Lossy, but close on average (a mix-up of channels or rows would be far off).
    long total = 0;
    for (size_t i = 0; i < rgb.size(); ++i)
        total += std::abs(int(rgb[i]) - int(back[i]));
    // The picture has 64 * 32 * 3 = 6144 samples. The division drops the remainder, so the check
    // passes while the summed difference is below 4 * 6144 = 24576.
    EXPECT_LT(total / static_cast<long>(rgb.size()), 4);
}

TEST(Jpeg, DamagedDataIsAnErrorNotAnExit)
{
    const int w = 64, h = 64;
    std::vector<BYTE> rgb = Ramp(w, h);
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), w, h, w * 3, 80, jpeg));
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"cut in half", std::vector<BYTE>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"header only", std::vector<BYTE>(jpeg.begin(), jpeg.begin() + 20)},
        {"not a jpeg", std::vector<BYTE>{'P', 'K', 3, 4, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The outputs start with values no failure should leave behind, so the checks below show
        // that the decoder clears them.
        std::vector<BYTE> out{1, 2, 3};
        int bw = -1, bh = -1;
        std::string error;
        EXPECT_FALSE(platform::DecodeJpeg(c.bytes.data(), c.bytes.size(), out, bw, bh, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_EQ(bw, 0) << c.what;
    }
    std::vector<BYTE> none;
    // An empty picture, here of width 0, is refused with false.
    EXPECT_FALSE(platform::EncodeJpeg(rgb.data(), 0, 10, 0, 80, none));
}
