// 报销核销: the approved claims listed from their tile; 核销 of the current open claim books its
// amount once in the write-off form, and is not offered again for a closed claim; 结清 of a
// ticked open claim and 取消结清 of a closed one after their questions; Enter opens a claim in
// the claim editor.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceClaimChain.h"

#include <gtest/gtest.h>

#include <string>

namespace claim_write_off_walk
{

bool ClaimWoSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 报销核销 writes an approved claim off once by F2, saying it saved, and closes and reopens claims
TEST(ClaimWriteOffWalk, ApprovedClaimsAreWrittenOffOnceClosedReopenedAndOpened)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "报销核销");
        const FakeCall listed = w.ExpectCall("/api/v1/queryExpense");
        EXPECT_TRUE(ClaimWoSends(listed, "\"approve_state\":\"3\"")) << listed.json;
        EXPECT_TRUE(ClaimWoSends(listed, "\"rz_query_type\":\"v\"")) << listed.json;
        HWND grid = w.Grid("BX2612200003");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // Only the approved claims.
        w.ExpectRows(grid, 3);
        for (const char* shown :
             {"报销日期从", "申请人:", "结清:", "报销申请表:", "BX2612200004", "BX2612200007"})
            w.Expect(shown, w.Root(grid));
        w.SavePng(w.Root(grid), "claim-write-off-list");

        // A closed claim is never written off again.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "BX2612200004")].cells.back().Centre());
        ExpectIdle(w, grid);
        EXPECT_FALSE(w.Enabled(w.Expect("核销", w.Root(grid))));
        EXPECT_TRUE(w.Enabled(w.Expect("取消结清", w.Root(grid))));

        // 核销 of the current open claim: its whole amount, booked once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "BX2612200003")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.Click("核销", w.Root(grid));
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("BX2612200003", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "claim-write-off-form");
        w.MarkCalls();
        // F2 saves as 保存 does, and the user is told it saved.
        w.Key(VK_F1 + 1);
        const FakeCall booked = w.ExpectCall("/api/v1/verificationExpense");
        EXPECT_TRUE(ClaimWoSends(booked, "\"bill_id\":\"9503\"")) << booked.json;
        EXPECT_TRUE(ClaimWoSends(booked, "\"amount\":\"345")) << booked.json;
        w.Expect("保存信息成功!");
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().CallsTo("/api/v1/verificationExpense").size(), 1u);
        EXPECT_EQ(w.Service().RecordStore().Find(kClaimRecords, "9503")->at("v_amount"), "345");

        // 结清 of a ticked open claim.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "BX2612200007"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要对所选中的记录做结清操作吗？").window));
        const FakeCall closed = w.ExpectCall("/api/v1/closeExpense");
        EXPECT_TRUE(ClaimWoSends(closed, "\"id\":\"9507\"")) << closed.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return w.Service().RecordStore().Find(kClaimRecords, "9507")->at("is_closed") == "1"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "BX2612200007"));

        // 取消结清 of the closed repair claim.
        w.TickRow(grid, RowOf(w, grid, "BX2612200004"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消结清", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要对所选中的记录做取消结清操作吗？").window));
        const FakeCall reopened = w.ExpectCall("/api/v1/uncloseExpense");
        EXPECT_TRUE(ClaimWoSends(reopened, "\"id\":\"9504\"")) << reopened.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return w.Service().RecordStore().Find(kClaimRecords, "9504")->at("is_closed") == "0"; }));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "claim-write-off-after");

        // Enter on a row opens the claim in the claim editor.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "BX2612200003")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND opened = w.ExpectWindow("报销信息");
        const FakeCall read = w.ExpectCall("/api/v1/queryExpense");
        EXPECT_TRUE(ClaimWoSends(read, "\"id\":\"9503\"")) << read.json;
        w.Expect("杭州绕城高速", opened);
        w.Key(VK_ESCAPE);
        w.ExpectGone("报销信息");
    });
}

} // namespace claim_write_off_walk
