// The demo's lists name their coded columns: business kinds, states and bill kinds read as words
// on the narrow screen, the way the service's constants name them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct CodedCell {
    const char* rowText; // a text that tells the row apart (an order or bill number)
    const char* caption; // the column's caption
    const char* word;    // the name the cell shows
};

struct CodedPage {
    const char* user; // the staff account whose page it is
    const char* tile;
    bool far;           // the tile lies below the menu's foot
    bool wide = false;  // the coded column stands right of the first screen
    const char* marker; // a text of the page's grid
    size_t rows;
    std::vector<CodedCell> cells;
    const char* granted = nullptr; // a right given to the account for the page
    bool pagedRight = false;       // the coded column stands a page right of the first screen
};

const std::vector<CodedPage>& CodedPages()
{
    static const std::vector<CodedPage> pages = {
        {"dispatcher", "订单管理", false, false, "TO2612100101", 14, {{"TO2612100101", "业务类型", "城配"}}},
        {"dispatcher",
         "订单支出",
         false,
         false,
         "TO2612110107",
         6,
         {{"TO2612100102", "状态", "已完成"},
          {"TO2612100102", "计价方式", "按车次"},
          {"TO2612100105", "状态", "已送达"},
          {"TO2612110107", "状态", "已作废"},
          {"TO2612100104", "业务类型", "城配"}}},
        {"tmsclerk",
         "派车记录",
         false,
         false,
         "PC2612150001",
         7,
         {{"PC2612140004", "状态", "已放空"},
          {"PC2612130005", "状态", "已拒收"},
          {"PC2612130006", "状态", "已返仓"}}},
        // The 13 stock-in orders done this month come first, then the stock-out orders.
        {"storekeeper",
         "进出库费",
         true,
         false,
         "RK202612170002",
         14,
         {{"RK202612170002", "状态", "已入库"}, {"CK202612170002", "状态", "已出库"}}},
        {"finance", "客户账单", true, false, "ZD202612001", 2, {{"ZD202612001", "业务类型", "仓储"}}},
        {"fleetmgr",
         "门卫放行",
         true,
         true,
         "CK2612270001",
         4,
         {{"CK2612270001", "状态", "可放行"},
          {"CK2612270002", "状态", "待处理"},
          {"CK2612270003", "状态", "待批准"}}},
        {"storekeeper",
         "仓储账单",
         true,
         false,
         "CB202611001",
         6,
         {{"CB202611001", "计费方式", "按件计费"}, {"CB202611004", "计费方式", "按库区计费"}}},
        {"tmsclerk",
         "供应商合同",
         true,
         false,
         "金华速达运输有限公司",
         5,
         {{"金华速达运输有限公司", "项目类型", "干线运输"},
          {"浙江顺程物流有限公司", "项目类型", "城市配送"}}},
        // A rate's fee by the word the order editors and the service's fee items give it; its
        // document, kept by its code under 单据ID, by its name beside it.
        {"storekeeper",
         "仓储费率管理",
         true,
         false,
         "FL5001",
         15,
         {{"FL5003", "单据名称", "入库订单"},
          {"FL5004", "单据名称", "出库订单"},
          {"FL5013", "单据名称", "库存仓储"},
          {"FL5001", "费用名称", "人工费"},
          {"FL5003", "费用名称", "入库费"},
          {"FL5007", "费用名称", "掏/装箱费"},
          {"FL5013", "费用名称", "仓储费"}},
         nullptr,
         true},
        // The sample requests wait for 王晓明 (demo), given the right to approve them.
        {"demo",
         "审批管理",
         true,
         false,
         "承运商对账",
         4,
         {{"承运商对账", "我的状态", "已驳回"}},
         "approve_mg"},
    };
    return pages;
}

} // namespace

// Shows: coded columns of the lists show their names, not their codes
TEST(DemoCodeNamesWalk, CodedColumnsShowTheirNames)
{
    for (const CodedPage& page : CodedPages()) {
        SCOPED_TRACE(platform::GbkToUtf8String(page.tile));
        Walkthrough walk(1366, 768);
        if (page.granted != nullptr)
            walk.Service().GrantRight(page.granted);
        walk.Run([&page](Walkthrough& w) {
            w.LogIn(page.user);
            if (page.far)
                OpenFarTile(w, page.tile);
            else
                w.OpenTile(page.tile);
            HWND grid = w.Grid(page.marker);
            ASSERT_NE(grid, nullptr);
            std::vector<GridRow> rows = w.ExpectRows(grid, page.rows);
            ASSERT_GE(rows.size(), page.rows);
            std::vector<size_t> places;
            for (const CodedCell& cell : page.cells)
                places.push_back(RowOf(w, grid, cell.rowText));
            if (page.wide) {
                // The thumb of the grid's horizontal bar dragged to its right end.
                RECT r{};
                w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
                const POINT from{r.left + 60, r.bottom - 8};
                const POINT to{r.right - 20, r.bottom - 8};
                namespace seam = platform::test;
                seam::PostToUi([from] { seam::ScreenMouseDown(from); });
                seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
                seam::PostToUi([to] { seam::ScreenMouseUp(to); });
                w.Expect(page.cells.front().caption, grid);
                rows = w.Rows(grid);
            }
            if (page.pagedRight) {
                // The grid's sideways bar dragged a page to the right, as a person looks there.
                ASSERT_TRUE(w.PanGrid(grid));
                w.Expect(page.cells.front().caption, grid);
                rows = w.Rows(grid);
            }
            for (size_t i = 0; i < page.cells.size(); ++i) {
                const CodedCell& cell = page.cells[i];
                ASSERT_LT(places[i], rows.size());
                const GridRow& row = rows[places[i]];
                EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, cell.caption).text),
                          platform::GbkToUtf8String(cell.word))
                    << platform::GbkToUtf8String(cell.rowText) << " "
                    << platform::GbkToUtf8String(cell.caption);
            }
            w.SavePng(w.Root(grid), std::string("demo-code-names-") + page.marker);
        });
    }
}

// 个人信息 names the user's kind.
// Shows: 个人信息 names the user's kind
TEST(DemoCodeNamesWalk, ThePersonalPageNamesTheUsersKind)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "个人信息");
        const Spot mail = w.Expect("wangxm@shunyuan56.com");
        HWND page = w.Root(mail.window);
        w.Expect("管理员", page);
        EXPECT_FALSE(w.Find("admin", page));
        w.SavePng(page, "demo-code-names-personal");
    });
}
