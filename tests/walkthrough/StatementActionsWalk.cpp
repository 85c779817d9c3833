// 客户对账 of waybills as a clerk settles it: the list reads whole (number, period, amounts),
// ticks stay on the rows ticked, 结清 and 取消结清 post the ticked statements the service may
// change, 批创建 makes one statement per chosen customer and 核销 opens the statement's
// write-off.

#include "platform/testing/TestSeams.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace statement_actions_walk
{

// The waybill statements: the second 客户对账 tile the sample account sees (the first is that of
// customer orders).
HWND OpenWaybillStatements(Walkthrough& w)
{
    w.LogIn();
    OpenNthTile(w, "客户对账", 0);
    const HWND grid = w.Grid("对账单号");
    w.ExpectInRow(grid, 0, "DZ2026120001");
    return grid;
}

void TickStatement(Walkthrough& w, HWND grid, size_t row)
{
    w.TickRow(grid, row);
}

// Drags the thumb of the grid's bottom scroll bar right a little at a time until the row shows
// the text, as a user brings a column beyond a narrow screen's edge into view; then drags it
// back to where it started.
void ScrollStatementsTo(Walkthrough& w, HWND grid, size_t row, const std::string& text)
{
    const RECT area = WindowRectOf(w, grid);
    // The bar runs along the grid's bottom edge, 16 pixels high; its thumb starts right of the
    // 16-pixel arrow.
    const int y = area.bottom - 8;
    const int start = area.left + 16 + 12;
    int at = start;
    for (int step = 0; step < 12 && !w.Rows(grid)[row].Has(text); ++step) {
        w.Drag(POINT{at, y}, POINT{at + 40, y});
        at += 40;
    }
    w.ExpectInRow(grid, row, text);
    if (at != start)
        w.Drag(POINT{at, y}, POINT{area.left + 2, y});
}

// The ids of the "items" of a request, in order.
std::vector<std::string> SentIds(const FakeCall& call)
{
    std::vector<std::string> ids;
    const std::string key = R"("id":")";
    for (size_t at = call.json.find(key); at != std::string::npos; at = call.json.find(key, at + 1)) {
        const size_t start = at + key.size();
        ids.push_back(call.json.substr(start, call.json.find('"', start) - start));
    }
    return ids;
}

std::string Utf8ForWalk(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// Answers the question with 是 and waits until its box has gone.
void AnswerYesUntilGone(Walkthrough& w, const std::string& question)
{
    const Spot asked = w.Expect(question);
    w.Click("是", w.Root(asked.window));
    w.ExpectGone(question);
}

// Shows: 客户对账 (waybill statements) shows whole numbers, periods and amounts and keeps every tick
TEST(StatementActionsWalk, TheListReadsWholeAndKeepsEveryTick)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        // Number, period and amounts as the service sends them, none of them cut.
        w.ExpectInRow(grid, 0, "2026-11-01至2026-11-30");
        std::vector<std::string> cut;
        w.WaitUntil([&] {
            cut.clear();
            for (const platform::test::DrawnText& t : platform::test::DrawnTexts(grid))
                if (t.cut && t.text.rfind("DZ", 0) == 0)
                    cut.push_back(t.text);
            return true;
        });
        EXPECT_TRUE(cut.empty()) << cut.front();
        // On a narrow screen the amounts stand beyond the grid's right edge until the bar is
        // dragged; then the first columns come back the same way.
        ScrollStatementsTo(w, grid, 0, "1237");
        w.ExpectInRow(grid, 0, "DZ2026120001");

        // Three rows ticked one after another: each stays ticked.
        for (size_t row : {1u, 2u, 4u})
            TickStatement(w, grid, row);
        for (size_t row : {1u, 2u, 4u})
            w.ExpectTicked(grid, row);
        w.ExpectTicked(grid, 0, false);
        w.ExpectTicked(grid, 3, false);
        w.SavePng(w.Root(grid), "statements-ticked");
    });
}

// Shows: 客户对账's 结清 and 取消结清 post only the ticked statements they may change
TEST(StatementActionsWalk, ClosingAndReopeningPostOnlyTheStatementsTheyMayChange)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        // Two agreed open statements and one still being checked.
        for (size_t row : {1u, 8u, 14u})
            TickStatement(w, grid, row);
        for (size_t row : {1u, 8u, 14u})
            w.ExpectTicked(grid, row);
        w.MarkCalls();
        w.Click("结清");
        AnswerYesUntilGone(w, "您确认要对选中的2票对账单做【结清】吗?");
        const FakeCall closed = w.ExpectCall("/api/closeRZSOrderStatement");
        EXPECT_EQ(SentIds(closed), (std::vector<std::string>{"61009", "61015"})) << closed.json;
        // The page takes input again once the service's answer is in.
        ExpectIdle(w, grid);

        // The two now closed, with one closed before: 取消结清 reopens all three.
        TickStatement(w, grid, 2);
        w.ExpectTicked(grid, 2);
        w.MarkCalls();
        w.Click("取消结清");
        AnswerYesUntilGone(w, "您确认要对选中的3票对账单做【取消结清】吗?");
        const FakeCall reopened = w.ExpectCall("/api/uncloseRZSOrderStatement");
        EXPECT_EQ(SentIds(reopened), (std::vector<std::string>{"61003", "61009", "61015"})) << reopened.json;
        w.SavePng(w.Root(grid), "statements-reopened");
    });
}

// Shows: 客户对账's 批创建 makes one statement per chosen customer, and the list numbers every row once
TEST(StatementActionsWalk, BatchCreationMakesOneStatementPerChosenCustomer)
{
    // The samples' day: the period these dialogs open on is the month of their documents.
    platform::test::PinnedWallClock clock(2026, 12, 19);
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        w.Click("批创建");
        const HWND dialog = w.ExpectWindow("批量创建客户对账单");
        // Two customers with waybills of the period no statement holds yet, moved from the
        // candidates to the chosen list.
        w.DoubleClick("义乌小商品贸易中心", dialog);
        w.DoubleClick("绍兴轻纺城布业", dialog);
        w.SavePng(dialog, "statements-batch");
        w.MarkCalls();
        w.Click("确定", dialog);
        const FakeCall made = w.ExpectCall("/api/insertRZSOrderStatement");
        EXPECT_NE(made.json.find(R"("is_batch":"1")"), std::string::npos) << made.json;
        EXPECT_NE(made.json.find(Utf8ForWalk("义乌小商品贸易中心")), std::string::npos) << made.json;
        EXPECT_NE(made.json.find(Utf8ForWalk("绍兴轻纺城布业")), std::string::npos) << made.json;
        EXPECT_EQ(made.json.find(Utf8ForWalk("杭州恒达纺织有限公司")), std::string::npos) << made.json;
        // The new statements stand in the list, every row numbered once, from 1 down.
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        ASSERT_GE(rows.size(), 3u);
        // The totals bar under the rows reads 合计 there.
        for (size_t n = 0; n < rows.size() && CellUnder(w, grid, rows[n], "序号").text != "合计"; ++n)
            EXPECT_EQ(CellUnder(w, grid, rows[n], "序号").text, std::to_string(n + 1)) << "row " << n;
        w.SavePng(w.Root(grid), "statements-batch-made");
    });
}

// Shows: 客户对账's 核销 opens for the current statement
TEST(StatementActionsWalk, WriteOffOpensForTheCurrentStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        // No tick: 核销 works on the statement the cursor is on.
        w.ClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "DZ2026120009")], "DZ2026120009").Centre());
        w.Click("核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        for (const char* shown : {"DZ2026120009", "嘉兴华通五金制品有限公司", "1533", "613.2"})
            w.Expect(shown, dialog);
        w.SavePng(dialog, "statements-write-off");
    });
}

// Fault: on a slow link the write-off dialog stood empty with no sign that its statement was on
// its way, and what was typed into it then mixed with the amounts that came.
// Shows: 客户对账's 核销 on a slow link says "正在查询，请稍候..." until its statement is in, then shows it
TEST(StatementActionsWalk, TheWriteOffSaysItWaitsUntilItsStatementIsIn)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        w.ClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "DZ2026120009")], "DZ2026120009").Centre());
        ASSERT_TRUE(w.WaitUntilDone());
        w.Service().HoldAnswers("/api/queryRZSOrderStatement");
        w.MarkCalls();
        w.Click("核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        (void)w.ExpectCall("/api/queryRZSOrderStatement");
        const Spot sign = w.Expect("正在查询，请稍候...");
        ASSERT_TRUE(sign);
        w.SavePng(w.Root(sign.window), "write-off-waits-for-its-statement");
        // Still there once everything else the dialog asked for is in.
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_TRUE(w.Find("正在查询，请稍候..."));
        EXPECT_FALSE(w.Find("1533", dialog));
        w.Service().ReleaseAnswersTo("/api/queryRZSOrderStatement");
        w.Expect("1533", dialog);
        w.ExpectGone("正在查询，请稍候...");
        w.Expect("DZ2026120009", dialog);
    });
}

// 核销 books the write-off: the typed amount, the payment chosen and the remark go to the
// service for the statement the cursor is on.
// Shows: 客户对账's 核销 books the typed amount, payment and remark once for its statement
TEST(StatementActionsWalk, AWriteOffTypedInTheDialogIsBookedForItsStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenWaybillStatements(w);
        w.ClickAt(CellShowing(w.Rows(grid)[RowOf(w, grid, "DZ2026120009")], "DZ2026120009").Centre());
        w.Click("核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("DZ2026120009", dialog);
        w.TypeInto("核销金额:", "919.8");
        w.TypeInto("核销备注:", "十二月运费");
        // 支付方式 must be chosen: the arrow at the right end of the box beside its caption.
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "银行转账");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/verificationRZSOrderStatement");
        EXPECT_NE(booked.json.find(R"("id":"61009")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("nv_receivable":"919.8")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(platform::GbkToUtf8String("十二月运费")), std::string::npos)
            << booked.json;
        EXPECT_NE(booked.json.find(R"("payment_type":"bank")"), std::string::npos) << booked.json;
        // Booked once: 保存 is off, so the same write-off cannot go twice.
        w.ExpectDisabled("保存", dialog);
        w.SavePng(dialog, "statements-write-off-booked");
    });
}

} // namespace statement_actions_walk
