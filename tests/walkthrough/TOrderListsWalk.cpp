// 订单支出, 订单收入 and 订单明细: the T-order expense list verifies a ticked expense and opens an
// expense in its editor, the income list opens an order in the T-order editor, and the
// goods-line list shows each order's lines and finds one order's by its number.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

size_t TOrderListRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: 订单支出 verifies a ticked expense and opens one in its editor
TEST(TOrderListsWalk, TheExpenseListVerifiesATickedExpenseAndOpensOneInItsEditor)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("订单支出");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrderExpense");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|order")"), std::string::npos) << query.json;
        HWND grid = w.Grid("TO2612110107");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        HWND page = w.Root(grid);
        for (const char* caption :
             {"发生时间从:", "订单单号:", "客户名称:", "作废", "删除", "审核", "取消审核", "订单支出列表:"})
            w.Expect(caption, page);
        w.SavePng(page, "torder-expense-list-page");
        // 审核 on the ticked expense of order TO2612100104.
        const size_t row = TOrderListRow(w, grid, "TO2612100104");
        w.TickRow(grid, row);
        w.MarkCalls();
        w.Click("审核", page);
        const FakeCall verified = w.ExpectCall("/api/verifyRZTOrderExpense");
        EXPECT_NE(verified.json.find(R"("id":"77204")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        // Enter on a row opens the expense in its editor.
        w.ClickAt(w.Rows(grid)[TOrderListRow(w, grid, "TO2612100102")].cells.front().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单支出信息");
        const FakeCall read = w.ExpectCall("/api/queryRZTOrderExpense");
        EXPECT_NE(read.json.find(R"("id":"77203")"), std::string::npos) << read.json;
        w.Expect("宁波港联运输有限公司", editor);
        w.Click("退出", editor);
        w.ExpectGone("订单支出信息");
    });
}

// Shows: 订单收入 opens an order in the T-order editor
TEST(TOrderListsWalk, TheIncomeListOpensAnOrderInTheTOrderEditor)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("订单收入");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee")"), std::string::npos) << query.json;
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        for (const char* caption : {"下单日期从:", "订单单号:", "客户名称:", "订单列表:", "导出EXCEL"})
            w.Expect(caption, page);
        w.ExpectGone("EXCEL导入", page);
        w.SavePng(page, "torder-income-list-page");
        w.ClickAt(w.Rows(grid)[TOrderListRow(w, grid, "TO2612100101")].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单信息【TO2612100101】");
        w.Expect("TO2612100101", editor);
    });
}

// Shows: 订单明细 lists each order's goods lines and finds one order
TEST(TOrderListsWalk, TheGoodsLineListShowsEachOrdersLinesAndFindsOneOrder)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("订单明细");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrderCargo");
        EXPECT_NE(query.json.find(R"("rz_query_type":"cargo|order")"), std::string::npos) << query.json;
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        // Each order's main line and its sample line.
        for (const char* line : {"SKU-88101-1", "SKU-88101-2", "SKU-88102-1"})
            w.Expect(line, page);
        w.Expect("订单货品列表:", page);
        w.SavePng(page, "torder-goods-lines-page");
        w.TypeInto("订单单号:", "TO2612100102");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall found = w.ExpectCall("/api/queryRZTOrderCargo");
        EXPECT_NE(found.json.find(R"("order_number":"TO2612100102")"), std::string::npos) << found.json;
        w.ExpectRows(grid, 2);
        w.Expect("SKU-88102-2", page);
    });
}

} // namespace
