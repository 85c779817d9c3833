// 订单管理's 添加支出 and the T-order editor's 查看支出: an expense of an order is entered with its
// fees summed as they are typed, saved, and a second one entered after it; the order's expense
// list shows what the service keeps for it.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

HWND OpenExpenseOrders(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("订单管理");
    HWND grid = w.Grid("TO2612100101");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 14);
    return grid;
}

size_t ExpenseOrderRow(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(number))
            return i;
    ADD_FAILURE() << "no row " << number;
    return 0;
}

// Types into the box right of the caption on its line.
void ExpenseTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

// Shows: 订单管理's 添加支出 enters an order expense, sums it and saves; a second one follows
TEST(TOrderExpenseWalk, AnExpenseIsEnteredSummedSavedAndASecondOneFollows)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenExpenseOrders(w);
        const size_t row = ExpenseOrderRow(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("添加支出");
        HWND editor = w.ExpectWindow("订单支出信息");
        // The order's summary, as the service sent it.
        const FakeCall order = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(order.json.find(R"("id":"88101")"), std::string::npos) << order.json;
        w.Expect("TO2612100101", editor);
        w.Expect("杭州恒达纺织有限公司", editor);
        for (const char* caption :
             {"发生日期:", "供应商:", "计价方式:", "运费:", "费用合计:", "进仓费同步", "代垫费同步"})
            w.Expect(caption, editor);
        // The supplier (Tab leaves its drop-down), then the fees as they are typed: the total
        // follows.
        ExpenseTypeBeside(w, editor, "供应商:", "杭州顺达物流有限公司");
        w.Key(VK_TAB);
        ExpenseTypeBeside(w, editor, "运费:", "300");
        ExpenseTypeBeside(w, editor, "提货费:", "50.5");
        w.Expect("350.5", editor);
        w.SavePng(editor, "torder-expense-new");
        // The picture: the sum stands on its caption's line, the buttons are clear of every
        // other text, and nothing spills out of the editor.
        walk_picture::ExpectBesideCaption(w, editor, "费用合计:", "350.5");
        for (const char* button : {"保存", "新建", "退出"})
            walk_picture::ExpectButtonClear(w, editor, button);
        walk_picture::ExpectTextsInside(w, editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTOrderExpense");
        for (const char* part : {R"("order_id":"88101")", R"("r_freight":"300)", R"("r_total_fee":"350.5)"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        // 新建: a second expense of the same order, the fees kept, sent as a new one.
        w.Click("新建", editor);
        ExpenseTypeBeside(w, editor, "供应商:", "浙江快捷配送有限公司");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall second = w.ExpectCall("/api/insertRZTOrderExpense");
        EXPECT_EQ(second.json.find(R"("id":"77301")"), std::string::npos) << second.json;
        EXPECT_EQ(w.Service().CallsTo("/api/updateRZTOrderExpense").size(), 0u);
        w.SavePng(editor, "torder-expense-saved");
        w.Click("退出", editor);
        w.ExpectGone("订单支出信息");
    });
}

// Shows: 查看支出 lists the order's expenses from its editor
TEST(TOrderExpenseWalk, TheOrdersExpenseListOpensFromItsEditor)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenExpenseOrders(w);
        const size_t row = ExpenseOrderRow(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND dialog = w.ExpectWindow("订单信息【TO2612100101】");
        w.Expect("TO2612100101", dialog);
        w.MarkCalls();
        w.Click("查看支出", dialog);
        HWND list = w.ExpectWindow("订单费用支出列表");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrderExpense");
        EXPECT_NE(query.json.find(R"("order_id":"88101")"), std::string::npos) << query.json;
        HWND expenses = w.Grid("杭州顺达物流有限公司");
        w.ExpectRows(expenses, 2);
        w.Expect("浙江快捷配送有限公司", list);
        w.SavePng(list, "torder-expense-list");
    });
}

// Shows: 订单管理's row menu 查看支出 lists the expenses of the order right-clicked, as its editor does
TEST(TOrderExpenseWalk, TheOrdersExpenseListOpensFromTheRowMenu)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenExpenseOrders(w);
        const size_t row = ExpenseOrderRow(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看支出");
        HWND list = w.ExpectWindow("订单费用支出列表");
        const FakeCall query = w.ExpectCall("/api/queryRZTOrderExpense");
        EXPECT_NE(query.json.find(R"("order_id":"88101")"), std::string::npos) << query.json;
        w.ExpectRows(w.Grid("杭州顺达物流有限公司"), 2);
        w.Expect("浙江快捷配送有限公司", list);
    });
}

} // namespace
