// 订单核销 and 订单支出核销 as a finance clerk works the T orders' money: the orders of the period
// listed, a ticked open order audited; the expense lines listed with their orders and carriers, a
// ticked one closed with a remark.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_list_t_order_walk
{

// Shows: 订单核销 audits a ticked open T order
TEST(WriteOffListTOrderWalk, AnOpenOrderIsAuditedFromTheOrdersList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "订单核销");
        w.Expect("TO2612100031");
        const HWND grid = w.Grid("TO2612100031");
        w.Expect("TO2612140035", w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-t-order-list");
        w.TickRow(grid, RowOf(w, grid, "TO2612100031"));
        w.ExpectTicked(grid, RowOf(w, grid, "TO2612100031"));
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall audited = w.ExpectCall("/api/verifyRZTOrder");
        EXPECT_NE(audited.json.find(R"("id":"96301")"), std::string::npos) << audited.json;
        ExpectIdle(w, grid);
    });
}

// Shows: 订单支出核销 closes a ticked expense line with a remark
TEST(WriteOffListTOrderWalk, ExpenseLinesAreListedAndATickedOneClosedWithARemark)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "订单支出核销");
        w.Expect("速通物流");
        const HWND grid = w.Grid("速通物流");
        w.Expect("TO2612110032", w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-t-order-expense-list");
        w.TickRow(grid, RowOf(w, grid, "速通物流"));
        w.ExpectTicked(grid, RowOf(w, grid, "速通物流"));
        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        const HWND prompt = w.Root(w.Expect("结清备注").window);
        w.Expect("您确认要【结清】选中的1单吗？", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "承运商已付");
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/closeRZTOrderExpense");
        EXPECT_NE(closed.json.find(platform::GbkToUtf8String("承运商已付")), std::string::npos) << closed.json;
        ExpectIdle(w, grid);
    });
}

} // namespace write_off_list_t_order_walk
