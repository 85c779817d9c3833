// A picture stretched with the half-tone mode, as the camera preview and the pictures on forms are:
// what the surface shows, pixel by pixel.

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/SurfaceDC.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

// A 32-bit top-down DIB of grey levels, one per pixel.
struct GreyPicture {
    GreyPicture(int width, int height, std::vector<uint8_t> levels) : levels(std::move(levels))
    {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        for (const uint8_t level : this->levels)
            pixels.insert(pixels.end(), {level, level, level, 0});
    }
    std::vector<uint8_t> levels;
    std::vector<uint8_t> pixels;
    BITMAPINFO info{};
};

struct StretchCase {
    const char* what;
    int sourceWidth;
    std::vector<uint8_t> sourceRow; // every source row alike
    int targetWidth;
    std::vector<int> shownRow; // grey levels across the target, give or take one
};

const StretchCase kCases[] = {
    // Shrinking averages each target pixel's share of the source: one white column in four comes
    // out as an even quarter grey, where picking source pixels would show black or white stripes.
    {"Quarter", 16, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}, 4, {64, 64, 64, 64}},
    // Shrinking by a share that is not whole: 6 columns into 4, each target pixel a column and a half
    // (the second: half a black column and a whole white one).
    {"TwoThirds", 6, {0, 0, 255, 255, 255, 255}, 4, {0, 170, 255, 255}},
    // Enlarging blends the two nearest source pixels; the edges keep their own.
    {"Double", 2, {0, 255}, 4, {0, 64, 191, 255}},
};

class HalftoneStretch : public ::testing::TestWithParam<StretchCase>
{
};

TEST_P(HalftoneStretch, TheSurfaceShowsTheAveragedPicture)
{
    const StretchCase& c = GetParam();
    platform::EnsureApplication();
    const int rows = 3;
    std::vector<uint8_t> levels;
    for (int y = 0; y < rows; ++y)
        levels.insert(levels.end(), c.sourceRow.begin(), c.sourceRow.end());
    GreyPicture picture(c.sourceWidth, rows, levels);
    QImage surface(c.targetWidth + 2, rows, QImage::Format_ARGB32_Premultiplied);
    surface.fill(qRgb(10, 200, 30));
    HDC dc = platform::CreateSurfaceDC(&surface, POINT{0, 0}, nullptr);
    SetStretchBltMode(dc, HALFTONE);
    ASSERT_EQ(StretchDIBits(dc, 1, 0, c.targetWidth, rows, 0, 0, c.sourceWidth, rows, picture.pixels.data(),
                            &picture.info, DIB_RGB_COLORS, SRCCOPY),
              rows);
    platform::EndSurfacePainting(&surface);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < c.targetWidth; ++x) {
            const QRgb shown = surface.pixel(x + 1, y);
            EXPECT_EQ(qAlpha(shown), 255) << c.what << " at " << x << "," << y;
            EXPECT_EQ(qRed(shown), qBlue(shown)) << c.what << " at " << x << "," << y;
            EXPECT_LE(std::abs(qGreen(shown) - c.shownRow[static_cast<size_t>(x)]), 1)
                << c.what << " at " << x << "," << y << ": " << qGreen(shown);
        }
        // Nothing beside the target rectangle is touched.
        EXPECT_EQ(surface.pixel(0, y), qRgb(10, 200, 30)) << c.what;
        EXPECT_EQ(surface.pixel(c.targetWidth + 1, y), qRgb(10, 200, 30)) << c.what;
    }
    platform::DeleteSurfaceDC(dc);
}

INSTANTIATE_TEST_SUITE_P(Shares, HalftoneStretch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StretchCase>& info) { return info.param.what; });

TEST(HalftoneStretchClip, OnlyTheClippedPartOfTheTargetChanges)
{
    platform::EnsureApplication();
    GreyPicture picture(4, 4, std::vector<uint8_t>(16, 255));
    QImage surface(8, 8, QImage::Format_ARGB32_Premultiplied);
    surface.fill(qRgb(0, 0, 0));
    const RECT bound{0, 0, 8, 6}; // the DC's own limit: rows 6 and 7 stay
    HDC dc = platform::CreateSurfaceDC(&surface, POINT{0, 0}, &bound);
    SetStretchBltMode(dc, HALFTONE);
    IntersectClipRect(dc, 2, 0, 8, 8); // columns 0 and 1 stay
    ASSERT_EQ(StretchDIBits(dc, 0, 0, 8, 8, 0, 0, 4, 4, picture.pixels.data(), &picture.info, DIB_RGB_COLORS,
                            SRCCOPY),
              8);
    platform::EndSurfacePainting(&surface);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.pixel(x, y), x >= 2 && y < 6 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                << x << "," << y;
    platform::DeleteSurfaceDC(dc);
}

} // namespace
