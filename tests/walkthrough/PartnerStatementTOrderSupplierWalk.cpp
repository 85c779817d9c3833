// 供应商对账 of the T orders as a finance clerk settles a supplier's T-order expenses: the
// second 供应商对账 tile opens the T-order statements, a new statement takes expenses from
// the picker and is saved, and a verified statement is submitted for approval.

#include "tests/support/FakePartnerStatementBook.h"
#include "tests/walkthrough/PartnerStatementTiles.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace partner_statement_torder_supplier_walk
{

// Two tiles read 供应商对账: the T orders' is the second in the menu's order.
HWND OpenTOrderSupplierStatements(Walkthrough& w)
{
    w.LogIn();
    if (!OpenTileOfCaption(w, "供应商对账", 1))
        return nullptr;
    w.Expect("TG26121008");
    const HWND grid = w.Grid("TG26121008");
    w.SavePng(w.Root(grid), "torder-supplier-list");
    return grid;
}

size_t TOrderSupplierRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

TEST(PartnerStatementTOrderSupplierWalk, ANewStatementTakesTOrderExpensesAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        if (OpenTOrderSupplierStatements(w) == nullptr)
            return;
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建供应商对账单");
        const FakeCall suppliers = w.ExpectCall("/api/queryRZSupplier");
        EXPECT_NE(suppliers.json.find(R"("rows":"500")"), std::string::npos) << suppliers.json;
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择订单支出");
        w.Expect("TD261250404", picker);
        w.DoubleClick("TD261250404", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选订单支出:");
        // The expense's 1530.00 is what the statement owes.
        w.Expect("1530", editor);
        w.SavePng(editor, "torder-supplier-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertTSupplierStatement");
        EXPECT_NE(saved.json.find(R"("order_expense_id":"68104")"), std::string::npos) << saved.json;
        w.ExpectWindow("供应商对账单【TG26129001】");
        w.Click("退出", editor);
    });
}

TEST(PartnerStatementTOrderSupplierWalk, AVerifiedStatementIsSubmittedForApprovalWithARemark)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderSupplierStatements(w);
        if (grid == nullptr)
            return;
        w.TickRow(grid, TOrderSupplierRowWith(w, grid, "TG26121009"));
        w.MarkCalls();
        w.Click("提交审批");
        const HWND box = w.Root(w.Expect("申请说明:").window);
        w.SavePng(box, "torder-supplier-submit");
        w.TypeInto("申请说明:", "12月运费");
        w.Click("确定", box);
        const FakeCall submitted = w.ExpectCall("/api/submitTSupplierStatement");
        EXPECT_NE(submitted.json.find("85002"), std::string::npos) << submitted.json;
        EXPECT_EQ(w.Service().PartnerStatements().Field("RZ_T_SUPPLIER_STATEMENT", "85002", "statement_state"),
                  "w_approve");
    });
}

} // namespace partner_statement_torder_supplier_walk
