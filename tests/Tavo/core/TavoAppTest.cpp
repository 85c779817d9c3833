/*
 * Runs the whole application object in-process, from InitInstance to exit, against a fake service
 * on the loopback address. InitInstance does not return until the main window has closed, so a
 * test first queues a modal action, which then runs inside the dialog loop, drives the login form
 * and ends the program. What the action sees is stored in locals of the test and checked after the
 * return, when the dialogs and services are already gone. The program works through globals such
 * as theMainDlg, theLog and theLogisticsDB, so the fixture has to redirect its folders before a
 * run and reset the shared state afterwards.
 */
#include "Tavo/core/TavoApp.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/core/startup/LocalRegionSource.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "platform/system/Files.h"
#include "platform/system/Profile.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Resource.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/pictures/PictureWorkers.h"
#include "src/system/Log.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace
{

// gtest builds a new fixture for each test, so the folder and the fake service belong to one run,
// while the globals the program uses outlive it.
class TavoAppTest : public ::testing::Test
{
  protected:
    // The order matters: the config folder is redirected first, so that the host and port written
    // next land in the test's own profile. A failed ASSERT here skips the test body, but gtest
    // still calls TearDown.
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::SetConfigFolder(dir.File("config/"));
        ASSERT_TRUE(platform::WriteAppProfileString("Server", "host", "127.0.0.1"));
        ASSERT_TRUE(platform::WriteAppProfileInt("Server", "port", fake.Port()));
        // The program's run puts a launcher on the desktop and listens for other copies: here in
        // folders of the test's own.
        ASSERT_EQ(mkdir(dir.File("desktop").c_str(), 0700), 0);
        // XDG_RUNTIME_DIR is expected to be accessible to its owner alone, hence the mode 0700.
        ASSERT_EQ(mkdir(dir.File("run").c_str(), 0700), 0);
        // The last argument makes setenv replace a value inherited from the user's session;
        // without it the run would touch the real desktop.
        setenv("XDG_DESKTOP_DIR", dir.File("desktop").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", dir.File("run").c_str(), 1);
    }

    // The log is closed while its folder still exists, since dir is destroyed after TearDown.
    // Clearing the modal script matters because an action left over holds references to locals of
    // a test that has ended.
    void TearDown() override
    {
        theLog.Close();
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
        platform::SetConfigFolder("");
        unsetenv("XDG_DESKTOP_DIR");
        unsetenv("XDG_RUNTIME_DIR");
    }

    // Logs in as the sample user from inside the main dialog's loop, then closes the window.
    static void LogInAndClose(HWND window, bool& loggedIn)
    {
        // The ASSERT macros return without a value, so this helper has to be void and hands its
        // result back through loggedIn.
        ASSERT_NE(theMainDlg, nullptr);
        CLoginSubDlg& login = theMainDlg->GetLoginDlg();
        login.SetDlgItemText(kIdcUserName, "demo");
        login.SetDlgItemText(kIdcPassword, "demo123");
        login.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // The click only starts the login; the answer arrives through the message loop, so the
        // wait has to pump it. Both the session mark and the finished login form are required. On
        // a timeout loggedIn is false and the window is closed all the same, so the test fails
        // instead of hanging.
        loggedIn = platform::test::PumpUntil(
            [] { return theMainDlg->GetSession().loggedInMark && theMainDlg->GetLoginState() == kLoginDone; },
            10000);
        ::PostMessage(window, WM_CLOSE, 0, 0);
    }

    // A table name cannot be a bound value in SQL, so it is joined into the text and callers pass
    // literals; the user name is bound. The result of the read is ignored, so a failed read counts
    // as 0 rows.
    int CountRows(const char* table, const char* user)
    {
        int count = 0;
        CSqlText sql(std::string("select count(*) from ") + table + " where username=");
        sql.BindText(user);
        (void)theLogisticsDB.ReadRows(sql,
                                      [&](CSqlStatement& row) { count = static_cast<int>(row.Int64(0)); });
        return count;
    }

    TempDir dir;
    FakeService fake;
};

} // namespace

TEST_F(TavoAppTest, StartsLogsInWithTheSampleAccountAndExitsCleanly)
{
    fake.QueueFixture("/api/login");
    bool loggedIn = false;
    // Capturing loggedIn by reference works because the action runs during InitInstance, while
    // this frame is still alive.
    platform::test::PushModalAction([&](HWND window) { LogInAndClose(window, loggedIn); });

    CTavoApp app(dir.Path().c_str());
    // FALSE is the normal result here: the program has already run inside its modal main dialog,
    // and FALSE tells the framework not to start a message loop of its own.
    EXPECT_EQ(app.InitInstance(), FALSE);

    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(theMainDlg, nullptr);
    EXPECT_EQ(theApiClient, nullptr);
    EXPECT_TRUE(PathFileExists(dir.File("tavo.log").c_str()));
    EXPECT_TRUE(PathFileExists(dir.File("temp").c_str()));
    EXPECT_TRUE(PathFileExists(dir.File("data").c_str()));
    // The login, and whatever of the start-up synchronisation went out before the exit.
    ASSERT_GE(fake.Calls().size(), 1u);
    EXPECT_EQ(fake.Calls()[0].path, "/api/login");
    EXPECT_TRUE(fake.Calls()[0].signatureOk);
    // The login left the user for the next start and the account for an offline login.
    EXPECT_EQ(theLogisticsDB.GetConfig("username"), "demo");
    EXPECT_EQ(CountRows("TEMP_USER", "demo"), 1);
    EXPECT_EQ(CountRows("ACCOUNT_INFO", "demo"), 1);
}

TEST_F(TavoAppTest, UnwritableLogIsReportedOnceAndStartUpGoesOn)
{
    // A folder in the log's place cannot be opened as a file.
    ASSERT_EQ(mkdir(dir.File("tavo.log").c_str(), 0700), 0);
    // Modal answers are queued in the order the windows appear: first the error box about the log,
    // then the main dialog.
    platform::test::PushModalAnswer(IDOK);
    bool reachedLogin = false;
    platform::test::PushModalAction([&](HWND window) {
        reachedLogin = theMainDlg != nullptr && theMainDlg->GetLoginDlg().IsWindowVisible();
        // "取消" of the login window ends the program without a question.
        if (reachedLogin)
            theMainDlg->GetLoginDlg().SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        else
            ::PostMessage(window, WM_CLOSE, 0, 0);
    });

    CTavoApp app(dir.Path().c_str());
    EXPECT_EQ(app.InitInstance(), FALSE);

    // Exactly one box is expected, so a second report of the same failure would fail the test; the
    // ASSERT also guards the index below.
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "创建日志文件错误!");
    EXPECT_TRUE(reachedLogin);
    EXPECT_EQ(theApiClient, nullptr);
}

TEST_F(TavoAppTest, MainDialogRunsWithTheServicesInPlaceAndExitTakesThemDown)
{
    // The sample login, asking for the largest font-size setting.
    CAPPParamItem login;
    const std::string text = FakeService::FixtureText("api_login.json");
    ASSERT_TRUE(ParseJsonText(&login, text.c_str(), static_cast<int>(text.size())));
    // The fixture is changed to carry 2 while the list's setting is put to 0 below, so a 2 seen
    // later can only have come from the login.
    login.FindChild("data")->SetChildValue("font_size", "2");
    fake.QueueJson(login.ToJson());
    CMyListCtrl::SetFontSizeSetting(0);

    // Values are copied out during the run because the objects they come from are gone afterwards.
    // The defaults are failing ones, so an action that never ran cannot pass.
    struct Seen {
        bool itemServices = false, regionSource = false, layoutCache = false, loggedIn = false;
        int fontSetting = -1;
        std::string title;
    } seen;
    platform::test::PushModalAction([&](HWND window) {
        // The accessor returns a reference, so the cast of its address tells which implementation
        // is installed: non-null during the run, null after the exit.
        seen.itemServices = dynamic_cast<CCoreItemServices*>(&ControlItemContext()) != nullptr;
        seen.regionSource =
            dynamic_cast<CLocalRegionSource*>(&DialogEnvironment().GetRegionSource()) != nullptr;
        seen.layoutCache = theTableContainer.m_pLayoutCache == &theLogisticsDB;
        char title[64] = {};
        if (LoadString(nullptr, kProgramTitleId, title, sizeof(title)) > 0)
            seen.title = title;
        CLoginSubDlg& form = theMainDlg->GetLoginDlg();
        form.SetDlgItemText(kIdcUserName, "demo");
        form.SetDlgItemText(kIdcPassword, "demo123");
        form.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        seen.loggedIn =
            platform::test::PumpUntil([] { return theMainDlg->GetSession().loggedInMark; }, 20000);
        seen.fontSetting = CMyListCtrl::GetFontSizeSetting();
        // Workers are started on purpose, so that the checks after the exit prove they were
        // stopped and their handles cleared.
        StartPictureWorkers(2, dir.Path());
        ::PostMessage(window, WM_CLOSE, 0, 0);
    });

    CTavoApp app(dir.Path().c_str());
    EXPECT_EQ(app.InitInstance(), FALSE);

    EXPECT_TRUE(seen.itemServices);
    EXPECT_TRUE(seen.regionSource);
    EXPECT_TRUE(seen.layoutCache);
    EXPECT_EQ(seen.title, "岚舟");
    EXPECT_TRUE(seen.loggedIn);
    EXPECT_EQ(seen.fontSetting, 2);
    // Nothing of the run is left behind.
    EXPECT_EQ(thePictureWorkersRunning.load(), 0);
    for (HANDLE worker : thePictureWorkers)
        EXPECT_EQ(worker, nullptr);
    EXPECT_EQ(dynamic_cast<CCoreItemServices*>(&ControlItemContext()), nullptr);
    EXPECT_EQ(dynamic_cast<CLocalRegionSource*>(&DialogEnvironment().GetRegionSource()), nullptr);
    EXPECT_EQ(theTableContainer.m_pLayoutCache, nullptr);
    EXPECT_EQ(theMainDlg, nullptr);
}
