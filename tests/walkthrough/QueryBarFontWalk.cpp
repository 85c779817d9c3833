// The query bars at every font-size setting: each caption shows whole, each date box shows its
// whole date left of its drop arrow, and 查询 and 清除 stay on the page, clear of every other text,
// on the list pages a clerk opens first.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace query_bar_font_walk
{

// The drop arrow takes this much of a date box's right edge.
constexpr int kDropArrowWidth = 17;

bool IsYear(const std::string& text)
{
    return text.size() == 4 && text.rfind("20", 0) == 0 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

bool IsCaption(const std::string& text)
{
    return text.size() > 1 && text.back() == ':';
}

std::vector<platform::test::DrawnText> DrawnOn(Walkthrough& w, HWND hwnd)
{
    std::vector<platform::test::DrawnText> texts;
    w.WaitUntil([&] {
        texts = platform::test::DrawnTexts(hwnd);
        return true;
    });
    return texts;
}

int ClientWidthOf(Walkthrough& w, HWND hwnd)
{
    RECT client{};
    w.WaitUntil([&] { return GetClientRect(hwnd, &client) != FALSE; });
    return client.right - client.left;
}

// What the bars of the main window show: the captions drawn cut, the date boxes whose fields run
// under the drop arrow (as the box shows them), and how many of each there were.
struct BarReading {
    int captions = 0;
    int dateBoxes = 0;
    std::vector<std::string> cutCaptions;
    std::vector<std::string> hiddenDates;
};

BarReading ReadBars(Walkthrough& w, HWND main)
{
    std::set<HWND> windows;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == main)
            windows.insert(s.window);
    BarReading reading;
    for (HWND hwnd : windows) {
        const std::vector<platform::test::DrawnText> texts = DrawnOn(w, hwnd);
        if (!texts.empty() && IsYear(texts.front().text)) {
            ++reading.dateBoxes;
            const int arrow = ClientWidthOf(w, hwnd) - kDropArrowWidth;
            std::string shown;
            int right = 0;
            for (const platform::test::DrawnText& t : texts) {
                shown += t.text + " ";
                right = std::max(right, static_cast<int>(t.box.right));
            }
            if (right > arrow)
                reading.hiddenDates.push_back(shown);
            continue;
        }
        for (const platform::test::DrawnText& t : texts) {
            if (!IsCaption(t.text))
                continue;
            ++reading.captions;
            if (t.cut)
                reading.cutCaptions.push_back(t.text);
        }
    }
    return reading;
}

struct PageCase {
    const char* tile;
    const char* column; // a column of its grid, to know the page is shown
    const char* png;
};

constexpr PageCase kPages[] = {
    {"运单管理", "托运单号", "waybills"},
    {"回单管理", "回单状态", "receipts"},
    {"到车记录", "车次单号", "arrivals"},
};

struct ScreenCase {
    int setting;
    int width;
    int height;
};

// The screen size is the process's: one case per test.
class QueryBarAtFontSetting : public ::testing::TestWithParam<ScreenCase>
{
};

// Shows: at each 字体大小, query bars of 运单管理, 回单管理, 到车记录 show captions, dates and 查询 whole
TEST_P(QueryBarAtFontSetting, CaptionsDatesAndQueryButtonsShowWhole)
{
    const int setting = GetParam().setting;
    Walkthrough walk(GetParam().width, GetParam().height);
    walk.Service().SetLoginFontSize(setting);
    // The counter clerk of a branch that also takes in the arriving trucks.
    walk.Service().GrantRight("rz_inbound_transport_order_mg");
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        const HWND main = w.Root(w.Expect("首页").window);
        for (const PageCase& page : kPages) {
            w.OpenTile(page.tile);
            ASSERT_NE(w.Grid(page.column), nullptr) << platform::GbkToUtf8String(page.tile);
            // The bar's boxes of the service's records widen once their entries came, and what
            // follows them moves along: the bar is read once it has.
            ASSERT_TRUE(w.WaitUntilDone());
            const BarReading bars = ReadBars(w, main);
            const std::string where =
                platform::GbkToUtf8String(page.tile) + " at setting " + std::to_string(setting);
            // The bar was read, not passed over.
            EXPECT_GE(bars.captions, 3) << where;
            EXPECT_GE(bars.dateBoxes, 2) << where;
            EXPECT_EQ(Joined(bars.cutCaptions), "") << where;
            EXPECT_EQ(Joined(bars.hiddenDates), "") << where;
            // The buttons show whole, above the grid's width (left of the side panel).
            const RECT content = WindowRectOf(w, w.Grid(page.column));
            for (const char* button : {"查询", "清除"}) {
                EXPECT_LE(w.Expect(button, main).box.right, content.right)
                    << platform::GbkToUtf8String(button) << " on " << where;
                // Nothing else of the window lies over them, nor they over a box of the bar.
                walk_picture::ExpectButtonClear(w, main, button);
            }
            // The Excel button at the bar's right end stands clear of the bar's boxes too.
            if (w.Find("导出EXCEL", main))
                walk_picture::ExpectButtonClear(w, main, "导出EXCEL");
            w.SavePng(main, "query-bar-font" + std::to_string(setting) + "-" +
                                std::to_string(GetParam().width) + "-" + page.png);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Settings, QueryBarAtFontSetting,
                         ::testing::Values(ScreenCase{0, 1600, 900}, ScreenCase{1, 1600, 900},
                                           ScreenCase{2, 1600, 900}, ScreenCase{1, 1366, 768},
                                           ScreenCase{2, 1366, 768}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return "Setting" + std::to_string(info.param.setting) + "At" +
                                    std::to_string(info.param.width);
                         });

// The text drawn nearest right of a caption on its line: the box or value the caption names.
Spot RightOf(Walkthrough& w, const Spot& caption)
{
    Spot nearest;
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != w.Root(caption.window) || s.box.left < caption.box.right ||
            s.box.top >= caption.box.bottom || s.box.bottom <= caption.box.top)
            continue;
        if (!nearest || s.box.left < nearest.box.left)
            nearest = s;
    }
    return nearest;
}

// The 网点 box right of the query bar's "网点:" caption on the open page draws the whole branch
// name, the row, its second line too, stays clear of the grid, and the grid takes a click.
void ExpectBranchBoxWhole(Walkthrough& w, HWND main, const PageCase& page, const std::string& branch,
                          const std::string& png)
{
    const HWND grid = w.Grid(page.column);
    ASSERT_NE(grid, nullptr) << platform::GbkToUtf8String(page.tile);
    const std::string where = platform::GbkToUtf8String(page.tile);
    Spot caption;
    for (const Spot& s : w.Texts())
        if (s.text == "网点:" && w.Root(s.window) == main)
            caption = s;
    ASSERT_TRUE(caption) << where;
    const Spot box = RightOf(w, caption);
    ASSERT_TRUE(box) << where;
    const std::vector<platform::test::DrawnText> drawn = DrawnOn(w, box.window);
    ASSERT_FALSE(drawn.empty()) << where;
    EXPECT_EQ(drawn.front().text, branch) << where << ": " << platform::GbkToUtf8String(drawn.front().text);
    EXPECT_FALSE(drawn.front().cut) << where;
    const RECT content = WindowRectOf(w, grid);
    EXPECT_LE(WindowRectOf(w, box.window).bottom, content.top) << where;
    EXPECT_LE(w.Expect("查询", main).box.bottom, content.top) << where;
    EXPECT_TRUE(w.WaitUntil([&] { return w.Rows(grid).size() > 1; }))
        << where << ": the list's rows never came";
    w.TickRow(grid, 1);
    w.ExpectTicked(grid, 1);
    w.SavePng(main, png);
}

// The branch the account works at, as the top bar's "网点: " shows it.
std::string TopBarBranch(Walkthrough& w)
{
    const Spot top = w.Expect("网点: ");
    return RightOf(w, top).text;
}

// At the largest setting on the narrow screen each page's query row has room for the 网点 box
// to show the branch the account works at, its whole name as the top bar shows it, and the grid
// below the row still takes a click on its rows.
// Shows: at the largest font on 1366 px the query row takes a second line, 网点 shows whole, rows click
TEST(QueryBarAtLargestFont, TheBranchBoxShowsTheWholeNameAndTheGridRowsTakeAClick)
{
    Walkthrough walk(1366, 768);
    walk.Service().SetLoginFontSize(2);
    // The counter clerk of a branch that also takes in the arriving trucks.
    walk.Service().GrantRight("rz_inbound_transport_order_mg");
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        const std::string branch = TopBarBranch(w);
        ASSERT_FALSE(branch.empty());
        const HWND main = w.Root(w.Expect("网点: ").window);
        for (const PageCase& page : kPages) {
            w.OpenTile(page.tile);
            ExpectBranchBoxWhole(w, main, page, branch,
                                 "query-bar-font2-1366-branch-" + std::string(page.png));
        }
    });
}

// At the middle setting on the narrow screen 到车记录's row, which stops short of its 导出EXCEL
// button, would narrow the 网点 box below its name; it takes a second line instead.
// Shows: at the middle font on 1366 px 到车记录's 网点 box shows the whole name and rows take clicks
TEST(QueryBarAtMiddleFont, TheArrivalsBranchBoxShowsTheWholeNameAndTheGridRowsTakeAClick)
{
    Walkthrough walk(1366, 768);
    walk.Service().SetLoginFontSize(1);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher");
        const std::string branch = TopBarBranch(w);
        ASSERT_FALSE(branch.empty());
        const HWND main = w.Root(w.Expect("网点: ").window);
        const PageCase& arrivals = kPages[2];
        w.OpenTile(arrivals.tile);
        ExpectBranchBoxWhole(w, main, arrivals, branch, "query-bar-font1-1366-branch-arrivals");
        // The Excel button the row stops short of stays clear of it.
        walk_picture::ExpectButtonClear(w, main, "导出EXCEL");
    });
}

bool IsButton(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::string(name) == "Button" || std::string(name) == "BUTTON";
}

bool BoxesOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// 库存管理's 库位库存 at the largest setting on the narrow screen: a dozen action buttons share
// the list's caption row with the layout buttons, and the query bar reaches the Excel buttons.
// Every button of the page above its grid shows its caption whole, on the page, over no other.
// Shows: at the largest font on 1366 px 库位库存's buttons show whole and none covers another
TEST(QueryBarAtLargestFont, LocationStockButtonsShowWholeAndNoneCoversAnother)
{
    Walkthrough walk(1366, 768);
    walk.Service().SetLoginFontSize(2);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        ASSERT_NE(w.Grid("DQ-2201"), nullptr);
        w.Click("库位库存");
        w.Expect("告警库存:");
        const HWND grid = w.Grid("2026-11-15 08:30:00");
        ASSERT_NE(grid, nullptr);
        for (const char* caption : {"查询", "清除", "移库", "冻结", "解冻", "调整界面"})
            w.Expect(caption);
        // The buttons of the tab's page (its bar, its Excel and layout buttons, its actions), each
        // once, as the user sees them.
        const HWND tab = GetParent(grid);
        const RECT page = WindowRectOf(w, tab);
        const RECT content = WindowRectOf(w, grid);
        std::vector<Spot> buttons;
        for (const Spot& s : w.Texts()) {
            if (!IsButton(s.window) || GetParent(s.window) != tab || s.box.bottom > content.top)
                continue;
            if (std::none_of(buttons.begin(), buttons.end(),
                             [&](const Spot& b) { return b.window == s.window; }))
                buttons.push_back(s);
        }
        EXPECT_GE(buttons.size(), 12u);
        w.SavePng(w.Root(grid), "query-bar-font2-1366-location-stock");
        for (size_t i = 0; i < buttons.size(); ++i) {
            const std::string name = platform::GbkToUtf8String(buttons[i].text);
            EXPECT_LE(buttons[i].box.right, page.right) << name << " leaves the page";
            for (const platform::test::DrawnText& t : DrawnOn(w, buttons[i].window))
                EXPECT_FALSE(t.cut) << name << " shows its caption cut";
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(BoxesOverlap(buttons[i].box, buttons[j].box))
                    << name << " covers " << platform::GbkToUtf8String(buttons[j].text);
        }
    });
}

} // namespace query_bar_font_walk
