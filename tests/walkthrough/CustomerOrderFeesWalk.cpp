// The costs and income of a customer order from 订单管理: an expense entered for the current order,
// summed as typed, inserted once and updated after; 新建 starts another; the income editor
// changes the order's fees after 修改 and sends them to the fee path.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

void CustomerOrderCurrent(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// Shows: a customer order's expense is entered once, then updated, and a second one follows
TEST(CustomerOrderFeesWalk, AnExpenseIsInsertedOnceThenUpdatedAndASecondOneFollows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        CustomerOrderCurrent(w, grid, "DD26121003");
        w.MarkCalls();
        w.Click("添加支出");
        HWND editor = w.ExpectWindow("订单支出信息");
        const FakeCall order = w.ExpectCall("/api/queryRZOrder");
        EXPECT_NE(order.json.find(R"("id":"66003")"), std::string::npos) << order.json;
        w.Expect("DD26121003", editor);
        w.Expect("金华鼎力五金制品厂", editor);
        CustomerOrderType(w, editor, "供应商:", "杭州顺达物流有限公司");
        w.Key(VK_TAB);
        CustomerOrderType(w, editor, "进港费:", "12.50");
        CustomerOrderType(w, editor, "燃料费:", "3");
        w.Key(VK_TAB);
        w.Expect("15.5", editor);
        w.SavePng(editor, "customer-order-expense");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZOrderExpense");
        for (const char* part : {R"("order_id":"66003")", R"("r_port_fee":"12.5)", R"("r_total_fee":"15.5)"})
            EXPECT_NE(inserted.json.find(part), std::string::npos) << part << "\n" << inserted.json;
        // Neither an id nor the order's header goes with a new expense.
        for (const char* part : {R"("id":)", R"("number":)", R"("customer_name":)"})
            EXPECT_EQ(inserted.json.find(part), std::string::npos) << part << "\n" << inserted.json;
        // F4 opens the saved expense again: its next save updates it under the id it got (once
        // the save's answer is in: before it, the form is not the saved expense yet).
        ExpectIdle(w, editor);
        ASSERT_TRUE(w.WaitUntilDone());
        w.Key(VK_F1 + 3);
        CustomerOrderType(w, editor, "燃料费:", "5");
        w.Key(VK_TAB);
        w.Expect("17.5", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateRZOrderExpense");
        EXPECT_NE(updated.json.find(R"("id":"55101")"), std::string::npos) << updated.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZOrderExpense").size(), 1u);
        // 新建: another expense of the order, the amounts kept, inserted as a new one.
        ExpectIdle(w, editor);
        ASSERT_TRUE(w.WaitUntilDone());
        w.Click("新建", editor);
        CustomerOrderType(w, editor, "供应商:", "浙江快捷配送有限公司");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall second = w.ExpectCall("/api/insertRZOrderExpense");
        EXPECT_EQ(second.json.find(R"("id":)"), std::string::npos) << second.json;
        EXPECT_NE(second.json.find(R"("r_total_fee":"17.5)"), std::string::npos) << second.json;
        w.Click("退出", editor);
        w.ExpectGone("订单支出信息");
    });
}

// Shows: a customer order's income editor sends the order's fees after 修改
TEST(CustomerOrderFeesWalk, TheIncomeEditorSendsTheOrdersFeesAfterModify)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        CustomerOrderCurrent(w, grid, "DD26121005");
        w.MarkCalls();
        w.Click("添加收入");
        HWND editor = w.ExpectWindow("订单收入");
        const FakeCall query = w.ExpectCall("/api/queryRZOrder");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee")"), std::string::npos) << query.json;
        w.Expect("DD26121005", editor);
        w.Expect("1160", editor);
        w.Click("修改", editor);
        CustomerOrderType(w, editor, "运费:", "1180");
        w.Key(VK_TAB);
        w.Expect("1260", editor);
        w.SavePng(editor, "customer-order-income");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZOrderFee");
        for (const char* part : {R"("id":"66005")", R"("department_id":"7")", R"("freight":"1180)",
                                 R"("total_fee":"1260)", R"("subsidy":)", R"("upstairs_fee":)"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        EXPECT_EQ(saved.json.find(R"("warehouse_in_fee")"), std::string::npos) << saved.json;
        w.Click("退出", editor);
    });
}

} // namespace
