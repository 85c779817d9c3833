// 到货确认 of 到车记录: the arrival dialog shows the truck's order, the date and the unloading points
// that arrived; what the user confirms is what the service receives.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loading_arrival_walk
{

// Shows: 到车记录 → 到货确认 confirms the arrival of the ticked unloading points
TEST(LoadingArrivalWalk, ConfirmsTheArrivalOfTheTickedUnloadingPoints)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "到车记录");
        HWND grid = w.Grid("车次单号");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.ClickAt(rows[RowOf(w, grid, "T261216011")].cells.front().Centre());
        w.MarkCalls();
        w.Click("到货确认");
        HWND dialog = w.Root(w.Expect("到货日期:").window);
        for (const char* shown : {"合同编号:", "T261216011", "司　　机:", "车牌号码:", "卸货网点",
                                  "上海浦东分拨中心", "苏州工业园区站"})
            w.Expect(shown, dialog);
        const FakeCall points = w.ExpectCall("/api/queryRZUnloadingPoint");
        EXPECT_NE(points.json.find("\"transport_order_state\":\"working\""), std::string::npos)
            << points.json;
        // The first point comes ticked; the user ticks the second as well.
        HWND list = w.Grid("苏州工业园区站");
        w.ExpectTicked(list, 0);
        w.TickRow(list, 1);
        w.SavePng(dialog, "arrival-confirm");
        w.Click("确定", dialog);
        const FakeCall arrival = w.ExpectCall("/api/arrivedInboundRZTransportOrder");
        for (const char* point : {"上海浦东分拨中心", "苏州工业园区站"})
            EXPECT_NE(arrival.json.find(platform::GbkToUtf8String(point)), std::string::npos) << arrival.json;
    });
}

} // namespace loading_arrival_walk
