// The branch's service lists, the drayage runs and the centre's delivery lines on the narrow
// screen: 导出EXCEL stands in the row of the page's own buttons above the grid, clear of the query
// bar, of the list's caption and of every other button, and shows its caption whole.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace list_excel_buttons_walk
{

struct ListPage {
    const char* name; // the test's and the picture's name
    const char* user;
    const char* tile;
    const char* tab;       // a tab of the tile's page to click, or null
    const char* gridText;  // a text of the grid, to know it is filled
    const char* rowButton; // a button of the page's own row
};

// Opens the tile once the menu shows, scrolled up to it where it lies below the screen's foot.
void OpenPage(Walkthrough& w, const ListPage& page)
{
    w.LogIn(page.user, "demo123");
    w.OpenTile(page.tile);
    if (page.tab != nullptr)
        w.Click(page.tab);
}

void PrintTo(const ListPage& page, std::ostream* out)
{
    *out << page.name;
}

class ExcelButtonsOf : public ::testing::TestWithParam<ListPage>
{
};

// Shows: at 1366x768, 导出EXCEL of 货损记录, 到车记录, 发地仓库, 差异记录, 短驳记录, 配送记录 is clear
TEST_P(ExcelButtonsOf, StandInTheButtonRowOverNoOtherButton)
{
    const ListPage page = GetParam();
    Walkthrough walk(1366, 768);
    walk.Run([&](Walkthrough& w) {
        OpenPage(w, page);
        const HWND grid = w.Grid(page.gridText);
        ASSERT_NE(grid, nullptr) << page.name;
        const HWND top = w.Root(grid);
        const Spot exported = w.Expect("导出EXCEL", top);
        const Spot row = w.Expect(page.rowButton, top);
        const Spot query = w.Expect("查询", top);
        w.SavePng(top, std::string("list-excel-buttons-") + page.name);
        const RECT gridBox = WindowRectOf(w, grid);
        // In the band of the row's buttons, between the query bar and the grid.
        const int middle = (exported.box.top + exported.box.bottom) / 2;
        EXPECT_GE(middle, row.box.top) << page.name;
        EXPECT_LE(middle, row.box.bottom) << page.name;
        EXPECT_GE(exported.box.top, query.box.bottom) << page.name;
        EXPECT_LE(exported.box.bottom, gridBox.top) << page.name;
        // Nothing else of the page under it, and its caption whole.
        walk_picture::ExpectButtonClear(w, top, "导出EXCEL");
        walk_picture::ExpectTextWhole(w, top, "导出EXCEL");
    });
}

INSTANTIATE_TEST_SUITE_P(
    ListExcelButtonsWalk, ExcelButtonsOf,
    ::testing::Values(ListPage{"damaged", "dispatcher", "货损记录", nullptr, "托运单号", "作废"},
                      ListPage{"arrived", "dispatcher", "到车记录", nullptr, "车次单号", "到货确认"},
                      ListPage{"departure", "dispatcher", "发地仓库", nullptr, "托运单号", "客户自提"},
                      ListPage{"difference", "dispatcher", "差异记录", nullptr, "运单单号", "新建"},
                      ListPage{"drayage", "dispatcher", "短驳记录", nullptr, "TH2612180001", "放空"},
                      ListPage{"centre_drayage", "dispatcher", "配送中心", "配送记录", "HZ2612170023",
                               "拒收"}),
    [](const ::testing::TestParamInfo<ListPage>& info) { return std::string(info.param.name); });

} // namespace list_excel_buttons_walk
