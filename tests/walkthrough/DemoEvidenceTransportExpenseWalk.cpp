// 费用报销: a claim verified after its question is unverified again after the next one; the
// stand-in receives both for that claim, and the buttons follow its state back.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_transport_expense_walk
{

void ChooseExpenseClaim(Walkthrough& w, HWND grid, const std::string& text)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells.back().Centre());
    ExpectIdle(w, grid);
}

bool ExpenseToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// Shows: 费用报销 unverifies a verified claim after the question, and it may be verified again
TEST(DemoEvidenceTransportExpenseWalk, AVerifiedClaimIsUnverifiedAfterTheQuestionAndMayBeVerifiedAgain)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenFarTile(w, "费用报销");
        HWND grid = w.Grid("YS2612180002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);

        // The road toll of YS2612180002 (235), verified first.
        ChooseExpenseClaim(w, grid, "235");
        w.MarkCalls();
        w.Click("审核", page);
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        EXPECT_NE(w.ExpectCall("/api/verifyTransportExpense").json.find(R"("id":"88101")"),
                  std::string::npos);
        ExpectIdle(w, grid);
        ChooseExpenseClaim(w, grid, "235");
        ASSERT_TRUE(ExpenseToolOn(w, page, "取消审核"));

        w.MarkCalls();
        w.Click("取消审核", page);
        w.Click("是", w.Root(w.Expect("您确认要【取消审核】所选的1条记录吗？").window));
        const FakeCall unverified = w.ExpectCall("/api/unverifyTransportExpense");
        EXPECT_NE(unverified.json.find(R"("id":"88101")"), std::string::npos) << unverified.json;
        EXPECT_EQ(unverified.json.find(R"("id":"88104")"), std::string::npos) << unverified.json;
        ExpectIdle(w, grid);
        ChooseExpenseClaim(w, grid, "235");
        EXPECT_TRUE(ExpenseToolOn(w, page, "审核"));
        EXPECT_FALSE(ExpenseToolOn(w, page, "取消审核"));
        w.SavePng(page, "transport-expense-unverified");
    });
}

} // namespace demo_evidence_transport_expense_walk
