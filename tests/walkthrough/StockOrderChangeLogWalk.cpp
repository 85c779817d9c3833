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

// The offered column's row stands whole above the list's lower edge.
bool ShowsWhole(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT box{};
    w.WaitUntil([&] { return GetWindowRect(grid, &box) != FALSE; });
    for (const GridRow& row : w.Rows(grid))
        if (row.Has(text))
            return row.top + 15 < box.bottom - 18;
    return false;
}

// 调整界面's chooser: the column found among the offered ones with the wheel, picked, taken
// across with the select picture between the lists, and the layout confirmed.
void BringColumnUp(Walkthrough& w, HWND page, const std::string& code, const std::string& chosenColumn)
{
    w.Click("调整界面", page);
    w.ChooseMenuItem("调整界面");
    const HWND chooser = w.Root(w.Expect("已选列表:").window);
    const HWND chosen = w.Grid(chosenColumn, chooser);
    ASSERT_EQ(w.Root(chosen), chooser);
    const Spot offeredCaption = w.Expect("备选列表:", chooser);
    const Spot chosenCaption = w.Expect("已选列表:", chooser);
    const POINT over{offeredCaption.box.left + 60, offeredCaption.box.bottom + 200};
    const POINT select{chosenCaption.box.left - 30, chosenCaption.Centre().y + 100};
    // The offered list is the other grid headed 序号 in the chooser.
    HWND offered = nullptr;
    for (const Spot& text : w.Texts())
        if (text.text == "序号" && text.window != chosen && w.Root(text.window) == chooser)
            offered = text.window;
    ASSERT_NE(offered, nullptr);
    for (int notch = 0; notch < 80 && !ShowsWhole(w, offered, code); ++notch)
        w.Wheel(over, -120);
    for (int notch = 0; notch < 200 && !ShowsWhole(w, offered, code); ++notch)
        w.Wheel(over, 120);
    ASSERT_TRUE(ShowsWhole(w, offered, code)) << code;
    w.ClickAt(w.Rows(offered)[RowOf(w, offered, code)].cells[0].Centre());
    w.ClickAt(select);
    w.Expect(code, chosen);
    w.Click("确定", chooser);
    w.ExpectGone("已选列表:");
}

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

        BringColumnUp(w, w.Root(grid), "update_count", "note_number");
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
