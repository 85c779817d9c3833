// The take-down picker against the fake service's location stock: its query, the presets of
// the grid's filters, the chosen and remaining totals, the row colours against the stock, the
// 显示已选 filter, and the picked rows handed back, also when OK's check runs twice.

#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/orders/RZWMSAddGoodsForTakeDownDlg.h"

#include <gtest/gtest.h>

namespace
{

// The customer name is used twice, in the picker's arguments and in the expected query, so one
// constant keeps the two from drifting apart.
const std::string kTakeDownCustomer = Utf8Text(u8"杭州恒达纺织有限公司");

} // namespace

// Each test opens the picker on the same four stock rows, 7301 to 7304, and only the planned
// quantity is a parameter. The helpers find rows by stock id, so the tests do not depend on the
// order in which the grid shows them.
class WmsTakeDownPickerTest : public WmsOrderEditorTest
{
  protected:
    std::unique_ptr<CRZWMSAddGoodsForTakeDownDlg> OpenPicker(const char* plan)
    {
        DialogOpenArgs args;
        args.SetField("number", "SP-1003");
        args.SetField("quantity", plan);
        args.SetField("customer_id", "3001");
        args.SetField("customer_name", kTakeDownCustomer.c_str());
        args.SetField("warehouse_id", "21");
        args.SetField("wms_order_id", "72001");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSAddGoodsForTakeDownDlg", args);
        auto* picker = dynamic_cast<CRZWMSAddGoodsForTakeDownDlg*>(made.get());
        EXPECT_NE(picker, nullptr);
        // On a failed cast the dialog is still owned by made and is destroyed on return. Ownership
        // moves to the typed pointer only after the cast has succeeded, so there is never a moment
        // with two owners.
        if (!picker)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSAddGoodsForTakeDownDlg> owned(picker);
        owned->SetDialogSize(1200, 700);
        // The department goes into the record before Create, because the stock query sent while
        // opening carries it. Set later, it would be absent from the first query, which is the one
        // the query test reads.
        owned->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == 4; },
            5000));
        Settle();
        return owned;
    }
    // The user commits 出数量 in the row of that stock row.
    static void Take(CRZWMSAddGoodsForTakeDownDlg& picker, const char* stockId, const char* quantity)
    {
        // Writing the cell text alone does not tell the dialog anything here, so the helper also
        // calls OnListRowChanged itself with the column and row. An unknown stock id records a
        // failure and changes nothing.
        CMyListCtrl* grid = picker.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetItemData(rowId)->GetValue("id") != stockId)
                continue;
            grid->SetItemTextByName(rowId, "quantity", quantity);
            // The column is looked up by name, so the helper survives a changed column order. If
            // no column matched, the index would end at the column count.
            int column = 0;
            while (column < grid->GetColumnCount() && grid->GetColumnName(column) != "quantity")
                ++column;
            // As the grid tells it: the column above the row id's 32 bits.
            picker.OnListRowChanged(picker.FindItem("select_wms_goods_for_take")->id,
                                    MakeGridCellParam(column, rowId));
            return;
        }
        ADD_FAILURE() << "no stock row " << stockId;
    }
    // Returns a row id, not a position, and 0 when no row has that stock id.
    static int RowOfStock(CRZWMSAddGoodsForTakeDownDlg& picker, const char* stockId)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == stockId)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Each handed-back row becomes text such as \"7301=4\". The stock row's id must arrive as
    // wms_goods_stock_id only, so a record that still has a field named id gets a suffix that
    // makes the comparison fail.
    static std::vector<std::string> Picked(CRZWMSAddGoodsForTakeDownDlg& picker)
    {
        std::vector<std::string> picked;
        for (const CRZTable* record : picker.GetSelectedGoods().Records())
            picked.push_back(record->GetValue("wms_goods_stock_id").str() + "=" +
                             record->GetValue("quantity").str() + (record->Has("id") ? " with id" : ""));
        return picked;
    }
};

TEST_F(WmsTakeDownPickerTest, TheStockQueryCarriesTheLineAndTheCustomer)
{
    auto picker = OpenPicker("10");
    ASSERT_TRUE(picker);
    // The first recorded query is compared whole, so an additional, missing or reordered parameter
    // fails the test as well as a wrong value.
    EXPECT_EQ(ParamsSentTo("/api/queryWMSLocationStock").front(),
              (std::vector<std::string>{"rz_query_type=valid_stock", "warehouse_id=21", "customer_id=3001",
                                        "customer_name=" + kTakeDownCustomer, "strict=1", "number=SP-1003",
                                        "department_id=12"}));
    EXPECT_EQ(picker->m_captionText, "选择下架商品和数量");
    EXPECT_EQ(picker->GetItemValue("OUT_CONDITION", "p_quantity"), "10");
    picker->DestroyWindow();
}

TEST_F(WmsTakeDownPickerTest, ChosenQuantitiesColourTheRowsAndGiveTheTotals)
{
    auto picker = OpenPicker("10");
    ASSERT_TRUE(picker);
    CMyListCtrl* grid = picker->GetMainListControl();
    struct Step {
        const char* stockId;
        const char* quantity;
        const char* chosen;
        const char* remaining;
        COLORREF background; // 0: the state colouring, not green or red
    };
    // The steps build on each other, as chosen is the sum over all rows and remaining is the plan
    // of 10 less that sum. 4 leaves 6; 4 + 7 = 11 leaves -1; 11 + 12 = 23 leaves -13; setting 7303
    // back to 0 gives 11 and -1 again. The colour compares a row with its own stock, not with the
    // plan.
    const Step steps[] = {{"7301", "4", "4", "6", RGB(192, 255, 192)},
                          {"7302", "7", "11", "-1", RGB(240, 16, 16)},     // above its stock of 5
                          {"7303", "12", "23", "-13", RGB(192, 255, 192)}, // exactly its stock
                          {"7303", "0", "11", "-1", 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.stockId) + "=" + step.quantity);
        Take(*picker, step.stockId, step.quantity);
        EXPECT_EQ(picker->GetItemValue("OUT_CONDITION", "r_quantity"), step.chosen);
        EXPECT_EQ(picker->GetItemValue("OUT_CONDITION", "s_quantity"), step.remaining);
        const COLORREF colour =
            grid->FindCellByName(grid->FindRow(RowOfStock(*picker, step.stockId)), "quantity")->m_bkColor;
        if (step.background)
            EXPECT_EQ(colour, step.background);
        else
            EXPECT_TRUE(colour != RGB(192, 255, 192) && colour != RGB(240, 16, 16));
    }
    picker->DestroyWindow();
}

TEST_F(WmsTakeDownPickerTest, OkHandsBackTheVisibleChosenRowsAsCopies)
{
    auto picker = OpenPicker("10");
    ASSERT_TRUE(picker);
    Take(*picker, "7301", "4");
    Take(*picker, "7302", "7"); // red: above its stock
    Take(*picker, "7304", "0");
    EXPECT_TRUE(picker->ValidateForm());
    // The row above its stock is returned like the others, so red is a warning and no bar to OK.
    // The row with quantity 0 is left out.
    EXPECT_EQ(Picked(*picker), (std::vector<std::string>{"7301=4", "7302=7"}));
    // Run again, the result is the same and the grid's rows keep their records.
    EXPECT_TRUE(picker->ValidateForm());
    EXPECT_EQ(Picked(*picker), (std::vector<std::string>{"7301=4", "7302=7"}));
    // The result rows lose their id, so this shows that it was removed from copies and that the
    // grid's own record kept it.
    CMyListCtrl* grid = picker->GetMainListControl();
    EXPECT_EQ(grid->GetItemData(RowOfStock(*picker, "7301"))->GetValue("id"), "7301");

    // 显示已选 shows the green rows only, and OK returns what it shows.
    CControlItem* showPicked = picker->FindItem("show_pickup");
    ASSERT_NE(showPicked, nullptr);
    showPicked->SetValue("1");
    picker->OnItemModified(0, showPicked->id);
    platform::test::ProcessEvents(); // the grid filters its rows on a posted notice
    // Of the two chosen rows only 7301 is green. 7302 is hidden although it has a quantity, and
    // the next OK therefore leaves it out too.
    EXPECT_EQ(grid->GetItemCount(), 1);
    EXPECT_TRUE(picker->ValidateForm());
    EXPECT_EQ(Picked(*picker), std::vector<std::string>{"7301=4"});
    showPicked->SetValue("0");
    picker->OnItemModified(0, showPicked->id);
    platform::test::ProcessEvents();
    EXPECT_EQ(grid->GetItemCount(), 4);
    picker->DestroyWindow();
}
