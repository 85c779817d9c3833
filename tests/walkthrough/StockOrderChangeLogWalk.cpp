// 修改记录 of a stock-out order, reached as a storekeeper reaches it: the 出库单 list does not show
// the 修改 count by default, so it is brought up through 调整界面 (picked among the offered
// columns by its code); an order suspended on the list then shows the step in its change log.

#include "tests/walkthrough/ChangeCountSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stock_order_change_log_walk
{

// Shows: 出库单's 修改 column brought up through 调整界面 opens a suspended order's change log
TEST(StockOrderChangeLogWalk, TheChangeCountBroughtUpThroughTheLayoutOpensASuspendedOrdersLog)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "出库单");
        HWND grid = w.Grid("CK202612170010");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::vector<std::string> before = w.Header(grid);
        ASSERT_EQ(std::find(before.begin(), before.end(), "修改"), before.end()) << "修改 already shows";

        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "CK202612170010")].cells.front().Centre());
        w.MarkCalls();
        w.Click("中止", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您是否确认要对所选出库单做【中止】操作？").window));
        const FakeCall suspended = w.ExpectCall("/api/v1/wms/out/break");
        EXPECT_NE(suspended.json.find(R"("id":"72010")"), std::string::npos) << suspended.json;
        w.ExpectInRow(grid, RowOf(w, grid, "CK202612170010"), "已中止");
        ExpectIdle(w, grid);

        BringColumnUpThroughTheLayout(w, w.Root(grid), "update_count", "note_number");
        grid = w.Grid("CK202612170010");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        ASSERT_TRUE(OpenChangeCount(w, grid, "CK202612170010")) << "no 修改 column after 调整界面";
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const char* part : {R"("table_name":"WMS_ORDER")", R"("table_id":"72010")"})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        const HWND log = w.Root(w.Expect("进出库单修改记录").window);
        w.SavePng(log, "stock-out-change-log");
        const HWND list = w.Grid("已中止", log);
        ASSERT_NE(list, nullptr);
        const Spot now = w.Expect("已中止", list);
        for (const char* shown : {"状态", "待出库", "王晓明"}) {
            const Spot spot = w.Expect(shown, list);
            EXPECT_TRUE(spot.box.top < now.box.bottom && now.box.top < spot.box.bottom)
                << platform::GbkToUtf8String(shown) << " is not on the new state's line";
        }
    });
}

} // namespace stock_order_change_log_walk
