// 大车对账 as a branch clerk settles a driver's month: the list of truck statements, a new
// statement filled with transport orders from the picker and saved, a saved statement opened
// from the list with its lines and totals, and 审核 over ticked statements.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_statement_truck_walk
{

HWND OpenTruckStatements(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "大车对账");
    w.Expect("DC26121001");
    const HWND grid = w.Grid("DC26121001");
    w.SavePng(w.Root(grid), "truck-list");
    return grid;
}

size_t RowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << text;
    return 0;
}

// Shows: 大车对账: 新建 → 添加 picks transport orders, totals the payable and 保存 stores it
TEST(TransportStatementTruckWalk, ANewStatementTakesTransportOrdersFromThePickerAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        OpenTruckStatements(w);
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建大车对账单");
        w.ExpectCall("/api/queryRZTransportOrderDriver");
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择运输单");
        w.Expect("YS261210303", picker);
        w.DoubleClick("YS261210303", picker);
        w.DoubleClick("YS261210808", picker);
        w.SavePng(picker, "truck-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选运输单:");
        const HWND lines = w.Grid("YS261210303");
        w.ExpectInRow(lines, 0, "YS261210303");
        // 回付 600 + 月结 900 + 回付 720 + 欠付 80 of the two orders.
        w.Expect("2300", editor);
        w.SavePng(editor, "truck-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrderStatement");
        EXPECT_NE(saved.json.find(R"("transport_order_id":"71103")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        w.ExpectWindow("大车对账单【DC2612190001】");
        w.Click("退出", editor);
        w.ExpectGone("大车对账单【DC2612190001】");
    });
}

// Shows: 大车对账's 查看 opens a statement with its lines and totals
TEST(TransportStatementTruckWalk, ASavedStatementOpensFromTheListWithItsLinesAndTotals)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTruckStatements(w);
        w.ClickAt(w.Rows(grid)[RowWith(w, grid, "DC26121001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("大车对账单【DC26121001】");
        const FakeCall lines = w.ExpectCall("/api/queryRZTransportOrderStatementItem");
        EXPECT_NE(lines.json.find(R"("department_id":"12")"), std::string::npos) << lines.json;
        w.Expect("YS261210101", editor);
        const HWND items = w.Grid("YS261210101");
        w.ExpectInRow(items, 0, "YS261210101");
        w.ExpectInRow(items, 1, "YS261210202");
        // The payable the service keeps: 回付 1200 + 月结 1850.50 + 欠付 150 + the increase's 200.
        w.Expect("3400.5", editor);
        // 未结: the settled lines go, the statement keeps them.
        w.Click("未结", editor);
        w.SavePng(editor, "truck-saved-statement");
        w.Click("退出", editor);
    });
}

// Shows: 大车对账's 审核 posts the ticked waiting statement
TEST(TransportStatementTruckWalk, VerifyingPostsTheTickedWaitingStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTruckStatements(w);
        w.TickRow(grid, RowWith(w, grid, "DC26121001"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRZTransportOrderStatement");
        EXPECT_NE(verified.json.find("81001"), std::string::npos) << verified.json;
        w.Expect("已审核");
        w.SavePng(w.Root(grid), "truck-list-verified");
    });
}

} // namespace transport_statement_truck_walk
