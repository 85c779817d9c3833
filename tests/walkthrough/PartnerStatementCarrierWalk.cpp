// 承运商对账 as a finance clerk settles a carrier's dispatch bills: a new statement filled from
// the picker and saved under one branch, a saved statement opened with its lines, and 审核.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace partner_statement_carrier_walk
{

HWND OpenCarrierStatements(Walkthrough& w)
{
    w.LogIn();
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
        w.ExpectWindow("承运商对账单【CY26129001】");
        w.Click("退出", editor);
    });
}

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
        EXPECT_NE(lines.json.find(R"("rz_query_type":"d_order|fee|finance")"), std::string::npos) << lines.json;
        w.Expect("PC261240101", editor);
        const HWND items = w.Grid("PC261240101");
        w.ExpectInRow(items, 1, "PC261240202");
        w.SavePng(editor, "carrier-saved-statement");
        w.Click("退出", editor);
    });
}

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

} // namespace partner_statement_carrier_walk
