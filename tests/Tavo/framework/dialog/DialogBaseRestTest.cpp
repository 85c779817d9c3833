// The dialog base's remaining services: item colours that keep a given black, permissions and
// departments of the session, text formats, form and list helpers and the grid messages.

#include "DialogHarness.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/system/SysTime.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Drives CMyDialog and the free functions around it much as the program does: tests build an item
// tree, create the window from the test template, send messages or commands, and read back items,
// grid cells or the recorded request. Small dialog subclasses override virtual hooks to count or
// record calls. Where a test needs other session answers, it installs its own TestEnvironment
// subclass through InstallDialogEnvironment and puts the fixture's environment back before the
// local one goes out of scope. Items get their fields before AddItem or AddChild, because defaults
// and inherited colours are applied there, and item windows are there only after Create.
class CPlainDlg : public CMyDialog
{
  public:
    CPlainDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

// Returns an unattached item with just its kind and name set. The callers pass it to AddItem or
// AddChild and keep the raw pointer to inspect the item afterwards.
CControlItem* NewItem(const char* kind, const char* itemName)
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = itemName;
    return item;
}

class DialogBaseRestTest : public DialogTestBase
{
};

// A session with permissions, departments and an account, for the free functions.
class SessionListsEnvironment : public TestEnvironment
{
  public:
    // Hands out the address of a public member, so whatever a test adds to rights or departments
    // is what HasPermission and IsSessionDepartment look through.
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    CString GetCompanyId() const override { return "7"; }
    CString GetLoginName() const override { return "张三"; }
    CAPPParamItem rights;
    CAPPParamItem departments;
};

// A dialog with one checkable list of three columns, one for each kind of value the edit check
// tells apart. Grid column 0 holds the tick box, so child k of the list stands in grid column k +
// 1: "pieces" is child 1 and column 2.
class CGridDlg : public CMyDialog
{
  public:
    CGridDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        // Must equal the name of the list item made on the next line; the two are tied together by
        // this text alone.
        m_mainListName = "orders";
        list = NewItem("list", "orders");
        list->fmt = kFmtListCheckBoxes;
        list->value_rc = CRect(0, 0, 580, 300);
        // The second entry becomes db_type, which decides how an edited cell is compared with its
        // stored value: as text, as a whole number or as an amount.
        const char* kinds[][2] = {{"number", "string"}, {"pieces", "int"}, {"fee", "money"}};
        for (const auto& kind : kinds) {
            auto* column = NewItem("edit", kind[0]);
            column->displayname = kind[0];
            column->db_type = kind[1];
            list->AddChild(column);
        }
        AddItem(list);
    }
    // Counts the call and then lets the base do the real counting, so m_checkedCount and the check
    // limit still work while a test watches how often a recount happens.
    int CountChecked(CRZTable* record, BOOL checked) override
    {
        ++countCalls;
        return CMyDialog::CountChecked(record, checked);
    }
    // Forwards to the base like CountChecked; the counter shows whether a change to many rows
    // leads to one update or to one per row.
    void UpdateButtons() override
    {
        ++buttonUpdates;
        CMyDialog::UpdateButtons();
    }
    // Set in the constructor before the item joins the dialog. The fixture reaches the grid
    // through its window member, which Create fills.
    CControlItem* list;
    int countCalls = 0;
    int buttonUpdates = 0;
};

// Gives each test a created dialog with three records in its grid. Rows can be added only after
// Create, since the grid window has to be there to take them.
class DialogGridTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        // The cast yields null if the list's window is missing or of another class, and the check
        // after it then stops the test before the pointer is used.
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
        container = dialog.GetOrAddTableContainer(*dialog.list);
        for (const char* id : {"1", "2", "3"}) {
            auto* record = new CRZTable;
            record->SetValue("id", id);
            record->SetValue("number", CString("N") + id);
            record->SetValue("pieces", "12");
            // Stored with one decimal on purpose: "12.50" differs from it as text but is the same
            // amount, which the edit test relies on.
            record->SetValue("fee", "12.5");
            // The returned row values are kept and passed to SetCheck, GetItemText and FindRow, so
            // the tests don't assume that rows are numbered 0 to 2.
            rows.push_back(dialog.AddRecordToList(record, dialog.list, -1));
        }
    }
    void TearDown() override
    {
        // The window goes first, while the environment set up by the base fixture is still in
        // place; this is the reverse of the order in SetUp.
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CGridDlg dialog;
    CMyListCtrl* grid = nullptr;
    CRZTableContainer* container = nullptr;
    std::vector<int> rows;
};

TEST_F(DialogGridTest, CheckBeyondTheLimitIsTakenBackAtOnce)
{
    // With a limit of 2, the ticks on the first two rows stand. The third would make three, so the
    // dialog clears that box again and both the grid and m_checkedCount stay at 2.
    dialog.m_checkLimit = 2;
    for (int row : rows) {
        grid->SetCheck(row, 0, 1, 1);
        // Lets the dialog finish with this tick before the next is made, so the limit is met one
        // row at a time as with a user.
        platform::test::ProcessEvents();
    }
    EXPECT_EQ(grid->GetCheckedCount(), 2);
    EXPECT_EQ(grid->GetCheck(rows[2], 0), 0);
    EXPECT_EQ(dialog.m_checkedCount, 2);
}

TEST_F(DialogGridTest, EditedCellsCountAsChangedByValueKind)
{
    // Nonzero switches on the check of edited cells; the end of the test sets it back to 0 and
    // shows that the same kind of input is then left alone.
    dialog.m_editModify = 1;
    const struct {
        int column;
        const char* typed;
        int changed;
        const char* shown;
    } cases[] = {
        {2, "abc", 0, "12"},      // letters in an int cell: the stored value comes back
        {2, "13", 1, "13"},       //
        {3, "12.50", 0, "12.50"}, // the same amount
        {3, "x", 0, "12.5"},      //
        {1, "N1", 0, "N1"},       // text compared as text
        {1, "N9", 1, "N9"},
    };
    // The cases run in turn on one row and build on each other. "12.50" stays on show as equal to
    // the stored 12.5 without replacing it, so the "x" after it brings back "12.5" and not
    // "12.50". Changing the order changes the expected texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid->SetItemText(rows[0], c.column, c.typed);
        // The change is announced by hand after the text is set: wParam carries the id of the list
        // item, lParam the column and the row packed together, column first.
        dialog.SendMessage(WM_GRID_TEXT_CHANGED, static_cast<WPARAM>(dialog.list->id),
                           MakeGridCellParam(c.column, rows[0]));
        // Takes 1 off the grid column to get the child index, because the tick box column has no
        // child item: column 3 leads to child 2, "fee".
        RowItem* cell =
            grid->FindCellByName(grid->FindRow(rows[0]), dialog.list->GetChild(c.column - 1)->name);
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(grid->GetItemText(rows[0], c.column), c.shown);
    }
    // Outside an edit mode nothing is looked at.
    dialog.m_editModify = 0;
    // Letters in the "pieces" column, which would be replaced by the stored value if the edit mode
    // were on, as "abc" was above.
    grid->SetItemText(rows[0], 2, "zz");
    dialog.SendMessage(WM_GRID_TEXT_CHANGED, static_cast<WPARAM>(dialog.list->id),
                       MakeGridCellParam(2, rows[0]));
    EXPECT_STREQ(grid->GetItemText(rows[0], 2), "zz");
}

TEST_F(DialogGridTest, F8TogglesTheSelectedRowsCheck)
{
    // SetCurSel takes a position, while the checks below need the row value that GetSelectedItem
    // gives. A result of 0 counts as no selection and ends the test, since there would be no row
    // to toggle.
    grid->SetCurSel(1);
    const int selected = grid->GetSelectedItem();
    ASSERT_NE(selected, 0);
    // The key travels in lParam as a virtual key code. VK_F1 is 112, and 112 + 7 = 119 is VK_F8.
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_FUNCTION_KEY, VK_F1 + 7);
    platform::test::ProcessEvents();
    EXPECT_EQ(grid->GetCheck(selected, 0), 1);
    EXPECT_EQ(dialog.m_checkedCount, 1);
    // The same key again has to undo the first press, in the grid as well as in the dialog's own
    // count.
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_FUNCTION_KEY, VK_F1 + 7);
    platform::test::ProcessEvents();
    EXPECT_EQ(grid->GetCheck(selected, 0), 0);
    EXPECT_EQ(dialog.m_checkedCount, 0);
}

TEST_F(DialogGridTest, HeaderCheckRecountsEveryVisibleRow)
{
    // Adding the rows may already have raised the counter, so it starts from zero here; the
    // message must then cause exactly one count for each of the three rows.
    dialog.countCalls = 0;
    dialog.SendMessage(WM_GRID_HEADER_CHECK, static_cast<WPARAM>(dialog.list->id), MakeGridCellParam(0, 0));
    EXPECT_EQ(dialog.countCalls, 3);
    dialog.countCalls = 0;
    // Column 2 is a data column. A header message for it must not recount anything, as ticks
    // belong to column 0.
    dialog.SendMessage(WM_GRID_HEADER_CHECK, static_cast<WPARAM>(dialog.list->id), MakeGridCellParam(2, 0));
    EXPECT_EQ(dialog.countCalls, 0);
}

TEST_F(DialogGridTest, ATickOfTheHeaderRecomputesTheButtonsOnceForAllItsRows)
{
    // Brings the grid to 63 rows with the three from SetUp, enough to make an update per row stand
    // out clearly from a single one.
    for (int i = 0; i < 60; ++i) {
        auto* record = new CRZTable;
        record->SetValue("id", CString(std::to_string(100 + i).c_str()));
        rows.push_back(dialog.AddRecordToList(record, dialog.list, -1));
    }
    dialog.ShowWindow(SW_SHOW);
    // The grid takes the focus and its first row at the first press; that is not the tick's.
    grid->SetFocus();
    // Handles what showing and focusing set off before the counters are cleared, so that it isn't
    // counted with the click.
    platform::test::ProcessEvents();
    // The first click ticks every row and the second clears them all. Both directions must cost
    // one count per row and a single button update.
    for (int state : {1, 0}) {
        SCOPED_TRACE(state);
        dialog.countCalls = 0;
        dialog.buttonUpdates = 0;
        // The header's tick box, clicked as the user clicks it.
        platform::test::Click(grid->GetSafeHwnd(), POINT{6, 10});
        platform::test::ProcessEvents();
        EXPECT_EQ(grid->GetCheckedCount(), state ? static_cast<int>(rows.size()) : 0);
        EXPECT_EQ(dialog.countCalls, static_cast<int>(rows.size())); // each row counted once
        EXPECT_EQ(dialog.buttonUpdates, 1);                          // the buttons once for all
    }
}

// Names and ids must match whole: "ui_table" is the beginning of a granted right and "120" begins
// with a listed department, yet both are refused.
TEST_F(DialogBaseRestTest, PermissionsDepartmentsAndTheUsersRow)
{
    SessionListsEnvironment session;
    session.rights.AddObject("right")->AddChild("name", "ui_table_user_mg");
    session.departments.AddObject("department")->AddChild("id", "12");
    InstallDialogEnvironment(&session);
    EXPECT_TRUE(HasPermission("ui_table_user_mg"));
    EXPECT_FALSE(HasPermission("ui_table"));
    EXPECT_NE(FindPermission("ui_table_user_mg"), nullptr);
    EXPECT_TRUE(IsSessionDepartment("12"));
    EXPECT_FALSE(IsSessionDepartment("120"));

    // Rows are added from the least to the most specific, and the answer must change each time. A
    // row of company 7 beats the shared one of company 0, and a row that names the user beats the
    // company's row with a blank user name.
    CAPPParamItem rows;
    auto add = [&rows](const char* company, const char* user, const char* tag) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("company_id", company);
        row->AddChild("username", user);
        row->AddChild("tag", tag);
    };
    add("0", "", "shared");
    EXPECT_EQ(FindRowForUser(&rows)->GetChildValue("tag"), "shared");
    add("7", "", "company");
    EXPECT_EQ(FindRowForUser(&rows)->GetChildValue("tag"), "company");
    // The row holds the name in UTF-8 while the session gives it in the window's code page, so the
    // two match only if the lookup converts one of them.
    add("7", reinterpret_cast<const char*>(u8"张三"), "mine");
    EXPECT_EQ(FindRowForUser(&rows)->GetChildValue("tag"), "mine");
    // A row of another company is no fallback: with company 8 alone in the list, the result is
    // null.
    CAPPParamItem others;
    others.AddObject("item")->AddChild("company_id", "8");
    EXPECT_EQ(FindRowForUser(&others), nullptr);

    // The rights list still holds the entry at this point; without a session it must not count.
    session.session = false;
    EXPECT_FALSE(HasPermission("ui_table_user_mg"));
    // The session object is local to this test, so the fixture's environment has to be back before
    // it is destroyed.
    InstallDialogEnvironment(&environment);
}

// Alignment bits such as DT_RIGHT pass through, while 0x10000000 must not reach the result. The
// bit 0x8000000 swaps DT_SINGLELINE for DT_WORDBREAK with DT_EDITCONTROL, and DT_NOPREFIX is in
// both results, so an ampersand in a value is drawn as it is.
TEST_F(DialogBaseRestTest, TextFormatFollowsTheMultiLineFlag)
{
    CControlItem single;
    single.valuealign = 0x10000000 | DT_RIGHT;
    EXPECT_EQ(CMyDialog::GetTextFormat(&single), static_cast<UINT>(DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX));
    CControlItem multi;
    multi.valuealign = 0x10000000 | 0x8000000;
    EXPECT_EQ(CMyDialog::GetTextFormat(&multi),
              static_cast<UINT>(DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX));
}

TEST_F(DialogBaseRestTest, PictureAddressesAndChangeLogTargetsByTable)
{
    // One row serves all cases. Its ids differ, so each expected address shows which field was
    // used: 5 is the row's own id, 77 its shipping order and 31 its charge.
    CRZTable row;
    row.SetValue("id", "5");
    row.SetValue("shipping_order_id", "77");
    row.SetValue("ce_id", "0");
    row.SetValue("charge_id", "31");
    // The slash at the end of the base address must not be doubled. The receipt column sets the
    // type itself and puts rz_receipt in place of the "order" passed in.
    EXPECT_STREQ(BuildPictureUrl("http://web/", "RZ_SHIPPING_ORDER", "receipt_count", row, "order"),
                 "http://web/queryPicture.html?order_id=77&type=rz_receipt&offset=0&rows=80");
    // With ce_id at "0" the address carries the row's own id 5, although shipping_order_id is
    // filled.
    EXPECT_STREQ(BuildPictureUrl("http://web", "RZ_SHIPPING_ORDER", "ce_count", row, "order"),
                 "http://web/queryPicture.html?order_id=5&type=certificate&offset=0&rows=80");
    // This table is asked for by flow instead of type, so the empty last argument leaves no trace
    // in the address.
    EXPECT_STREQ(BuildPictureUrl("http://web", "WMS_ORDER", "pic_count", row, ""),
                 "http://web/queryPicture.html?order_id=5&flow=wms_io&offset=0&rows=80");
    // No column rule applies here, so the last argument becomes the type. Pictures of a DISPATCH
    // row hang on the shipping order, 77, whereas its change log below goes by the row's own id,
    // 5.
    EXPECT_STREQ(BuildPictureUrl("http://web", "DISPATCH", "pic_count", row, "damage"),
                 "http://web/queryPicture.html?order_id=77&type=damage&offset=0&rows=80");

    // A bill item is logged under the charge it came from, so both table and id change. The cargo
    // row has no id of its parent order: the call returns false with an empty id, yet the log
    // table is already filled in, so callers must go by the result.
    const struct {
        const char* table;
        const char* logTable;
        const char* id;
        bool ok;
    } cases[] = {
        {"RZ_SHIPPING_ORDER", "RZ_SHIPPING_ORDER", "77", true},
        {"RZ_CUSTOMER_BILL_ITEM", "CHARGE_LIST", "31", true},
        {"RZ_T_ORDER_CARGO", "RZ_T_ORDER", "", false},
        {"DISPATCH", "DISPATCH", "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        CString logTable;
        CString id;
        EXPECT_EQ(WorkOutChangeLogTarget(c.table, row, logTable, id), c.ok);
        EXPECT_STREQ(logTable, c.logTable);
        EXPECT_STREQ(id, c.id);
    }
}

TEST_F(DialogBaseRestTest, ClearingTheQueryBarKeepsItsFixedChoices)
{
    CPlainDlg dialog;
    auto* bar = NewItem("group", "query_condition");
    // One child for each outcome: "number" is emptied, "site_type" is kept because of its name,
    // and "locked" is kept because of the read-only flag set below.
    for (const char* name : {"number", "site_type", "locked"}) {
        auto* child = NewItem("edit", name);
        child->value = "x";
        bar->AddChild(child);
    }
    bar->FindItemSz("locked")->fmt = kFmtReadOnly;
    dialog.AddItem(bar);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.SendMessage(WM_COMMAND, 1565, 0);
    EXPECT_STREQ(bar->FindItemSz("number")->value, "");
    EXPECT_STREQ(bar->FindItemSz("site_type")->value, "x");
    EXPECT_STREQ(bar->FindItemSz("locked")->value, "x");
    dialog.DestroyWindow();
}

TEST_F(DialogBaseRestTest, ClockWarningShowsInTheSharedTip)
{
    CPlainDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    ASSERT_NE(theToolTip.GetSafeHwnd(), nullptr); // made by the first initialised dialog
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_CLOCK_WARNING, 0);
    EXPECT_TRUE(theToolTip.IsShowing());
    EXPECT_STREQ(theToolTip.GetText(), "您的系统时间设置可能有误，请重新设置！");
    // The tip window is shared by the whole process, so it is hidden again here and later tests
    // don't find it showing.
    theToolTip.ShowTip(CPoint(0, 0), "", FALSE);
    dialog.DestroyWindow();
}

// Five entries become three. The two separators between "a" and "b" shrink to one, and the last
// one goes because nothing follows it.
TEST_F(DialogBaseRestTest, MenuSeparatorsCollapse)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "a");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 2, "b");
    menu.AppendMenu(MF_SEPARATOR);
    CMyDialog::CollapseMenuSeparators(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_EQ(menu.GetMenuItemID(0), 1u);
    EXPECT_NE(menu.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(menu.GetMenuItemID(2), 2u);
}

TEST_F(DialogBaseRestTest, GivenBlackSurvivesDefaultsWhileUnsetColoursTakeThem)
{
    CPlainDlg dialog;
    auto* edit = NewItem("edit", "weight");
    // RGB(0, 0, 0) has the value 0, the same as a colour that was not given, so the item has to
    // remember separately that one was set. This must happen before AddItem, which fills in the
    // defaults.
    ItemFaceColor(*edit) = RGB(0, 0, 0);
    ItemHoverFaceColor(*edit) = RGB(0, 0, 0);
    dialog.AddItem(edit);
    EXPECT_TRUE(ItemFaceColor(*edit).IsSet());
    EXPECT_EQ(ItemFaceColor(*edit), RGB(0, 0, 0));
    EXPECT_EQ(ItemHoverFaceColor(*edit), RGB(0, 0, 0));
    EXPECT_EQ(ItemSelectColor(*edit), RGB(135, 206, 250)); // never given: the default

    // A child inherits its parent's colours only where it has none, black counting as one.
    CControlItem form;
    form.bk_color = RGB(9, 9, 9);
    form.text_color = RGB(1, 2, 3);
    auto* child = NewItem("edit", "number");
    child->text_color = RGB(0, 0, 0);
    // Inheritance takes place in this call, so the parent's colours and the child's own black have
    // to be set before it.
    form.AddChild(child);
    EXPECT_EQ(child->bk_color, RGB(9, 9, 9));
    EXPECT_EQ(child->text_color, RGB(0, 0, 0));
    EXPECT_TRUE(child->text_color.IsSet());

    // A copy must carry the set mark along with the value. After Reset the value is 0, just like
    // the black before it, and IsSet alone tells the two apart.
    ItemColor copy = child->text_color;
    EXPECT_TRUE(copy.IsSet());
    copy.Reset();
    EXPECT_FALSE(copy.IsSet());
    EXPECT_EQ(static_cast<COLORREF>(copy), 0u);
}

} // namespace

namespace
{

// The answers are read from public fields at each call, so a test can change an option after
// installing the environment and the dialog sees it.
class OptionsEnvironment : public TestEnvironment
{
  public:
    int GetQueryTimeRange() const override { return range; }
    CString GetBusinessKind() const override { return kind; }
    bool IsProjectEnabled() const override { return projects; }
    int range = 31;
    CString kind;
    bool projects = false;
};

// A span given by the session wins over the kind of business, as the last case shows with 7 days
// for a warehouse. At 0 the kind decides: 15 days for warehouse and e-commerce, 30 for logistics.
// From 10 March 2026, 15 days back is 23 February, as that month has 28 days.
TEST_F(DialogBaseRestTest, DateRangeStartsBackByTheSessionsSpan)
{
    const struct {
        int range;
        const char* kind;
        int days;
        const char* start;
    } cases[] = {{31, "", 31, "2026-02-07"},
                 {0, "warehouse", 15, "2026-02-23"},
                 {0, "e-commerce", 15, "2026-02-23"},
                 {0, "logistics", 30, "2026-02-08"},
                 {7, "warehouse", 7, "2026-03-03"}};
    // Fixes today's date for all cases; without it the expected dates would hold on one day only.
    const platform::test::PinnedWallClock clock(2026, 3, 10, 9, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        OptionsEnvironment options;
        options.range = c.range;
        options.kind = c.kind;
        InstallDialogEnvironment(&options);
        CPlainDlg dialog;
        CControlItem bar;
        // The result is the width used, not the right edge: 60 for the caption, 100 for each date
        // and 15 for the mark between them make 275. Starting at x = 10, the parts lie at 10 to
        // 70, 70 to 170, 170 to 185 and 185 to 285.
        const int used = dialog.AddDateRange(&bar, "日期:", 60, 100, 10, 5, 24, true);
        EXPECT_EQ(used, 60 + 15 + 200);
        const CControlItem* start = bar.FindItemSz("rz_start_date");
        const CControlItem* stop = bar.FindItemSz("rz_stop_date");
        ASSERT_TRUE(start && stop);
        EXPECT_STREQ(start->value, c.start);
        EXPECT_STREQ(stop->default_value, "2026-03-10");
        EXPECT_EQ(start->value_rc, CRect(70, 5, 170, 29));
        EXPECT_EQ(stop->name_rc, CRect(170, 5, 185, 29));
        EXPECT_EQ(stop->value_rc, CRect(185, 5, 285, 29));
        EXPECT_NE(start->fmt & 0x1000, 0u);
        // Done in every pass, because options lives only as long as one turn of the loop.
        InstallDialogEnvironment(&environment);
    }
}

TEST_F(DialogBaseRestTest, DateRangeBuiltAgainKeepsValuesAndMoves)
{
    CPlainDlg dialog;
    CControlItem bar;
    dialog.AddDateRange(&bar, "日期:", 60, 100, 0, 0, 24, false);
    bar.FindItemSz("rz_start_date")->value = "2020-01-01";
    // The second call finds the two items by name and moves them instead of adding more. The date
    // already in the box is kept, so laying a page out again does not lose what the user typed.
    dialog.AddDateRange(&bar, "日期:", 60, 100, 40, 0, 24, false);
    EXPECT_EQ(bar.GetChildCount(), 2);
    EXPECT_STREQ(bar.FindItemSz("rz_start_date")->value, "2020-01-01");
    EXPECT_EQ(bar.FindItemSz("rz_start_date")->name_rc.left, 40);
}

TEST_F(DialogBaseRestTest, ProjectComboOnlyWhenTheCompanyUsesProjects)
{
    OptionsEnvironment options;
    InstallDialogEnvironment(&options);
    CPlainDlg dialog;
    CControlItem bar;
    // With projects switched off the x position comes back unchanged, so the next control takes
    // the place the combo would have had.
    EXPECT_EQ(dialog.AddProjectCombo(&bar, 30, 2, 24), 30);
    EXPECT_EQ(bar.FindItemSz("project_name"), nullptr);
    options.projects = true;
    // Returns the next free x position, unlike AddDateRange, which returns a width: 30 + 60 for
    // the caption + 140 for the box = 230.
    EXPECT_EQ(dialog.AddProjectCombo(&bar, 30, 2, 24), 230);
    const CControlItem* combo = bar.FindItemSz("project_name");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->value_rc, CRect(90, 2, 230, 26));
    EXPECT_EQ(combo->fmt & 0x1208, 0x1208u);
    // The item is used again at its new place, 0 + 60 + 140 = 200, and the bar still has one
    // child.
    EXPECT_EQ(dialog.AddProjectCombo(&bar, 0, 2, 24), 200);
    EXPECT_EQ(bar.GetChildCount(), 1);
    InstallDialogEnvironment(&environment);
}

TEST_F(DialogBaseRestTest, LooseButtonKeepsItsIdAndChildTextComesInTheWindowCodePage)
{
    // No dialog takes this button over, so the test owns it. An id of 0 must stay 0 and not be
    // replaced by a generated one.
    std::unique_ptr<CControlItem> loose(MakeButtonItem("big_button", "确定", 0, 1, 2, 80, 32));
    EXPECT_EQ(loose->id, 0);
    EXPECT_EQ(loose->name_rc, CRect(1, 2, 81, 34));
    std::unique_ptr<CControlItem> ok(MakeButtonItem("big_button", "确定", 1911, 1, 2, 80, 32));
    EXPECT_NE(ok->fmt & 0x2, 0u);

    CControlItem form;
    auto* consignee = NewItem("edit", "consignee");
    // Values are held in UTF-8, while GetChildValueText returns them in the window's code page.
    // For a missing child or a null form it returns an empty text, so callers need no check of
    // their own.
    consignee->value = reinterpret_cast<const char*>(u8"张三");
    form.AddChild(consignee);
    EXPECT_STREQ(GetChildValueText("consignee", &form), "张三");
    EXPECT_STREQ(GetChildValueText("absent", &form), "");
    EXPECT_STREQ(GetChildValueText("consignee", nullptr), "");
}

TEST_F(DialogBaseRestTest, LargeFormFontRaisesHeightsAndColoursLaterItems)
{
    CPlainDlg dialog;
    // Has to run before AddItem: the colour it chooses is given to items as they are added.
    UseLargeFormFont(dialog);
    EXPECT_EQ(dialog.m_minItemHeight, 24);
    auto* edit = NewItem("edit", "plate");
    dialog.AddItem(edit);
    EXPECT_EQ(ItemTextColor(*edit), RGB(0, 0, 200));
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // Both captions have the same text and weight, so any difference in the measured size comes
    // from the font size. Neither item belongs to the dialog, which also leaves them without a
    // window for the line height check below.
    CControlItem small;
    small.displayname = "车牌号码";
    small.name_font_size = 9;
    small.name_font_weight = 400;
    CControlItem large;
    large.displayname = "车牌号码";
    large.name_font_size = 18;
    large.name_font_weight = 400;
    CSize smallSize;
    CSize largeSize;
    dialog.MeasureItemCaption(&small, smallSize);
    dialog.MeasureItemCaption(&large, largeSize);
    EXPECT_GT(smallSize.cx, 4);
    EXPECT_GT(largeSize.cx, smallSize.cx);
    EXPECT_GT(largeSize.cy, smallSize.cy);
    EXPECT_GT(GetItemLineHeight(edit), 0);
    EXPECT_EQ(GetItemLineHeight(&small), 0); // no window
    dialog.DestroyWindow();
}

} // namespace

namespace
{

// Both hooks record their arguments and do not call the base, so a test sees what would be shown
// or published without any form being filled.
class CFormRowDlg : public CMyDialog
{
  public:
    CFormRowDlg() : CMyDialog(kTestTemplate, nullptr) {}
    void ShowRowInForm(CControlItem* /*form*/, CAPPParamItem* row) override
    {
        shown.push_back(row->GetChildValue("number"));
    }
    void AfterRequest(const char* table, const char* api, CAPPParamItem* items) override
    {
        published.push_back(std::string(table) + " " + api + " " + items->ToJson());
    }
    std::vector<std::string> shown;
    std::vector<std::string> published;
};

TEST_F(DialogBaseRestTest, ReplyRowOfTheFormsRecordIsShownAndTheRestConsumed)
{
    CFormRowDlg dialog;
    CControlItem form;
    auto* id = NewItem("edit", "id");
    id->value = "12";
    form.AddChild(id);
    CAPPParamItem items;
    for (const auto& [rowId, number] : {std::pair{"7", "A"}, std::pair{"012", "B"}, std::pair{"12", "C"}}) {
        CAPPParamItem* row = items.AddObject("item");
        row->AddChild("id", rowId);
        row->AddChild("number", number);
    }
    // The form holds id 12. Row "7" is passed over and removed, "012" equals 12 as a number and is
    // shown, and the row with "12" stays in the list for whoever handles the reply next.
    dialog.ApplyReplyToForm(&form, &items);
    EXPECT_EQ(dialog.shown, std::vector<std::string>{"B"}); // ids compare as numbers
    EXPECT_EQ(items.children.size(), 1u);                   // the rows up to the match are used up

    // An id that is not a number matches no row. Nothing more is shown, and the remaining row must
    // not be used up.
    id->value = "abc";
    dialog.ApplyReplyToForm(&form, &items);
    EXPECT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(items.children.size(), 1u);
}

TEST_F(DialogBaseRestTest, CurrentRecordIsPublishedOnlyWhenSavedWithAnUpdatePath)
{
    CFormRowDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.m_tableName = "RZ_CUSTOMER";
    // An id of "0" stands for a record not yet saved, so the notification publishes nothing
    // although the update path is set.
    dialog.m_record.SetValue("id", "0");
    dialog.m_apiPaths[kPathUpdate] = "/api/updateRZCustomer";
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
    EXPECT_TRUE(dialog.published.empty());
    dialog.m_record.SetValue("id", "57");
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
    ASSERT_EQ(dialog.published.size(), 1u);
    EXPECT_NE(dialog.published[0].find("RZ_CUSTOMER /api/updateRZCustomer"), std::string::npos);
    EXPECT_NE(dialog.published[0].find("\"id\":\"57\""), std::string::npos);
    // Now the record is saved but has no update path, which also stops it; the count stays at the
    // one entry from before.
    dialog.m_apiPaths[kPathUpdate] = "";
    dialog.SendMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
    EXPECT_EQ(dialog.published.size(), 1u);
    dialog.DestroyWindow();
}

} // namespace

namespace
{

TEST_F(DialogBaseRestTest, PolicyFileIsAskedForOnlyWithNumberAndProduct)
{
    CPlainDlg dialog;
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    auto* form = NewItem("group", "RZ_SHIPPING_ORDER");
    form->db_type = "table";
    auto* number = NewItem("edit", "policy_number");
    number->value = "P-1";
    form->AddChild(number);
    auto* product = NewItem("edit", "product_code");
    form->AddChild(product);
    dialog.AddItem(form);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // Kept as a starting point, so that the checks measure what the command adds and not queries
    // made earlier.
    const int before = environment.queries.load();
    dialog.SendMessage(WM_COMMAND, 1421, 0);
    EXPECT_EQ(environment.queries.load(), before); // no product code yet
    product->SetValue("PICC");
    // Both values are filled now, so the same command sends exactly one request, carrying the
    // product code entered a moment ago.
    dialog.SendMessage(WM_COMMAND, 1421, 0);
    EXPECT_EQ(environment.queries.load(), before + 1);
    EXPECT_EQ(environment.lastApi, "/api/getInsurancePolicyFile");
    EXPECT_EQ(environment.lastTag, "POLICY_FILE");
    EXPECT_EQ(environment.lastRows, 50);
    EXPECT_NE(environment.lastParams.find("\"product_code\":\"PICC\""), std::string::npos);
    dialog.DestroyWindow();
}

} // namespace

namespace
{

// An account of one of the company's customers, or one of its staff.
class AccountKindEnvironment : public TestEnvironment
{
  public:
    CString GetUserType() const override { return userType; }
    CString GetCustomerName() const override { return "Acme"; }
    CString userType;
};

// A customer's account sees its own orders only: whatever its query bar holds for the customer,
// the list query and the condition it carries name the account's own customer.
TEST_F(DialogBaseRestTest, ACustomerAccountsListQueryNamesOnlyItsOwnCustomer)
{
    // A customer's account gets its own name sent whether the box holds another name or nothing.
    // Staff keep what they typed, which shows that the replacement depends on the user type.
    const struct {
        const char* userType;
        const char* typed;
        const char* sent;
    } cases[] = {
        {"custom", "Other", "Acme"},
        {"custom", "", "Acme"},
        {"staff", "Other", "Other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.userType) + " typed '" + c.typed + "'");
        AccountKindEnvironment account;
        account.userType = c.userType;
        InstallDialogEnvironment(&account);
        CPlainDlg dialog;
        dialog.m_apiPaths[kPathMainQuery] = "/api/queryRZOrder";
        auto* bar = NewItem("group", "query_condition");
        auto* customer = NewItem("edit", "customer_name");
        customer->value = c.typed;
        bar->AddChild(customer);
        dialog.AddItem(bar);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        // The name has to be right in two places of the one request, at the top level and inside
        // "condition"; replacing just one of them would leave the two contradicting each other.
        dialog.QueryList(0, 0, 0, nullptr, nullptr);
        ASSERT_EQ(account.queries.load(), 1);
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, account.lastParams.c_str(), 0);
        EXPECT_EQ(sent.GetChildValue("customer_name"), c.sent) << account.lastParams;
        const CAPPParamItem* condition = sent.FindChild("condition");
        ASSERT_NE(condition, nullptr) << account.lastParams;
        EXPECT_EQ(condition->GetChildValue("customer_name"), c.sent) << account.lastParams;
        // Searches the raw request too, so the typed name can't slip through under some other key.
        // The staff case is left out, as there the name is meant to be sent.
        if (std::string(c.sent) != "Other") {
            EXPECT_EQ(account.lastParams.find("Other"), std::string::npos) << account.lastParams;
        }
        dialog.DestroyWindow();
        InstallDialogEnvironment(&environment);
    }
}

} // namespace
