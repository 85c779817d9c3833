// 库存管理's 出库明细 and 盘点记录 tabs: each lists what the stand-in holds for the session's
// warehouse, and 查询 with a typed goods code or number asks again, narrowed by it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_stock_tabs_walk
{

bool Sends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// Shows: 库存管理's 出库明细 and 盘点记录 list their rows and narrow them by what is typed
TEST(DemoEvidenceStockTabsWalk, TheStockOutLinesAndTheCountRecordsAreListedAndNarrowedByWhatIsTyped)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);

        // 出库明细: the finished stock-out lines of the warehouse.
        w.Click("出库明细");
        HWND out = w.Grid("CK2612080001");
        ASSERT_NE(out, nullptr);
        w.ExpectRows(out, 3);
        for (const char* number : {"CK2612080001", "CK2612120002", "CK2612150003"})
            w.Expect(number, w.Root(out));
        w.SavePng(w.Root(out), "stock-out-lines");
        ExpectIdle(w, out);
        w.TypeInto("商品编码:", "DQ-2201");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall narrowed = w.ExpectCall("/api/v1/wms/out/list/query");
        for (const char* sent : {R"("wms_order_state":"done")", R"("warehouse_id":"301")", "DQ-2201"})
            EXPECT_TRUE(Sends(narrowed, sent)) << sent << " in " << narrowed.json;

        // 盘点记录: the stock modifications recorded by the counts.
        w.Click("盘点记录");
        HWND counts = w.Grid("2026-12-18 16:30:00");
        ASSERT_NE(counts, nullptr);
        w.ExpectRows(counts, 5);
        w.ExpectInRow(counts, RowOf(w, counts, "2026-12-18 16:30:00"), "SP-1003");
        w.SavePng(w.Root(counts), "stock-count-records");
        ExpectIdle(w, counts);
        w.TypeInto("单号:", "PD2612");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall again = w.ExpectCall("/api/queryWMSStockModifyList");
        for (const char* sent : {R"("warehouse_id":"301")", "PD2612"})
            EXPECT_TRUE(Sends(again, sent)) << sent << " in " << again.json;
    });
}

} // namespace demo_evidence_stock_tabs_walk
