// 修改记录 of a stock order, reached as a storekeeper reaches it: the 出库单 and 入库单 lists do not
// show the 修改 count by default, so it is brought up through 调整界面 (picked among the offered
// columns by its code); an order suspended on the list then shows the step in its change log, in
// its own kind's state words.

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

// One kind's list, the waiting order suspended on it and the state words its log shows.
struct StockOrderLog {
    const char* tile;
    const char* number;
    const char* id;
    const char* breakPath;
    const char* question;
    const char* waitingWord;    // the order's state before, in its own kind's words
    const char* otherKindsWord; // the same state in the other kind's words, which must not show
    const char* picture;
};

void SuspendAndReadTheLog(const StockOrderLog& kind)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([&kind](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, kind.tile);
        HWND grid = w.Grid(kind.number);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::vector<std::string> before = w.Header(grid);
        ASSERT_EQ(std::find(before.begin(), before.end(), "修改"), before.end()) << "修改 already shows";

        w.ClickAt(w.Rows(grid)[RowOf(w, grid, kind.number)].cells.front().Centre());
        w.MarkCalls();
        w.Click("中止", w.Root(grid));
        w.Click("是", w.Root(w.Expect(kind.question).window));
        const FakeCall suspended = w.ExpectCall(kind.breakPath);
        EXPECT_NE(suspended.json.find(std::string(R"("id":")") + kind.id + "\""), std::string::npos)
            << suspended.json;
        w.ExpectInRow(grid, RowOf(w, grid, kind.number), "已中止");
        ExpectIdle(w, grid);

        BringColumnUpThroughTheLayout(w, w.Root(grid), "update_count", "note_number");
        grid = w.Grid(kind.number);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        ASSERT_TRUE(OpenChangeCount(w, grid, kind.number)) << "no 修改 column after 调整界面";
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const std::string& part :
             {std::string(R"("table_name":"WMS_ORDER")"), std::string(R"("table_id":")") + kind.id + "\""})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        const HWND log = w.Root(w.Expect("进出库单修改记录").window);
        w.SavePng(log, kind.picture);
        const HWND list = w.Grid("已中止", log);
        ASSERT_NE(list, nullptr);
        const Spot now = w.Expect("已中止", list);
        for (const char* shown : {"状态", kind.waitingWord, "王晓明"}) {
            const Spot spot = w.Expect(shown, list);
            EXPECT_TRUE(spot.box.top < now.box.bottom && now.box.top < spot.box.bottom)
                << platform::GbkToUtf8String(shown) << " is not on the new state's line";
        }
        EXPECT_FALSE(w.Find(kind.otherKindsWord, list)) << platform::GbkToUtf8String(kind.otherKindsWord);
    });
}

// Shows: 出库单's 修改 column brought up through 调整界面 opens a suspended order's change log
TEST(StockOrderChangeLogWalk, TheChangeCountBroughtUpThroughTheLayoutOpensASuspendedOrdersLog)
{
    SuspendAndReadTheLog({"出库单", "CK202612170010", "72010", "/api/v1/wms/out/break",
                          "您是否确认要对所选出库单做【中止】操作？", "待出库", "待入库",
                          "stock-out-change-log"});
}

// Shows: a suspended stock-in order's change log names its states in the stock-in words
TEST(StockOrderChangeLogWalk, AStockInOrdersLogNamesItsStatesInTheStockInWords)
{
    SuspendAndReadTheLog({"入库单", "RK202612170010", "71010", "/api/v1/wms/in/break",
                          "您是否确认要对所选入库单做【中止】操作？", "待入库", "待出库",
                          "stock-in-change-log"});
}

} // namespace stock_order_change_log_walk
