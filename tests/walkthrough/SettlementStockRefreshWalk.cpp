// 刷新结算库存 from the stock page's totals: the dialog opens on the first day of the month 31 days
// back with its notice, and 保存 asks the service for the settlement stock from that day on; the
// dialog stays for another day.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceFrontWarehouses.h"

#include <gtest/gtest.h>

#include <string>

namespace settlement_stock_refresh_walk
{

// Shows: 总库存 → 刷新结算库存 refreshes the settlement stock from the first of last month
TEST(SettlementStockRefreshWalk, TheSettlementStockIsRefreshedFromTheFirstOfLastMonth)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("刷新结算库存", w.Root(totals));
        const HWND dialog = w.Root(w.Expect("起始日期:").window);
        w.Expect("该功能用来刷新商品结算库存。\n当您修改了当日之前的进出库单里的商品进出库数量时（正常是不运"
                 "行修改过去的进出库数量的），"
                 "系统结算库存会出现异常，从而会导致该日的结算库存不正确。因此要刷新从修改那天起，到今日的每"
                 "日结算库存。",
                 dialog);
        w.SavePng(dialog, "wms-refresh-day-stock");
        walk_picture::ExpectButtonClear(w, dialog, "保存");
        walk_picture::ExpectTextsInside(w, dialog);
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall refreshed = w.ExpectCall("/api/updateDayStock");
        EXPECT_NE(refreshed.json.find("\"rz_start_date\":\"20"), std::string::npos) << refreshed.json;
        EXPECT_TRUE(
            w.WaitUntil([&w] { return WmsDayStockRefreshes(w.Service().RecordStore()).size() == 1; }));
        const std::string from = WmsDayStockRefreshes(w.Service().RecordStore()).empty()
                                     ? std::string()
                                     : WmsDayStockRefreshes(w.Service().RecordStore())[0];
        EXPECT_EQ(from.substr(from.size() >= 3 ? from.size() - 3 : 0), "-01") << from;
        ExpectIdle(w, dialog);
        w.Click("退出", dialog);
        w.ExpectGone("起始日期:");
    });
}

} // namespace settlement_stock_refresh_walk
