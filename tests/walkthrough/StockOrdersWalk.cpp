// 入库单 and 出库单: the stock order lists with their states as words, and their batch buttons
// (stock in and out, undo, break and its undo, recalculation) posting the ticked or current
// orders to the stand-in, the rows then showing what the service answered.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stock_orders_walk
{

// The list of the tile, on its sample orders.
HWND OpenStockList(Walkthrough& w, const std::string& tile, const std::string& firstNumber)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, tile);
    HWND grid = w.Grid(firstNumber);
    EXPECT_NE(grid, nullptr) << platform::GbkToUtf8String(tile);
    if (grid != nullptr)
        w.ExpectRows(grid, 20);
    return grid;
}

// Clicks a row's first cell: it becomes the current row. While a request is out the busy
// pop-up holds the page, so the click waits for it, as a person does.
void ChooseRow(Walkthrough& w, HWND grid, size_t row)
{
    ExpectIdle(w, grid);
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row < rows.size())
        w.ClickAt(rows[row].cells.front().Centre());
}

// Drags the horizontal scroll bar's thumb from the grid's left end to its right end, with the
// mouse held down on the way, as a person brings the columns on the right into view.
void ScrollRight(Walkthrough& w, HWND grid)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    const POINT from{r.left + 60, r.bottom - 8};
    const POINT to{r.right - 20, r.bottom - 8};
    namespace seam = platform::test;
    seam::PostToUi([from] { seam::ScreenMouseDown(from); });
    seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
    seam::PostToUi([to] { seam::ScreenMouseUp(to); });
    w.WaitUntil([] { return true; });
}

// Clicks the tick box of the order's row.
void Tick(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.TickRow(grid, RowOf(w, grid, number));
}

// Clicks the button, answers the question with 是 and returns the request it sent.
FakeCall Confirm(Walkthrough& w, const std::string& button, const std::string& question,
                 const std::string& path)
{
    w.MarkCalls();
    ExpectIdle(w, w.Expect(button).window);
    w.Click(button);
    const HWND box = w.Root(w.Expect(question).window);
    w.Click("是", box);
    return w.ExpectCall(path);
}

bool Posts(const FakeCall& call, const std::string& id)
{
    return call.json.find("\"id\":\"" + id + "\"") != std::string::npos;
}

// Shows: 入库单 stocks in, undoes, breaks and recalculates ticked orders
TEST(StockOrdersWalk, StockInListStocksInUndoesBreaksAndRecalculates)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenStockList(w, "入库单", "RK202612170001");
        // States and kinds as words.
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170001"), "待入库");
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170002"), "已入库");
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170005"), "已中止");
        w.SavePng(w.Root(grid), "stock-in-list");

        // Two waiting orders ticked: 入库 posts both, and they show as stocked in.
        Tick(w, grid, "RK202612170001");
        Tick(w, grid, "RK202612170003");
        const FakeCall in =
            Confirm(w, "入库", "您确认要对选择的2单入库单做【入库】操作吗？", "/api/v1/wms/batch/in");
        EXPECT_TRUE(Posts(in, "71001") && Posts(in, "71003")) << in.json;
        EXPECT_FALSE(Posts(in, "71002")) << in.json;
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170001"), "已入库");
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170003"), "已入库");
        Tick(w, grid, "RK202612170001");
        Tick(w, grid, "RK202612170003");
        w.ExpectTicked(grid, RowOf(w, grid, "RK202612170003"), false);

        // Nothing ticked: the current order. 取消入库 takes a stocked-in order back.
        ChooseRow(w, grid, RowOf(w, grid, "RK202612170002"));
        const FakeCall unin =
            Confirm(w, "取消入库", "您确认要对单号为RK202612170002的入库单做【取消入库】操作吗？",
                    "/api/v1/wms/in/unin");
        EXPECT_TRUE(Posts(unin, "71002")) << unin.json;
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170002"), "待入库");

        // 中止 a waiting order, 取消中止 a broken one.
        ChooseRow(w, grid, RowOf(w, grid, "RK202612170010"));
        const FakeCall brk =
            Confirm(w, "中止", "您是否确认要对所选入库单做【中止】操作？", "/api/v1/wms/in/break");
        EXPECT_TRUE(Posts(brk, "71010")) << brk.json;
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170010"), "已中止");
        ChooseRow(w, grid, RowOf(w, grid, "RK202612170005"));
        const FakeCall unbreak =
            Confirm(w, "取消中止", "您是否确认要对所选入库单做【取消中止】操作？", "/api/v1/wms/in/unbreak");
        EXPECT_TRUE(Posts(unbreak, "71005")) << unbreak.json;
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170005"), "待入库");

        // 重算PWV: the weight the service works out of the goods lines shows in the row. One
        // line was corrected to 9 boxes of 9 kg since the order's totals were made: 12 x 6.5 + 9 x 9.
        ASSERT_TRUE(w.Service().RecordStore().Update(kStockOrderLineRecords, "810012",
                                                     FakeRecordStore::Record{{"quantity", "9"}}));
        ChooseRow(w, grid, RowOf(w, grid, "RK202612170001"));
        const FakeCall pwv =
            Confirm(w, "重算PWV", "您确认要对单号为RK202612170001的入库单做【重新重量体积】操作吗？",
                    "/api/calcWMSOrderInPWV");
        EXPECT_TRUE(Posts(pwv, "71001")) << pwv.json;
        // The weights stand right of what the page shows: the scroll bar's track brings them in.
        ExpectIdle(w, grid);
        ScrollRight(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170001"), "159.00");
        w.SavePng(w.Root(grid), "stock-in-list-after");
    });
}

// Shows: 出库单 stocks out ticked orders and undoes it
TEST(StockOrdersWalk, StockOutListStocksOutAndUndoes)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenStockList(w, "出库单", "CK202612170001");
        w.ExpectInRow(grid, RowOf(w, grid, "CK202612170001"), "待出库");
        w.SavePng(w.Root(grid), "stock-out-list");
        ChooseRow(w, grid, RowOf(w, grid, "CK202612170011"));
        const FakeCall out = Confirm(w, "出库", "您确认要对单号为CK202612170011的出库单做【出库】操作吗？",
                                     "/api/v1/wms/out/out");
        EXPECT_TRUE(Posts(out, "72011")) << out.json;
        w.ExpectInRow(grid, RowOf(w, grid, "CK202612170011"), "已出库");
        ChooseRow(w, grid, RowOf(w, grid, "CK202612170002"));
        const FakeCall unout =
            Confirm(w, "取消出库", "您确认要对单号为CK202612170002的出库单做【取消出库】操作吗？",
                    "/api/v1/wms/out/unout");
        EXPECT_TRUE(Posts(unout, "72002")) << unout.json;
        w.ExpectInRow(grid, RowOf(w, grid, "CK202612170002"), "待出库");
        ChooseRow(w, grid, RowOf(w, grid, "CK202612170010"));
        const FakeCall brk =
            Confirm(w, "中止", "您是否确认要对所选出库单做【中止】操作？", "/api/v1/wms/out/break");
        EXPECT_TRUE(Posts(brk, "72010")) << brk.json;
        w.ExpectInRow(grid, RowOf(w, grid, "CK202612170010"), "已中止");
        w.SavePng(w.Root(grid), "stock-out-list-after");
    });
}

} // namespace stock_orders_walk
