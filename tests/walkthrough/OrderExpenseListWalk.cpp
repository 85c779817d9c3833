// 订单支出 as a dispatcher enters the day's costs: an expense of an order opened from the list,
// 新建 in its editor, a supplier and fees typed and saved; 查询 on the list shows the new expense
// with its order, supplier and fees.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace order_expense_list_walk
{

// The list's row holding the text; fails the walk when there is none.
size_t ExpenseRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row holds " << text;
    return 0;
}

void TypeBeside(Walkthrough& w, HWND editor, const char* caption, const std::string& text)
{
    const Spot box = BoxRightOf(w, editor, w.Expect(caption, editor));
    ASSERT_TRUE(box) << "no box beside a caption";
    w.TypeIntoBox(box, text);
}

// Shows: 订单支出's editor saves a new expense and 查询 lists it with its supplier and fees
TEST(OrderExpenseListWalk, AnExpenseEnteredInItsEditorIsListedWithItsFieldsOnceQueried)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单支出");
        HWND grid = w.Grid("TO2612100102");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        const size_t before = w.Rows(grid).size();
        // An expense of order TO2612100102 opened in its editor; 新建 starts another of that order.
        w.ClickAt(w.Rows(grid)[ExpenseRow(w, grid, "TO2612100102")].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单支出信息");
        w.Expect("宁波港联运输有限公司", editor);
        w.Click("新建", editor);
        TypeBeside(w, editor, "供应商:", "舟山远航冷链运输");
        w.Key(VK_TAB);
        TypeBeside(w, editor, "运费:", "260");
        TypeBeside(w, editor, "提货费:", "40");
        w.Expect("300", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTOrderExpense");
        EXPECT_NE(saved.json.find(R"("r_total_fee":"300)"), std::string::npos) << saved.json;
        w.Click("退出", editor);
        w.ExpectGone("订单支出信息");

        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryRZTOrderExpense");
        ExpectIdle(w, grid);
        w.ExpectRows(grid, static_cast<int>(before) + 1);
        const GridRow row = w.Rows(grid)[ExpenseRow(w, grid, "舟山远航冷链运输")];
        for (const char* shown : {"TO2612100102", "260", "40", "300"})
            EXPECT_TRUE(row.Has(shown)) << shown << " not on the new expense's row";
        w.SavePng(page, "order-expense-listed");
    });
}

} // namespace order_expense_list_walk
