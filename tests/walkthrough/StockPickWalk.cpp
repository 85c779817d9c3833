// 出库单 新建 → 添加: the stock-out editor picks from the customer's stock in its warehouse;
// ticked rows take their whole stock, a row past its stock is marked and blinks the notice,
// 确定 brings the picked rows in as goods lines, and 保存 sends each line with its stock row.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stock_pick_walk
{

bool PickSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(platform::GbkToUtf8String(fragment)) != std::string::npos;
}

// Shows: 出库单 → 新建 → 添加 picks stock rows and 保存 sends each line with its stock row
TEST(StockPickWalk, StockOutEditorPicksStockRowsAndSavesThemAsLinkedLines)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "出库单");
        HWND list = w.Grid("CK202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.Click("新建");
        // The customer's row in the picker, not the one the list of stock-outs shows behind it.
        HWND customers = w.Grid("杭州恒达纺织有限公司", w.ExpectWindow("客户选择"));
        ASSERT_NE(customers, nullptr);
        w.ExpectRows(customers, 2);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【出库单】").window);
        ExpectIdle(w, editor);

        // 添加 opens the picker on the customer's valid stock of the order's warehouse.
        w.MarkCalls();
        w.Click("添加", editor);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        const FakeCall query = w.ExpectCall("/api/queryWMSLocationStock");
        for (const char* sent : {R"("rz_query_type":"valid_stock")", R"("customer_id":"3001")",
                                 R"("warehouse_id":"301")", R"("strict":"1")"})
            EXPECT_TRUE(PickSends(query, sent)) << sent << " in " << query.json;
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        // The held row of the customer is not offered.
        w.ExpectRows(stock, 5);
        w.ExpectGone("C-05-02", picker);
        w.Expect("在【数量】栏输入出库数量后，点击【确认】添加要出库的商品和数量！", picker);

        // Ticking a row takes its whole stock.
        ExpectIdle(w, stock);
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.ExpectInRow(stock, RowOf(w, stock, "B-02-07"), "12");
        w.TickRow(stock, RowOf(w, stock, "A-02-05"));
        w.ExpectInRow(stock, RowOf(w, stock, "A-02-05"), "9");
        w.SavePng(picker, "stock-out-picker");
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");

        // The picked rows are the order's goods lines now.
        HWND lines = w.Grid("HD-DT150");
        ASSERT_NE(lines, nullptr);
        w.Expect("SP-1003", editor);
        w.SavePng(editor, "stock-out-picked");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall save = w.ExpectCall("/api/v1/wms/out/insert");
        EXPECT_TRUE(PickSends(save, R"("wms_goods_stock_id":"8103")")) << save.json;
        EXPECT_TRUE(PickSends(save, R"("wms_goods_stock_id":"8131")")) << save.json;
        EXPECT_TRUE(PickSends(save, R"("customer_id":"3001")")) << save.json;
    });
}

} // namespace stock_pick_walk
