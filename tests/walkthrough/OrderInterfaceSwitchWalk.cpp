// 订单接口's state commands by real clicks: the clicked interface is switched off, a switched-off
// one on again, each after its question, each posting the row clicked and showing its new state.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace order_interface_switch_walk
{

void ClickInterfaceRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    ExpectIdle(w, grid);
    for (const GridRow& row : w.ExpectRows(grid, 1))
        for (const Spot& cell : row.cells)
            if (cell.text == text) {
                w.ClickAt(cell.Centre());
                return;
            }
    ADD_FAILURE() << "no cell " << platform::GbkToUtf8String(text);
}

// Waits until the row of the interface shows the state, the reply taken into the grid.
void ExpectInterfaceState(Walkthrough& w, HWND grid, const std::string& appid, const std::string& state)
{
    // Read from the test's side: the grid is read on the program's thread.
    EXPECT_TRUE(w.WaitFor([&] {
        bool shown = false;
        for (const GridRow& row : w.Rows(grid))
            if (row.Has(appid))
                shown = row.Has(state);
        return shown;
    })) << appid
        << " " << platform::GbkToUtf8String(state);
}

// Clicks the command, answers its question with 是 and returns what the service received.
FakeCall RunInterfaceCommand(Walkthrough& w, HWND top, const std::string& button, const std::string& path)
{
    w.MarkCalls();
    w.Click(button, top);
    // The question comes as a window of its own above the page (the grid's 是 cells are not it).
    HWND ask = nullptr;
    (void)w.WaitUntil([&] {
        const std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
        const HWND front = tops.empty() ? top : tops.front();
        if (front == top)
            return false;
        ask = front;
        return true;
    });
    if (ask == nullptr) {
        ADD_FAILURE() << "no question after " << platform::GbkToUtf8String(button);
        return {};
    }
    w.SavePng(ask, "order-interfaces-" + std::string(path).substr(5) + "-question");
    w.Click("是", ask);
    return w.ExpectCall(path);
}

// Shows: 订单接口's 停用 and 启用 switch the clicked interface off and on after their questions
TEST(OrderInterfaceSwitchWalk, TheClickedInterfaceIsSwitchedOffAndAnotherOnAgain)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "订单接口");
        (void)w.ExpectCall("/api/queryOrderIF");
        HWND grid = w.Grid("hlde2612a01");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        const HWND top = w.Root(grid);

        ClickInterfaceRowOf(w, grid, "sygd2612b02");
        const FakeCall off = RunInterfaceCommand(w, top, "停用", "/api/disableOrderIF");
        EXPECT_NE(off.json.find(R"("id":"8102")"), std::string::npos) << off.json;
        ExpectInterfaceState(w, grid, "sygd2612b02", "停用");

        ClickInterfaceRowOf(w, grid, "xhc2612c03");
        const FakeCall on = RunInterfaceCommand(w, top, "启用", "/api/enableOrderIF");
        EXPECT_NE(on.json.find(R"("id":"8103")"), std::string::npos) << on.json;
        ExpectInterfaceState(w, grid, "xhc2612c03", "启用");

        ExpectIdle(w, grid);
        w.SavePng(top, "order-interfaces-switched");
    });
}

} // namespace order_interface_switch_walk
