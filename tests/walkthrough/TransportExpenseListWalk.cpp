// 费用报销: the expense claims made on transports, from their tile. An open claim is verified
// after the question naming how many it takes and an invalidated one is deleted; the row menu
// offers the whole-claim closing a claim's state allows, and a claim's amount is written off in
// cash before the claim is invalidated.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transport_expense_list_walk
{

HWND OpenClaimList(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    w.MarkCalls();
    OpenFarTile(w, "费用报销");
    const FakeCall query = w.ExpectCall("/api/queryTransportExpense");
    EXPECT_EQ(query.json.find("rz_query_type"), std::string::npos) << query.json;
    HWND grid = w.Grid("YS2612180002");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 5);
        ExpectIdle(w, grid);
    }
    return grid;
}

void ChooseClaim(Walkthrough& w, HWND grid, const std::string& text)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells.back().Centre());
    ExpectIdle(w, grid);
}

bool ClaimToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// Shows: 费用报销 verifies a claim after the question and deletes a voided one
TEST(TransportExpenseListWalk, AClaimIsVerifiedAfterTheQuestionAndAnInvalidatedOneDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenClaimList(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.Expect("报销记录:", page);
        for (const char* shown : {"高速通行费", "柴油", "李长江", "894"})
            w.Expect(shown, grid);
        for (const char* caption : {"作废", "删除", "审核", "取消审核", "批量核销", "核销"})
            walk_picture::ExpectTextWhole(w, page, caption);

        // The road toll of YS2612180002: open, so it may be verified and written off, not deleted.
        ChooseClaim(w, grid, "235");
        EXPECT_TRUE(ClaimToolOn(w, page, "审核"));
        EXPECT_FALSE(ClaimToolOn(w, page, "取消审核"));
        EXPECT_FALSE(ClaimToolOn(w, page, "删除"));
        EXPECT_TRUE(ClaimToolOn(w, page, "核销"));
        w.SavePng(page, "transport-expense-list");
        w.MarkCalls();
        w.Click("审核", page);
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        const FakeCall verified = w.ExpectCall("/api/verifyTransportExpense");
        EXPECT_NE(verified.json.find(R"("id":"88101")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        ChooseClaim(w, grid, "235");
        EXPECT_TRUE(ClaimToolOn(w, page, "取消审核"));
        EXPECT_FALSE(ClaimToolOn(w, page, "审核"));

        // The lodging of YS2612170005 is invalidated: it may only be deleted.
        ChooseClaim(w, grid, "住宿费");
        EXPECT_TRUE(ClaimToolOn(w, page, "删除"));
        EXPECT_FALSE(ClaimToolOn(w, page, "核销"));
        w.MarkCalls();
        w.Click("删除", page);
        w.Click("是", w.Root(w.Expect("    您真的要删除该条记录吗? 删除后将不能恢复!").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteTransportExpense");
        EXPECT_NE(deleted.json.find(R"("id":"88104")"), std::string::npos) << deleted.json;
        // Four claims and the totals band once the list is read again; the lodging is gone.
        w.ExpectGone("住宿费", grid);
        const std::vector<GridRow> left = w.Rows(grid);
        EXPECT_EQ(left.size(), 5u);
        for (const GridRow& row : left)
            EXPECT_FALSE(row.Has("住宿费"));
        w.SavePng(page, "transport-expense-list-deleted");
    });
}

// Shows: 费用报销's row menu follows a claim's closing; a claim is written off, then voided
TEST(TransportExpenseListWalk, TheRowMenuFollowsAClaimsClosingAndAClaimIsWrittenOffThenInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenClaimList(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);

        // The parking of YS2612170004 is closed: only its reopening is offered.
        ChooseClaim(w, grid, "停车费");
        EXPECT_FALSE(ClaimToolOn(w, page, "核销"));
        w.RightClick("停车费", grid);
        const auto items = w.MenuItems();
        bool reopen = false;
        bool close = false;
        for (const auto& item : items) {
            reopen = reopen || (item.text.find("取消整单结清") != std::string::npos && item.enabled);
            close = close || (item.text == "√  整单结清");
        }
        EXPECT_TRUE(reopen);
        EXPECT_FALSE(close);
        w.Key(VK_ESCAPE);

        // The road toll of YS2612170005 is written off in full.
        ChooseClaim(w, grid, "410");
        w.Click("核销", page);
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        ASSERT_NE(dialog, nullptr);
        w.Expect("410", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "transport-expense-write-off");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/verificationTransportExpense");
        EXPECT_NE(booked.json.find(R"("bill_id":"88105")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("amount":"410)"), std::string::npos) << booked.json;
        w.ExpectGone("核销金额:");

        // The same claim invalidated after the question naming how many it takes.
        ExpectIdle(w, grid);
        ChooseClaim(w, grid, "410");
        w.MarkCalls();
        w.Click("作废", page);
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidTransportExpense");
        EXPECT_NE(invalid.json.find(R"("id":"88105")"), std::string::npos) << invalid.json;
    });
}

} // namespace transport_expense_list_walk
