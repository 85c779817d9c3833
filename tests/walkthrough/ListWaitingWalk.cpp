// A list whose query is out says so: "正在查询，请稍候..." over the list and a busy pointer over
// it, until the answer's rows show or the answer fails; a second 查询 meanwhile still goes. The
// query bar keeps its places when the answers to its look-ups come.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace list_waiting_walk
{

constexpr const char* kWaiting = "正在查询，请稍候...";

// Whether the pointer over the list is the busy one (asked on the program's thread).
bool ListShowsBusy(Walkthrough& w, HWND grid)
{
    bool busy = false;
    (void)w.WaitUntil([&] {
        busy = platform::WindowPointer(grid) == LoadCursor(nullptr, IDC_WAIT);
        return true;
    });
    return busy;
}

// Fault: while 运单管理's query was out nothing on the page said so: the old rows stood as they were, the pointer as ever.
// Shows: 运单管理: while 查询's answer is held the page shows 正在查询，请稍候... over the list and a busy pointer over it; a second 查询 goes; the rows come without either
TEST(ListWaitingWalk, AWaitingWaybillListSaysSoUntilItsRowsCome)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        HWND page = GetParent(grid);
        ExpectIdle(w, grid);
        EXPECT_FALSE(w.Find(kWaiting, page));
        EXPECT_FALSE(ListShowsBusy(w, grid));

        w.Service().HoldAnswers("/api/queryRZSOrder");
        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryRZSOrder");
        const Spot sign = w.Expect(kWaiting, page);
        // Over the list, not beside it.
        RECT list{};
        GetWindowRect(grid, &list);
        const POINT middle = sign.Centre();
        EXPECT_TRUE(PtInRect(&list, middle)) << middle.x << "," << middle.y;
        EXPECT_TRUE(ListShowsBusy(w, grid));
        w.SavePng(w.Root(grid), "waybills-waiting");

        // A second 查询 while the first is out goes as ever.
        const size_t sent = w.Service().CallsTo("/api/queryRZSOrder").size();
        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryRZSOrder");
        EXPECT_EQ(w.Service().CallsTo("/api/queryRZSOrder").size(), sent + 1);
        w.Expect(kWaiting, page);

        // The answers come: once the rows show, the sign and the busy pointer are gone.
        w.Service().ReleaseAnswers();
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 12);
        EXPECT_FALSE(w.Find(kWaiting, page));
        EXPECT_FALSE(ListShowsBusy(w, grid));
    });
}

// Fault: with the waiting sign drawn by the list, an answer that brought no rows (the service's failure) would leave it standing over the old rows for good.
// Shows: 运单管理: 查询's answer held and then the service's failure: 正在查询，请稍候... and the busy pointer show while it is held and are gone with the failure; the old rows stand
TEST(ListWaitingWalk, AFailedQueryTakesItsSignAway)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        HWND page = GetParent(grid);
        ExpectIdle(w, grid);
        const size_t rows = w.Rows(grid).size();
        w.Service().FailPath("/api/queryRZSOrder", FakeFault::ServiceError, 1);
        w.Service().HoldAnswers("/api/queryRZSOrder");
        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryRZSOrder");
        w.Expect(kWaiting, page);
        EXPECT_TRUE(ListShowsBusy(w, grid));

        w.Service().ReleaseAnswers();
        w.ExpectGone(kWaiting, page);
        ExpectIdle(w, grid);
        EXPECT_FALSE(ListShowsBusy(w, grid));
        w.ExpectRows(grid, rows);
        w.SavePng(w.Root(grid), "waybills-query-failed");
    });
}

// Fault: when the consignors came, 发货单位 widened to its longest and 查询/清除 moved right by about 47 px under the pointer.
// Shows: 运单管理: 查询 and 清除 stand where they stood before the answer to the bar's look-up of consignors came
TEST(ListWaitingWalk, TheQueryBarKeepsItsPlacesWhenItsLookUpsAreAnswered)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Service().HoldAnswers("/api/queryConsignorName");
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        HWND page = GetParent(grid);
        const Spot query = w.Expect("查询", page);
        const Spot clear = w.Expect("清除", page);
        // The consignors come, and the program is done with them.
        w.Service().ReleaseAnswers();
        ExpectIdle(w, grid);
        EXPECT_EQ(w.Expect("查询", page).box.left, query.box.left);
        EXPECT_EQ(w.Expect("清除", page).box.left, clear.box.left);
        w.SavePng(w.Root(grid), "waybills-bar-after-lookups");
    });
}

// The sign is drawn by the list itself, over its face: read as the list's first row, it ended a
// walk's wait for the contracts, which then clicked the sign and asked for EXCEL导入 with no
// contract chosen.
// Shows: 客户合同: while its first query is out the list shows 正在查询，请稍候... and no row; the rows come with the answer
TEST(ListWaitingWalk, TheSignOverAWaitingListIsNoRowOfIt)
{
    Walkthrough walk(1600, 900);
    walk.Service().HoldAnswers("/api/queryCustomerContract");
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        OpenFarTile(w, "客户合同");
        HWND contracts = w.Grid("项目名称");
        ASSERT_NE(contracts, nullptr);
        (void)w.ExpectCall("/api/queryCustomerContract");
        w.Expect(kWaiting, w.Root(contracts));
        EXPECT_TRUE(w.Rows(contracts).empty());
        w.Service().ReleaseAnswers();
        ExpectIdle(w, contracts);
        const DrawnRows rows = w.Rows(contracts);
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows[0].Has("华东仓配项目"));
        EXPECT_FALSE(w.Find(kWaiting, w.Root(contracts)));
    });
}

} // namespace list_waiting_walk
