// 入库单 and 出库单 editors: 新建 picks the customer, prices the handling fees from the
// customer's warehouse rate and saves the order, which then reads back with its number; a
// stored order opens with its goods lines, 修改 and 保存 update it by its id, the label print
// opens its form, and 入库 stocks the order in at the time entered, while 出库 of goods the
// warehouse does not hold is refused.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/StockInWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stock_editors_walk
{

HWND OpenList(Walkthrough& w, const std::string& tile, const std::string& firstNumber)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, tile);
    HWND grid = w.Grid(firstNumber);
    EXPECT_NE(grid, nullptr) << platform::GbkToUtf8String(tile);
    if (grid != nullptr) {
        w.ExpectRows(grid, 20);
        ExpectIdle(w, grid);
    }
    return grid;
}

bool Sends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// The editor of a stock order: its form title names the kind.
HWND Editor(Walkthrough& w, const std::string& kind)
{
    return w.Root(w.Expect("杭州顺远物流有限公司【" + kind + "】").window);
}

// Shows: 入库单 → 新建 → 客户选择: fees priced from the customer's rate; 保存 enters the order
TEST(StockEditorsWalk, NewStockInOrderPicksTheCustomerPricesItsFeesAndSaves)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenList(w, "入库单", "RK202612170001");
        w.Click("新建");
        // The customer page's customers to choose from, the warehouse's among them; the one kept
        // only for the company's own bookings is no warehouse customer.
        HWND picker = w.ExpectWindow("客户选择");
        HWND customers = w.Grid("杭州恒达纺织有限公司");
        w.ExpectRows(customers, 5);
        w.Expect("宁波海润电器有限公司", picker);
        w.Expect("杭州天禾电器有限公司", picker);
        EXPECT_FALSE(w.Find("义乌市恒丰小商品贸易公司", picker));
        w.SavePng(picker, "stock-in-customer-picker");
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        HWND editor = Editor(w, "入库单");
        w.Expect("杭州恒达纺织有限公司", editor);
        // The handling fees come from the customer's warehouse rate: labelling 12.5 and other
        // fees 30, together 42.5 on the monthly account.
        const FakeCall rate = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(Sends(rate, "\"customer_name\":\"杭州恒达纺织有限公司\"")) << rate.json;
        w.Expect("12.5", editor);
        w.Expect("30", editor);
        w.Expect("42.5", editor);
        w.SavePng(editor, "stock-in-new");
        // 保存 sends the customer, the warehouse and the fees; the order reads back with the
        // number the service gave it.
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/v1/wms/in/insert");
        for (const char* field : {"\"customer_id\":\"3001\"", "\"warehouse_id\":\"301\"", "\"id\":\"\""})
            EXPECT_TRUE(Sends(save, field)) << field << "\n" << save.json;
        const std::string number = SavedStockInNumber(w);
        ASSERT_FALSE(number.empty());
        w.Expect(number, editor);
        w.Expect("杭州恒达纺织有限公司", editor);
        w.Expect("42.5", editor);
        w.SavePng(editor, "stock-in-saved");
        w.Click("退出", editor);
        // The list hears of the new order.
        w.ExpectInRow(grid, RowOf(w, grid, number), "杭州恒达纺织有限公司");
    });
}

// Shows: a stored stock-in order opens with its goods lines; 修改 and 保存 update it, 入库 stocks in
TEST(StockEditorsWalk, StoredStockInOrderOpensWithItsGoodsLinesAndSavesAChange)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenList(w, "入库单", "RK202612170001");
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "RK202612170001")].cells[3].Centre());
        HWND editor = Editor(w, "入库单");
        const FakeCall query = w.ExpectCall("/api/v1/wms/in/query");
        EXPECT_TRUE(Sends(query, "\"id\":\"71001\"")) << query.json;
        // The order and its two goods lines.
        w.Expect("RK202612170001", editor);
        HWND lines = w.Grid("HD-DT150");
        w.ExpectInRow(lines, 0, "涤纶长丝150D");
        w.ExpectInRow(lines, 0, "A-01-01");
        w.ExpectInRow(lines, 1, "涤纶长丝300D");
        w.ExpectInRow(lines, 1, "P-0013");
        w.SavePng(editor, "stock-in-stored");
        // Shown, not edited, until 修改.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.Click("修改", editor);
        w.ExpectEnabled("保存", editor);
        w.TypeInto("备注:", "周三到货");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/v1/wms/in/update");
        EXPECT_TRUE(Sends(update, "\"id\":\"71001\"")) << update.json;
        EXPECT_TRUE(Sends(update, "\"remark\":\"周三到货\"")) << update.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/wms/in/insert").empty());
        w.Expect("周三到货", editor);
        w.SavePng(editor, "stock-in-updated");
        // A label print opens its form at the foot of the goods lines; without a goods-label
        // template of the branch it says so instead of printing nothing.
        w.Click("打商品标签", editor);
        HWND labels = w.ExpectWindow("打印商品标签");
        w.Expect("打印份数:", labels);
        w.SavePng(labels, "stock-in-goods-labels");
        w.Click("确定", labels);
        const HWND none = w.Root(w.Expect("还未制作打印模版，请先制作打印模版后再打印！").window);
        w.Click("确定", none);
        w.ExpectGone("还未制作打印模版，请先制作打印模版后再打印！");
        // 入库 asks for the stock-in time and stocks the order in.
        w.MarkCalls();
        w.Click("入库", editor);
        HWND when = w.Root(w.Expect("入库日期:").window);
        w.Click("确定", when);
        const FakeCall in = w.ExpectCall("/api/v1/wms/in/in");
        EXPECT_TRUE(Sends(in, "\"id\":\"71001\"")) << in.json;
        EXPECT_TRUE(Sends(in, "\"in_time\":\"20")) << in.json;
    });
}

// Shows: a stored stock-out order opens with its goods lines; 出库 of goods its warehouse does not hold is refused
TEST(StockEditorsWalk, StoredStockOutOrderOpensWithItsGoodsLinesAndIsNotStockedOutBeyondItsStock)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenList(w, "出库单", "CK202612170001");
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "CK202612170001")].cells[3].Centre());
        HWND editor = Editor(w, "出库单");
        const FakeCall query = w.ExpectCall("/api/v1/wms/out/query");
        EXPECT_TRUE(Sends(query, "\"id\":\"72001\"")) << query.json;
        w.Expect("CK202612170001", editor);
        // Three goods lines: one goods number out of two batches, and a second goods number.
        HWND lines = w.Grid("HD-DT300");
        w.ExpectInRow(lines, 0, "20261201");
        w.ExpectInRow(lines, 1, "20261203");
        w.ExpectInRow(lines, 2, "涤纶长丝300D");
        w.SavePng(editor, "stock-out-stored");
        w.Click("修改", editor);
        w.ExpectEnabled("保存", editor);
        w.TypeInto("备注:", "客户自提");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/v1/wms/out/update");
        EXPECT_TRUE(Sends(update, "\"id\":\"72001\"")) << update.json;
        EXPECT_TRUE(Sends(update, "\"remark\":\"客户自提\"")) << update.json;
        w.Expect("客户自提", editor);
        // 出库 asks for the stock-out time and stocks the order out.
        w.MarkCalls();
        w.Click("出库", editor);
        HWND when = w.Root(w.Expect("出库日期:").window);
        w.Click("确定", when);
        const FakeCall out = w.ExpectCall("/api/v1/wms/out/out");
        EXPECT_TRUE(Sends(out, "\"id\":\"72001\"")) << out.json;
        // Its first line asks for yarn of a location 萧山一号仓 holds none of: the service refuses
        // the whole stock-out in its words, and the order stays waiting.
        const HWND refused = w.Root(w.Expect("【商品HD-DT150(批号20261201)库存不足，现有0，出库5】").window);
        w.SavePng(editor, "stock-out-refused");
        w.Click("确定", refused);
        EXPECT_EQ(w.Service().RecordStore().Find(kStockOutOrderRecords, "72001")->at("wms_order_state"),
                  "waiting");
    });
}

} // namespace stock_editors_walk
