// 供应商对账 and 客户对账 as a warehouse clerk settles a supplier's and a customer's month: the
// lists of warehouse statements, a new supplier statement filled with the supplier's order
// expenses from the picker and saved, and a saved customer statement opened with its expense.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace warehouse_statement_walk
{

size_t WarehouseRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: third 供应商对账 tile: a warehouse statement made from order expenses and saved
TEST(WarehouseStatementWalk, ANewSupplierStatementTakesTheSuppliersOrderExpensesAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("pssclerk");
        OpenNthTile(w, "供应商对账", 0);
        w.Expect("GY26121001");
        w.SavePng(w.Root(w.Grid("GY26121001")), "warehouse-purchase-list");
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建供应商对账单");
        w.ExpectCall("/api/queryStatementPurchase");
        const Spot supplier = EditBoxBeside(w, editor, "供应商:", SameStartBox::Wider);
        w.ClickAt(supplier.Centre());
        w.Key(VK_DOWN);
        const Spot entry = w.Expect("宁波仓配供应链有限公司");
        w.ClickAt(entry.Centre());
        w.Expect("宁波仓配供应链有限公司", editor);
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择订单支出");
        const FakeCall offered = w.ExpectCall("/api/queryRZOrderExpense");
        EXPECT_NE(offered.json.find(R"("rz_query_type":"order")"), std::string::npos) << offered.json;
        EXPECT_NE(offered.json.find(platform::GbkToUtf8String("宁波仓配供应链有限公司")), std::string::npos)
            << offered.json;
        w.Expect("CK26125002", picker);
        w.DoubleClick("CK26125002", picker);
        w.DoubleClick("CK26125003", picker);
        w.SavePng(picker, "warehouse-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选订单支出:");
        // The expenses' lines, under their supplier.
        w.Expect("李仓管", editor);
        // 980.50 + 510 payable, nothing written off yet.
        w.Expect("1490.5", editor);
        w.SavePng(editor, "warehouse-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertPurchaseStatement");
        EXPECT_NE(saved.json.find(R"("order_expense_id":"68102")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("order_expense_id":"68103")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        w.ExpectWindow("供应商对账单【GY2612190001】");
        w.Click("退出", editor);
    });
}

// Shows: fourth 客户对账 tile: a saved warehouse statement opens with its expense
TEST(WarehouseStatementWalk, ASavedCustomerStatementShowsItsExpense)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("pssclerk");
        // The purchase-sales-stock clerk's one 客户对账 is the warehouse's.
        OpenNthTile(w, "客户对账", 0);
        w.Expect("KH26121001");
        const HWND grid = w.Grid("KH26121001");
        w.SavePng(w.Root(grid), "warehouse-sales-list");
        w.ClickAt(w.Rows(grid)[WarehouseRowWith(w, grid, "KH26121001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("客户对账单【KH26121001】");
        const FakeCall lines = w.ExpectCall("/api/querySalesStatementItem");
        EXPECT_NE(lines.json.find(R"("supplier_statement_id":"87001")"), std::string::npos) << lines.json;
        w.Expect("李仓管", editor);
        // 660 + 200 + 45 of the expense.
        w.Expect("905.00", editor);
        w.SavePng(editor, "warehouse-sales-statement");
        w.Click("退出", editor);
    });
}

} // namespace warehouse_statement_walk
