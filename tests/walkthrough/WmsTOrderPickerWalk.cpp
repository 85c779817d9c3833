// 订单管理 → 出库 on a sales T order: the batch stock-out order lists that T order on its 订单列表
// tab, 添加订单 opens the goods picker over the T orders leaving stock, two are moved over by
// double clicks (one back again), a part of another is split off, the order list holds them in
// order, and 保存 sends them with the order.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The editor's own button, not a text of its grids that reads the same.
Spot WmsTOrderButton(Walkthrough& w, HWND editor, const std::string& caption)
{
    w.Expect(caption, editor);
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && w.Root(spot.window) == editor && w.Enabled(spot))
            return spot;
    ADD_FAILURE() << "no enabled button " << platform::GbkToUtf8String(caption);
    return Spot{};
}

// Waits until the row's text shows in the loaded list (under its caption) or in the offered one.
bool BelowCaption(Walkthrough& w, HWND picker, const std::string& text, const Spot& caption, bool below)
{
    return w.WaitFor([&] {
        const Spot row = w.Find(text, picker);
        return row && (row.box.top > caption.box.bottom) == below;
    });
}

// Shows: 订单管理 → 出库: the stock-out order's 订单列表 takes more T orders, one split to a part
TEST(WmsTOrderPickerWalk, ABatchStockOutOrderTakesMoreTOrdersThroughTheGoodsPicker)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612110109");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);
        w.Click("TO2612110109", orders);
        const Spot stockOut = w.Expect("出库", w.Root(orders));
        (void)w.WaitFor([&] { return w.Enabled(stockOut); });
        w.Click("出库", w.Root(orders));
        // The editor's caption band reads 出库单.
        HWND editor = w.Root(w.Expect("出库单").window);
        ASSERT_NE(editor, nullptr);
        // The T order it was made from is the first of its orders.
        w.Expect("订单列表", editor);
        // Looked for in the editor: the page underneath lists the same T order.
        HWND list = w.Grid("TO2612110109", editor);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(w.Root(list), editor);
        w.ExpectRows(list, 1);

        w.MarkCalls();
        w.ClickAt(WmsTOrderButton(w, editor, "添加订单").Centre());
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        const FakeCall query = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(query.json.find(R"("stock":"out")"), std::string::npos) << query.json;
        // The T order already listed is not offered again. On a short screen the offer shows a
        // few rows: the wheel over it brings the later T order up.
        HWND offer = w.Grid("TO2612100101", picker);
        ASSERT_NE(offer, nullptr);
        const RECT offerBox = WindowRectOf(w, offer);
        const POINT overOffer{(offerBox.left + offerBox.right) / 2, (offerBox.top + offerBox.bottom) / 2};
        ASSERT_TRUE(w.ScrollTo("TO2612110108", overOffer, 12, picker));
        EXPECT_FALSE(w.Find("TO2612110109", picker));
        w.DoubleClick("TO2612110108", picker);
        w.DoubleClick("TO2612100104", picker);
        w.DoubleClick("TO2612100105", picker);
        // A moved row goes back by a double click in the loaded list, under its caption.
        const Spot caption = w.Expect("装车货物:", picker);
        ASSERT_TRUE(BelowCaption(w, picker, "TO2612100105", caption, true));
        w.DoubleClickAt(w.Find("TO2612100105", picker).Centre());
        // Back on offer it stands in its place there, which the wheel brings into sight.
        (void)w.ScrollTo("TO2612100105", overOffer, 12, picker);
        EXPECT_TRUE(BelowCaption(w, picker, "TO2612100105", caption, false));
        EXPECT_TRUE(BelowCaption(w, picker, "TO2612100104", caption, true));
        // A part of an offered T order: 10 of its 40 pieces load, the rest stays on offer.
        w.Click("TO2612100105", picker);
        w.ChooseFromDropDown(picker, "拆单方式:", "按件数");
        w.TypeIntoBox(EditBoxBeside(w, picker, "件数:"), "10");
        w.Key(VK_TAB);
        w.Click("拆单", picker);
        EXPECT_TRUE(BelowCaption(w, picker, "TO2612100105", caption, false));
        EXPECT_TRUE(w.WaitFor([&] {
            int shown = 0;
            for (const Spot& spot : w.Texts())
                shown += spot.text == "TO2612100105" && w.Root(spot.window) == picker ? 1 : 0;
            return shown == 2;
        })) << "the part and its remainder do not both show";
        ExpectReadablePicture(w, picker, "wms-torder-picker");
        walk_picture::ExpectTextsInside(w, picker);
        walk_picture::ExpectButtonClear(w, picker, "拆单");
        w.SavePng(picker, "wms-torder-picker");
        w.Click("确定", picker);
        w.ExpectGone("新增货物");

        const std::vector<GridRow> rows = w.ExpectRows(list, 4);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_TRUE(rows[0].Has("TO2612110109"));
        EXPECT_TRUE(rows[1].Has("TO2612110108"));
        EXPECT_TRUE(rows[2].Has("TO2612100104"));
        EXPECT_TRUE(rows[3].Has("TO2612100105"));
        // No other T order came along (the list's last row is its totals).
        size_t listed = 0;
        for (const GridRow& row : rows)
            for (const Spot& cell : row.cells)
                listed += cell.text.rfind("TO26", 0) == 0 ? 1 : 0;
        EXPECT_EQ(listed, 4u);
        // A new order keeps its T orders for its save: nothing is related yet.
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/wms/order/relate/insert").empty());
        w.SavePng(editor, "wms-torder-list");

        // 保存 carries the four T orders in their order.
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/wms/out/insert");
        CAPPParamItem tree;
        ASSERT_TRUE(ParseJsonText(&tree, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = tree.FindChild("items");
        const CAPPParamItem* order = items != nullptr ? items->FindChild("item") : nullptr;
        ASSERT_NE(order, nullptr) << saved.json;
        const CAPPParamItem* related = order->FindChild("WMS_ORDER_RELATE_ORDER");
        ASSERT_NE(related, nullptr) << saved.json;
        ASSERT_EQ(related->children.size(), 4u) << saved.json;
        const char* tOrders[] = {"88109", "88108", "88104", "88105"};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(related->children[i]->GetChildValue("order_id"), tOrders[i]) << i;
            EXPECT_EQ(related->children[i]->GetChildValue("iseq"), std::to_string(i + 1)) << i;
        }
    });
}

} // namespace
