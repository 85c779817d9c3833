// The goods master's approval requests and a stored line of 专线管理 by real clicks and keys: the
// current goods record's 下家报价 and 下家货物数据 each apply for their kind with the applicant's
// remark; a line opened by Enter stays locked until 修改 and saves its changes to the update path,
// after which the list shows them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace goods_quote_approval_walk
{

// Shows: 货物信息维护's 下家报价 and 下家货物数据 apply for approval with the applicant's remark
TEST(GoodsQuoteApprovalWalk, EachDownstreamRequestOfTheCurrentGoodsRecordIsAppliedForWithTheRemark)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenFarTile(w, "货物信息维护");
        (void)w.ExpectCall("/api/queryCargo");
        HWND grid = w.Grid("HR-1002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        const HWND top = w.Root(grid);

        struct Request {
            const char* button;
            const char* kind;
            const char* remark;
        };
        const Request requests[] = {
            {"下家报价", "carrier_price", "下家报价调为每吨85元"},
            {"下家货物数据", "carrier_size", "下家单包重量改为12.5"},
        };
        for (const Request& request : requests) {
            SCOPED_TRACE(request.kind);
            ClickCellShowing(w, grid, "HR-1002");
            w.Click(request.button, top);
            const HWND form = w.Root(w.Expect("申请说明:").window);
            ASSERT_NE(form, nullptr);
            // The kind shows as its word; nothing is there to decide yet.
            w.Expect(request.button, form);
            EXPECT_FALSE(w.Find("批准", form));
            EXPECT_FALSE(w.Find("驳回", form));
            w.ExpectEnabled("保存", form);
            w.TypeInto("申请说明:", request.remark);
            w.MarkCalls();
            w.Click("保存", form);
            const FakeCall applied = w.ExpectCall("/api/insertApproveList");
            EXPECT_TRUE(SendsText(applied, std::string(R"("approve_type":")") + request.kind + "\""))
                << applied.json;
            EXPECT_TRUE(SendsText(applied, R"("order_id":"5204")")) << applied.json;
            EXPECT_TRUE(SendsText(applied, std::string(R"("submit_remark":")") + request.remark + "\""))
                << applied.json;
            // The stored request: its applicant and time from the service, and no second save.
            w.Expect("王晓明", form);
            w.Expect("2026-12-28 09:30:00", form);
            w.ExpectDisabled("保存", form);
            w.SavePng(form, std::string("goods-approval-") + request.kind);
            w.Click("退出", form);
            w.ExpectGone("申请说明:");
        }
        EXPECT_EQ(w.Service().CallsTo("/api/insertApproveList").size(), 2u);
    });
}

// Shows: 专线管理 opens a stored line by Enter, and 修改 then 保存 changes it
TEST(GoodsQuoteApprovalWalk, AStoredLineOpensByEnterUnlocksByModifyAndIsSavedToTheUpdatePath)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenFarTile(w, "专线管理");
        (void)w.ExpectCall("/api/queryLine");
        HWND grid = w.Grid("宁杭快运有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);

        ClickCellShowing(w, grid, "宁杭快运有限公司");
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND form = w.Root(w.Expect("里程(公里):").window);
        ASSERT_NE(form, nullptr);
        const FakeCall read = w.ExpectCall("/api/queryLine");
        EXPECT_TRUE(SendsText(read, R"("id":"3302")")) << read.json;
        w.Expect("南京栖霞区物流园8号", form);
        w.Expect("吴磊", form);
        w.ExpectDisabled("保存", form);

        w.Click("修改", form);
        w.TypeInto("联系人:", "吴海");
        w.TypeInto("里程(公里):", "300");
        w.ExpectEnabled("保存", form);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/updateLine");
        for (const char* sent :
             {R"("id":"3302")", R"("contact":"吴海")", R"("distance":300)", R"("dest":"南京")"})
            EXPECT_TRUE(SendsText(saved, sent)) << platform::GbkToUtf8String(sent) << " " << saved.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertLine").empty());
        w.ExpectDisabled("保存", form);
        w.SavePng(form, "line-info-modified");
        w.Click("退出", form);
        w.ExpectGone("里程(公里):");

        // The list hears the change and shows the line as saved.
        w.Expect("吴海", grid);
        w.Expect("300", grid);
        w.ExpectGone("吴磊", grid);
        w.SavePng(w.Root(grid), "line-list-modified");
    });
}

} // namespace goods_quote_approval_walk
