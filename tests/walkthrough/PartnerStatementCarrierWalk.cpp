// 承运商对账 as a finance clerk settles a carrier's dispatch bills: a new statement filled from
// the picker and saved under one branch, a saved statement opened with its lines, 审核, and
// 结清 and 取消结清, which the carrier statement does not support: the clerk is told so and
// nothing reaches the service.

#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PartnerStatementRows.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partner_statement_carrier_walk
{

HWND OpenCarrierStatements(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    OpenFarTile(w, "承运商对账");
    w.Expect("CY26121005");
    const HWND grid = w.Grid("CY26121005");
    w.SavePng(w.Root(grid), "carrier-list");
    return grid;
}

size_t CarrierRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

// Shows: 承运商对账: 新建 → 添加 picks dispatch bills and 保存 stores the statement
TEST(PartnerStatementCarrierWalk, ANewStatementTakesDispatchBillsFromThePickerAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        OpenCarrierStatements(w);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建承运商对账单");
        const FakeCall carriers = w.ExpectCall("/api/v1/tms/dispatch/statement/carrier/query");
        EXPECT_NE(carriers.json.find(R"("rows":"500")"), std::string::npos) << carriers.json;
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择派车单");
        w.Expect("PC261240303", picker);
        w.DoubleClick("PC261240303", picker);
        w.DoubleClick("PC261240606", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选派车单:");
        const HWND lines = w.Grid("PC261240303");
        w.ExpectInRow(lines, 0, "PC261240303");
        // 月结 765.50 + 580.00 of the two bills.
        w.Expect("1345.5", editor);
        w.SavePng(editor, "carrier-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/tms/dispatch/statement/insert");
        EXPECT_NE(saved.json.find(R"("dispatch_id":"66103")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        // One branch, not the user's joined branches.
        EXPECT_EQ(saved.json.find(R"("department_id":"12|)"), std::string::npos) << saved.json;
        w.ExpectWindow("承运商对账单【CY2612190001】");
        w.Click("退出", editor);
    });
}

// Shows: 承运商对账 opens a saved statement with its lines
TEST(PartnerStatementCarrierWalk, ASavedStatementOpensFromTheListWithItsLines)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenCarrierStatements(w);
        w.ClickAt(w.Rows(grid)[CarrierRowWith(w, grid, "CY26121005")].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("承运商对账单【CY26121005】");
        const FakeCall lines = w.ExpectCall("/api/v1/tms/dispatch/statement/item/query");
        EXPECT_NE(lines.json.find(R"("dispatch_statement_id":"84001")"), std::string::npos) << lines.json;
        EXPECT_NE(lines.json.find(R"("rz_query_type":"d_order|fee|finance")"), std::string::npos)
            << lines.json;
        w.Expect("PC261240101", editor);
        const HWND items = w.Grid("PC261240101");
        w.ExpectInRow(items, 1, "PC261240202");
        w.SavePng(editor, "carrier-saved-statement");
        w.Click("退出", editor);
    });
}

// Shows: 承运商对账's 审核 posts the ticked waiting statement
TEST(PartnerStatementCarrierWalk, VerifyingPostsTheTickedWaitingStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenCarrierStatements(w);
        w.TickRow(grid, CarrierRowWith(w, grid, "CY26121005"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/v1/tms/dispatch/statement/verify");
        EXPECT_NE(verified.json.find("84001"), std::string::npos) << verified.json;
        w.Expect("已审核");
    });
}

// Shows: 承运商对账 refuses 结清 and 取消结清 with "该类对账单不支持此操作！" and sends nothing
TEST(PartnerStatementCarrierWalk, ClosingAndReopeningAreRefusedAndSendNothing)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenCarrierStatements(w);
        const HWND page = w.Root(grid);
        StoreStatements book = w.Service().Statements();
        const char* const table = "RZ_TMS_DISPATCH_STATEMENT";
        // CY26121006 is verified: 已对 makes it reconciled, so 结清 is offered on it.
        ChooseStatement(w, grid, "CY26121006");
        w.MarkCalls();
        w.Click("已对", page);
        w.ExpectCall("/api/v1/tms/dispatch/statement/done");
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(table, "84002", "statement_state") == "done"; }));

        const struct {
            const char* number;
            const char* id;
            const char* command;
            const char* closed; // is_closed, as it was and stays
        } steps[] = {
            {"CY26121006", "84002", "结清", "0"},
            {"CY26121007", "84003", "取消结清", "1"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.command);
            ChooseStatement(w, grid, step.number);
            ExpectIdle(w, grid);
            EXPECT_TRUE(w.Enabled(w.Expect(step.command, page)));
            const size_t before = w.Service().Calls().size();
            w.Click(step.command, page);
            const HWND refused = w.Root(w.Expect("该类对账单不支持此操作！").window);
            w.SavePng(refused, std::string("carrier-refused-") + step.id);
            w.Click("确定", refused);
            w.ExpectGone("该类对账单不支持此操作！");
            ExpectIdle(w, grid);
            // Nothing of the statement was read or written: no statement path, no write-off,
            // no close under another table's name.
            const std::vector<FakeCall> calls = w.Service().Calls();
            for (size_t i = before; i < calls.size(); ++i)
                for (const char* word : {"statement", "Statement", "verification", "close"})
                    EXPECT_EQ(calls[i].path.find(word), std::string::npos) << calls[i].path;
            EXPECT_EQ(book.Field(table, step.id, "is_closed"), step.closed);
        }
        w.SavePng(page, "carrier-list-after-refusals");
    });
}

} // namespace partner_statement_carrier_walk
