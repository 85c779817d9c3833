// 运单管理 → 零担: a new LTL transport order, an unloading point added to its route tree, two
// waybills loaded there through the goods picker, a city hidden and shown again by its box, and
// the order saved with its loaded waybills in tree order.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Shows: 运单管理 → 零担: an unloading point, waybills loaded by picker; 保存 posts in route order
TEST(TransportOrderWalk, AnLtlOrderIsLoadedByStopSharedAndSavedWithItsTree)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);
        for (const char* tab : {"配载信息", "装车清单", "运输协议", "大车直送"})
            w.Expect(tab, editor);
        w.Expect("目的网点:", editor);
        w.Expect("费用信息", editor);
        // 添加 waits for a stop of the route.
        EXPECT_FALSE(w.Enabled(w.Expect("添加", editor)));

        HWND stations = OpenStationsPicker(w, editor);
        ASSERT_NE(stations, nullptr);
        w.TypeIntoAndCloseNames("卸货点:", "上海分公司", stations);
        w.SavePng(stations, "transport_order_station");
        w.Click("确定", stations);
        w.ExpectGone("选择卸货点");
        TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(0)");

        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612150021", picker);
        w.DoubleClick("HZ2612160022", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        HWND goods = w.Grid("HZ2612150021");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 2);
        TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(2)");
        TransportOrderExpectNode(w, editor, "上海(1)");
        TransportOrderExpectNode(w, editor, "南京(1)");

        // Unticking a city hides its waybill from the grid; ticking it shows it again.
        TransportOrderClickBox(w, editor, "南京(1)");
        w.ExpectGone("HZ2612160022", editor);
        TransportOrderClickBox(w, editor, "南京(1)");
        w.Expect("HZ2612160022", editor);
        w.SavePng(editor, "transport_order_loaded");

        // The destination is required before the order is saved.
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
        EXPECT_EQ(item->GetChildValue("transport_type"), "ltll");
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->children.size(), 2u);
        EXPECT_EQ(loaded->children[0]->GetChildValue("shipping_order_id"), "64001");
        EXPECT_EQ(loaded->children[1]->GetChildValue("shipping_order_id"), "64002");
        for (const auto& row : loaded->children) {
            EXPECT_EQ(row->GetChildValue("dest_station_name"), platform::GbkToUtf8String("上海分公司"));
            EXPECT_EQ(row->FindChild("id"), nullptr);
        }
        w.SavePng(editor, "transport_order_saved");
    });
}

} // namespace

namespace
{

// 运单管理 → a waybill → 直送: a through order made for that waybill shows it loaded at once,
// with the consignee and stations taken from it and no route tree, and is saved with it.
// Shows: 运单管理 → 直送 opens 新建运输单 with the current waybill loaded and saves it
TEST(TransportOrderWalk, AThroughOrderForOneWaybillShowsItAndSavesIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("运单管理");
        HWND waybills = w.Grid("HZ2612170001");
        ASSERT_NE(waybills, nullptr);
        w.Click("HZ2612170001", waybills);
        w.MarkCalls();
        w.Click("直送");
        HWND editor = w.ExpectWindow("新建运输单");
        ASSERT_NE(editor, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_NE(stock.json.find(R"("id":"61001")"), std::string::npos) << stock.json;
        EXPECT_NE(stock.json.find(R"("throuth":"wms")"), std::string::npos) << stock.json;
        HWND goods = w.Grid("HZ2612170001");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 1);
        w.Expect("直达", editor);
        w.Expect("目的城市:", editor);
        EXPECT_FALSE(w.Find("添加卸货点", editor));
        EXPECT_TRUE(w.TreeTexts(editor).empty());
        // The empty consignee fields take the waybill's, as 运单管理 holds it.
        w.Expect("宁波市物流园1号", editor);
        w.SavePng(editor, "transport_order_through");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* item = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("transport_type"), "throuth");
        EXPECT_EQ(item->GetChildValue("dest_station_name"), platform::GbkToUtf8String("宁波"));
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->children.size(), 1u);
        EXPECT_EQ(loaded->children[0]->GetChildValue("shipping_order_id"), "61001");
        EXPECT_EQ(loaded->children[0]->GetChildValue("is_truck_delivery"), "1");
        EXPECT_EQ(loaded->children[0]->GetChildValue("iseq"), "1");
        // The saved order is read back under the id the service gave it.
        w.Expect("YS2612190001", editor);
    });
}

} // namespace

namespace
{

// Loads two waybills onto a new LTL order at 上海分公司 and saves it; the editor is returned.
HWND TransportOrderLoadAndSave(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("运单管理");
    w.Click("零担");
    HWND editor = w.ExpectWindow("新建运输单");
    if (editor == nullptr)
        return nullptr;
    w.Click("添加卸货点", editor);
    HWND stations = w.ExpectWindow("选择卸货点");
    if (stations == nullptr)
        return nullptr;
    w.TypeIntoAndCloseNames("卸货点:", "上海分公司", stations);
    w.Click("确定", stations);
    w.ExpectGone("选择卸货点");
    TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(0)");
    w.Click("添加", editor);
    HWND picker = w.ExpectWindow("新增货物");
    if (picker == nullptr)
        return nullptr;
    w.DoubleClick("HZ2612150021", picker);
    w.DoubleClick("HZ2612160022", picker);
    w.Click("确定", picker);
    w.ExpectGone("新增货物");
    w.TypeIntoAndCloseNames("目的网点:", "上海分公司", editor);
    w.MarkCalls();
    w.Click("保存", editor);
    (void)w.ExpectCall("/api/insertRZTransportOrder");
    w.Expect("YS2612190001", editor);
    // The notice of the save covers the tabs until it goes.
    w.ExpectGone("保存信息成功!");
    return editor;
}

// 大车直送 of a saved LTL order: its loaded goods stand in 货物列表; a double click asks the
// service to let the truck deliver one, and it moves to 大车送货列表; a double click there moves
// it back.
// Shows: 大车直送 moves a goods row to the truck's delivery list and back through the service
TEST(TransportOrderWalk, TheTruckDeliveryTabMovesAGoodsRowBetweenItsListsThroughTheService)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = TransportOrderLoadAndSave(w);
        ASSERT_NE(editor, nullptr);
        w.Click("大车直送", editor);
        w.Expect("货物列表:", editor);
        w.Expect("大车送货列表:", editor);
        w.SavePng(editor, "transport_order_truck_lists");
        HWND truck = w.Grid("HZ2612160022");
        ASSERT_NE(truck, nullptr);
        w.ExpectRows(truck, 2);
        w.MarkCalls();
        w.DoubleClick("HZ2612150021", truck);
        const FakeCall set = w.ExpectCall("/api/setTruckDelivery");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, set.json.c_str(), static_cast<int>(set.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 1u);
        const std::string goodsId = items->children[0]->GetChildValue("id");
        EXPECT_EQ(goodsId.size(), 6u) << set.json;
        w.ExpectRows(truck, 1);
        // The truck's list may still be drawing the moved row a moment after it shrank.
        HWND delivery = nullptr;
        (void)w.WaitFor([&] {
            delivery = w.Grid("HZ2612150021");
            return delivery != nullptr && delivery != truck;
        });
        ASSERT_NE(delivery, nullptr);
        ASSERT_NE(delivery, truck);
        w.ExpectRows(delivery, 1);
        w.ExpectInRow(delivery, 0, "HZ2612150021");
        w.ExpectInRow(truck, 0, "HZ2612160022");
        const auto marked = w.Service().RecordStore().Find(kTransportOrderGoodsRecords, goodsId);
        ASSERT_TRUE(marked.has_value());
        EXPECT_EQ(marked->at("is_truck_delivery"), "1");
        w.SavePng(editor, "transport_order_truck_delivery");

        w.MarkCalls();
        w.DoubleClick("HZ2612150021", delivery);
        const FakeCall unset = w.ExpectCall("/api/unsetTruckDelivery");
        EXPECT_NE(unset.json.find("\"id\":\"" + goodsId + "\""), std::string::npos) << unset.json;
        w.ExpectRows(truck, 2);
        w.ExpectRows(delivery, 0);
        // The service holds the row off the truck's delivery again.
        const auto row = w.Service().RecordStore().Find(kTransportOrderGoodsRecords, goodsId);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->at("is_truck_delivery"), "0");
    });
}

} // namespace

namespace
{

// Types a fee into the prompt of the distribution page that asks for it.
void TransportOrderAnswerFeePrompt(Walkthrough& w, const std::string& label, const std::string& fee)
{
    HWND prompt = w.Root(w.Expect(label + ":").window);
    ASSERT_NE(prompt, nullptr);
    w.TypeIntoBox(w.EditBoxes(prompt).front(), fee);
    w.Click("确定", prompt);
}

// 分流费 of a saved order: its waybills' distribution rows from the service; 按票分摊 spreads a
// total with the remainder on the last row, 按单设置 refuses a text that is no amount, and 保存
// posts every row's fees with its totals.
// Shows: 分流费 spreads a total over the bills, saves the fees and previews 按车分流费清单
TEST(TransportOrderWalk, TheDistributionFeeTabSpreadsATotalAndSavesTheRows)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = TransportOrderLoadAndSave(w);
        ASSERT_NE(editor, nullptr);
        w.Click("分流费", editor);
        w.Expect("按票分摊", editor);
        HWND fees = w.Grid("HZ2612160022");
        ASSERT_NE(fees, nullptr);
        w.ExpectRows(fees, 2);
        // The saved order's rows were asked for as soon as it had its id.
        ASSERT_FALSE(w.Service().CallsTo("/api/queryRZDistribution").empty());
        const FakeCall queried = w.Service().CallsTo("/api/queryRZDistribution").back();
        // The store gives the day's first new order the id after the workbench's sample truck.
        EXPECT_NE(queried.json.find(R"("transport_order_id":"72002")"), std::string::npos) << queried.json;
        EXPECT_NE(queried.json.find(R"("rz_query_type":"s_fee")"), std::string::npos) << queried.json;
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));

        w.Click("按票分摊", editor);
        TransportOrderAnswerFeePrompt(w, "合计分流费", "100.01");
        w.ExpectInRow(fees, 0, "50");
        w.ExpectInRow(fees, 1, "50.01");
        EXPECT_TRUE(w.Enabled(w.Expect("保存", editor)));

        // Not an amount: refused, the rows keep their fees.
        w.Click("按单设置", editor);
        TransportOrderAnswerFeePrompt(w, "每单分流费", "1e3");
        HWND box = w.Root(w.Expect("输入的费用格式不对，请输入正确的费用！").window);
        ASSERT_NE(box, nullptr);
        w.Click("确定", box);
        w.ExpectInRow(fees, 1, "50.01");
        w.SavePng(editor, "transport_order_distribution");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZDistribution");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 2u);
        const char* freight[] = {"50", "50.01"};
        for (size_t i = 0; i < 2; ++i) {
            const CAPPParamItem& row = *items->children[i];
            EXPECT_EQ(row.GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(ParseFixedPoint(row.GetChildValue("r_freight"), 2), ParseFixedPoint(freight[i], 2));
            EXPECT_EQ(ParseFixedPoint(row.GetChildValue("r_delivery_fee"), 2),
                      ParseFixedPoint(freight[i], 2));
            EXPECT_EQ(ParseFixedPoint(row.GetChildValue("r_total_fee"), 2), ParseFixedPoint(freight[i], 2));
        }
        const auto fee = w.Service().RecordStore().Find(kDistributionFeeRecords, "64002");
        ASSERT_TRUE(fee.has_value());
        EXPECT_EQ(fee->at("r_freight"), "50.01");
        // The page reads its rows back after the save.
        (void)w.ExpectCall("/api/queryRZDistribution");
        w.ExpectInRow(fees, 1, "50.01");

        // Without a template of its own, 打印 previews the page's built-in list.
        w.Click("打印", editor);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        for (const char* shown : {"杭州总部按车分流费清单", "起运地:", "HZ2612160022", "客户签章:"})
            w.Expect(shown, preview);
        w.SavePng(preview, "transport_order_distribution_preview");
    });
}

} // namespace

namespace
{

// A new LTL order saved, then changed and saved again: the second save is the update of the
// same order and still carries the dispatch station the form started with.
// Shows: a saved LTL order is changed and saved again with its stations
TEST(TransportOrderWalk, ASavedOrderIsChangedAndSavedAgainWithItsStations)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = TransportOrderLoadAndSave(w);
        ASSERT_NE(editor, nullptr);
        const FakeCall inserted = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem first;
        ASSERT_TRUE(ParseJsonText(&first, inserted.json.c_str(), static_cast<int>(inserted.json.size())));
        const std::string station =
            first.FindChild("items")->FindChild("item")->GetChildValue("dispatch_station_name");
        EXPECT_EQ(station, platform::GbkToUtf8String("杭州总部")) << inserted.json;

        w.Click("修改", editor);
        w.TypeInto("备 注:", "二次保存");
        w.Click("目的网点:", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        // No required-field refusal: the update goes out for the same order.
        const FakeCall updated = w.ExpectCall("/api/updateRZTransportOrder");
        CAPPParamItem second;
        ASSERT_TRUE(ParseJsonText(&second, updated.json.c_str(), static_cast<int>(updated.json.size())));
        const CAPPParamItem* item = second.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("id"), "72002");
        EXPECT_EQ(item->GetChildValue("dispatch_station_name"), station);
        EXPECT_EQ(item->GetChildValue("remark"), platform::GbkToUtf8String("二次保存"));
        // One order stored, changed by the second save.
        const auto stored = w.Service().RecordStore().Query(
            kTransportOrderRecords, {{"remark", {platform::GbkToUtf8String("二次保存")}}});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored.front().at("id"), "72002");
        w.Expect("杭州总部", editor);
        w.SavePng(editor, "transport_order_saved_twice");
    });
}

} // namespace
