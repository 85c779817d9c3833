// 运单管理 → 零担: the pickers of a new LTL transport order's form, by clicks. 添加油卡 takes two
// of the fleet's cards as the order's cards and their balances as its oil advance; the "..."
// beside 发货省市区 joins a province, city and county picked from their lists; the one beside
// 收货省市区 refuses a region without its county and leaves the field as it was. The save
// carries what was picked.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_order_pickers_walk
{

// The "..." button on the line of the caption, the nearest right of it.
Spot ButtonRightOf(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    const int mid = (label.box.top + label.box.bottom) / 2;
    Spot nearest;
    for (const Spot& s : w.Texts())
        if (s.text == "..." && w.Root(s.window) == top && s.box.left >= label.box.right && s.box.top <= mid &&
            mid < s.box.bottom && (!nearest || s.box.left < nearest.box.left))
            nearest = s;
    return nearest;
}

// Shows: 新建运输单's 添加油卡 and the region pickers fill the form, which is saved
TEST(TransportOrderPickersWalk, OilCardsAndRegionsArePickedIntoTheFormAndSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);

        // The fleet's two stored single cards on hold or taken back (balances 500.00 and 312.00).
        w.Click("添加油卡", editor);
        HWND cardPicker = w.Root(w.Expect("油卡信息列表:").window);
        ASSERT_NE(cardPicker, nullptr);
        HWND cards = w.Grid("1000113300012345678");
        ASSERT_NE(cards, nullptr);
        w.ExpectRows(cards, 2);
        w.TickRow(cards, 0);
        w.TickRow(cards, 1);
        w.Click("确定", cardPicker);
        w.Expect("1000113300012345678/9030012200098765432", editor);
        w.Expect("812", editor);

        // 发货省市区: province, city and county picked, joined in the field.
        const Spot consignor = ButtonRightOf(w, editor, "发货省市区:");
        ASSERT_TRUE(consignor);
        w.ClickAt(consignor.Centre());
        HWND regions = w.ExpectWindow("选择省市区");
        ASSERT_NE(regions, nullptr);
        ASSERT_TRUE(TransportOrderPickFromList(w, regions, "省:", "浙江省"));
        ASSERT_TRUE(TransportOrderPickFromList(w, regions, "市:", "杭州市"));
        ASSERT_TRUE(TransportOrderPickFromList(w, regions, "区县:", "西湖区"));
        w.SavePng(regions, "transport_order_region_picker");
        w.Click("确定", regions);
        w.ExpectGone("选择省市区");
        walk_picture::ExpectBesideCaption(w, editor, "发货省市区:", "浙江省-杭州市-西湖区");

        // 收货省市区: a city without a county picked is refused; cancelled, the field stays empty.
        const Spot consignee = ButtonRightOf(w, editor, "收货省市区:");
        ASSERT_TRUE(consignee);
        w.ClickAt(consignee.Centre());
        regions = w.ExpectWindow("选择省市区");
        ASSERT_NE(regions, nullptr);
        ASSERT_TRUE(TransportOrderPickFromList(w, regions, "省:", "江苏省"));
        ASSERT_TRUE(TransportOrderPickFromList(w, regions, "市:", "南京市"));
        w.Click("确定", regions);
        HWND refused = w.Root(w.Expect("请选择正确的区!").window);
        ASSERT_NE(refused, nullptr);
        w.Click("确定", refused);
        w.ExpectGone("请选择正确的区!");
        w.Click("取消", regions);
        w.ExpectGone("选择省市区");
        EXPECT_FALSE(w.Find("江苏省-南京市", editor));

        w.TypeIntoAndCloseNames("目的网点:", "上海分公司", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        const CAPPParamItem* item = items->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("oil_card_number"), "1000113300012345678/9030012200098765432");
        EXPECT_EQ(item->GetChildValue("advance_oil"), "812");
        EXPECT_EQ(item->GetChildValue("consignor_region"), platform::GbkToUtf8String("浙江省-杭州市-西湖区"));
        EXPECT_TRUE(item->GetChildValue("consignee_region").empty()) << saved.json;
    });
}

} // namespace transport_order_pickers_walk
