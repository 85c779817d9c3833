// A greyed tool of a list page answers a click: 发车 and 到货确认 on 发车记录 with no row chosen
// say that a row must be chosen, and with a row that cannot take them say so; nothing is sent.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace greyed_tool_walk
{

// Fault: 发车 and 到货确认 with no row chosen did nothing and said nothing.
// Shows: 发车记录: 发车 and 到货确认 clicked with no row chosen say "请选择需要…的记录后再…！"; on a row that cannot take them "所选的记录都不能进行【…】操作！"; nothing is sent
TEST(GreyedToolWalk, DepartAndArrivalWithoutAFittingRowSayWhy)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(w.WaitUntilDone());
        const size_t callsBefore = w.Service().Calls().size();
        struct Case {
            const char* tool;
            const char* told;
        } const kNoRow[] = {{"发车", "请选择需要发车的记录后再发车！"},
                            {"到货确认", "请选择需要到货确认的记录后再到货确认！"}};
        for (const Case& c : kNoRow) {
            (void)w.ExpectDisabled(c.tool);
            w.Click(c.tool);
            HWND box = w.Root(w.Expect(c.told).window);
            w.SavePng(box, "greyed-tool-no-row");
            w.Click("确定", box);
            w.ExpectGone(c.told);
        }
        // A finished truck can neither leave nor arrive again.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612100001")].cells[3].Centre());
        for (const char* tool : {"发车", "到货确认"}) {
            const std::string told = std::string("所选的记录都不能进行【") + tool + "】操作！";
            (void)w.ExpectDisabled(tool);
            w.Click(tool);
            HWND box = w.Root(w.Expect(told).window);
            w.Click("确定", box);
            w.ExpectGone(told);
        }
        ASSERT_TRUE(w.WaitUntilDone());
        const std::vector<FakeCall> calls = w.Service().Calls();
        for (size_t n = callsBefore; n < calls.size(); ++n) {
            EXPECT_EQ(calls[n].path.find("depart"), std::string::npos) << calls[n].path;
            EXPECT_EQ(calls[n].path.find("rrived"), std::string::npos) << calls[n].path;
        }
    });
}

} // namespace greyed_tool_walk
