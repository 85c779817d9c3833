/*
 * Puts text and then a bitmap on the clipboard, closes it, and opens it again to read the content
 * back. A handle belongs to the clipboard once SetClipboardData accepts it, so neither test frees
 * what it put in or got out.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/system/Clipboard.h"

TEST(Clipboard, TextRoundTripsInCodePage936)
{
    platform::EnsureApplication();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)); // one session at a time
    ASSERT_TRUE(EmptyClipboard());
    const char text[] = "运单号\tABC-123";
    // The size counts the terminating zero, which EXPECT_STREQ later needs to find the end of the
    // text.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    ASSERT_NE(SetClipboardData(CF_TEXT, block), nullptr);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE got = GetClipboardData(CF_TEXT);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), text);
    GlobalUnlock(got);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    CloseClipboard();
}

TEST(Clipboard, BitmapRoundTrips)
{
    platform::EnsureApplication();
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 12, 8);
    CBitmap* old = mem.SelectObject(&bitmap);
    mem.FillSolidRect(0, 0, 12, 8, RGB(0, 128, 255));
    mem.SelectObject(old);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Detach leaves the CBitmap without a handle, so its destructor cannot delete the bitmap that
    // the clipboard now owns.
    ASSERT_NE(SetClipboardData(CF_BITMAP, bitmap.Detach()), nullptr);
    CloseClipboard();

    ASSERT_TRUE(OpenClipboard(nullptr));
    HBITMAP got = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(got, nullptr);
    BITMAP bm{};
    GetObject(got, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 12);
    EXPECT_EQ(bm.bmHeight, 8);
    HGDIOBJ before = mem.SelectObject(ToGdiObj(got));
    EXPECT_EQ(mem.GetPixel(3, 3), RGB(0, 128, 255));
    // The bitmap leaves the DC before the session ends, as the handle is only borrowed while the
    // clipboard is open.
    mem.SelectObject(before);
    CloseClipboard();
}
