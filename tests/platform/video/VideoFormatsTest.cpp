// A camera's formats through the kernel's video interface, played by a scripted device: the
// uncompressed formats of the table at each size, discrete and stepwise, stopping at the list's
// capacity; samples delivered in their own format with the driver's row padding taken out.

#include "platform/system/SysTime.h"
#include "platform/video/VideoCapture.h"
#include "tests/support/ScriptedVideoDevice.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <thread>

namespace
{

// Waits until the capture has begun `count` waits for a frame in all.
bool WaitForWaitsBegun(const ScriptedVideoDevice& camera, int count)
{
    // The 30-second limit makes a stuck capture fail the test instead of hanging it.
    const ULONGLONG start = GetTickCount64();
    while (camera.WaitsBegun() < count) {
        if (GetTickCount64() - start > 30000)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// count is the session's running total, not the number of further frames: a second wait asks for
// 2.
bool WaitForFrames(const platform::VideoCaptureSession& session, uint64_t count)
{
    const ULONGLONG start = GetTickCount64();
    while (session.FramesCaptured() < count) {
        if (GetTickCount64() - start > 30000)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Lists afresh and returns the first camera, or an empty info without one.
platform::VideoSourceInfo ListedCamera()
{
    for (const auto& source : platform::EnumerateVideoSources(""))
        if (source.kind == platform::VideoSourceKind::Camera)
            return source;
    return {};
}

// A sample whose every byte tells its place.
std::vector<uint8_t> CountingSample(size_t bytes)
{
    // Because 7 is odd, the byte values repeat only after 256 places: place 0 holds 3, place 36
    // holds 255 and place 37 wraps to 6. A row shifted by a few padding bytes therefore can't
    // match.
    std::vector<uint8_t> sample(bytes);
    for (size_t i = 0; i < bytes; ++i)
        sample[i] = static_cast<uint8_t>(i * 7 + 3);
    return sample;
}

} // namespace

TEST(VideoFormatsTest, UncompressedFormatsOfTheTableAreListedAtEachSizeInTheCamerasOrder)
{
    ScriptedVideoDevice camera("Doc Cam", {{640, 480}, {320, 240}});
    // Mixes formats that must be listed with ones that must not: compressed, emulated by a
    // library, or, like RGB24 and UYVY, outside the accepted table.
    camera.m_formats = {{V4L2_PIX_FMT_MJPEG, V4L2_FMT_FLAG_COMPRESSED},
                        {V4L2_PIX_FMT_YUYV, 0},
                        {V4L2_PIX_FMT_RGB24, 0}, // R, G, B: not recorded
                        {V4L2_PIX_FMT_YUV420, 0},
                        {V4L2_PIX_FMT_YVU420, V4L2_FMT_FLAG_EMULATED},
                        {V4L2_PIX_FMT_UYVY, 0},
                        {V4L2_PIX_FMT_BGR24, 0},
                        {V4L2_PIX_FMT_XBGR32, 0},
                        {V4L2_PIX_FMT_ABGR32, 0},
                        {V4L2_PIX_FMT_H264, V4L2_FMT_FLAG_COMPRESSED}};
    camera.Install();
    const platform::VideoSourceInfo listed = ListedCamera();
    const uint32_t codes[] = {platform::kFourccYuyv, platform::kFourccYuv420, platform::kFourccBgr24,
                              platform::kFourccXbgr32, platform::kFourccAbgr32};
    // Five formats pass, each at two sizes, which makes ten entries.
    ASSERT_EQ(listed.formats.size(), std::size(codes) * 2);
    for (size_t i = 0; i < listed.formats.size(); ++i) {
        // Sizes vary fastest: entry 5 is codes[2], BGR24, at its second size, 320 wide.
        EXPECT_EQ(listed.formats[i].fourcc, codes[i / 2]) << i;
        EXPECT_EQ(listed.formats[i].width, i % 2 == 0 ? 640 : 320) << i;
    }
    ASSERT_EQ(listed.sizes.size(), 2U) << "each size once";
}

TEST(VideoFormatsTest, AStepwiseRangeGivesTheStandardSizesInsideItAndItsLargest)
{
    // With the stepwise flag set below, the two sizes are the smallest and the largest of one
    // range and no longer two separate modes.
    ScriptedVideoDevice camera("Range Cam", {{600, 400}, {1300, 1000}});
    camera.m_stepwise = true;
    camera.Install();
    const platform::VideoSourceInfo listed = ListedCamera();
    std::vector<std::pair<int, int>> sizes;
    for (const auto& format : listed.formats)
        sizes.emplace_back(format.width, format.height);
    // 1300 x 1000 is no standard size and is there only as the range's upper end.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{
                         {640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1300, 1000}}));
}

TEST(VideoFormatsTest, TheFormatListStopsAtItsCapacity)
{
    std::vector<platform::VideoFrameSize> sizes;
    // Twelve sizes from 16 x 12 to 192 x 144. With the eight formats below that makes 96 modes,
    // more than the list holds.
    for (int i = 1; i <= 12; ++i)
        sizes.push_back({i * 16, i * 12});
    ScriptedVideoDevice camera("Many Modes", sizes);
    camera.m_formats = {{V4L2_PIX_FMT_YUYV, 0},   {V4L2_PIX_FMT_YVYU, 0},  {V4L2_PIX_FMT_YUV420, 0},
                        {V4L2_PIX_FMT_YVU420, 0}, {V4L2_PIX_FMT_BGR24, 0}, {V4L2_PIX_FMT_BGR32, 0},
                        {V4L2_PIX_FMT_XBGR32, 0}, {V4L2_PIX_FMT_ABGR32, 0}};
    camera.Install();
    const platform::VideoSourceInfo listed = ListedCamera();
    ASSERT_EQ(listed.formats.size(), platform::kMaxVideoFormats);
    // 64 = 5 x 12 + 4: five formats fit with all their sizes, and the list ends at the fourth size
    // of the sixth, BGR32, which is 64 wide.
    EXPECT_EQ(listed.formats.back().fourcc, platform::kFourccBgr32) << "the first 64 in the camera's order";
    EXPECT_EQ(listed.formats.back().width, 4 * 16);
}

TEST(VideoFormatsTest, SamplesComeInTheirFormatWithTheDriversRowPaddingTakenOut)
{
    // The odd sizes matter for planar formats: at 7 x 5 the half-size colour planes do not divide
    // evenly.
    const struct {
        uint32_t fourcc;
        int width;
        int height;
    } cases[] = {{platform::kFourccYuv420, 10, 6},
                 {platform::kFourccYvu420, 7, 5},
                 {platform::kFourccBgr24, 6, 4},
                 {platform::kFourccYuyv, 8, 3},
                 {platform::kFourccXbgr32, 5, 3}};
    for (const auto& c : cases) {
        // Adds the format code to each failure message, as all cases share the same checks.
        SCOPED_TRACE(c.fourcc);
        // Declared before the session, so it is destroyed after it and is still there when the
        // session closes.
        ScriptedVideoDevice camera("Padded Cam", {{c.width, c.height}});
        camera.m_formats = {{c.fourcc, 0}};
        // Twelve extra bytes at the end of each driver row, which must not show up in the frame.
        camera.m_rowPadding = 12;
        camera.Install();
        platform::VideoCaptureSession session;
        // The last argument asks for the format by code; the null before it means that no error
        // text is wanted.
        ASSERT_TRUE(session.Open(ListedCamera(), c.width, c.height, nullptr, c.fourcc));
        ASSERT_TRUE(session.Start(nullptr, nullptr));
        // Built at the unpadded size, so the captured pixels can be compared with it byte for
        // byte.
        const std::vector<uint8_t> sample =
            CountingSample(platform::VideoSampleBytes(c.fourcc, c.width, c.height));
        ASSERT_TRUE(camera.DeliverSample(sample));
        ASSERT_TRUE(WaitForFrames(session, 1));
        platform::VideoFrame frame;
        ASSERT_TRUE(session.CopyLatestFrame(frame));
        EXPECT_EQ(frame.fourcc, c.fourcc);
        EXPECT_EQ(frame.width, c.width);
        EXPECT_EQ(frame.pixels, sample);
        // Between frames the driver answers "try again": the last sample stays the frame, once
        // the capture has waited a whole round without one.
        const int waits = camera.WaitsBegun();
        // One wait may already be under way when the count is read. If that is the fifth, the
        // seventh can begin only after the sixth has run its full course, so one whole wait has
        // passed without a frame.
        ASSERT_TRUE(WaitForWaitsBegun(camera, waits + 2));
        EXPECT_EQ(session.FramesCaptured(), 1U);
        // One byte short of a full sample: the capture still counts it as the second frame and
        // goes on.
        ASSERT_TRUE(camera.DeliverSample(CountingSample(sample.size() - 1)));
        ASSERT_TRUE(WaitForFrames(session, 2));
        session.Stop();
        EXPECT_EQ(camera.OpenDescriptors(), 0);
    }
}

TEST(VideoFormatsTest, AFormatTheDriverReplacesIsRefused)
{
    ScriptedVideoDevice camera("One Mode", {{640, 480}});
    camera.Install();
    platform::VideoSourceInfo listed = ListedCamera();
    platform::VideoCaptureSession session;
    std::string error;
    // The size is offered but the format is not. Open must check what the driver settled on and
    // refuse, as the samples would otherwise be read in the wrong layout.
    EXPECT_FALSE(session.Open(listed, 640, 480, &error, platform::kFourccYuv420));
    EXPECT_NE(error.find("no such format"), std::string::npos) << error;
    EXPECT_FALSE(session.IsOpen());
    // A refusal at this point must also close the node.
    EXPECT_EQ(camera.OpenDescriptors(), 0);
}
