// 外包对账 as a clerk settles the carriers of outsourced transfer orders: the page with its own
// statements, a saved statement with its lines, totals and the
// tax option, and a new outsourced statement whose picker offers only outsourced orders.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_statement_transfer_walk
{

size_t RowWithText(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

// Shows: 外包对账 opens a saved statement with lines and totals; 加税额 counts at once
TEST(TransportStatementTransferWalk, ASavedStatementShowsItsLinesAndTotalsAndTheTaxCountsAtOnce)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "外包对账");
        w.Expect("ZD26121006");
        const HWND grid = w.Grid("ZD26121006");
        // The three outsourced statements over the totals row.
        EXPECT_EQ(w.Rows(grid).size(), 4U);
        w.ClickAt(w.Rows(grid)[RowWithText(w, grid, "ZD26121006")].cells.back().Centre());
        w.Click("查看");
        const HWND editor = w.ExpectWindow("供应商对账单【ZD26121006】");
        w.Expect("ZZ261220101", editor);
        // 月结 300 + 到付 320 + 月结 450.50 of the three orders.
        w.Expect("1070.5", editor);
        w.SavePng(editor, "transfer-saved-statement");
        // 修改, then 加税额: the payable takes the tax in at once.
        w.Click("修改", editor);
        w.Click("加税额", editor);
        w.Expect("1134.73", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZTransferOrderStatement");
        EXPECT_NE(saved.json.find(R"("add_tax":true)"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("transfer_order_id":"75103")"), std::string::npos) << saved.json;
        w.SavePng(editor, "transfer-statement-taxed");
        w.Click("退出", editor);
    });
}

// Shows: 外包对账 lists outsourced statements only, and 新建 offers only outsourced orders
TEST(TransportStatementTransferWalk, TheOutsourcedPageListsAndMakesOnlyOutsourcedStatements)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "外包对账");
        w.Expect("ZD26121006");
        const HWND grid = w.Grid("ZD26121006");
        const FakeCall listed = w.ExpectCall("/api/queryRZTransferOrderStatement");
        EXPECT_NE(listed.json.find(R"("out_type":"outsource")"), std::string::npos) << listed.json;
        EXPECT_EQ(w.Rows(grid).size(), 4U);
        w.SavePng(w.Root(grid), "transfer-outsourced-list");
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建供应商对账单");
        const FakeCall carriers = w.ExpectCall("/api/queryRZTransferOrderCarrier");
        EXPECT_NE(carriers.json.find(R"("out_type":"outsource")"), std::string::npos) << carriers.json;
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择中转单");
        // The outsourced orders on no statement yet, none of the own branch's.
        w.Expect("HZ261217601", picker);
        w.SavePng(picker, "transfer-picker");
        w.DoubleClick("HZ261217601", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选中转单:");
        w.Expect("310", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransferOrderStatement");
        EXPECT_NE(saved.json.find(R"("out_type":"outsource")"), std::string::npos) << saved.json;
        w.Click("退出", editor);
    });
}

// Shows: 外包对账's 批创建 makes one statement per chosen carrier
TEST(TransportStatementTransferWalk, BatchCreationMakesOneOutsourcedStatementPerChosenCarrier)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "外包对账");
        w.Expect("ZD26121006");
        w.Click("批创建");
        const HWND dialog = w.ExpectWindow("批量创建承运商对账单");
        w.Expect("远通快运", dialog);
        w.DoubleClick("远通快运", dialog);
        w.SavePng(dialog, "transfer-batch");
        w.MarkCalls();
        w.Click("确定", dialog);
        const FakeCall made = w.ExpectCall("/api/insertRZTransferOrderStatement");
        EXPECT_NE(made.json.find(R"("is_batch":"1")"), std::string::npos) << made.json;
        EXPECT_NE(made.json.find(R"("out_type":"outsource")"), std::string::npos) << made.json;
        // The list shows the new statement.
        w.Expect("ZD2612190001");
    });
}

} // namespace transport_statement_transfer_walk
