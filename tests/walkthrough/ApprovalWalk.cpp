// 审批管理 from the 行政管理 tiles: the requests the signed-in user takes part in; two waiting
// ones ticked and approved with a remark; the approved one retracted, then rejected with a
// remark; a double click on a request opens its view.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace approval_walk
{

// Shows: 审批管理 approves waiting requests with a remark, retracts one and opens a request
TEST(ApprovalWalk, RequestsAreApprovedAndRetracted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    // The sample requests wait for 王晓明 (demo), given the right to approve them.
    walk.Service().GrantRight("approve_mg");
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "审批管理");
        const FakeCall query = w.ExpectCall("/api/queryApproveList");
        EXPECT_NE(query.json.find(R"("username":"demo")"), std::string::npos) << query.json;
        w.Expect("义乌出差报销");
        HWND grid = w.Grid("义乌出差报销");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.SavePng(w.Root(grid), "approval-list");

        // The two waiting requests ticked and approved with a remark.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "十二月天禾对账单"));
        w.TickRow(grid, RowOf(w, grid, "义乌出差报销"));
        EXPECT_TRUE(w.Enabled(w.Expect("批准")));
        EXPECT_FALSE(w.Enabled(w.Expect("撤回")));
        w.MarkCalls();
        w.Click("批准");
        HWND prompt = w.Root(w.Expect("审批意见:").window);
        w.TypeInto("审批意见:", "同意");
        w.Click("确定", prompt);
        const FakeCall approved = w.ExpectCall("/api/approveApprove");
        EXPECT_NE(approved.json.find(FleetUtf8(u8R"({"id":"9101","approve_remark":"同意")")),
                  std::string::npos)
            << approved.json;
        EXPECT_NE(approved.json.find(R"("id":"9102")"), std::string::npos) << approved.json;
        DismissNotice(w, "保存信息成功!");

        // The request approved earlier retracted, without a prompt.
        ExpectIdle(w, grid);
        for (const char* remark : {"十二月天禾对账单", "义乌出差报销"})
            if (w.RowTicked(grid, RowOf(w, grid, remark)))
                w.TickRow(grid, RowOf(w, grid, remark));
        FleetClickRow(w, grid, "仓储费账单");
        w.MarkCalls();
        w.Click("撤回");
        const FakeCall retracted = w.ExpectCall("/api/retractApprove");
        EXPECT_NE(retracted.json.find(R"("id":"9103")"), std::string::npos) << retracted.json;
        DismissNotice(w, "保存信息成功!");

        // Waiting for a decision again, it is rejected with a remark.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "仓储费账单");
        w.MarkCalls();
        w.Click("驳回");
        HWND reason = w.Root(w.Expect("审批意见:").window);
        w.TypeInto("审批意见:", "金额有误");
        w.Click("确定", reason);
        const FakeCall rejected = w.ExpectCall("/api/rejectApprove");
        EXPECT_NE(rejected.json.find(FleetUtf8(u8R"({"id":"9103","approve_remark":"金额有误")")),
                  std::string::npos)
            << rejected.json;
        DismissNotice(w, "保存信息成功!");
        w.SavePng(w.Root(grid), "approval-list-after");

        // Enter on a request opens its view, read only; the rejected one offers no decision.
        ExpectIdle(w, grid);
        w.MarkCalls();
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "承运商对账")].cells[2].Centre());
        HWND view = w.Root(w.Expect("审批申请信息").window);
        const FakeCall record = w.ExpectCall("/api/queryApproveList");
        EXPECT_NE(record.json.find(R"("id":"9104")"), std::string::npos) << record.json;
        w.Expect("承运商对账", view);
        EXPECT_FALSE(w.Enabled(w.Expect("批准", view)));
        EXPECT_TRUE(w.Enabled(w.Expect("查看详情", view)));
        w.SavePng(view, "approval-view");
        w.Key(VK_ESCAPE);
        w.ExpectGone("审批申请信息");
    });
}

} // namespace approval_walk
