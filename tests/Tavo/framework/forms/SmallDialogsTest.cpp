// The millimetre offset prompt and the download progress dialog, run as real modal dialogs.

#include "Tavo/framework/forms/DownloadProgressDlg.h"
#include "Tavo/framework/forms/InputNumberDlg.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <iterator>

using namespace platform::test;

namespace
{

class SmallDialogsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        ClearMessageBoxLog();
    }
    void TearDown() override
    {
        ClearModalScript();
        DialogTestBase::TearDown();
    }
};

void TypeValueAndConfirm(HWND dialog, const char* text)
{
    ::SetWindowText(::GetDlgItem(dialog, CInputNumberDlg::kValueId), text);
    Click(::GetDlgItem(dialog, IDOK), POINT{5, 5});
    ProcessEvents();
}

} // namespace

TEST_F(SmallDialogsTest, OffsetPromptTakesSignedMillimetres)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"-5", -5}, {"12", 12}, {" 0 ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CInputNumberDlg dlg;
        CString shown;
        PushModalAction([&](HWND d) {
            CWnd::FromHandle(d)->GetDlgItemText(CInputNumberDlg::kValueId, shown);
            TypeValueAndConfirm(d, c.text);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, "0");
        EXPECT_EQ(dlg.m_value, c.value);
    }
}

TEST_F(SmallDialogsTest, OffsetPromptRefusesTextThatIsNotAnIntegerAndStaysOpen)
{
    CInputNumberDlg dlg;
    dlg.m_value = 7;
    bool stayedOpen = false;
    PushModalAction([&](HWND d) {
        PushModalAnswer(IDOK); // the integer prompt
        TypeValueAndConfirm(d, "3mm");
        stayedOpen = ::IsWindow(d) && ::IsWindowVisible(d);
        Click(::GetDlgItem(d, IDCANCEL), POINT{5, 5});
        ProcessEvents();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dlg.m_value, 7);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
}

TEST_F(SmallDialogsTest, ProgressSetsTheRangeOnceAndThePositionEachTime)
{
    CDownloadProgressDlg dlg(nullptr);
    dlg.m_total = 1000;
    int ranges = 0;
    int positions = 0;
    int lower = -1;
    int upper = -1;
    int pos = -1;
    int rangesAfterZero = 0;
    PushModalAction([&](HWND d) {
        MessageRecorder bar(::GetDlgItem(d, CDownloadProgressDlg::kProgressId));
        for (LPARAM report : {100, 500, 1000})
            ::SendMessage(d, CDownloadProgressDlg::WM_DOWNLOAD_PROGRESS, 0, report);
        ranges = bar.Count(PBM_SETRANGE32);
        positions = bar.Count(PBM_SETPOS);
        dlg.m_progress.GetRange(lower, upper);
        pos = dlg.m_progress.GetPos();
        // A report of 0 lets the next report set the range again.
        bar.Clear();
        dlg.m_total = 50;
        ::SendMessage(d, CDownloadProgressDlg::WM_DOWNLOAD_PROGRESS, 0, 0);
        ::SendMessage(d, CDownloadProgressDlg::WM_DOWNLOAD_PROGRESS, 0, 20);
        rangesAfterZero = bar.Count(PBM_SETRANGE32);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ranges, 1);
    EXPECT_EQ(positions, 3);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1000);
    EXPECT_EQ(pos, 1000);
    EXPECT_EQ(rangesAfterZero, 1);
    EXPECT_EQ(dlg.m_position, 20);
}

TEST_F(SmallDialogsTest, ProgressDialogIsItsOwnTransferAgent)
{
    HttpTestServer server;
    server.Push(HttpReply::Sized(200, "new client bytes"));
    TempDir dir;
    CDownloadProgressDlg dlg(nullptr);
    ASSERT_EQ(dlg.DownloadFile(server.Url("/client.zip"), dir.File("client.zip"), true), 0);
    std::ifstream in(dir.File("client.zip"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "new client bytes");
}
