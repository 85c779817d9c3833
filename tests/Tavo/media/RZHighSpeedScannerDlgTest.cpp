// The document-camera dialog over the test pattern: its resolutions, frames in the preview,
// photos that decode to the pattern, names made safe from any waybill number, the direct and
// the later upload with the page's attachment type, the picture source, no camera and a
// camera lost while running; and over a scripted kernel camera.

#include "Tavo/media/RZHighSpeedScannerDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/media/VideoDevices.h"
#include "Tavo/media/video/FrameConverters.h"
#include "Tavo/media/video/VideoDevice.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/Shell.h"
#include "tests/Tavo/media/ScannerFixture.h"
#include "tests/support/ScriptedVideoDevice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace
{

// Runs the camera dialog whole, from the video source to the photo on disk and the upload, against
// three sources: the drawn test pattern, a picture file and a scripted device. A test sets the
// profile values and the source first, then calls Open, since the dialog picks both up as it
// opens. WaitFor then pumps events until a frame has arrived, TakePhoto writes a JPEG into the
// photos folder, and the test decodes that file or looks at the requests the loopback host
// received. The dialog is modeless, so the test keeps control throughout.
std::string ScannerReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// How far a JPEG is from the pattern frame its counter names, as the camera's I420 frame shows
// it: the mean difference per colour byte outside the time caption's band at the top right, or
// -1 when it does not decode or carries no counter.
double DistanceFromPattern(const std::string& path, int& width, int& height)
{
    const std::string bytes = ScannerReadFile(path);
    std::vector<BYTE> rgb;
    if (!platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), rgb, width, height))
        return -1;
    // The photo itself says which frame it shows, so the caller need not know at what moment the
    // camera was caught.
    const int number = platform::ReadVideoPatternNumber(rgb.data(), width, height);
    if (number < 0)
        return -1;
    std::vector<uint8_t> pattern;
    platform::DrawVideoPattern(static_cast<uint64_t>(number), width, height, pattern);
    // The redrawn pattern takes the same trip through I420 and back as a camera frame, so the
    // colour detail lost there is lost on both sides and does not count as distance.
    std::vector<uint8_t> i420(I420FrameBytes(width, height));
    if (ConvertRgb32ToI420(width, height, pattern.data(), pattern.size(), i420.data(), i420.size()) == 0)
        return -1;
    FramePlanes planes;
    // I420 holds a full-size Y plane, then U and V at half the width and half the height. At 1280
    // x 960, U starts at byte 1228800 and V 307200 bytes later, at 1536000.
    planes.plane[0] = i420.data();
    planes.plane[1] = i420.data() + static_cast<size_t>(width) * height;
    planes.plane[2] = planes.plane[1] + static_cast<size_t>(width / 2) * (height / 2);
    FrameStrides strides;
    strides.stride[0] = width;
    strides.stride[1] = strides.stride[2] = width / 2;
    std::vector<uint8_t> expected(static_cast<size_t>(width) * height * 3);
    (void)ConvertI420ToRgb(planes, strides, width, height, VIDEO_CSP_I420, expected.data(), width * 3, false,
                           24);
    // Only the right half of these rows is skipped: at 1280 x 960 that is 48 x 640 = 30720 of
    // 1228800 pixels.
    constexpr int kCaptionBand = 48;
    double total = 0;
    size_t counted = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (y < kCaptionBand && x >= width / 2)
                continue;
            const size_t at = (static_cast<size_t>(y) * width + x) * 3;
            // The decoded photo has red first and the converted frame has blue first, so the outer
            // two bytes are compared crosswise.
            total += std::abs(rgb[at] - expected[at + 2]) + std::abs(rgb[at + 1] - expected[at + 1]) +
                     std::abs(rgb[at + 2] - expected[at]);
            counted += 3;
        }
    }
    return total / static_cast<double>(counted);
}

// Filled by ScannerRecordOpen, a plain function with no object to keep it in; the test that
// installs the function empties the list first.
std::vector<std::vector<std::string>> g_scannerOpened;

// Takes the shell launcher's place: it notes the arguments and reports success without starting a
// program.
bool ScannerRecordOpen(const std::vector<std::string>& argv)
{
    g_scannerOpened.push_back(argv);
    return true;
}

class RZHighSpeedScannerDlgTest : public ScannerFixture
{
  protected:
    void SetUp() override
    {
        // The base comes first because it points the profile at the test's own configuration
        // folder; the values written next must land there.
        ScannerFixture::SetUp();
        (void)platform::WriteAppProfileString("tavo", "receipt_file_path", photos.Path().c_str());
        (void)platform::WriteAppProfileString("tavo", "direct_upload", "0");
    }
    void TearDown() override
    {
        // The window and the dialog go before the base tears down, while the session and the
        // dialog environment they were opened with are still installed. A test may have destroyed
        // the window already, hence the check of the handle.
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        ScannerFixture::TearDown();
    }

    // The dialog as the receipt page opens it, on a row of these fields (UTF-8 values).
    void Open(const std::map<std::string, std::string>& row, const char* attachmentType = "rz_receipt")
    {
        DialogOpenArgs args;
        args.width = 960;
        args.height = 700;
        for (const auto& [name, value] : row)
            args.SetField(name.c_str(), value.c_str());
        args.SetField("attachment_type", attachmentType);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZHighSpeedScannerDlg", args);
        // The factory returns the base type; ownership passes through the cast into the member,
        // which TearDown clears.
        dialog.reset(dynamic_cast<CRZHighSpeedScannerDlg*>(made.release()));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->Create(CRZHighSpeedScannerDlg::kTemplate, nullptr));
        dialog->ShowWindow(SW_SHOW);
    }
    std::vector<std::string> SizeEntries()
    {
        // Stays empty when the item has no live combo box as well as when the box has no entries.
        std::vector<std::string> entries;
        if (CMyComboBox* box = item_windows::LiveComboOf(dialog->FindItem("video_size"))) {
            for (int i = 0; i < box->GetCount(); ++i)
                entries.push_back(box->GetItemCode(i));
        }
        return entries;
    }
    CMyListCtrl* PhotoList() { return ListGridOf(dialog->FindItem("file_list")); }
    bool UploadEnabled()
    {
        // Also false when the button or its window does not exist, so a false answer alone does
        // not show a disabled button; the first test therefore looks for true as well, once a
        // photo is selected.
        const CControlItem* button = dialog->FindItemById(kCmdUploadPictures);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // A list as of this moment: call it again after each photo or command.
    std::vector<FakeCall> Uploads() { return fake.CallsTo("/api/uploadfile"); }

    // Declared before the dialog: the dialog's camera is stopped before the device goes.
    std::unique_ptr<ScriptedVideoDevice> scriptedCamera;
    std::unique_ptr<CRZHighSpeedScannerDlg> dialog;
};

} // namespace

TEST_F(RZHighSpeedScannerDlgTest, PatternCameraShowsItsSizesAndFramesAndPhotosDecodeToIt)
{
    Open({{"id", "77"}, {"number", "123"}, {"consignor_name", reinterpret_cast<const char*>(u8"华东物流")}});
    EXPECT_EQ(SizeEntries(), (std::vector<std::string>{"640x480", "1280x960", "320x240"}));
    // The largest size is chosen at the start, though it is not the first in the list.
    EXPECT_EQ(dialog->FindItem("video_size")->GetValue(), "1280x960");
    EXPECT_EQ(dialog->m_captureDevice.m_frameWidth, 1280);
    ASSERT_TRUE(WaitFor([&] { return dialog->m_outputDevice.HasPicture(); }));
    EXPECT_FALSE(UploadEnabled()) << "no photo is selected";

    ASSERT_TRUE(dialog->TakePhoto());
    const std::string photo = photos.File("123-1.jpg");
    int width = 0, height = 0;
    const double distance = DistanceFromPattern(photo, width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 960);
    // A failed comparison gives -1, which would pass the upper bound below on its own.
    EXPECT_GE(distance, 0);
    EXPECT_LT(distance, 6) << "the photo is not the pattern frame it counts";
    EXPECT_TRUE(Uploads().empty()) << "实时上传 is off";

    // A second photo of the waybill takes the next number and leaves the first; both are listed.
    ASSERT_TRUE(dialog->TakePhoto());
    CMyListCtrl* grid = PhotoList();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // Row data is looked up by row id, not by position, so position 1, the second photo, is
    // translated first. The row carries the waybill's fields along with the file name.
    const CRZTable* row = grid->GetItemData(grid->GetRowId(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue("file_name"), CString(photos.File("123-2.jpg").c_str()));
    EXPECT_EQ(row->GetValue("number"), "123");
    EXPECT_EQ(row->GetValue("consignor_name"), reinterpret_cast<const char*>(u8"华东物流"));
    EXPECT_EQ(row->GetValue("direct_upload"), "0");
    grid->SetCurSel(1);
    // The selection was set from code, so the button states are brought up to date by hand.
    dialog->UpdateButtons();
    EXPECT_TRUE(UploadEnabled());

    // The preview shows the bars: its middle row holds the pattern's saturated colours, once the
    // posted present has been drawn.
    CRect preview;
    dialog->m_previewWnd.GetWindowRect(&preview);
    // The rectangle arrives in screen coordinates, while the pixels are read from a rendering of
    // the dialog.
    dialog->ScreenToClient(&preview);
    platform::test::Snapshot shot;
    // Renders the dialog afresh on each call and samples every eighth pixel of the preview's
    // middle row. A pixel counts when its strongest and weakest channel differ by more than 150;
    // any grey differs by 0. The snapshot lives outside the lambda so that the rendering judged
    // last is the one saved below.
    const auto colourful = [&] {
        shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
        int count = 0;
        for (int x = preview.left + 4; x < preview.right - 4; x += 8) {
            const COLORREF c = shot.Pixel(x, preview.top + preview.Height() / 2);
            count += std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) -
                         std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) >
                     150;
        }
        return count;
    };
    // More than 30 samples at a step of 8 means strong colour at points spread over at least 240
    // pixels of the row.
    EXPECT_TRUE(WaitFor([&] { return colourful() > 30; }));
    const char* folder = std::getenv("TAVO_SHOT_DIR");
    const std::string png =
        (folder != nullptr ? std::string(folder) + "/" : photos.Path()) + "camera_dialog.png";
    EXPECT_TRUE(shot.SavePng(png.c_str())) << png;
}

TEST_F(RZHighSpeedScannerDlgTest, WaybillNumbersBecomeOneSafeNameInTheFolder)
{
    // Pinning the clock fixes the name given to a number with nothing usable in it: year, month,
    // day, hour, minute and second run together, so 9:05:02 ends it as 090502.
    const platform::test::PinnedWallClock clock(2026, 3, 7, 9, 5, 2);
    // Each unsuitable character becomes one underscore: "../../" turns into six. A hyphen is
    // replaced at the start, as in "-rf", but kept inside, as in "SO_1-2". When no usable
    // character is left, the time is the whole name, without a counter.
    const struct {
        const char* number; // GBK, as the form's value is converted for the file name
        const char* name;
    } cases[] = {
        {"123", "123-1"},
        {"../../etc/passwd", "______etc_passwd-1"},
        {"a\\b:c*d?e", "a_b_c_d_e-1"},
        {"-rf", "_rf-1"},
        {"运单/01", "运单_01-1"},
        {"SO_1-2", "SO_1-2-1"},
        {"..", "20260307090502"},
        {"", "20260307090502"},
        {"\n\t/", "20260307090502"},
    };
    // No photo has been taken yet, so every name built from a number ends in -1.
    for (const auto& c : cases)
        EXPECT_EQ(CRZHighSpeedScannerDlg::PhotoFileName(c.number), c.name) << c.number;
    // The 300 digits are cut to 96; the other 2 characters are the "-1".
    EXPECT_EQ(CRZHighSpeedScannerDlg::PhotoFileName(CString(std::string(300, '7').c_str())).GetLength(),
              96 + 2);

    Open({{"number", "../../x"}});
    ASSERT_TRUE(WaitFor([&] { return dialog->m_captureDevice.FramesCaptured() > 0; }));
    ASSERT_TRUE(dialog->TakePhoto());
    EXPECT_TRUE(std::filesystem::exists(photos.File("______x-1.jpg")));
    // The whole file name is compared, so "______x-1.jpg" does not count; a file under the bare
    // name would mean the dots and slashes had been followed as a path.
    size_t written = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(photos.Path()).parent_path()))
        written += entry.path().filename() == "x-1.jpg";
    EXPECT_EQ(written, 0U);
}

TEST_F(RZHighSpeedScannerDlgTest, PhotosGoUpWithThePagesAttachmentType)
{
    (void)platform::WriteAppProfileString("tavo", "direct_upload", "1");
    Open({{"id", "77"}, {"number", "T-9"}}, "t_receipt");
    EXPECT_EQ(dialog->FindItem("direct_upload")->GetValue(), "1");
    ASSERT_TRUE(WaitFor([&] { return dialog->m_captureDevice.FramesCaptured() > 0; }));
    // Queued ahead, because the progress dialog opens inside TakePhoto and the upload is over when
    // that returns.
    platform::test::PushModalAction([](HWND) {}); // the upload's progress dialog runs as it is
    ASSERT_TRUE(dialog->TakePhoto());
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(uploads[0].query["orderid"], "77");
    EXPECT_EQ(uploads[0].query["type"], "t_receipt");
    EXPECT_EQ(uploads[0].query["username"], "demo");
    const auto requests = fake.Server().Requests();
    ASSERT_FALSE(requests.empty());
    // The request body is the photo file byte for byte, not a second encoding of the frame.
    EXPECT_EQ(requests.back().body, ScannerReadFile(photos.File("T-9-1.jpg")));

    // Unticked, the photo stays here until 回单上传 sends the selected one.
    CControlItem* direct = dialog->FindItem("direct_upload");
    direct->SetValue("0");
    // Setting the value does not report a change, so the handler is called as a user's click would
    // have it called; it stores the choice in the profile.
    dialog->OnItemModified(0, direct->id);
    // The default of 1 makes a value that was never stored fail the check.
    EXPECT_EQ(platform::GetAppProfileInt("tavo", "direct_upload", 1), 0U);
    // The new waybill names no attachment type; the one given to Open stays in force, as the
    // second upload shows.
    CRZTable next;
    next.SetValue("id", "78");
    next.SetValue("number", "T-10");
    dialog->SetWaybill(next);
    ASSERT_TRUE(dialog->TakePhoto());
    EXPECT_EQ(Uploads().size(), 1U);
    CMyListCtrl* grid = PhotoList();
    // Row 1 is the photo of T-10; the first row's photo has already gone up and must not go again.
    grid->SetCurSel(1);
    platform::test::PushModalAction([](HWND) {});
    dialog->OnCommandId(0, 1346);
    uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2U);
    EXPECT_EQ(uploads[1].query["orderid"], "78");
    EXPECT_EQ(uploads[1].query["type"], "t_receipt");

    // A photo without a waybill is kept under its time but never uploaded, and the user is told.
    (void)platform::WriteAppProfileInt("tavo", "direct_upload", 1);
    // The setting is turned back on in the profile and in the item directly, without the change
    // handler.
    direct->SetValue("1");
    dialog->SetWaybill(CRZTable());
    platform::test::ClearMessageBoxLog();
    // The message box opens inside TakePhoto, so its answer has to be waiting beforehand.
    platform::test::PushModalAnswer(IDOK);
    // Still true: the photo was taken and kept, and only its upload is left out.
    ASSERT_TRUE(dialog->TakePhoto());
    EXPECT_EQ(Uploads().size(), 2U);
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(boxes[0].text.find("没有选中运单，照片未上传"), std::string::npos);
}

TEST_F(RZHighSpeedScannerDlgTest, OnlyPhotosItWroteAreOpenedFromTheList)
{
    platform::SetShellLauncher(ScannerRecordOpen);
    g_scannerOpened.clear();
    Open({{"number", "55"}});
    ASSERT_TRUE(WaitFor([&] { return dialog->m_captureDevice.FramesCaptured() > 0; }));
    ASSERT_TRUE(dialog->TakePhoto());
    CMyListCtrl* grid = PhotoList();
    grid->SetCurSel(0);
    dialog->OnListActivate(0, 0);
    ASSERT_EQ(g_scannerOpened.size(), 1U);
    // Only the last argument, the file, is checked; the command in front of it is left open.
    EXPECT_EQ(g_scannerOpened[0].back(), photos.File("55-1.jpg"));

    // A row naming any other file opens nothing.
    grid->GetItemData(grid->GetRowId(0))->SetValue("file_name", "/etc/passwd");
    dialog->OnListActivate(0, 0);
    EXPECT_EQ(g_scannerOpened.size(), 1U);
    // The launcher is set for the whole process, not for this dialog, so it is put back for the
    // tests that follow.
    platform::SetShellLauncher(nullptr);
}

TEST_F(RZHighSpeedScannerDlgTest, ResolutionChoiceRestartsTheCameraAtThatSize)
{
    Open({{"number", "8"}});
    ASSERT_TRUE(WaitFor([&] { return dialog->m_outputDevice.HasPicture(); }));
    // One number, three numbers and an empty text are not sizes; the camera keeps running at 1280.
    for (const char* ignored : {"320", "3x2x1", ""}) {
        dialog->ChangeResolution(ignored);
        EXPECT_EQ(dialog->m_captureDevice.m_frameWidth, 1280) << ignored;
    }
    dialog->ChangeResolution("320x240");
    EXPECT_EQ(dialog->m_captureDevice.m_frameWidth, 320);
    EXPECT_EQ(dialog->m_captureDevice.m_frameHeight, 240);
    const uint64_t before = dialog->m_captureDevice.FramesCaptured();
    // Waits for at least two frames beyond the count read after the restart, so that the photo
    // comes from the new size.
    ASSERT_TRUE(WaitFor([&] { return dialog->m_captureDevice.FramesCaptured() > before + 1; }));
    ASSERT_TRUE(dialog->TakePhoto());
    int width = 0, height = 0;
    EXPECT_LT(DistanceFromPattern(photos.File("8-1.jpg"), width, height), 8);
    EXPECT_EQ(width, 320);
}

TEST_F(RZHighSpeedScannerDlgTest, WithoutACameraNothingIsShownOrWritten)
{
    // Must come before Open, which looks for the sources.
    platform::test::EnableVideoPattern(false);
    Open({{"number", "9"}});
    EXPECT_TRUE(SizeEntries().empty());
    // Gives a frame that might be on its way the chance to arrive before the preview is found
    // empty.
    platform::test::ProcessEvents();
    EXPECT_FALSE(dialog->m_outputDevice.HasPicture());
    EXPECT_FALSE(dialog->TakePhoto());
    // The command is held to the same result as the direct call: no file in the folder and no row
    // in the list.
    dialog->OnCommandId(0, 1808);
    EXPECT_TRUE(std::filesystem::is_empty(photos.Path()));
    EXPECT_EQ(PhotoList()->GetItemCount(), 0);
    // Closing stops a camera that never ran.
    dialog->SendMessage(WM_CLOSE);
}

TEST_F(RZHighSpeedScannerDlgTest, ACameraLostWhileRunningGoesDarkAndTakesNoPhoto)
{
    Open({{"number", "10"}});
    ASSERT_TRUE(WaitFor([&] { return dialog->m_outputDevice.HasPicture(); }));
    platform::test::LoseVideoPattern();
    // Both are awaited together, as the camera's loss and the clearing of the preview need not
    // show at the same moment.
    ASSERT_TRUE(
        WaitFor([&] { return dialog->m_captureDevice.IsLost() && !dialog->m_outputDevice.HasPicture(); }));
    EXPECT_FALSE(dialog->TakePhoto());
    EXPECT_FALSE(std::filesystem::exists(photos.File("10-1.jpg")));
    // Close, then destroy: the camera is stopped twice.
    dialog->StopCamera();
    dialog->DestroyWindow();
}

TEST_F(RZHighSpeedScannerDlgTest, PictureSourceIsPhotographedAsItIs)
{
    platform::test::EnableVideoPattern(false);
    const std::string picture = photos.File("source.jpg");
    std::vector<BYTE> rgb(200 * 100 * 3);
    // Three clearly different channel values, so that a swap of red and blue anywhere on the way
    // would show.
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 30;
        rgb[i + 1] = 140;
        rgb[i + 2] = 220;
    }
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 200, 100, 600, 95, jpeg));
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the dialog reads it.
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    (void)platform::WriteAppProfileString(kVideoPictureSection, kVideoPictureEntry, picture.c_str());

    Open({{"number", "11"}});
    // The picture's own size is the only one offered; nothing is scaled.
    EXPECT_EQ(SizeEntries(), (std::vector<std::string>{"200x100"}));
    ASSERT_TRUE(WaitFor([&] { return dialog->m_outputDevice.HasPicture(); }));
    ASSERT_TRUE(dialog->TakePhoto());
    const std::string bytes = ScannerReadFile(photos.File("11-1.jpg"));
    std::vector<BYTE> decoded;
    int width = 0, height = 0;
    ASSERT_TRUE(platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), decoded,
                                     width, height));
    EXPECT_EQ(width, 200);
    // The picture's own colour, through the camera's I420 frame and the JPEG.
    EXPECT_NEAR(decoded[(50 * 200 + 100) * 3], 30, 6);
    // The byte offset is (50 * 200 + 100) * 3 = 30300, the middle of the picture; the margin of 6
    // leaves room for rounding and JPEG loss.
    EXPECT_NEAR(decoded[(50 * 200 + 100) * 3 + 1], 140, 6);
    EXPECT_NEAR(decoded[(50 * 200 + 100) * 3 + 2], 220, 6);
}

TEST_F(RZHighSpeedScannerDlgTest, AKernelCameraShowsItsFramesAndItsPhotosAreThem)
{
    platform::test::EnableVideoPattern(false);
    scriptedCamera = std::make_unique<ScriptedVideoDevice>(
        "USB 2.0 Camera", std::vector<platform::VideoFrameSize>{{640, 480}, {320, 240}});
    // Installed before Open, so that the dialog finds this device as its camera.
    scriptedCamera->Install();
    Open({{"number", "12"}});
    EXPECT_EQ(SizeEntries(), (std::vector<std::string>{"640x480", "320x240"}));
    // A frame is delivered only once the dialog has started the stream.
    ASSERT_TRUE(WaitFor([&] { return scriptedCamera->Streaming(); }));
    EXPECT_EQ(dialog->m_captureDevice.m_frameWidth, 640);
    EXPECT_FALSE(dialog->m_outputDevice.HasPicture()) << "nothing before the camera's first frame";

    ASSERT_TRUE(scriptedCamera->Deliver(81, 90, 240)); // red
    ASSERT_TRUE(WaitFor([&] { return dialog->m_outputDevice.HasPicture(); }));
    ASSERT_TRUE(dialog->TakePhoto());
    const std::string bytes = ScannerReadFile(photos.File("12-1.jpg"));
    std::vector<BYTE> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(
        platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), rgb, width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    // At 640 x 480 this is (240 * 640 + 320) * 3 = 461760, the red byte of the middle pixel.
    const size_t middle = (static_cast<size_t>(height / 2) * width + width / 2) * 3;
    // Y 81, U 90, V 240 through the devices' YUV tables (no black level taken off): 251, 27, 26.
    EXPECT_NEAR(rgb[middle], 251, 4);
    EXPECT_NEAR(rgb[middle + 1], 27, 4);
    EXPECT_NEAR(rgb[middle + 2], 26, 4);

    // Pulled out: the preview goes dark and no photo is taken; the device is let go.
    scriptedCamera->Unplug();
    ASSERT_TRUE(
        WaitFor([&] { return dialog->m_captureDevice.IsLost() && !dialog->m_outputDevice.HasPicture(); }));
    EXPECT_FALSE(dialog->TakePhoto());
    // Stopping has to close the descriptor and unmap the buffers even though the device has
    // already gone.
    dialog->StopCamera();
    EXPECT_EQ(scriptedCamera->OpenDescriptors(), 0);
    EXPECT_EQ(scriptedCamera->MappedBuffers(), 0);
}
