// The expense types against the fake service: the manager's buttons by right, 删除 following the
// rows acted on and deleting without invalidation, a row opened in the editor by its id, and the
// editor's accounting item chosen in the picker filling code, name and direction, the code sent
// with the type though it is not shown.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceClaims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Drives the expense type manager and editor as real windows over the fake service, then checks
// the controls, the requests posted and the stored records. OpenManager returns only after its
// wait for the expected rows, because the list fills while messages are pumped. Rights must be
// granted before the manager is opened, and answers to modal dialogs must be queued before the
// command that raises them. The table definitions are shared by the whole process, while a dialog
// creator registered by a test is reset after it.
class ExpenseTypeTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The container is global, so definitions already loaded by another suite are kept; they
        // are loaded from a cleared container only when this table is absent.
        if (theTableContainer.FindUITable("ui_table_rz_expense_type") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override { ListPageSampleTest::SetUp(); }
    void TearDown() override
    {
        // A creator registered by a test may capture that test's locals by reference, so it must
        // not stay registered once the test body has returned.
        RegisterDialogCreator("CRZExpenseTypeDlg", {});
        ListPageSampleTest::TearDown();
    }
    // The row count must match exactly, so a test that expects another number of records has to
    // pass it. The checks are EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value; after a failure the manager is still returned.
    std::unique_ptr<CRZExpenseTypeMgDlg> OpenManager(size_t rows = 5)
    {
        auto manager = std::make_unique<CRZExpenseTypeMgDlg>(&host);
        manager->SetDialogSize(1000, 700);
        EXPECT_TRUE(manager->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = manager->GetMainListControl();
                return grid != nullptr && grid->GetItemCount() == static_cast<int>(rows);
            },
            10000));
        return manager;
    }
    // Returns the grid's row id, not the position, or 0 when no record has this id. SetCheck takes
    // the result as it is, while SetCurSel needs it converted with GetRowIndex.
    static int RowOfType(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    // False covers a control that is not found, one without a window and one that is disabled.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(ExpenseTypeTest, TheManagersButtonsFollowTheRights)
{
    // Buttons close up to the left: 删除 stands at 140 alone and moves to 210 when 添加 takes 140. The
    // update right is enough to bring 添加, as the last case has no insert right.
    const struct {
        std::vector<const char*> rights;
        int addX;    // 0: no 添加
        int deleteX; // 0: no 删除
    } cases[] = {
        {{}, 0, 0},
        {{"expense_type_delete"}, 0, 140},
        {{"expense_type_insert"}, 140, 0},
        {{"expense_type_update", "expense_type_delete"}, 140, 210},
    };
    for (const auto& c : cases) {
        // The session outlives the loop pass, so rights from the previous case would otherwise add
        // to this one.
        session.rights.children.clear();
        for (const char* right : c.rights)
            session.Grant(right);
        auto manager = OpenManager();
        CControlItem* add = manager->FindItemById(kCmdAdd);
        CControlItem* remove = manager->FindItemById(kCmdDelete);
        EXPECT_EQ(add != nullptr ? add->name_rc.left : 0, c.addX);
        EXPECT_EQ(remove != nullptr ? remove->name_rc.left : 0, c.deleteX);
        manager->DestroyWindow();
    }
}

TEST_F(ExpenseTypeTest, DeleteFollowsTheRowsActedOnAndNeedsNoInvalidation)
{
    session.Grant("expense_type_delete");
    auto manager = OpenManager();
    CMyListCtrl* grid = manager->GetMainListControl();
    // After the sequence column: name, kind, item code, item name and direction, in this order.
    std::vector<std::string> columns;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index); column && column->m_item)
            columns.push_back(column->Name().str());
    EXPECT_EQ(columns, (std::vector<std::string>{"seq", "name", "expense_type", "accounting_item_code",
                                                 "accounting_item_name", "dir"}));
    // With no current row and nothing ticked there is nothing to act on, so the button must be
    // off. The tick below then enables it without any row being selected.
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    manager->UpdateButtons();
    EXPECT_FALSE(Enabled(*manager, 1903));
    grid->SetCheck(RowOfType(*manager, "7303"), 0, 1);
    manager->UpdateButtons();
    EXPECT_TRUE(Enabled(*manager, 1903));

    // The answer is set up first because the question comes up inside the command call.
    AnswerQuestion(true);
    (void)manager->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteExpenseType"));
    // The request carries the id alone, and one item for the one ticked row.
    EXPECT_EQ(ItemsSentTo("/api/deleteExpenseType"), (SentItems{{"id=7303"}}));
    EXPECT_FALSE(fake.RecordStore().Find(kExpenseTypeRecords, "7303"));
}

TEST_F(ExpenseTypeTest, EnterOpensTheTypeByItsIdAndAddOpensANewOne)
{
    session.Grant("expense_type_insert");
    std::vector<DialogOpenArgs> opened;
    // Recording the arguments and returning null lets the test see what would be opened without
    // creating an editor.
    RegisterDialogCreator("CRZExpenseTypeDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    auto manager = OpenManager();
    CMyListCtrl* grid = manager->GetMainListControl();
    grid->SetCurSel(grid->GetRowIndex(RowOfType(*manager, "7302")));
    platform::test::ProcessEvents();
    manager->OnListActivate(0, 0);
    (void)manager->OnCommandId(0, 1912);
    // Fatal on purpose, since the lines below index both entries.
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].GetField("id"), "7302");
    EXPECT_FALSE(opened[0].newRecord);
    EXPECT_TRUE(opened[1].newRecord);
    // A new type must lack the id field altogether; an empty id would fail here.
    EXPECT_FALSE(opened[1].HasField("id"));
}

TEST_F(ExpenseTypeTest, TheChosenAccountingItemFillsCodeNameAndDirectionAndTheCodeIsSent)
{
    auto editor = std::make_unique<CRZExpenseTypeDlg>(&host);
    editor->SetDialogSize(380, 480);
    editor->m_editNew = 1;
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The command below does not return until the picker closes, so the choice and the EndDialog
    // have to be queued beforehand and run inside its modal loop.
    platform::test::PushModalAction([](HWND box) {
        auto* picker = dynamic_cast<CSelectAccountingItemDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        CRZTable chosen;
        chosen.SetValue("code", "660101");
        chosen.SetValue("name", Utf8Text(u8"运输费").c_str());
        chosen.SetValue("dir", "out");
        picker->SetChoice(&chosen);
        picker->EndDialog(IDOK);
    });
    (void)editor->OnCommandId(0, 1507);
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "accounting_item_code"), "660101");
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "accounting_item_name"),
              Utf8Text(u8"运输费").c_str());
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "dir"), "out");

    // A cancelled pick changes nothing.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    (void)editor->OnCommandId(0, 1507);
    // The cancelled picker leaves the earlier code in place instead of clearing it.
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "accounting_item_code"), "660101");

    // The type's own name is a separate field from the accounting item's name, which the pick has
    // filled.
    editor->FindItemIn(CRZExpenseTypeDlg::kTable, "name")->SetValue(Utf8Text(u8"运输杂费").c_str());
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertExpenseType"));
    const SentItems sent = ItemsSentTo("/api/insertExpenseType");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "accounting_item_code=660101"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "dir=out"), sent[0].end());
    // The test never enters a department, so this value has to be added on the way to the request.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "department_id=12"), sent[0].end());
}

TEST_F(ExpenseTypeTest, AStoredTypeIsReadAgainByItsIdAndShownReadOnly)
{
    auto editor = std::make_unique<CRZExpenseTypeDlg>(&host);
    editor->SetDialogSize(380, 480);
    // The id has to be known before Create, as the test does nothing else to start the read.
    editor->SetRecordId("7304");
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The record arrives after Create has returned; a filled accounting item code is the sign that
    // it has been applied.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !editor->GetItemValue(CRZExpenseTypeDlg::kTable, "accounting_item_code").IsEmpty(); },
        20000));
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "accounting_item_code"), "660104");
    EXPECT_EQ(editor->GetItemValue(CRZExpenseTypeDlg::kTable, "name"), Utf8Text(u8"维修费").c_str());
    CAPPParamItem asked;
    const auto calls = fake.CallsTo("/api/queryExpenseType");
    // Guards the back() call, which is undefined on an empty list.
    ASSERT_FALSE(calls.empty());
    (void)ParseJsonText(&asked, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    EXPECT_EQ(asked.GetChildValue("id"), "7304");
    // Read-only until 修改.
    EXPECT_EQ(editor->FindItemIn(CRZExpenseTypeDlg::kTable, "name")->state & 0x4U, 0U);
    (void)editor->OnCommandId(0, 1938);
    // The same bit was clear before the command, so it is the command that opens the field for
    // editing.
    EXPECT_NE(editor->FindItemIn(CRZExpenseTypeDlg::kTable, "name")->state & 0x4U, 0U);
}

} // namespace
