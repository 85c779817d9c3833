// 客户对账 on the screens clerks use, for customer orders and for waybills: every action button of
// the list's caption row shows, and no button of the query bar or of the caption row lies over
// another.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace statement_layout_walk
{

struct StatementScreen {
    int width;
    int height;
    const char* user;        // tmsclerk: the statements of customer orders, finance: those of waybills
    const char* lastCaption; // the caption row's last action button
};

bool IsStatementButton(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::string(name) == "Button" || std::string(name) == "BUTTON";
}

bool StatementBoxesOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The screen size is the process's: one size per test.
class StatementLayoutAt : public ::testing::TestWithParam<StatementScreen>
{
};

// Shows: both 客户对账 lists at 1366 px: every button shows and none covers 导出EXCEL or the layout tools
TEST_P(StatementLayoutAt, EveryActionButtonShowsAndNoneCoversAnother)
{
    const StatementScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Run([&](Walkthrough& w) {
        w.LogIn(screen.user);
        OpenNthTile(w, "客户对账", 0);
        HWND grid = w.Grid("对账单号");
        ASSERT_NE(grid, nullptr);
        for (const char* caption : {"查询", "清除", "新建", "查看", "核销", "结清", "取消结清", "导出EXCEL"})
            w.Expect(caption);
        w.Expect(screen.lastCaption);
        RECT gridBox{};
        GetWindowRect(grid, &gridBox);
        // The buttons over the grid, each once, as the user sees them.
        std::vector<Spot> buttons;
        for (const Spot& s : w.Texts()) {
            if (w.Root(s.window) != w.Root(grid) || s.box.bottom > gridBox.top ||
                !IsStatementButton(s.window))
                continue;
            if (std::none_of(buttons.begin(), buttons.end(),
                             [&](const Spot& b) { return b.window == s.window; }))
                buttons.push_back(s);
        }
        EXPECT_GE(buttons.size(), 15u);
        w.SavePng(w.Root(grid),
                  "statements-" + std::string(screen.user) + "-" + std::to_string(screen.width));
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(StatementBoxesOverlap(buttons[i].box, buttons[j].box))
                    << platform::GbkToUtf8String(buttons[i].text) << " covers "
                    << platform::GbkToUtf8String(buttons[j].text);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(StatementLayoutWalk, StatementLayoutAt,
                         ::testing::Values(StatementScreen{1366, 768, "tmsclerk", "取消结清"},
                                           StatementScreen{1366, 768, "finance", "开票"},
                                           StatementScreen{1600, 900, "tmsclerk", "取消结清"},
                                           StatementScreen{1600, 900, "finance", "开票"}),
                         [](const ::testing::TestParamInfo<StatementScreen>& info) {
                             const bool orders = std::string(info.param.user) == "tmsclerk";
                             return std::string(orders ? "Orders" : "Waybills") + "Width" +
                                    std::to_string(info.param.width);
                         });

} // namespace statement_layout_walk
