// The camera's frame path at 1280 x 960. I420 to 32-bit RGB through the devices' conversion and
// through libyuv's, on the same frame; and a whole frame from a camera sample (B, G, R, X rows)
// through the sample converter, the time caption and the conversion into the preview's picture,
// then the half-tone stretch of that picture onto a 640 x 480 surface, counting allocations.

#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include <libyuv/convert_argb.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Tavo/media/video/FrameConverters.h"
#include "Tavo/media/video/Subtitle.h"
#include "Tavo/media/video/VideoDevice.h"
#include "platform/GdiDC.h"
#include "platform/SurfaceDC.h"
#include "platform/VideoCapture.h"

namespace
{

std::atomic<long> g_allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

constexpr int kWidth = 1280;
constexpr int kHeight = 960;

struct Frame {
    std::vector<uint8_t> sample; // B, G, R, X
    std::vector<uint8_t> i420;
    FramePlanes planes;
    FrameStrides strides;
    Frame()
    {
        platform::DrawVideoPattern(7, kWidth, kHeight, sample);
        i420.resize(I420FrameBytes(kWidth, kHeight));
        (void)ConvertRgb32ToI420(kWidth, kHeight, sample.data(), sample.size(), i420.data(), i420.size());
        planes.plane[0] = i420.data();
        planes.plane[1] = i420.data() + static_cast<size_t>(kWidth) * kHeight;
        planes.plane[2] = planes.plane[1] + static_cast<size_t>(kWidth / 2) * (kHeight / 2);
        strides.stride[0] = kWidth;
        strides.stride[1] = strides.stride[2] = kWidth / 2;
    }
};

void BM_I420ToRgb32_Devices(benchmark::State& state)
{
    Frame frame;
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 4, 0xFF);
    for (auto _ : state) {
        ConvertI420ToRgb(frame.planes, frame.strides, kWidth, kHeight, VIDEO_CSP_I420, rgb.data(), kWidth * 4, false,
                         32);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_I420ToRgb32_Devices)->Unit(benchmark::kMillisecond);

void BM_I420ToRgb32_Libyuv(benchmark::State& state)
{
    Frame frame;
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 4, 0xFF);
    for (auto _ : state) {
        libyuv::I420ToARGB(frame.planes.plane[0], frame.strides.stride[0], frame.planes.plane[1],
                           frame.strides.stride[1], frame.planes.plane[2], frame.strides.stride[2], rgb.data(),
                           kWidth * 4, kWidth, kHeight);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_I420ToRgb32_Libyuv)->Unit(benchmark::kMillisecond);

void BM_CaptureToPreviewFrame(benchmark::State& state)
{
    platform::EnsureApplication();
    Frame frame;
    std::vector<uint8_t> picture(static_cast<size_t>(kWidth) * kHeight * 4, 0xFF);
    CSubtitle caption;
    caption.m_frameWidth = kWidth;
    caption.m_frameHeight = kHeight;
    caption.Create(kWidth);
    caption.SetRightText("2026-12-29 09:00:00");
    QImage preview(640, 480, QImage::Format_RGB32);
    HDC dc = platform::CreateSurfaceDC(&preview, POINT{0, 0}, nullptr);
    SetStretchBltMode(dc, HALFTONE);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    long allocations = 0;
    long stretchAllocations = 0;
    for (auto _ : state) {
        const long before = g_allocations;
        (void)ConvertRgb32ToI420(kWidth, kHeight, frame.sample.data(), frame.sample.size(), frame.i420.data(),
                                 frame.i420.size());
        caption.Draw(frame.i420.data(), kWidth, CSubtitle::kLuma, false, false);
        ConvertI420ToRgb(frame.planes, frame.strides, kWidth, kHeight, VIDEO_CSP_I420, picture.data(), kWidth * 4,
                         false, 32);
        allocations += g_allocations - before;
        const long beforeStretch = g_allocations;
        StretchDIBits(dc, 0, 0, 640, 480, 0, 0, kWidth, kHeight, picture.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        stretchAllocations += g_allocations - beforeStretch;
        benchmark::DoNotOptimize(picture.data());
    }
    platform::DeleteSurfaceDC(dc);
    state.counters["allocations_per_frame_before_stretch"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocations_per_stretch"] =
        static_cast<double>(stretchAllocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureToPreviewFrame)->Unit(benchmark::kMillisecond);

} // namespace
