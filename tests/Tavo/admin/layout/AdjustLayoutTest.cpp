// The column layout editor against the stand-in: 已选列表 from the grid's columns (row numbers
// left out, sub-columns after their group), 备选列表 from the service or else the registry
// without what is selected, rows moved across and up and down with the buttons following,
// 使用默认, the result handed back in display order, an empty result, and the opener's rebuild
// putting a sub-column without its group at the top level.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/layout/AdjustUIDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Builds a small grid item, opens the layout editor on it and works the editor through its
// controls, reading both lists back as column codes. The helpers address rows by code instead of
// position, so a test can make a row current, press a button and compare the resulting order. The
// selected list is there as soon as the editor is open, while the available list follows the
// answer to a query, so tests pump events until it fills. Pressing 1911 puts the choice into
// m_result, which the last test feeds to the opener's rebuild. The registry of table definitions
// is shared by the whole process and is loaded once.
class AdjustLayoutTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Another suite in the same process may have loaded the definitions already; they are
        // loaded only when this table is missing, and Clear makes that load start from an empty
        // registry.
        if (theTableContainer.FindUITable("ui_table_account") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The opener's grid: row numbers, two columns and a group of two.
    CControlItem* AddTargetGrid()
    {
        auto* list = new CControlItem;
        // The two names differ on purpose of lookup: account_test_table is the code the service is
        // asked for, ui_table_account the registered table that SetUpTestSuite makes sure is
        // loaded.
        list->type = "list";
        list->name = "account_test_table";
        list->ui_table = "ui_table_account";
        // The width is carried as the right edge of a rectangle starting at 0, so 90 gives a
        // column 90 wide. The item is returned so that a group can serve as the parent of further
        // columns.
        const auto column = [](CControlItem* parent, const char* name, const char* caption, int width) {
            CControlItem* item = parent->AddItem(name, caption, "", "string", "edit", 0);
            item->name_rc.SetRect(0, 0, width, 0);
            return item;
        };
        (void)column(list, "seq", "序号", 40);
        (void)column(list, "username", "用户帐号", 90);
        (void)column(list, "account_state", "帐号状态", 70);
        // The group is as wide as its two sub-columns together: 80 + 80 = 160.
        CControlItem* group = column(list, "employee", "员工", 160);
        (void)column(group, "employee_name", "员工姓名", 80);
        (void)column(group, "employee_job_number", "工号", 80);
        host.AddItem(list);
        return list;
    }
    std::unique_ptr<CAdjustUIDlg> OpenEditor(CControlItem* target)
    {
        auto editor = std::make_unique<CAdjustUIDlg>(&host);
        // Target, opener and size are set before Create, because the tests read the selected list
        // right after this helper returns.
        editor->SetTargetList(target);
        editor->SetOpener(&host);
        editor->SetDialogSize(600, 700);
        // A fatal ASSERT only compiles in a function returning void, so a failed Create is
        // recorded here and the editor is still returned.
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    static std::vector<std::string> Codes(CMyDialog& dialog, const char* list)
    {
        std::vector<std::string> codes;
        CMyListCtrl* grid = dialog.FindItem(list) != nullptr ? ListGridOfItem(dialog, list) : nullptr;
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            // Records are reached by row id, not by display position, so the position is
            // translated first.
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            codes.push_back(record != nullptr ? record->GetValue("code").str() : "<none>");
        }
        return codes;
    }
    static CMyListCtrl* ListGridOfItem(CMyDialog& dialog, const char* list)
    {
        const CControlItem* item = dialog.FindItem(list);
        // An item whose window is not yet created, or is another kind of control, gives null.
        return item != nullptr ? dynamic_cast<CMyListCtrl*>(item->window) : nullptr;
    }
    // Makes the row with this code current and brings the buttons up to date. A code that matches
    // no row, such as "", clears the current row; if a code occurred twice, the last one would
    // win. The list must have its grid.
    static void MakeCurrent(CMyDialog& dialog, const char* list, const char* code)
    {
        CMyListCtrl* grid = ListGridOfItem(dialog, list);
        const std::vector<std::string> codes = Codes(dialog, list);
        int position = -1;
        for (size_t n = 0; n < codes.size(); ++n)
            if (codes[n] == code)
                position = static_cast<int>(n);
        grid->SetCurSel(position);
        // Pending selection events are handled before the buttons are recomputed, so Enabled reads
        // the state for the new row.
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    // A button that is not found or has no window counts as disabled, so only a true result shows
    // that it exists.
    static bool Enabled(CMyDialog& dialog, const char* name)
    {
        const CControlItem* button = dialog.FindItem(name);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Sends the command straight to the dialog by the button's id, without looking at whether the
    // button is enabled. The name must exist.
    static int Press(CMyDialog& dialog, const char* name)
    {
        return dialog.OnCommandId(0, dialog.FindItem(name)->id);
    }
};

TEST_F(AdjustLayoutTest, TheGridsColumnsAreSelectedAndTheRestOfferedFromTheRegistry)
{
    auto editor = OpenEditor(AddTargetGrid());
    // seq is missing here although it is the grid's first column, and both sub-columns directly
    // follow employee.
    EXPECT_EQ(Codes(*editor, CAdjustUIDlg::kSelected),
              (std::vector<std::string>{"username", "account_state", "employee", "employee_name",
                                        "employee_job_number"}));
    const CMyListCtrl* selected = ListGridOfItem(*editor, CAdjustUIDlg::kSelected);
    // Row 3 is employee_name, after username (0), account_state (1) and employee (2).
    EXPECT_EQ(selected->GetItemData(selected->GetRowId(3))->GetValue("parent_code"), "employee");
    // The service knows no layout of this grid: the registry offers the rest.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Codes(*editor, CAdjustUIDlg::kAvailable).empty(); }, 10000));
    const FakeCall query = fake.CallsTo("/api/queryUITableUser").back();
    // This is a plain text match, so it depends on the request being written without spaces.
    EXPECT_NE(query.json.find(R"("rz_query_type":"all")"), std::string::npos) << query.json;
    EXPECT_NE(query.json.find(R"("code":"account_test_table")"), std::string::npos) << query.json;
    const std::vector<std::string> available = Codes(*editor, CAdjustUIDlg::kAvailable);
    // seq is checked as well: it is not among the selected columns, yet it must not turn up as one
    // that can be added.
    for (const char* code : {"username", "account_state", "employee_name", "seq"})
        EXPECT_EQ(std::count(available.begin(), available.end(), code), 0) << code;
    // scanner_name is registered for the table but absent from the grid, so it is offered, and
    // exactly once.
    EXPECT_EQ(std::count(available.begin(), available.end(), "scanner_name"), 1);
    // The window is destroyed while the editor object is still whole, so its handlers can still
    // run during the teardown.
    editor->DestroyWindow();
}

TEST_F(AdjustLayoutTest, TheServicesColumnsAreOfferedWithoutTheSelectedOnes)
{
    // The answer has to be in place before the editor opens and asks. It names three columns, of
    // which username is already selected, leaving the two awaited below.
    fake.ServePath("/api/queryUITableUser", [](const CAPPParamItem&) {
        return std::string(
            R"({"code":"0","items":[{"code":"account_test_table","UI_TABLE_ITEM":[)"
            R"({"code":"username","name":"u"},{"code":"carrier_name","name":"c","width":"220"},)"
            R"({"code":"customer_name","name":"k"}]}]})");
    });
    auto editor = OpenEditor(AddTargetGrid());
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Codes(*editor, CAdjustUIDlg::kAvailable).size() == 2; }, 10000));
    // The offered columns keep the order of the service's answer.
    EXPECT_EQ(Codes(*editor, CAdjustUIDlg::kAvailable),
              (std::vector<std::string>{"carrier_name", "customer_name"}));
    editor->DestroyWindow();
}

TEST_F(AdjustLayoutTest, RowsMoveAcrossAndUpAndDownAndTheResultKeepsTheirOrder)
{
    auto editor = OpenEditor(AddTargetGrid());
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Codes(*editor, CAdjustUIDlg::kAvailable).empty(); }, 10000));
    // Nothing current: no button.
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "");
    // Both lists are cleared because select depends on a row in one list and remove on a row in
    // the other.
    MakeCurrent(*editor, CAdjustUIDlg::kAvailable, "");
    for (const char* button : {"select", "remove", "up", "down"})
        EXPECT_FALSE(Enabled(*editor, button)) << button;
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "username");
    EXPECT_TRUE(Enabled(*editor, "remove"));
    // username is the first row, so it can only go down; the last row, employee_job_number, is the
    // opposite case.
    EXPECT_FALSE(Enabled(*editor, "up"));
    EXPECT_TRUE(Enabled(*editor, "down"));
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "employee_job_number");
    EXPECT_FALSE(Enabled(*editor, "down"));
    // A column lands above the current row of 已选列表.
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "account_state");
    // Each list keeps its own current row: account_state stays current in the selected list and
    // marks where scanner_name goes in. It was at position 1, which the new row takes, pushing it
    // to 2.
    MakeCurrent(*editor, CAdjustUIDlg::kAvailable, "scanner_name");
    EXPECT_TRUE(Enabled(*editor, "select"));
    (void)Press(*editor, "select");
    EXPECT_EQ(Codes(*editor, CAdjustUIDlg::kSelected),
              (std::vector<std::string>{"username", "scanner_name", "account_state", "employee",
                                        "employee_name", "employee_job_number"}));
    const std::vector<std::string> left = Codes(*editor, CAdjustUIDlg::kAvailable);
    EXPECT_EQ(std::count(left.begin(), left.end(), "scanner_name"), 0);
    // The group row moves alone.
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "employee");
    (void)Press(*editor, "up");
    (void)Press(*editor, "up");
    // employee went from position 3 to 1 in two steps, passing account_state and then
    // scanner_name. Its sub-columns stayed at 4 and 5, so a group and its sub-columns need not be
    // adjacent.
    EXPECT_EQ(Codes(*editor, CAdjustUIDlg::kSelected),
              (std::vector<std::string>{"username", "employee", "scanner_name", "account_state",
                                        "employee_name", "employee_job_number"}));
    // Out again, to the end of 备选列表 when it has no current row.
    MakeCurrent(*editor, CAdjustUIDlg::kAvailable, "");
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "account_state");
    (void)Press(*editor, "remove");
    EXPECT_EQ(Codes(*editor, CAdjustUIDlg::kAvailable).back(), "account_state");
    (void)editor->OnCommandId(0, 1911);
    // Six rows were selected and account_state was removed, so five remain. The check is fatal
    // because children[3] is read below.
    ASSERT_EQ(editor->m_result.children.size(), 5U);
    std::vector<std::string> result;
    for (const auto& item : editor->m_result.children)
        result.push_back(item->GetChildValue("code"));
    EXPECT_EQ(result, (std::vector<std::string>{"username", "employee", "scanner_name", "employee_name",
                                                "employee_job_number"}));
    // employee_name no longer stands next to its group but still names it as parent, since
    // employee is itself among the chosen columns.
    EXPECT_EQ(editor->m_result.children[3]->GetChildValue("parent_code"), "employee");
    editor->DestroyWindow();
}

TEST_F(AdjustLayoutTest, UseDefaultDiscardsTheMovesAndAnEmptyChoiceIsAnEmptyResult)
{
    auto editor = OpenEditor(AddTargetGrid());
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Codes(*editor, CAdjustUIDlg::kAvailable).empty(); }, 10000));
    (void)editor->OnCommandId(0, kCmdUseDefault);
    const std::vector<std::string> defaults = Codes(*editor, CAdjustUIDlg::kSelected);
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(defaults.empty());
    EXPECT_EQ(defaults.front(), "username");
    // The default selects every column there is to offer, so nothing is left for the other list.
    EXPECT_TRUE(Codes(*editor, CAdjustUIDlg::kAvailable).empty());
    // Each pass removes the first row, so the loop ends only if remove really shortens the list.
    while (!Codes(*editor, CAdjustUIDlg::kSelected).empty()) {
        // The pointer comes from a temporary vector, which lives until the end of this call and no
        // longer.
        MakeCurrent(*editor, CAdjustUIDlg::kSelected,
                    Codes(*editor, CAdjustUIDlg::kSelected).front().c_str());
        (void)Press(*editor, "remove");
    }
    (void)editor->OnCommandId(0, 1911);
    EXPECT_TRUE(editor->m_result.children.empty());
    editor->DestroyWindow();
    // Without a target both lists stay empty.
    auto none = OpenEditor(nullptr);
    // Outstanding work is finished first, so that the lists are empty for good and not merely
    // unfilled so far.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(Codes(*none, CAdjustUIDlg::kSelected).empty());
    EXPECT_TRUE(Codes(*none, CAdjustUIDlg::kAvailable).empty());
    none->DestroyWindow();
}

TEST_F(AdjustLayoutTest, ASubColumnChosenWithoutItsGroupIsHandedBackAtTheTopLevel)
{
    CControlItem* list = AddTargetGrid();
    auto editor = OpenEditor(list);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Codes(*editor, CAdjustUIDlg::kAvailable).empty(); }, 10000));
    MakeCurrent(*editor, CAdjustUIDlg::kSelected, "employee");
    (void)Press(*editor, "remove");
    (void)editor->OnCommandId(0, 1911);
    std::vector<std::string> parents;
    for (const auto& item : editor->m_result.children)
        parents.push_back(item->GetChildValue("code") + "/" + item->GetChildValue("parent_code"));
    // Each entry is code, slash, parent code, so nothing after the slash means top level. With
    // employee removed, its two sub-columns lose the parent they would otherwise name.
    EXPECT_EQ(parents, (std::vector<std::string>{"username/", "account_state/", "employee_name/",
                                                 "employee_job_number/"}));
    // Only the window goes here; m_result belongs to the editor object, which must live on until
    // the rebuild below has read it.
    editor->DestroyWindow();
    // The grid built from it keeps the column.
    host.BuildColumnsFromLayout(list, &editor->m_result);
    const CControlItem* kept = list->FindItemSz("employee_name");
    ASSERT_NE(kept, nullptr);
    // The column was a child of the group in the original grid; after the rebuild it hangs
    // directly under the list.
    EXPECT_EQ(kept->parent, list);
}

} // namespace
