// 结算 of a 3PL project account: the submitted orders only; 已结 on ticked orders takes those not
// yet settled; 驳回 with nothing ticked asks about the filtered orders and sends the filter; the
// bar's 已结 filters by its code.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/ThreePLOrderSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: as demo3pl, 结算 settles and rejects submitted orders, skipping settled ones
TEST(ThreePLSettlementWalk, SettledOrdersAreSkippedAndARejectionGoesByTheFilter)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        OpenFarTile(w, "结算");
        HWND grid = w.Grid("SD26120186");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        const FakeCall query = w.ExpectCall("/api/query3PLOrder");
        EXPECT_NE(query.json.find(R"("is_submit":"1")"), std::string::npos) << query.json;
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee")"), std::string::npos) << query.json;
        w.ExpectGone("SD26120181", grid);
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "threepl-settlement");

        // SD26120186 is open, SD26120189 already settled.
        w.TickRow(grid, RowOf(w, grid, "SD26120186"));
        w.TickRow(grid, RowOf(w, grid, "SD26120189"));
        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "已结").Centre());
        const FakeCall closed = w.ExpectCall("/api/close3PLOrder");
        EXPECT_NE(closed.json.find(R"("id":"7306")"), std::string::npos) << closed.json;
        EXPECT_EQ(closed.json.find(R"("id":"7309")"), std::string::npos) << closed.json;
        ExpectIdle(w, grid);

        w.TickRow(grid, RowOf(w, grid, "SD26120186"));
        w.TickRow(grid, RowOf(w, grid, "SD26120189"));
        w.ExpectTicked(grid, RowOf(w, grid, "SD26120186"), false);
        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "驳回").Centre());
        HWND ask = w.Root(w.Expect("您确认要驳回所筛选的订单吗？").window);
        w.SavePng(ask, "threepl-settlement-reject");
        w.Click("是", ask);
        const FakeCall rejected = w.ExpectCall("/api/reject3PLOrder");
        EXPECT_NE(rejected.json.find(R"("is_submit":"1")"), std::string::npos) << rejected.json;
        EXPECT_NE(rejected.json.find(R"("strict":"1")"), std::string::npos) << rejected.json;
        EXPECT_EQ(rejected.json.find(R"("id":")"), std::string::npos) << rejected.json;
        ExpectIdle(w, grid);

        // 已结 of the bar filters by its code: 结清 asks for the settled orders.
        const Spot label = w.Expect("已结:");
        w.ChooseFromDropDownAt(w.Root(grid), "已结:", POINT{label.box.right + 20, label.Centre().y}, "结清");
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        const FakeCall filtered = w.ExpectCall("/api/query3PLOrder");
        EXPECT_NE(filtered.json.find(R"("is_closed":"1")"), std::string::npos) << filtered.json;
    });
}

} // namespace
