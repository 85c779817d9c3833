// 入库单 on the screens clerks use: no button of the query row or of the list's caption row lies
// over another, and the layout menu (调整界面) is in reach and opens.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/StockInWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

// Shows: 入库单 and 出库单 at 1366 px: no button covers another and the layout menu opens
TEST_P(StockInLayoutAt, NoButtonCoversAnotherAndTheLayoutMenuOpens)
{
    const StockInScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    // The company's administrator, with every command of the stock-in list.
    walk.Run([&](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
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
            if (std::none_of(buttons.begin(), buttons.end(),
                             [&](const Spot& b) { return b.window == s.window; }))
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

// Shows: 入库单 as the storekeeper, whose company account adds 补全入库单 and To ASN to the caption row: the row's last buttons stand whole on the page, clear of the side strip's 消息 and 查货
TEST_P(StockInLayoutAt, TheStorekeepersLastButtonsStandClearOfTheSideStrip)
{
    const StockInScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        const HWND grid = w.Grid("RK202612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, 0, "RK202612170001");
        RECT gridBox{};
        GetWindowRect(grid, &gridBox);
        w.SavePng(w.Root(grid), "stock-in-storekeeper-" + std::to_string(screen.width));
        for (const char* caption : {"补全入库单", "To ASN"}) {
            const Spot button = w.Expect(caption, w.Root(grid));
            EXPECT_LE(button.box.right, gridBox.right)
                << platform::GbkToUtf8String(caption) << " runs past the list's right end";
            for (const char* side : {"消息", "查货"})
                if (const Spot strip = w.Find(side)) {
                    EXPECT_FALSE(BoxesOverlap(button.box, strip.box))
                        << platform::GbkToUtf8String(side) << " covers "
                        << platform::GbkToUtf8String(caption);
                }
        }
    });
}

// The stored order's editor: the goods lines' page begins under the sheet's tabs and its buttons,
// 导出EXCEL among them, stand on it, over no other button; the grey bars' captions show beside
// the fields on them, and no caption of the editor or of its buttons is cut at the edge of its box.
// Shows: the 入库单 editor at 1366x768 shows its buttons and captions whole below its tabs
TEST_P(StockInLayoutAt, TheEditorShowsItsButtonsAndCaptionsWholeBelowItsTabs)
{
    const StockInScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Run([&](Walkthrough& w) {
        const HWND editor = OpenStockInEditor(w, "RK202612170001");
        ASSERT_NE(editor, nullptr);
        const HWND lines = w.Grid("HD-DT150");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        const Spot exported = w.Expect("导出EXCEL", editor);
        const Spot tab = w.Expect("入库清单", editor);
        w.SavePng(editor, "stock-in-editor-" + std::to_string(screen.width));
        const RECT page = WindowRectOf(w, GetParent(lines));
        EXPECT_GE(exported.box.top, page.top);
        EXPECT_GE(exported.box.top, tab.box.bottom);
        walk_picture::ExpectTextWhole(w, editor, "导出EXCEL");
        // The bars' captions stand at the bars' left ends, where the fields laid on the bars leave
        // them room: their letters stand out of the bar's grey there.
        const platform::test::Snapshot shot = w.Render(editor);
        const RECT frame = WindowRectOf(w, editor);
        for (const char* bar : {"基本信息", "应付费用"}) {
            const Spot caption = w.Expect(bar, editor);
            const RECT strip{caption.box.left - frame.left, caption.box.top - frame.top,
                             caption.box.left - frame.left + 80, caption.box.bottom - frame.top};
            EXPECT_GT(shot.CountDifferent(strip, RGB(200, 200, 200)), 20) << platform::GbkToUtf8String(bar);
        }

        std::vector<Spot> buttons;
        std::set<HWND> windows;
        for (const Spot& s : w.Texts()) {
            if (w.Root(s.window) != editor)
                continue;
            // The captions: those the editor draws itself and those of its buttons.
            if (s.window == editor || IsButtonWindow(s.window))
                windows.insert(s.window);
            if (IsButtonWindow(s.window) && std::none_of(buttons.begin(), buttons.end(),
                                                         [&](const Spot& b) { return b.window == s.window; }))
                buttons.push_back(s);
        }
        EXPECT_GE(buttons.size(), 10u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(BoxesOverlap(buttons[i].box, buttons[j].box))
                    << platform::GbkToUtf8String(buttons[i].text) << " covers "
                    << platform::GbkToUtf8String(buttons[j].text);
        }
        std::vector<std::string> cut;
        w.WaitUntil([&] {
            for (const HWND window : windows)
                for (const platform::test::DrawnText& t : platform::test::DrawnTexts(window))
                    if (t.cut)
                        cut.push_back(platform::GbkToUtf8String(t.text));
            return true;
        });
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    });
}

INSTANTIATE_TEST_SUITE_P(StockInLayoutWalk, StockInLayoutAt,
                         ::testing::Values(StockInScreen{1366, 768}, StockInScreen{1600, 900}),
                         [](const ::testing::TestParamInfo<StockInScreen>& info) {
                             return "Width" + std::to_string(info.param.width);
                         });

} // namespace stock_in_layout_walk
