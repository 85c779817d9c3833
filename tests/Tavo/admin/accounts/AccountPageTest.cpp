// 账号管理 against the stand-in: the account buttons as a table over rights and rows (one's own
// account, bound and unbound ones, customer and carrier accounts), each bind through its
// picker (an empty pick sends nothing), the unbinds behind their questions, enabling and
// disabling without one, the service's refusal shown with the row unchanged, the dialogs the
// page opens for the account, and replies merged into the row of their user name.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/accounts/RZAccountMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The rights behind the page's buttons, in the same order as kAccountButtonIds: the first belongs
// to 1931, the ninth, account_enable, to 1671.
constexpr const char* kAccountRights[] = {
    "account_bind",
    "account_unbind",
    "account_bind_customer",
    "account_unbind_customer",
    "account_bind_carrier",
    "account_unbind_carrier",
    "scanner_bind",
    "scanner_unbind",
    "account_enable",
    "account_disable",
    "account_reset_password",
    "account_set_role",
    "account_set_user_type",
    "account_set_department",
    "account_set_user_privilege",
};

// The order matters: the expectations in ButtonsFollowTheCurrentAccount are indexed by position in
// this array, so moving an id means moving its column in each row there.
constexpr int kAccountButtonIds[] = {1931, 1932, 1582, 1583, 2004, 2005, 1379, 1380,
                                     1671, 1670, 1950, 1965, 1349, 1497, 1332};

std::string AccountPageUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class AccountPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Definitions already loaded by another suite are kept. Only when the page's table is
        // missing is the global container emptied and filled again.
        if (theTableContainer.FindUITable(CRZAccountMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // Each test starts with the full set. A test that wants fewer clears tms.rights and grants
        // its own before it opens the page.
        for (const char* right : kAccountRights)
            tms.Grant(right);
    }
    std::unique_ptr<CRZAccountMgSubDlg> OpenAccounts(int rows = 4)
    {
        auto page = std::make_unique<CRZAccountMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        return page;
    }
    // Finds the row by the record's user name and returns its row id, not its position.
    static int RowOfUser(CMyDialog& page, const char* userName)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("username") == userName)
                return rowId;
        }
        // 0 stands for no such row, and the deletion test relies on it.
        return 0;
    }
    static CString FieldOf(CMyDialog& page, const char* userName, const char* field)
    {
        const CRZTable* record = page.GetMainListControl()->GetItemData(RowOfUser(page, userName));
        // A missing row gives a text no field is expected to hold, so the comparison fails
        // readably and is not mistaken for an empty field.
        return record != nullptr ? record->GetValue(field) : CString("<no row>");
    }
    static void Current(CRZAccountMgSubDlg& page, const char* userName)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // The selection takes a position, so the row id is turned back into one; a null name
        // passes -1 and leaves no current row.
        grid->SetCurSel(userName != nullptr ? grid->GetRowIndex(RowOfUser(page, userName)) : -1);
        platform::test::ProcessEvents();
        // Called after the events have been handled, so that the buttons are worked out from the
        // new row.
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        // A button that was never created counts as not enabled, the same as a disabled one.
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The next dialog of the class closes with OK holding these fields.
    void PickInNext(const char* name, std::vector<std::pair<const char*, std::string>> values)
    {
        // Replaces the picker class by a recording dialog that already holds the picked fields, so
        // the page reads its choice as from a real picker. Call it right before the command, and
        // before AnswerNextBox, since the picker is the first box to open.
        recorded.emplace_back(name);
        // The values are captured by copy because the creator runs later, when the command opens
        // the dialog. Only the pointer of the name is kept, so it must be a literal or live as
        // long.
        RegisterDialogCreator(name, [this, name, values](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            // Written after the opening arguments, so a picked value wins over one the page passed
            // in.
            for (const auto& [field, value] : values)
                dialog->m_record.SetValue(field, value.c_str());
            // The raw pointer is noted before ownership moves to the caller, and it is good only
            // while the page keeps the dialog.
            opened.push_back({name, args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        // The queued OK closes the picker as soon as it opens.
        platform::test::PushModalAnswer(IDOK);
    }
    // Answers the next modal box (a question or a warning), keeping a warning's text (UTF-8).
    void AnswerNextBox(bool yes)
    {
        // Answers are used in the order in which they are queued, so queue them in the order in
        // which the boxes will open. A question leaves no text here, only a CWarningDlg does.
        platform::test::PushModalAction([this, yes](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(platform::GbkToUtf8String(warning->m_text.str()));
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(yes ? IDOK : IDCANCEL);
        });
    }
    // Used before a test claims that nothing was sent, so that a late request has had time to
    // show.
    void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    // Filled by AnswerNextBox in order of appearance. Tests that run several rows clear it before
    // each one.
    std::vector<std::string> warnings;
};

TEST_F(AccountPageTest, ButtonsFollowTheCurrentAccount)
{
    // Set before the page opens. This makes the wangqiang row the user's own account, which is why
    // its role and disable buttons stay off below.
    tms.userName = "wangqiang";
    auto page = OpenAccounts();
    // A missing button would read as disabled and could hide behind an expected 0, so each one
    // must exist first.
    for (const int id : kAccountButtonIds)
        ASSERT_NE(page->FindItemById(id), nullptr) << id;
    // In button order: bind/unbind employee, customer, carrier, scanner; enable, disable,
    // password, role, app type, branches, privileges.
    const struct {
        const char* user;
        // Fifteen flags, one for each entry of kAccountButtonIds.
        std::vector<bool> enabled;
    } cases[] = {
        {nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // One's own account, bound to an employee and a scanner gun: neither its role nor 停用.
        {"wangqiang", {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1}},
        // Unbound ("0" counts as unbound), enabled.
        {"zhangwei", {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}},
        // A stopped customer's account, bound: binding again stays open, the service decides.
        {"lina", {1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1}},
        // A carrier's account, unbound.
        {"chenfang", {1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user != nullptr ? c.user : "none");
        // One page serves all the rows, so each step also shows that the states of the former
        // account do not linger.
        Current(*page, c.user);
        // The tenth flag (n = 9), for instance, is compared with 1670: 0 for wangqiang, whose own
        // account it is, and 1 for zhangwei.
        for (size_t n = 0; n < std::size(kAccountButtonIds); ++n)
            EXPECT_EQ(Enabled(*page, kAccountButtonIds[n]), c.enabled[n]) << kAccountButtonIds[n];
    }
}

TEST_F(AccountPageTest, NoButtonCoversAnotherWhenTheRowReachesTheLayoutTools)
{
    // Granted before the pages are opened, since the test needs the layout buttons on them as well
    // as the account buttons.
    tms.Grant("ui_table_user_mg");
    // Pages on which the fifteen buttons run under 调整界面 and 锁定界面 or past the page's edge,
    // and one wide enough.
    for (const int width : {1300, 1580, 1900}) {
        SCOPED_TRACE(width);
        auto page = OpenAccounts();
        page->MoveWindow(0, 0, width, 620);
        // Lets the new width take effect before any rectangle is read.
        platform::test::ProcessEvents();
        std::vector<const CControlItem*> buttons;
        for (const CControlItem* item : page->GetItems()) {
            const bool account = std::find(std::begin(kAccountButtonIds), std::end(kAccountButtonIds),
                                           item->id) != std::end(kAccountButtonIds);
            // Only items with a live window that are meant to be visible are compared, since a
            // hidden one may share its place with another.
            if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr && item->visible != 0 &&
                (account || item->name == "adjust_ui" || item->name == "lock_adjust_ui" ||
                 item->id == kCmdExportWorkbook))
                buttons.push_back(item);
        }
        // The fifteen account buttons plus the two layout buttons and the export. Without this
        // count the loops below would pass on an empty list.
        ASSERT_EQ(buttons.size(), std::size(kAccountButtonIds) + 3);
        const CControlItem* adjust = page->FindToolItem("adjust_ui", CRZAccountMgSubDlg::kList);
        const CControlItem* lock = page->FindToolItem("lock_adjust_ui", CRZAccountMgSubDlg::kList);
        ASSERT_TRUE(adjust != nullptr && lock != nullptr);
        // The two layout buttons stay together on one line, adjust to the left of lock, wherever
        // the row of account buttons ends.
        EXPECT_EQ(adjust->name_rc.top, lock->name_rc.top);
        EXPECT_LT(adjust->name_rc.right, lock->name_rc.left);
        CRect shown;
        // The page and the buttons are all measured by GetWindowRect, in screen coordinates, so
        // the edges can be compared directly.
        page->GetWindowRect(&shown);
        for (size_t a = 0; a < buttons.size(); ++a) {
            CRect on;
            buttons[a]->window->GetWindowRect(&on);
            // Every button lies whole on the page.
            EXPECT_LE(on.right, shown.right) << platform::GbkToUtf8String(buttons[a]->displayname.str());
            // Starting at a + 1 compares each pair once: 18 buttons give 18 x 17 / 2 = 153 pairs.
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                CRect other;
                buttons[b]->window->GetWindowRect(&other);
                CRect both;
                // IntersectRect returns zero when the rectangles share no area, so buttons that
                // merely touch at an edge pass.
                EXPECT_FALSE(both.IntersectRect(&on, &other))
                    << platform::GbkToUtf8String(buttons[a]->displayname.str()) << " and "
                    << platform::GbkToUtf8String(buttons[b]->displayname.str());
            }
        }
        page->DestroyWindow();
    }
}

TEST_F(AccountPageTest, ButtonsWithoutTheirRightLeaveNoGap)
{
    // Drops the rights SetUp granted, before the page reads them.
    tms.rights.children.clear();
    for (const char* right : {"account_bind", "account_enable", "account_set_user_type"})
        tms.Grant(right);
    auto page = OpenAccounts();
    for (const int id : kAccountButtonIds) {
        // A button without its right is not created at all, which differs from one that is merely
        // disabled for the current row.
        const bool granted = id == kCmdBindDevice || id == kCmdEnable || id == 1349;
        EXPECT_EQ(page->FindItemById(id) != nullptr, granted) << id;
    }
    const CControlItem* bind = page->FindItemById(kCmdBindDevice);
    const CControlItem* enable = page->FindItemById(kCmdEnable);
    const CControlItem* type = page->FindItemById(1349);
    ASSERT_TRUE(bind && enable && type);
    // In the full row seven buttons stand between these two and three more before the last. With
    // those gone each neighbour starts 6 pixels after the one before: a bind button ending at 100
    // puts enable at 106.
    EXPECT_EQ(enable->name_rc.left, bind->name_rc.right + 6);
    EXPECT_EQ(type->name_rc.left, enable->name_rc.right + 6);
    // The padded width, and the plain one of the last three.
    EXPECT_EQ(enable->name_rc.Width(), CMyDialog::PadTextWidth(type->name_rc.Width()));
}

TEST_F(AccountPageTest, EachBindPostsThePickedRecordAndAnEmptyPickSendsNothing)
{
    auto page = OpenAccounts();
    const struct {
        const char* name;
        const char* user;
        int command;
        const char* picker;
        std::vector<std::pair<const char*, std::string>> picked;
        const char* path;
        // The exact items of the request: one record with the user name and the picked id or name.
        SentItems sent; // empty: nothing sent
        std::string warning;
        // Null in the rows that send nothing, which skip the check of the row's field.
        const char* field;
        std::string shown;
    } cases[] = {
        {"customer",
         "lina",
         1582,
         "CWarehouseSelectCustomDlg",
         {{"id", "3103"}},
         "/api/bindCustomer",
         {{"username=lina", "customer_id=3103"}},
         "",
         "customer_name",
         AccountPageUtf8(u8"宁波港城五金制品厂")},
        {"no customer",
         "lina",
         1582,
         "CWarehouseSelectCustomDlg",
         {},
         "/api/bindCustomer",
         {},
         AccountPageUtf8(u8"客户信息选择错误，请选择正确的客户！"),
         nullptr,
         ""},
        {"carrier",
         "chenfang",
         2004,
         "CRZSelectCarrierDlg",
         {{"id", "4101"}},
         "/api/bindCarrier",
         {{"username=chenfang", "carrier_id=4101"}},
         "",
         "carrier_name",
         AccountPageUtf8(u8"浙江安吉物流有限公司")},
        {"carrier id not a number",
         "chenfang",
         2004,
         "CRZSelectCarrierDlg",
         {{"id", "41x"}},
         "/api/bindCarrier",
         {},
         AccountPageUtf8(u8"承运商信息选择错误，请选择正确的承运商！"),
         nullptr,
         ""},
        {"scanner",
         "zhangwei",
         1379,
         "CRZSelectScannerDlg",
         {{"scanner_name", "SC-0571-11"}},
         "/api/bindScanner",
         {{"username=zhangwei", "scanner_name=SC-0571-11"}},
         "",
         "scanner_name",
         "SC-0571-11"},
        {"no scanner",
         "lina",
         1379,
         "CRZSelectScannerDlg",
         {{"scanner_name", ""}},
         "/api/bindScanner",
         {},
         AccountPageUtf8(u8"扫码枪信息选择错误，请选择正确的扫码枪！"),
         nullptr,
         ""},
    };
    // The id rows show how strict the check is: "41x" is refused as a whole and not read as 41,
    // and a picker closed with OK but without an id is refused the same way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        const size_t before = fake.CallsTo(c.path).size();
        Current(*page, c.user);
        PickInNext(c.picker, c.picked);
        // Queued only when a warning is due. An answer left unused would stay in the script and
        // meet the next row's picker.
        if (!c.warning.empty())
            AnswerNextBox(true);
        (void)page->OnCommandId(0, c.command);
        if (c.sent.empty()) {
            Settle();
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            ASSERT_EQ(warnings.size(), 1U);
            EXPECT_EQ(warnings.front(), c.warning);
            continue;
        }
        // Waits for one call more than before, so that the items compared next are those of this
        // row.
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        EXPECT_EQ(ItemsSentTo(c.path), c.sent);
        // The row changes only when the reply is merged, so it is polled. For the customer and the
        // carrier the picker gave just an id, so the name shown must have come from the service.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return FieldOf(*page, c.user, c.field) == c.shown.c_str(); }, 5000));
    }
    // A picker closed without OK sends nothing either.
    Current(*page, "chenfang");
    // PickInNext has queued an OK, so the script is cleared and a cancel put in its place. The
    // record still holds 4102, which shows that the page goes by the dialog's result and not by
    // its fields.
    PickInNext("CRZSelectCarrierDlg", {{"id", "4102"}});
    platform::test::ClearModalScript();
    platform::test::PushModalAnswer(IDCANCEL);
    (void)page->OnCommandId(0, 2004);
    Settle();
    // The single call is the one from the carrier row of the table.
    EXPECT_EQ(fake.CallsTo("/api/bindCarrier").size(), 1U);
}

// Runs the real employee picker instead of a recording one, because the difference between a
// ticked and a highlighted row lies in its grid.
TEST_F(AccountPageTest, AnEmployeeIsBoundOnlyFromTheHighlightedRow)
{
    auto page = OpenAccounts();
    Current(*page, "zhangwei");
    // Nothing highlighted (a tick alone is no pick): a warning, nothing sent.
    platform::test::PushModalAction([](HWND box) {
        auto* picker = dynamic_cast<CSelectEmployeeDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        CMyListCtrl* grid = picker->GetMainListControl();
        // The picker loads its own list, and the rows can be ticked only after the five employees
        // have arrived.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 5; }, 20000));
        // The highlight is taken away on purpose, so that the tick set next is the only mark in
        // the grid.
        grid->SetCurSel(-1);
        grid->SetCheck(grid->GetRowId(1), 0, 1);
        (void)picker->OnCommandId(0, 1911);
    });
    // Queued second, since the warning appears only after the picker has closed.
    AnswerNextBox(true);
    (void)page->OnCommandId(0, kCmdBindDevice);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/bindEmployee").empty());
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings.front(), AccountPageUtf8(u8"员工信息选择错误，请选择正确的员工！"));
    // The highlighted employee is the one bound.
    platform::test::PushModalAction([](HWND box) {
        auto* picker = dynamic_cast<CSelectEmployeeDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        CMyListCtrl* grid = picker->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 5; }, 20000));
        // The tick and the highlight sit on different rows, so the id sent tells which of them
        // counts: position 1 gives 5102.
        grid->SetCheck(grid->GetRowId(3), 0, 1);
        grid->SetCurSel(1);
        (void)picker->OnCommandId(0, 1911);
    });
    (void)page->OnCommandId(0, kCmdBindDevice);
    ASSERT_TRUE(AwaitPost("/api/bindEmployee"));
    EXPECT_EQ(ItemsSentTo("/api/bindEmployee"), (SentItems{{"username=zhangwei", "employee_id=5102"}}));
    // The name comes back with the reply, and only then has the row turned into a bound one.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return FieldOf(*page, "zhangwei", "employee_name") == AccountPageUtf8(u8"何静").c_str(); },
        5000));
    // The two buttons change places without a new selection, so merging the reply also refreshes
    // the buttons of the current row.
    EXPECT_FALSE(Enabled(*page, kCmdBindDevice));
    EXPECT_TRUE(Enabled(*page, kCmdUnbindDevice));
}

TEST_F(AccountPageTest, UnbindsAskFirstAndEnablingAsksNothing)
{
    auto page = OpenAccounts();
    // The order of the rows matters: the refused question leaves wangqiang bound to 5101, and the
    // next row unbinds that same account. The ids read "0" when unbound, while the scanner's name
    // is empty.
    const struct {
        const char* user;
        int command;
        const char* path;
        bool yes;
        const char* field;
        const char* after;
    } cases[] = {
        {"wangqiang", kCmdUnbindDevice, "/api/unbindEmployee", false, "binding_employee", "5101"},
        {"wangqiang", kCmdUnbindDevice, "/api/unbindEmployee", true, "binding_employee", "0"},
        {"lina", 1583, "/api/unbindCustomer", true, "binding_custom", "0"},
        {"wangqiang", 1380, "/api/unbindScanner", true, "scanner_name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t before = fake.CallsTo(c.path).size();
        Current(*page, c.user);
        // The answer is queued before the command, because the question blocks until it is closed.
        AnswerQuestion(c.yes);
        (void)page->OnCommandId(0, c.command);
        if (c.yes)
            ASSERT_TRUE(AwaitPost(c.path, before + 1));
        else
            Settle();
        // A "no" leaves the count where it was, a "yes" adds exactly one.
        EXPECT_EQ(fake.CallsTo(c.path).size(), before + (c.yes ? 1 : 0));
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return FieldOf(*page, c.user, c.field) == c.after; }, 5000));
    }
    // A scanner that is not there is said so, and nothing is sent.
    warnings.clear();
    // The last row of the table has just taken this account's scanner away. The command is sent
    // straight to the page, without regard to the button's state.
    Current(*page, "wangqiang");
    AnswerNextBox(true);
    (void)page->OnCommandId(0, kCmdUnbindScanner);
    Settle();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings.front(), AccountPageUtf8(u8"该账号还没有绑定扫码枪！"));
    // Still the one call made by the table.
    EXPECT_EQ(fake.CallsTo("/api/unbindScanner").size(), 1U);
    // 停用 and 启用 go at once.
    questions.clear();
    // An enabled account is disabled first, then a disabled one, lina, is enabled, so both
    // commands cause a visible change. No answer is queued for either.
    Current(*page, "zhangwei");
    (void)page->OnCommandId(0, kCmdDisable);
    ASSERT_TRUE(AwaitPost("/api/disableAccount"));
    EXPECT_EQ(ItemsSentTo("/api/disableAccount"), (SentItems{{"username=zhangwei"}}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return FieldOf(*page, "zhangwei", "account_state") == "disabled"; }, 5000));
    Current(*page, "lina");
    (void)page->OnCommandId(0, kCmdEnable);
    ASSERT_TRUE(AwaitPost("/api/enableAccount"));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return FieldOf(*page, "lina", "account_state") == "enabled"; }, 5000));
    // The list was emptied before the two commands, so any question they asked would be in it.
    EXPECT_TRUE(questions.empty());
}

TEST_F(AccountPageTest, TheServiceRefusesWhatTheAccountMayNotDoAndTheRowStays)
{
    auto page = OpenAccounts();
    const struct {
        const char* right;
        const char* user;
        int command;
        const char* path;
        const char* field;
        const char* before;
    } cases[] = {
        {"account_enable", "lina", 1671, "/api/enableAccount", "account_state", "disabled"},
        {"account_disable", "zhangwei", 1670, "/api/disableAccount", "account_state", "enabled"},
        {"account_unbind", "wangqiang", 1932, "/api/unbindEmployee", "binding_employee", "5101"},
        {"account_unbind_customer", "lina", 1583, "/api/unbindCustomer", "binding_custom", "3101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        warnings.clear();
        // Only the service loses the right. The page still holds it, so the button is open and the
        // request goes out, and the refusal comes from the other side.
        fake.WithholdRight(c.right);
        Current(*page, c.user);
        // Only the two unbinds ask first. Queued for enable or disable, this answer would be spent
        // on the refusal box instead.
        if (c.command == kCmdUnbindDevice || c.command == 1583)
            AnswerQuestion(true);
        AnswerNextBox(true);
        (void)page->OnCommandId(0, c.command);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 10000));
        // Searched for within the text, so the warning may say more than the reason.
        EXPECT_NE(warnings.front().find(AccountPageUtf8(u8"没有该操作的权限")), std::string::npos)
            << warnings.front();
        // One call: the request did reach the service, and it is not repeated after the refusal.
        EXPECT_EQ(fake.CallsTo(c.path).size(), 1U);
        EXPECT_EQ(FieldOf(*page, c.user, c.field), c.before);
    }
}

// The page does not act on a command the user holds no right to, however it came (a key, a
// post): enable without account_enable posts nothing, while disable, held, still goes out.
TEST_F(AccountPageTest, ACommandWithoutItsRightIsNotPostedHoweverItComes)
{
    // All rights are dropped and granted again but one, so any difference between the two commands
    // comes from account_enable alone.
    tms.rights.children.clear();
    for (const char* right : kAccountRights)
        if (std::string(right) != "account_enable")
            tms.Grant(right);
    auto page = OpenAccounts();
    Current(*page, "lina");
    // Queued in case the page shows a box, which would otherwise block the test. Whether one
    // appears is not checked.
    AnswerNextBox(true);
    (void)page->OnCommandId(0, kCmdEnable);
    Current(*page, "zhangwei");
    AnswerNextBox(true);
    (void)page->OnCommandId(0, kCmdDisable);
    // The disable was sent after the enable, so by the time its post arrives an enable request
    // would have had its chance to show up in the calls.
    ASSERT_TRUE(AwaitPost("/api/disableAccount"));
    EXPECT_TRUE(fake.CallsTo("/api/enableAccount").empty());
    EXPECT_EQ(FieldOf(*page, "lina", "account_state"), "disabled");
}

TEST_F(AccountPageTest, TheAccountDialogsOpenForTheCurrentAccount)
{
    // Records how these five classes are opened instead of running them, so the test can compare
    // the arguments the page passes.
    RecordDialogs({"CChangePasswordDlg", "CChangeRoleDlg", "CChangeUserType",
                   "CAdminAccountRelateDepartmentDlg", "CRZSetUserPrivilegeDlg"});
    auto page = OpenAccounts();
    Current(*page, "wangqiang");
    const struct {
        int command;
        const char* name;
        // The size as asked for and the mode; only the password dialog gets mode 1.
        int width, height, mode;
    } cases[] = {
        {1950, "CChangePasswordDlg", 350, 260, 1},
        {1965, "CChangeRoleDlg", 350, 260, 0},
        {1349, "CChangeUserType", 350, 260, 0},
        {1497, "CAdminAccountRelateDepartmentDlg", 400, 500, 0},
        {1332, "CRZSetUserPrivilegeDlg", 400, 450, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that the comparison below finds exactly the one dialog of this
        // command.
        opened.clear();
        platform::test::PushModalAnswer(IDCANCEL);
        (void)page->OnCommandId(0, c.command);
        ASSERT_EQ(OpenedNames(), std::vector<std::string>{c.name});
        const DialogOpenArgs& args = opened.front().args;
        EXPECT_EQ(args.GetField("username"), "wangqiang");
        EXPECT_EQ(args.owner, page.get());
        EXPECT_EQ(args.mode, c.mode);
        // The expected size goes through the page's own fitting, so the check also holds on a
        // screen smaller than the dialog.
        const CSize fitted = page->FitSizeToScreen(c.width, c.height);
        EXPECT_EQ(args.width, fitted.cx);
        EXPECT_EQ(args.height, fitted.cy);
    }
    // Without a current account nothing opens.
    Current(*page, nullptr);
    opened.clear();
    // Returning 1 means the command counts as handled even though nothing opened. No answer is
    // queued, so a dialog must not appear here.
    for (const auto& c : cases)
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AccountPageTest, RepliesMergeIntoTheRowOfTheirUserName)
{
    auto page = OpenAccounts();
    CControlItem* list = page->FindItem(CRZAccountMgSubDlg::kList);
    CMyListCtrl* grid = page->GetMainListControl();
    // Builds a reply by hand and merges it directly, with no request to the service, so the tests
    // below control exactly which fields arrive.
    const auto merge = [&](std::initializer_list<std::pair<const char*, const char*>> fields) {
        CAPPParamItem item;
        for (const auto& [name, value] : fields)
            item.AddChild(name, value);
        page->ApplyRowToList(list, &item);
    };
    merge({{"username", "lina"}, {"account_state", "enabled"}});
    EXPECT_EQ(FieldOf(*page, "lina", "account_state"), "enabled");
    // The first merge may walk the four rows to learn where each user name sits. The total is kept
    // to show that the next two merges add nothing to it.
    const long long visited = page->RowsVisitedByMerges();
    EXPECT_LE(visited, 4);
    // Later merges find their row without walking the list again.
    merge({{"username", "zhangwei"}, {"user_role_name", "x"}});
    merge({{"username", "chenfang"}, {"carrier_name", "y"}});
    EXPECT_EQ(page->RowsVisitedByMerges(), visited);
    EXPECT_EQ(FieldOf(*page, "zhangwei", "user_role_name"), "x");
    // An unknown user name is a new last row; is_deleted takes a row away; no user name, nothing.
    merge({{"username", "xuchen"}, {"account_state", "enabled"}});
    // An ASSERT, because the next line reads the row at position 4, the fifth and last.
    ASSERT_EQ(grid->GetItemCount(), 5);
    EXPECT_EQ(grid->GetRowId(4), RowOfUser(*page, "xuchen"));
    merge({{"username", "lina"}, {"is_deleted", "1"}});
    EXPECT_EQ(grid->GetItemCount(), 4);
    // The right row was removed, not just any one of the five.
    EXPECT_EQ(RowOfUser(*page, "lina"), 0);
    merge({{"username", "nobody"}, {"is_deleted", "1"}});
    merge({{"account_state", "disabled"}});
    // Removing an unknown name adds no row, and fields without a user name find none.
    EXPECT_EQ(grid->GetItemCount(), 4);
    // A list queried again gets new rows; merges still land on the right one.
    (void)page->OnCommandId(0, 1978);
    // The removal was local, so the new query brings lina back. Her row is the sign to wait for,
    // because the list holds four rows both before and after.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return RowOfUser(*page, "lina") != 0; }, 10000));
    // The rows remembered from the first list no longer apply. The new row arrives with the stored
    // state, disabled, so reading "enabled" shows that the merge reached the new row and not an
    // old one.
    merge({{"username", "lina"}, {"account_state", "enabled"}});
    EXPECT_EQ(FieldOf(*page, "lina", "account_state"), "enabled");
}

} // namespace
