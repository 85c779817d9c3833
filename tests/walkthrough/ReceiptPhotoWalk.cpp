// Receipt photos on 回单管理: 回单来源 chooses the source, 回单上传 opens the camera window or the
// batch upload of a folder, and the pictures reach the stand-in's "/api/uploadfile".

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/system/Profile.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace receipt_photo_walk
{

// Opens 回单管理 and waits for the sample receipts.
HWND OpenReceipts(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 8);
    return grid;
}

// 回单来源: the source combo moved to the entry `downs` below the first, then 确定.
void ChooseReceiptSource(Walkthrough& w, int downs)
{
    w.Click("回单来源");
    const Spot caption = w.Expect("回单来源:");
    HWND dialog = w.Root(caption.window);
    const std::vector<Spot> boxes = w.EditBoxes(dialog);
    ASSERT_FALSE(boxes.empty());
    w.ClickAt(boxes[0].Centre());
    w.Key(VK_HOME);
    for (int i = 0; i < downs; ++i)
        w.Key(VK_DOWN);
    w.Key(VK_RETURN);
    w.SavePng(dialog, "receipt-source");
    w.Click("确定", dialog);
    w.ExpectGone("回单来源:");
}

void PutFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A photo's bytes: a JPEG start, then every byte value (NUL, CR and LF among them) in an order of
// its own, long enough to take more than one read on the way.
std::string PhotoBytes(unsigned step)
{
    std::string bytes = "\xFF\xD8";
    for (unsigned i = 0; i < 96 * 1024; ++i)
        bytes.push_back(static_cast<char>((i * step + i / 256) & 0xFF));
    return bytes;
}

// The photos of the sample folder, by waybill number.
std::map<std::string, std::string> SamplePhotos()
{
    return {{"HZ2612170001", PhotoBytes(7)}, {"HZ2612170003", PhotoBytes(13)}};
}

// A folder of receipt photos named after their waybills.
std::string PhotoFolder(Walkthrough& w)
{
    const std::string folder = w.Folder().File("photos");
    mkdir(folder.c_str(), 0700);
    for (const auto& [number, bytes] : SamplePhotos())
        PutFile(folder + "/" + number + "_1.jpg", bytes);
    return folder;
}

// 回单上传 → 批量上传 on the folder; returns the batch window once it lists the files.
HWND OpenBatchUpload(Walkthrough& w, const std::string& folder)
{
    platform::test::PushFileAnswer({folder});
    w.Click("回单上传");
    w.ChooseMenuItem("批量上传");
    const Spot listed = w.Expect("HZ2612170001_1.jpg");
    return w.Root(listed.window);
}

// The batch window's result cell of a file, as drawn.
std::string ResultOf(Walkthrough& w, HWND window, const std::string& file)
{
    HWND grid = w.Grid("文件名");
    for (const GridRow& row : w.Rows(grid)) {
        if (row.Has(file))
            for (const Spot& cell : row.cells)
                if (cell.text != file && !std::all_of(cell.text.begin(), cell.text.end(), ::isdigit))
                    return cell.text;
    }
    (void)window;
    return {};
}

void StartUpload(Walkthrough& w, HWND window)
{
    // The waybill number ends at "_" in these names.
    w.TypeInto("运单编号的分隔符为:", "_");
    w.Click("开始上传", window);
}

void ExpectResult(Walkthrough& w, HWND window, const std::string& file, const std::string& text)
{
    const bool shown = w.WaitFor([&] { return ResultOf(w, window, file) == text; });
    EXPECT_TRUE(shown) << platform::GbkToUtf8String(file) << " shows \""
                       << platform::GbkToUtf8String(ResultOf(w, window, file)) << "\", not \""
                       << platform::GbkToUtf8String(text) << "\"";
}

// A date as the program writes it: "2026/12/30 9:05".
bool WrittenAsTheProgramWritesDates(const std::string& text)
{
    static const std::regex kDate("[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{2}");
    return std::regex_match(text, kDate);
}

// The folder a picker opens on when the program names none: the one the program runs in. The
// walk runs it in its own folder, which holds folders whatever folder the tests started from.
class RunningIn
{
  public:
    explicit RunningIn(const std::string& folder) : m_before(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~RunningIn() { std::filesystem::current_path(m_before); }
    RunningIn(const RunningIn&) = delete;
    RunningIn& operator=(const RunningIn&) = delete;

  private:
    std::filesystem::path m_before;
};

// Shows: 批量上传's folder picker offers 文件夹, not "Directories", and lists each folder's kind and date in Chinese
TEST(ReceiptPhotoWalk, TheFolderPickerNamesItsFoldersAndTheirDatesInChinese)
{
    UseWalkScreen();
    Walkthrough walk;
    const RunningIn running(walk.Folder().Path());
    walk.Run([](Walkthrough& w) {
        OpenReceipts(w);
        ChooseReceiptSource(w, 1);
        const std::string folder = PhotoFolder(w);
        w.Click("回单上传");
        w.ChooseMenuItem("批量上传");
        platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        EXPECT_EQ(picker.title, "请选择文件夹");
        // The type box is filled as the picker settles: read it once it shows a type of its own.
        (void)w.WaitUntil([&] {
            picker = platform::test::FileDialogShown();
            return picker.fileTypes == std::vector<std::string>{"文件夹"};
        });
        EXPECT_EQ(picker.fileTypes, std::vector<std::string>{"文件夹"});
        // The list fills from the disk while the picker shows.
        EXPECT_TRUE(w.WaitUntil([&] {
            picker = platform::test::FileDialogShown();
            return !picker.listed.empty();
        }));
        for (const std::vector<std::string>& entry : picker.listed) {
            ASSERT_EQ(entry.size(), 4U);
            const std::string name = platform::GbkToUtf8String(entry[0]);
            EXPECT_EQ(platform::GbkToUtf8String(entry[2]), platform::GbkToUtf8String("文件夹")) << name;
            EXPECT_TRUE(WrittenAsTheProgramWritesDates(entry[3])) << name << ": " << entry[3];
        }
        w.AnswerFileDialog(folder);
        w.Expect("HZ2612170001_1.jpg");
    });
}

// Fault: the photos went to a file host other than the stand-in and every row ended in a bare
// "上传失败"; 开始上传 then stayed disabled.
// Shows: 回单管理 → 批量上传 sends each picture of a folder under its waybill, and can run again
TEST(ReceiptPhotoWalk, BatchUploadSendsEachPhotoToItsWaybillAndCanRunAgain)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        OpenReceipts(w);
        ChooseReceiptSource(w, 1);
        HWND window = OpenBatchUpload(w, PhotoFolder(w));
        w.Expect("HZ2612170003_1.jpg", window);
        w.MarkCalls();
        StartUpload(w, window);
        ExpectResult(w, window, "HZ2612170001_1.jpg", "完成");
        ExpectResult(w, window, "HZ2612170003_1.jpg", "完成");
        w.SavePng(window, "batch-upload");
        std::vector<std::string> numbers;
        const std::map<std::string, std::string> photos = SamplePhotos();
        for (FakeCall call : w.Service().CallsTo("/api/uploadfile")) {
            EXPECT_EQ(call.query["type"], "rz_receipt");
            EXPECT_EQ(call.query["username"], "demo");
            numbers.push_back(call.query["number"]);
            // Each photo arrives byte for byte as its file holds it.
            const auto photo = photos.find(call.query["number"]);
            ASSERT_NE(photo, photos.end()) << call.query["number"];
            EXPECT_TRUE(call.fileBytes == photo->second)
                << call.query["number"] << ": " << call.fileBytes.size() << " bytes came of "
                << photo->second.size();
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<std::string>{"HZ2612170001", "HZ2612170003"}));
        // A second run: the button answers again and each photo goes up once more.
        const Spot start = w.Expect("开始上传", window);
        EXPECT_TRUE(w.WaitFor([&] { return w.Enabled(start); })) << "开始上传 stays disabled";
        w.Click("开始上传", window);
        EXPECT_TRUE(w.WaitFor([&] { return w.Service().CallsTo("/api/uploadfile").size() == 4; }));
        ExpectResult(w, window, "HZ2612170003_1.jpg", "完成");
    });
}

// Fault: a failed upload said "上传失败" and nothing of why.
// Shows: 回单管理 → 批量上传 names the cause of a failed file
TEST(ReceiptPhotoWalk, BatchUploadNamesWhyAPhotoFailed)
{
    UseWalkScreen();
    Walkthrough walk;
    // The stand-in keeps its texts in UTF-8.
    walk.Service().RefuseWaybill("HZ2612170003", platform::GbkToUtf8String("该运单已签收，不能上传回单"));
    walk.Run([](Walkthrough& w) {
        OpenReceipts(w);
        ChooseReceiptSource(w, 1);
        HWND window = OpenBatchUpload(w, PhotoFolder(w));
        w.Service().FailPath("/api/uploadfile", FakeFault::CutConnection, 1);
        StartUpload(w, window);
        const std::string port = std::to_string(w.Service().Port());
        // The first is cut off on the way; the second is refused by the stand-in with its reason.
        ExpectResult(w, window, "HZ2612170001_1.jpg", "上传失败：连接中断（127.0.0.1:" + port + "）");
        ExpectResult(w, window, "HZ2612170003_1.jpg", "该运单已签收，不能上传回单");
        w.SavePng(window, "batch-upload-failed");
    });
}

// Fault: a photo named after no waybill was answered 上传成功 and its row read "完成".
// Shows: 回单管理 → 批量上传 shows the service's refusal on the row of a photo named after no waybill
TEST(ReceiptPhotoWalk, BatchUploadShowsWhyAPhotoOfNoWaybillIsRefused)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        OpenReceipts(w);
        ChooseReceiptSource(w, 1);
        const std::string folder = PhotoFolder(w);
        PutFile(folder + "/HZ2612189999_1.jpg", PhotoBytes(5));
        HWND window = OpenBatchUpload(w, folder);
        w.Expect("HZ2612189999_1.jpg", window);
        StartUpload(w, window);
        ExpectResult(w, window, "HZ2612170001_1.jpg", "完成");
        ExpectResult(w, window, "HZ2612170003_1.jpg", "完成");
        ExpectResult(w, window, "HZ2612189999_1.jpg", "运单号【HZ2612189999】不存在");
        w.SavePng(window, "batch-upload-no-waybill");
    });
}

// The camera window on the moving test pattern, opened from 回单上传 with 高拍仪 as the source.
HWND OpenCamera(Walkthrough& w)
{
    ChooseReceiptSource(w, 0);
    w.Click("回单上传");
    const Spot shoot = w.Expect("拍照");
    HWND camera = w.Root(shoot.window);
    // The live picture: the test pattern's frames reach the preview right of the form.
    const bool live = w.WaitFor([&] {
        const platform::test::Snapshot shot = w.Render(camera);
        const RECT preview{shot.width / 2, shot.height / 8, shot.width - 20, shot.height * 5 / 8};
        return shot.CountDifferent(preview, RGB(10, 10, 10)) > (preview.right - preview.left) * 10;
    });
    EXPECT_TRUE(live) << "the preview shows no picture";
    return camera;
}

// The camera's save folder (保存位置) in the test's own folder.
void KeepPhotosInTheTestFolder(Walkthrough& walk)
{
    const std::string folder = walk.Folder().File("receipts/");
    mkdir(folder.c_str(), 0700);
    (void)platform::WriteAppProfileString("tavo", "receipt_file_path", folder.c_str());
}

bool FileExists(const std::string& path)
{
    struct stat st {
    };
    return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// Shows: the camera window's 拍照 takes "<waybill>-1.jpg" and 实时上传 uploads it at once
TEST(ReceiptPhotoWalk, ThePhotoOfTheChosenReceiptIsNamedAfterItsWaybillAndGoesUpAtOnce)
{
    UseWalkScreen();
    setenv("TAVO_VIDEO_PATTERN", "1", 1);
    Walkthrough walk;
    KeepPhotosInTheTestFolder(walk);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        w.ClickAt(w.Rows(grid)[0].cells.front().Centre());
        HWND camera = OpenCamera(w);
        // The window follows the current row: its waybill, and 实时上传 ticked.
        w.Expect("HZ2612170001", camera);
        w.Expect("实时上传", camera);
        w.SavePng(camera, "camera");
        w.MarkCalls();
        w.Click("拍照", camera);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "61001");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "rz_receipt");
        EXPECT_TRUE(FileExists(w.Folder().File("receipts/HZ2612170001-1.jpg")));
        w.Expect(w.Folder().File("receipts/HZ2612170001-1.jpg"), camera);
    });
    unsetenv("TAVO_VIDEO_PATTERN");
}

// Fault: with no receipt chosen the photo was saved under a time stamp and, 实时上传 ticked,
// nothing went up and nothing said so.
// Shows: a photo without a chosen waybill says it was kept but not uploaded
TEST(ReceiptPhotoWalk, APhotoWithoutAChosenWaybillSaysItWasNotUploaded)
{
    UseWalkScreen();
    setenv("TAVO_VIDEO_PATTERN", "1", 1);
    Walkthrough walk;
    KeepPhotosInTheTestFolder(walk);
    walk.Run([](Walkthrough& w) {
        OpenReceipts(w);
        HWND camera = OpenCamera(w);
        w.Expect("实时上传", camera);
        w.MarkCalls();
        w.Click("拍照", camera);
        HWND box = w.ExpectBox("没有选中运单，照片未上传");
        if (box != nullptr)
            w.SavePng(box, "camera-no-waybill");
        EXPECT_TRUE(w.Service().CallsTo("/api/uploadfile").empty());
    });
    unsetenv("TAVO_VIDEO_PATTERN");
}

} // namespace receipt_photo_walk
