// Lists on a page of the main window beside its right tools column (消息, 查货 …): the list and
// each row it draws end left of the column, at both screen sizes and every font size.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/workspace/ToolsBarSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lists_beside_side_strip_walk
{

struct ListPage {
    const char* name;
    const char* user;
    const char* tile;
    size_t nthTile;     // of the tiles of that caption, in the menu's order
    const char* sample; // a row of the list
};

// 运输明细's second tile is the transport lines' list; 账号管理 the accounts.
const ListPage kPages[] = {
    {"transport_lines", "tmsclerk", "运输明细", 0, "TO2612180101"},
    {"accounts", "sysadmin", "账号管理", 0, "zhangwei"},
};

struct ListPageAt {
    ListPage page;
    int width;
    int height;
    int fontSetting;
};

std::vector<ListPageAt> Cases()
{
    std::vector<ListPageAt> cases;
    for (const ListPage& page : kPages)
        for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1600, 900}})
            for (int font = 0; font <= 2; ++font)
                cases.push_back({page, width, height, font});
    return cases;
}

// The main window's right tools column, in screen coordinates; empty when it does not show.
RECT SideStrip(Walkthrough& w, HWND main)
{
    RECT strip{};
    (void)w.WaitUntil([&] {
        for (const Spot& s : w.Texts()) {
            if (w.Root(s.window) != main)
                continue;
            const HWND holder = GetParent(s.window);
            if (holder != nullptr &&
                dynamic_cast<CToolsBarSubDlg*>(CWnd::FromHandlePermanent(holder)) != nullptr &&
                IsWindowVisible(holder)) {
                GetWindowRect(holder, &strip);
                return true;
            }
        }
        return false;
    });
    return strip;
}

class ListBesideSideStrip : public ::testing::TestWithParam<ListPageAt>
{
};

// Shows: 运输明细 (transport lines) and 账号管理 at 1366x768 and 1600x900, fonts 0 to 2: the list and every row it draws end left of the right tools column
TEST_P(ListBesideSideStrip, TheListAndItsRowsEndLeftOfTheToolsColumn)
{
    const ListPageAt c = GetParam();
    Walkthrough walk(c.width, c.height);
    walk.Service().SetLoginFontSize(c.fontSetting);
    walk.Run([&c](Walkthrough& w) {
        w.LogIn(c.page.user);
        if (c.page.nthTile == 0)
            OpenFarTile(w, c.page.tile);
        else
            OpenNthTile(w, c.page.tile, c.page.nthTile);
        HWND grid = w.Grid(c.page.sample);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const HWND main = w.Root(grid);
        const RECT strip = SideStrip(w, main);
        ASSERT_LT(strip.left, strip.right) << "no tools column beside the page";
        w.SavePng(main, std::string("list-beside-side-strip-") + c.page.name + "-" + std::to_string(c.width) +
                            "-font" + std::to_string(c.fontSetting));
        const RECT list = WindowRectOf(w, grid);
        EXPECT_LE(list.right, strip.left) << "the list runs under the tools column";
        const DrawnRows rows = w.Rows(grid);
        EXPECT_FALSE(rows.empty());
        for (size_t row = 0; row < rows.size(); ++row)
            for (const Spot& cell : rows[row].cells)
                EXPECT_LE(cell.box.right, strip.left)
                    << "row " << row << ": " << platform::GbkToUtf8String(cell.text)
                    << " under the tools column";
    });
}

INSTANTIATE_TEST_SUITE_P(ListsBesideSideStripWalk, ListBesideSideStrip, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ListPageAt>& info) {
                             return std::string(info.param.page.name) + "_" +
                                    std::to_string(info.param.width) + "_font" +
                                    std::to_string(info.param.fontSetting);
                         });

} // namespace lists_beside_side_strip_walk
