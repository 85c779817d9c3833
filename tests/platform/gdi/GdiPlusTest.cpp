#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/GdiPlus.h"
#include "platform/system/ClipboardMemory.h"
#include "tests/platform/gdi/GdiSurface.h"
#include "tests/support/TempDir.h"

using namespace Gdiplus;

namespace
{

CLSID EncoderFor(const char16_t* mime)
{
    UINT count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<ImageCodecInfo> codecs(count);
    GetImageEncoders(count, size, codecs.data());
    for (const ImageCodecInfo& c : codecs)
        if (std::u16string_view(c.MimeType) == mime)
            return c.Clsid;
    ADD_FAILURE() << "no encoder";
    return CLSID{};
}

// PNG bytes made through the encoder itself.
std::vector<BYTE> PngBytes(int width, int height, const Color& colour)
{
    Bitmap picture(width, height);
    Graphics g(&picture);
    g.Clear(colour);
    CLSID png = EncoderFor(u"image/png");
    IStream* out = SHCreateMemStream(nullptr, 0);
    EXPECT_EQ(picture.Save(out, &png), Ok);
    std::vector<BYTE> bytes = out->Bytes();
    out->Release();
    return bytes;
}

} // namespace

TEST(GdiPlus, AntiAliasedCircleFillsItsBoxWithSoftEdges)
{
    GdiSurface s(100, 100);
    Graphics g(s.dc.m_hDC);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush brush(Color(255, 0, 0, 255));
    ASSERT_EQ(g.FillEllipse(&brush, 10, 10, 44, 44), Ok);
    EXPECT_EQ(s.Pixel(32, 32), 0x0000FFu); // centre
    EXPECT_EQ(s.Pixel(10, 10), 0xFFFFFFu); // box corner stays clear
    QRect ink = s.Ink();
    EXPECT_TRUE(QRect(9, 9, 47, 47).contains(ink));
    // Anti-aliasing leaves partly covered pixels on the rim.
    int partial = 0;
    for (int x = 0; x < 100; ++x) {
        QRgb c = s.Pixel(x, 32);
        partial += (c != 0xFFFFFFu && c != 0x0000FFu) ? 1 : 0;
    }
    EXPECT_GE(partial, 1);

    GdiSurface aliased(100, 100);
    Graphics hard(aliased.dc.m_hDC);
    hard.FillEllipse(&brush, 10, 10, 44, 44);
    for (int x = 0; x < 100; ++x) {
        QRgb c = aliased.Pixel(x, 32);
        EXPECT_TRUE(c == 0xFFFFFFu || c == 0x0000FFu);
    }
}

TEST(GdiPlus, RoundedPathRespectsTheDCOriginAndClip)
{
    RECT clip{0, 0, 40, 40};
    GdiSurface s(120, 80, POINT{20, 10}, &clip);
    Graphics g(s.dc.m_hDC);
    GraphicsPath path;
    const REAL r = 12;
    path.AddArc(0.0f, 0.0f, r, r, 180, 90);
    path.AddArc(60 - r, 0.0f, r, r, 270, 90);
    path.AddArc(60 - r, 30 - r, r, r, 0, 90);
    path.AddArc(0.0f, 30 - r, r, r, 90, 90);
    path.CloseFigure();
    SolidBrush green(Color(0, 200, 0));
    ASSERT_EQ(g.FillPath(&green, &path), Ok);
    QRect ink = s.Ink();
    EXPECT_TRUE(QRect(20, 10, 40, 40).contains(ink)); // clipped at 40 wide
    EXPECT_EQ(s.Pixel(20, 10), 0xFFFFFFu);            // rounded corner
    EXPECT_EQ(s.Pixel(40, 25), 0x00C800u);
    // GDI drawing after GDI+ still uses the DC's own pen and clip.
    s.dc.FillSolidRect(0, 0, 100, 100, RGB(255, 0, 0));
    EXPECT_EQ(s.Ink(), QRect(20, 10, 40, 40));
}

TEST(GdiPlus, PngFromAGlobalMemoryStreamDrawsAtItsOwnSize)
{
    std::vector<BYTE> png = PngBytes(8, 6, Color(0, 255, 0));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, png.size());
    std::memcpy(GlobalLock(block), png.data(), png.size());
    GlobalUnlock(block);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
    Image* image = Image::FromStream(stream);
    ASSERT_EQ(image->GetLastStatus(), Ok);
    EXPECT_EQ(image->GetWidth(), 8u);
    EXPECT_EQ(image->GetHeight(), 6u);

    GdiSurface s(40, 40);
    Graphics g(s.dc.m_hDC);
    g.SetInterpolationMode(InterpolationModeNearestNeighbor);
    g.SetPixelOffsetMode(PixelOffsetModeHalf);
    ImageAttributes attributes;
    attributes.SetWrapMode(WrapModeTileFlipXY, Color(255, 0, 0, 0));
    ASSERT_EQ(g.DrawImage(image, Rect(16, 17, 8, 6), 0, 0, 8, 6, UnitPixel, &attributes), Ok);
    EXPECT_EQ(s.Ink(), QRect(16, 17, 8, 6));
    EXPECT_EQ(s.Pixel(16, 17), 0x00FF00u);
    delete image;
    stream->Release();
    EXPECT_EQ(GlobalFree(block), nullptr);

    const BYTE junk[] = {1, 2, 3, 4, 5};
    IStream* bad = SHCreateMemStream(junk, sizeof junk);
    Image broken(bad);
    EXPECT_NE(broken.GetLastStatus(), Ok);
    bad->Release();
}

TEST(GdiPlus, JpegEncoderHonoursQualityAndReadsBack)
{
    TempDir dir;
    Bitmap picture(64, 48);
    Graphics g(&picture);
    SolidBrush blue(Color(0, 0, 255));
    g.FillRectangle(&blue, 0, 0, 64, 48);
    CLSID jpeg = EncoderFor(u"image/jpeg");
    ULONG quality = 90;
    EncoderParameters params{};
    params.Count = 1;
    params.Parameter[0] = EncoderParameter{EncoderQuality, 1, EncoderParameterValueTypeLong, &quality};
    IStream* out = SHCreateMemStream(nullptr, 0);
    ASSERT_EQ(picture.Save(out, &jpeg, &params), Ok);
    ASSERT_GT(out->Bytes().size(), 100u);
    EXPECT_EQ(out->Bytes()[0], 0xFF);

    LARGE_INTEGER start{0};
    out->Seek(start, STREAM_SEEK_SET, nullptr);
    Bitmap back(out);
    ASSERT_EQ(back.GetLastStatus(), Ok);
    Color c;
    ASSERT_EQ(back.GetPixel(10, 10, &c), Ok);
    EXPECT_LT(c.GetR(), 16);
    EXPECT_GT(c.GetB(), 235);
    out->Release();

    std::u16string path = u"";
    for (char ch : dir.File("p.png"))
        path += static_cast<char16_t>(static_cast<unsigned char>(ch));
    CLSID png = EncoderFor(u"image/png");
    ASSERT_EQ(picture.Save(path.c_str(), &png), Ok);
    Image reread(path.c_str());
    EXPECT_EQ(reread.GetWidth(), 64u);
}
