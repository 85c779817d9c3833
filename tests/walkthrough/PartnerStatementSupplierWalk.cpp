// 供应商对账 as a finance clerk settles a supplier's month: a new statement filled with order
// expenses from the picker and saved, a saved statement opened from the list with its lines
// and totals, 审核 over a ticked statement, 取消审核 of the current one, and 删除 of an
// invalidated one, which asks first.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PartnerStatementRows.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partner_statement_supplier_walk
{

HWND OpenSupplierStatements(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "供应商对账");
    w.Expect("GY26121001");
    const HWND grid = w.Grid("GY26121001");
    w.SavePng(w.Root(grid), "supplier-list");
    return grid;
}

constexpr const char* kSupplierStatement = "RZ_SUPPLIER_STATEMENT";

size_t SupplierRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

// Shows: 供应商对账: 新建 → 添加 picks order expenses with their totals and 保存 stores it
TEST(PartnerStatementSupplierWalk, ANewStatementTakesOrderExpensesFromThePickerAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        OpenSupplierStatements(w);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建供应商对账单");
        w.ExpectCall("/api/queryRZSupplier");
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择订单支出");
        w.Expect("DD261230303", picker);
        // Expenses already on a statement are not offered.
        w.ExpectGone("DD261230101", picker);
        w.DoubleClick("DD261230303", picker);
        w.DoubleClick("DD261230707", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选订单支出:");
        const HWND lines = w.Grid("DD261230303");
        w.ExpectInRow(lines, 0, "DD261230303");
        w.ExpectInRow(lines, 1, "DD261230707");
        // 1260.00 + 450.00 of the two expenses, nothing written off yet.
        w.Expect("1710", editor);
        w.SavePng(editor, "supplier-new-statement");
        // The payable stands beside its own caption, on its line.
        const Spot payable = w.Expect("应付金额:", editor);
        bool beside = false;
        for (const Spot& text : w.Texts()) {
            const long middle = (text.box.top + text.box.bottom) / 2;
            if (text.text == "1710" && w.Root(text.window) == editor && middle > payable.box.top &&
                middle < payable.box.bottom && text.box.left >= payable.box.right - 2 &&
                text.box.left < payable.box.right + 40)
                beside = true;
        }
        EXPECT_TRUE(beside);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertSupplierStatement");
        EXPECT_NE(saved.json.find(R"("order_expense_id":"64103")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("order_expense_id":"64107")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        w.ExpectWindow("供应商对账单【GY2612190001】");
        EXPECT_EQ(w.Service().Statements().Field("RZ_SUPPLIER_STATEMENT", "83901", "payable"), "1710.00");
        w.Click("退出", editor);
        w.ExpectGone("供应商对账单【GY2612190001】");
    });
}

// Shows: 供应商对账 opens a saved statement with its lines and totals
TEST(PartnerStatementSupplierWalk, ASavedStatementOpensFromTheListWithItsLinesAndTotals)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenSupplierStatements(w);
        w.ClickAt(w.Rows(grid)[SupplierRowWith(w, grid, "GY26121001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("供应商对账单【GY26121001】");
        const FakeCall lines = w.ExpectCall("/api/querySupplierStatementItem");
        EXPECT_NE(lines.json.find(R"("supplier_statement_id":"83001")"), std::string::npos) << lines.json;
        EXPECT_NE(lines.json.find(R"("rz_query_type":"order")"), std::string::npos) << lines.json;
        w.Expect("DD261230101", editor);
        const HWND items = w.Grid("DD261230101");
        w.ExpectInRow(items, 0, "DD261230101");
        w.ExpectInRow(items, 1, "DD261230202");
        // The payable the service keeps: 1920.00 + 1000.50.
        w.Expect("2920.5", editor);
        w.SavePng(editor, "supplier-saved-statement");
        w.Click("退出", editor);
    });
}

// Shows: 供应商对账's 审核 posts the ticked waiting statement
TEST(PartnerStatementSupplierWalk, VerifyingPostsTheTickedWaitingStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenSupplierStatements(w);
        w.TickRow(grid, SupplierRowWith(w, grid, "GY26121001"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifySupplierStatement");
        EXPECT_NE(verified.json.find("83001"), std::string::npos) << verified.json;
        w.Expect("已审核");
        EXPECT_EQ(w.Service().Statements().Field("RZ_SUPPLIER_STATEMENT", "83001", "statement_state"),
                  "verified");
    });
}

// Shows: 供应商对账's 取消审核 posts the current verified statement alone
TEST(PartnerStatementSupplierWalk, UnverifyingPostsTheCurrentVerifiedStatementAlone)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenSupplierStatements(w);
        w.ExpectInRow(grid, RowOf(w, grid, "GY26121002"), "已审核");
        ChooseStatement(w, grid, "GY26121002");
        w.MarkCalls();
        w.Click("取消审核", w.Root(grid));
        const FakeCall unverified = w.ExpectCall("/api/unverifySupplierStatement");
        EXPECT_EQ(IdsSent(unverified), std::vector<std::string>{"83002"}) << unverified.json;
        StoreStatements book = w.Service().Statements();
        EXPECT_TRUE(w.WaitUntil(
            [&] { return book.Field(kSupplierStatement, "83002", "statement_state") == "waiting"; }));
        // The list reads it again: waiting once more, as GY26121001 is.
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "GY26121002"), "待审核");
        EXPECT_EQ(book.Field(kSupplierStatement, "83003", "statement_state"), "done");
        w.SavePng(w.Root(grid), "supplier-list-unverified");
    });
}

// Shows: 供应商对账's 删除 of a voided statement asks first, and 否 keeps it
TEST(PartnerStatementSupplierWalk, DeletingAnInvalidatedStatementAsksFirstAndNoKeepsIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenSupplierStatements(w);
        StoreStatements book = w.Service().Statements();
        const std::string question = "    您真的要删除单号为【GY26121004】的记录吗?  删除后将不能恢复!";
        // 否: the statement stays, in the service and on the list.
        ChooseStatement(w, grid, "GY26121004");
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        HWND asked = w.Root(w.Expect(question).window);
        w.SavePng(asked, "supplier-list-delete-question");
        w.Click("否", asked);
        ExpectIdle(w, grid);
        EXPECT_TRUE(w.Service().CallsTo("/api/deleteSupplierStatement").empty());
        EXPECT_EQ(book.Field(kSupplierStatement, "83004", "id"), "83004");
        w.Expect("GY26121004", grid);

        // 是: that statement alone goes, and the list no longer shows it.
        ChooseStatement(w, grid, "GY26121004");
        w.Click("删除", w.Root(grid));
        asked = w.Root(w.Expect(question).window);
        w.Click("是", asked);
        const FakeCall deleted = w.ExpectCall("/api/deleteSupplierStatement");
        EXPECT_EQ(IdsSent(deleted), std::vector<std::string>{"83004"}) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kSupplierStatement, "83004", "id").empty(); }));
        w.ExpectGone("GY26121004", grid);
        w.Expect("GY26121003", grid);
        w.SavePng(w.Root(grid), "supplier-list-deleted");
    });
}

} // namespace partner_statement_supplier_walk
