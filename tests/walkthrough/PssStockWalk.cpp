// 库存管理 of the purchase-sales-stock ledger: the host opens on the first page the rights allow,
// 入库明细 with the lines of the stocked-in purchase orders; the 出库明细 tab lists the lines that
// left. Both ask for state "7" in "order" form.

#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakePssLedger.h"

#include <gtest/gtest.h>

#include <string>

namespace pss_stock_walk
{

TEST(PssStockWalk, TheStockPageShowsTheLinesInAndOutOnItsTabs)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        for (const char* right : kPssOrderRights)
            w.Service().GrantRight(right);
        w.LogIn();
        w.MarkCalls();
        w.OpenTile("库存管理");
        const FakeCall in = w.ExpectCall("/api/v1/pss/in/list/query");
        EXPECT_TRUE(MasterSends(in, R"("pss_state":"7")")) << in.json;
        EXPECT_TRUE(MasterSends(in, R"("rz_query_type":"order")")) << in.json;
        HWND grid = w.Grid("ZT-1001");
        ASSERT_NE(grid, nullptr);
        // The lines of the orders in stock (4 and 7), not those of the others.
        w.ExpectInRow(grid, RowOf(w, grid, "ZT-1001"), "200");
        w.ExpectInRow(grid, RowOf(w, grid, "SL-3003"), "300");
        w.ExpectRows(grid, 2);
        w.Expect("物品入库列表:", w.Root(grid));
        w.SavePng(w.Root(grid), "pss-stock-in-lines");
        // Every page the rights allow is made with the host and asks for its rows at once.
        EXPECT_FALSE(w.Service().CallsTo("/api/v1/pss/out/list/query").empty());
        const FakeCall out = w.Service().CallsTo("/api/v1/pss/out/list/query").back();
        EXPECT_TRUE(MasterSends(out, R"("pss_state":"7")")) << out.json;
        w.Click("出库明细", w.Root(grid));
        HWND shipped = w.Grid("SL-3002");
        ASSERT_NE(shipped, nullptr);
        // The tab's page is laid out at its full width once shown.
        w.Expect("花生油 一级压榨", w.Root(shipped));
        w.ExpectInRow(shipped, RowOf(w, shipped, "SL-3002"), "花生油 一级压榨");
        w.SavePng(w.Root(shipped), "pss-stock-out-lines");
    });
}

} // namespace pss_stock_walk
