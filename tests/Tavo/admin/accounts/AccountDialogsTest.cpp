// The account dialogs against the stand-in: the new password's checks (trimmed, at least six
// bytes of the program's code page, typed twice alike), the digest the service receives in
// place of the password and that the log never holds, the reset and change paths, the role
// and app-type dialogs with the account event they publish.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/accounts/ChangePasswordDlg.h"
#include "Tavo/admin/accounts/ChangeRoleDlg.h"
#include "Tavo/admin/accounts/ChangeUserType.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/crypto/MD5.h"
#include "src/system/Log.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A u8 literal is an array of char8_t, which std::string does not take, so the pointer is recast.
// The bytes stay as they are, and the copy ends at the first null byte.
std::string AccountDlgUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The program's combo for every drop-down, inside the record form too.
void CreateAccountDialogControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    // A table item only passes the call on to its children, with the same dialog and mode, and the
    // return keeps the table itself from reaching CreatePageControls. Nested tables unfold the
    // same way.
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateAccountDialogControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

// The digest the tests expect, as lower-level text: the bytes go in as given, so the caller must
// already have trimmed them and put them into the code page.
std::string HexOfBytes(const std::string& bytes)
{
    // An MD5 digest is 16 bytes, hence 32 hex digits, and one more place holds the terminator. The
    // returned string takes exactly 32 characters.
    char hex[33] = {};
    (void)Md5Hex(reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned int>(bytes.size()), hex);
    return std::string(hex, 32);
}

// Opens the account dialogs on the inherited host window and types, presses and reads warnings for
// the tests. A test may swap the global item-window context through UseProgramWindows, and
// TearDown puts the former one back.
class AccountDialogsTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        // The base goes first, so the control creator set below is the one in place when a test
        // opens its dialog.
        TmsListPageTest::SetUp();
        testWindows.makeControls = &CreateAccountDialogControls;
    }
    // The program's own item windows, read as the program reads them (drop-downs above all).
    void UseProgramWindows()
    {
        // The present context must be saved before the new one is installed, or TearDown has
        // nothing to restore. Call this once in a test, before its dialog is created: a second
        // call would save the address of m_programWindows itself.
        m_savedWindows = &ControlItemContext();
        (void)InstallControlItemContext(&m_programWindows);
    }
    void TearDown() override
    {
        // The global context points into this fixture after UseProgramWindows, so it is put back
        // before the fixture and its member are destroyed. A null pointer means the test never
        // switched.
        if (m_savedWindows != nullptr)
            (void)InstallControlItemContext(m_savedWindows);
        TmsListPageTest::TearDown();
    }
    // Held by the fixture rather than by a test's local scope, so it outlives the dialogs a test
    // creates as locals.
    CItemWindowsContext m_programWindows;
    CControlItemContext* m_savedWindows = nullptr;
    static void SetUpTestSuite()
    {
        // The table definitions are global to the process and may already be loaded by another
        // suite. They are cleared and read again only when the account table is missing.
        if (theTableContainer.FindUITable("ui_table_account") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // Types the text (UTF-8) into the form's item as the user would.
    static void TypeInto(CMyDialog& dialog, const char* name, const std::string& text)
    {
        CControlItem* item = dialog.FindItemIn("ACCOUNT", name);
        // In a helper a failed ASSERT leaves only the helper, so the test goes on with the item
        // untouched but is still marked as failed.
        ASSERT_NE(item, nullptr) << name;
        // The value is stored before the dialog is told of the change, so that its handler already
        // finds the new text in the item.
        item->SetValue(CString(text.c_str()));
        dialog.OnItemModified(0, item->id);
    }
    // False stands for a missing item, an item without a window and a disabled window alike. The
    // tests that expect false for a button therefore also expect true for it later.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The texts of the warnings shown while the function runs (UTF-8).
    std::vector<std::string> WarningsOf(const std::function<void()>& run)
    {
        // Shared with the queued actions, which hold their own reference to the list for as long
        // as they are queued.
        auto shown = std::make_shared<std::vector<std::string>>();
        // Each action closes one modal box, so up to three boxes in a row get an answer and none
        // blocks the test. A box that is not a CWarningDlg is closed too but leaves no text.
        for (int n = 0; n < 3; ++n)
            platform::test::PushModalAction([shown](HWND box) {
                if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    shown->push_back(platform::GbkToUtf8String(warning->m_text.str()));
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
        run();
        // A warning may come only after run has returned, so the program must come to rest before
        // the unused answers are dropped. Left in the script, they would close boxes of a later
        // step.
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return *shown;
    }
    // Opens the dialog without a modal loop, so the test itself can type and send commands. With
    // reset 1 the password goes to the reset path, with 0 to the change path. The caller owns the
    // dialog and destroys its window.
    std::unique_ptr<CChangePasswordDlg> OpenPassword(const char* userName, int reset)
    {
        auto dialog = std::make_unique<CChangePasswordDlg>(&host);
        // The name and the mode are set before Create, so they are there when the dialog builds
        // its form.
        dialog->m_userName = userName;
        dialog->m_reset = reset;
        dialog->m_editModify = 1;
        dialog->SetDialogSize(350, 260);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
};

TEST_F(AccountDialogsTest, PasswordChecksStopBeforeAnythingIsSent)
{
    // The length rows tell code page bytes from characters and from UTF-8. 密码六 is three characters
    // but 3 x 2 = 6 bytes, so it passes; 密码a is 2 + 2 + 1 = 5 and is refused, although it would be
    // 7 bytes in UTF-8.
    const struct {
        const char* name;
        std::string password;
        std::string confirmation;
        std::string warning; // empty: posted
    } cases[] = {
        {"five ASCII characters", "abcde", "abcde", AccountDlgUtf8(u8"密码太短！不能小于6个字符！")},
        {"six pass", "abcdef", "abcdef", ""},
        {"three Chinese characters are six bytes", AccountDlgUtf8(u8"密码六"), AccountDlgUtf8(u8"密码六"),
         ""},
        {"two Chinese characters and a letter are five", AccountDlgUtf8(u8"密码a"), AccountDlgUtf8(u8"密码a"),
         AccountDlgUtf8(u8"密码太短！不能小于6个字符！")},
        {"blanks only trim to empty", "   ", "   ", AccountDlgUtf8(u8" 输入密码错误，密码不能为空")},
        {"an empty confirmation says empty, not different", "abcdef", "",
         AccountDlgUtf8(u8" 输入密码错误，密码不能为空")},
        {"different texts", "abcdef", "abcdeg", AccountDlgUtf8(u8" 输入密码和密码确认不一致")},
        {"blanks around a match are no difference", "  abcdef", "abcdef \t", ""},
    };
    size_t posts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = OpenPassword("zhangwei", 1);
        TypeInto(*dialog, "password", c.password);
        TypeInto(*dialog, "password_confirm", c.confirmation);
        const std::vector<std::string> warnings = WarningsOf([&] { (void)dialog->OnCommandId(0, 1911); });
        if (c.warning.empty()) {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            ++posts;
            EXPECT_TRUE(AwaitPost("/api/resetPassword", posts));
        } else {
            // Exactly one warning: the first check that fails ends the command, and the later ones
            // stay silent.
            ASSERT_EQ(warnings.size(), 1U);
            EXPECT_EQ(warnings.front(), c.warning);
        }
        // Checked for the refused rows too, where the total has not moved and a stray request
        // would show.
        EXPECT_EQ(fake.CallsTo("/api/resetPassword").size(), posts);
        dialog->DestroyWindow();
    }
}

TEST_F(AccountDialogsTest, TheServiceReceivesTheDigestOfTheTrimmedCodePageText)
{
    const struct {
        const char* name;
        std::string typed;
        std::string bytes; // what the digest is taken over
    } cases[] = {
        {"ASCII", "  abcdef  ", "abcdef"},
        // 密码六 in code page 936.
        {"Chinese", AccountDlgUtf8(u8"密码六"), "\xC3\xDC\xC2\xEB\xC1\xF9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken before the command, and the wait below asks for one more, so the
        // second row cannot be satisfied by the first row's post.
        const size_t before = fake.CallsTo("/api/resetPassword").size();
        auto dialog = OpenPassword("zhangwei", 1);
        TypeInto(*dialog, "password", c.typed);
        TypeInto(*dialog, "password_confirm", c.typed);
        (void)dialog->OnCommandId(0, 1911);
        ASSERT_TRUE(AwaitPost("/api/resetPassword", before + 1));
        // The comparison is exact: one item with these two fields and no other, so the typed text
        // cannot travel beside its digest.
        EXPECT_EQ(ItemsSentTo("/api/resetPassword"),
                  (SentItems{{"username=zhangwei", "password=" + HexOfBytes(c.bytes)}}));
        EXPECT_EQ(StoredAccountField(fake.RecordStore(), "zhangwei", "password"), HexOfBytes(c.bytes));
        dialog->DestroyWindow();
    }
    // Pins the helper to the well-known MD5 of "abcdef". Without it, a wrong Md5Hex could give the
    // same wrong digest on both sides of the checks above.
    EXPECT_EQ(HexOfBytes("abcdef"), "e80b5017098950fc58aad83c8c14978e");
}

TEST_F(AccountDialogsTest, ResetAndChangeGoToTheirOwnPathsAndTheLogKeepsNeitherBody)
{
    TempDir folder;
    // The threshold is shared by the whole process, so the old value is kept and put back after
    // the log is closed.
    const int threshold = LogThreshold.load();
    LogThreshold = 4;
    // The log must really be open, because the searches below look for absence and would pass on a
    // missing file.
    ASSERT_EQ(theLog.Open(folder.File("tavo.log").c_str()), 0);
    // The same dialog class runs in both modes, so both request bodies have had their chance to
    // reach the log.
    for (const int reset : {1, 0}) {
        auto dialog = OpenPassword("zhangwei", reset);
        TypeInto(*dialog, "password", "Secret#2026");
        TypeInto(*dialog, "password_confirm", "Secret#2026");
        (void)dialog->OnCommandId(0, 1911);
        ASSERT_TRUE(AwaitPost(reset == 1 ? "/api/resetPassword" : "/api/changePassword"));
        dialog->DestroyWindow();
    }
    // Closed before it is read, so that the file is complete when the searches start.
    theLog.Close();
    LogThreshold = threshold;
    // One call for each path: neither mode posts to the other's path as well.
    EXPECT_EQ(fake.CallsTo("/api/resetPassword").size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/changePassword").size(), 1U);
    std::ifstream in(folder.File("tavo.log"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string digest = HexOfBytes("Secret#2026");
    // Both forms are sought, since the request body carries the digest and the form carries the
    // typed text.
    EXPECT_EQ(text.str().find(digest), std::string::npos);
    EXPECT_EQ(text.str().find("Secret#2026"), std::string::npos);
}

TEST_F(AccountDialogsTest, OkWaitsForTwoEqualTextsAndTheDialogClosesOnlyAfterTheServiceTookIt)
{
    auto dialog = OpenPassword("zhangwei", 1);
    // The form shows the name given before Create.
    EXPECT_EQ(dialog->GetItemValue("ACCOUNT", "username"), "zhangwei");
    // With both texts empty the OK command 1911 is disabled while 1905 is open. One text alone
    // changes nothing; the matching second one opens 1911.
    EXPECT_FALSE(Enabled(*dialog, 1911));
    EXPECT_TRUE(Enabled(*dialog, 1905));
    TypeInto(*dialog, "password", "abcdef");
    EXPECT_FALSE(Enabled(*dialog, 1911));
    TypeInto(*dialog, "password_confirm", "abcdef");
    EXPECT_TRUE(Enabled(*dialog, 1911));
    dialog->DestroyWindow();

    // Run modally: a failed save keeps it open with the message; a success closes it.
    CChangePasswordDlg modal(&host);
    // The same settings as in OpenPassword, repeated here because DoModal creates the window
    // itself.
    modal.m_userName = "zhangwei";
    modal.m_reset = 1;
    modal.m_editModify = 1;
    modal.SetDialogSize(350, 260);
    std::string refusal;
    bool openAfterRefusal = false;
    // DoModal blocks, so everything done to the open dialog is queued beforehand. The locals
    // captured by reference live until DoModal has returned.
    platform::test::PushModalAction([&](HWND box) {
        auto* shown = dynamic_cast<CChangePasswordDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(shown, nullptr);
        TypeInto(*shown, "password", "abcdef");
        TypeInto(*shown, "password_confirm", "abcdef");
        // Only the next request fails, so the second press of OK below gets through.
        fake.FailPath("/api/resetPassword", FakeFault::ServiceError, 1);
        // Queued before the command, because the refusal opens a second box on top of this dialog
        // that must be closed before the test can go on.
        platform::test::PushModalAction([&refusal](HWND warningBox) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(warningBox)))
                refusal = platform::GbkToUtf8String(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(warningBox))->EndDialog(IDOK);
        });
        (void)shown->OnCommandId(0, 1911);
        (void)platform::test::PumpUntil([&] { return !refusal.empty(); }, 20000);
        // Read after the refusal was answered and before the second OK, the only moment that shows
        // the failed save left the dialog open.
        openAfterRefusal = shown->IsWindowVisible() != FALSE;
        (void)shown->OnCommandId(0, 1911);
    });
    (void)modal.DoModal();
    // Nothing in the test ends the password dialog, so reaching this line means it closed itself
    // after the accepted save. The two calls are the refused one and the repeated one.
    EXPECT_FALSE(refusal.empty());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(fake.CallsTo("/api/resetPassword").size(), 2U);
}

TEST_F(AccountDialogsTest, AnEmptyUserNameSendsNothing)
{
    auto dialog = OpenPassword("", 1);
    TypeInto(*dialog, "password", "abcdef");
    TypeInto(*dialog, "password_confirm", "abcdef");
    // Both texts are valid, so the empty name alone stops the command, and it does so without a
    // warning.
    EXPECT_TRUE(WarningsOf([&] { (void)dialog->OnCommandId(0, 1911); }).empty());
    dialog->DestroyWindow();
    CChangeRoleDlg role(&host);
    // m_userName is left unset here. The wait after Create gives a query time to appear before its
    // absence is checked.
    role.m_editModify = 1;
    role.SetDialogSize(350, 260);
    ASSERT_TRUE(role.Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    role.DestroyWindow();
    EXPECT_TRUE(fake.CallsTo("/api/resetPassword").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryUserRole").empty());
}

TEST_F(AccountDialogsTest, TheRoleIsChosenFromTheCompanysRolesAndSavedAsAnInsert)
{
    // Comes before the dialog is created, since the cast to CMyComboBox below needs the program's
    // own control.
    UseProgramWindows();
    CChangeRoleDlg role(&host);
    role.m_userName = "zhangwei";
    role.m_editModify = 1;
    role.SetDialogSize(350, 260);
    ASSERT_TRUE(role.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryUserRole").empty(); }, 10000));
    CControlItem* combo = role.FindItemIn("ACCOUNT", "user_role_id");
    ASSERT_NE(combo, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(combo->window);
    ASSERT_NE(box, nullptr);
    // The request alone is not enough: the entries come with the reply, so the test waits until
    // the box holds all four.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() == 4; }, 10000));
    EXPECT_EQ(tms.lastApi, "/api/queryUserRole");
    EXPECT_EQ(tms.lastTag, "user_role_id");
    EXPECT_EQ(tms.lastRows, 50);
    // The query is limited to the department with the id 12.
    EXPECT_NE(tms.lastParams.find(R"("department_id":"12")"), std::string::npos) << tms.lastParams;
    // The present role is not loaded; nothing to save yet.
    EXPECT_EQ(combo->GetValue(), "");
    EXPECT_FALSE(Enabled(role, kCmdSave));
    box->SetCurSel(2, TRUE);
    // Lets the dialog handle the new choice before the state of the save button is read.
    platform::test::ProcessEvents();
    EXPECT_TRUE(Enabled(role, kCmdSave));
    (void)WarningsOf([&] { (void)role.OnCommandId(0, kCmdSave); });
    ASSERT_TRUE(AwaitPost("/api/setRole"));
    // One item is sent. The two fields are looked up singly, so others may travel with them; 63 is
    // the code of the entry at index 2.
    const SentItems sent = ItemsSentTo("/api/setRole");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "username=zhangwei"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "user_role_id=63"), sent[0].end())
        << ::testing::PrintToString(sent[0]);
    // The event may follow the reply after the post has already been seen, so it is waited for
    // separately.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !tms.published.empty(); }, 5000));
    EXPECT_EQ(tms.published.back().name, "account");
    EXPECT_EQ(tms.published.back().code, 1);
    role.DestroyWindow();
}

TEST_F(AccountDialogsTest, TheAppTypeLoadsTheAccountAndSavesItsChoice)
{
    UseProgramWindows();
    CChangeUserType type(&host);
    type.m_userName = "wangqiang";
    type.SetDialogSize(350, 260);
    ASSERT_TRUE(type.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The app types as the constants of the session would give them.
    if (CControlItem* combo = type.FindItemIn("ACCOUNT", "user_type"))
        if (auto* box = dynamic_cast<CMyComboBox*>(combo->window); box != nullptr && box->FindCode("tms") < 0)
            (void)box->AddItem("TMS", "tms", nullptr, FALSE);
    // An id of 303 in the form shows that the reply has been loaded, not just that the query was
    // sent. The save below sends this id back.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return type.GetItemValue("ACCOUNT", "id") == "303"; }, 10000));
    const FakeCall query = fake.CallsTo("/api/queryAccount").back();
    EXPECT_NE(query.json.find(R"("username":"wangqiang")"), std::string::npos) << query.json;
    EXPECT_NE(query.json.find(R"("department_id":"12")"), std::string::npos) << query.json;
    EXPECT_EQ(type.GetItemValue("ACCOUNT", "user_type"), "tms");
    CControlItem* combo = type.FindItemIn("ACCOUNT", "user_type");
    ASSERT_NE(combo, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(combo->window);
    ASSERT_NE(box, nullptr);
    // Added only when missing, so that the code is not in the list twice. The choice is then made
    // by FindCode, since its index depends on what the list already held.
    if (box->FindCode("wms") < 0)
        (void)box->AddItem("WMS", "wms", nullptr, FALSE);
    box->SetCurSel(box->FindCode("wms"), TRUE);
    platform::test::ProcessEvents();
    (void)WarningsOf([&] { (void)type.OnCommandId(0, 1901); });
    ASSERT_TRUE(AwaitPost("/api/setUserType"));
    const SentItems sent = ItemsSentTo("/api/setUserType");
    ASSERT_EQ(sent.size(), 1U);
    // The account is named by the id it was loaded with, not by its user name as in the role
    // dialog.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=303"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "user_type=wms"), sent[0].end())
        << ::testing::PrintToString(sent[0]);
    // The update path is the insert path too: the framework publishes an insert.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !tms.published.empty(); }, 5000));
    EXPECT_EQ(tms.published.back().name, "account");
    EXPECT_EQ(tms.published.back().code, 1);
    type.DestroyWindow();
}

} // namespace
