// What the main dialog adds around its views: the version text, the About entry of the system
// menu, the minimum size and the downloads of exported files.

#include "MainWindowFixture.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/framework/forms/RZProgressDlg.h"
#include "platform/system/Shell.h"
#include "platform/windows/Menu.h"
#include "src/http/ResultCodes.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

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
    std::vector<std::string> LaunchedAt(size_t index)
    {
        std::lock_guard<std::mutex> guard(g_launchedLock);
        return index < g_launched.size() ? g_launched[index] : std::vector<std::string>{};
    }
    // The id (shift 16) or the result (shift 0) of each finished download, in turn.
    std::vector<int> FinishedDownloads(int shift)
    {
        std::vector<int> values;
        for (const MSG& msg : recorder->Messages(WM_API_NOTIFY))
            if (msg.wParam == kApiExportDownloaded)
                values.push_back(
                    static_cast<int>((static_cast<unsigned long>(msg.lParam) >> shift) & 0xFFFF));
        return values;
    }
    // Temporary files of a download still lying beside the target.
    static size_t PartsBeside(const std::string& target)
    {
        const std::filesystem::path path(target);
        size_t parts = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(path.filename().string() + ".", 0) == 0 && name.size() > 5 &&
                name.compare(name.size() - 5, 5, ".part") == 0)
                ++parts;
        }
        return parts;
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

TEST_F(MainDialogShell, AFinishedExportShowsItsFolderAndTheFileIsNeverOpened)
{
    HttpTestServer files;
    files.SetDefault(HttpReply::Sized(200, "id,name\n1,Head Office\n"));
    OpenDialog(1);

    const std::string good = store.File("export-1.csv");
    DialogEnvironment().StartDownload("", good.c_str());
    EXPECT_EQ(dialog->GetDownloadCount(), 0u);

    DialogEnvironment().StartDownload(files.Url("/export/1.csv").c_str(), good.c_str());
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiExportDownloaded) == 1 && Launched() == 1; }));
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog->GetDownloadCount(), 0u);
    std::ifstream saved(good);
    std::string firstLine;
    std::getline(saved, firstLine);
    EXPECT_EQ(firstLine, "id,name");
    // One launch, of the folder that holds the file: the file itself is never handed to a program.
    ASSERT_EQ(Launched(), 1u);
    const std::vector<std::string> shown = LaunchedAt(0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].back(), '/');
    EXPECT_EQ(good.rfind(shown[1], 0), 0u);
    EXPECT_NE(shown[1], good);

    // Each download has its own id; only the low 16 bits of id and result travel.
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/export/2.csv";
    dialog->DownloadToFile(refused.c_str(), store.File("export-2.csv").c_str());
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiExportDownloaded) == 2; }));
    const std::vector<int> ids = FinishedDownloads(16);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(MainDialogShell, AnExportThatIsRedirectedTooLargeOrUnreachableLeavesTheUsersFileAndShowsNothing)
{
    HttpTestServer files;
    OpenDialog(1);
    const std::string target = store.File("bill-2026-11.csv");
    const std::string tooLarge = std::to_string(CTavoDlg::kExportFileCap + 1);
    struct Case {
        const char* what;
        std::string url;
        std::optional<HttpReply> reply;
        int result;
    };
    const std::vector<Case> cases = {
        // A redirect is not followed, not even to a file of the service's own host.
        {"redirect to the service's own file", files.Url("/export/3.csv"),
         HttpReply::Sized(302, "moved", "Location: " + files.Url("/export/4.csv") + "\r\n"), 302},
        {"redirect to another host", files.Url("/export/3.csv"),
         HttpReply::Sized(301, "moved", "Location: http://files.evil.example/bill.csv\r\n"), 301},
        // Announced beyond the export's cap (which lies below the agent's own): refused at once.
        {"beyond the export cap", files.Url("/export/3.csv"),
         HttpReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: " + tooLarge + "\r\n\r\n").ThenClose(),
         kParseTooLong},
        {"no server", "http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/export/3.csv",
         std::nullopt, -1},
    };
    int finished = 0;
    for (const Case& c : cases) {
        {
            std::ofstream(target) << "last month's bill";
        }
        const size_t asked = files.Requests().size();
        if (c.reply)
            files.Push(*c.reply);
        DialogEnvironment().StartDownload(c.url.c_str(), target.c_str());
        ++finished;
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiExportDownloaded) == finished; })) << c.what;
        platform::test::ProcessEvents();
        if (c.result >= 0)
            EXPECT_EQ(FinishedDownloads(0).back(), c.result) << c.what;
        else
            EXPECT_NE(FinishedDownloads(0).back(), kTransferOk) << c.what;
        EXPECT_EQ(files.Requests().size(), asked + (c.reply ? 1u : 0u)) << c.what;
        std::ifstream kept(target);
        std::string content;
        std::getline(kept, content);
        EXPECT_EQ(content, "last month's bill") << c.what;
        EXPECT_EQ(PartsBeside(target), 0u) << c.what;
        EXPECT_EQ(dialog->GetDownloadCount(), 0u) << c.what;
        EXPECT_EQ(Launched(), 0u) << c.what;
    }
}

TEST_F(MainDialogShell, UnknownDownloadIdIsIgnored)
{
    OpenDialog(1);
    dialog->SendMessage(WM_API_NOTIFY, kApiExportDownloaded, (77 << 16) | 0);
    EXPECT_EQ(Launched(), 0u);
}

} // namespace
