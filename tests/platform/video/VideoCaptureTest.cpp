// Video capture without a camera: the test pattern and the picture source run through real
// capture sessions (thread, latest frame under the lock, a lost source, repeated stops); the
// pattern's counter survives JPEG; YUYV frames convert to the expected colours; the camera path
// runs against a scripted video device.

#include "platform/video/VideoCapture.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/SysTime.h"
#include "tests/support/ScriptedVideoDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace
{

// Polls the condition until it holds or the time is up. It is tested before the clock, so one that
// already holds succeeds at once. The false result lets a test fail where it would otherwise hang
// on a capture that never delivers.
bool WaitFor(const std::function<bool()>& condition, ULONGLONG timeoutMs = 30000)
{
    const ULONGLONG start = GetTickCount64();
    while (!condition()) {
        if (GetTickCount64() - start > timeoutMs)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// A JPEG of one colour (R, G, B).
void WriteColourJpeg(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    // The cast comes first, so the whole product is computed in size_t and not in int.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
    std::vector<BYTE> jpeg;
    // A failed ASSERT leaves only this helper, not the test that called it; the file is then not
    // written. Such a macro also needs the function to return void.
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), width, height, width * 3, 95, jpeg));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
}

// Returns the first source of the kind, or an empty info if there is none. The tests read an empty
// path as "not listed".
platform::VideoSourceInfo FindKind(const std::vector<platform::VideoSourceInfo>& sources,
                                   platform::VideoSourceKind kind)
{
    for (const auto& source : sources) {
        if (source.kind == kind)
            return source;
    }
    return {};
}

// The pattern switch is global to the process, so it is turned on before each test and off after
// it. Tests that need it off turn it off themselves.
class VideoCaptureTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::test::EnableVideoPattern(true); }
    void TearDown() override { platform::test::EnableVideoPattern(false); }
    TempDir dir;
};

} // namespace

TEST_F(VideoCaptureTest, PatternIsListedOnlyWhenSwitchedOn)
{
    const auto sources = platform::EnumerateVideoSources("");
    ASSERT_FALSE(sources.empty());
    // The pattern comes last in the list, whatever cameras the machine has. The empty folder
    // argument asks for no picture source.
    const platform::VideoSourceInfo& pattern = sources.back();
    EXPECT_EQ(pattern.kind, platform::VideoSourceKind::Pattern);
    EXPECT_EQ(pattern.name, "测试图案");
    ASSERT_EQ(pattern.sizes.size(), 3U);
    EXPECT_EQ(pattern.sizes[1].width, 1280);
    EXPECT_EQ(pattern.sizes[1].height, 960);

    platform::test::EnableVideoPattern(false);
    EXPECT_TRUE(
        FindKind(platform::EnumerateVideoSources(""), platform::VideoSourceKind::Pattern).path.empty());
}

TEST_F(VideoCaptureTest, PatternSessionDeliversFramesOnItsOwnThread)
{
    const auto pattern = FindKind(platform::EnumerateVideoSources(""), platform::VideoSourceKind::Pattern);
    platform::VideoCaptureSession session;
    ASSERT_TRUE(session.Open(pattern, 800, 600));
    // No listed size of 800 x 600: the largest one inside it.
    EXPECT_EQ(session.Width(), 640);
    EXPECT_EQ(session.Height(), 480);
    platform::VideoFrame frame;
    EXPECT_FALSE(session.CopyLatestFrame(frame)) << "no frame before the capture runs";

    const std::thread::id testThread = std::this_thread::get_id();
    // Atomic because the frame hook counts on the capture thread while the test thread reads.
    std::atomic<int> onTestThread{0};
    std::atomic<int> hooked{0};
    ASSERT_TRUE(session.Start(
        [&](const platform::VideoFrame& delivered) {
            // The comparison adds 1 for a call made on the test thread and 0 otherwise, so the
            // total must stay 0.
            onTestThread += std::this_thread::get_id() == testThread;
            // Four bytes per pixel with no row padding: 640 x 480 x 4 = 1228800 bytes.
            if (delivered.width == 640 && delivered.pixels.size() == 640U * 480 * 4)
                ++hooked;
        },
        nullptr));
    EXPECT_FALSE(session.Start(nullptr, nullptr)) << "one thread per session";
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 3; }));

    ASSERT_TRUE(session.CopyLatestFrame(frame));
    EXPECT_GE(frame.number, 1U);
    std::vector<uint8_t> expected;
    // The pattern depends only on its number and size, so drawing it again must give the same
    // bytes. A copy that mixed two frames would differ.
    platform::DrawVideoPattern(frame.number, 640, 480, expected);
    EXPECT_TRUE(frame.pixels == expected) << "frame " << frame.number << " is not the pattern";

    // The hook refers to locals declared after the session, which are destroyed before it, so the
    // capture has to end here. The second call checks that stopping twice does no harm.
    session.Stop();
    session.Stop();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_FALSE(session.IsLost());
    // Read only after Stop, which has to have waited for the hook calls by then. While capturing,
    // the frame count alone doesn't tell whether the third hook call has finished.
    EXPECT_GE(hooked.load(), 3);
    EXPECT_EQ(onTestThread.load(), 0);
    // The last frame stays readable after the stop.
    EXPECT_TRUE(session.CopyLatestFrame(frame));
}

TEST_F(VideoCaptureTest, LostPatternEndsTheCaptureAndSaysSo)
{
    const auto pattern = FindKind(platform::EnumerateVideoSources(""), platform::VideoSourceKind::Pattern);
    platform::VideoCaptureSession session;
    ASSERT_TRUE(session.Open(pattern, 320, 240));
    std::atomic<int> lost{0};
    ASSERT_TRUE(session.Start(nullptr, [&] { ++lost; }));
    // Waits for a first frame, so the loss strikes a capture that is already running.
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 1; }));
    platform::test::LoseVideoPattern();
    ASSERT_TRUE(WaitFor([&] { return lost.load() == 1; }));
    EXPECT_TRUE(session.IsLost());
    // Taken after the loss was reported: the two stops must neither add a frame nor reset the
    // count.
    const uint64_t frames = session.FramesCaptured();
    session.Stop();
    session.Stop();
    EXPECT_EQ(session.FramesCaptured(), frames);

    // A new session of the same source starts afresh.
    ASSERT_TRUE(session.Open(pattern, 320, 240));
    // Opening again clears the lost mark left by the previous capture.
    EXPECT_FALSE(session.IsLost());
    ASSERT_TRUE(session.Start(nullptr, nullptr));
    EXPECT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 1; }));
}

TEST_F(VideoCaptureTest, OnlyListedSourcesOpen)
{
    platform::VideoCaptureSession session;
    platform::VideoSourceInfo stranger;
    // A hand-made entry that claims to be a camera but names an ordinary file. Open must go by the
    // current list and not by what the caller filled in.
    stranger.kind = platform::VideoSourceKind::Camera;
    stranger.path = "/etc/passwd";
    std::string error;
    EXPECT_FALSE(session.Open(stranger, 640, 480, &error));
    EXPECT_FALSE(error.empty());
    // After a refused Open there is nothing to start, and Stop must cope with that too.
    EXPECT_FALSE(session.Start(nullptr, nullptr));
    session.Stop();

    platform::test::EnableVideoPattern(false);
    // The same kind of entry for the pattern is refused while the pattern is switched off, because
    // it is then not listed either.
    EXPECT_FALSE(session.Open(
        platform::VideoSourceInfo{"x", "pattern:0", platform::VideoSourceKind::Pattern, {}}, 640, 480));
}

TEST_F(VideoCaptureTest, PictureFolderIsShownInNameOrder)
{
    // On disk the name is UTF-8; the profile names it in the local code page, as the test's
    // literals are.
    const std::string onDisk = dir.File(reinterpret_cast<const char*>(u8"回单"));
    const std::string folder = dir.File("回单");
    std::filesystem::create_directory(onDisk);
    // b is written before a, so creation order would put the wrong picture first. The upper-case
    // extension must be accepted as well.
    WriteColourJpeg(onDisk + "/b.JPG", 64, 48, 0, 0, 250);
    WriteColourJpeg(onDisk + "/a.jpg", 80, 60, 250, 0, 0);
    // This name sorts before a.jpg, so it would come first if other files were not left out.
    std::ofstream(onDisk + "/0.txt") << "not a picture";

    const auto picture =
        FindKind(platform::EnumerateVideoSources(folder), platform::VideoSourceKind::Picture);
    // The source keeps the folder name as the caller spelled it, not the on-disk form.
    ASSERT_EQ(picture.path, folder);
    ASSERT_EQ(picture.sizes.size(), 1U);
    // The one size offered is that of the first picture in name order, 80 x 60.
    EXPECT_EQ(picture.sizes[0].width, 80);

    platform::VideoCaptureSession session;
    // A larger request does not scale the picture up: the session takes the listed size.
    ASSERT_TRUE(session.Open(picture, 1280, 960));
    EXPECT_EQ(session.Width(), 80);
    EXPECT_EQ(session.Height(), 60);
    ASSERT_TRUE(session.Start(nullptr, nullptr));
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 1; }));
    platform::VideoFrame frame;
    ASSERT_TRUE(session.CopyLatestFrame(frame));
    // Row 30, column 40 is pixel 30 x 80 + 40 = 2440, at byte 9760. Pixels are stored B, G, R, X,
    // so index 2 is red and index 0 blue.
    const uint8_t* centre = &frame.pixels[(30U * 80 + 40) * 4];
    // JPEG does not keep colours exactly, hence the tolerance of 8.
    EXPECT_NEAR(centre[2], 250, 8) << "a.jpg, the red one, comes first";
    EXPECT_NEAR(centre[0], 0, 8);
    session.Stop();

    for (const std::string& empty : {dir.File("none"), dir.File("") + "0.txt"})
        EXPECT_TRUE(
            FindKind(platform::EnumerateVideoSources(empty), platform::VideoSourceKind::Picture).path.empty())
            << empty;
}

TEST_F(VideoCaptureTest, PatternCounterSurvivesJpeg)
{
    // The picture carries the counter modulo 65536: 65535 comes back whole, while 65537 reads as
    // 65537 - 65536 = 1.
    const struct {
        int width, height;
        uint64_t number;
        int expected;
    } cases[] = {{640, 480, 1, 1}, {1280, 960, 12345, 12345}, {320, 240, 65535, 65535}, {640, 480, 65537, 1}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bgrx;
        platform::DrawVideoPattern(c.number, c.width, c.height, bgrx);
        std::vector<uint8_t> rgb(static_cast<size_t>(c.width) * c.height * 3);
        // Turns B, G, R, X into the packed R, G, B that the encoder takes, dropping the fourth
        // byte. For the second pixel i is 4 and j is 3, so rgb[3] gets bgrx[6], its red.
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = bgrx[i + 2];
            rgb[j + 1] = bgrx[i + 1];
            rgb[j + 2] = bgrx[i];
        }
        std::vector<BYTE> jpeg;
        ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), c.width, c.height, c.width * 3, 80, jpeg));
        std::vector<BYTE> decoded;
        int width = 0, height = 0;
        ASSERT_TRUE(platform::DecodeJpeg(jpeg.data(), jpeg.size(), decoded, width, height));
        // Reads from the decoded picture, so the marks have to survive the loss at quality 80.
        EXPECT_EQ(platform::ReadVideoPatternNumber(decoded.data(), width, height), c.expected)
            << c.width << " " << c.number;
    }
    // A 40 x 4 picture of zero bytes yields no counter. The answer is -1, which cannot be mistaken
    // for a number.
    std::vector<uint8_t> tiny(40 * 4 * 3);
    EXPECT_EQ(platform::ReadVideoPatternNumber(tiny.data(), 40, 4), -1);
}

TEST(VideoConvertTest, YuyvRowsBecomeBgrx)
{
    // Two pixels per 4 bytes; a padded stride of 12 bytes for 4 pixels.
    const struct {
        // Video-range values: Y runs from 16 for black to 235 for white, and 128 in U and V means
        // no colour. The five rows are white, black, red, green and blue.
        uint8_t y, u, v;
        uint8_t b, g, r;
    } cases[] = {{235, 128, 128, 255, 255, 255},
                 {16, 128, 128, 0, 0, 0},
                 {81, 90, 240, 0, 0, 255},
                 {145, 54, 34, 0, 255, 0},
                 {41, 240, 110, 255, 0, 0}};
    for (const auto& c : cases) {
        // Each row is 8 bytes of pixels and 4 bytes of filler. A converter that ignored the stride
        // would read the 9s as the start of row two and spoil pixels 4 to 7.
        const uint8_t yuyv[24] = {c.y, c.u, c.y, c.v, c.y, c.u, c.y, c.v, 9, 9, 9, 9,
                                  c.y, c.u, c.y, c.v, c.y, c.u, c.y, c.v, 9, 9, 9, 9};
        uint8_t bgrx[4 * 2 * 4] = {};
        platform::ConvertYuyvToBgrx(yuyv, 4, 2, 12, bgrx);
        for (int pixel = 0; pixel < 8; ++pixel) {
            // The tolerance leaves room for rounding in the integer conversion.
            EXPECT_NEAR(bgrx[pixel * 4], c.b, 3) << int(c.y) << " pixel " << pixel;
            EXPECT_NEAR(bgrx[pixel * 4 + 1], c.g, 3) << int(c.y) << " pixel " << pixel;
            EXPECT_NEAR(bgrx[pixel * 4 + 2], c.r, 3) << int(c.y) << " pixel " << pixel;
            // The buffer starts as zeros, so the converter has to write the unused fourth byte
            // itself.
            EXPECT_EQ(bgrx[pixel * 4 + 3], 0xFF);
        }
    }
}

namespace
{

// The first pixel of a frame as B, G, R.
std::vector<int> FirstPixel(const platform::VideoFrame& frame)
{
    // A frame too short for one pixel gives an empty list, which fails the comparison without
    // reading past the end.
    if (frame.pixels.size() < 4)
        return {};
    return {frame.pixels[0], frame.pixels[1], frame.pixels[2]};
}

// Replaces the kernel's video device with a scripted one that offers two sizes. The base fixture
// still switches the pattern on, so source lists hold that as well as the camera.
class ScriptedCameraTest : public VideoCaptureTest
{
  protected:
    void SetUp() override
    {
        // The base version must run too, or the pattern would stay off.
        VideoCaptureTest::SetUp();
        // A second node that is no capture device, there to be skipped by the listing.
        camera.m_otherNodes = {"/dev/video1"};
        camera.Install();
    }
    // Lists anew on each call, so it shows the device as it is now, for instance gone after
    // Unplug.
    platform::VideoSourceInfo Camera()
    {
        return FindKind(platform::EnumerateVideoSources(""), platform::VideoSourceKind::Camera);
    }
    ScriptedVideoDevice camera{"USB 2.0 Camera", {{640, 480}, {320, 240}}};
};

} // namespace

TEST_F(ScriptedCameraTest, CaptureNodesAreListedByCardWithTheirYuyvSizesAndOtherNodesSkipped)
{
    const auto sources = platform::EnumerateVideoSources("");
    int cameras = 0;
    // Counts by kind, because the list also holds the pattern.
    for (const auto& source : sources)
        cameras += source.kind == platform::VideoSourceKind::Camera ? 1 : 0;
    EXPECT_EQ(cameras, 1) << "the metadata node is no camera";
    const platform::VideoSourceInfo listed = Camera();
    EXPECT_EQ(listed.path, "/dev/video0");
    EXPECT_EQ(listed.name, "USB 2.0 Camera");
    ASSERT_EQ(listed.sizes.size(), 2U);
    EXPECT_EQ(listed.sizes[0].width, 640);
    EXPECT_EQ(listed.sizes[1].height, 240);
    EXPECT_EQ(camera.OpenDescriptors(), 0) << "listing leaves no node open";
}

TEST_F(ScriptedCameraTest, SessionTakesTheDriversSizeAndShowsOnlyTheNewestWaitingFrame)
{
    platform::VideoCaptureSession session;
    ASSERT_TRUE(session.Open(Camera(), 1280, 960));
    EXPECT_EQ(session.Width(), 640) << "the driver's size counts, not the one asked for";
    EXPECT_EQ(session.Height(), 480);
    // Open alone maps the four buffers, queues them and starts the stream. Start only begins the
    // reading, so frames delivered in between wait in the driver.
    EXPECT_TRUE(camera.Streaming());
    EXPECT_EQ(camera.MappedBuffers(), 4);
    EXPECT_EQ(camera.QueuedBuffers(), 4);

    // Blue, then green wait in the driver before the capture runs: one frame, the green one.
    ASSERT_TRUE(camera.Deliver(41, 240, 110));
    ASSERT_TRUE(camera.Deliver(145, 54, 34));
    ASSERT_TRUE(session.Start(nullptr, nullptr));
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 1; }));
    platform::VideoFrame frame;
    ASSERT_TRUE(session.CopyLatestFrame(frame));
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.pixels.size(), 640U * 480 * 4);
    // Green does not come out quite pure. In the common integer form of the conversion, blue is
    // (298 x 129 - 516 x 74 + 128) >> 8 = 386 >> 8 = 1.
    EXPECT_EQ(FirstPixel(frame), (std::vector<int>{1, 255, 0}));
    // Both waiting frames were taken from the driver but only one was counted: the older was
    // passed over.
    EXPECT_EQ(camera.DequeuedFrames(), 2);
    EXPECT_EQ(session.FramesCaptured(), 1U);
    // Every buffer went back to the driver.
    EXPECT_TRUE(WaitFor([&] { return camera.QueuedBuffers() == 4; }));

    ASSERT_TRUE(camera.Deliver(81, 90, 240));
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 2; }));
    ASSERT_TRUE(session.CopyLatestFrame(frame));
    EXPECT_EQ(FirstPixel(frame), (std::vector<int>{0, 0, 255}));

    // Stop undoes what Open set up: the stream, the mappings and the descriptor.
    session.Stop();
    EXPECT_FALSE(camera.Streaming());
    EXPECT_EQ(camera.MappedBuffers(), 0);
    EXPECT_EQ(camera.OpenDescriptors(), 0);
}

TEST_F(ScriptedCameraTest, PulledCameraEndsTheCaptureSaysSoAndLetsGoOfItsBuffers)
{
    platform::VideoCaptureSession session;
    ASSERT_TRUE(session.Open(Camera(), 640, 480));
    std::atomic<int> lost{0};
    ASSERT_TRUE(session.Start(nullptr, [&] { ++lost; }));
    ASSERT_TRUE(camera.Deliver(81, 90, 240));
    ASSERT_TRUE(WaitFor([&] { return session.FramesCaptured() >= 1; }));
    // Pulled only after a frame has arrived, so buffers are mapped and in use at that moment.
    camera.Unplug();
    ASSERT_TRUE(WaitFor([&] { return lost.load() == 1; }));
    EXPECT_TRUE(session.IsLost());
    session.Stop();
    session.Stop();
    // The loss is reported once, and the two stops do not repeat it.
    EXPECT_EQ(lost.load(), 1);
    // The mappings and the descriptor must be released even though the device is gone.
    EXPECT_EQ(camera.MappedBuffers(), 0);
    EXPECT_EQ(camera.OpenDescriptors(), 0);
    // A pulled camera is no longer listed.
    EXPECT_TRUE(Camera().path.empty());
}

TEST_F(ScriptedCameraTest, CameraWithoutYuyvFramesIsRefusedWithItsReasonAndLeftClosed)
{
    camera.m_offersYuyv = false;
    platform::VideoCaptureSession session;
    std::string error;
    // The camera is still listed, so Open gets as far as the device. The error text must then
    // carry both the reason and the node's path.
    EXPECT_FALSE(session.Open(Camera(), 640, 480, &error));
    EXPECT_NE(error.find("the camera offers no YUYV frames /dev/video0"), std::string::npos) << error;
    EXPECT_FALSE(session.IsOpen());
    EXPECT_FALSE(session.Start(nullptr, nullptr));
    // The node was opened to find this out and has to be closed again on the failure path.
    EXPECT_EQ(camera.OpenDescriptors(), 0);
}
