// 订单支出 as a dispatcher enters the day's costs: 订单管理's 添加支出 opens the editor for an
// order, a supplier and fees are typed and saved; 订单支出 then lists the new expense with its
// order, supplier and total, as the service keeps it.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Shows: an expense 订单管理's 添加支出 saves is listed by 订单支出 with its order, supplier and total
TEST(OrderExpenseListWalk, AnExpenseAddedToAnOrderIsListedWithItsFields)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100102");
        ASSERT_NE(orders, nullptr);
        const POINT order = w.Rows(orders)[ExpenseRow(w, orders, "TO2612100102")].cells.front().Centre();
        w.ClickAt(order);
        w.ClickAt(order, platform::test::MouseButton::Right);
        w.ChooseMenuItem("添加支出");
        HWND editor = w.ExpectWindow("订单支出信息");
        w.Expect("TO2612100102", editor);
        TypeBeside(w, editor, "供应商:", "舟山远航冷链运输");
        w.Key(VK_TAB);
        TypeBeside(w, editor, "运费:", "260");
        TypeBeside(w, editor, "提货费:", "40");
        w.Expect("300", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTOrderExpense");
        for (const char* part : {R"("order_id":"88102")", R"("r_freight":"260)", R"("r_pickup_fee":"40)",
                                 R"("r_total_fee":"300)"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        w.Click("退出", editor);
        w.ExpectGone("订单支出信息");

        w.MarkCalls();
        w.OpenTile("订单支出");
        (void)w.ExpectCall("/api/queryRZTOrderExpense");
        HWND grid = w.Grid("舟山远航冷链运输");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [](const GridRow& row) { return row.Has("舟山远航冷链运输"); }),
                  1);
        const GridRow row = rows[ExpenseRow(w, grid, "舟山远航冷链运输")];
        // The fees themselves stand in columns out of sight; their total is in sight.
        for (const char* shown : {"TO2612100102", "宁波海润电器有限公司", "300"})
            EXPECT_TRUE(row.Has(shown)) << shown << " not on the new expense's row";
        w.SavePng(w.Root(grid), "order-expense-listed");
    });
}

} // namespace order_expense_list_walk
