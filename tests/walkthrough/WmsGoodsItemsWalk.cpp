// 进出库货品明细 from the stock group: the goods items of the finished stock orders only, read
// only; 类型 出库 and 查询 narrow them to the stock-out orders.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_goods_items_walk
{

// Shows: 进出库货品明细 lists the finished orders' goods items read-only, narrowed by 类型
TEST(WmsGoodsItemsWalk, OnlyFinishedOrdersGoodsItemsAreListedAndTheTypeNarrowsThem)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "进出库货品明细");
        const FakeCall first = w.ExpectCall("/api/v1/wms/goods/item/query");
        EXPECT_NE(first.json.find(R"("wms_order_state":"done")"), std::string::npos) << first.json;
        w.Expect("货品列表:");
        HWND grid = w.Grid("RK2612010001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        EXPECT_EQ(w.Rows(grid).size(), 6U) << "the working order's line is never listed";
        EXPECT_FALSE(w.Find("RK2612100004", w.Root(grid)));
        w.ExpectInRow(grid, RowOf(w, grid, "CK2612150003"), "电饭煲 4L");
        w.SavePng(w.Root(grid), "wms-goods-items");

        // 类型 出库, then 查询: the stock-out orders' items, still finished ones only.
        ExpectIdle(w, grid);
        w.ChooseFromDropDown(w.Root(grid), "类型:", "出库");
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        const FakeCall outs = w.ExpectCall("/api/v1/wms/goods/item/query");
        EXPECT_NE(outs.json.find(R"("order_type":"out")"), std::string::npos) << outs.json;
        EXPECT_NE(outs.json.find(R"("wms_order_state":"done")"), std::string::npos) << outs.json;
        w.ExpectGone("RK2612010001", w.Root(grid));
        w.ExpectRows(grid, 3);
        w.Expect("CK2612080001", w.Root(grid));
        w.SavePng(w.Root(grid), "wms-goods-items-out");
    });
}

} // namespace wms_goods_items_walk
