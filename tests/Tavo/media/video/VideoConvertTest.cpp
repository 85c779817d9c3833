// The video devices' arithmetic without a device: I420 and YV12 into 16-, 24- and 32-bit RGB
// against exact values, the capture converters into I420, the format choice over synthetic
// devices and the screen clipping of a preview.

#include "Tavo/media/video/CaptureFormatChoice.h"
#include "Tavo/media/video/FrameConverters.h"
#include "Tavo/media/video/VideoDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

struct VideoYuv {
    uint8_t y, u, v;
};
struct VideoRgb {
    uint8_t r, g, b;
};

// One 2×2 block of a single colour as an I420 frame.
std::vector<uint8_t> VideoBlock(const VideoYuv& c, int width = 2, int height = 2)
{
    std::vector<uint8_t> frame(I420FrameBytes(width, height));
    const size_t luma = static_cast<size_t>(width) * height;
    std::fill(frame.begin(), frame.begin() + static_cast<long>(luma), c.y);
    const size_t chroma = (frame.size() - luma) / 2;
    std::fill(frame.begin() + static_cast<long>(luma), frame.begin() + static_cast<long>(luma + chroma), c.u);
    std::fill(frame.begin() + static_cast<long>(luma + chroma), frame.end(), c.v);
    return frame;
}

FramePlanes VideoPlanesOf(const std::vector<uint8_t>& frame, int width, int height)
{
    FramePlanes planes;
    const size_t luma = static_cast<size_t>(width) * height;
    const size_t chroma = static_cast<size_t>((width + 1) / 2) * ((height + 1) / 2);
    planes.plane[0] = frame.data();
    planes.plane[1] = frame.data() + luma;
    planes.plane[2] = frame.data() + luma + chroma;
    return planes;
}

FrameStrides VideoStridesOf(int width)
{
    FrameStrides strides;
    strides.stride[0] = width;
    strides.stride[1] = strides.stride[2] = (width + 1) / 2;
    return strides;
}

TEST(VideoConvertTest, ColourBarsComeOutAtTheirExactValues)
{
    const struct {
        VideoYuv in;
        VideoRgb out;
    } cases[] = {
        {{0, 128, 128}, {0, 0, 0}},
        // 255 × 298 >> 8 is 296, clamped.
        {{255, 128, 128}, {255, 255, 255}},
        {{128, 128, 128}, {149, 149, 149}},
        {{82, 90, 240}, {252, 28, 28}},
        {{41, 240, 110}, {22, 22, 246}},
        {{145, 54, 34}, {36, 255, 37}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.y) + "/" + std::to_string(c.in.u) + "/" + std::to_string(c.in.v));
        const std::vector<uint8_t> frame = VideoBlock(c.in);
        std::array<uint8_t, 2 * 2 * 3> bgr{};
        ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, 2, 2), VideoStridesOf(2), 2, 2, VIDEO_CSP_I420,
                                     bgr.data(), 6, false, 24));
        for (int px = 0; px < 4; ++px) {
            EXPECT_EQ(bgr[px * 3 + 0], c.out.b);
            EXPECT_EQ(bgr[px * 3 + 1], c.out.g);
            EXPECT_EQ(bgr[px * 3 + 2], c.out.r);
        }
        std::array<uint8_t, 2 * 2 * 4> bgrx;
        bgrx.fill(0x5A);
        ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, 2, 2), VideoStridesOf(2), 2, 2, VIDEO_CSP_I420,
                                     bgrx.data(), 8, false, 32));
        for (int px = 0; px < 4; ++px) {
            EXPECT_EQ(bgrx[px * 4 + 2], c.out.r);
            EXPECT_EQ(bgrx[px * 4 + 3], 0x5A) << "the fourth byte stays";
        }
        std::array<uint8_t, 2 * 2 * 2> word{};
        ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, 2, 2), VideoStridesOf(2), 2, 2, VIDEO_CSP_I420,
                                     word.data(), 4, false, 16));
        const int packed = (c.out.r >> 3) << 11 | (c.out.g >> 2) << 5 | (c.out.b >> 3);
        EXPECT_EQ(word[0] | word[1] << 8, packed);
    }
}

TEST(VideoConvertTest, FlipAndTheYv12PlaneOrder)
{
    // Two block rows: a red one above a blue one.
    const int w = 2, h = 4;
    std::vector<uint8_t> frame(I420FrameBytes(w, h));
    uint8_t* y = frame.data();
    uint8_t* u = y + 8;
    uint8_t* v = u + 2;
    std::fill(y, y + 4, 82), std::fill(y + 4, y + 8, 41);
    u[0] = 90, u[1] = 240, v[0] = 240, v[1] = 110;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 3);
    ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, w, h), VideoStridesOf(w), w, h, VIDEO_CSP_I420,
                                 out.data(), w * 3, true, 24));
    EXPECT_EQ(out[2], 22) << "the first destination row holds the last source row";
    EXPECT_EQ(out[(h - 1) * w * 3 + 2], 252) << "the first source row lands in the last row";

    // YV12 carries V before U: the same picture with the planes passed the other way round.
    FramePlanes swapped = VideoPlanesOf(frame, w, h);
    std::swap(swapped.plane[1], swapped.plane[2]);
    std::vector<uint8_t> again(out.size());
    ASSERT_TRUE(
        ConvertI420ToRgb(swapped, VideoStridesOf(w), w, h, VIDEO_CSP_YV12, again.data(), w * 3, true, 24));
    EXPECT_EQ(again, out);
    EXPECT_FALSE(
        ConvertI420ToRgb(swapped, VideoStridesOf(w), w, h, VIDEO_CSP_YUY2, again.data(), w * 3, true, 24));
    EXPECT_FALSE(
        ConvertI420ToRgb(swapped, VideoStridesOf(w), w, h, VIDEO_CSP_I420, again.data(), w * 3, true, 8));
}

TEST(VideoConvertTest, OddSizesStayInsideTheirPlanesAndRows)
{
    for (const auto& [w, h] : {std::pair{3, 3}, std::pair{5, 2}, std::pair{1, 1}, std::pair{7, 5}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The frame exactly as large as its planes: a read past them would leave it.
        std::vector<uint8_t> frame = VideoBlock({128, 128, 128}, w, h);
        const int pitch = w * 4;
        std::vector<uint8_t> out(static_cast<size_t>(pitch) * h + 16, 0xEE);
        ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, w, h), VideoStridesOf(w), w, h, VIDEO_CSP_I420,
                                     out.data(), pitch, false, 32));
        for (int px = 0; px < w * h; ++px)
            EXPECT_EQ(out[static_cast<size_t>(px) * 4], 149);
        for (size_t i = static_cast<size_t>(pitch) * h; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xEE);
    }
}

TEST(VideoConvertTest, RgbSamplesBecomeI420WithTheBlocksLastChroma)
{
    const struct {
        uint8_t b, g, r;
        uint8_t y, u, v;
    } cases[] = {{255, 255, 255, 219, 128, 128}, {0, 0, 0, 0, 128, 128}, {0, 0, 255, 66, 85, 255}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bgr(2 * 2 * 3), bgrx(2 * 2 * 4);
        for (int px = 0; px < 4; ++px) {
            bgr[px * 3] = c.b, bgr[px * 3 + 1] = c.g, bgr[px * 3 + 2] = c.r;
            bgrx[px * 4] = c.b, bgrx[px * 4 + 1] = c.g, bgrx[px * 4 + 2] = c.r, bgrx[px * 4 + 3] = 0x77;
        }
        for (const auto& [converter, source] :
             {std::pair{&ConvertRgb24ToI420, &bgr}, std::pair{&ConvertRgb32ToI420, &bgrx}}) {
            std::vector<uint8_t> out(6);
            ASSERT_EQ(converter(2, 2, source->data(), source->size(), out.data(), out.size()), 6U);
            EXPECT_EQ(out[0], c.y);
            EXPECT_EQ(out[4], c.u);
            EXPECT_EQ(out[5], c.v);
        }
    }
    // The block's chroma is its bottom-right pixel's: only that one is red.
    std::vector<uint8_t> bgr(2 * 2 * 3, 0);
    bgr[3 * 3 + 2] = 255;
    std::vector<uint8_t> out(6);
    ASSERT_EQ(ConvertRgb24ToI420(2, 2, bgr.data(), bgr.size(), out.data(), out.size()), 6U);
    EXPECT_EQ(out[5], 255);
}

// An RGB camera or picture goes into I420 and is shown and saved from it again: what comes back
// must be the colour that went in, through the 24-bit tables and the 32-bit preview form alike.
TEST(VideoConvertTest, RgbSourcesComeBackWithTheirOwnColours)
{
    const struct {
        const char* name;
        VideoRgb in;
    } cases[] = {
        {"black", {0, 0, 0}},          {"white", {255, 255, 255}}, {"red", {255, 0, 0}},
        {"green", {0, 255, 0}},        {"blue", {0, 0, 255}},      {"mid blue", {30, 140, 220}},
        {"mid grey", {128, 128, 128}}, {"yellow", {255, 255, 0}},
    };
    // Wide enough that the 32-bit form runs its vector loop, not only its tail.
    const int w = 48, h = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3), bgrx(static_cast<size_t>(w) * h * 4, 0x33);
        for (int px = 0; px < w * h; ++px) {
            bgr[px * 3] = bgrx[px * 4] = c.in.b;
            bgr[px * 3 + 1] = bgrx[px * 4 + 1] = c.in.g;
            bgr[px * 3 + 2] = bgrx[px * 4 + 2] = c.in.r;
        }
        for (const auto& [converter, source] :
             {std::pair{&ConvertRgb24ToI420, &bgr}, std::pair{&ConvertRgb32ToI420, &bgrx}}) {
            std::vector<uint8_t> frame(I420FrameBytes(w, h));
            ASSERT_EQ(converter(w, h, source->data(), source->size(), frame.data(), frame.size()),
                      frame.size());
            std::vector<uint8_t> shown(static_cast<size_t>(w) * h * 3),
                preview(static_cast<size_t>(w) * h * 4);
            ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, w, h), VideoStridesOf(w), w, h, VIDEO_CSP_I420,
                                         shown.data(), w * 3, false, 24));
            ASSERT_TRUE(ConvertI420ToRgb(VideoPlanesOf(frame, w, h), VideoStridesOf(w), w, h, VIDEO_CSP_I420,
                                         preview.data(), w * 4, false, 32));
            for (int px = 0; px < w * h; ++px) {
                ASSERT_NEAR(shown[px * 3 + 2], c.in.r, 2) << "pixel " << px;
                ASSERT_NEAR(shown[px * 3 + 1], c.in.g, 2) << "pixel " << px;
                ASSERT_NEAR(shown[px * 3], c.in.b, 2) << "pixel " << px;
                for (int channel = 0; channel < 3; ++channel)
                    ASSERT_EQ(preview[px * 4 + channel], shown[px * 3 + channel]) << "pixel " << px;
            }
        }
    }
}

// Compares the preview's 32-bit picture of a frame with the 24-bit one the tables give pixel by
// pixel: the same B, G, R, and the fourth byte of each pixel as it was before.
void ExpectPreviewMatchesTables(const FramePlanes& planes, const FrameStrides& strides, int w, int h,
                                bool flip)
{
    std::vector<uint8_t> tables(static_cast<size_t>(w) * h * 3);
    ASSERT_TRUE(ConvertI420ToRgb(planes, strides, w, h, VIDEO_CSP_I420, tables.data(), w * 3, flip, 24));
    // A pitch wider than the row: the bytes past each row stay too.
    const int pitch = w * 4 + 12;
    std::vector<uint8_t> preview(static_cast<size_t>(pitch) * h);
    for (size_t i = 0; i < preview.size(); ++i)
        preview[i] = static_cast<uint8_t>(i * 37 + 11);
    const std::vector<uint8_t> before = preview;
    ASSERT_TRUE(ConvertI420ToRgb(planes, strides, w, h, VIDEO_CSP_I420, preview.data(), pitch, flip, 32));
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const size_t at = static_cast<size_t>(row) * pitch + static_cast<size_t>(column) * 4;
            const size_t table = (static_cast<size_t>(row) * w + column) * 3;
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_EQ(preview[at + channel], tables[table + channel])
                    << "row " << row << " column " << column << " channel " << channel;
            ASSERT_EQ(preview[at + 3], before[at + 3]) << "row " << row << " column " << column;
        }
        for (size_t at = static_cast<size_t>(row) * pitch + static_cast<size_t>(w) * 4;
             at < static_cast<size_t>(row + 1) * pitch; ++at)
            ASSERT_EQ(preview[at], before[at]) << "row " << row << " past its pixels";
    }
}

// Every (Y, U, V) there is: a 512 × 512 frame holds each (U, V) pair once as a 2×2 block, and 64
// frames give each block's four pixels all 256 luma values, dark and bright clamps included.
TEST(VideoConvertTest, ThePreviewFormGivesTheTablesColoursForEverySampleTriple)
{
    const int w = 512, h = 512;
    std::vector<uint8_t> frame(I420FrameBytes(w, h));
    const FramePlanes planes = VideoPlanesOf(frame, w, h);
    uint8_t* u = frame.data() + static_cast<size_t>(w) * h;
    uint8_t* v = u + static_cast<size_t>(w / 2) * (h / 2);
    for (int row = 0; row < h / 2; ++row)
        for (int column = 0; column < w / 2; ++column) {
            u[row * (w / 2) + column] = static_cast<uint8_t>(column);
            v[row * (w / 2) + column] = static_cast<uint8_t>(row);
        }
    for (int pass = 0; pass < 64; ++pass) {
        SCOPED_TRACE("luma from " + std::to_string(pass * 4));
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column)
                frame[static_cast<size_t>(row) * w + column] =
                    static_cast<uint8_t>(pass * 4 + (row % 2) * 2 + column % 2);
        ExpectPreviewMatchesTables(planes, VideoStridesOf(w), w, h, false);
        if (HasFatalFailure())
            return;
    }
}

// Widths on either side of the 16-column groups, odd sizes, rows padded past their pixels and
// flipped pictures, over varied samples.
TEST(VideoConvertTest, ThePreviewFormAgreesWithTheTablesAtAnySizeStrideAndFlip)
{
    const struct {
        int w, h;
        int padding; // bytes past each luma row and half of it past each chroma row
        bool flip;
    } cases[] = {
        {1, 1, 0, false}, {15, 3, 0, false}, {16, 2, 0, true},  {17, 5, 4, false},
        {31, 4, 6, true}, {33, 7, 0, true},  {48, 1, 2, false}, {1280, 9, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.flip ? " flipped" : ""));
        const int yStride = c.w + c.padding;
        const int chromaStride = (c.w + 1) / 2 + c.padding / 2;
        const int chromaRows = (c.h + 1) / 2;
        std::vector<uint8_t> frame(static_cast<size_t>(yStride) * c.h +
                                   2 * static_cast<size_t>(chromaStride) * chromaRows);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = static_cast<uint8_t>((i * 2654435761U) >> 13);
        FramePlanes planes;
        planes.plane[0] = frame.data();
        planes.plane[1] = frame.data() + static_cast<size_t>(yStride) * c.h;
        planes.plane[2] = planes.plane[1] + static_cast<size_t>(chromaStride) * chromaRows;
        FrameStrides strides;
        strides.stride[0] = yStride;
        strides.stride[1] = strides.stride[2] = chromaStride;
        ExpectPreviewMatchesTables(planes, strides, c.w, c.h, c.flip);
    }
}

TEST(VideoConvertTest, ConvertersRefuseShortBuffersOnEitherSide)
{
    const int w = 4, h = 2;
    const std::vector<uint8_t> source(static_cast<size_t>(w) * h * 4, 100);
    const struct {
        const char* name;
        FrameConverter converter;
        size_t sourceLength;
    } cases[] = {
        {"I420", &CopyI420Frame, I420FrameBytes(w, h)},    {"YV12", &CopyYv12Frame, I420FrameBytes(w, h)},
        {"RGB24", &ConvertRgb24ToI420, size_t(w) * h * 3}, {"RGB32", &ConvertRgb32ToI420, size_t(w) * h * 4},
        {"YUY2", &ConvertYuy2ToI420, size_t(w) * h * 2},   {"YVYU", &ConvertYvyuToI420, size_t(w) * h * 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t total = I420FrameBytes(w, h);
        std::vector<uint8_t> out(total + 8, 0xEE);
        EXPECT_EQ(c.converter(w, h, source.data(), c.sourceLength, out.data(), total - 1), 0U);
        EXPECT_EQ(c.converter(w, h, source.data(), c.sourceLength - 1, out.data(), total), 0U);
        for (uint8_t b : out)
            ASSERT_EQ(b, 0xEE) << "nothing is written by a refused call";
        EXPECT_EQ(c.converter(w, h, source.data(), c.sourceLength, out.data(), total), total);
        for (size_t i = total; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xEE);
    }
}

TEST(VideoConvertTest, PackedYuvKeepsTheFirstRowsChromaAndYv12SwapsPlanes)
{
    // Y0 U Y1 V; the second row's chroma differs and is dropped.
    const std::vector<uint8_t> yuy2 = {10, 50, 11, 60, 20, 70, 21, 80};
    std::vector<uint8_t> out(6);
    ASSERT_EQ(ConvertYuy2ToI420(2, 2, yuy2.data(), yuy2.size(), out.data(), out.size()), 6U);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 11, 20, 21, 50, 60}));
    ASSERT_EQ(ConvertYvyuToI420(2, 2, yuy2.data(), yuy2.size(), out.data(), out.size()), 6U);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 11, 20, 21, 60, 50}));

    const std::vector<uint8_t> yv12 = {1, 2, 3, 4, 9, 8};
    ASSERT_EQ(CopyYv12Frame(2, 2, yv12.data(), yv12.size(), out.data(), out.size()), 6U);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4, 8, 9}));
}

TEST(VideoConvertTest, TheFormatChoiceOverSyntheticDevices)
{
    constexpr uint32_t kMjpg = 0; // recorded by nothing, here to be passed over
    const struct {
        const char* name;
        std::vector<VideoFormatInfo> formats;
        int width, height;
        int chosen;
    } cases[] = {
        {"exact size in a preferred colour space",
         {{320, 240, VIDEO_CSP_I420, nullptr}, {640, 480, VIDEO_CSP_RGB32, nullptr}},
         640,
         480,
         1},
        {"exact size wins in preference order",
         {{640, 480, VIDEO_CSP_RGB24, nullptr}, {640, 480, VIDEO_CSP_YUY2, nullptr}},
         640,
         480,
         1},
        {"large only in MJPG: the nearest smaller YUY2",
         {{1280, 960, kMjpg, nullptr}, {640, 480, VIDEO_CSP_YUY2, nullptr}},
         1280,
         960,
         1},
        {"a tie goes to the more preferred colour space",
         {{640, 480, VIDEO_CSP_RGB24, nullptr}, {640, 480, VIDEO_CSP_I420, nullptr}},
         800,
         600,
         1},
        {"only larger sizes: nothing", {{1280, 960, VIDEO_CSP_I420, nullptr}}, 640, 480, -1},
        {"no preferred colour space: the nearest of any",
         {{320, 240, VIDEO_CSP_UYVY, nullptr}, {640, 480, VIDEO_CSP_UYVY, nullptr}},
         800,
         600,
         1},
        {"a tie among any goes to the table order",
         {{640, 400, VIDEO_CSP_UYVY, nullptr}, {600, 440, VIDEO_CSP_AYUV, nullptr}},
         800,
         600,
         0},
        {"no formats", {}, 640, 480, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseCaptureFormat(c.formats, c.width, c.height), c.chosen);
    }
}

TEST(VideoConvertTest, AWindowPartlyOffTheScreenShowsTheMatchingPartOfThePicture)
{
    const struct {
        const char* name;
        VideoRect window;
        VideoRect shown, source;
    } cases[] = {
        {"inside", {100, 100, 740, 580}, {100, 100, 740, 580}, {0, 0, 1280, 960}},
        {"off the left", {-160, 0, 480, 480}, {0, 0, 480, 480}, {320, 0, 1280, 960}},
        {"off the top", {0, -120, 640, 360}, {0, 0, 640, 360}, {0, 240, 1280, 960}},
        {"off the right and bottom", {1600, 900, 2240, 1380}, {1600, 900, 1920, 1080}, {0, 0, 640, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRect window = c.window;
        VideoRect source;
        ClipSourceToScreen(window, source, 1280, 960, 1920, 1080);
        EXPECT_EQ(window.left, c.shown.left);
        EXPECT_EQ(window.top, c.shown.top);
        EXPECT_EQ(window.right, c.shown.right);
        EXPECT_EQ(window.bottom, c.shown.bottom);
        EXPECT_EQ(source.left, c.source.left);
        EXPECT_EQ(source.top, c.source.top);
        EXPECT_EQ(source.right, c.source.right);
        EXPECT_EQ(source.bottom, c.source.bottom);
    }
}

} // namespace
