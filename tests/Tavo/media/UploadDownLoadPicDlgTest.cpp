// The picture upload dialog against a file host on the loopback: each file signed for the
// logged-in user with a key of its own, a large JPEG shrunk first, failures shown and reported
// as a cancel, and a transfer stopped by "取消".

#include "Tavo/media/UploadDownLoadPicDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"
#include "platform/controls/ProgressCtrl.h"
#include "platform/system/Files.h"
#include "platform/system/Profile.h"
#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"
#include "src/crypto/MD5Builder.h"
#include "src/system/Log.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/media/PictureFiles.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using platform::test::PushModalAction;

namespace
{

// Applied twice to check a signature: first to the password, then to the joined request fields
// that end with that first digest.
std::string Md5Hex(const std::string& text)
{
    CMD5Builder digest;
    digest.Append(text);
    return digest.HexDigest();
}

// Binary mode keeps the bytes as they are, so a picture can be compared with a request body. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// resized or uploaded at once. Earlier content is replaced.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Literals here are GBK, as the program's.

// The request line's target: "/api/uploadfile?orderid=...".
std::string Target(const HttpRecorded& request)
{
    // For "POST /api/uploadfile HTTP/1.1" the first space is at 4, so start is 5; the next space
    // is at 20 and the 15 characters between are the target.
    const size_t start = request.head.find(' ') + 1;
    return request.head.substr(start, request.head.find(' ', start) - start);
}

// Gives a test its own logged-in session, loopback host and temporary folders. Tests queue files
// with Add, or set the download fields, then run the dialog modally with scripted actions standing
// in for the user.
class UploadDownLoadPicDlgTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        itemWindows.Install();
        session = std::make_unique<CSession>();
        session->userName = "li";
        session->password = "secret";
        // The global only borrows the session; the fixture owns it and clears the global in
        // TearDown before the object is destroyed.
        theSession = session.get();
        // An action left over from an earlier test would otherwise be taken by this test's first
        // dialog.
        platform::test::ClearModalScript();
        // Code "0" is the host's success answer, so a test that sets no reply of its own sees its
        // uploads succeed.
        server.SetDefault(HttpReply::Sized(200, R"({"code":"0","msg":""})"));
        // The upload limit is a setting of the profile: the tests' own, never the user's.
        savedConfig = platform::ConfigFolder();
        platform::SetConfigFolder(config.Path());
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        theSession = nullptr;
        // Put back so that later code does not look for its profile in this test's temporary
        // folder.
        platform::SetConfigFolder(savedConfig);
    }

    // Built on call because the server's port is known only at run time.
    CString UploadUrl() const
    {
        return CString(("http://127.0.0.1:" + std::to_string(server.Port()) + "/api/uploadfile").c_str());
    }
    void Add(CUploadDownLoadPicDlg& dialog, const std::string& path, const char* subtype)
    {
        // The last two fields become the content type of the request: "image" and "pdf" go out as
        // "image/pdf".
        dialog.m_uploads.push_back({path.c_str(), UploadUrl(), "image", subtype});
    }
    // Runs the dialog; a warning it shows is taken and its text kept in shown.
    INT_PTR Run(CUploadDownLoadPicDlg& dialog)
    {
        // Actions are taken in the order the modal windows open. The empty one is for the upload
        // dialog itself and lets it run; the next is for a warning. Without a warning the second
        // stays in the script and shown keeps its old value.
        PushModalAction([](HWND) {});
        PushModalAction([this](HWND box) {
            // A box of another class leaves a readable marker in shown, so the test fails on a
            // text comparison instead of on a null pointer. The box is closed either way, or
            // DoModal would not return.
            auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
            shown = warning != nullptr ? warning->m_text.str() : "<not a warning>";
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        return dialog.DoModal();
    }

    ItemWindowsScope itemWindows;
    std::unique_ptr<CSession> session;
    HttpTestServer server;
    TempDir dir;
    TempDir config;
    std::string savedConfig;
    // Written only when a second modal window opens, so an empty string after a run means that no
    // warning appeared.
    std::string shown;
};

// Checks the pause between files as well as the signature: the manual clock shows that the dialog
// waits exactly one second after a finished file, and the recorded requests show what was sent.
TEST_F(UploadDownLoadPicDlgTest, FilesGoUpOneAfterAnotherEachSignedWithAKeyOfItsOwn)
{
    const std::string photo = dir.File("photo.jpg");
    const std::string scan = dir.File("scan.pdf");
    ASSERT_TRUE(WriteJpeg(photo, 64, 48, false));
    WriteFile(scan, std::string(300000, 'p'));
    CUploadDownLoadPicDlg dialog(nullptr);
    dialog.SetRecordId("123");
    dialog.m_type = "warranty";
    Add(dialog, photo, "jpg");
    Add(dialog, scan, "pdf");
    // A second after each file, on the test's clock: the host answers only once the test
    // watches the dialog's messages, and each finished file moves the clock by 999 ms, then 1.
    platform::test::UseManualClock(true);
    // Holds back the host's answers until the message recorder exists. A file finished before that
    // would go uncounted, and the clock would never be moved for it. The future is shared because
    // the responder waits on it for both requests; once set, it no longer blocks.
    std::promise<void> watching;
    std::shared_future<void> watched = watching.get_future().share();
    server.SetResponder([watched](const HttpRecorded&) -> std::optional<HttpReply> {
        watched.wait();
        // An empty result leaves the answer to the default reply from SetUp.
        return std::nullopt;
    });
    std::unique_ptr<platform::test::MessageRecorder> recorder;
    std::vector<std::string> steps; // the status after 999 ms and after the next one, per file
    size_t stepped = 0;
    auto status = [&dialog] {
        CString text;
        dialog.m_statusText.GetWindowText(text);
        return std::string(text.GetString());
    };
    // One polling step, which posts itself again instead of looping so that the dialog can handle
    // its own messages in between. It captures locals by reference, so the queue is drained before
    // they go out of scope.
    std::function<void()> drive = [&] {
        if (dialog.GetSafeHwnd() == nullptr)
            return;
        size_t finished = 0;
        // The recorder returns what it has gathered so far, so the count starts from zero in each
        // step. An event with wParam 1 counts as a finished file; other values add nothing.
        for (const MSG& msg : recorder->Messages(CUploadDownLoadPicDlg::WM_TRANSFER_EVENT))
            finished += msg.wParam == 1 ? 1 : 0;
        // Comparing with stepped moves the clock once per finished file, however often the same
        // messages are seen again.
        if (finished > stepped) {
            ++stepped;
            platform::test::AdvanceClock(999);
            // At 999 ms the success text must still stand. One more millisecond completes the
            // second, and after the first file the status changes to the next upload.
            steps.push_back(status());
            platform::test::AdvanceClock(1);
            // After the last file the step ends the dialog.
            steps.push_back(stepped < 2 ? status() : "ended");
        }
        if (stepped < 2)
            platform::test::PostToUi(drive);
    };
    PushModalAction([&](HWND window) {
        // The order matters: the recorder is attached first, then the host may answer, then the
        // polling starts, which reads the recorder.
        recorder = std::make_unique<platform::test::MessageRecorder>(window);
        watching.set_value();
        platform::test::PostToUi(drive);
    });
    // Not expected to run; if a warning does open, it is closed and its text makes the check on
    // shown fail.
    PushModalAction([this](HWND box) {
        auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
        shown = warning != nullptr ? warning->m_text.str() : "<not a warning>";
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    platform::test::UseManualClock(false);
    // A step still queued sees the dialog gone and ends.
    platform::test::ProcessEvents();
    recorder.reset();
    EXPECT_EQ(steps, (std::vector<std::string>{"上传成功！", "正在上传...", "上传成功！", "ended"}));
    EXPECT_EQ(shown, "");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Group 1 is the key and group 2 the signature, both 32 lowercase hex digits. regex_match must
    // cover the whole target, so an extra or reordered parameter fails.
    const std::regex signed_(
        R"(/api/uploadfile\?orderid=123&type=warranty&username=li&key=([0-9a-f]{32})&result=([0-9a-f]{32}))");
    std::string keys[2];
    const std::string bodies[] = {ReadFile(photo), ReadFile(scan)};
    const char* types[] = {"image/jpg", "image/pdf"};
    for (size_t i = 0; i < 2; ++i) {
        std::smatch parts;
        const std::string target = Target(requests[i]);
        ASSERT_TRUE(std::regex_match(target, parts, signed_)) << target;
        keys[i] = parts[1];
        // The signature is the digest of order id, type, user, key and password digest joined
        // without separators: "123" + "warranty" + "li" + key + Md5Hex("secret"). The password
        // itself does not appear in the address.
        EXPECT_EQ(parts[2], Md5Hex("123warrantyli" + keys[i] + Md5Hex("secret")));
        EXPECT_EQ(requests[i].head.substr(0, 5), "POST ");
        EXPECT_EQ(requests[i].Header("Content-Type"), types[i]);
        EXPECT_EQ(requests[i].body, bodies[i]);
    }
    EXPECT_NE(keys[0], keys[1]);
}

// The two JPEGs have the same 1600 by 1200 pixels but lie on either side of 1048576 bytes, so it
// is the size in bytes that decides about shrinking. The third file is large too, but not a JPEG.
TEST_F(UploadDownLoadPicDlgTest, ALargeJpegGoesUpShrunkAndOtherFilesAsTheyAre)
{
    const std::string photo = dir.File("big.jpg");
    const std::string small = dir.File("small.jpg");
    const std::string picture = dir.File("big.png");
    ASSERT_TRUE(WriteJpeg(photo, 1600, 1200, true));
    ASSERT_GT(std::filesystem::file_size(photo), 1048576u);
    ASSERT_TRUE(WriteJpeg(small, 1600, 1200, false));
    ASSERT_LT(std::filesystem::file_size(small), 1048576u);
    // Not a real picture: the file must go up byte for byte, so only its size and subtype matter
    // here.
    WriteFile(picture, std::string(2 * 1048576, 'n'));
    CUploadDownLoadPicDlg dialog(nullptr);
    // Without an order the bare address is used.
    Add(dialog, photo, "jpg");
    Add(dialog, small, "jpg");
    Add(dialog, picture, "png");
    EXPECT_EQ(Run(dialog), IDOK);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const HttpRecorded& request : requests)
        EXPECT_EQ(Target(request), "/api/uploadfile");
    const std::string sent = dir.File("sent.jpg");
    WriteFile(sent, requests[0].body);
    // Both sides are scaled by 0.64: 1600 becomes 1024 and 1200 becomes 768, which keeps the 4:3
    // shape.
    EXPECT_EQ(SizeOfPicture(sent), (PictureSize{1024, 768}));
    // The shrunk copy is written to the program folder and stays there after the run, so it can be
    // compared with the body sent.
    EXPECT_EQ(requests[0].body, ReadFile(platform::ProgramFolder() + "uploadtemp.jpg"));
    EXPECT_EQ(requests[1].body, ReadFile(small));
    EXPECT_EQ(requests[2].body, ReadFile(picture));
}

struct FailureCase {
    // Also the suffix of the test's name, so it must be made of letters, digits or underscores.
    // "unreadable" additionally selects a file that does not exist.
    const char* name;
    // The word "cut" is a marker, not a body: the host then sends a status line and closes the
    // connection before the headers end.
    const char* reply; // null: no answer at all
    const char* shown;
};

class UploadFailureTest : public UploadDownLoadPicDlgTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(UploadFailureTest, IsShownAndEndsTheRunAsACancel)
{
    const FailureCase& c = GetParam();
    if (c.reply == nullptr)
        server.SetDefault(HttpReply::Silent());
    else if (std::string(c.reply) == "cut")
        server.SetDefault(HttpReply::Raw("HTTP/1.1 200 OK\r\n").ThenClose());
    else
        server.SetDefault(HttpReply::Sized(200, platform::GbkToUtf8String(c.reply))); // the host speaks UTF-8
    const std::string photo = dir.File("photo.jpg");
    ASSERT_TRUE(WriteJpeg(photo, 32, 32, false));
    CUploadDownLoadPicDlg dialog(nullptr);
    dialog.SetRecordId("123");
    dialog.m_type = "rz_receipt";
    // The silent host never answers, so this deadline is what ends that case; it is kept small to
    // keep the test short.
    dialog.m_timeout = 1;
    // gone.jpg is never created. The host would accept the upload in this case, so the failure can
    // only come from reading the file.
    Add(dialog, std::string(c.name) == "unreadable" ? dir.File("gone.jpg") : photo, "jpg");
    EXPECT_EQ(Run(dialog), IDCANCEL);
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UploadFailureTest,
    ::testing::Values(FailureCase{"refused", R"({"code":"1","msg":"文件太大"})", "文件太大"},
                      FailureCase{"malformed", "<html>busy</html>", "文件服务器返回的数据无法识别!"},
                      FailureCase{"timeout", nullptr, "请求超时"}, FailureCase{"cut", "cut", "文件上传失败!"},
                      FailureCase{"unreadable", R"({"code":"0"})", "文件无法读取，上传已取消!"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Walks through sizes below, at and beyond the limit; a refusal must show its text, end as a
// cancel and leave the host without a request.
TEST_F(UploadDownLoadPicDlgTest, FilesBeyondTheUploadLimitAreRefusedBeforeAnythingIsSent)
{
    // The limit applies to what would go out: a large photo that shrinks below it still goes.
    struct Case {
        const char* name;
        int limitMb; // 0: the profile says nothing
        // Zero asks for a real JPEG of more than 1 MB instead of a filler file of a given size.
        std::uintmax_t size;
        const char* subtype;
        const char* shown; // empty: the file goes up
    };
    // With a limit of 1 MB, 1048576 bytes still pass and 2097152 do not, so the limit itself is
    // allowed. Without an entry the limit is 100 MB, which 150 MB exceeds.
    const Case cases[] = {
        {"pdf beyond a set limit", 1, 2 * 1048576, "pdf", "文件大小超过 1 MB 的上传上限，上传已取消!"},
        {"pdf at a set limit", 1, 1048576, "pdf", ""},
        {"photo that shrinks below it", 1, 0, "jpg", ""},
        {"scan beyond the default limit", 0, 150ull * 1048576, "pdf",
         "文件大小超过 100 MB 的上传上限，上传已取消!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run writes shown only for a warning, so the text of the case before would otherwise
        // remain.
        shown.clear();
        if (c.limitMb > 0)
            ASSERT_TRUE(platform::WriteAppProfileInt("Upload", "max_file_mb", c.limitMb));
        else
            ASSERT_TRUE(platform::WriteAppProfileString("Upload", "max_file_mb", nullptr));
        const std::string path = dir.File(std::string("file.") + c.subtype);
        if (c.size == 0) {
            ASSERT_TRUE(WriteJpeg(path, 1600, 1200, true));
            ASSERT_GT(std::filesystem::file_size(path), 1048576u);
        } else {
            WriteFile(path, "x"); // sparse: the size is real, the disk is not used
            std::filesystem::resize_file(path, c.size);
        }
        // The server's list grows over the cases, so the check is on the difference: one more
        // request for an accepted file, none for a refused one.
        const size_t before = server.Requests().size();
        CUploadDownLoadPicDlg dialog(nullptr);
        Add(dialog, path, c.subtype);
        EXPECT_EQ(Run(dialog), *c.shown != '\0' ? IDCANCEL : IDOK);
        platform::test::ClearModalScript(); // the warning's answer, when none was shown
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(server.Requests().size(), before + (*c.shown != '\0' ? 0 : 1));
    }
}

TEST_F(UploadDownLoadPicDlgTest, TheBarOfAFileBeyondFourGigabytesStandsForItsWholeSize)
{
    // A sparse 5 GB file under a limit set above it; the host refuses it once the head is in.
    ASSERT_TRUE(platform::WriteAppProfileInt("Upload", "max_file_mb", 10000));
    const std::string path = dir.File("huge.pdf");
    WriteFile(path, "x");
    // Above 4294967296, so a size cut to 32 bits would come out as 705032704. Even half of it
    // exceeds INT_MAX, so neither value fits the bar's int range unscaled.
    constexpr INT64 kHuge = 5000000000;
    std::filesystem::resize_file(path, kHuge);
    // Lets the host refuse from the headers alone, without taking in five gigabytes.
    server.SetAnswerAfterHead(true);
    server.SetDefault(
        HttpReply::Sized(413, platform::GbkToUtf8String(R"({"code":"413","msg":"文件太大"})")).ThenClose());
    CUploadDownLoadPicDlg dialog(nullptr);
    Add(dialog, path, "pdf");
    int lower = -1, upper = -1, half = -1;
    PushModalAction([&](HWND) {
        // SendMessage returns after the dialog has handled the position, so the bar can be read on
        // the following line.
        dialog.m_progress.GetRange(lower, upper);
        // Half the file sent puts the bar half way.
        dialog.SendMessage(CUploadDownLoadPicDlg::WM_SET_PROGRESS_POS, 0, static_cast<LPARAM>(kHuge / 2));
        half = dialog.m_progress.GetPos();
    });
    PushModalAction([this](HWND box) {
        auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
        shown = warning != nullptr ? warning->m_text.str() : "<not a warning>";
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_totalBytes, kHuge);
    EXPECT_EQ(lower, 0);
    // The scaled range must use a good part of an int. A total cut to 705032704 would stay below
    // this bound of 1073741823.
    EXPECT_GT(upper, INT_MAX / 2);
    // One unit of tolerance allows for rounding when bytes are scaled to bar units.
    EXPECT_NEAR(half, upper / 2, 1);
    EXPECT_EQ(shown, "文件太大");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Length"), "5000000000");
}

TEST_F(UploadDownLoadPicDlgTest, CancelStopsTheRunningTransfer)
{
    // The peer takes the 16 MB body at 4 KB a second and the transfer has neither a deadline nor
    // a least rate, so it would run for an hour: only the cancel can end it within the test's
    // own time limit.
    server.SetDefault(HttpReply::Silent());
    server.SetBodyReadRate(4096);
    const std::string scan = dir.File("scan.pdf");
    WriteFile(scan, std::string(16 << 20, 's'));
    CUploadDownLoadPicDlg dialog(nullptr);
    dialog.SetRecordId("9");
    dialog.m_type = "order";
    dialog.m_timeout = 0;
    dialog.m_minRate = 0;
    Add(dialog, scan, "pdf");
    platform::test::Snapshot shot;
    PushModalAction([&](HWND hwnd) {
        // Waits up to 20 seconds for the connection, so that the cancel meets a running transfer
        // and not one still to start.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return server.ConnectionCount() == 1; }, 20000));
        shot = platform::test::RenderWindow(hwnd);
        // The same message a click on the cancel button sends to its parent, so the dialog's
        // normal command handling is tested.
        CWnd::FromHandle(hwnd)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // DoModal must not return while the transfer still runs, since the dialog object is destroyed
    // at the end of the test.
    EXPECT_FALSE(dialog.IsRunning());
    // The window shows its bar and the cancel button while the file goes up.
    EXPECT_GT(shot.width, 0);
    EXPECT_GT(shot.CountDifferent(RECT{0, 0, shot.width, shot.height}, RGB(255, 255, 255)), 0);
}

TEST_F(UploadDownLoadPicDlgTest, ADownloadWritesTheFileSaysSoAndEndsWithOk)
{
    const std::string picture = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300000, 'p');
    // A pushed reply is used ahead of the default one.
    server.Push(HttpReply::Sized(200, picture));
    const std::string target = dir.File("回单.jpg");
    CUploadDownLoadPicDlg dialog(nullptr);
    // Switches the dialog to a download, which uses m_url and m_filePath in place of the m_uploads
    // list.
    dialog.m_upload = false;
    dialog.m_url = ("http://127.0.0.1:" + std::to_string(server.Port()) + "/files/r1.jpg").c_str();
    dialog.m_filePath = target.c_str();
    std::string status;
    int barEnd = 0;
    int barPos = 0;
    PushModalAction([&](HWND hwnd) {
        auto* shownDialog = static_cast<CUploadDownLoadPicDlg*>(CWnd::FromHandle(hwnd));
        // The status reads as the host sent the whole file, before the step closes the dialog.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                CString text;
                shownDialog->m_statusText.GetWindowText(text);
                status = text.str();
                return status == "下载完成！";
            },
            10000));
        // The status text can change before the bar is full, so the bar gets a wait of its own.
        // Requiring barEnd above 0 keeps an unset bar, with 0 equal to 0, from passing.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                int low = 0;
                shownDialog->m_progress.GetRange(low, barEnd);
                barPos = shownDialog->m_progress.GetPos();
                return barEnd > 0 && barPos == barEnd;
            },
            10000));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(status, "下载完成！");
    EXPECT_EQ(barPos, barEnd);
    // The dialog is given the path as GBK text, while the file lies on the disk under the UTF-8
    // form of that name.
    EXPECT_EQ(ReadFile(platform::GbkToUtf8String(target)), picture);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Target(requests[0]), "/files/r1.jpg");
    EXPECT_EQ(requests[0].head.rfind("GET ", 0), 0u) << requests[0].head;
}

// The warning is the dialog's own text, not the host's "not here", and the body of the refusal
// must not end up in the target file.
TEST_F(UploadDownLoadPicDlgTest, ADownloadTheHostRefusesIsShownLeavesNoFileAndEndsAsACancel)
{
    server.Push(HttpReply::Sized(404, R"({"code":"1","msg":"not here"})"));
    const std::string target = dir.File("missing.jpg");
    CUploadDownLoadPicDlg dialog(nullptr);
    dialog.m_upload = false;
    dialog.m_url = ("http://127.0.0.1:" + std::to_string(server.Port()) + "/files/none.jpg").c_str();
    dialog.m_filePath = target.c_str();
    EXPECT_EQ(Run(dialog), IDCANCEL);
    EXPECT_EQ(shown, "文件下载失败!");
    EXPECT_FALSE(std::filesystem::exists(target));
}

} // namespace

namespace
{

// The texts of the log's entries ("time/LEVEL/text", blank line after each) with the source
// tag ("Tavo,NN") of their first line taken off: what a reader of the log is told.
std::vector<std::string> LoggedTexts(const std::string& log)
{
    std::vector<std::string> texts;
    const std::regex entry(R"((^|\n)\d{4}-\d\d-\d\d \d\d:\d\d:\d\d/(ERROR|WARNING|INFO|DEBUG)/)");
    std::vector<size_t> starts;
    // Position plus length is the first character after the "time/LEVEL/" prefix, where the
    // entry's text begins.
    for (auto it = std::sregex_iterator(log.begin(), log.end(), entry); it != std::sregex_iterator(); ++it)
        starts.push_back(static_cast<size_t>(it->position() + it->length()));
    for (size_t n = 0; n < starts.size(); ++n) {
        // Searching backwards from the next entry's text finds the newline before its prefix, so
        // that prefix is not counted into this text. The last entry runs to the end of the log.
        const size_t end = n + 1 < starts.size() ? log.rfind('\n', starts[n + 1] - 1) : log.size();
        std::string text = log.substr(starts[n], end - starts[n]);
        const std::regex tag(R"(^[A-Za-z_./]+[,:]\d+\n)");
        text = std::regex_replace(text, tag, "", std::regex_constants::format_first_only);
        // An entry holding nothing but a tag and blank space becomes an empty string, which is
        // what the log test looks for.
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST_F(UploadDownLoadPicDlgTest, EveryEntryARunLeavesInTheLogSaysWhatHappened)
{
    const std::string photo = dir.File("photo.jpg");
    ASSERT_TRUE(WriteJpeg(photo, 32, 32, false));
    const struct {
        const char* name;
        const char* file; // nullptr: a download
        bool upload;
        const char* logged; // a text the run's entries hold; nullptr: none expected
    } cases[] = {
        {"two files up", "photo", true, nullptr},
        {"a file that cannot be read", "gone.jpg", true, "gone.jpg cannot be read"},
        {"a download", nullptr, false, "download of "},
    };
    // The threshold is shared by the whole process, so it is put back after each run.
    const int savedThreshold = LogThreshold.load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::ClearModalScript();
        // The case's index, 0 to 2, gives each run a log file of its own, so entries cannot be
        // credited to the wrong run.
        const std::string logPath = dir.File(std::string("tavo-") + std::to_string(&c - cases) + ".log");
        LogThreshold = kLogDebug;
        theLog.SetRollAtOpen(false);
        ASSERT_EQ(theLog.Open(logPath.c_str()), 0);
        CUploadDownLoadPicDlg dialog(nullptr);
        dialog.SetRecordId("123");
        dialog.m_type = "rz_receipt";
        if (c.upload) {
            // "photo" stands for the existing picture, which is then queued twice; another name is
            // a path where no file was created.
            const std::string file = std::string(c.file) == "photo" ? photo : dir.File(c.file);
            Add(dialog, file, "jpg");
            if (std::string(c.file) == "photo")
                Add(dialog, photo, "jpg");
        } else {
            server.Push(HttpReply::Sized(200, std::string("\xFF\xD8\xFF\xE0", 4) + std::string(2000, 'p')));
            dialog.m_upload = false;
            dialog.m_url = ("http://127.0.0.1:" + std::to_string(server.Port()) + "/files/r1.jpg").c_str();
            dialog.m_filePath = dir.File("r1.jpg").c_str();
        }
        (void)Run(dialog);
        // Closed before it is read, so that the file holds all entries of the run.
        theLog.Close();
        LogThreshold = savedThreshold;
        // The log is written in GBK; it is converted before the entries are split and searched.
        const std::vector<std::string> texts = LoggedTexts(platform::GbkToUtf8String(ReadFile(logPath)));
        for (const std::string& text : texts)
            EXPECT_FALSE(text.empty()) << "an entry without text in\n" << ReadFile(logPath);
        // The check for empty entries above applies to all cases; a null text only skips this
        // search.
        if (c.logged != nullptr) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return text.find(c.logged) != std::string::npos;
            })) << ReadFile(logPath);
        }
    }
}
