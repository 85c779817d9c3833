#include <gtest/gtest.h>

#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiImageListCopy.h"
#include "tests/platform/gdi/GdiSurface.h"

namespace
{

constexpr QRgb kWhite = 0xFFFFFFu;
constexpr QRgb kRed = 0xFF0000u;

// A memory DC holding a bitmap of the given size filled with one colour.
struct MemoryCanvas {
    MemoryCanvas(CDC& compatible, int width, int height, COLORREF fill)
    {
        dc.CreateCompatibleDC(&compatible);
        bitmap.CreateCompatibleBitmap(&compatible, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~MemoryCanvas() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

} // namespace

TEST(GdiDC, PixelsReadBackWhatWasSet)
{
    GdiSurface s;
    EXPECT_EQ(s.dc.SetPixel(3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(s.dc.GetPixel(3, 4), RGB(10, 20, 30));
    EXPECT_EQ(s.dc.GetPixel(4, 4), RGB(255, 255, 255));
    EXPECT_EQ(s.dc.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(s.dc.GetPixel(240, 0), CLR_INVALID);
    EXPECT_EQ(s.dc.SetPixel(500, 0, 0), CLR_INVALID);
    s.dc.IntersectClipRect(0, 0, 10, 10);
    EXPECT_EQ(s.dc.SetPixel(20, 20, 0), CLR_INVALID); // clipped away
    EXPECT_EQ(s.Pixel(20, 20), kWhite);
}

TEST(GdiDC, ShapesLeaveOutTheirRightAndBottomEdges)
{
    GdiSurface s;
    CBrush red(RGB(255, 0, 0));
    CRect r(10, 10, 20, 15);
    s.dc.FillRect(&r, &red);
    EXPECT_EQ(s.Ink(), QRect(10, 10, 10, 5));

    GdiSurface lines;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    lines.dc.SelectObject(&pen);
    lines.dc.MoveTo(0, 5);
    lines.dc.LineTo(10, 5);
    EXPECT_EQ(lines.Ink(), QRect(0, 5, 10, 1));
    EXPECT_EQ(lines.dc.GetCurrentPosition(), CPoint(10, 5));

    GdiSurface box;
    box.dc.SelectStockObject(NULL_BRUSH);
    box.dc.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(box.Ink(), QRect(5, 5, 10, 7));
    EXPECT_EQ(box.Pixel(8, 8), kWhite); // hollow
}

TEST(GdiDC, ClippingLimitsDrawingAndRestoreDCBringsItBack)
{
    GdiSurface s;
    int saved = s.dc.SaveDC();
    EXPECT_EQ(s.dc.IntersectClipRect(10, 10, 30, 20), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(s.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(10, 10, 30, 20));
    s.dc.FillSolidRect(0, 0, 240, 120, RGB(255, 0, 0));
    EXPECT_EQ(s.Ink(), QRect(10, 10, 20, 10));

    EXPECT_TRUE(s.dc.RestoreDC(saved));
    s.dc.FillSolidRect(100, 100, 5, 5, RGB(0, 0, 255));
    EXPECT_EQ(s.Pixel(102, 102), 0x0000FFu);

    // A rounded clip region keeps the corners of its box clear.
    GdiSurface round;
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRoundRectRgn(0, 0, 60, 40, 20, 20));
    EXPECT_EQ(round.dc.SelectClipRgn(&rgn), COMPLEXREGION);
    round.dc.FillSolidRect(0, 0, 240, 120, RGB(255, 0, 0));
    EXPECT_EQ(round.Pixel(0, 0), kWhite);
    EXPECT_EQ(round.Pixel(30, 20), kRed);
    EXPECT_EQ(round.Pixel(70, 20), kWhite);

    // Excluding a rectangle punches a hole.
    GdiSurface holed;
    holed.dc.ExcludeClipRect(10, 10, 20, 20);
    holed.dc.FillSolidRect(0, 0, 30, 30, RGB(255, 0, 0));
    EXPECT_EQ(holed.Pixel(15, 15), kWhite);
    EXPECT_EQ(holed.Pixel(25, 25), kRed);
}

TEST(GdiDC, SurfaceOriginAndBoundsPlaceTheDC)
{
    RECT clip{0, 0, 30, 30};
    GdiSurface s(240, 120, POINT{50, 20}, &clip);
    s.dc.FillSolidRect(0, 0, 100, 100, RGB(255, 0, 0));
    EXPECT_EQ(s.Ink(), QRect(50, 20, 30, 30));
    EXPECT_EQ(s.dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(40, 0), CLR_INVALID);
}

TEST(GdiDC, TwoDCsOnOneSurfaceKeepTheirOwnClipping)
{
    QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFFu);
    RECT left{0, 0, 50, 50};
    RECT right{50, 0, 100, 50};
    HDC a = platform::CreateSurfaceDC(&image, POINT{0, 0}, &left);
    HDC b = platform::CreateSurfaceDC(&image, POINT{0, 0}, &right);
    CBrush red(RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    RECT all{0, 0, 100, 50};
    for (int i = 0; i < 3; ++i) {
        FillRect(a, &all, red);
        FillRect(b, &all, blue);
    }
    platform::EndSurfacePainting(&image);
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(image.pixel(90, 10) & 0xFFFFFFu, 0x0000FFu);
    // Drawing goes on after the owner ended the painter.
    FillRect(a, &all, blue);
    platform::DeleteSurfaceDC(a);
    platform::DeleteSurfaceDC(b);
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFFu, 0x0000FFu);
}

TEST(GdiDC, BitBltCopiesAMemoryBitmapExactly)
{
    GdiSurface s;
    MemoryCanvas mem(s.dc, 20, 10, RGB(255, 0, 0));
    mem.dc.SetPixel(0, 0, RGB(0, 255, 0));
    ASSERT_TRUE(s.dc.BitBlt(30, 40, 20, 10, &mem.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(s.Ink(), QRect(30, 40, 20, 10));
    EXPECT_EQ(s.Pixel(30, 40), 0x00FF00u);
    EXPECT_EQ(s.Pixel(49, 49), kRed);

    // Copying within one surface (scrolling) reads the pixels before they are overwritten.
    ASSERT_TRUE(s.dc.BitBlt(35, 40, 20, 10, &s.dc, 30, 40, SRCCOPY));
    EXPECT_EQ(s.Pixel(35, 40), 0x00FF00u);
    EXPECT_EQ(s.Pixel(30, 40), 0x00FF00u);
}

TEST(GdiDC, StretchBltScalesTheSource)
{
    GdiSurface s;
    MemoryCanvas mem(s.dc, 10, 10, RGB(0, 0, 255));
    for (int mode : {COLORONCOLOR, HALFTONE}) {
        s.dc.SetStretchBltMode(mode);
        s.dc.FillSolidRect(0, 0, 240, 120, RGB(255, 255, 255));
        ASSERT_TRUE(s.dc.StretchBlt(10, 10, 40, 20, &mem.dc, 0, 0, 10, 10, SRCCOPY));
        EXPECT_EQ(s.Ink(), QRect(10, 10, 40, 20)) << mode;
        EXPECT_EQ(s.Pixel(30, 20), 0x0000FFu);
    }
}

TEST(GdiDC, AlphaBlendMixesWithConstantAlpha)
{
    GdiSurface s;
    s.dc.FillSolidRect(0, 0, 240, 120, RGB(0, 0, 0));
    MemoryCanvas mem(s.dc, 10, 10, RGB(255, 255, 255));
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 180, 0};
    ASSERT_TRUE(s.dc.AlphaBlend(0, 0, 10, 10, &mem.dc, 0, 0, 10, 10, blend));
    COLORREF mixed = s.dc.GetPixel(5, 5);
    EXPECT_NEAR(GetRValue(mixed), 180, 2);
    EXPECT_NEAR(GetBValue(mixed), 180, 2);
    EXPECT_EQ(s.dc.GetPixel(15, 5), RGB(0, 0, 0));
    // A source rectangle outside the source bitmap fails, as on Windows.
    EXPECT_FALSE(s.dc.AlphaBlend(0, 0, 10, 10, &mem.dc, 5, 5, 10, 10, blend));
}

TEST(GdiDC, HandlesAreValidatedAndBitmapsSelectedOnce)
{
    GdiSurface s;
    CDC a, b;
    a.CreateCompatibleDC(&s.dc);
    b.CreateCompatibleDC(&s.dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&s.dc, 4, 4);
    CBitmap* old = a.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(b.SelectObject(&bitmap), nullptr);  // already selected into a
    EXPECT_FALSE(DeleteObject(bitmap.m_hObject)); // selected bitmaps cannot be deleted
    a.SelectObject(old);
    EXPECT_NE(b.SelectObject(&bitmap), nullptr);

    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(s.dc.m_hDC, pen), nullptr);
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))); // stock objects stay
    EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);

    HDC gone = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(gone));
    EXPECT_FALSE(DeleteDC(gone));
    EXPECT_EQ(SetTextColor(gone, 0), 0u);
    EXPECT_FALSE(BitBlt(s.dc.m_hDC, 0, 0, 1, 1, gone, 0, 0, SRCCOPY));
    EXPECT_EQ(s.InkCount(), 0);
}

TEST(GdiDC, DIBitsRoundTripInBothRowOrders)
{
    GdiSurface s;
    MemoryCanvas mem(s.dc, 3, 2, RGB(0, 0, 0));
    mem.dc.SetPixel(0, 0, RGB(1, 2, 3));
    mem.dc.SetPixel(2, 1, RGB(200, 100, 50));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2; // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    BYTE bits[2 * 12] = {};
    mem.dc.SelectObject(mem.old);
    ASSERT_EQ(GetDIBits(s.dc.m_hDC, mem.bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    // Row 0 of a bottom-up DIB is the bitmap's last row; pixels are blue, green, red.
    EXPECT_EQ(bits[6], 50);
    EXPECT_EQ(bits[8], 200);
    EXPECT_EQ(bits[12 + 0], 3);
    EXPECT_EQ(bits[12 + 2], 1);

    info.bmiHeader.biHeight = -2; // the same bytes read top-down swap the rows
    HBITMAP copy = CreateDIBitmap(s.dc.m_hDC, &info.bmiHeader, CBM_INIT, bits, &info, DIB_RGB_COLORS);
    ASSERT_NE(copy, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(copy, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    BYTE device[2 * 12] = {};
    ASSERT_EQ(GetBitmapBits(copy, sizeof device, device), 24);
    EXPECT_EQ(device[8 + 0], 50); // top row now holds (200, 100, 50) at x = 2
    EXPECT_EQ(device[8 + 2], 200);
    DeleteObject(copy);
    mem.old = mem.dc.SelectObject(&mem.bitmap);
}

TEST(GdiImageList, StripImagesDrawWithTheMaskColourLeftOut)
{
    GdiSurface s;
    MemoryCanvas strip(s.dc, 32, 16, RGB(255, 0, 0)); // two 16 x 16 images on a red mask
    strip.dc.FillSolidRect(4, 4, 8, 8, RGB(0, 0, 255));
    strip.dc.FillSolidRect(20, 4, 8, 8, RGB(0, 160, 0));
    strip.dc.SelectObject(strip.old);
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1));
    EXPECT_EQ(list.Add(&strip.bitmap, RGB(255, 0, 0)), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    IMAGEINFO info{};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(info.rcImage), CRect(16, 0, 32, 16));
    ASSERT_TRUE(list.Draw(&s.dc, 1, CPoint(50, 60), ILD_TRANSPARENT));
    EXPECT_EQ(s.Ink(), QRect(54, 64, 8, 8)); // the red mask stays clear
    EXPECT_EQ(s.Pixel(55, 65), 0x00A000u);
    EXPECT_FALSE(list.Draw(&s.dc, 2, CPoint(0, 0), ILD_NORMAL));
    strip.old = strip.dc.SelectObject(&strip.bitmap);
}

TEST(GdiImageList, ACopiedListDrawsTheSameImagesAndChangesOnItsOwn)
{
    GdiSurface s;
    MemoryCanvas strip(s.dc, 32, 16, RGB(255, 0, 0));
    strip.dc.FillSolidRect(20, 4, 8, 8, RGB(0, 160, 0));
    strip.dc.SelectObject(strip.old);
    CImageList source;
    ASSERT_TRUE(source.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1));
    ASSERT_EQ(source.Add(&strip.bitmap, RGB(255, 0, 0)), 0);
    CImageList copy;
    copy.m_hImageList = ImageList_Duplicate(source);
    ASSERT_NE(copy.GetSafeHandle(), nullptr);
    EXPECT_EQ(ImageList_Duplicate(nullptr), nullptr);
    ASSERT_EQ(copy.GetImageCount(), 2);
    ASSERT_TRUE(copy.Draw(&s.dc, 1, CPoint(50, 60), ILD_TRANSPARENT));
    EXPECT_EQ(s.Ink(), QRect(54, 64, 8, 8));
    EXPECT_EQ(s.Pixel(55, 65), 0x00A000u);
    ASSERT_TRUE(copy.Remove(0));
    EXPECT_EQ(copy.GetImageCount(), 1);
    EXPECT_EQ(source.GetImageCount(), 2);
    source.DeleteImageList();
    EXPECT_TRUE(copy.Draw(&s.dc, 0, CPoint(0, 0), ILD_NORMAL)); // outlives its source
    strip.old = strip.dc.SelectObject(&strip.bitmap);
}

TEST(GdiDC, SelectionsComeBackThroughTemporaryWrappersAndRestoreDC)
{
    GdiSurface s;
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* stock = s.dc.SelectObject(&red);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(s.dc.GetCurrentPen(), &red); // the wrapper that owns the handle
    int saved = s.dc.SaveDC();
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    s.dc.SelectObject(&blue);
    s.dc.SetTextColor(RGB(1, 2, 3));
    ASSERT_TRUE(s.dc.RestoreDC(saved));
    EXPECT_EQ(s.dc.GetCurrentPen(), &red);
    EXPECT_EQ(s.dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_FALSE(s.dc.RestoreDC(saved)); // each level restores once
    s.dc.SelectObject(stock);            // the temporary wrapper of the stock pen puts it back
    s.dc.MoveTo(0, 0);
    s.dc.LineTo(5, 0);
    EXPECT_EQ(s.Pixel(2, 0), 0x000000u);
    CDC* temp = CDC::FromHandle(s.dc.m_hDC);
    EXPECT_EQ(temp, &s.dc);
}

TEST(GdiDC, Draw3dRectPutsTheDarkEdgesOnTheRightAndBottom)
{
    GdiSurface s;
    s.dc.Draw3dRect(10, 10, 5, 5, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(s.Ink(), QRect(10, 10, 5, 5));
    EXPECT_EQ(s.Pixel(10, 10), kRed);
    EXPECT_EQ(s.Pixel(13, 10), kRed);
    EXPECT_EQ(s.Pixel(14, 10), 0x0000FFu);
    EXPECT_EQ(s.Pixel(10, 14), 0x0000FFu);
    EXPECT_EQ(s.Pixel(12, 12), kWhite);
}

TEST(GdiWrappers, AHandleFirstWrappedPlainIsLaterHandedOutAsItsOwnClass)
{
    CBrush owned(RGB(1, 2, 3));
    const HGDIOBJ handle = owned.Detach();
    // Wrapped first as a plain object (as a DC's generic selection hands it back) ...
    CGdiObject* plain = CGdiObject::FromHandle(handle);
    ASSERT_NE(plain, nullptr);
    // ... and asked for later as a brush: the caller gets a real brush, the plain one stays valid
    // until the temporaries go.
    CBrush* brush = CBrush::FromHandle(reinterpret_cast<HBRUSH>(handle));
    ASSERT_NE(brush, nullptr);
    EXPECT_NE(dynamic_cast<CBrush*>(static_cast<CGdiObject*>(brush)), nullptr);
    EXPECT_EQ(brush->GetSafeHandle(), handle);
    EXPECT_EQ(plain->GetSafeHandle(), handle);
    EXPECT_EQ(CBrush::FromHandle(reinterpret_cast<HBRUSH>(handle)), brush);
    EXPECT_EQ(CGdiObject::FromHandle(handle), brush);
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(::DeleteObject(handle));
}
