// A stock-out line picked from stock, as the storekeeper sees it: the line shows the goods'
// 单位 and its 描述 (the quantity with that unit) when it is picked, the save posts both, and
// after the save the line, read again from the service, still shows them. The order lists of
// the storekeeper ask for the warehouse the storekeeper works in and show none of another's.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stock_out_line_walk
{

const std::string kCustomer = "杭州恒达纺织有限公司";
const std::string kGoods = "SP-1003";
const std::string kLocation = "B-02-07";
const std::string kTitle = "杭州顺远物流有限公司【出库单】";

// The cell of the row under the column's caption, clicked twice, typed into and committed.
void TypeIntoCell(Walkthrough& w, HWND top, HWND grid, size_t row, const std::string& column,
                  const std::string& text)
{
    const Spot header = w.Expect(column, top);
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// Waits until the grid's first row shows the unit and the description under their captions.
void ExpectUnitAndDescription(Walkthrough& w, HWND grid, const std::string& when)
{
    std::string unit;
    std::string descr;
    const bool shown = w.WaitFor([&] {
        const std::vector<GridRow> rows = w.Rows(grid);
        if (rows.empty())
            return false;
        unit = CellUnder(w, grid, rows.front(), "单位").text;
        descr = CellUnder(w, grid, rows.front(), "描述").text;
        return unit == "包" && descr == "4包";
    });
    EXPECT_TRUE(shown) << when << ": unit [" << platform::GbkToUtf8String(unit) << "], description ["
                       << platform::GbkToUtf8String(descr) << "]";
}

// Shows: 出库单 新建 → 添加 picks 4 of the yarn from stock: the line shows 单位 包 and 描述 4包, the save posts them, and the saved line still shows them
TEST(StockOutLineWalk, APickedLineKeepsItsUnitAndDescriptionThroughTheSave)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "出库单");
        HWND outList = w.Grid("CK202612170001");
        ASSERT_NE(outList, nullptr);
        ExpectIdle(w, outList);
        w.Click("新建");
        w.ExpectWindow("客户选择");
        HWND customers = w.Grid(kCustomer);
        ExpectIdle(w, customers);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
        HWND editor = w.Root(w.Expect(kTitle).window);
        ExpectIdle(w, editor);
        w.ExpectEnabled("添加", editor);
        w.Click("添加", editor);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        HWND stock = w.Grid(kLocation);
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        TypeIntoCell(w, picker, stock, RowOf(w, stock, kLocation), "出数量", "4");
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");
        HWND lines = w.Grid(kGoods, editor);
        ASSERT_NE(lines, nullptr);
        ExpectUnitAndDescription(w, lines, "picked");
        w.SavePng(editor, "stock-out-line-picked");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/wms/out/insert");
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size()));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_TRUE(items != nullptr && !items->children.empty()) << saved.json;
        const CAPPParamItem* posted = items->children.front()->FindChild("WMS_ORDER_GOODS_LIST");
        ASSERT_TRUE(posted != nullptr && !posted->children.empty()) << saved.json;
        const CAPPParamItem& line = *posted->children.front();
        EXPECT_EQ(line.GetChildValue("number"), kGoods);
        EXPECT_EQ(line.GetChildValue("quantity"), "4");
        EXPECT_EQ(line.GetChildValue("unit"), platform::GbkToUtf8String("包")) << saved.json;
        EXPECT_EQ(line.GetChildValue("descr"), platform::GbkToUtf8String("4包")) << saved.json;
        // The line as the service gave it back, after the save.
        (void)w.ExpectCall("/api/v1/wms/out/list/query");
        ExpectIdle(w, editor);
        ExpectUnitAndDescription(w, w.Grid(kGoods, editor), "saved");
        w.SavePng(editor, "stock-out-line-saved");
        w.Click("退出", editor);
    });
}

struct OrderList {
    const char* tile;
    const char* path;
    const StoreTable* orders;
    const char* movedAway;   // the sample order of the list's first row, moved to another warehouse
    const char* movedNumber; // its number
    const char* nextNumber;  // the number of the next sample order, of the current warehouse
};

const OrderList kOrderLists[] = {
    {"入库单", "/api/v1/wms/in/query", &kStockInOrderRecords, "71001", "RK202612170001", "RK202612170002"},
    {"出库单", "/api/v1/wms/out/query", &kStockOutOrderRecords, "72001", "CK202612170001", "CK202612170002"},
};

class StockOrderList : public ::testing::TestWithParam<OrderList>
{
};

// Shows: 入库单 and 出库单 opened by the storekeeper ask for the orders of the warehouse the top bar names (萧山一号仓, 301) and list none of another warehouse's
TEST_P(StockOrderList, AsksForTheOrdersOfTheCurrentWarehouse)
{
    const OrderList& list = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&list](Walkthrough& w) {
        // The order the list would show first belongs to 义乌国际商贸仓 now.
        ASSERT_TRUE(w.Service().RecordStore().Update(
            *list.orders, list.movedAway,
            FakeRecordStore::Record{{"warehouse_id", "302"},
                                    {"warehouse_name", reinterpret_cast<const char*>(u8"义乌国际商贸仓")}}));
        w.LogIn("storekeeper");
        w.Expect("萧山一号仓");
        w.MarkCalls();
        OpenFarTile(w, list.tile);
        const FakeCall listed = w.ExpectCall(list.path);
        CAPPParamItem query;
        (void)ParseJsonText(&query, listed.json.c_str(), static_cast<int>(listed.json.size()));
        EXPECT_EQ(query.GetChildValue("warehouse_id"), "301") << listed.json;
        // What the storekeeper sees: the list starts at the next order of 萧山一号仓.
        HWND grid = w.Grid(list.nextNumber);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, 0, list.nextNumber);
        for (const GridRow& row : w.Rows(grid))
            EXPECT_FALSE(row.Has(list.movedNumber));
        w.SavePng(w.Root(grid), std::string("stock-order-list-current-warehouse-") +
                                    (list.orders == &kStockInOrderRecords ? "in" : "out"));
    });
}

INSTANTIATE_TEST_SUITE_P(StockOutLineWalk, StockOrderList, ::testing::ValuesIn(kOrderLists),
                         [](const ::testing::TestParamInfo<OrderList>& info) {
                             return std::string(info.param.path).find("/in/") != std::string::npos
                                        ? "StockIn"
                                        : "StockOut";
                         });

} // namespace stock_out_line_walk
