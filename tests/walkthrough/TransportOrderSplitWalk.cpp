// 运单管理 → 零担: 3 of the 9 pieces of HZ2612150024 split off in the goods picker by its own
// controls, loaded beside the whole HZ2612150021. The part carries its share of the waybill's
// income (315 × 3 ÷ 9 = 105); the remainder left on offer cannot be split onto the truck a second
// time, and the next 添加 offers neither waybill again. The save carries the part as a split.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_order_split_walk
{

// The 拆单 button on the line of 拆单方式 (the stock list's column of that caption stands above).
Spot SplitButton(Walkthrough& w, HWND picker)
{
    const Spot label = w.Expect("拆单方式:", picker);
    const int midY = label.Centre().y;
    for (const Spot& spot : w.Texts())
        if (spot.text == "拆单" && w.Root(spot.window) == picker && spot.box.top <= midY &&
            midY < spot.box.bottom)
            return spot;
    ADD_FAILURE() << "no 拆单 button beside 拆单方式";
    return Spot{};
}

// How many times the picker shows the text: a split waybill shows as its part and its remainder.
int Shown(Walkthrough& w, HWND picker, const std::string& text)
{
    int shown = 0;
    for (const Spot& spot : w.Texts())
        shown += spot.text == text && w.Root(spot.window) == picker ? 1 : 0;
    return shown;
}

const CAPPParamItem* LoadedOf(const CAPPParamItem& loaded, const char* waybill)
{
    for (const auto& row : loaded.children)
        if (row->GetChildValue("shipping_order_id") == waybill)
            return row.get();
    return nullptr;
}

// Shows: 新建运输单's picker splits part of a waybill off by pieces; the save carries it as a split
TEST(TransportOrderSplitWalk, APartOfAWaybillSplitInThePickerLoadsWithItsShareAndIsSavedAsASplit)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);
        HWND stations = OpenStationsPicker(w, editor);
        ASSERT_NE(stations, nullptr);
        w.TypeIntoAndCloseNames("卸货点:", "上海分公司", stations);
        w.Click("确定", stations);
        w.ExpectGone("选择卸货点");
        TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(0)");

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.Expect("HZ2612150024", picker);
        w.Click("HZ2612150024", picker);
        w.ChooseFromDropDown(picker, "拆单方式:", "按件数");
        w.TypeIntoBox(EditBoxBeside(w, picker, "件数:"), "3");
        w.Key(VK_TAB);
        w.ClickAt(SplitButton(w, picker).Centre());
        ASSERT_TRUE(w.WaitFor([&] { return Shown(w, picker, "HZ2612150024") == 2; }))
            << "the part and its remainder do not both show";
        // The remainder stays on offer with its 6 pieces, but not for this truck again.
        const Spot loadedCaption = w.Expect("装车货物:", picker);
        Spot remainder;
        for (const Spot& spot : w.Texts())
            if (spot.text == "HZ2612150024" && w.Root(spot.window) == picker &&
                spot.box.top < loadedCaption.box.top)
                remainder = spot;
        ASSERT_TRUE(remainder);
        w.ClickAt(remainder.Centre());
        w.ClickAt(SplitButton(w, picker).Centre());
        HWND refused =
            w.Root(w.Expect("    该货物已经配载，要把该货物从【装车货物列表】移除后才能重新配载!").window);
        ASSERT_NE(refused, nullptr);
        w.Click("确定", refused);
        w.ExpectGone("    该货物已经配载，要把该货物从【装车货物列表】移除后才能重新配载!");
        EXPECT_EQ(Shown(w, picker, "HZ2612150024"), 2);
        w.DoubleClick("HZ2612150021", picker);
        walk_picture::ExpectButtonClear(w, picker, "拆单");
        w.SavePng(picker, "transport_order_split_picker");
        w.Click("确定", picker);
        w.ExpectGone("新增货物");

        HWND goods = w.Grid("HZ2612150024");
        ASSERT_NE(goods, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(goods, 2);
        TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(2)");
        size_t part = rows.size();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Has("HZ2612150024"))
                part = i;
        ASSERT_LT(part, rows.size());
        // Three pieces load, split by piece, carrying a third of the waybill's 315.
        w.ExpectInRow(goods, part, "按件数");
        w.ExpectInRow(goods, part, "3");
        // The goods grid's columns are as wide as their captions beside their values marks: the
        // share stands right of what shows, where the user scrolls to read it.
        ASSERT_TRUE(w.PanGrid(goods));
        w.ExpectInRow(goods, part, "105");
        (void)w.PanGrid(goods, true);
        w.SavePng(editor, "transport_order_split_loaded");

        // Neither waybill is offered again; the rest of the stock is.
        w.Click("添加", editor);
        picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.Expect("HZ2612160022", picker);
        EXPECT_FALSE(w.Find("HZ2612150024", picker));
        EXPECT_FALSE(w.Find("HZ2612150021", picker));
        w.Key(VK_ESCAPE);
        w.ExpectGone("新增货物");
        w.ExpectRows(goods, 2);

        w.TypeIntoAndCloseNames("目的网点:", "上海分公司", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
        ASSERT_NE(item, nullptr) << saved.json;
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr) << saved.json;
        ASSERT_EQ(loaded->children.size(), 2u) << saved.json;
        const CAPPParamItem* split = LoadedOf(*loaded, "64004");
        ASSERT_NE(split, nullptr) << saved.json;
        EXPECT_EQ(split->GetChildValue("split_type"), "piece");
        EXPECT_EQ(split->GetChildValue("r_piece"), "3");
        const CAPPParamItem* whole = LoadedOf(*loaded, "64001");
        ASSERT_NE(whole, nullptr) << saved.json;
        EXPECT_EQ(whole->GetChildValue("r_piece"), "3");
        EXPECT_NE(whole->GetChildValue("split_type"), "piece");
    });
}

} // namespace transport_order_split_walk
