// The other pages of customer orders: 订单支出 lists the expenses and verifies, invalidates,
// deletes and opens them; 订单收入 lists the orders with their fees and opens an order's editor; the order
// view shows an order read-only with its expenses; an order's row of the order profits opens its expense
// details.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: 订单支出 verifies an expense, is refused its 作废 then, and opens an expense
TEST(CustomerOrderPagesWalk, TheExpensePageVerifiesInvalidatesAndOpensAnExpense)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        // The transport clerk's one 订单支出 tile: the customer orders'.
        OpenNthTile(w, "订单支出", 0);
        // The customer orders' expenses, not the T orders' page of the same caption.
        HWND grid = w.Grid("DD26121005");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        const FakeCall listed = w.ExpectCall("/api/queryRZOrderExpense");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"fee|order")"), std::string::npos) << listed.json;
        w.SavePng(w.Root(grid), "customer-order-expense-list");
        // 审核 of the ticked expense.
        w.TickRow(grid, RowOf(w, grid, "宁波港集装箱服务公司"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRZOrderExpense");
        EXPECT_NE(verified.json.find(R"("id":"55004")"), std::string::npos) << verified.json;
        // 作废 asks first; the service voids no verified expense, and its refusal is shown.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("作废");
        w.Expect("您确认要【作废】所选的1条记录吗？");
        w.Click("是");
        const FakeCall invalid = w.ExpectCall("/api/invalidRZOrderExpense");
        EXPECT_NE(invalid.json.find(R"("id":"55004")"), std::string::npos) << invalid.json;
        w.Click("确定", w.Root(w.Expect("【订单支出DD26121004当前状态不能进行该操作】").window));
        EXPECT_EQ(
            w.Service().RecordStore().Find(kCustomerOrderExpenseInvalidations, "55004")->at("is_invalid"),
            "0");
        // Enter opens the current expense in its editor, locked until 修改.
        ExpectIdle(w, grid);
        // On its number: the row's last text may stand under the side bar on a narrow screen.
        w.ClickAt(w.ExpectCell(grid, "DD26121005").Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单支出信息");
        const FakeCall query = w.ExpectCall("/api/queryRZOrderExpense");
        EXPECT_NE(query.json.find(R"("rz_query_type":"order")"), std::string::npos) << query.json;
        w.Expect("DD26121005", editor);
        w.Click("修改", editor);
        CustomerOrderType(w, editor, "叉车费:", "40");
        w.Key(VK_TAB);
        w.Expect("840", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZOrderExpense");
        EXPECT_NE(saved.json.find(R"("id":"55005")"), std::string::npos) << saved.json;
        // The order's header shown above is not the expense's to send.
        EXPECT_EQ(saved.json.find(R"("number":)"), std::string::npos) << saved.json;
        w.Click("退出", editor);
    });
}

// Shows: 订单支出 voids an expense and then deletes it
TEST(CustomerOrderPagesWalk, AnExpenseIsInvalidatedAndThenDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenNthTile(w, "订单支出", 0);
        HWND grid = w.Grid("DD26121003");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        w.TickRow(grid, RowOf(w, grid, "DD26121003"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("作废");
        w.Expect("您确认要【作废】所选的1条记录吗？");
        w.Click("是");
        const FakeCall invalid = w.ExpectCall("/api/invalidRZOrderExpense");
        EXPECT_NE(invalid.json.find(R"("id":"55003")"), std::string::npos) << invalid.json;
        // Only an invalidated expense may go for good: 删除 takes the current one, unticked.
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "customer-order-expense-invalidated");
        w.TickRow(grid, RowOf(w, grid, "DD26121003"));
        w.ExpectTicked(grid, RowOf(w, grid, "DD26121003"), false);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "DD26121003")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除");
        w.Click("是");
        const FakeCall deleted = w.ExpectCall("/api/deleteRZOrderExpense");
        EXPECT_NE(deleted.json.find(R"("id":"55003")"), std::string::npos) << deleted.json;
        w.ExpectGone("DD26121003", grid);
        w.ExpectRows(grid, 5);
        EXPECT_EQ(w.Service().CallsTo("/api/deleteRZOrderExpense").size(), 1u);
    });
}

// Shows: 订单收入 lists fees and opens their order
TEST(CustomerOrderPagesWalk, TheIncomePageListsFeesAndOpensTheOrder)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenNthTile(w, "订单收入", 0);
        HWND grid = w.Grid("DD26121001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 12);
        const FakeCall listed = w.ExpectCall("/api/queryRZOrder");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"fee|sum")"), std::string::npos) << listed.json;
        w.SavePng(w.Root(grid), "customer-order-income-list");
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "DD26121004")].cells.back().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("订单信息");
        w.Expect("嘉兴佳禾食品有限公司", editor);
        // A purchase order's stations are a country and a port.
        w.Expect("提单号:", editor);
        w.Click("退出", editor);
    });
}

// Shows: 查看 shows a customer order read-only with its expenses
TEST(CustomerOrderPagesWalk, TheViewShowsTheOrderReadOnlyWithItsExpenses)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        const size_t row = RowOf(w, grid, "DD26121002");
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看");
        HWND view = w.ExpectWindow("订单信息");
        const FakeCall query = w.ExpectCall("/api/queryRZOrder");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|expense")"), std::string::npos) << query.json;
        w.Expect("宁波海润电器有限公司", view);
        // The expenses' list stands under the form: on a short screen the form scrolls to it.
        const RECT form = WindowRectOf(w, view);
        const POINT middle{(form.left + form.right) / 2, (form.top + form.bottom) / 2};
        (void)w.ScrollTo("杭州顺达物流有限公司", middle);
        w.Expect("杭州顺达物流有限公司", view);
        w.Expect("浙江快捷配送有限公司", view);
        // Nothing on it is saved.
        EXPECT_FALSE(w.Find("保存", view));
        // The picture: the order's two expenses, one row each in its list, drawn in ink; the
        // weights with their unit beside them.
        HWND expenses = w.Grid("浙江快捷配送有限公司", view);
        ASSERT_NE(expenses, nullptr);
        EXPECT_EQ(w.Root(expenses), view);
        size_t expenseRows = 0;
        for (const GridRow& shown : w.Rows(expenses))
            expenseRows += shown.Has("杭州顺达物流有限公司") || shown.Has("浙江快捷配送有限公司") ? 1 : 0;
        EXPECT_EQ(expenseRows, 2u);
        EXPECT_GT(CustomerOrderInk(w, view, WindowRectOf(w, expenses)), 500);
        w.Expect("千克", view);
        w.SavePng(view, "customer-order-view");
    });
}

// Shows: 财务分析's order profits open an order's expense details 订单支持明细
TEST(CustomerOrderPagesWalk, AnOrdersProfitRowOpensItsExpenseDetails)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        // 财务分析 opens on the order profits.
        w.MarkCalls();
        OpenFarTile(w, "财务分析");
        (void)w.ExpectCall("/api/analysisRZOrderProfit");
        HWND profits = w.Grid("DD26121002");
        ASSERT_NE(profits, nullptr);
        w.ClickAt(w.Rows(profits)[RowOf(w, profits, "DD26121002")].cells.back().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND details = w.ExpectWindow("订单支持明细");
        // The order's own expenses, asked for by its id in chunks of 50.
        const FakeCall asked = w.ExpectCall("/api/queryRZOrderExpense");
        for (const char* part : {R"("order_id":"66002")", R"("rows":"50")", R"("offset":"0")"})
            EXPECT_NE(asked.json.find(part), std::string::npos) << part << "\n" << asked.json;
        HWND grid = w.Grid("杭州顺达物流有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        w.Expect("浙江快捷配送有限公司", details);
        EXPECT_FALSE(w.Find("宁波港集装箱服务公司", details));
        w.SavePng(details, "customer-order-expense-details");
        w.Key(VK_ESCAPE);
        w.ExpectGone("订单支持明细");
    });
}

} // namespace
