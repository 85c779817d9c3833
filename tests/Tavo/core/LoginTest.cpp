#include "LoginFixture.h"
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/startup/StartupSync.h"
#include "platform/controls/ComboBox.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/Sync.h"
#include "platform/system/SysTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <filesystem>
#include <fstream>

namespace
{

struct OnlineCase {
    const char* name;
    const char* user;
    const char* password;
    void (*answer)(FakeService&);
    bool reachesServer;
    const char* status; // empty: the login succeeds
};

const OnlineCase kOnlineCases[] = {
    {"RightPassword", "demo", "demo123", [](FakeService& f) { f.QueueFixture("/api/login"); }, true, ""},
    {"WrongPassword", "demo", "wrong", [](FakeService& f) { f.QueueFault(FakeFault::Unauthorized); }, true,
     "登录返回错误，用户名或密码错误!"},
    {"UnknownUser", "nobody", "nobody-pass",
     [](FakeService& f) { f.QueueJson(R"({"code":"404","msg":"no such user"})"); }, true,
     "登录返回错误，该用户不存在!"},
    {"NetworkDown", "demo", "demo123", [](FakeService&) {}, false, "登录返回错误，网络错误，请检查网络!"},
    // A proxy's page names its status instead of blaming the network.
    {"ProxyErrorPage", "demo", "demo123", [](FakeService& f) { f.QueueFault(FakeFault::GatewayPage); }, true,
     "登录返回错误，服务器应答不是服务的数据（HTTP 502）!"},
};

class OnlineLogin : public LoginFixture, public ::testing::WithParamInterface<OnlineCase>
{
};

} // namespace

TEST_P(OnlineLogin, EndsInSessionOrUsableFormWithMessage)
{
    const OnlineCase& c = GetParam();
    FakeService fake;
    c.answer(fake);
    // Nothing listens on port 1 of the loopback address.
    OpenDialog(c.reachesServer ? fake.Port() : 1);

    Press(c.user, c.password);
    EXPECT_FALSE(FormEnabled());
    const bool ok = *c.status == '\0';
    ASSERT_TRUE(WaitFor(
        [&] { return ok ? ApiCodes(kApiLoggedIn) == 1 : Login().GetStatusText() != "正在登录，请稍后..."; }));

    if (ok) {
        EXPECT_TRUE(dialog->GetSession().loggedInMark);
        EXPECT_EQ(dialog->GetLoginState(), kLoginDone);
        EXPECT_EQ(dialog->GetSessionId(), FakeService::SessionId());
        EXPECT_EQ(dialog->m_expires, 3600u);
        EXPECT_EQ(dialog->GetSession().companyId, "1001");
        ASSERT_TRUE(dialog->GetSession().departmentList);
        EXPECT_EQ(dialog->GetSession().departmentList->children.size(), 2u);
        EXPECT_EQ(dialog->GetSession().departmentPrivilegeMap.count("9"), 1u);
    } else {
        EXPECT_EQ(Login().GetStatusText(), c.status);
        EXPECT_TRUE(FormEnabled());
        EXPECT_FALSE(dialog->GetSession().loggedInMark);
        EXPECT_EQ(dialog->GetLoginState(), kLoginNone);
        EXPECT_EQ(ApiCodes(kApiLoggedIn), 0);
    }
    if (c.reachesServer) {
        const std::vector<FakeCall> calls = fake.Calls();
        // A good login goes on with the start-up synchronisation; a failed one sends nothing more.
        ASSERT_EQ(LoginCalls(fake), 1);
        if (!ok) {
            EXPECT_EQ(calls.size(), 1u);
        }
        EXPECT_EQ(calls[0].path, "/api/login");
        // The password never travels; only the signature shows whether it was right.
        EXPECT_EQ(calls[0].signatureOk,
                  std::string(c.user) == "demo" && std::string(c.password) == "demo123");
        EXPECT_EQ(calls[0].json.find(c.password), std::string::npos);
        CAPPParamItem params;
        ASSERT_NE(ParseJsonText(&params, calls[0].json.c_str(), 0), nullptr);
        EXPECT_EQ(params.GetChildValue("username"), c.user);
        EXPECT_EQ(params.GetChildValue("user_agent"), "tavo_win/149");
    }
    // The user name is remembered whatever the outcome.
    EXPECT_EQ(theLogisticsDB.GetConfig("username"), c.user);
    EXPECT_EQ(TempUserPassword(c.user), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlineLogin, ::testing::ValuesIn(kOnlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{

class RepeatedLogin : public LoginFixture
{
  protected:
    // Logs in and lets the start-up synchronisation finish, so that the replies queued next
    // answer the test's own requests.
    void LogInFirst(FakeService& fake)
    {
        fake.ServeFixtures();
        OpenDialog(fake.Port());
        Press("demo", "demo123");
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 1; }));
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kSyncFinished) == 1; }));
        // The steps after the chain may still ask something; a reply queued before they are
        // answered would go to them instead of the test's request, as it did on a busy machine.
        size_t heard = fake.Calls().size();
        ULONGLONG quietSince = GetTickCount64();
        ASSERT_TRUE(WaitFor([&] {
            if (fake.Calls().size() != heard) {
                heard = fake.Calls().size();
                quietSince = GetTickCount64();
            }
            return GetTickCount64() - quietSince >= 300;
        }));
    }

    // A request of an open page that the service answers with "401".
    void PageGets401(FakeService& fake)
    {
        fake.QueueFault(FakeFault::Unauthorized);
        CAPPParamItem params;
        (void)dialog->Query({77, 1, 1, "/api/queryRegion", "query", 0}, &params, 0, 20);
    }
};

} // namespace

TEST_F(RepeatedLogin, After401LogsInAgainWithTheFirstCredentials)
{
    FakeService fake;
    LogInFirst(fake);
    PageGets401(fake);
    fake.QueueFixture("/api/login"); // the answer to the repeated login

    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedInAgain) == 1; }));
    EXPECT_EQ(ApiCodes(kApiLoggedIn), 1);
    EXPECT_EQ(dialog->GetLoginState(), kLoginDone);
    const std::vector<FakeCall> calls = fake.Calls();
    ASSERT_EQ(LoginCalls(fake), 2);
    EXPECT_TRUE(calls.back().signatureOk);
    EXPECT_EQ(calls.back().userName, "demo");
}

TEST_F(RepeatedLogin, FailedRepeatedLoginBringsTheFormBackAndDoesNotLoop)
{
    FakeService fake;
    LogInFirst(fake);
    fake.QueueFault(FakeFault::Unauthorized); // the answer to the repeated login
    PageGets401(fake);

    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    // Shown itself; the main window around it is up only once the main UI is built.
    EXPECT_TRUE((Login().GetStyle() & WS_VISIBLE) != 0);
    EXPECT_EQ(Login().GetStatusText(), "登录返回错误，用户名或密码错误!");
    EXPECT_EQ(dialog->GetLoginState(), kLoginNone);
    ASSERT_EQ(LoginCalls(fake), 2);

    // Further "401"s wait for the user instead of sending the same credentials again.
    PageGets401(fake);
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(WM_LOGIN_NOTIFY) >= 2; }));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(LoginCalls(fake), 2);

    // The user logs in again from the form: a repeated login, so code 12.
    fake.QueueFixture("/api/login");
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedInAgain) == 1; }));
    EXPECT_EQ(LoginCalls(fake), 3);
}

namespace
{

struct OfflineCase {
    const char* name;
    const char* user;
    const char* password;
    const char* companyId;
    const char* departmentId;
    const char* status; // empty: the login succeeds
};

const OfflineCase kOfflineCases[] = {
    {"RightPassword", "demo", "demo123", "1001", "7", ""},
    {"PasswordInOtherCase", "demo", "DEMO123", "1001", "7", "输入密码错误!"},
    {"UnknownUser", "nobody", "demo123", "1001", "7", "该用户不存在!"},
    {"NoCompany", "demo", "demo123", "", "7", "没有公司信息!"},
    {"NoDepartment", "demo", "demo123", "1001", "", "没有部门信息!"},
};

class OfflineLogin : public LoginFixture, public ::testing::WithParamInterface<OfflineCase>
{
};

} // namespace

TEST_P(OfflineLogin, ChecksTheLocalAccountWithoutTheService)
{
    const OfflineCase& c = GetParam();
    LocalAccount account;
    account.userName = "demo";
    account.password = "demo123";
    account.displayName = "Demo User";
    account.companyId = c.companyId;
    account.departmentId = c.departmentId;
    account.companyName = "Demo Logistics";
    account.departmentName = "Head Office";
    ASSERT_TRUE(theLogisticsDB.SaveAccount(account));
    FakeService fake;
    OpenDialog(fake.Port());

    Press(c.user, c.password, true);
    const bool ok = *c.status == '\0';
    ASSERT_TRUE(WaitFor([&] { return ok ? ApiCodes(kApiOfflineDone) == 1 : FormEnabled(); }));

    CSession& session = dialog->GetSession();
    if (ok) {
        EXPECT_FALSE(session.onlineMark);
        EXPECT_TRUE(session.offlineMark);
        EXPECT_TRUE(session.loggedInMark);
        EXPECT_EQ(session.companyId, "1001");
        EXPECT_EQ(session.workingDepartmentId, "7");
        EXPECT_EQ(session.departmentTitle, "Head Office");
        EXPECT_EQ(session.employeeName, "Demo User");
        EXPECT_EQ(theLogisticsDB.GetCompanyId(), "1001");
    } else {
        EXPECT_EQ(Login().GetStatusText(), c.status);
        EXPECT_FALSE(session.loggedInMark);
        EXPECT_EQ(ApiCodes(kApiOfflineDone), 0);
    }
    EXPECT_TRUE(fake.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineLogin, ::testing::ValuesIn(kOfflineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginFixture, RequestDeadlineIsASettingOfTheProfile)
{
    // Seconds that all attempts of one request share: 120 unless the profile says otherwise;
    // nothing, or a value past an hour, leaves the default.
    struct Case {
        const char* value; // null: not in the profile
        int seconds;
    };
    const Case cases[] = {{nullptr, 120}, {"300", 300}, {"0", 120}, {"7200", 120}, {"x", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "unset");
        ASSERT_TRUE(platform::WriteAppProfileString("Server", "request_deadline_seconds", c.value));
        OpenDialog(1);
        EXPECT_EQ(dialog->m_requestDeadlineSeconds, c.seconds);
        CloseDialog();
    }
}

TEST_F(LoginFixture, ALoginThatFailsNamesAPortTheProfileCouldNotGive)
{
    // The default port is used, nothing answers on it here, and the failure says why it was.
    OpenDialogAt("abc");
    EXPECT_EQ(dialog->GetSession().serverPort, 80);
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return Login().GetStatusText() != "正在登录，请稍后..."; }));
    EXPECT_EQ(Login().GetStatusText(), "登录返回错误，网络错误，请检查网络!（tavo.ini 中 [Server] port=abc "
                                       "不是 1 到 65535 的整数，已改用 80）");
    EXPECT_TRUE(FormEnabled());
}

TEST_F(LoginFixture, ALoginThatFailsNamesAProfileTooLargeToRead)
{
    // None of its settings is read, the server's address neither: the failure says why.
    std::string text = "[Server]\nhost=127.0.0.1\nport=8080\n;";
    text.append(static_cast<size_t>(platform::MaxProfileBytes()), 'x');
    text += "\n";
    std::ofstream(platform::ConfigFolder() + platform::kAppProfileName, std::ios::binary) << text;
    OpenDialogAsConfigured();
    EXPECT_EQ(dialog->GetSession().serverPort, 80);
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return Login().GetStatusText() != "正在登录，请稍后..."; }));
    EXPECT_EQ(Login().GetStatusText(), "登录返回错误，网络错误，请检查网络!（tavo.ini 有 " +
                                           std::to_string(text.size()) +
                                           " 字节，大于设置文件可有的 1048576 字节，其中的设置均未读取）");
    EXPECT_TRUE(FormEnabled());
}

TEST_F(LoginFixture, PictureSizeLimitIsASettingOfTheProfile)
{
    // Megapixels a decoded picture may have: 100 unless the profile says otherwise.
    struct Case {
        const char* value; // null: not in the profile
        uint64_t pixels;
    };
    const Case cases[] = {{"250", 250000000},
                          {nullptr, platform::kDefaultJpegPixelLimit},
                          {"20", 20000000},
                          {"0", platform::kDefaultJpegPixelLimit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "unset");
        ASSERT_TRUE(platform::WriteAppProfileString("Pictures", "max_megapixels", c.value));
        OpenDialog(1);
        EXPECT_EQ(platform::JpegPixelLimit(), c.pixels);
        EXPECT_EQ(platform::JpegDecodeOptions{}.maxPixels, c.pixels);
        CloseDialog();
    }
    platform::SetJpegPixelLimit(0);
}

TEST_F(LoginFixture, PartsOfDownloadsKilledInEarlierRunsAreRemovedAtStart)
{
    // A download killed with the program leaves <target>.<pid>-<n>.part in temp/; the next start
    // removes those of other processes, whatever their names, and leaves everything else.
    const std::string other = std::to_string(GetCurrentProcessId() + 1);
    const std::string own = std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(std::filesystem::create_directories(store.File("temp")));
    const std::pair<std::string, bool> files[] = {{"temp/tavo.vzip." + other + "-2.part", false},
                                                  {"temp/notes.vzip." + other + "-17.part", false},
                                                  {"temp/tavo.vzip." + own + "-1.part", true},
                                                  {"temp/keep.txt", true}};
    for (const auto& [name, stays] : files)
        std::ofstream(store.File(name)) << "x";
    OpenDialog(1);
    for (const auto& [name, stays] : files)
        EXPECT_EQ(std::filesystem::exists(store.File(name)), stays) << name;
}

TEST_F(LoginFixture, RememberedPasswordIsKeptOnlyProtectedAndComesBack)
{
    ASSERT_TRUE(CLoginSubDlg::CanProtectPasswords());
    FakeService fake;
    fake.QueueFault(FakeFault::Unauthorized);
    fake.QueueFault(FakeFault::Unauthorized);
    OpenDialog(fake.Port());
    Press("first", "secret-1", false, true);
    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    Press("second", "secret-2", false, false);
    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));

    const std::string stored = TempUserPassword("first");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("secret-1"), std::string::npos);
    EXPECT_EQ(TempUserPassword("second"), "");
    EXPECT_EQ(theLogisticsDB.GetConfig("savepwd"), "false");

    // A new login window lists the newest user first and selects the last one typed.
    ASSERT_TRUE(theLogisticsDB.Execute("update TEMP_USER set update_time=update_time-10 "
                                       "where username='first'"));
    ASSERT_TRUE(theLogisticsDB.SetConfig("username", "first"));
    CloseDialog();
    OpenDialog(fake.Port());
    auto* combo = static_cast<CComboBox*>(Login().GetDlgItem(kIdcUserName));
    ASSERT_EQ(combo->GetCount(), 2);
    CString name;
    combo->GetLBText(0, name);
    EXPECT_EQ(name, "second");
    EXPECT_EQ(combo->GetCurSel(), 1);
    CString password;
    Login().GetDlgItemText(kIdcPassword, password);
    EXPECT_EQ(password, "secret-1");

    // A row sealed under another key comes back as an empty password.
    EXPECT_EQ(CLoginSubDlg::UnprotectPassword(CString(stored.substr(0, stored.size() - 4).c_str()) + "AAAA"),
              "");
}

// Fault: the remembered name stayed unselected as the box took the focus, and a name typed over
// it was added to it ("demo" and "demo" made "demodemo").
TEST_F(LoginFixture, ANameTypedOverTheRememberedOneTakesItsPlace)
{
    FakeService fake;
    fake.QueueFault(FakeFault::Unauthorized);
    OpenDialog(fake.Port());
    Press("demo", "secret-1", false, true);
    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    ASSERT_TRUE(theLogisticsDB.SetConfig("username", "demo"));
    CloseDialog();
    OpenDialog(fake.Port());
    CWnd* combo = Login().GetDlgItem(kIdcUserName);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == combo->GetSafeHwnd(); }));
    CString shown;
    combo->GetWindowText(shown);
    ASSERT_EQ(shown, "demo");
    platform::test::TypeText("demo");
    combo->GetWindowText(shown);
    EXPECT_EQ(shown, "demo");
}

TEST_F(LoginFixture, BlankInputIsRefusedAndNothingIsStored)
{
    FakeService fake;
    OpenDialog(fake.Port());
    platform::test::PushModalAnswer(IDOK);
    Press("   ", "pw");
    platform::test::PushModalAnswer(IDOK);
    Press("demo", "   ");
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "用户名不能为空！请输入正确的用户名后再登录！");
    EXPECT_EQ(boxes[1].text, "用户密码不能为空！请输入密码后再登录！");
    EXPECT_TRUE(FormEnabled());
    EXPECT_EQ(TempUserPassword("demo"), "<none>");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.Calls().empty());
}
