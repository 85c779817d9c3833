// 订单管理 of a 3PL project account: the project orders with their state colours; an order
// waiting to be arranged put into storage; every unsubmitted order submitted through the
// progress box after the question.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The highest of the places a text shows: a button of the row above the grid rather than the
// grid column of the same caption.
Spot ThreePLButton(Walkthrough& w, const std::string& caption)
{
    (void)w.Expect(caption);
    Spot best;
    for (const Spot& s : w.Texts())
        if (s.text == caption && (!best || s.box.top < best.box.top))
            best = s;
    return best;
}

HWND OpenThreePLOrders(Walkthrough& w)
{
    w.LogIn("demo3pl", "demo123");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("SD26120181");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 12);
    return grid;
}

TEST(ThreePLOrderWalk, AWaitingOrderGoesIntoStorageAndTheUnsubmittedOrdersAreSubmitted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenThreePLOrders(w);
        ASSERT_NE(grid, nullptr);
        const FakeCall query = w.ExpectCall("/api/query3PLOrder");
        EXPECT_NE(query.json.find(R"("strict":"1")"), std::string::npos) << query.json;
        EXPECT_EQ(query.json.find("rz_query_type"), std::string::npos) << query.json;
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "threepl-orders");

        // SD26120190 waits to be arranged: 入库 takes it.
        w.Click("SD26120190", grid);
        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "入库").Centre());
        const FakeCall stored = w.ExpectCall("/api/storage3PLOrder");
        EXPECT_NE(stored.json.find(R"("id":"7310")"), std::string::npos) << stored.json;
        EXPECT_EQ(stored.json.find(R"("id":"7301")"), std::string::npos) << stored.json;
        w.ExpectInRow(grid, RowOf(w, grid, "SD26120190"), "已入库");
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "提交").Centre());
        HWND ask = w.Root(w.Expect("您确认要提交所有未提交的订单吗？").window);
        w.Click("是", ask);
        const FakeCall submit = w.ExpectCall("/api/submit3PLOrder");
        EXPECT_NE(submit.json.find(R"("strict":"1")"), std::string::npos) << submit.json;
        EXPECT_NE(submit.json.find(R"("department_id":"7")"), std::string::npos) << submit.json;
        (void)w.ExpectCall("/api/queryLongTime");
        w.ExpectGone("正在处理，请稍后...");
        EXPECT_TRUE(w.Enabled(ThreePLButton(w, "提交")));
    });
}

} // namespace
