// The camera preview's frames through the platform, counted in heap allocations of the drawing
// thread: the half-tone stretch of a 32-bit picture onto a surface, and the present of a frame
// on a window (its DC taken, the picture stretched onto it, the DC given back). After the first
// frame neither takes memory of its own: a preview runs for hours at 25 frames a second. The one
// thing a present cannot do without is the toolkit's request to show the window again, which
// takes a few blocks of the toolkit's own each time.
//
// The count sees operator new and the C library's allocator alike (Qt takes its memory from
// malloc); the sanitizers bring allocators of their own, so there the test does not count.

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/testing/RepaintProbe.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAVO_COUNTS_ALLOCATIONS 0
#else
#define TAVO_COUNTS_ALLOCATIONS 1
#endif

namespace
{

thread_local long t_allocations = 0;
thread_local bool t_counting = false;

} // namespace

#if TAVO_COUNTS_ALLOCATIONS
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) noexcept
{
    if (t_counting)
        ++t_allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    if (t_counting)
        ++t_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept
{
    if (t_counting)
        ++t_allocations;
    return __libc_realloc(block, size);
}

void free(void* block) noexcept
{
    __libc_free(block);
}
}

void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

namespace
{

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 960;

// The heap allocations the calls make on this thread.
template <typename Calls> long AllocationsOf(Calls calls)
{
    t_allocations = 0;
    t_counting = true;
    calls();
    t_counting = false;
    return t_allocations;
}

// A camera frame as the preview holds it: top-down rows of blue, green, red and a spare byte.
struct Frame {
    Frame() : pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4)
    {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kFrameWidth;
        info.bmiHeader.biHeight = -kFrameHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
    }
    void Fill(COLORREF colour)
    {
        for (size_t at = 0; at < pixels.size(); at += 4) {
            pixels[at] = GetBValue(colour);
            pixels[at + 1] = GetGValue(colour);
            pixels[at + 2] = GetRValue(colour);
            pixels[at + 3] = 0;
        }
    }
    int StretchOnto(HDC dc, int width, int height)
    {
        return StretchDIBits(dc, 0, 0, width, height, 0, 0, kFrameWidth, kFrameHeight, pixels.data(), &info,
                             DIB_RGB_COLORS, SRCCOPY);
    }
    std::vector<uint8_t> pixels;
    BITMAPINFO info{};
};

QRgb Opaque(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

const COLORREF kFrameColours[] = {RGB(200, 40, 40), RGB(40, 200, 40), RGB(40, 40, 200)};

// The heap allocations of the toolkit's own request to repaint a shown window.
long RepaintRequestAllocations()
{
    platform::test::RepaintProbe probe;
    probe.AskRepaint();
    platform::test::ProcessEvents();
    const long taken = AllocationsOf([&] { probe.AskRepaint(); });
    platform::test::ProcessEvents();
    return taken;
}

// Presents a first frame, then each colour's: each after the first takes no more memory than the
// toolkit's repaint request, and shows on the window.
template <typename Present>
void ExpectEachFrameShownTakesNoMoreThanTheRepaintRequest(CWnd& window, Frame& frame, Present present)
{
    frame.Fill(RGB(0, 0, 0));
    present();
    platform::test::ProcessEvents();
    const long repaintRequest = RepaintRequestAllocations();
    for (const COLORREF colour : kFrameColours) {
        frame.Fill(colour);
        EXPECT_LE(AllocationsOf(present), repaintRequest);
        platform::test::ProcessEvents();
        const platform::test::Snapshot shown = platform::test::RenderWindow(window.GetSafeHwnd());
        EXPECT_EQ(shown.Pixel(320, 240), colour);
    }
}

} // namespace

TEST(FrameAllocationsTest, AHalftoneStretchOfEachFrameTakesNoMemoryAfterTheFirst)
{
    if (!TAVO_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizers' allocators are not counted";
    platform::EnsureApplication();
    QImage preview(640, 480, QImage::Format_RGB32);
    preview.fill(Qt::white);
    HDC dc = platform::CreateSurfaceDC(&preview, POINT{0, 0}, nullptr);
    ASSERT_NE(dc, nullptr);
    SetStretchBltMode(dc, HALFTONE);
    Frame frame;
    frame.Fill(RGB(0, 0, 0));
    ASSERT_EQ(frame.StretchOnto(dc, 640, 480), 480);
    for (const COLORREF colour : kFrameColours) {
        frame.Fill(colour);
        EXPECT_EQ(AllocationsOf([&] { EXPECT_EQ(frame.StretchOnto(dc, 640, 480), 480); }), 0);
        // Each frame shows whole, opaque, in its own colour.
        platform::EndSurfacePainting(&preview);
        for (const QPoint at : {QPoint(0, 0), QPoint(320, 240), QPoint(639, 479)})
            EXPECT_EQ(preview.pixel(at), Opaque(colour)) << at.x() << "," << at.y();
    }
    platform::DeleteSurfaceDC(dc);
}

TEST(FrameAllocationsTest, APresentOfEachFrameOnAWindowTakesNoMemoryAfterTheFirstBeyondItsRepaintRequest)
{
    if (!TAVO_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizers' allocators are not counted";
    platform::test::EnsureApplication();
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "preview", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    platform::test::ProcessEvents();
    Frame frame;
    ExpectEachFrameShownTakesNoMoreThanTheRepaintRequest(window, frame, [&] {
        HDC dc = GetDC(window.GetSafeHwnd());
        SetStretchBltMode(dc, HALFTONE);
        (void)frame.StretchOnto(dc, 640, 480);
        ReleaseDC(window.GetSafeHwnd(), dc);
    });
    window.DestroyWindow();
}

// The camera's preview draws each frame through a client DC of its window, which the class
// attaches to its handle and detaches again.
TEST(FrameAllocationsTest, APresentThroughAClientDCTakesNoMemoryAfterTheFirstBeyondItsRepaintRequest)
{
    if (!TAVO_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizers' allocators are not counted";
    platform::test::EnsureApplication();
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "preview", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    platform::test::ProcessEvents();
    Frame frame;
    ExpectEachFrameShownTakesNoMoreThanTheRepaintRequest(window, frame, [&] {
        CClientDC dc(&window);
        dc.SetStretchBltMode(HALFTONE);
        (void)frame.StretchOnto(dc.GetSafeHdc(), 640, 480);
    });
    window.DestroyWindow();
}
