// 批量移库 from the stock page's location view: rows ticked in the stock picker become lines, one
// location is set for all of them, each gets its quantity, and one move goes out for all.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_move_batch_walk
{

bool BatchMoveSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 库位库存's 批量移库 moves picked rows to one location in one request
TEST(WmsMoveBatchWalk, PickedStockRowsAreMovedToOneLocationInOneRequest)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        HWND located = w.Grid("2026-12-01 10:00:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("批量移库");
        const HWND batch = w.ExpectWindow("移库");
        // The customers for the picker's filter, asked for at once.
        (void)w.ExpectCall("/api/queryRZCustomer");
        w.Expect("设置库位", batch);

        // 添加: the stock rows of the dialog's warehouse, ticked in the picker.
        w.MarkCalls();
        w.Click("添加", batch);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        const FakeCall query = w.ExpectCall("/api/queryWMSLocationStock");
        EXPECT_TRUE(BatchMoveSends(query, "\"warehouse_id\":\"301\"")) << query.json;
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.TickRow(stock, RowOf(w, stock, "A-02-05"));
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");

        HWND lines = w.Grid("移入库位");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        w.Expect("B-02-07", batch);
        w.Expect("A-02-05", batch);

        // One location for both lines, then a quantity each.
        w.TypeInto("库位:", "C-01-01");
        w.Click("设置库位", batch);
        w.ExpectInRow(lines, 0, "C-01-01");
        w.ExpectInRow(lines, 1, "C-01-01");
        w.TypeInCell(lines, "B-02-07", "移库数量", "5");
        w.TypeInCell(lines, "A-02-05", "移库数量", "2");
        w.ExpectInRow(lines, RowOf(w, lines, "B-02-07"), "5");
        w.ExpectInRow(lines, RowOf(w, lines, "A-02-05"), "2");
        w.SavePng(batch, "wms-move-batch");
        walk_picture::ExpectButtonClear(w, batch, "设置库位");
        walk_picture::ExpectButtonClear(w, batch, "保存");
        walk_picture::ExpectTextsInside(w, batch);

        w.MarkCalls();
        w.Click("保存", batch);
        const FakeCall saved = w.ExpectCall("/api/moveWarehouse");
        for (const char* field :
             {"\"wms_goods_stock_id\":\"8103\"", "\"wms_goods_stock_id\":\"8131\"",
              "\"warehouse_id\":\"301\"", "\"quantity\":\"5\"", "\"quantity\":\"2\"",
              "\"to_warehouse_location_code\":\"C-01-01\"", "\"op_time\":\"", "\"iseq\":\"2\""})
            EXPECT_TRUE(BatchMoveSends(saved, field)) << field << "\n" << saved.json;
        EXPECT_FALSE(BatchMoveSends(saved, "\"quality\"")) << saved.json;
        w.Expect("保存信息成功!");
        // One move per dialog: 保存 and 添加 stay off.
        w.ExpectDisabled("保存", batch);
        w.ExpectDisabled("添加", batch);
        w.Click("退出", batch);
        w.ExpectGone("设置库位");
    });
}

} // namespace wms_move_batch_walk
