// The warehouse dialogs reached from other pages: 仓储费率设置 from 设置费率 of a goods row, with
// that goods item's rates; 修改库存 from the stock page's 动态盘点 tab, a count typed and saved for
// the row; and 客户仓储费日报明细 from a row of 仓储费日报, asking for that day and customer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wms_stock_fix_walk
{

bool FixSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 设置费率 on a goods row opens 仓储费率设置 with that item's rates
TEST(WmsStockFixWalk, AGoodsRowsRatesOpenFromItsRatesButton)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "货品管理");
        HWND goods = w.Grid("TH-3001");
        ASSERT_NE(goods, nullptr);
        ExpectIdle(w, goods);
        MasterExpectNoListOpen(w, goods);
        w.ClickAt(w.Rows(goods)[RowOf(w, goods, "TH-3001")].cells[2].Centre());
        w.MarkCalls();
        w.Click("设置费率");
        const HWND rates = w.ExpectWindow("仓储费率设置");
        const FakeCall asked = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(FixSends(asked, "\"t\":\"2\"")) << asked.json;
        EXPECT_TRUE(FixSends(asked, "\"relate_id\":")) << asked.json;
        w.Expect("杭州天禾电器有限公司", rates);
        // The goods item's own rates, and no other goods' or customer-level ones.
        w.Expect("FL5057", rates);
        w.Expect("FL5058", rates);
        EXPECT_FALSE(w.Find("FL5049", rates));
        w.Expect("应用到其他客户", rates);
        w.SavePng(rates, "wms-rate-settings");
        w.Key(VK_ESCAPE);
        w.ExpectGone("应用到其他客户");
    });
}

// Shows: 动态盘点's 修改库存 saves a counted stock for the row
TEST(WmsStockFixWalk, ACountedStockIsSavedForTheRow)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("动态盘点");
        w.Expect("修改库存");
        HWND counted = w.Grid("DQ-2201");
        ASSERT_NE(counted, nullptr);
        ExpectIdle(w, counted);
        w.ClickAt(w.Rows(counted)[RowOf(w, counted, "DQ-2201")].cells[2].Centre());
        w.Click("修改库存");
        const HWND count = w.ExpectWindow("修改库存");
        w.Expect("盘点信息", count);
        w.Expect("DQ-2201", count);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", count)));
        w.TypeInto("盘点库存:", "36");
        w.TypeInto("盘点备注:", "月底盘点");
        w.SavePng(count, "wms-modify-stock");
        w.MarkCalls();
        w.Click("保存", count);
        const FakeCall save = w.ExpectCall("/api/modifyStock");
        EXPECT_TRUE(FixSends(save, "\"new_stock\":")) << save.json;
        EXPECT_TRUE(FixSends(save, "\"wms_goods_stock_id\":\"")) << save.json;
        EXPECT_TRUE(FixSends(save, "月底盘点")) << save.json;
        EXPECT_FALSE(FixSends(save, "\"id\":")) << save.json;
        w.ExpectGone("盘点信息");
    });
}

// Shows: Enter on a 仓储费日报 row opens its day's goods detail
TEST(WmsStockFixWalk, ADaysRowOpensItsGoodsDetail)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费日报");
        HWND days = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(days, nullptr);
        ExpectIdle(w, days);
        const size_t row = RowOf(w, days, "杭州恒达纺织有限公司");
        // The row's day is the cell that reads as a date.
        std::string day;
        const std::vector<GridRow> shown = w.Rows(days);
        ASSERT_LT(row, shown.size());
        for (const Spot& cell : shown[row].cells)
            if (day.empty() && cell.text.size() == 10 && cell.text[4] == '-' && cell.text[7] == '-')
                day = cell.text;
        ASSERT_FALSE(day.empty());
        w.ClickAt(w.Rows(days)[row].cells[2].Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND detail = w.ExpectWindow("客户仓储费日报明细");
        const FakeCall asked = w.ExpectCall("/api/v1/wms/stock/snapshot/query");
        EXPECT_TRUE(FixSends(asked, "\"rz_start_date\":\"" + day + "\"")) << day << "\n" << asked.json;
        EXPECT_TRUE(FixSends(asked, "\"rz_stop_date\":\"" + day + "\"")) << asked.json;
        EXPECT_TRUE(FixSends(asked, "\"customer_name\":\"杭州恒达纺织有限公司\"")) << asked.json;
        HWND goods = w.Grid("SP-1001");
        ASSERT_NE(goods, nullptr);
        w.Expect("仓储费列表:", detail);
        w.SavePng(detail, "wms-storage-day-detail");
        w.Key(VK_ESCAPE);
        w.ExpectGone("客户仓储费日报明细");
    });
}

} // namespace wms_stock_fix_walk
