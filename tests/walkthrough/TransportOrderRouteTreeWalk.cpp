// 运单管理 → 零担: the route tree's menu by clicks. Two waybills loaded at 上海分公司; the menu of a
// stop adds two more unloading points; the menu of the city 南京 moves it to 宁波分公司 through
// 转移站点; the empty stop, selected, is deleted after its question and the next waybill goes to
// the stop the tree selects instead; the save carries the waybills in the tree's new order, each
// with the stop it stands under.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace transport_order_route_tree_walk
{

// Selects the node by a click on its text, then opens the tree's menu on it; the menu's entries
// with whether each is enabled.
std::map<std::string, bool> OpenNodeMenu(Walkthrough& w, HWND editor, const std::string& text)
{
    const Spot node = w.TreeNode(editor, text);
    EXPECT_TRUE(node) << platform::GbkToUtf8String(text);
    const POINT at{node.box.left + 40, (node.box.top + node.box.bottom) / 2};
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    std::map<std::string, bool> entries;
    for (const auto& item : w.MenuItems())
        entries[item.text] = item.enabled;
    return entries;
}

// 选择卸货点 with the station typed.
void PickStation(Walkthrough& w, const std::string& station)
{
    HWND stations = w.ExpectWindow("选择卸货点");
    ASSERT_NE(stations, nullptr);
    w.TypeIntoAndCloseNames("卸货点:", station, stations);
    w.Click("确定", stations);
    w.ExpectGone("选择卸货点");
}

// Shows: the route tree's menu adds stops, moves a city through 转移站点 and deletes an empty stop
TEST(TransportOrderRouteTreeWalk, StopsAreAddedACityMovedAndASelectedStopDeletedFromTheMenu)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);
        w.Click("添加卸货点", editor);
        PickStation(w, "上海分公司");
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612150021", picker);
        w.DoubleClick("HZ2612160022", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        TransportOrderExpectNode(w, editor, "南京(1)");

        // A stop with waybills: it may not be deleted, its cities not moved from here.
        std::map<std::string, bool> menu = OpenNodeMenu(w, editor, "卸货点(上海分公司)(2)");
        EXPECT_EQ(menu, (std::map<std::string, bool>{{"添加卸货点", true},
                                                     {"删除卸货点", false},
                                                     {"把城市移到", false},
                                                     {"删除城市", false},
                                                     {"把勾选的城市移到", true}}));
        w.ChooseMenuItem("添加卸货点");
        PickStation(w, "宁波分公司");
        TransportOrderExpectNode(w, editor, "卸货点(宁波分公司)(0)");
        (void)OpenNodeMenu(w, editor, "卸货点(宁波分公司)(0)");
        w.ChooseMenuItem("添加卸货点");
        PickStation(w, "南京分公司");
        TransportOrderExpectNode(w, editor, "卸货点(南京分公司)(0)");

        // A city: moved to another stop through 转移站点, which offers only the other stops.
        menu = OpenNodeMenu(w, editor, "南京(1)");
        EXPECT_TRUE(menu["把城市移到"]);
        EXPECT_FALSE(menu["删除卸货点"]);
        w.MarkCalls();
        w.ChooseMenuItem("把城市移到");
        HWND mover = w.ExpectWindow("转移站点");
        ASSERT_NE(mover, nullptr);
        // It names the city and the stop it leaves.
        w.Expect("南京", mover);
        w.Expect("上海分公司", mover);
        ASSERT_TRUE(TransportOrderPickFromList(w, mover, "移到", "宁波分公司"))
            << "转移站点 offered no 宁波分公司";
        w.SavePng(mover, "transport_order_move_city");
        w.Click("确定", mover);
        w.ExpectGone("转移站点");
        TransportOrderExpectNode(w, editor, "卸货点(宁波分公司)(1)");
        TransportOrderExpectNode(w, editor, "卸货点(上海分公司)(1)");
        // A new order is saved only when the user saves it.
        EXPECT_TRUE(w.Service().CallsTo("/api/insertRZTransportOrder").empty());

        // The empty stop, selected, deleted after its question: 添加 waits for a stop again.
        menu = OpenNodeMenu(w, editor, "卸货点(南京分公司)(0)");
        EXPECT_TRUE(menu["删除卸货点"]);
        w.ChooseMenuItem("删除卸货点");
        HWND question = w.Root(w.Expect("您确认要删除【南京分公司】吗？").window);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        TransportOrderExpectNode(w, editor, "卸货点(南京分公司)(0)", false);
        // The tree selects the stop before it, and the next waybill goes there.
        w.Click("添加", editor);
        picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612170023", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        TransportOrderExpectNode(w, editor, "卸货点(宁波分公司)(2)");
        w.SavePng(editor, "transport_order_route_menu");

        w.TypeIntoAndCloseNames("目的网点:", "上海分公司", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* item = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->children.size(), 3u);
        const struct {
            const char* waybill;
            const char* stop;
        } order[] = {{"64001", "上海分公司"}, {"64002", "宁波分公司"}, {"64003", "宁波分公司"}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(loaded->children[i]->GetChildValue("shipping_order_id"), order[i].waybill) << i;
            EXPECT_EQ(loaded->children[i]->GetChildValue("dest_station_name"),
                      platform::GbkToUtf8String(order[i].stop))
                << i;
        }
    });
}

} // namespace transport_order_route_tree_walk
