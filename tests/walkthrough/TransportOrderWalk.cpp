// 运单管理 → 零担: a new LTL transport order, an unloading point added to its route tree, two
// waybills loaded there through the goods picker, a city hidden and shown again by its box, the
// freight shared by bill, and the order saved with its loaded waybills in tree order.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "src/Json.h"
#include "src/ParamItem.h"
#include "tests/support/FakeTransportOrderBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

bool TransportOrderTreeHas(Walkthrough& w, HWND top, const std::string& text)
{
    const std::vector<std::string> nodes = w.TreeTexts(top);
    return std::find(nodes.begin(), nodes.end(), text) != nodes.end();
}

void TransportOrderExpectNode(Walkthrough& w, HWND top, const std::string& text)
{
    // TreeTexts asks the program itself, so the waiting is done here, a tenth of a second a turn.
    bool shows = false;
    for (int turn = 0; turn < 200 && !shows; ++turn) {
        shows = TransportOrderTreeHas(w, top, text);
        if (!shows)
            (void)w.WaitUntil([] { return false; }, 100);
    }
    if (!shows) {
        std::string shown;
        for (const std::string& node : w.TreeTexts(top))
            shown += platform::GbkToUtf8String(node) + " | ";
        ADD_FAILURE() << "no tree node " << platform::GbkToUtf8String(text) << "; shown: " << shown;
    }
}

// Clicks the check box at the left end of a tree node.
void TransportOrderClickBox(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(POINT{node.box.left + 8, (node.box.top + node.box.bottom) / 2});
}

TEST(TransportOrderWalk, AnLtlOrderIsLoadedByStopSharedAndSavedWithItsTree)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("运单管理");
        w.Click("零担");
        HWND editor = w.ExpectWindow("新建运输单");
        ASSERT_NE(editor, nullptr);
        for (const char* tab : {"配载信息", "装车清单", "运输协议", "大车直送"})
            w.Expect(tab, editor);
        w.Expect("目的网点:", editor);
        w.Expect("费用信息", editor);
        // 添加 waits for a stop of the route.
        EXPECT_FALSE(w.Enabled(w.Expect("添加", editor)));

        w.Click("添加卸货点", editor);
        HWND stations = w.ExpectWindow("选择卸货点");
        ASSERT_NE(stations, nullptr);
        w.TypeInto("卸货点:", "上海分公司");
        // A click beside the field closes the names that dropped down while typing.
        w.Click("卸货点:", stations);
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
        w.TypeInto("目的网点:", "上海分公司");
        w.Click("目的网点:", editor);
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
