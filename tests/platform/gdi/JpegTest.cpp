/*
 * Checks JPEG encoding and decoding on a generated RGB picture: the round trip, damaged input, the
 * pixel limit and decoding at a reduced scale. The tests encode Ramp in memory and feed the bytes,
 * whole, cut or patched, back to DecodeJpeg, so no picture files are needed. Pixels are packed
 * three bytes each, without row padding, which is why the stride passed to the encoder is three
 * times the width.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gdi/Jpeg.h"

namespace
{

// A picture with a horizontal red ramp over a blue band, so that a decoder mix-up shows.
std::vector<BYTE> Ramp(int width, int height)
{
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // Runs from 0 in the first column to 255 in the last; the divisor means the width must
            // be at least 2.
            p[0] = static_cast<BYTE>(x * 255 / (width - 1));
            p[1] = 40;
            // The step from 200 to 20 at half height makes swapped or flipped rows visible, as the
            // ramp does for columns.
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
    // FF D8 is the marker that starts a JPEG stream.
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
    // The mean error per byte, in whole levels since the division drops the rest.
    EXPECT_LT(total / static_cast<long>(rgb.size()), 4);
}

TEST(Jpeg, DamagedDataIsAnErrorNotAnExit)
{
    const int w = 64, h = 64;
    std::vector<BYTE> rgb = Ramp(w, h);
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), w, h, w * 3, 80, jpeg));
    // The cases fail at different stages: pixel data that runs out, a stream that ends before any,
    // and bytes without a JPEG start.
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"cut in half", std::vector<BYTE>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"header only", std::vector<BYTE>(jpeg.begin(), jpeg.begin() + 20)},
        {"not a jpeg", std::vector<BYTE>{'P', 'K', 3, 4, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Filled with junk on purpose, so the checks show that a failed decode clears the buffer
        // and the width instead of leaving the caller's old values.
        std::vector<BYTE> out{1, 2, 3};
        int bw = -1, bh = -1;
        std::string error;
        EXPECT_FALSE(platform::DecodeJpeg(c.bytes.data(), c.bytes.size(), out, bw, bh, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_EQ(bw, 0) << c.what;
    }
    std::vector<BYTE> none;
    // A picture without width is refused by the encoder too.
    EXPECT_FALSE(platform::EncodeJpeg(rgb.data(), 0, 10, 0, 80, none));
}

namespace
{

// A real small picture whose frame header claims width x height: what a picture bomb looks like
// to the decoder before any pixel is read.
std::vector<BYTE> ClaimingSize(int width, int height)
{
    std::vector<BYTE> rgb = Ramp(64, 64);
    std::vector<BYTE> jpeg;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), 64, 64, 64 * 3, 80, jpeg));
    // The bound keeps i + 8, the last byte patched, inside the data.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // FF C0 opens the baseline frame header. Two bytes of length and one of precision follow,
        // then height and width, high byte first: 12000 is 0x2EE0 and is written as 2E, E0.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<BYTE>(height >> 8);
            jpeg[i + 6] = static_cast<BYTE>(height & 0xFF);
            jpeg[i + 7] = static_cast<BYTE>(width >> 8);
            jpeg[i + 8] = static_cast<BYTE>(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

} // namespace

TEST(Jpeg, PicturesBeyondThePixelLimitAreRefusedBeforeDecoding)
{
    struct Case {
        int width, height;
        uint64_t limit;
        const char* message;
    };
    // The first two exceed the default limit (12000 * 12000 is 144 million); the last is one pixel
    // over, as 64 * 64 is 4096. The message has to name the claimed size, which can only come from
    // the header.
    const Case cases[] = {
        {12000, 12000, platform::JpegDecodeOptions{}.maxPixels,
         "picture of 12000x12000 pixels is beyond the limit of 100000000"},
        {30000, 30000, platform::JpegDecodeOptions{}.maxPixels,
         "picture of 30000x30000 pixels is beyond the limit of 100000000"},
        {64, 64, 4095, "picture of 64x64 pixels is beyond the limit of 4095"},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> jpeg = ClaimingSize(c.width, c.height);
        std::vector<BYTE> rgb;
        int w = -1, h = -1;
        std::string error;
        platform::JpegDecodeOptions options;
        options.maxPixels = c.limit;
        EXPECT_FALSE(platform::DecodeJpeg(jpeg.data(), jpeg.size(), rgb, w, h, &error, options));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(rgb.empty());
        EXPECT_EQ(w, 0);
    }
    // At the limit the picture decodes.
    const std::vector<BYTE> small = ClaimingSize(64, 64);
    std::vector<BYTE> rgb;
    int w = 0, h = 0;
    platform::JpegDecodeOptions exact;
    // The limit is inclusive: exactly 4096 pixels are accepted where 4095 refused them.
    exact.maxPixels = 4096;
    EXPECT_TRUE(platform::DecodeJpeg(small.data(), small.size(), rgb, w, h, nullptr, exact));
    EXPECT_EQ(w * h, 4096);
}

TEST(Jpeg, AFitBoxDecodesAtTheSmallestScaleThatCoversIt)
{
    const std::vector<BYTE> rgb = Ramp(64, 32);
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 64, 32, 64 * 3, 90, jpeg));
    struct Case {
        int fitWidth, fitHeight;
        int width, height;
    };
    // Expected sizes are eighths of 64x32, and a zero leaves that side free. 17 wide needs 3/8,
    // since 2/8 gives only 16; 8x30 needs full size because of its height; 200 is not enlarged;
    // 1x1 stops at 1/8.
    const Case cases[] = {{16, 8, 16, 8},  {17, 0, 24, 12},  {0, 9, 24, 12},
                          {8, 30, 64, 32}, {200, 0, 64, 32}, {1, 1, 8, 4}};
    for (const Case& c : cases) {
        platform::JpegDecodeOptions options;
        options.fitWidth = c.fitWidth;
        options.fitHeight = c.fitHeight;
        std::vector<BYTE> out;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::DecodeJpeg(jpeg.data(), jpeg.size(), out, w, h, nullptr, options));
        EXPECT_EQ(w, c.width) << c.fitWidth << "x" << c.fitHeight;
        EXPECT_EQ(h, c.height) << c.fitWidth << "x" << c.fitHeight;
        EXPECT_EQ(out.size(), static_cast<size_t>(w) * h * 3);
    }
}
