// 仓储费率管理: the warehouse rates listed from their tile; a rate opened in its form, changed
// and saved by its id, the list showing the new price; 停用 disabling the current rate; 新建
// asking for the customer first and starting the form with that customer.

#include "tests/walkthrough/ChangeCountSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_rate_walk
{

bool RateSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 仓储费率管理: a rate is changed, 停用 and 启用, and 新建 asks for the customer first
TEST(WmsRateWalk, RatesAreListedChangedDisabledAndStartedForACustomer)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5003");
        ASSERT_NE(grid, nullptr);
        w.ExpectCall("/api/queryWMSRate");
        w.ExpectInRow(grid, RowOf(w, grid, "FL5003"), "杭州恒达纺织有限公司");
        w.SavePng(w.Root(grid), "wms-rate-list");

        // The rate in its form: shown, then changed after 修改 and saved by its id.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "FL5003")].cells[2].Centre());
        const HWND form = w.ExpectWindow("合同明细");
        const FakeCall load = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(RateSends(load, "\"id\":\"5003\"")) << load.json;
        w.Expect("杭州恒达纺织有限公司", form);
        w.Expect("1.5", form);
        w.SavePng(form, "wms-rate-form");
        w.Click("修改", form);
        w.TypeInto("单价:", "1.8");
        w.ExpectEnabled("保存", form);
        // The goods number from the customer's goods, through the menu of "...".
        w.MarkCalls();
        w.Click("...", form);
        w.ChooseMenuItem("选择货品");
        const HWND goods = w.Root(w.Expect("货品列表：").window);
        const FakeCall asked = w.ExpectCall("/api/queryWMSGoods");
        EXPECT_TRUE(RateSends(asked, "\"customer_id\":\"3001\"")) << asked.json;
        HWND goodsGrid = w.Grid("SP-1002");
        ASSERT_NE(goodsGrid, nullptr);
        ExpectIdle(w, goodsGrid);
        w.SavePng(goods, "wms-rate-goods-number");
        w.DoubleClickAt(w.Rows(goodsGrid)[RowOf(w, goodsGrid, "SP-1002")].cells[1].Centre());
        w.ExpectGone("货品列表：");
        w.Expect("SP-1002", form);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall save = w.ExpectCall("/api/updateWMSRate");
        for (const char* field :
             {"\"id\":\"5003\"", "\"price\":1.8", "\"customer_id\":\"3001\"", "\"number\":\"SP-1002\""})
            EXPECT_TRUE(RateSends(save, field)) << field << "\n" << save.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSRate").empty());
        // The page hears of the saved rate and reads its row again.
        const FakeCall reread = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(RateSends(reread, "\"id\":\"5003\"")) << reread.json;
        w.Click("退出", form);
        w.ExpectGone("合同明细");

        // 停用 the current rate.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "FL5001")].cells.front().Centre());
        w.MarkCalls();
        w.Click("停用");
        AnswerYes(w, "您确认要【禁用】所选的1条记录吗？");
        const FakeCall disable = w.ExpectCall("/api/disableWMSRate");
        EXPECT_TRUE(RateSends(disable, "\"id\":\"5001\"")) << disable.json;

        // 新建: the customer first, then the form for that customer.
        ExpectIdle(w, grid);
        w.Click("新建");
        const HWND picker = w.ExpectWindow("客户选择");
        HWND customers = w.Grid("宁波海润电器有限公司");
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "宁波海润电器有限公司")].cells[1].Centre());
        (void)picker;
        const HWND fresh = w.Root(w.Expect("宁波海润电器有限公司").window);
        w.Expect("客户级", fresh);
        w.SavePng(fresh, "wms-rate-new");
        w.Click("退出", fresh);
        w.ExpectGone("合同明细");
    });
}

// Shows: a rate's price changed in its form is in its change log, opened from the 修改 count of its row
TEST(WmsRateWalk, APriceChangedInTheFormIsInTheRatesChangeLog)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5003");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "FL5003")].cells[2].Centre());
        const HWND form = w.ExpectWindow("合同明细");
        (void)w.ExpectCall("/api/queryWMSRate");
        w.Expect("1.5", form);
        w.Click("修改", form);
        w.TypeInto("单价:", "1.8");
        w.MarkCalls();
        w.Click("保存", form);
        (void)w.ExpectCall("/api/updateWMSRate");
        (void)w.ExpectCall("/api/queryWMSRate");
        w.Click("退出", form);
        w.ExpectGone("合同明细");

        // The row's 修改 count opens the rate's change log: the price as it was and as saved.
        ExpectIdle(w, grid);
        w.MarkCalls();
        ASSERT_TRUE(OpenChangeCount(w, grid, "FL5003")) << "no change-count column";
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const char* part :
             {R"("table_name":"WMS_RATE")", R"("table_id":"5003")", R"("op_type":"update")"})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        HWND log = w.Root(w.Expect("修改时间").window);
        w.Expect("仓储费率修改记录", log);
        HWND list = w.Grid("1.8");
        ASSERT_NE(list, nullptr);
        // Only the price changed: one line, not the counter's own.
        w.ExpectRows(list, 1);
        w.ExpectInRow(list, RowOf(w, list, "1.8"), "1.5");
        w.Expect("单价", list);
        w.ExpectGone("update_count", log);
        w.SavePng(log, "wms-rate-change-log");
    });
}

} // namespace wms_rate_walk
