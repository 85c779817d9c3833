// 客户对账 of the T orders as a finance clerk settles a customer's month: the second 客户对账
// tile opens the T-order customer statements, a new statement takes T orders from the picker
// and is saved, a saved statement opened from its row enters and leaves the fee adjustment,
// and the ticked reconciled statements are closed and reopened together, each marked with who
// closed it and when.

#include "platform/base/CodePage.h"
#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/PartnerStatementRows.h"
#include "tests/walkthrough/PartnerStatementTiles.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace partner_statement_torder_customer_walk
{

HWND OpenTOrderCustomerStatements(Walkthrough& w)
{
    w.LogIn("dispatcher");
    if (!OpenTileOfCaption(w, "客户对账", 0))
        return nullptr;
    w.Expect("TK26121011");
    const HWND grid = w.Grid("TK26121011");
    w.SavePng(w.Root(grid), "torder-customer-list");
    return grid;
}

constexpr const char* kTOrderStatement = "RZ_T_ORDER_STATEMENT";

// Brings the settlement columns into view with the grid's scroll bar, reads each statement's
// 结清, 结清人 and 结清日期 cells and scrolls back, as a clerk looks along the rows.
std::vector<std::vector<std::string>>
SettledCells(Walkthrough& w, HWND grid, std::initializer_list<const char*> numbers, const std::string& png)
{
    // Each statement's row while its number shows; then a page of the scroll bar at a time, as
    // far as the screen's width asks.
    std::vector<size_t> at;
    for (const char* number : numbers)
        at.push_back(RowOf(w, grid, number));
    for (int page = 0; page < 20 && !(w.Find("结清", grid) && w.Find("结清日期", grid)); ++page)
        if (!w.PanGrid(grid))
            break;
    std::vector<std::vector<std::string>> cells;
    if (w.Find("结清", grid) && w.Find("结清日期", grid)) {
        const auto rows = w.Rows(grid);
        for (size_t row : at) {
            std::vector<std::string> settlement;
            for (const char* caption : {"结清", "结清人", "结清日期"})
                settlement.push_back(row < rows.size() ? CellUnder(w, grid, rows[row], caption).text
                                                       : std::string());
            cells.push_back(settlement);
        }
    } else {
        ADD_FAILURE() << "the settlement columns do not come into view";
    }
    w.SavePng(w.Root(grid), png);
    w.PanGrid(grid, true);
    return cells;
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

// Shows: second 客户对账 tile: a T-order customer statement made from the picker and saved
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
        w.ExpectWindow("客户对账单【TK2612190001】");
        w.Click("退出", editor);
    });
}

// Shows: second 客户对账 tile: a double-clicked statement takes a 费用调整 saved with 保存调整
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
        ASSERT_NE(w.Grid("TO261260101"), nullptr);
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

// Shows: second 客户对账 tile: 结清 and 取消结清 close and reopen the ticked statements together
TEST(PartnerStatementTOrderCustomerWalk, TheTickedReconciledStatementsAreClosedAndReopenedTogether)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderCustomerStatements(w);
        if (grid == nullptr)
            return;
        StoreStatements book = w.Service().Statements();
        // TK26121012 is verified: the clerk marks it reconciled, beside the reconciled TK26121013.
        ChooseStatement(w, grid, "TK26121012");
        w.MarkCalls();
        w.Click("已对", w.Root(grid));
        w.ExpectCall("/api/doneRZTOrderStatement");
        EXPECT_TRUE(
            w.WaitUntil([&] { return book.Field(kTOrderStatement, "86002", "statement_state") == "done"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "TK26121012"), "已对账");

        // The two reconciled statements are ticked; the waiting one is made the current row.
        const struct {
            const char* command;
            const char* question;
            const char* path;
            const char* closed; // is_closed of both afterwards
            const char* png;
        } steps[] = {
            {"结清", "您确认要对选中的2票对账单做【结清】吗?", "/api/closeRZTOrderStatement", "1", "close"},
            {"取消结清", "您确认要对选中的2票对账单做【取消结清】吗?", "/api/uncloseRZTOrderStatement", "0",
             "reopen"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.command);
            ExpectIdle(w, grid);
            for (const char* number : {"TK26121012", "TK26121013"}) {
                if (!w.RowTicked(grid, RowOf(w, grid, number)))
                    w.TickRow(grid, RowOf(w, grid, number));
                w.ExpectTicked(grid, RowOf(w, grid, number));
            }
            ChooseStatement(w, grid, "TK26121011");
            w.ExpectTicked(grid, RowOf(w, grid, "TK26121011"), false);
            w.SavePng(w.Root(grid), std::string("torder-customer-ticked-to-") + step.png);
            w.MarkCalls();
            w.Click(step.command, w.Root(grid));
            const HWND question = w.Root(w.Expect(step.question).window);
            w.Click("是", question);
            const FakeCall call = w.ExpectCall(step.path);
            EXPECT_EQ(IdsSent(call), (std::vector<std::string>{"86002", "86003"})) << call.json;
            EXPECT_TRUE(w.WaitUntil([&] {
                return book.Field(kTOrderStatement, "86002", "is_closed") == step.closed &&
                       book.Field(kTOrderStatement, "86003", "is_closed") == step.closed;
            }));
            EXPECT_NE(book.Field(kTOrderStatement, "86001", "is_closed"), "1");
            // The service records who closed them and on which day, and clears both on reopening.
            const bool closing = std::string(step.closed) == "1";
            const std::string closedOn = book.Field(kTOrderStatement, "86002", "closed_date");
            for (const char* id : {"86002", "86003"}) {
                EXPECT_EQ(book.Field(kTOrderStatement, id, "closed_name"),
                          closing ? platform::GbkToUtf8String("王晓明") : "")
                    << id;
                EXPECT_EQ(book.Field(kTOrderStatement, id, "closed_date").size(), closing ? 10U : 0U) << id;
            }
            // The list shows them settled, by whom and when, or open again, in its 结清 columns.
            ExpectIdle(w, grid);
            const std::vector<std::string> shown = closing
                                                       ? std::vector<std::string>{"结清", "王晓明", closedOn}
                                                       : std::vector<std::string>{"", "", ""};
            EXPECT_EQ(SettledCells(w, grid, {"TK26121012", "TK26121013", "TK26121011"},
                                   std::string("torder-customer-after-") + step.png),
                      (std::vector<std::vector<std::string>>{shown, shown, {"", "", ""}}));
        }
    });
}

} // namespace partner_statement_torder_customer_walk
