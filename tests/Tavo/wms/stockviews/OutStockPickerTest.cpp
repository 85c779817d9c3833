// The outbound stock picker against the fake service's stock: its first query, the goods
// numbers it offers, a total spread over one goods number (oldest first, by the bonded choice),
// the overstock notice on the manual clock, ticking, and the rows handed over at confirmation.

#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForOutDlg.h"

#include <gtest/gtest.h>

#include "src/numbers/FixedPoint.h"

#include <map>

namespace
{

// Runs the outbound picker dialog the way an order editor and its user would, with no real input
// events. A test opens the dialog through DialogOpenArgs, waits until the list holds the expected
// number of rows, then writes a cell, tick or field and calls the matching dialog handler itself.
// Results are read back from the grid, the notice state, the recorded service calls, and, after
// ValidateForm, from GetSelectedGoods and the opener's result tree. The value must be in place
// before the handler is called, because the handler call is what makes the dialog react.
const std::string kOutCustomer = Utf8Text(u8"杭州恒达纺织有限公司");

// A quantity as a whole-number text when it is one ("5.000000" -> "5").
std::string PlainQuantity(const CString& text)
{
    // Six decimals go in and come out, so the trailing zeros stop at the point: "20.000000"
    // becomes "20." and then "20", while "2.500000" becomes "2.5".
    std::string plain = FixedToString(ParseFixedPoint(text.str(), 6), 6);
    while (!plain.empty() && plain.back() == '0')
        plain.pop_back();
    if (!plain.empty() && plain.back() == '.')
        plain.pop_back();
    return plain;
}

} // namespace

// Fixture that finds rows by stock id at each use instead of keeping positions, so a test can go
// on editing after a reload has replaced the rows.
class OutStockPickerTest : public WmsOrderEditorTest
{
  protected:
    // Opens the picker for customer 3001 in warehouse 21 and returns it once the list has the
    // given number of rows. A wrong count is recorded as a failure but the picker is still
    // returned; null comes back only when the created dialog is of another class.
    std::unique_ptr<CWarehouseAddGoodsForOutDlg>
    OpenOutPicker(const char* number, size_t rows, CAPPParamItem* tree = nullptr, const char* amount = "")
    {
        DialogOpenArgs args;
        // An empty number is left out of the arguments altogether, which opens the picker with no
        // goods number chosen; the quantity is passed even when it is empty.
        if (*number)
            args.SetField("number", number);
        args.SetField("quantity", amount);
        args.SetField("customer_id", "3001");
        args.SetField("customer_name", kOutCustomer.c_str());
        args.SetField("warehouse_id", "21");
        args.resultTree = tree;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseAddGoodsForOutDlg", args);
        auto* picker = dynamic_cast<CWarehouseAddGoodsForOutDlg*>(made.get());
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the null return lets the caller's ASSERT_TRUE stop the test.
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return nullptr;
        (void)made.release();
        // Ownership moves from the base pointer to the derived one. The release comes only after
        // the cast has succeeded, so a dialog of another class is still destroyed by the first
        // pointer.
        std::unique_ptr<CWarehouseAddGoodsForOutDlg> owned(picker);
        owned->SetDialogSize(1200, 700);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The list control is tested first because the condition may run before there is
                // one to ask for its count.
                return owned->GetMainListControl() &&
                       owned->GetMainListControl()->GetItemCount() == static_cast<int>(rows);
            },
            5000));
        Settle();
        return owned;
    }
    // Returns the grid's row id, not the position in the list. 0 stands for "not found", which is
    // why Enter checks for it before touching a cell.
    static int RowOfStock(CWarehouseAddGoodsForOutDlg& picker, const char* stockId)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == stockId)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Returns -1 when the grid has no such column; the tests of the other modes use that to show
    // that a column is absent.
    static int ColumnOf(CMyListCtrl& grid, const char* name)
    {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            if (grid.GetColumnName(column) == name)
                return column;
        }
        return -1;
    }
    // The user commits a cell of the stock row's line.
    static void Enter(CWarehouseAddGoodsForOutDlg& picker, const char* stockId, const char* column,
                      const char* text)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        const int rowId = RowOfStock(picker, stockId);
        // A failed ASSERT here leaves only this helper; the calling test runs on and its next
        // expectation is checked as well.
        ASSERT_NE(rowId, 0) << stockId;
        grid->SetItemTextByName(rowId, column, text);
        // Writing the cell text is only half of a commit: the row-changed handler, given the
        // list's control id and the cell's column and row, is what makes the picker take the
        // quantity in.
        picker.OnListRowChanged(picker.FindItem(picker.m_mainListName)->id,
                                MakeGridCellParam(ColumnOf(*grid, column), rowId));
    }
    static void SetAmount(CWarehouseAddGoodsForOutDlg& picker, const char* amount)
    {
        CControlItem* field = picker.FindItemIn("OUT_CONDITION", "amount");
        ASSERT_NE(field, nullptr);
        // The test's item windows number no nested item; the program's do.
        if (field->id == 0)
            field->id = picker.m_nextControlId++;
        field->SetValue(amount);
        // Reports the change after the new value is in the field. This call starts the spreading,
        // so whatever else the spreading depends on has to be set before SetAmount.
        picker.OnItemModified(0, field->id);
    }
    // Each shown row's 出数量 by stock id, empty cells left out.
    static std::map<std::string, std::string> Quantities(CWarehouseAddGoodsForOutDlg& picker)
    {
        // Keyed by stock id, so comparisons do not depend on the order of the rows in the grid.
        std::map<std::string, std::string> shown;
        CMyListCtrl* grid = picker.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CString text = grid->GetItemTextByName(rowId, "quantity");
            // A cell that reads as zero is left out like an empty one, while a negative quantity
            // would be kept. A test that needs the cell to be truly empty has to look at its text.
            if (!text.IsEmpty() && ParseFixedPoint(text.str(), 6) != 0)
                shown[grid->GetItemData(rowId)->GetValue("id").str()] = PlainQuantity(text);
        }
        return shown;
    }
};

TEST_F(OutStockPickerTest, FirstQueryCarriesTheOpenersConditionsAndTheGoodsNumbersAreOffered)
{
    auto picker = OpenOutPicker("", 7);
    ASSERT_TRUE(picker);
    // The whole list is compared, order included, so an extra condition fails the test too: no
    // goods number is sent when the opener gave none.
    EXPECT_EQ(ParamsSentTo("/api/queryWMSLocationStock").front(),
              (std::vector<std::string>{"rz_query_type=valid_stock", "warehouse_id=21", "customer_id=3001",
                                        "customer_name=" + kOutCustomer, "strict=1", "department_id=12"}));
    EXPECT_EQ(picker->m_captionText, "选择出库商品和数量");
    const CControlItem* numbers = picker->FindItemIn("OUT_CONDITION", "number");
    ASSERT_NE(numbers, nullptr);
    std::vector<std::string> offered;
    for (const CControlItem* entry : numbers->GetChildren())
        offered.push_back(entry->displayname.str());
    // Distinct, in the order they first appear.
    EXPECT_EQ(offered, (std::vector<std::string>{"SP-1003", "HD-DT150", "SP-1004"}));
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, AnAmountSpreadsOverTheGoodsRowsByAgeAndBondedChoice)
{
    // SP-1003 in stock: 7301 6 (12-01, duty paid), 7302 5 (11-20, bonded), 7303 12 (12-05, duty
    // paid), 7304 8 (12-06, unmarked).
    struct Case {
        const char* fifo;
        // "1" spreads over bonded rows only, "0" over the rows that are not bonded, the unmarked
        // 7304 among them, and "2" over both kinds.
        const char* bonded;
        const char* amount;
        // What the whole list shows afterwards, including quantities left from the case before,
        // and not only what this amount placed.
        std::map<std::string, std::string> quantities;
        // True when part of the amount finds no stock: 8 over the bonded 7302 alone places 5 and
        // leaves 3, and 32 over all four rows leaves 1.
        bool notice;
    };
    // The cases share one picker and build on each other, so their order matters. With the choice
    // "0", 20 goes 6 to 7301, 12 to 7303 and 2 to 7304, while 7302 still shows the 5 of the case
    // before; the list then adds up to 25. The empty amount at the end clears every row.
    const Case cases[] = {
        {"1", "2", "8", {{"7302", "5"}, {"7301", "3"}}, false},
        {"0", "2", "8", {{"7301", "6"}, {"7302", "2"}}, false},
        // Rows the bonded choice leaves out keep what the last spreading gave them.
        {"1", "1", "8", {{"7301", "6"}, {"7302", "5"}}, true},
        {"1", "0", "20", {{"7301", "6"}, {"7302", "5"}, {"7303", "12"}, {"7304", "2"}}, false},
        {"1", "2", "31", {{"7301", "6"}, {"7302", "5"}, {"7303", "12"}, {"7304", "8"}}, false},
        {"1", "2", "32", {{"7301", "6"}, {"7302", "5"}, {"7303", "12"}, {"7304", "8"}}, true},
        {"1", "2", "", {}, false},
    };
    auto picker = OpenOutPicker("SP-1003", 4);
    ASSERT_TRUE(picker);
    CControlItem* number = picker->FindItemIn("OUT_CONDITION", "number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value, "SP-1003");
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.fifo) + "/" + test.bonded + "/" + test.amount);
        // Both choices are only stored here; the SetAmount that follows makes the dialog spread
        // again, so it has to come last.
        picker->FindItemIn("OUT_CONDITION", "fifo")->SetValue(test.fifo);
        picker->FindItemIn("OUT_CONDITION", "is_bonded")->SetValue(test.bonded);
        SetAmount(*picker, test.amount);
        EXPECT_EQ(Quantities(*picker), test.quantities);
        EXPECT_EQ(picker->IsNoticeBlinking(), test.notice);
    }
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, TwoGoodsNumbersInViewWithNoneChosenSpreadNothing)
{
    auto picker = OpenOutPicker("", 7);
    ASSERT_TRUE(picker);
    Enter(*picker, "7331", "quantity", "2");
    // The view holds several goods numbers and the number field is empty, so there is no single
    // goods number to spread the 8 over.
    SetAmount(*picker, "8");
    // Nothing was rewritten: the typed quantity stays and no row was filled.
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7331", "2"}}));
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, ASpreadingEmptiesTypedQuantitiesAndKeepsSpreadOnes)
{
    auto picker = OpenOutPicker("SP-1003", 4);
    ASSERT_TRUE(picker);
    picker->FindItemIn("OUT_CONDITION", "fifo")->SetValue("1");
    SetAmount(*picker, "3");
    Enter(*picker, "7303", "quantity", "4");
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7302", "3"}, {"7303", "4"}}));
    // The next spreading rewrites every row from its record.
    SetAmount(*picker, "7");
    // 7 goes by age: 5 fill 7302 and the other 2 go to 7301. The 4 typed for 7303 was never part
    // of a spread, so its cell is emptied.
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7302", "5"}, {"7301", "2"}}));
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, ASpreadRewritesTheRowsItChangesAndEmptiesTypedOnesItDoesNotSpreadOver)
{
    auto picker = OpenOutPicker("SP-1003", 4);
    ASSERT_TRUE(picker);
    picker->FindItemIn("OUT_CONDITION", "fifo")->SetValue("1");
    // Only 7302 is bonded: the duty-paid rows stay in view but take no share.
    picker->FindItemIn("OUT_CONDITION", "is_bonded")->SetValue("1");
    SetAmount(*picker, "3");
    Enter(*picker, "7301", "quantity", "4");
    Enter(*picker, "7304", "quantity", "9");
    EXPECT_EQ(Quantities(*picker),
              (std::map<std::string, std::string>{{"7302", "3"}, {"7301", "4"}, {"7304", "9"}}));
    // The notice comes from 7304, where the typed 9 is more than the 8 in stock; the 3 spread over
    // 7302 fits within its 5.
    EXPECT_TRUE(picker->IsNoticeBlinking());
    // The next spread changes 7302 alone, yet the typed rows go back to their records too.
    SetAmount(*picker, "2");
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7302", "2"}}));
    CMyListCtrl* grid = picker->GetMainListControl();
    // The tick follows the quantity: rows whose typed quantity was taken back lose their tick, and
    // the row that still has a share keeps it.
    EXPECT_EQ(grid->GetCheck(RowOfStock(*picker, "7301"), 0), 0);
    EXPECT_EQ(grid->GetCheck(RowOfStock(*picker, "7304"), 0), 0);
    EXPECT_NE(grid->GetCheck(RowOfStock(*picker, "7302"), 0), 0);
    EXPECT_FALSE(picker->IsNoticeBlinking());
    // A spread that changes nothing leaves every row as it shows.
    Enter(*picker, "7303", "quantity", "1");
    SetAmount(*picker, "2");
    // With the same amount of 2 given again, 7302 stays at 2 and the 1 typed for 7303 no longer
    // shows.
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7302", "2"}}));
    // A spread over every row, then a small one: the rows of the large one are emptied again.
    picker->FindItemIn("OUT_CONDITION", "is_bonded")->SetValue("2");
    // 31 is exactly the stock of the four rows (6 + 5 + 12 + 8), so each of them is filled to its
    // limit.
    SetAmount(*picker, "31");
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{
                                       {"7301", "6"}, {"7302", "5"}, {"7303", "12"}, {"7304", "8"}}));
    SetAmount(*picker, "3");
    // Rows that belong to the spread but are not reached by it are emptied, unlike rows shut out
    // by the bonded choice, which keep their earlier share.
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7302", "3"}}));
    SetAmount(*picker, "14");
    // By age: 5 to 7302, 6 to 7301, and the 3 that remain to 7303; 7304 is the youngest and gets
    // nothing.
    EXPECT_EQ(Quantities(*picker),
              (std::map<std::string, std::string>{{"7302", "5"}, {"7301", "6"}, {"7303", "3"}}));
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, AQuantityPastTheStockTurnsTheRowRedAndBlinksTheNoticeOnTheClock)
{
    // Switched before the dialog is opened, so that the notice's timing depends on AdvanceClock
    // from the start and not on real time.
    platform::test::UseManualClock(true);
    auto picker = OpenOutPicker("SP-1003", 4);
    ASSERT_TRUE(picker);
    CMyListCtrl* grid = picker->GetMainListControl();
    Enter(*picker, "7302", "quantity", "9");
    const int rowId = RowOfStock(*picker, "7302");
    // 9 is more than the 5 in stock. The row is marked but still ticked, since a quantity past the
    // stock is a warning and not a refusal.
    EXPECT_EQ(grid->FindCellByName(grid->FindRow(rowId), "quantity")->m_bkColor, RGB(240, 16, 16));
    EXPECT_NE(grid->GetCheck(rowId, 0), 0);
    EXPECT_TRUE(picker->IsNoticeBlinking());
    // Blinking and being shown are two states: the notice starts hidden and first appears when one
    // blink interval has passed.
    EXPECT_FALSE(picker->IsNoticeShown());
    const bool shownAtTicks[] = {true, false, true};
    for (const bool shown : shownAtTicks) {
        // Each step moves the clock by exactly one interval, which flips the notice once; the pump
        // then lets the dialog handle the tick before the state is read.
        platform::test::AdvanceClock(CWarehouseAddGoodsForOutDlg::kNoticeBlinkMs);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return picker->IsNoticeShown() == shown; }, 2000));
    }
    // Within its stock the row is green and the notice stops.
    Enter(*picker, "7302", "quantity", "5");
    // 5 is the whole stock of 7302, so a quantity equal to the stock still counts as within it.
    EXPECT_EQ(grid->FindCellByName(grid->FindRow(rowId), "quantity")->m_bkColor, RGB(192, 255, 192));
    EXPECT_FALSE(picker->IsNoticeBlinking());
    // The last tick had left the notice shown, so stopping must also hide it and not merely end
    // the blinking.
    EXPECT_FALSE(picker->IsNoticeShown());
    // One more interval shows that the blinking has really ended: if it were still running, this
    // step would bring the notice back.
    platform::test::AdvanceClock(CWarehouseAddGoodsForOutDlg::kNoticeBlinkMs);
    Settle();
    EXPECT_FALSE(picker->IsNoticeShown());
    picker->DestroyWindow();
    // Gives the usual clock back to the tests that run after this one.
    platform::test::UseManualClock(false);
}

TEST_F(OutStockPickerTest, ConfirmMovesTheRowsWithAPositiveQuantityToThePickedRows)
{
    CAPPParamItem tree;
    auto picker = OpenOutPicker("SP-1003", 4, &tree);
    ASSERT_TRUE(picker);
    Enter(*picker, "7301", "quantity", "4");
    Enter(*picker, "7302", "quantity", "7"); // past its stock: still handed over
    Enter(*picker, "7303", "quantity", "-2");
    Enter(*picker, "7304", "quantity", "abc");
    // Confirming succeeds even though two rows hold unusable quantities; those rows are passed
    // over and stay in the list.
    EXPECT_TRUE(picker->ValidateForm());
    std::vector<std::string> picked;
    for (const CRZTable* record : picker->GetSelectedGoods().Records())
        picked.push_back(record->GetValue("id").str() + "=" + record->GetValue("quantity").str());
    // The rows come in list order, not by age (7302 is the older one), and the quantity is handed
    // over as it was typed, without added decimals.
    EXPECT_EQ(picked, (std::vector<std::string>{"7301=4", "7302=7"}));
    // Unlinked from the list: the grid keeps the other rows only.
    EXPECT_EQ(picker->GetMainListControl()->GetItemCount(), 2);
    EXPECT_EQ(picker->FindTableContainer(picker->m_mainListName)->Records().size(), 2u);
    // The opener that asked for a tree gets the same rows as items.
    ASSERT_EQ(tree.children.size(), 2u);
    EXPECT_EQ(tree.children[0]->name, "item");
    EXPECT_EQ(tree.children[0]->GetChildValue("id"), "7301");
    EXPECT_EQ(tree.children[1]->GetChildValue("quantity"), "7");
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, ConfirmAfterAReloadHandsOverTheReloadedRowsOnly)
{
    CAPPParamItem tree;
    auto picker = OpenOutPicker("SP-1003", 4, &tree);
    ASSERT_TRUE(picker);
    Enter(*picker, "7301", "quantity", "4");
    // The list is asked for again: its rows and records are the service's new ones.
    const size_t asked = fake.CallsTo("/api/queryWMSLocationStock").size();
    picker->Reload();
    // Waits for the call itself and not for a row count, because the old rows may satisfy a count
    // before the new ones arrive.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() > asked; }, 5000));
    Settle();
    // The quantity typed before went with the old rows.
    EXPECT_TRUE(Quantities(*picker).empty());
    // The number after a reload is not fixed here, only that there are at least the four rows; the
    // last check counts down from this value.
    const int listed = picker->GetMainListControl()->GetItemCount();
    ASSERT_GE(listed, 4);
    Enter(*picker, "7302", "quantity", "3");
    EXPECT_TRUE(picker->ValidateForm());
    std::vector<std::string> picked;
    for (const CRZTable* record : picker->GetSelectedGoods().Records())
        picked.push_back(record->GetValue("id").str() + "=" + record->GetValue("quantity").str());
    EXPECT_EQ(picked, (std::vector<std::string>{"7302=3"}));
    // Only the row typed after the reload is in the tree; the 4 given to 7301 before it leaves no
    // trace.
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0]->GetChildValue("id"), "7302");
    EXPECT_EQ(picker->GetMainListControl()->GetItemCount(), listed - 1);
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, TickingARowTakesItsWholeStockAndUntickingClearsIt)
{
    auto picker = OpenOutPicker("SP-1003", 4);
    ASSERT_TRUE(picker);
    CMyListCtrl* grid = picker->GetMainListControl();
    const int rowId = RowOfStock(*picker, "7303");
    const WPARAM listId = static_cast<WPARAM>(picker->FindItem(picker->m_mainListName)->id);
    grid->SetCheck(rowId, 0, 1);
    // The tick is set first because the click handler acts on the state it finds: ticked fills in
    // the stock, unticked clears it. Column 0 holds the tick.
    picker->OnListCellClicked(listId, MakeGridCellParam(0, rowId));
    EXPECT_EQ(Quantities(*picker), (std::map<std::string, std::string>{{"7303", "12"}}));
    grid->SetCheck(rowId, 0, 0);
    picker->OnListCellClicked(listId, MakeGridCellParam(0, rowId));
    EXPECT_TRUE(Quantities(*picker).empty());
    // Quantities leaves out zeros as well, so the text is compared here to show that the cell is
    // empty and not "0".
    EXPECT_EQ(grid->GetItemTextByName(rowId, "quantity"), "");
    picker->DestroyWindow();
}

namespace
{

// The picker in one of its other modes ("pss" or "moving"), for customer 3001 in the warehouse.
std::unique_ptr<CWarehouseAddGoodsForOutDlg>
OpenPickerInMode(CWnd& host, const char* mode, CAPPParamItem* tree, const char* warehouse = "21")
{
    // Unlike OpenOutPicker this does not wait for rows: the modes list different numbers of them,
    // so the caller pumps until its own count is reached. Null is returned when the dialog is of
    // another class or its window cannot be created.
    DialogOpenArgs args;
    args.SetField(mode, "1");
    args.SetField("customer_id", "3001");
    args.SetField("customer_name", kOutCustomer.c_str());
    args.SetField("warehouse_id", warehouse);
    args.resultTree = tree;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseAddGoodsForOutDlg", args);
    auto* picker = dynamic_cast<CWarehouseAddGoodsForOutDlg*>(made.get());
    if (!picker)
        return nullptr;
    (void)made.release();
    std::unique_ptr<CWarehouseAddGoodsForOutDlg> owned(picker);
    owned->SetDialogSize(1200, 700);
    if (!owned->Create(CRZBaseDlg::kEmptyTemplate, &host))
        return nullptr;
    return owned;
}

} // namespace

TEST_F(OutStockPickerTest, MovingModeHandsOverTheTickedRowsWithoutQuantities)
{
    CAPPParamItem tree;
    auto picker = OpenPickerInMode(host, "moving", &tree);
    ASSERT_TRUE(picker);
    // The count is printed on failure, which tells an empty list from one with the wrong rows.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return picker->GetMainListControl()->GetItemCount() == 7; }, 5000))
        << picker->GetMainListControl()->GetItemCount();
    EXPECT_EQ(picker->m_mainListName, "select_wms_goods_for_moving");
    CMyListCtrl* grid = picker->GetMainListControl();
    // No quantity to give, no notice to blink.
    EXPECT_EQ(ColumnOf(*grid, "quantity"), -1);
    EXPECT_EQ(picker->FindItemIn("OUT_CONDITION", "amount"), nullptr);
    const int listId = picker->FindItem(picker->m_mainListName)->id;
    // The two rows are of different goods numbers: 7331 is not among the four rows of SP-1003.
    // With no quantity column, the tick alone decides what is handed over.
    for (const char* id : {"7301", "7331"}) {
        const int rowId = RowOfStock(*picker, id);
        grid->SetCheck(rowId, 0, 1);
        picker->OnListCellClicked(listId, MakeGridCellParam(0, rowId));
    }
    EXPECT_FALSE(picker->IsNoticeBlinking());
    EXPECT_TRUE(picker->ValidateForm());
    std::vector<std::string> picked;
    for (const CRZTable* record : picker->GetSelectedGoods().Records())
        picked.push_back(record->GetValue("id").str());
    EXPECT_EQ(picked, (std::vector<std::string>{"7301", "7331"}));
    EXPECT_EQ(tree.children.size(), 2u);
    // The two ticked rows leave the list on confirming, 5 of the 7 remain.
    EXPECT_EQ(grid->GetItemCount(), 5);
    picker->DestroyWindow();
}

TEST_F(OutStockPickerTest, SalesStockModeAsksTheSalesStockAndSpreadsOverItsRows)
{
    // A sale from 萧山一号仓 is offered the rows 库存管理 keeps there that may leave: 13 of them.
    auto picker = OpenPickerInMode(host, "pss", nullptr, "301");
    ASSERT_TRUE(picker);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return picker->GetMainListControl()->GetItemCount() == 13; }, 5000))
        << picker->GetMainListControl()->GetItemCount();
    const auto calls = fake.CallsTo("/api/v1/pss/lc/stock/query");
    // One query to the sales stock and none to the warehouse stock: the mode changes where the
    // rows come from and not only how they look.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].json.find(R"("rz_query_type":"valid_stock")"), std::string::npos) << calls[0].json;
    EXPECT_TRUE(fake.CallsTo("/api/queryWMSLocationStock").empty());
    EXPECT_EQ(picker->m_mainListName, "select_pss_goods_for_out_goods_list");
    // The sales stock has no customer bar; its rows show their location under "lc".
    EXPECT_EQ(picker->FindItemIn(picker->m_queryContainerName, "customer_name"), nullptr);
    CMyListCtrl* grid = picker->GetMainListControl();
    // Each of them a row of 库存管理's, none of the warehouse's.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const std::string id = grid->GetItemData(grid->GetRowId(pos))->GetValue("id").str();
        // Looked up in both stores, so a row of the warehouse stock would fail even if the number
        // of rows happened to be right.
        EXPECT_TRUE(fake.RecordStore().Find(kPssStockRecords, id).has_value()) << id;
        EXPECT_FALSE(fake.RecordStore().Find(kStockRecords, id).has_value()) << id;
    }
    EXPECT_GE(ColumnOf(*grid, "lc"), 0);
    EXPECT_EQ(ColumnOf(*grid, "warehouse_location_code"), -1);
    // 14 over SP-1003's rows, oldest first: the spreading works as in the warehouse mode.
    CControlItem* number = picker->FindItemIn("OUT_CONDITION", "number");
    ASSERT_NE(number, nullptr);
    // Set directly on the field, which starts nothing by itself; the spreading begins with the
    // amount below and finds the goods number already chosen.
    number->value = "SP-1003";
    SetAmount(*picker, "14");
    std::map<std::string, std::string> shown = Quantities(*picker);
    // Added up as whole numbers scaled by six decimals, so the total compares exactly. The check
    // is on the total and on the goods number of each filled row, not on each row's share.
    INT64 sum = 0;
    for (const auto& [id, quantity] : shown)
        sum += ParseFixedPoint(quantity, 6);
    EXPECT_EQ(sum, ParseFixedPoint("14", 6));
    for (const auto& [id, quantity] : shown)
        EXPECT_EQ(
            picker->GetMainListControl()->GetItemData(RowOfStock(*picker, id.c_str()))->GetValue("number"),
            "SP-1003");
    picker->DestroyWindow();
}
