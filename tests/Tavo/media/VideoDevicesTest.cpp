// The device table and the device choice of its own profile file; a capture device that writes
// no snapshot before its first frame, nor after it was closed.

#include "Tavo/media/VideoDevices.h"
#include "Tavo/media/VideoCaptureDevice.h"
#include "platform/gdi/Jpeg.h"
#include "tests/Tavo/media/ScannerFixture.h"

#include <filesystem>
#include <fstream>

namespace
{

class VideoDevicesTest : public ScannerFixture
{
  protected:
    std::string StoredChoice()
    {
        char value[256] = {};
        GetPrivateProfileString("tavo-SelectedDevice", "VideoDevice", "<none>", value, sizeof value,
                                kVideoProfileFile);
        return value;
    }
};

} // namespace

TEST_F(VideoDevicesTest, TheChoiceIsFoundByNameInTheTable)
{
    {
        // Four pixels of three bytes make a row of 12 bytes, and two rows make 24. The file must
        // exist before the devices are enumerated, as it becomes the first entry of the table.
        std::vector<BYTE> rgb(4 * 2 * 3, 200), jpeg;
        ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 4, 2, 12, 90, jpeg));
        std::ofstream(photos.File("p.jpg"), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    (void)platform::WriteAppProfileString(kVideoPictureSection, kVideoPictureEntry,
                                          photos.File("p.jpg").c_str());
    EnumVideoCaptureDevices();
    ASSERT_EQ(g_videoCaptureDevices.size(), 2U) << "the picture, then the pattern";
    EXPECT_EQ(g_videoCaptureDevices[0].displayName, CString(photos.File("p.jpg").c_str()));
    EXPECT_EQ(g_videoCaptureDevices[0].formats.size(), 1U);
    EXPECT_EQ(g_videoCaptureDevices[1].friendlyName, "测试图案");

    // A device name gives its place in the table, "DISABLE" gives -2, and both a missing entry and
    // a name not in the table give -1.
    const struct {
        const char* stored; // null: nothing stored
        int index;
    } cases[] = {{nullptr, -1}, {"pattern:0", 1}, {"DISABLE", -2}, {"/dev/video7", -1}};
    for (const auto& c : cases) {
        // A null value deletes the entry, which makes the first case start without a stored
        // choice.
        WritePrivateProfileString("tavo-SelectedDevice", "VideoDevice", c.stored, kVideoProfileFile);
        EXPECT_EQ(GetSelectedVideoDevice(), c.index) << (c.stored != nullptr ? c.stored : "nothing");
    }
    EXPECT_TRUE(std::filesystem::exists(config.File(kVideoProfileFile))) << "its own file";
    EXPECT_FALSE(std::filesystem::exists(config.File("tavo.ini")) &&
                 platform::GetAppProfileString("tavo-SelectedDevice", "VideoDevice", "").GetLength() > 0);

    // The device's name is stored, not its index, so the choice does not depend on the order of a
    // later enumeration.
    SaveSelectedVideoDevice(0);
    EXPECT_EQ(StoredChoice(), photos.File("p.jpg"));
    SaveSelectedVideoDevice(-2);
    EXPECT_EQ(StoredChoice(), "DISABLE");
    // An index past the table stores nothing: a camera plugged in later is not disabled by it.
    SaveSelectedVideoDevice(5);
    EXPECT_EQ(StoredChoice(), "DISABLE");
    // A round trip: index 1 is stored by name and found again at index 1.
    SaveSelectedVideoDevice(1);
    EXPECT_EQ(GetSelectedVideoDevice(), 1);
}

// Follows one device through its states: not open, open without a frame, running, closed. Only the
// running one with a frame may write a file.
TEST_F(VideoDevicesTest, SnapshotNeedsAFrameOfARunningDevice)
{
    EnumVideoCaptureDevices();
    CVideoCaptureDevice device;
    const std::string path = photos.File("shot.jpg");
    EXPECT_FALSE(device.SaveFrame(path.c_str())) << "not open";
    EXPECT_FALSE(device.Open(-2)) << "DISABLE opens nothing";
    // Set before Open, which must keep the requested width.
    device.SetFrameSize(640, 480);
    ASSERT_TRUE(device.Open(0));
    EXPECT_EQ(device.m_frameWidth, 640);
    EXPECT_FALSE(device.SaveFrame(path.c_str())) << "no frame yet";
    ASSERT_TRUE(device.Start());
    // Start returns before a frame is there, so the test waits for the first one.
    ASSERT_TRUE(WaitFor([&] { return device.FramesCaptured() > 0; }));
    EXPECT_FALSE(device.SaveFrame(photos.File("missing/shot.jpg").c_str())) << "no such folder";
    EXPECT_TRUE(device.SaveFrame(path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000U);
    device.Close();
    // A second Close must be harmless.
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.SaveFrame(photos.File("after.jpg").c_str()));
}
