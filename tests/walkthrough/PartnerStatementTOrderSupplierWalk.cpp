// 供应商对账 of the T orders as a finance clerk settles a supplier's T-order expenses: the
// second 供应商对账 tile opens the T-order statements, a new statement takes expenses from
// the picker and is saved, and a verified statement is submitted for approval. 审批设置 of both
// T-order statement lists keeps the approvers of its own kind of statement.

#include "tests/support/FakeServiceSettings.h"
#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/PartnerStatementTiles.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partner_statement_torder_supplier_walk
{

// Two tiles read 供应商对账: the T orders' is the second in the menu's order.
HWND OpenTOrderSupplierStatements(Walkthrough& w)
{
    w.LogIn("dispatcher");
    if (!OpenTileOfCaption(w, "供应商对账", 0))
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

// Shows: second 供应商对账 tile: a T-order supplier statement made and saved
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
        w.ExpectWindow("供应商对账单【TG2612190001】");
        w.Click("退出", editor);
    });
}

// Shows: second 供应商对账 tile: a verified statement is submitted for approval with a remark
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
        EXPECT_EQ(w.Service().Statements().Field("RZ_T_SUPPLIER_STATEMENT", "85002", "statement_state"),
                  "w_approve");
    });
}

// Shows: both T-order statement lists set the approvers of their own statements
TEST(PartnerStatementTOrderSupplierWalk, BothTOrderListsSetTheApproversOfTheirOwnStatements)
{
    const struct {
        const char* tile;
        const char* shown; // a statement number the list shows
        const char* type;
        const char* approver; // the one the service holds for that kind
    } lists[] = {
        {"供应商对账", "TG26121008", "t_order_expense", "zhaoht"},
        {"客户对账", "TK26121011", "t_order", "demo"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.tile);
        Walkthrough walk(1600, 900);
        walk.Run([&list](Walkthrough& w) {
            w.LogIn("dispatcher");
            ASSERT_TRUE(OpenTileOfCaption(w, list.tile, 0));
            const HWND statements = w.Grid(list.shown);
            ASSERT_NE(statements, nullptr);
            ExpectIdle(w, statements);
            w.MarkCalls();
            w.Click("审批设置");
            const HWND approvers = w.ExpectWindow("审批权限设置");
            const FakeCall asked = w.ExpectCall("/api/queryApproveAuth");
            EXPECT_NE(asked.json.find(std::string(R"("approve_type":")") + list.type + R"(","strict":"1")"),
                      std::string::npos)
                << asked.json;
            const HWND names = w.Grid(list.approver);
            ASSERT_NE(names, nullptr);
            w.ExpectRows(names, 1);
            // 郑晓明 ticked in the employee picker joins them, under this kind.
            w.Click("添加", approvers);
            const HWND picker = w.Root(w.Expect("选择员工").window);
            const HWND staff = w.Grid("林芳");
            ASSERT_NE(staff, nullptr);
            w.TickRow(staff, RowOf(w, staff, "郑晓明"));
            w.MarkCalls();
            w.Click("确定", picker);
            const FakeCall added = w.ExpectCall("/api/insertApproveAuth");
            EXPECT_NE(added.json.find(std::string(R"({"username":"zhengxm","approve_type":")") + list.type +
                                      R"(","department_id":"7"})"),
                      std::string::npos)
                << added.json;
            w.Expect("zhengxm", approvers);
            DismissNotice(w, "保存信息成功!");
            w.ExpectRows(names, 2);
            EXPECT_EQ(ApproverNames(w.Service().RecordStore(), "7", list.type),
                      (std::vector<std::string>{list.approver, "zhengxm"}));
            w.SavePng(approvers, std::string("torder-approvers-") + list.type);
            w.Click("×", approvers);
            w.ExpectGone("审批权限设置");
        });
    }
}

} // namespace partner_statement_torder_supplier_walk
