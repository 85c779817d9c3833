// What the main dialog adds around its views: the version text, the About entry of the system
// menu, the minimum size and the downloads of exported files.

#include "MainWindowFixture.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/framework/forms/RZProgressDlg.h"
#include "platform/Menu.h"
#include "platform/Shell.h"

#include <fstream>
#include <mutex>

namespace
{

std::mutex g_launchedLock;
std::vector<std::vector<std::string>> g_launched;

bool RecordLaunch(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> guard(g_launchedLock);
    g_launched.push_back(argv);
    return true;
}

class MainDialogShell : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        g_launched.clear();
        platform::SetShellLauncher(&RecordLaunch);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        platform::SetShellLauncher(nullptr);
    }
    size_t Launched()
    {
        std::lock_guard<std::mutex> guard(g_launchedLock);
        return g_launched.size();
    }
};

TEST_F(MainDialogShell, ShowsProductVersionAndOffersAboutBox)
{
    OpenDialog(1);
    EXPECT_EQ(dialog->GetSession().versionText, "v1.0.149.0");
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, theProgramTitle);
    EXPECT_EQ(theProgramTitle, "岚舟");

    CMenu* menu = dialog->GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    CString entry;
    ASSERT_GT(menu->GetMenuString(0x10, entry, MF_BYCOMMAND), 0);
    EXPECT_EQ(entry, "关于 Tavo(&A)...");

    CString caption = "<not shown>";
    platform::test::PushModalAction([&](HWND box) {
        CWnd::FromHandle(box)->GetWindowText(caption);
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dialog->SendMessage(WM_SYSCOMMAND, 0x10, 0);
    EXPECT_EQ(caption, "关于 Tavo");
}

TEST_F(MainDialogShell, RefusesToTrackSmallerThanItsMinimum)
{
    OpenDialog(1);
    MINMAXINFO info{};
    dialog->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 1024);
    EXPECT_EQ(info.ptMinTrackSize.y, 700);
}

TEST_F(MainDialogShell, ExportDownloadOpensOnlyAFinishedFile)
{
    HttpTestServer files;
    files.SetDefault(HttpReply::Sized(200, "id,name\n1,Head Office\n"));
    OpenDialog(1);

    const std::string good = store.File("export-1.csv");
    DialogEnvironment().StartDownload("", good.c_str());
    EXPECT_EQ(dialog->GetDownloadCount(), 0u);

    DialogEnvironment().StartDownload(files.Url("/export/1.csv").c_str(), good.c_str());
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiExportDownloaded) == 1 && Launched() == 2; }));
    EXPECT_EQ(dialog->GetDownloadCount(), 0u);
    std::ifstream saved(good);
    std::string firstLine;
    std::getline(saved, firstLine);
    EXPECT_EQ(firstLine, "id,name");

    // A transfer that fails opens nothing and leaves no agent behind.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/export/2.csv";
    dialog->DownloadToFile(refused.c_str(), store.File("export-2.csv").c_str());
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiExportDownloaded) == 2; }));
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog->GetDownloadCount(), 0u);
    EXPECT_EQ(Launched(), 2u);

    // Each download has its own id; only the low 16 bits of id and result travel.
    const std::vector<MSG> finished = recorder->Messages(WM_API_NOTIFY);
    std::vector<LPARAM> ids;
    for (const MSG& msg : finished)
        if (msg.wParam == kApiExportDownloaded)
            ids.push_back(static_cast<LPARAM>(static_cast<unsigned long>(msg.lParam) >> 16));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(MainDialogShell, UnknownDownloadIdIsIgnored)
{
    OpenDialog(1);
    dialog->SendMessage(WM_API_NOTIFY, kApiExportDownloaded, (77 << 16) | 0);
    EXPECT_EQ(Launched(), 0u);
}

} // namespace
