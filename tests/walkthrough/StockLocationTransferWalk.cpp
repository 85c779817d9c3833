// 库存管理 → 库位库存 → 过户 on a stock row: the transfer form opens for the row's owner, offers
// that owner's stock under 添加, and saves the picked lines as a transfer to another customer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace stock_location_transfer_walk
{

bool Sends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(platform::GbkToUtf8String(fragment)) != std::string::npos;
}

// Shows: 库位库存 → 过户 opens the transfer form for the row's owner and saves a picked line to another customer
TEST(StockLocationTransferWalk, TransferOnAStockRowOpensTheFormForItsOwnerAndSavesTheLines)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Service().GrantRight("wms_inventory_transfer");
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        HWND located = w.Grid("2026-12-01 10:00:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        // Stock row 8101 belongs to 杭州恒达纺织有限公司.
        w.ClickAt(w.Rows(located)[RowOf(w, located, "2026-12-01 10:00:00")].cells.back().Centre());
        w.MarkCalls();
        w.Click("过户", w.Root(located));
        HWND form = w.Root(w.Expect("杭州顺远物流有限公司过户单").window);
        const FakeCall rates = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(Sends(rates, "\"customer_name\":\"杭州恒达纺织有限公司\"")) << rates.json;
        w.Expect("杭州恒达纺织有限公司", form);
        w.SavePng(form, "location-transfer-form");

        w.Click("添加", form);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        HWND stock = w.Grid("B-02-07");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        w.TickRow(stock, RowOf(w, stock, "B-02-07"));
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");
        HWND lines = w.Grid("HD-DT150");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 1);

        w.TypeInto("转入客户:", "宁波海润电器有限公司");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall save = w.ExpectCall("/api/insertWMSTransfer");
        for (const char* field : {R"("wms_gs_id":"8103")", "\"customer_name\":\"杭州恒达纺织有限公司\"",
                                  "\"to_customer_name\":\"宁波海润电器有限公司\""})
            EXPECT_TRUE(Sends(save, field)) << field << "\n" << save.json;
        w.Expect("保存信息成功!");
        w.Click("退出", form);
    });
}

} // namespace stock_location_transfer_walk
