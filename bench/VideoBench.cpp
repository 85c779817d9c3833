// The camera's frame path at 1280 x 960. I420 to 32-bit RGB through the devices' conversion and
// through libyuv's, on the same frame; a whole frame from a camera sample (B, G, R, X rows)
// through the sample converter, the time caption and the conversion into the preview's picture,
// then the half-tone stretch of that picture onto a 640 x 480 surface, counting allocations; and
// the devices themselves on the test pattern: the time from opening the camera to its first
// frame and the time its Close takes, and the allocations per frame of the capture thread and
// per present of the UI thread while the camera feeds a preview window.

#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <thread>
#include <vector>

#include "Tavo/media/DirectXVideoOutputDevice.h"
#include "Tavo/media/VideoCaptureDevice.h"
#include "Tavo/media/VideoDevices.h"
#include "Tavo/media/VideoWnd.h"
#include "Tavo/media/video/FrameConverters.h"
#include "Tavo/media/video/Subtitle.h"
#include "Tavo/media/video/VideoDevice.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/testing/TestSeams.h"
#include "platform/video/VideoCapture.h"

namespace
{

std::atomic<long> g_allocations{0};
// The allocations of the thread that runs the counter's reader.
thread_local long t_allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
    ++t_allocations;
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
        ConvertI420ToRgb(frame.planes, frame.strides, kWidth, kHeight, VIDEO_CSP_I420, rgb.data(), kWidth * 4,
                         false, 32);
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
                           frame.strides.stride[1], frame.planes.plane[2], frame.strides.stride[2],
                           rgb.data(), kWidth * 4, kWidth, kHeight);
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
        ConvertI420ToRgb(frame.planes, frame.strides, kWidth, kHeight, VIDEO_CSP_I420, picture.data(),
                         kWidth * 4, false, 32);
        allocations += g_allocations - before;
        const long beforeStretch = g_allocations;
        StretchDIBits(dc, 0, 0, 640, 480, 0, 0, kWidth, kHeight, picture.data(), &info, DIB_RGB_COLORS,
                      SRCCOPY);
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

using Clock = std::chrono::steady_clock;

// CPU time of the calling thread.
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int PatternDevice()
{
    platform::test::EnableVideoPattern(true);
    EnumVideoCaptureDevices();
    for (size_t i = 0; i < g_videoCaptureDevices.size(); ++i)
        if (g_videoCaptureDevices[i].displayName == "pattern:0")
            return static_cast<int>(i);
    return -1;
}

class FrameCounter : public CVideoDevice
{
  public:
    bool OutputFrame(const FramePlanes& /*planes*/, const FrameStrides& /*strides*/,
                     int /*timestamp*/) override
    {
        ++frames;
        return true;
    }
    std::atomic<int> frames{0};
};

// Opening the pattern camera at 1280 x 960 until its first frame reaches the sink, then closing
// it while frames come: each cycle's times, their mean and their longest.
void BM_CaptureDeviceFirstFrameAndClose(benchmark::State& state)
{
    platform::test::EnsureApplication();
    const int pattern = PatternDevice();
    if (pattern < 0) {
        state.SkipWithError("no pattern device");
        return;
    }
    double firstTotal = 0, firstLongest = 0, closeTotal = 0, closeLongest = 0;
    int cycles = 0;
    for (auto _ : state) {
        CVideoCaptureDevice device;
        FrameCounter sink;
        device.SetFrameSize(kWidth, kHeight);
        device.SetFrameSink(&sink);
        const Clock::time_point opening = Clock::now();
        if (!device.Open(pattern) || !device.Start()) {
            state.SkipWithError("the pattern did not open");
            return;
        }
        while (sink.frames == 0 && MillisecondsSince(opening) < 5000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double first = MillisecondsSince(opening);
        // A few frames more, so the close meets a running capture.
        while (sink.frames < 3 && MillisecondsSince(opening) < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point closing = Clock::now();
        device.Close();
        const double close = MillisecondsSince(closing);
        firstTotal += first;
        firstLongest = std::max(firstLongest, first);
        closeTotal += close;
        closeLongest = std::max(closeLongest, close);
        ++cycles;
    }
    state.counters["first_frame_ms"] = firstTotal / cycles;
    state.counters["first_frame_ms_longest"] = firstLongest;
    state.counters["close_ms"] = closeTotal / cycles;
    state.counters["close_ms_longest"] = closeLongest;
}
BENCHMARK(BM_CaptureDeviceFirstFrameAndClose)->Iterations(20)->Unit(benchmark::kMillisecond);

// The output device of a preview window that counts the allocations of the capture thread per
// frame, in two parts: before the frame reaches the output (the camera's read and the capture
// device's conversion and caption) and in the output's conversion with its posted present; and
// those of the presents it draws on the UI thread; and the CPU time of both threads.
class CountingPreview : public CDirectXVideoOutputDevice
{
  public:
    bool OutputFrame(const FramePlanes& planes, const FrameStrides& strides, int timestamp) override
    {
        const long entered = t_allocations;
        const bool shown = CDirectXVideoOutputDevice::OutputFrame(planes, strides, timestamp);
        const int frame = ++frames;
        if (frame == kSettled)
            m_cpuAtSettled = ThreadCpuMilliseconds();
        if (frame > kSettled && frame <= kSettled + kMeasured) {
            const long before = entered - m_leftLastFrame;
            beforeOutput += before;
            framesWithoutAllocationBeforeOutput += before == 0 ? 1 : 0;
            inOutput += t_allocations - entered;
            if (frame == kSettled + kMeasured) {
                captureCpu = ThreadCpuMilliseconds() - m_cpuAtSettled;
                measured = true;
            }
        }
        m_leftLastFrame = t_allocations;
        return shown;
    }
    void Refresh() override
    {
        const long before = t_allocations;
        const double cpu = ThreadCpuMilliseconds();
        CDirectXVideoOutputDevice::Refresh();
        presentCpu += ThreadCpuMilliseconds() - cpu;
        presentAllocations += t_allocations - before;
        ++presents;
    }
    static constexpr int kSettled = 5;
    static constexpr int kMeasured = 50;
    // Written on the capture thread until measured is set, read after.
    std::atomic<int> frames{0};
    long beforeOutput = 0;
    long inOutput = 0;
    int framesWithoutAllocationBeforeOutput = 0;
    double captureCpu = 0;
    std::atomic<bool> measured{false};
    long presentAllocations = 0; // UI thread only
    double presentCpu = 0;
    int presents = 0;

  private:
    long m_leftLastFrame = 0;
    double m_cpuAtSettled = 0;
};

void BM_CaptureDevicesToPreviewWindow(benchmark::State& state)
{
    platform::test::EnsureApplication();
    const int pattern = PatternDevice();
    if (pattern < 0) {
        state.SkipWithError("no pattern device");
        return;
    }
    for (auto _ : state) {
        CWnd host;
        CVideoWnd window;
        if (!host.CreateEx(0, nullptr, "preview", WS_POPUP | WS_VISIBLE, CRect(0, 0, 660, 500), nullptr, 0) ||
            !window.Create(&host, CRect(10, 10, 650, 490), 100)) {
            state.SkipWithError("no preview window");
            return;
        }
        CVideoCaptureDevice camera;
        CountingPreview preview;
        camera.SetFrameSize(kWidth, kHeight);
        if (!camera.Open(pattern)) {
            state.SkipWithError("the pattern did not open");
            return;
        }
        preview.SetSourceSize(camera.m_frameWidth, camera.m_frameHeight);
        preview.m_colorSpace = VIDEO_CSP_I420;
        preview.m_pWnd = &window;
        if (!preview.Open()) {
            state.SkipWithError("the preview did not open");
            return;
        }
        camera.SetFrameSink(&preview);
        (void)camera.Start();
        const Clock::time_point started = Clock::now();
        while (!preview.measured && MillisecondsSince(started) < 20000) {
            platform::test::ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        camera.Close();
        camera.SetFrameSink(nullptr);
        platform::test::ProcessEvents();
        preview.Close();
        const double frames = CountingPreview::kMeasured;
        state.counters["allocations_per_frame_before_output"] =
            static_cast<double>(preview.beforeOutput) / frames;
        state.counters["frames_without_allocation_before_output"] =
            preview.framesWithoutAllocationBeforeOutput;
        state.counters["allocations_per_frame_in_output"] = static_cast<double>(preview.inOutput) / frames;
        state.counters["capture_thread_cpu_ms_per_frame"] = preview.captureCpu / frames;
        state.counters["presents"] = preview.presents;
        state.counters["ui_cpu_ms_per_present"] =
            preview.presents == 0 ? 0.0 : preview.presentCpu / preview.presents;
        state.counters["ui_allocations_per_present"] =
            preview.presents == 0 ? 0.0 : static_cast<double>(preview.presentAllocations) / preview.presents;
    }
}
BENCHMARK(BM_CaptureDevicesToPreviewWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
