// A command clicked while the answer to the one before is still out: it waits for that answer
// and then goes, as the user meant it, instead of going nowhere.

#include "tests/walkthrough/StatementWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace command_while_answering_walk
{

using namespace statement_walk_steps;

// Fault: 已对 clicked while 审核's answer was out fell on the window the wait held disabled: nothing was sent and nothing said, the row stayed 已审核.
// Shows: 客户对账: 已对 clicked while 审核's answer is held goes once the answer came, and the statement shows 已对账
TEST(CommandWhileAnsweringWalk, DoneClickedWhileVerifyIsAnsweredGoesAfterIt)
{
    Walkthrough walk(1600, 900);
    walk.Service().HoldAnswers("/api/verifyRZSOrderStatement");
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        HWND list = OpenWaybillStatements(w);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        const std::string number = "DZ2026120001";
        ClickCellShowing(w, list, number);
        w.MarkCalls();
        w.Click("审核", w.Root(list));
        (void)w.ExpectCall("/api/verifyRZSOrderStatement");
        // The answer is out: the wait holds the window, and the user clicks 已对 over it.
        ASSERT_TRUE(w.WaitFor([&] { return IsWindowEnabled(w.Root(list)) == FALSE; }));
        w.ClickWithoutWaiting("已对", w.Root(list));
        EXPECT_TRUE(w.Service().CallsTo("/api/doneRZSOrderStatement").empty())
            << "已对 went before 审核's answer";
        w.Service().ReleaseAnswers();
        (void)w.ExpectCall("/api/doneRZSOrderStatement");
        w.ExpectInRow(list, RowOf(w, list, number), "已对账");
        w.SavePng(w.Root(list), "statement-done-after-verify");
    });
}

} // namespace command_while_answering_walk
