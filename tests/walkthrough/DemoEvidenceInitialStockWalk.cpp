// 库存管理 → 库位库存: of two ticked stock rows only the initial one is deleted with 删除初始库存,
// after the question that counts it; the stand-in receives that row alone, and the list asked
// again no longer holds it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_initial_stock_walk
{

// Stock rows are told apart by their stock-in times: 8151 is initial stock, 8101 is not.
const std::string kInitialIn = "2026-11-15 08:30:00";
const std::string kStockedIn = "2026-12-01 10:00:00";

// Shows: 库存管理 deletes only the ticked initial stock, after the question
TEST(DemoEvidenceInitialStockWalk, OnlyTheTickedInitialStockIsDeletedAfterTheQuestion)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        w.Expect("告警库存:");
        HWND located = w.Grid(kInitialIn);
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.TickRow(located, RowOf(w, located, kInitialIn));
        w.TickRow(located, RowOf(w, located, kStockedIn));
        w.ExpectTicked(located, RowOf(w, located, kInitialIn));
        w.ExpectTicked(located, RowOf(w, located, kStockedIn));
        w.MarkCalls();
        w.Click("删除初始库存");
        const HWND box =
            w.Root(w.Expect("您确认要把所选的1条记录的初始库存【删除】吗？删除后将不可恢复!").window);
        w.Click("是", box);
        const FakeCall deleted = w.ExpectCall("/api/deleteWMSInitInventory");
        EXPECT_NE(deleted.json.find(R"("id":"8151")"), std::string::npos) << deleted.json;
        EXPECT_EQ(deleted.json.find(R"("id":"8101")"), std::string::npos) << deleted.json;
        // The list asked again no longer holds the deleted row; the other one stays.
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("查询");
        w.ExpectCall("/api/queryWMSLocationStock");
        w.ExpectGone(kInitialIn, w.Root(located));
        w.Expect(kStockedIn, w.Root(located));
        w.SavePng(w.Root(located), "stock-initial-deleted");
    });
}

} // namespace demo_evidence_initial_stock_walk
