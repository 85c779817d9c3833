// 入库单 on the screens clerks use: no button of the query row or of the list's caption row lies
// over another, and the layout menu (调整界面) is in reach and opens.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "platform/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stock_in_layout_walk
{

struct StockInScreen {
    int width;
    int height;
};

bool IsButtonWindow(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::string(name) == "Button" || std::string(name) == "BUTTON";
}

bool BoxesOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The screen size is the process's: one size per test.
class StockInLayoutAt : public ::testing::TestWithParam<StockInScreen>
{
};

TEST_P(StockInLayoutAt, NoButtonCoversAnotherAndTheLayoutMenuOpens)
{
    const StockInScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "入库单");
        const HWND grid = w.Grid("RK202612170001");
        w.ExpectInRow(grid, 0, "RK202612170001");
        for (const char* caption : {"查询", "清除", "导出EXCEL", "重算PWV", "计算入库费", "调整界面"})
            w.Expect(caption);
        RECT gridBox{};
        GetWindowRect(grid, &gridBox);
        std::vector<Spot> buttons;
        for (const Spot& s : w.Texts()) {
            if (w.Root(s.window) != w.Root(grid) || s.box.bottom > gridBox.top || !IsButtonWindow(s.window))
                continue;
            if (std::none_of(buttons.begin(), buttons.end(), [&](const Spot& b) { return b.window == s.window; }))
                buttons.push_back(s);
        }
        EXPECT_GE(buttons.size(), 15u);
        w.SavePng(w.Root(grid), "stock-in-layout-" + std::to_string(screen.width));
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(BoxesOverlap(buttons[i].box, buttons[j].box))
                    << platform::GbkToUtf8String(buttons[i].text) << " covers "
                    << platform::GbkToUtf8String(buttons[j].text);
        }
        // The click reaches the layout button itself, whose menu opens under it.
        w.Click("调整界面");
        std::vector<std::string> items;
        for (const platform::test::MenuItemSpot& item : w.MenuItems())
            items.push_back(item.text);
        EXPECT_NE(std::find(items.begin(), items.end(), "应用到其他账号"), items.end());
        w.Key(VK_ESCAPE);
    });
}

INSTANTIATE_TEST_SUITE_P(StockInLayoutWalk, StockInLayoutAt,
                         ::testing::Values(StockInScreen{1366, 768}, StockInScreen{1600, 900}),
                         [](const ::testing::TestParamInfo<StockInScreen>& info) {
                             return "Width" + std::to_string(info.param.width);
                         });

} // namespace stock_in_layout_walk
