// 客户对账 (the waybill statements) as a new user meets it: a statement made in 新建客户对账单
// stays on top of the list once 查询 reads it again, and once audited its row names who made it,
// who audited it and when it was made, under their own captions.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/GridHeaderReading.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace customer_statement_list_walk
{

using namespace statement_walk_steps;

const char* kConsignor = "杭州恒达纺织有限公司";
const char* kNewNumber = "DZ2612190001";

// 新建 for the consignor with its waybills, saved and left; returns the list.
void MakeStatement(Walkthrough& w, HWND grid)
{
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectWindow("新建客户对账单");
    w.TypeIntoBox(EditBoxBeside(w, editor, "客户名称:"), kConsignor);
    w.Key(VK_TAB);
    w.Click("添加", editor);
    HWND picker = w.ExpectWindow("选择运单");
    HWND source = w.Grid("货物名称", picker);
    ASSERT_NE(source, nullptr);
    ExpectIdle(w, source);
    // 全部加入.
    HWND addAll = GetDlgItem(picker, 1946);
    ASSERT_NE(addAll, nullptr);
    ASSERT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(addAll) != FALSE; }));
    const RECT r = WindowRectOf(w, addAll);
    w.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    w.Click("确定", picker);
    w.ExpectGone("待选运单:");
    w.MarkCalls();
    w.Click("保存", editor);
    (void)w.ExpectCall("/api/insertRZSOrderStatement");
    w.ExpectWindow(std::string("客户对账单【") + kNewNumber + "】");
    w.Click("退出", editor);
    w.ExpectGone(kNewNumber, editor);
}

// The cells of the statement's row under the columns captioned so, left to right, once the
// grid's scroll bar has brought `columns` of them wholly into view; the grid is scrolled back
// after, as a clerk looks along the row.
constexpr int kScrollBarWidth = 16;

std::vector<std::string> CellsUnder(Walkthrough& w, HWND grid, const std::string& number,
                                    const std::string& caption, size_t columns = 1)
{
    const int rowTop = w.Rows(grid)[RowOf(w, grid, number)].top;
    const RECT area = WindowRectOf(w, grid);
    std::vector<Spot> heads;
    for (int page = 0; page < 20; ++page) {
        heads.clear();
        for (const Spot& head : w.Texts())
            if (head.window == grid && head.text == caption && head.box.bottom <= rowTop &&
                head.box.left >= area.left && head.box.right <= area.right - kScrollBarWidth)
                heads.push_back(head);
        if (heads.size() >= columns || !w.PanGrid(grid))
            break;
    }
    std::vector<std::string> cells;
    const GridRow row = RowDrawnAt(w, grid, rowTop);
    for (const Spot& head : heads) {
        std::string shown;
        for (const Spot& cell : row.cells)
            if ((cell.box.left + cell.box.right) / 2 >= head.box.left &&
                (cell.box.left + cell.box.right) / 2 < head.box.right)
                shown = cell.text;
        cells.push_back(shown);
    }
    w.PanGrid(grid, true);
    return cells;
}

// Shows: 客户对账's new statement stays on top after 查询; audited, it names 审核人, both 制单人 (the person and the login) and 创建时间
TEST(CustomerStatementListWalk, TheNewStatementStaysOnTopAndNamesWhoMadeAndAuditedIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        HWND grid = OpenWaybillStatements(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        MakeStatement(w, grid);
        w.ExpectInRow(grid, 0, kNewNumber);
        w.SavePng(w.Root(grid), "customer-statement-made");

        // Read again, the list keeps it where saving put it: on top, before the earlier ones.
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        (void)w.ExpectCall("/api/queryRZSOrderStatement");
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "customer-statement-queried");
        w.ExpectInRow(grid, 0, kNewNumber);
        w.ExpectInRow(grid, 1, "DZ2026120001");

        ClickCellShowing(w, grid, kNewNumber);
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        (void)w.ExpectCall("/api/verifyRZSOrderStatement");
        w.ExpectInRow(grid, RowOf(w, grid, kNewNumber), "已审核");
        const std::vector<FakeRecordStore::Record> kept =
            w.Service().RecordStore().Query(kCustomerStatementRecords, {{"number", {kNewNumber}}});
        ASSERT_EQ(kept.size(), 1U);
        const std::string made = kept.front().count("created_time") ? kept.front().at("created_time") : "";
        EXPECT_FALSE(made.empty());
        // The person 个人信息 names the account by, and its login.
        const std::string person = "徐丽";
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "审核人"), std::vector<std::string>{person});
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "制单人", 2),
                  (std::vector<std::string>{person, "finance"}));
        EXPECT_EQ(CellsUnder(w, grid, kNewNumber, "创建时间"),
                  std::vector<std::string>{platform::Utf8ToGbkString(made)});
        for (int page = 0; page < 20 && !w.Find("创建时间", grid); ++page)
            if (!w.PanGrid(grid))
                break;
        w.SavePng(w.Root(grid), "customer-statement-audited");
    });
}

} // namespace customer_statement_list_walk
