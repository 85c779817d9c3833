// The charges and expenses of a warehouse order on the fake service: both pages as tabs of a
// real stock-in editor, their buttons by the insert and batch rights and the current row, the
// batch actions, and the batch entry whose saved fees reach the page while the entry is open.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// EnabledButtons and ExistingButtons probe exactly these ids, so the expected sets below say
// nothing about a button that is not listed here.
constexpr int kFeeButtonIds[] = {1900, 1545, 1548, 1544, 1977};

// Adds the order page helpers to the shared fee fixture. A test grants rights, opens a page, waits
// for its rows, makes a row current and then compares sets of button ids.
class WmsOrderFeeGridTest : public WmsFeeTest
{
  protected:
    // Called before the page or editor opens, because the rights decide which buttons are made,
    // not just which are enabled. The sorting insert right is not in this list, so the sorting
    // test grants its own.
    void GrantAll()
    {
        for (const char* right :
             {"wms_order_in_charge_query", "wms_order_in_charge_insert", "charge_verify", "charge_unverify",
              "charge_invalid", "v2_expense_verify", "v2_expense_unverify", "v2_expense_invalid"})
            fees.Grant(right);
    }
    // A fee page alone in the host for the order record.
    template <class Page> std::unique_ptr<Page> OpenFeePage(GridFields order)
    {
        // orderRecord belongs to the fixture and keeps what an earlier call in the same test put
        // there. A test that opens several pages therefore has to give every field that may
        // differ, as the button cases do with both flags.
        for (const auto& [name, value] : order)
            orderRecord.SetValue(name, value);
        auto page = std::make_unique<Page>(nullptr);
        page->SetDialogSize(1200, 360);
        // The order goes in before Create, since its type decides the list name and the insert
        // right, and its id decides whether fees are asked for at all.
        page->SetParentRecord(orderRecord);
        // EXPECT rather than ASSERT, because a fatal gtest assertion may only stand in a function
        // returning void.
        EXPECT_TRUE(page->Create(CRZWMSOrderListSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1200, 360);
        return page;
    }
    // Waits for exactly that many rows, and also copes with a list control that is not there yet.
    // A surplus row lets the wait run out and gives false, just as a missing one does.
    static bool AwaitRows(CMyDialog& page, int rows)
    {
        return platform::test::PumpUntil(
            [&] { return page.GetMainListControl() && page.GetMainListControl()->GetItemCount() == rows; },
            10000);
    }
    // Walks the positions but returns the row id, which is what GetItemData and GetItemValueByName
    // take. A result of 0 means that no row holds that record.
    static int RowWithId(CMyListCtrl& grid, const char* id)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            if (grid.GetItemData(grid.GetRowId(pos))->GetValue("id") == id)
                return grid.GetRowId(pos);
        return 0;
    }
    // SetCurSel takes a position, so the row id is turned back into an index first. An id that is
    // not in the grid is not reported here, which is why callers wait for the rows beforehand.
    static void MakeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        (void)grid->SetCurSel(grid->GetRowIndex(RowWithId(*grid, id)));
        // Pending events run before the explicit UpdateButtons, so the states read afterwards
        // belong to the newly current row.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A disabled button and one that was never made are both left out of this set; ExistingButtons
    // tells the two apart.
    static std::set<int> EnabledButtons(CMyDialog& page)
    {
        std::set<int> on;
        for (const int id : kFeeButtonIds)
            if (Enabled(page, id))
                on.insert(id);
        return on;
    }
    static std::set<int> ExistingButtons(CMyDialog& page)
    {
        std::set<int> made;
        for (const int id : kFeeButtonIds)
            if (page.FindItemById(id))
                made.insert(id);
        return made;
    }
};

} // namespace

TEST_F(WmsOrderFeeGridTest, AStockInEditorShowsItsChargesAndExpensesAsTabs)
{
    GrantAll();
    auto editor = OpenSavedOrder("CRZWMSOrderInDlg", {{"id", "71001"}, {"order_type", "in"}}, 2);
    ASSERT_TRUE(editor);
    // The cast checks the class of the page as well as its presence: a missing page and a page of
    // another type both end as null and stop the test below.
    auto* charges = dynamic_cast<CRZWMSOrderChargeListSubDlg*>(editor->GetPage(CRZWMSOrderDlg::kChargePage));
    auto* expenses =
        dynamic_cast<CRZWMSOrderExpenseListSubDlg*>(editor->GetPage(CRZWMSOrderDlg::kExpensePage));
    ASSERT_NE(charges, nullptr);
    ASSERT_NE(expenses, nullptr);
    // Both lists must have arrived before the sent fields and cell values are read, since the
    // pages load on their own.
    ASSERT_TRUE(AwaitRows(*charges, 2));
    ASSERT_TRUE(AwaitRows(*expenses, 1));
    EXPECT_EQ(charges->m_mainListName, "wms_order_in_charge_list");
    EXPECT_EQ(expenses->m_mainListName, "wms_order_in_expense_list");
    // The hosting editor's table name does not stick.
    EXPECT_EQ(charges->m_tableName, "CHARGE_LIST");
    EXPECT_EQ(SentField("/api/queryCharge", "transaction_id"), "71001");
    EXPECT_EQ(SentField("/api/queryCharge", "transaction_type"), "wms_order");
    EXPECT_EQ(SentField("/api/v2/queryExpense", "transaction_id"), "71001");
    CMyListCtrl* grid = charges->GetMainListControl();
    EXPECT_EQ(grid->GetItemValueByName(RowWithId(*grid, "96002"), "total_fee"), "12.5");
    // The columns tell the two grids apart: a charge has a base_charge and no amount, while an
    // expense carries a supplier.
    EXPECT_NE(grid->FindColumnByName("base_charge"), nullptr);
    EXPECT_EQ(grid->FindColumnByName("amount"), nullptr);
    EXPECT_NE(expenses->GetMainListControl()->FindColumnByName("supplier_name"), nullptr);
}

TEST_F(WmsOrderFeeGridTest, ButtonsFollowTheInsertRightTheOrderAndTheCurrentRow)
{
    struct Case {
        const char* what;
        const char* isVerified;
        const char* isInvalid;
        const char* currentId; // 96001 server-computed and verified, 96002 manual and open
        std::set<int> enabled;
    };
    // Against the first case, a verified fee trades 1548 and 1977 for 1544, and a verified order
    // leaves nothing but 1548. The invalid flag of the order changes nothing, so the last set
    // equals the first.
    const Case cases[] = {
        {"open order, manual open fee", "0", "0", "96002", {1900, 1545, 1548, 1977}},
        {"open order, computed verified fee", "0", "0", "96001", {1900, 1545, 1544}},
        {"verified order", "1", "0", "96002", {1548}},
        {"invalidated order still takes fees", "0", "1", "96002", {1900, 1545, 1548, 1977}},
    };
    GrantAll();
    for (const Case& c : cases) {
        auto page = OpenFeePage<CRZWMSOrderChargeListSubDlg>({{"id", "71001"},
                                                              {"order_type", "in"},
                                                              {"department_id", "12"},
                                                              {"is_verified", c.isVerified},
                                                              {"is_invalid", c.isInvalid}});
        ASSERT_TRUE(AwaitRows(*page, 2)) << c.what;
        MakeCurrent(*page, c.currentId);
        EXPECT_EQ(EnabledButtons(*page), c.enabled) << c.what;
        // Takes the page off the shared host before the next case opens its own there.
        page->DestroyWindow();
    }
}

TEST_F(WmsOrderFeeGridTest, WithoutTheInsertRightNoButtonIsMadeEvenWithTheVerifyRight)
{
    fees.Grant("charge_verify");
    fees.Grant("wms_order_in_charge_query");
    auto page = OpenFeePage<CRZWMSOrderChargeListSubDlg>({{"id", "71001"}, {"order_type", "in"}});
    // The rows still load through the query right, so the empty button set comes from the missing
    // insert right and not from a page that failed to build.
    ASSERT_TRUE(AwaitRows(*page, 2));
    EXPECT_TRUE(ExistingButtons(*page).empty());
}

TEST_F(WmsOrderFeeGridTest, AnUnsavedOrderAsksNothingAndKeepsItsButtonsOff)
{
    GrantAll();
    auto page = OpenFeePage<CRZWMSOrderChargeListSubDlg>({{"id", ""}, {"order_type", "in"}});
    // Letting the work finish first gives the absence of a query its meaning: one sent late would
    // otherwise slip past the check.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryCharge").empty());
    // Rights make the buttons and the saved order enables them: with an empty id all five exist
    // and none can be pressed.
    EXPECT_EQ(ExistingButtons(*page), (std::set<int>{1900, 1545, 1548, 1544, 1977}));
    EXPECT_TRUE(EnabledButtons(*page).empty());
}

TEST_F(WmsOrderFeeGridTest, SortingAndExpensePagesUseTheirOwnListsAndTheChargeInsertRight)
{
    fees.Grant("wms_sorting_charge_insert");
    fees.Grant("wms_order_in_charge_insert");
    // Of the expense rights just verify is granted, so 1544 and 1977 are not made. The other
    // buttons rest on the charge insert rights, even on an expense page.
    fees.Grant("v2_expense_verify");
    auto sorting = OpenFeePage<CRZWMSOrderExpenseListSubDlg>({{"id", "73001"}, {"order_type", "sort"}});
    EXPECT_EQ(sorting->m_mainListName, "wms_sorting_expense_list");
    EXPECT_EQ(ExistingButtons(*sorting), (std::set<int>{1900, 1545, 1548}));
    sorting->DestroyWindow();
    auto expenses = OpenFeePage<CRZWMSOrderExpenseListSubDlg>({{"id", "71001"}, {"order_type", "in"}});
    ASSERT_TRUE(AwaitRows(*expenses, 1));
    EXPECT_EQ(ExistingButtons(*expenses), (std::set<int>{1900, 1545, 1548}));
    MakeCurrent(*expenses, "97001");
    EXPECT_EQ(EnabledButtons(*expenses), (std::set<int>{1900, 1545, 1548}));
}

TEST_F(WmsOrderFeeGridTest, VerifyUnverifyAndInvalidatePostTheCurrentFee)
{
    GrantAll();
    auto page = OpenFeePage<CRZWMSOrderChargeListSubDlg>({{"id", "71001"}, {"order_type", "in"}});
    ASSERT_TRUE(AwaitRows(*page, 2));
    CMyListCtrl* grid = page->GetMainListControl();
    // The order of the steps matters, as each starts from the state the one before left: 96002
    // begins open, turns verified, is opened again and is then invalidated.
    const struct {
        int command;
        const char* current;
        const char* path;
        const char* field;
        const char* after;
    } steps[] = {{kCmdVerify, "96002", "/api/verifyCharge", "is_verified", "1"},
                 {kCmdUnverify, "96002", "/api/unverifyCharge", "is_verified", "0"},
                 {kCmdInvalidateEntry, "96002", "/api/invalidCharge", "is_invalid", "1"}};
    for (const auto& step : steps) {
        MakeCurrent(*page, step.current);
        // Emptied per step, so that the size of 1 below means one question for this command and
        // not a running total.
        questions.clear();
        // The answer is arranged before the command, because the question comes up while
        // OnCommandId is still running.
        AnswerQuestion(true);
        page->OnCommandId(0, step.command);
        ASSERT_TRUE(AwaitPost(step.path)) << step.path;
        EXPECT_EQ(ItemsSentTo(step.path), Ids({step.current})) << step.path;
        EXPECT_EQ(questions.size(), 1u) << step.path;
        // The grid changes some time after the post. The row id is looked up again on every poll,
        // so a list rebuilt in between leaves no stale id behind.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return grid->GetItemData(RowWithId(*grid, step.current))->GetValue(step.field) == step.after;
            },
            5000))
            << step.path;
    }
    // Reads the service's own record too, since a changed cell alone would not prove that the fee
    // was stored.
    EXPECT_EQ(StoredField(fake.RecordStore(), kWmsOrderChargeRecords, "96002", "is_invalid"), "1");
}

TEST_F(WmsOrderFeeGridTest, BatchEntryInsideTheEditorAddsItsFeesWhileTheEntryIsOpen)
{
    GrantAll();
    auto editor = OpenSavedOrder("CRZWMSOrderInDlg", {{"id", "71001"}, {"order_type", "in"}}, 2);
    ASSERT_TRUE(editor);
    auto* charges = dynamic_cast<CRZWMSOrderChargeListSubDlg*>(editor->GetPage(CRZWMSOrderDlg::kChargePage));
    ASSERT_NE(charges, nullptr);
    ASSERT_TRUE(AwaitRows(*charges, 2));
    bool shownWhileOpen = false;
    std::string caption;
    // Queued before the command that opens the entry: OnCommandId returns after the entry has
    // closed, so the typing and saving must happen in here. For the same reason the locals
    // captured by reference are still alive.
    platform::test::PushModalAction([&](HWND box) {
        auto* entry = dynamic_cast<CRZWMSOrderFeeInputDlg*>(CWnd::FromHandle(box));
        // A fatal assertion inside the lambda leaves the lambda and not the test. The checks on
        // caption and shownWhileOpen after the command then fail as well.
        ASSERT_NE(entry, nullptr);
        caption = entry->GetCaptionText().str();
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return entry->GetMainListControl() && entry->GetMainListControl()->GetItemCount() == 4; },
            20000));
        CMyListCtrl& grid = *entry->GetMainListControl();
        (void)grid.SetItemTextByName(FeeRow(grid, "forklift_fee"), "surcharge", "18", 1);
        (void)grid.SetItemTextByName(FeeRow(grid, "label_fee"), "surcharge", "6", 1);
        // The totals must be worked out before the save, which picks its rows by them.
        EXPECT_TRUE(WaitUntilDone());
        entry->SaveForm(0, 1901);
        // The saved fees reach the page through its event while the entry still runs.
        shownWhileOpen = platform::test::PumpUntil(
            [&] { return charges->GetMainListControl()->GetItemCount() == 4; }, 10000);
    });
    charges->OnCommandId(0, 1545);
    EXPECT_EQ(caption, "应收费用录入");
    EXPECT_TRUE(shownWhileOpen);
    ASSERT_EQ(ItemsSentTo("/api/insertCharge").size(), 2u);
    // After the entry closed the page reads the order's fees again: each once.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryCharge").size() >= 2; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    CMyListCtrl* grid = charges->GetMainListControl();
    // Two fees were there and two were added. Rereading must replace the rows that came in through
    // the event; appending to them would show more than 4.
    EXPECT_EQ(grid->GetItemCount(), 4);
    EXPECT_EQ(WmsOrderFeeIds(fake.RecordStore(), "71001", false).size(), 4u);
}
