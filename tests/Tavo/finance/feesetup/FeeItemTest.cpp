// The fee items of an expense type against the fake service: the list request, the buttons by
// right and by rows, and a new item saved once under the manager's expense type and listed.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/FeeSetupCreators.h"
#include "Tavo/finance/feesetup/RZFeeItemDlg.h"
#include "Tavo/finance/feesetup/RZFeeItemMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/finance/feesetup/FeeSetupTestWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// These tests open the fee item manager for expense type 7302 through the dialog factory and
// compare its requests, grid and buttons with what the fake service holds. OpenManager is the
// common path: it fills the opening arguments, creates the window and pumps messages until the
// grid has the expected number of rows. Both tests grant their rights before calling it, because
// the buttons are checked against those rights. Grid and Enabled then read the live controls, and
// the second test opens an editor on top of the manager and follows its save into the service's
// record store.
class FeeItemTest : public ListPageSampleTest
{
  protected:
    ItemWindowsScope itemWindows;
    CFeeSetupTestWindows windows;

    // The table container is global, so the definitions are loaded only if the manager's layout is
    // not there yet. Clearing first means the load starts from an empty container.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZFeeItemMgDlg::kLayout) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The item windows go in before the base set-up, so they are in place for anything it
        // builds.
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
    }
    void TearDown() override { ListPageSampleTest::TearDown(); }
    // The row count is what the service should return for type 7302, and the wait fails if the
    // grid never reaches it. The checks in here are EXPECT because ASSERT needs a function
    // returning void, so a failure is recorded but the test still goes on with the manager.
    std::unique_ptr<CRZFeeItemMgDlg> OpenManager(size_t rows)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1000;
        args.height = 700;
        args.SetField("expense_type_id", "7302");
        // The picker hands the type's name as the service wrote it.
        args.SetField("name", Utf8Text(u8"油费").c_str());
        // The creators must be registered before the next call, which finds the dialog by its name
        // as a string.
        RegisterFeeSetupCreators();
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZFeeItemMgDlg", args);
        // Ownership moves from the base pointer to a typed one. The static_cast is not checked at
        // run time, so the name above and the type here must stay in step.
        auto manager = std::unique_ptr<CRZFeeItemMgDlg>(static_cast<CRZFeeItemMgDlg*>(made.release()));
        EXPECT_TRUE(manager->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The null test comes first because the condition runs repeatedly and the grid may
                // not exist on the early rounds.
                return Grid(*manager) != nullptr &&
                       static_cast<size_t>(Grid(*manager)->GetItemCount()) == rows;
            },
            10000));
        // Filled rows do not prove that the rest of the work has ended, so the helper also waits
        // for that before handing the manager over.
        EXPECT_TRUE(WaitUntilDone());
        return manager;
    }
    // Gives null when the list item is missing, has no window or is another kind of control, so it
    // can be polled while the dialog is still being built.
    static CMyListCtrl* Grid(CRZFeeItemMgDlg& manager)
    {
        CControlItem* list = manager.FindItem(CRZFeeItemMgDlg::kList);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // A missing button also gives false, so a test that expects a disabled button has to prove
    // first that the button exists.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(FeeItemTest, TheListAsksForTheTypesItemsAndDeleteFollowsTheRows)
{
    session.Grant("fee_item_delete");
    auto manager = OpenManager(2);
    const FakeCall query = fake.CallsTo("/api/queryFeeItem").front();
    // The search is for raw JSON text with its quotes, so an empty department_id must be sent as
    // an empty string and not left out.
    for (const char* field : {"\"department_id\":\"\"", "\"expense_type_id\":\"7302\""})
        EXPECT_NE(query.json.find(field), std::string::npos) << field << "\n" << query.json;
    EXPECT_EQ(manager->FindItem("expense_type_name")->GetValue().str(), Utf8Text(u8"油费"));
    std::vector<std::string> columns;
    for (const CControlItem* column : manager->FindItem(CRZFeeItemMgDlg::kList)->GetChildren())
        if (column->name != "seq")
            columns.push_back(column->name.str());
    // Vectors compare in order, so this fixes the sequence of the columns as well as their names.
    EXPECT_EQ(columns, (std::vector<std::string>{"fee_type", "fee_name", "price", "quantity", "unit"}));

    // Delete alone takes the first place; nothing current or ticked leaves it off.
    EXPECT_EQ(manager->FindItemById(kCmdAdd), nullptr);
    ASSERT_NE(manager->FindItemById(kCmdDelete), nullptr);
    // 140 is where Add stands in the next test, which has both rights and finds Delete 70 px
    // further on, at 210.
    EXPECT_EQ(manager->FindItemById(kCmdDelete)->name_rc.left, 140);
    CMyListCtrl* grid = Grid(*manager);
    // A current row or a tick is enough to enable Delete, so both must be cleared to see it off.
    grid->SetCurSel(-1);
    grid->UncheckAll();
    manager->UpdateButtons();
    EXPECT_FALSE(Enabled(*manager, 1903));
    // SetCheck wants a row id, so position 1 is translated first. No row is current at this point,
    // so the tick alone must enable the button.
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    manager->UpdateButtons();
    EXPECT_TRUE(Enabled(*manager, 1903));
    grid->UncheckAll();
    // Now the reverse: no ticks and a current row. Pending events are handled before the buttons
    // are updated, so the selection has settled.
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    manager->UpdateButtons();
    EXPECT_TRUE(Enabled(*manager, 1903));
}

TEST_F(FeeItemTest, ANewItemGoesOnceUnderTheManagersTypeAndIsListed)
{
    session.Grant("fee_item_insert");
    session.Grant("fee_item_delete");
    auto manager = OpenManager(2);
    EXPECT_EQ(manager->FindItemById(kCmdAdd)->name_rc.left, 140);
    EXPECT_EQ(manager->FindItemById(kCmdDelete)->name_rc.left, 210);

    CRZFeeItemDlg editor(manager.get());
    // The new-record mark and the type id are set before Create, so the editor already has them
    // while it builds its form.
    editor.m_editNew = 1;
    editor.m_record.SetValue("expense_type_id", "7302");
    editor.SetDialogSize(380, 480);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, manager.get()));
    CControlItem* form = editor.FindItem(CRZFeeItemDlg::kTable);
    ASSERT_NE(form, nullptr);
    form->FindItemSz("fee_type")->SetValue("adblue");
    form->FindItemSz("fee_name")->SetValue(Utf8Text(u8"车用尿素").c_str());
    form->FindItemSz("price")->SetValue("4.5");
    (void)editor.OnCommandId(0, 1901);
    (void)editor.OnCommandId(0, 1901);
    // Two save commands went out back to back with no events handled between them, so the second
    // arrived while the first was still in flight and must be dropped.
    ASSERT_TRUE(AwaitPost("/api/insertFeeItem"));
    // Counting waits until the save has ended, so that a wrongly sent second post would have time
    // to show up.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor.IsSaveInFlight(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertFeeItem").size(), 1U);
    const SentItems sent = ItemsSentTo("/api/insertFeeItem");
    ASSERT_EQ(sent.size(), 1U);
    // Type and department are not entered in the form above, yet the sent row must carry them.
    for (const char* field : {"expense_type_id=7302", "department_id=12", "fee_type=adblue", "price=4.5"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    const auto rows = FeeItemRows(fake.RecordStore());
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const auto& row) {
                                // The count guard is needed because at throws for a row without
                                // the key. The two rows listed at the start plus the new one make
                                // three.
                                return row.count("expense_type_id") != 0 &&
                                       row.at("expense_type_id") == "7302";
                            }),
              3);
    editor.DestroyWindow();
}

} // namespace
