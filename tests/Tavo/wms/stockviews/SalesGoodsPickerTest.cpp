// The sales goods picker against the fake service's stock: every query scoped to the opener's
// customer and warehouse whatever 货品所属 shows, ticking for the whole stock, quantities past
// the stock taken as given, and only the visible rows with a quantity handed over.

#include "tests/Tavo/wms/orders/WmsOrderEditorSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForSaleDlg.h"
#include "src/numbers/FixedPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Opens the sales picker for one customer and warehouse and checks both ends of its work: the JSON
// of the queries it sends, and the records it gives back on confirming. Edits are made by setting
// a tick or a cell and then calling the list handler, which brings the quantity, the tick and the
// row's record into line. ValidateForm then moves the accepted records from the list to
// m_pickedGoods and fills the opener's result tree. Rows are found by goods number here, because
// the list has one row for each.
const std::string kSaleCustomer = Utf8Text(u8"杭州恒达纺织有限公司");

// Plain text search in the JSON as sent, so a fragment must match its quotes and spacing exactly.
// With the closing quote included, "rows":"50" does not also match "rows":"500".
bool SaleSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

} // namespace

// Fixture with the opener and the row and cell helpers shared by the tests. Its lookups return row
// ids, which the handlers expect, and not list positions.
class SalesGoodsPickerTest : public WmsOrderEditorTest
{
  protected:
    // Returns the picker after waiting for the given number of rows, or null if the created dialog
    // is of another class. The result tree is optional and stays owned by the test, so it must
    // outlive the picker.
    std::unique_ptr<CWarehouseAddGoodsForSaleDlg> OpenSalesPicker(size_t rows, CAPPParamItem* tree = nullptr)
    {
        DialogOpenArgs args;
        args.SetField("customer_id", "3001");
        args.SetField("customer_name", kSaleCustomer.c_str());
        args.SetField("warehouse_id", "21");
        args.resultTree = tree;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseAddGoodsForSaleDlg", args);
        auto* picker = dynamic_cast<CWarehouseAddGoodsForSaleDlg*>(made.get());
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CWarehouseAddGoodsForSaleDlg> owned(picker);
        owned->SetDialogSize(1200, 700);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // When the wait runs out, the message gives the row count (-1 if there is no list yet) and
        // the last query sent, or says that no query went out.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return owned->GetMainListControl() &&
                       owned->GetMainListControl()->GetItemCount() == static_cast<int>(rows);
            },
            5000))
            << (owned->GetMainListControl() ? owned->GetMainListControl()->GetItemCount() : -1) << " "
            << (fake.CallsTo("/api/queryWMSGoods").empty() ? std::string("no query")
                                                           : fake.CallsTo("/api/queryWMSGoods").back().json);
        Settle();
        return owned;
    }
    // Records a failure and returns 0 when the goods number is not listed; the test goes on, so
    // the first message is the one to read.
    static int RowOfGoods(CWarehouseAddGoodsForSaleDlg& picker, const char* number)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no goods " << number;
        return 0;
    }
    static int SaleColumnOf(CMyListCtrl& grid, const char* name)
    {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            if (grid.GetColumnName(column) == name)
                return column;
        }
        return -1;
    }
    // Commits a quantity as a user would: the cell text first, then the row-changed handler for
    // that cell, which carries the value on to the record.
    static void Type(CWarehouseAddGoodsForSaleDlg& picker, const char* number, const char* text)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        const int rowId = RowOfGoods(picker, number);
        grid->SetItemTextByName(rowId, "quantity", text);
        picker.OnListRowChanged(picker.FindItem(picker.m_mainListName)->id,
                                MakeGridCellParam(SaleColumnOf(*grid, "quantity"), rowId));
    }
};

TEST_F(SalesGoodsPickerTest, EveryQueryStaysWithTheOpenersCustomerAndWarehouse)
{
    auto picker = OpenSalesPicker(3);
    ASSERT_TRUE(picker);
    // The first query is taken before anything is edited, so it shows what the opener's arguments
    // alone produce.
    const FakeCall first = fake.CallsTo("/api/queryWMSGoods").front();
    for (const std::string& sent :
         {std::string(R"("rz_query_type":"stock|select")"), std::string(R"("customer_id":"3001")"),
          std::string(R"("warehouse_id":"21")"), "\"customer_name\":\"" + kSaleCustomer + "\""})
        EXPECT_TRUE(SaleSends(first, sent)) << sent << " in " << first.json;
    EXPECT_TRUE(SaleSends(first, R"("rows":"50")")) << first.json;

    // 货品所属 typed over with another customer: the opener's customer still goes, and the
    // service refuses to mix them; nothing of the other customer is listed.
    CControlItem* owner = picker->FindItemIn(picker->m_queryContainerName, "customer_name");
    ASSERT_NE(owner, nullptr);
    owner->SetValue(Utf8Text(u8"宁波海润电器有限公司").c_str());
    // Counted before the reload, so that the wait ends on the new query and back() below is the
    // one made with the changed field.
    const size_t asked = fake.CallsTo("/api/queryWMSGoods").size();
    picker->Reload();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryWMSGoods").size() > asked; }, 5000));
    const FakeCall later = fake.CallsTo("/api/queryWMSGoods").back();
    // The id is what ties the query to the customer, and it still comes from the opener although
    // the name field now shows another one.
    EXPECT_TRUE(SaleSends(later, R"("customer_id":"3001")")) << later.json;
    EXPECT_TRUE(SaleSends(later, R"("warehouse_id":"21")")) << later.json;
    Settle();
    CMyListCtrl* grid = picker->GetMainListControl();
    // An empty list passes as well: the rule is that no row of another customer appears, not that
    // rows must appear.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        EXPECT_EQ(grid->GetItemData(grid->GetRowId(pos))->GetValue("customer_id"), "3001");
    picker->DestroyWindow();
}

TEST_F(SalesGoodsPickerTest, TickedTypedAndOverStockRowsAreHandedOverAndEmptyOnesAreNot)
{
    CAPPParamItem tree;
    auto picker = OpenSalesPicker(3, &tree);
    ASSERT_TRUE(picker);
    CMyListCtrl* grid = picker->GetMainListControl();
    const int listId = picker->FindItem(picker->m_mainListName)->id;
    // Ticking takes the whole stock; unticking empties it again.
    const int cotton = RowOfGoods(*picker, "SP-1003");
    grid->SetCheck(cotton, 0, 1);
    picker->OnListCellClicked(listId, MakeGridCellParam(0, cotton));
    // Compared as numbers, because the cell may write the stock with decimals; 31 is the whole
    // stock of SP-1003.
    EXPECT_EQ(ParseFixedPoint(grid->GetItemTextByName(cotton, "quantity").str(), 6),
              ParseFixedPoint("31", 6));
    grid->SetCheck(cotton, 0, 0);
    picker->OnListCellClicked(listId, MakeGridCellParam(0, cotton));
    EXPECT_TRUE(grid->GetItemTextByName(cotton, "quantity").IsEmpty());
    EXPECT_EQ(grid->GetCheck(cotton, 0), 0);

    struct Case {
        const char* number;
        const char* typed;
        bool returned;
    };
    // HD-DT150 holds 14: 40 is past its stock, stays green and goes as typed.
    const Case cases[] = {{"SP-1003", "abc", false}, {"HD-DT150", "40", true}, {"SP-1004", "-2", false}};
    for (const Case& test : cases) {
        Type(*picker, test.number, test.typed);
        const int rowId = RowOfGoods(*picker, test.number);
        // The record follows the cell at every edit.
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("quantity"), test.typed);
        // The row is ticked for a quantity other than zero, so -2 ticks SP-1004 too. The tick
        // therefore does not decide what is handed over; only a positive quantity does.
        EXPECT_EQ(grid->GetCheck(rowId, 0) != 0, ParseFixedPoint(test.typed, 6) != 0) << test.number;
    }
    const RowInfo* over = grid->FindRow(RowOfGoods(*picker, "HD-DT150"));
    // Here a quantity past the stock gets the same green as one within it, whereas the outbound
    // picker turns such a cell red.
    EXPECT_EQ(grid->FindCellByName(const_cast<RowInfo*>(over), "number")->m_bkColor, RGB(192, 255, 192));

    EXPECT_TRUE(picker->ValidateForm());
    std::vector<std::string> picked;
    for (const CRZTable* record : picker->m_pickedGoods.Records())
        picked.push_back(record->GetValue("number").str() + "=" + record->GetValue("quantity").str());
    // Of the three edited rows only the one with a positive quantity is picked, with the full 40
    // and not cut down to the 14 in stock.
    EXPECT_EQ(picked, std::vector<std::string>{"HD-DT150=40"});
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children.front()->GetChildValue("quantity"), "40");
    // The picked record left the list: two rows remain.
    EXPECT_EQ(grid->GetItemCount(), 2);
    picker->DestroyWindow();
}
