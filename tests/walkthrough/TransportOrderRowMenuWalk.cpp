// 发车记录 → an order opened by Enter: the row menu of its loaded waybills. On a through order on
// its way a waybill arrives at the date confirmed and its arrival is taken back; on a loaded LTL
// order a waybill is given to the truck to deliver. Each entry is offered only in the row's state
// and each request names the row. 货损's menu lists the order's damage.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace transport_order_row_menu_walk
{

// Opens the order of that number from 发车记录 by a click on its row and Enter.
HWND OpenOrder(Walkthrough& w, HWND list, const char* number)
{
    w.ClickAt(w.Rows(list)[RowOf(w, list, number)].cells[3].Centre());
    w.Key(VK_RETURN);
    return w.ExpectWindow("运输单信息");
}

// Right-clicks the waybill's row and tells, for each entry of the menu, whether it is enabled.
std::map<std::string, bool> OpenRowMenu(Walkthrough& w, HWND grid, const char* number)
{
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells[3].Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    std::map<std::string, bool> entries;
    for (const auto& item : w.MenuItems())
        entries[item.text] = item.enabled;
    return entries;
}

// The one item of a request's "items" list.
const CAPPParamItem* OnlyItem(CAPPParamItem& sent, const FakeCall& call)
{
    if (!ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())))
        return nullptr;
    const CAPPParamItem* items = sent.FindChild("items");
    return items != nullptr && items->children.size() == 1 ? items->children.front().get() : nullptr;
}

// Shows: a transport order's row menu: a waybill arrives, is taken back, another goes by truck
TEST(TransportOrderRowMenuWalk, AWaybillArrivesHasItsArrivalTakenBackAndAnotherGoesByTruck)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND list = w.Grid("YS202612170004");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 8);
        ExpectIdle(w, list);

        // The through order on its way: its truck delivers already; the waybill may arrive.
        HWND editor = OpenOrder(w, list, "YS202612170004");
        ASSERT_NE(editor, nullptr);
        HWND goods = w.Grid("HZ2612160141");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 1);
        std::map<std::string, bool> menu = OpenRowMenu(w, goods, "HZ2612160141");
        EXPECT_EQ(menu, (std::map<std::string, bool>{{"查看", true},
                                                     {"返回仓库", true},
                                                     {"大车送货", false},
                                                     {"到货确认", true},
                                                     {"取消到货", false}}));
        w.MarkCalls();
        w.ChooseMenuItem("到货确认");
        HWND confirm = w.ExpectWindow("到货确认");
        ASSERT_NE(confirm, nullptr);
        w.SavePng(confirm, "transport_order_arrival");
        w.Click("确定", confirm);
        const FakeCall arrived = w.ExpectCall("/api/arrivedRZTransportOrderRelateGoods");
        CAPPParamItem arrivedSent;
        const CAPPParamItem* row = OnlyItem(arrivedSent, arrived);
        ASSERT_NE(row, nullptr) << arrived.json;
        EXPECT_EQ(row->GetChildValue("id"), "920041");
        EXPECT_EQ(row->GetChildValue("transport_order_state"), "arrived");
        EXPECT_EQ(row->GetChildValue("arrived_time").size(), 19u) << arrived.json;

        // Arrived: only the undoing is offered now, and it goes for the same row.
        ASSERT_TRUE(w.WaitUntilDone());
        menu = OpenRowMenu(w, goods, "HZ2612160141");
        EXPECT_TRUE(menu["取消到货"]);
        EXPECT_FALSE(menu["到货确认"]);
        w.MarkCalls();
        w.ChooseMenuItem("取消到货");
        const FakeCall undone = w.ExpectCall("/api/unarrivedRZTransportOrderRelateGoods");
        CAPPParamItem undoneSent;
        row = OnlyItem(undoneSent, undone);
        ASSERT_NE(row, nullptr) << undone.json;
        EXPECT_EQ(row->GetChildValue("id"), "920041");
        EXPECT_EQ(row->GetChildValue("transport_order_state"), "working");
        EXPECT_EQ(row->FindChild("arrived_time"), nullptr);
        w.Click("退出", editor);
        w.ExpectGone("HZ2612160141");

        // The loaded LTL order: not on its way yet, so no arrival; its truck may deliver a waybill.
        editor = OpenOrder(w, list, "YS202612170001");
        ASSERT_NE(editor, nullptr);
        goods = w.Grid("HZ2612160102");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        menu = OpenRowMenu(w, goods, "HZ2612160102");
        EXPECT_TRUE(menu["大车送货"]);
        EXPECT_FALSE(menu["到货确认"]);
        EXPECT_FALSE(menu["取消到货"]);
        w.MarkCalls();
        w.ChooseMenuItem("大车送货");
        const FakeCall delivery = w.ExpectCall("/api/setTruckDelivery");
        CAPPParamItem deliverySent;
        row = OnlyItem(deliverySent, delivery);
        ASSERT_NE(row, nullptr) << delivery.json;
        EXPECT_EQ(row->GetChildValue("id"), "920012");
        EXPECT_EQ(row->GetChildValue("is_truck_delivery"), "1");
        ASSERT_TRUE(w.WaitUntilDone());
        menu = OpenRowMenu(w, goods, "HZ2612160102");
        EXPECT_FALSE(menu["大车送货"]) << "a waybill the truck delivers is not offered again";
        w.Key(VK_ESCAPE);
        EXPECT_EQ(w.Service().CallsTo("/api/setTruckDelivery").size(), 1u);

        // 货损 drops its menu under the button; 查看货损 lists the damage of this order.
        const Spot damage = w.Expect("货损", editor);
        w.Click("货损", editor);
        const std::vector<platform::test::MenuItemSpot> entries = w.MenuItems();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].text, "货损登记");
        EXPECT_EQ(entries[1].text, "查看货损");
        EXPECT_GE(entries[0].box.top, damage.box.bottom);
        EXPECT_LT(std::abs(entries[0].box.left - damage.box.left), 60);
        w.MarkCalls();
        w.ChooseMenuItem("查看货损");
        HWND damaged = w.ExpectWindow("货损信息表");
        ASSERT_NE(damaged, nullptr);
        const FakeCall listed = w.ExpectCall("/api/queryRZDamaged");
        EXPECT_NE(listed.json.find(R"("order_id":"71001")"), std::string::npos) << listed.json;
        EXPECT_NE(listed.json.find(R"("order_type":"transport_order")"), std::string::npos) << listed.json;
        w.SavePng(damaged, "transport_order_damage_list");
    });
}

} // namespace transport_order_row_menu_walk
