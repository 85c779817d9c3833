// 配送中心: the centre's tabs as the account's rights build them; the history of received
// waybills (its picture checked by what a person sees), the door-delivery stock and the
// self-pickup stock, each read from the centre's own endpoints with its fixed conditions; the
// centre's own transfers on its 中转记录 tab and the receipts of its waybills on 回单管理.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: 配送中心 opens on 历史记录, 配送库 and 自提库, listing its waybills by delivery kind
TEST(DistributionCentreWalk, TheStockPagesListTheCentresWaybillsByDeliveryKind)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("配送中心");
        w.Expect("历史记录");
        w.Expect("配送库");
        w.Expect("自提库");
        HWND history = w.Grid("HZ2612150021");
        ASSERT_NE(history, nullptr);
        w.ExpectRows(history, 8);
        const FakeCall query = w.ExpectCall("/api/queryDCSOrder");
        EXPECT_NE(query.json.find(R"("site_type":"dest")"), std::string::npos) << query.json;
        w.SavePng(w.Root(history), "distribution_centre");
        // The centre as a person first sees it: a picture that reads, the sample rows, the
        // acceptance date beside its caption, every text inside and no button covered.
        HWND page = w.Root(history);
        ExpectReadablePicture(w, page, "distribution_centre");
        walk_picture::ExpectTextsInside(w, page);
        w.ExpectInRow(history, RowOf(w, history, "HZ2612150021"), "杭州总部");
        for (const char* button : {"开单", "作废", "删除", "送货", "中转", "批中转", "客户自提", "取消自提",
                                   "自提信息", "设置状态", "设置仓库", "查询", "清除"})
            if (w.Expect(button, page))
                walk_picture::ExpectButtonClear(w, page, button);

        // Every stock page asked for its rows when the centre built it, with its fixed conditions.
        const auto askedWith = [&w](const char* path, const std::string& part) {
            for (const FakeCall& call : w.Service().CallsTo(path))
                if (call.json.find(part) != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_TRUE(askedWith("/api/queryDCSOrderInventory", R"("delivery_type":"delivery|home_delivery")"));
        EXPECT_TRUE(askedWith("/api/queryDCSOrder", R"("delivery_type":"pickup")"));
        w.Click("配送库");
        HWND delivery = w.Grid("HZ2612150021");
        ASSERT_NE(delivery, nullptr);
        EXPECT_NE(delivery, history);
        w.Click("自提库");
        w.Expect("HZ2612160025");
        EXPECT_FALSE(w.Find("HZ2612170023"));
        w.SavePng(w.Root(history), "distribution_centre_pickup");
    });
}

// Shows: 配送中心's 中转记录 tab lists the centre's own second hand-overs
TEST(DistributionCentreWalk, TheCentresTransfersAreListedOnTheirTabFromTheCentresEndpoint)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        // The centre builds its tabs, and each asks for its rows, as it opens.
        w.MarkCalls();
        w.OpenTile("配送中心");
        w.Expect("历史记录");
        w.Click("中转记录");
        HWND grid = w.Grid("ZZ2612180101");
        ASSERT_NE(grid, nullptr);
        // The second hand-overs the centre made, not the branch's first transfers.
        w.ExpectRows(grid, 3);
        EXPECT_FALSE(w.Find("ZZ2612170001", w.Root(grid)));
        const FakeCall query = w.ExpectCall("/api/queryDCTransferOrder");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|finance")"), std::string::npos) << query.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/queryRZTransferOrder").empty());
        for (const char* text : {"顺达物流", "华宇运输", "HZ2612160022"})
            w.Expect(text, w.Root(grid));
        // The centre works for every branch: its bar offers no branch to choose.
        EXPECT_FALSE(w.Find("网点:", w.Root(grid)));
        w.SavePng(w.Root(grid), "distribution_centre_transfers");
    });
}

} // namespace

namespace
{

// Shows: 配送中心's 回单管理 tab lists the centre's own receipts
TEST(DistributionCentreWalk, TheCentresReceiptsAreListedOnTheirTabFromTheCentresEndpoint)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("配送中心");
        w.Expect("历史记录");
        w.Click("回单管理");
        HWND grid = w.Grid("HZ2612170001");
        ASSERT_NE(grid, nullptr);
        // The receipts of the waybills the centre received, not the branch's own.
        w.ExpectRows(grid, 8);
        (void)w.ExpectCall("/api/queryDCSOrderReceipt");
        EXPECT_TRUE(w.Service().CallsTo("/api/queryRZSOrderReceipt").empty());
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170001"), "待签收");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170004"), "已交回");
        // The centre's receipt steps the account holds, under the centre's list caption.
        w.Expect("回单列表:", w.Root(grid));
        for (const char* button : {"交回", "取消交回"})
            w.Expect(button, w.Root(grid));
        w.SavePng(w.Root(grid), "distribution_centre_receipts");
    });
}

} // namespace
