// The job progress dialog against the fake service: polling a job to its end (with the file
// handed to the download), and cancelling a running job.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/support/FakeService.h"

using namespace platform::test;

namespace
{

// Last url and path handed to the download hook. They are globals because the hook is a plain
// function's address, which cannot capture the fixture. SetUp empties both, so an empty url later
// means that no download was asked for in that test.
CString g_downloadUrl;
CString g_downloadPath;

void RecordDownload(const CString& url, const CString& path)
{
    g_downloadUrl = url;
    g_downloadPath = path;
}

// Runs a real client against the fake service. The tests script what happens inside DoModal
// through modal actions and afterwards read the calls the service got, the download hook's record
// and the owner's messages.
class ProgressDlgTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // On the manual clock the poll comes only when a test advances the time, so the first
        // reply's percentage can be read before the next request.
        UseManualClock(true);
        ClearModalScript();
        PointAtFake(client, fake);
        // Session, login state and reply targets are set before Start, so the running client has
        // them from its first request.
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        environment.client = &client;
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ownerLog = std::make_unique<MessageRecorder>(owner.m_hWnd);
        environment.download = &RecordDownload;
        environment.serverAddress = "http://files:8080";
        g_downloadUrl.Empty();
        g_downloadPath.Empty();
    }
    void TearDown() override
    {
        client.Stop();
        // The recorder is attached to the owner's window handle, so it goes while that window
        // still exists.
        ownerLog.reset();
        owner.DestroyWindow();
        ClearModalScript();
        UseManualClock(false);
        DialogTestBase::TearDown();
    }
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const FakeCall& call : fake.Calls())
            paths.push_back(call.path);
        return paths;
    }
    // Gives the dialog the request that starts the job, the window and id to notify, and the
    // target path. The later poll and cancel requests are the dialog's own.
    void Prepare(CRZProgressDlg& dlg)
    {
        CAPPParamItem params;
        params.AddChild("bill_id", "88");
        dlg.SetQueryRequest("/api/exportBill", &params);
        dlg.m_owner = &owner;
        dlg.m_notifyId = 2601;
        dlg.m_captionText = "正在处理，请稍后...";
        dlg.m_exportFilePath = "/tmp/bill.xls";
    }

    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    // Declared after the client and so destroyed before it: the watched list does not keep a
    // pointer to a client that is gone.
    WatchedClient watchedClient{client};
    CWnd owner;
    std::unique_ptr<MessageRecorder> ownerLog;
};

TEST_F(ProgressDlgTest, PollsTheJobToItsEndAndDownloadsTheFile)
{
    // Replies are used in order: this one answers the start of the job, the next one the poll.
    fake.QueueJson(R"({"code":"0","long_tag":"T1","percent":"10"})");
    fake.QueueJson(R"({"code":"0","long_tag":"T1","percent":"100","file_url":"http://files/bill.xls"})");
    CRZProgressDlg dlg(&owner);
    Prepare(dlg);
    int seenPercent = -1;
    // Runs while DoModal is showing the dialog. A failed ASSERT in it leaves only the lambda, so
    // the checks after DoModal still run.
    PushModalAction([&](HWND) {
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 10; }, 20000));
        seenPercent = dlg.GetProgress();
        AdvanceClock(3000); // the poll
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 100; }, 5000));
    });
    dlg.DoModal();
    EXPECT_EQ(seenPercent, 10);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/exportBill", "/api/queryLongTime"}));
    // The tag from the first reply has to come back in the poll, as it tells the service which job
    // is meant.
    EXPECT_NE(fake.Calls()[1].json.find("T1"), std::string::npos);
    EXPECT_EQ(g_downloadUrl, "http://files/bill.xls");
    EXPECT_EQ(g_downloadPath, "/tmp/bill.xls");
    // Handles what is still posted to the owner before its messages are counted.
    ProcessEvents();
    EXPECT_GE(ownerLog->Count(WM_ENABLE_ITEM), 1);
}

TEST_F(ProgressDlgTest, AFileOffTheServicesHostsIsNeverDownloaded)
{
    const char* const refused[] = {"http://elsewhere.example/bill.xls", "file:///etc/passwd",
                                   "https://files/bill.xls", "http://files.example/bill.xls"};
    for (const char* url : refused) {
        // The first reply already reports 100, so no poll and no clock step are needed.
        fake.QueueJson(R"({"code":"0","long_tag":"T5","percent":"100","file_url":")" + std::string(url) +
                       "\"}");
        CRZProgressDlg dlg(&owner);
        Prepare(dlg);
        std::string warning;
        PushModalAction(
            [&](HWND) { ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 100; }, 20000)); });
        // The second action serves the warning box that opens over the progress dialog. The text
        // is copied out before the box is ended.
        PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dlg.DoModal();
        // If no box came up, its action would still be waiting and would meet the next address's
        // dialog.
        ClearModalScript();
        EXPECT_EQ(warning, "导出文件的下载地址不是服务器的地址，文件未下载！") << url;
        EXPECT_TRUE(g_downloadUrl.IsEmpty()) << url;
    }
}

TEST_F(ProgressDlgTest, CancelSendsTheCancelAndClosesOnItsAnswer)
{
    fake.QueueJson(R"({"code":"0","long_tag":"T2","percent":"5"})");
    // The only queued reply goes to the start of the job, so the cancel gets this default.
    fake.SetDefaultJson(R"({"code":"0"})");
    CRZProgressDlg dlg(&owner);
    Prepare(dlg);
    bool buttonGrey = false;
    PushModalAction([&](HWND d) {
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 5; }, 20000));
        HWND cancel = ::GetDlgItem(d, IDCANCEL);
        Click(cancel, POINT{5, 5});
        ProcessEvents();
        buttonGrey = !::IsWindowEnabled(cancel);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(buttonGrey);
    const std::vector<std::string> paths = Paths();
    // The clock stands still, so no poll can slip in between the start and the cancel. The size is
    // asserted because the next check indexes the list.
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(paths[1], "/api/cancelLongTime");
    EXPECT_TRUE(g_downloadUrl.IsEmpty());
}

TEST_F(ProgressDlgTest, EscapeCancelsARunningJobToo)
{
    fake.QueueJson(R"({"code":"0","long_tag":"T4","percent":"5"})");
    fake.SetDefaultJson(R"({"code":"0"})");
    CRZProgressDlg dlg(&owner);
    Prepare(dlg);
    PushModalAction([&](HWND d) {
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 5; }, 20000));
        ::SetFocus(::GetDlgItem(d, IDCANCEL));
        // The key goes to the window with the focus, hence the SetFocus before it.
        KeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(paths[1], "/api/cancelLongTime");
}

TEST_F(ProgressDlgTest, AFailedJobShowsItsMessageAndStaysOpen)
{
    // "code" 0 says that the request was answered, "errcode" 2 that the job itself failed. The 40
    // percent only shows the test that the reply has arrived.
    fake.QueueJson(R"({"code":"0","long_tag":"T3","percent":"40","errcode":"2","msg":"bad"})");
    CRZProgressDlg dlg(&owner);
    Prepare(dlg);
    CString message;
    PushModalAction([&](HWND d) {
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetProgress() == 40; }, 20000));
        CWnd::FromHandle(d)->GetDlgItemText(1015, message);
        ProcessEvents();
        EXPECT_TRUE(::IsWindowVisible(d));
        // The dialog stays open after a failure, so the test has to end it for DoModal to return.
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(message, "bad");
    EXPECT_EQ(Paths().size(), 1U); // a finished job is not cancelled
}

} // namespace
