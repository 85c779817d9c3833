// 客户对账 of the T orders as a finance clerk settles a customer's month: the second 客户对账
// tile opens the T-order customer statements, a new statement takes T orders from the picker
// and is saved, and a saved statement opened from its row enters and leaves the fee adjustment.

#include "tests/support/FakePartnerStatementBook.h"
#include "tests/walkthrough/PartnerStatementTiles.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace partner_statement_torder_customer_walk
{

HWND OpenTOrderCustomerStatements(Walkthrough& w)
{
    w.LogIn();
    if (!OpenTileOfCaption(w, "客户对账", 1))
        return nullptr;
    w.Expect("TK26121011");
    const HWND grid = w.Grid("TK26121011");
    w.SavePng(w.Root(grid), "torder-customer-list");
    return grid;
}

size_t TOrderCustomerRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

TEST(PartnerStatementTOrderCustomerWalk, ANewStatementTakesTOrdersFromThePickerAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        if (OpenTOrderCustomerStatements(w) == nullptr)
            return;
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建客户对账单");
        w.ExpectCall("/api/queryStatementConsignor");
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择订单");
        w.Expect("TO261260404", picker);
        w.DoubleClick("TO261260404", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选订单:");
        // The order's 960.00 is what the customer owes.
        w.Expect("960", editor);
        w.SavePng(editor, "torder-customer-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTOrderStatement");
        EXPECT_NE(saved.json.find(R"("order_id":"69104")"), std::string::npos) << saved.json;
        // Each line names its kind as the picker gave it.
        EXPECT_NE(saved.json.find(R"("ssi_type":")"), std::string::npos) << saved.json;
        w.ExpectWindow("客户对账单【TK26129001】");
        w.Click("退出", editor);
    });
}

TEST(PartnerStatementTOrderCustomerWalk, ASavedStatementOpensFromItsRowAndEntersTheFeeAdjustment)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderCustomerStatements(w);
        if (grid == nullptr)
            return;
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[TOrderCustomerRowWith(w, grid, "TK26121011")].cells.back().Centre());
        const HWND editor = w.ExpectWindow("客户对账单【TK26121011】");
        w.ExpectCall("/api/queryRZTOrderStatementItem");
        w.Expect("TO261260101", editor);
        const HWND lines = w.Grid("TO261260101");
        // The receivable the service keeps: 3200.00 + 1850.50.
        w.Expect("5050.5", editor);
        // 费用调整 opens the adjustment cells; with none typed 保存调整 sends nothing.
        w.Click("费用调整", editor);
        EXPECT_TRUE(w.Enabled(w.Expect("保存调整", editor)));
        EXPECT_FALSE(w.Enabled(w.Expect("费用调整", editor)));
        w.SavePng(editor, "torder-customer-adjusting");
        w.MarkCalls();
        w.Click("保存调整", editor);
        EXPECT_TRUE(w.Enabled(w.Expect("费用调整", editor)));
        EXPECT_TRUE(w.Service().CallsTo("/api/adjustRZTOrderFee").empty());
        w.Click("退出", editor);
    });
}

} // namespace partner_statement_torder_customer_walk
