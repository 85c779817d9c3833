// The print pictures kept past their budget of pixels: the oldest is let go, and asked for again
// it is decoded again from its bytes, never handed back from the memory it was let go with (run
// under the sanitizers too, where such a use stops the test).

#include "Tavo/framework/print/PrintPictures.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/Jpeg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_pictures_budget
{

// Five photographs of 16 megapixels each: together 80, past the 64 kept.
constexpr int kPhotos = 5;
constexpr int kSide = 4000;

// Photograph i: a little wider than the one before and of its own shade of blue.
int Width(int i)
{
    return kSide + 16 * i;
}

BYTE Shade(int i)
{
    return static_cast<BYTE>(40 + 40 * i);
}

std::string Photo(int i)
{
    const int width = Width(i);
    std::vector<BYTE> rgb(static_cast<size_t>(width) * kSide * 3);
    for (size_t at = 0; at < rgb.size(); at += 3) {
        rgb[at] = 30;
        rgb[at + 1] = 60;
        rgb[at + 2] = Shade(i);
    }
    std::vector<BYTE> jpeg;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), width, kSide, width * 3, 90, jpeg));
    return std::string(jpeg.begin(), jpeg.end());
}

// The picture handed back is photograph i: its size, and its colour drawn small.
void ExpectPhoto(Gdiplus::Image* picture, int i)
{
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), static_cast<UINT>(Width(i)));
    EXPECT_EQ(picture->GetHeight(), static_cast<UINT>(kSide));
    Gdiplus::Bitmap canvas(8, 8, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&canvas);
        ASSERT_EQ(graphics.DrawImage(picture, 0, 0, 8, 8), Gdiplus::Ok);
    }
    Gdiplus::Color colour;
    ASSERT_EQ(canvas.GetPixel(4, 4, &colour), Gdiplus::Ok);
    EXPECT_NEAR(colour.GetB(), Shade(i), 12);
    EXPECT_NEAR(colour.GetG(), 60, 12);
}

// Fault: the picture let go stayed in the look-up by its bytes, and asked for again it was handed
// back from freed memory (or, kept whole, nothing was ever let go).
TEST(PrintPicturesBudget, ThePictureLetGoPastTheBudgetIsDecodedAgainWhenAskedForAgain)
{
    print_pictures::Forget();
    std::vector<std::string> photos;
    for (int i = 0; i < kPhotos; ++i)
        photos.push_back(Photo(i));
    // Each drawn in a box of its own size: kept whole, sixteen megapixels a photograph.
    const auto ask = [&photos](int i) {
        return print_pictures::Picture(reinterpret_cast<const BYTE*>(photos[i].data()),
                                       static_cast<int>(photos[i].size()), Width(i), kSide);
    };
    const uint64_t before = print_pictures::Decodes();
    for (int i = 0; i < kPhotos; ++i) {
        SCOPED_TRACE(i);
        ExpectPhoto(ask(i), i);
    }
    EXPECT_EQ(print_pictures::Decodes() - before, static_cast<uint64_t>(kPhotos));
    // The newest is still kept: asked for again, it is not decoded again.
    ExpectPhoto(ask(kPhotos - 1), kPhotos - 1);
    EXPECT_EQ(print_pictures::Decodes() - before, static_cast<uint64_t>(kPhotos));
    // The first was let go to keep the last: it is decoded again, and is itself.
    {
        SCOPED_TRACE("the first again");
        ExpectPhoto(ask(0), 0);
    }
    EXPECT_EQ(print_pictures::Decodes() - before, static_cast<uint64_t>(kPhotos) + 1);
    // Kept again now: a second ask is answered without decoding.
    ExpectPhoto(ask(0), 0);
    EXPECT_EQ(print_pictures::Decodes() - before, static_cast<uint64_t>(kPhotos) + 1);
    print_pictures::Forget();
}

// Fault: the picture kept for a small box was handed back for a larger one, and printed there
// blurred (a look-up by the bytes alone, whatever the size they were decoded at).
TEST(PrintPicturesBudget, APictureKeptForASmallBoxIsDecodedAgainForALargerOne)
{
    print_pictures::Forget();
    constexpr int kPhotoSide = 1200;
    std::vector<BYTE> rgb(static_cast<size_t>(kPhotoSide) * kPhotoSide * 3, 90);
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), kPhotoSide, kPhotoSide, kPhotoSide * 3, 90, jpeg));
    const auto ask = [&jpeg](int side) {
        return print_pictures::Picture(jpeg.data(), static_cast<int>(jpeg.size()), side, side);
    };
    // Each box's picture at least as large as the box, up to the photograph's own size.
    const struct {
        int box;
        UINT least;
    } boxes[] = {{100, 100}, {800, 800}, {2000, 1200}, {300, 1200}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.box);
        Gdiplus::Image* picture = ask(box.box);
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(picture->GetWidth(), box.least);
        EXPECT_GE(picture->GetHeight(), box.least);
    }
    print_pictures::Forget();
}

} // namespace print_pictures_budget
