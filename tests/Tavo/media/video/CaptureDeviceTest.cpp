// The capture device over the test pattern: frames converted to I420 and handed to a sink on
// the capture thread, a photo that decodes to the pattern with the time caption at its top
// right, a close that ends the capture thread, and a device the user disabled that opens nothing.

#include "Tavo/media/VideoCaptureDevice.h"
#include "Tavo/media/VideoDevices.h"
#include "Tavo/media/video/FrameConverters.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"
#include "tests/Tavo/media/ScannerFixture.h"
#include "tests/support/ScriptedVideoDevice.h"

#include <linux/videodev2.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// Records what the capture thread hands on, and the last frame's Y, U and V planes.
class RecordingSink : public CVideoDevice
{
  public:
    // Runs on the capture thread while the test polls from its own, so everything is written under
    // the lock. The planes are copied, because the test looks at them after this call has
    // returned.
    bool OutputFrame(const FramePlanes& planes, const FrameStrides& strides, int timestamp) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        ++frames;
        // The distances between the plane pointers show whether Y, U and V lie in one contiguous
        // buffer.
        lumaToChroma = planes.plane[1] - planes.plane[0];
        chromaToChroma = planes.plane[2] - planes.plane[1];
        for (int i = 0; i < 3; ++i)
            stride[i] = strides.stride[i];
        lastTimestamp = timestamp;
        // The number of rows comes from the sink's own m_height, not from the frame, so a test
        // that compares the planes must set it to the frame's height. The chroma rows are rounded
        // up: 5 luma rows would have 3.
        const size_t luma = static_cast<size_t>(strides.stride[0]) * m_height;
        const size_t chroma = static_cast<size_t>(strides.stride[1]) * ((m_height + 1) / 2);
        y.assign(planes.plane[0], planes.plane[0] + luma);
        u.assign(planes.plane[1], planes.plane[1] + chroma);
        v.assign(planes.plane[2], planes.plane[2] + chroma);
        return true;
    }
    // For reading several fields of one frame together. Frames() takes the same mutex, which is
    // not recursive, so it must not be called while this lock is held.
    std::mutex& Lock() { return m_lock; }
    int Frames() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return frames;
    }
    int frames = 0;
    ptrdiff_t lumaToChroma = 0;
    ptrdiff_t chromaToChroma = 0;
    int stride[3] = {};
    int lastTimestamp = 0;
    std::vector<uint8_t> y, u, v;
};

// The pattern frame of that number as the device's I420 frame shows it, in R, G, B rows.
std::vector<uint8_t> PatternThroughI420(int number, int width, int height)
{
    std::vector<uint8_t> pattern;
    platform::DrawVideoPattern(static_cast<uint64_t>(number), width, height, pattern);
    std::vector<uint8_t> i420(I420FrameBytes(width, height));
    (void)ConvertRgb32ToI420(width, height, pattern.data(), pattern.size(), i420.data(), i420.size());
    FramePlanes planes;
    planes.plane[0] = i420.data();
    // At 640 by 480, U starts at byte 307200 and V at 307200 + 76800 = 384000.
    planes.plane[1] = i420.data() + static_cast<size_t>(width) * height;
    planes.plane[2] = planes.plane[1] + static_cast<size_t>(width / 2) * (height / 2);
    FrameStrides strides;
    strides.stride[0] = width;
    strides.stride[1] = strides.stride[2] = width / 2;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    (void)ConvertI420ToRgb(planes, strides, width, height, VIDEO_CSP_I420, rgb.data(), width * 3, false, 24);
    // The conversion writes blue first, while the decoded photo it is compared with has red first,
    // so bytes 0 and 2 of each pixel change places.
    for (size_t i = 0; i < rgb.size(); i += 3)
        std::swap(rgb[i], rgb[i + 2]);
    return rgb;
}

class CaptureDeviceTest : public ScannerFixture
{
  protected:
    // Enumerates again on each call, so the index fits the list as it is now. The result is -1 if
    // the pattern is not listed.
    int PatternIndex()
    {
        EnumVideoCaptureDevices();
        for (size_t i = 0; i < g_videoCaptureDevices.size(); ++i)
            if (g_videoCaptureDevices[i].displayName == "pattern:0")
                return static_cast<int>(i);
        return -1;
    }
};

} // namespace

TEST_F(CaptureDeviceTest, FramesReachTheSinkAsI420AndAPhotoIsThePatternWithItsCaption)
{
    CVideoCaptureDevice device;
    RecordingSink sink;
    // The size is asked for before Open, which chooses the format by it.
    device.SetFrameSize(640, 480);
    ASSERT_TRUE(device.Open(PatternIndex()));
    ASSERT_EQ(device.m_frameWidth, 640);
    EXPECT_EQ(device.m_colorSpace, VIDEO_CSP_I420);
    // Set before Start, so the sink is in place when the capture thread delivers its first frame.
    device.SetFrameSink(&sink);
    const ULONGLONG started = GetTickCount64();
    ASSERT_TRUE(device.Start());
    ASSERT_TRUE(WaitFor([&] { return sink.Frames() >= 3; }));
    // Goes into the test report as a property; no limit is checked.
    RecordProperty("three_frames_ms", static_cast<int>(GetTickCount64() - started));
    {
        std::lock_guard<std::mutex> hold(sink.Lock());
        EXPECT_EQ(sink.lumaToChroma, 640 * 480) << "one contiguous frame: Y, then U, then V";
        EXPECT_EQ(sink.chromaToChroma, 320 * 240);
        EXPECT_EQ(sink.stride[0], 640);
        EXPECT_EQ(sink.stride[1], 320);
        EXPECT_EQ(sink.stride[2], 320);
        EXPECT_GT(sink.lastTimestamp, 0);
    }

    const std::string path = photos.File("bars.jpg");
    ASSERT_TRUE(device.SaveFrame(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<BYTE> photo;
    int width = 0, height = 0;
    ASSERT_TRUE(platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), photo, width,
                                     height));
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    // Frames keep coming while the photo is taken, so the test cannot know beforehand which one
    // was saved. The number is read back from the photo, and the expected picture is made for that
    // same frame.
    const int number = platform::ReadVideoPatternNumber(photo.data(), width, height);
    ASSERT_GT(number, 0);
    const std::vector<uint8_t> expected = PatternThroughI420(number, width, height);

    // Inside every bar the photo is within 8 of the colour the conversions give it.
    int checked = 0;
    // Row 240 and row 460 of the 480, both well below the caption at the top.
    for (const int y : {height / 2, height - 20}) {
        // Keeping 8 columns away from both edges lets the window below reach from x - 8 to x + 8
        // without leaving the row.
        for (int x = 8; x < width - 8; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * 3;
            bool inside = true;
            // A pixel counts as inside a bar when all 17 pixels of the window have its colour.
            // JPEG smears colours across an edge, so pixels near one would miss the tolerance of
            // 8.
            for (int dx = -8; dx <= 8 && inside; ++dx)
                inside = std::equal(expected.begin() + static_cast<std::ptrdiff_t>(at),
                                    expected.begin() + static_cast<std::ptrdiff_t>(at + 3),
                                    expected.begin() + static_cast<std::ptrdiff_t>(at + dx * 3));
            if (!inside)
                continue;
            ++checked;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(photo[at + c], expected[at + c], 8)
                    << "x " << x << " y " << y << " channel " << c;
        }
    }
    // Two rows of 624 columns make 1248 candidates. Without this check the loop could skip them
    // all and still pass.
    EXPECT_GT(checked, 800);

    // The time caption sits in the top right: there the photo is not the pattern.
    CSubtitle probe;
    // The probe is never drawn; it is created at the photo's width and measures the area that a
    // caption of this form takes.
    probe.Create(width);
    probe.SetRightText("2026-12-29 08:00:00");
    double captionDifference = 0;
    int captionBytes = 0;
    for (int y = 4; y < 4 + probe.StripHeight(); ++y) {
        // The box begins 4 pixels further left than this, so the scan starts a little inside it
        // and stops at the right margin.
        for (int x = width - probe.RightDrawnWidth(); x < width - 4; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c, ++captionBytes)
                captionDifference += std::abs(photo[at + c] - expected[at + c]);
        }
    }
    // Guards the division below.
    ASSERT_GT(captionBytes, 0);
    // A mean over all bytes, since the photo's time differs from the probe's and single pixels
    // cannot be predicted.
    EXPECT_GT(captionDifference / captionBytes, 20) << "the caption darkens and lights its box";

    const ULONGLONG closing = GetTickCount64();
    device.Close();
    RecordProperty("close_ms", static_cast<int>(GetTickCount64() - closing));
    // Read after Close has returned. Pending events are then processed, and a frame still under
    // way would raise the count.
    const int after = sink.Frames();
    EXPECT_FALSE(device.IsOpen());
    platform::test::ProcessEvents();
    EXPECT_EQ(sink.Frames(), after) << "no frame after the close: its thread has ended";
}

TEST_F(CaptureDeviceTest, APhotoBeforeTheFirstFrameFailsAndLeavesNoFile)
{
    CVideoCaptureDevice device;
    device.SetFrameSize(320, 240);
    ASSERT_TRUE(device.Open(PatternIndex()));
    const std::string path = photos.File("early.jpg");
    // The device is open but was never started, so there is no frame to save. Neither the photo
    // nor its .part file may be left behind.
    EXPECT_FALSE(device.SaveFrame(path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(CaptureDeviceTest, ADisabledDeviceOpensNothingAndSaysSo)
{
    const int pattern = PatternIndex();
    ASSERT_GE(pattern, 0);
    // The value -2 is the stored choice for a disabled device, and it is passed to Open like an
    // index. The pattern was found just before, so the refusal is not for want of a device.
    SaveSelectedVideoDevice(-2);
    ASSERT_EQ(GetSelectedVideoDevice(), -2);

    // The threshold is global to the process, so the old value is put back before the checks that
    // follow.
    const int saved = LogThreshold.load();
    LogThreshold = 1;
    theLog.SetRollAtOpen(false);
    ASSERT_EQ(theLog.Open(config.File("tavo.log").c_str()), 0);
    CVideoCaptureDevice device;
    device.SetFrameSize(640, 480);
    EXPECT_FALSE(device.Open(GetSelectedVideoDevice()));
    // Closed before it is read, so that what was logged is in the file.
    theLog.Close();
    LogThreshold = saved;
    EXPECT_FALSE(device.IsOpen());
    std::ifstream in(config.File("tavo.log"));
    std::ostringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("create device error."), std::string::npos) << log.str();
}

TEST_F(CaptureDeviceTest, CameraFormatCodesTakeTheirColourSpaceAndConverter)
{
    // The last three formats have no colour space here: they map to 0, and 0 must in turn give a
    // null converter.
    const struct {
        uint32_t fourcc;
        uint32_t colorSpace;
        FrameConverter converter;
    } cases[] = {{platform::kFourccYuyv, VIDEO_CSP_YUY2, ConvertYuy2ToI420},
                 {platform::kFourccYvyu, VIDEO_CSP_YVYU, ConvertYvyuToI420},
                 {platform::kFourccYuv420, VIDEO_CSP_I420, CopyI420Frame},
                 {platform::kFourccYvu420, VIDEO_CSP_YV12, CopyYv12Frame},
                 {platform::kFourccBgr24, VIDEO_CSP_RGB24, ConvertRgb24ToI420},
                 {platform::kFourccBgr32, VIDEO_CSP_RGB32, ConvertRgb32ToI420},
                 {platform::kFourccXbgr32, VIDEO_CSP_RGB32, ConvertRgb32ToI420},
                 {platform::kFourccAbgr32, VIDEO_CSP_ARGB32, ConvertRgb32ToI420},
                 {V4L2_PIX_FMT_RGB24, 0, nullptr},
                 {V4L2_PIX_FMT_MJPEG, 0, nullptr},
                 {V4L2_PIX_FMT_UYVY, 0, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorSpaceOfCameraFormat(c.fourcc), c.colorSpace) << std::hex << c.fourcc;
        // The converter is looked up through the mapped colour space, so the two tables are also
        // tested as a chain.
        EXPECT_EQ(ConverterForColorSpace(ColorSpaceOfCameraFormat(c.fourcc)), c.converter)
            << std::hex << c.fourcc;
    }

    ScriptedVideoDevice camera("Doc Cam", {{640, 480}});
    camera.m_formats = {{V4L2_PIX_FMT_YUYV, 0}, {V4L2_PIX_FMT_BGR24, 0}};
    // Installed before the enumeration, which would otherwise not list this camera.
    camera.Install();
    EnumVideoCaptureDevices();
    ASSERT_FALSE(g_videoCaptureDevices.empty());
    // A reference into the global list, good until the devices are enumerated again.
    const VideoCaptureDeviceInfo& row = g_videoCaptureDevices.front();
    EXPECT_EQ(row.displayName, "/dev/video0");
    ASSERT_EQ(row.formats.size(), 2U) << "one line per colour space of the same size";
    EXPECT_EQ(row.formats[0].colorSpace, VIDEO_CSP_YUY2);
    EXPECT_EQ(row.formats[1].colorSpace, VIDEO_CSP_RGB24);
    EXPECT_EQ(row.formats[1].converter, ConvertRgb24ToI420);
}

TEST_F(CaptureDeviceTest, APaddedI420CameraIsChosenOverYuyvAndItsFramesReachTheSinkAsSent)
{
    constexpr int w = 64, h = 48;
    // YUYV comes first in the camera's list, so choosing I420 shows that preference decides and
    // not the order offered.
    ScriptedVideoDevice camera("Doc Cam", {{w, h}});
    camera.m_formats = {{V4L2_PIX_FMT_YUYV, 0}, {V4L2_PIX_FMT_YUV420, 0}};
    camera.m_rowPadding = 16;
    camera.m_takeAskedSize = true;
    camera.Install();
    EnumVideoCaptureDevices();
    CVideoCaptureDevice device;
    RecordingSink sink;
    // Gives the sink the row count it needs to copy exactly 64 * 48 luma bytes.
    sink.m_height = h;
    // A caption would change luma bytes, and the frame is compared byte for byte.
    device.m_captionOn = false;
    device.SetFrameSize(w, h);
    ASSERT_TRUE(device.Open(0));
    EXPECT_EQ(device.SourceColorSpace(), VIDEO_CSP_I420)
        << "the first preferred colour space at the exact size";
    device.SetFrameSink(&sink);
    ASSERT_TRUE(device.Start());
    // Eight bars of exact Y, U and V.
    std::vector<uint8_t> sample(I420FrameBytes(w, h));
    // Eight columns to a bar, with luma from 16 in the first to 16 + 7 * 28 = 212 in the last.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sample[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(16 + (x / 8) * 28);
    // The chroma planes are 32 by 24, so a bar is 4 samples wide there; U rises from 40 to 180 and
    // V falls from 200 to 95.
    for (int i = 0; i < w / 2 * (h / 2); ++i) {
        sample[static_cast<size_t>(w) * h + i] = static_cast<uint8_t>(40 + (i % (w / 2)) / 4 * 20);
        sample[static_cast<size_t>(w) * h + static_cast<size_t>(w / 2) * (h / 2) + i] =
            static_cast<uint8_t>(200 - (i % (w / 2)) / 4 * 15);
    }
    // The sample is handed over without padding and after Start, when the device is ready to take
    // it.
    ASSERT_TRUE(camera.DeliverSample(sample));
    ASSERT_TRUE(WaitFor([&] { return sink.Frames() >= 1; }));
    device.Close();
    std::lock_guard<std::mutex> hold(sink.Lock());
    // Y is bytes 0 to 3071, U 3072 to 3839 and V 3840 to 4607. A padded stride in the sink would
    // already make the sizes differ.
    const std::vector<uint8_t> y(sample.begin(), sample.begin() + w * h);
    const std::vector<uint8_t> u(sample.begin() + w * h, sample.begin() + w * h + w * h / 4);
    const std::vector<uint8_t> v(sample.begin() + w * h + w * h / 4, sample.end());
    EXPECT_EQ(sink.y, y) << "no padding byte of the driver's rows in the frame";
    EXPECT_EQ(sink.u, u);
    EXPECT_EQ(sink.v, v);
}

TEST_F(CaptureDeviceTest, AnUnofferedSizeOpensTheNearestSmallerOneAndNothingSmallerOpensNothing)
{
    ScriptedVideoDevice camera("Doc Cam", {{1280, 960}, {640, 480}});
    // Two sizes in two formats would make four lines; the compressed format is left out, so the
    // YUYV pair remains.
    camera.m_formats = {{V4L2_PIX_FMT_MJPEG, V4L2_FMT_FLAG_COMPRESSED}, {V4L2_PIX_FMT_YUYV, 0}};
    camera.m_takeAskedSize = true;
    camera.Install();
    EnumVideoCaptureDevices();
    ASSERT_EQ(g_videoCaptureDevices.front().formats.size(), 2U) << "the compressed sizes are not listed";
    CVideoCaptureDevice device;
    // 1280 by 960 exceeds the size asked for and is passed over, which leaves 640 by 480.
    device.SetFrameSize(1024, 768);
    ASSERT_TRUE(device.Open(0));
    EXPECT_EQ(device.m_frameWidth, 640);
    EXPECT_EQ(device.m_frameHeight, 480);
    EXPECT_EQ(device.SourceColorSpace(), VIDEO_CSP_YUY2);
    // Releases the camera before another device opens the same index.
    device.Close();

    CVideoCaptureDevice tooSmall;
    tooSmall.SetFrameSize(320, 240);
    EXPECT_FALSE(tooSmall.Open(0)) << "every format is larger than the size asked for";
}
