// 过期设置 from the stock page's location view: the current stock row's dates read by its id,
// the expiry year typed into its date field and saved for that row.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceWmsFees.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_expiry_walk
{

// Shows: 库位库存's 过期设置 reads and saves a stock row's expiry
TEST(WmsExpiryWalk, AStockRowsExpiryIsReadAndSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        // Stock row 8101 came in on the first of December.
        HWND located = w.Grid("2026-12-01 10:00:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.ClickAt(w.Rows(located)[RowOf(w, located, "2026-12-01 10:00:00")].cells.back().Centre());
        w.MarkCalls();
        w.Click("过期设置");
        const HWND expiry = w.ExpectWindow("过期设置");
        const FakeCall load = w.ExpectCall("/api/queryWMSStock");
        EXPECT_NE(load.json.find(R"("id":"8101")"), std::string::npos) << load.json;
        w.Expect("生产日期:", expiry);
        const Spot year = w.Expect("2027", expiry);
        w.SavePng(expiry, "wms-expiry");
        EXPECT_FALSE(w.Enabled(w.Expect("保存", expiry)));

        // The expiry year, typed digit by digit into its field.
        w.ClickAt(year.Centre());
        for (const UINT digit : {'2', '0', '2', '8'})
            w.Key(digit);
        w.Expect("2028", expiry);
        w.MarkCalls();
        w.Click("保存", expiry);
        const FakeCall save = w.ExpectCall("/api/setGoodsExpired");
        EXPECT_NE(save.json.find(R"("id":"8101")"), std::string::npos) << save.json;
        EXPECT_NE(save.json.find(R"("expiry_date":"2028-06-30")"), std::string::npos) << save.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return StoredField(w.Service().RecordStore(), kStockRecords, "8101", "expiry_date") ==
                   "2028-06-30";
        }));
        w.Click("退出", expiry);
        // The tab's button keeps the caption; the dialog's window goes.
        w.ExpectGone("生产日期:");
    });
}

} // namespace wms_expiry_walk
