// 派车记录 and 派车 of the operations group: the simple dispatch orders on the stand-in's sample
// orders (one ticked and invalidated, one opened read-only in its form, a new one typed and
// inserted), and the waiting vehicles, two of them ticked and dispatched in one batch.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include "tests/walkthrough/NthTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_dispatch_orders_walk
{

// Types into the form's edit box that stands right of the caption, on its row.
void TypeBeside(Walkthrough& w, HWND form, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, form);
    for (const Spot& box : w.EditBoxes(form)) {
        if (box.box.left >= label.box.right - 2 && box.box.top <= label.Centre().y &&
            box.box.bottom >= label.Centre().y) {
            w.TypeIntoBox(box, text);
            return;
        }
    }
    ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
}

// Shows: 派车记录 voids ticked simple dispatch orders, opens one read-only and enters a new one
TEST(FleetDispatchOrdersWalk, OrdersAreInvalidatedOpenedAndTypedIn)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        // The fleet manager's 派车记录 in the operations group (the vehicle dispatch bills' is the
        // transport clerk's).
        OpenNthTile(w, "派车记录", 0);
        w.Expect("PD2612180001");
        HWND grid = w.Grid("PD2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "PD2612170003"), "刘德华");
        w.Expect("派车单列表:");
        w.Expect("到货确认");
        w.SavePng(w.Root(grid), "simple-dispatch-list");

        // One ticked order invalidated after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "PD2612150001"));
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidRZDispatch");
        EXPECT_NE(invalid.json.find("\"78004\""), std::string::npos) << invalid.json;

        // A saved order opens in its form, loaded by its id.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PD2612180001")].cells.back().Centre());
        HWND form = w.ExpectWindow("派车单信息");
        const FakeCall loaded = w.ExpectCall("/api/queryRZDispatch");
        EXPECT_NE(loaded.json.find("\"78001\""), std::string::npos) << loaded.json;
        w.Expect("王建军", form);
        w.SavePng(form, "simple-dispatch-form");
        w.Click("退出", form);
        w.ExpectGone("派车单信息");

        // A new order typed in and inserted.
        ExpectIdle(w, grid);
        w.Click("新建");
        form = w.Root(w.Expect("应付运费:").window);
        TypeBeside(w, form, "车牌:", "浙A5C318");
        TypeBeside(w, form, "司机:", "钱卫东");
        TypeBeside(w, form, "派单单号:", "PD2612190101");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall inserted = w.ExpectCall("/api/insertRZDispatch");
        EXPECT_NE(inserted.json.find("PD2612190101"), std::string::npos) << inserted.json;
        EXPECT_EQ(inserted.json.find("\"number\":\"PD2612180001\""), std::string::npos) << inserted.json;
        w.SavePng(form, "simple-dispatch-new");
        w.Click("退出", form);
    });
}

// Shows: 派车 dispatches the ticked waiting vehicles in one batch
TEST(FleetDispatchOrdersWalk, TickedWaitingVehiclesAreDispatchedInOneBatch)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        w.OpenTile("派车");
        w.Expect("浙A5C318");
        HWND grid = w.Grid("浙A5C318");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        w.Expect("待派车辆列表:");
        w.SavePng(w.Root(grid), "waiting-vehicles");

        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "浙A2H770"));
        w.TickRow(grid, RowOf(w, grid, "浙A9P415"));
        w.MarkCalls();
        w.Click("批量派车");
        const FakeCall batch = w.ExpectCall("/api/insertRZDispatch");
        EXPECT_NE(batch.json.find("\"d_type\":\"1\""), std::string::npos) << batch.json;
        EXPECT_EQ(batch.json.find("5C318"), std::string::npos) << batch.json;
        // The list asks again, and the dispatched vehicles wait no longer.
        w.ExpectCall("/api/queryVehicle");
        w.ExpectGone("浙A2H770");
        EXPECT_TRUE(w.Find("浙A5C318"));
    });
}

} // namespace fleet_dispatch_orders_walk
