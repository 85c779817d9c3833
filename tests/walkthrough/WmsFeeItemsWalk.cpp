// 费用项维护 from its tile: the order types on the left, a stock-in order's fee items on the right,
// then a stock-out order's in their place.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_fee_items_walk
{

bool FeeItemsSend(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 费用项维护 lists each order type's fee items
TEST(WmsFeeItemsWalk, EachOrderTypeListsItsOwnFeeItems)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "费用项维护");
        w.ExpectCall("/api/queryOrderName");
        HWND types = w.Grid("入库订单");
        ASSERT_NE(types, nullptr);
        ExpectIdle(w, types);

        // The stock-in order's fee items.
        w.MarkCalls();
        w.ClickAt(w.Rows(types)[RowOf(w, types, "入库订单")].cells.back().Centre());
        const FakeCall asked = w.ExpectCall("/api/queryOrderFeeItem");
        EXPECT_TRUE(FeeItemsSend(asked, "\"order_name_id\":\"1204\"")) << asked.json;
        HWND items = w.Grid("unloading_fee");
        ASSERT_NE(items, nullptr);
        ExpectIdle(w, items);
        w.ExpectInRow(items, 0, "in_fee");
        w.ExpectInRow(items, 3, "label_fee");
        w.SavePng(w.Root(items), "wms-fee-items");

        // Another order type lists its own items in place of these.
        w.MarkCalls();
        w.ClickAt(w.Rows(types)[RowOf(w, types, "出库订单")].cells.back().Centre());
        const FakeCall outs = w.ExpectCall("/api/queryOrderFeeItem");
        EXPECT_TRUE(FeeItemsSend(outs, "\"order_name_id\":\"1205\"")) << outs.json;
        w.ExpectInRow(items, 0, "out_fee");
        w.ExpectGone("label_fee", items);
    });
}

} // namespace wms_fee_items_walk
