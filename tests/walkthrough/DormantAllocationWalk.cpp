// The allocation order list: no command opens it, so it is put into a tab of the main window by
// class name, hosted as the list pages are, as a command would. It lists the service's
// allocation orders, its tool row stands clear and inside the window, 取消入库 on a done order
// asks with the stock-in number and posts the order, and 审核, 作废, 取消审核 and 删除 post
// the orders of their states to the list's own paths; each order reads back as the step left it,
// and the buttons follow.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dormant_allocation_walk
{

constexpr const char* kAllocWalkRights[] = {
    "wms_order_allc_insert", "wms_order_allc_invalid", "wms_order_allc_delete",  "wms_order_allc_unout",
    "wms_order_allc_unin",   "wms_order_allc_verify",  "wms_order_allc_unverify"};

// What a command that offers the list would do: a list-page host around the page made by its
// class name, given a tab.
void OpenAllocationTab()
{
    if (theMainDlg == nullptr)
        return;
    CRZTab& tabs = theMainDlg->GetTabArea();
    auto host = std::make_unique<CRZManageSubDlg>(&tabs);
    DialogOpenArgs args;
    args.owner = host.get();
    std::unique_ptr<CMyDialog> list = CreateDialogByName("CRZWMSOrderAllocMgSubDlg", args);
    if (!list)
        return;
    // The host owns the page from here.
    host->m_hostedPage = list.release();
    RegisterChildPageTemplate();
    if (!host->Create(kChildPageTemplateId, &tabs))
        return;
    host->ShowWindow(SW_HIDE);
    // The tab owns the host from here.
    (void)tabs.AddTab(120, "调拨单管理", host.release(), 1, 0, 0, -1, 0);
}

// Shows: the allocation order list (no command opens it): 取消入库 asks and posts; each state command moves the order the list shows next
TEST(DormantAllocationWalk, TheListShowsTheAllocationOrdersAndEachStepMovesTheOrderItShowsNext)
{
    Walkthrough walk(1600, 900);
    for (const char* right : kAllocWalkRights)
        walk.Service().GrantRight(right);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        platform::test::PostToUi([] { OpenAllocationTab(); });
        w.Click("调拨单管理");
        const FakeCall listed = w.ExpectCall("/api/v1/wms/allc/query");
        EXPECT_NE(listed.json.find(R"("order_type":"allc")"), std::string::npos) << listed.json;
        // The grid shows no order number (its UI table has none): rows go by their making time.
        const HWND grid = w.Grid("2026-12-28 09:10:00");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        const HWND top = w.Root(grid);
        w.Expect("杭州恒达纺织有限公司", top);
        w.Expect("义乌国际商贸仓", top);
        w.SavePng(top, "dormant-allocation-list");
        for (const char* button : {"新建", "作废", "删除", "取消出库", "取消入库", "审核", "取消审核"})
            walk_picture::ExpectButtonClear(w, top, button);
        walk_picture::ExpectTextsInside(w, top);

        // The done order with a stock-in: its stock-in is cancelled after the question, and the
        // order reads back waiting.
        ExpectIdle(w, grid);
        w.Click("2026-12-28 09:10:00", grid);
        w.ExpectEnabled("取消入库", top);
        const FakeCall cancelled = MasterAnswerYes(
            w, grid, "取消入库", "您确认要对单号为RK202612280012的入库单做【取消入库】操作吗？",
            "/api/v1/wms/in/unin");
        EXPECT_NE(cancelled.json.find(R"("id":"8102")"), std::string::npos) << cancelled.json;
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, w.RowShowing(grid, "2026-12-28 09:10:00"), "waiting");

        // The waiting order is verified through the list's own path: it reads back verified, to be
        // taken back and no longer voided.
        w.Click("2026-12-28 08:30:00", grid);
        w.ExpectEnabled("审核", top);
        w.MarkCalls();
        w.Click("审核", top);
        const FakeCall verified = w.ExpectCall("/api/v1/wms/allc/verify");
        EXPECT_NE(verified.json.find(R"("id":"8101")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        w.Click("2026-12-28 08:30:00", grid);
        w.ExpectEnabled("取消审核", top);
        w.ExpectDisabled("作废", top);

        // A verified order is taken back: it may be verified again.
        w.Click("2026-12-27 15:20:00", grid);
        w.ExpectEnabled("取消审核", top);
        w.MarkCalls();
        w.Click("取消审核", top);
        const FakeCall unverified = w.ExpectCall("/api/v1/wms/allc/unverify");
        EXPECT_NE(unverified.json.find(R"("id":"8103")"), std::string::npos) << unverified.json;
        ExpectIdle(w, grid);
        w.Click("2026-12-27 15:20:00", grid);
        w.ExpectEnabled("审核", top);

        // The order whose stock-in was cancelled waits again: it is voided after its question.
        w.Click("2026-12-28 09:10:00", grid);
        w.ExpectEnabled("作废", top);
        const FakeCall invalidated =
            MasterAnswerYes(w, grid, "作废", "您确认要作废该条记录吗？", "/api/v1/wms/allc/invalid");
        EXPECT_NE(invalidated.json.find(R"("id":"8102")"), std::string::npos) << invalidated.json;
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, w.RowShowing(grid, "2026-12-28 09:10:00"), "已作废");

        // A voided order is deleted after its question and leaves the list.
        w.Click("2026-12-26 11:00:00", grid);
        w.ExpectEnabled("删除", top);
        const FakeCall deleted = MasterAnswerYes(
            w, grid, "删除", "    您真的要删除单号为【DB202612260003】的记录吗?  删除后将不能恢复!",
            "/api/v1/wms/allc/delete");
        EXPECT_NE(deleted.json.find(R"("id":"8104")"), std::string::npos) << deleted.json;
        w.ExpectGone("2026-12-26 11:00:00", top);
        for (const char* kept : {"2026-12-28 08:30:00", "2026-12-28 09:10:00", "2026-12-27 15:20:00"})
            (void)w.ExpectCell(grid, kept);
    });
}

} // namespace dormant_allocation_walk
