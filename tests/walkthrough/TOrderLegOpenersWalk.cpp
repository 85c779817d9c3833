// 订单管理's 提货, 提箱, 送货 and 送箱 for the dispatcher: each opens a new transport node for the
// chosen T order, which asks for the order in its leg's stock state; the node saved with a
// supplier goes as a pick-up or delivery leg carrying the order.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace t_order_leg_openers_walk
{

struct LegCase {
    const char* button;
    // The T order chosen, with its id: an order goes into one pick-up and one delivery leg at a time.
    const char* order;
    const char* orderId;
    // The stock state the node asks its first order in, and the leg kind it saves.
    const char* stock;
    const char* leg;
};

const LegCase kLegs[] = {
    {"提货", "TO2612100101", "88101", "p_state", "p"},
    {"提箱", "TO2612100102", "88102", "pbox_state", "p"},
    {"送货", "TO2612100101", "88101", "d_state", "d"},
    {"送箱", "TO2612100102", "88102", "dbox_state", "d"},
};

// Types into the box right of the caption on its line in the window.
void TypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    ASSERT_TRUE(best) << "no box beside " << platform::GbkToUtf8String(caption);
    w.TypeIntoBox(best, text);
}

// Shows: the dispatcher's 订单管理 opens a pick-up or delivery node of a T order from 提货, 提箱, 送货 and 送箱
TEST(TOrderLegOpenersWalk, EachLegButtonOpensANodeOfItsKindForTheChosenOrder)
{
    // The T-order list's row of verbs needs a wide screen to reach its leg buttons.
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        for (const LegCase& leg : kLegs) {
            SCOPED_TRACE(leg.button);
            w.Click(leg.order, orders);
            w.MarkCalls();
            w.Click(leg.button, w.Root(orders));
            HWND editor = w.ExpectWindow("运输节点信息");
            ASSERT_NE(editor, nullptr);
            const FakeCall first = w.ExpectCall("/api/queryRZTOrder");
            for (const std::string& part :
                 {std::string(R"("stock":")") + leg.stock + "\"",
                  std::string(R"("id":")") + leg.orderId + "\"", std::string(R"("tos":"w|d")")})
                EXPECT_NE(first.json.find(part), std::string::npos) << part << " in " << first.json;
            HWND lineGrid = w.Grid();
            w.ExpectRows(lineGrid, 1);
            if (leg.button == kLegs[0].button)
                w.SavePng(editor, "t-order-pickup-node");
            TypeBeside(w, editor, "供应商", "顺达物流");
            w.Key(VK_TAB);
            w.MarkCalls();
            w.Click("保存", editor);
            const FakeCall saved = w.ExpectCall("/api/v1/transport/insert");
            CAPPParamItem sent;
            ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
            const CAPPParamItem* node = sent.FindChild("items")->FindChild("item");
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->GetChildValue("t_t"), leg.leg);
            EXPECT_EQ(node->GetChildValue("supplier"), platform::GbkToUtf8String("顺达物流"));
            const CAPPParamItem* lines = node->FindChild("RZ_TRANSPORT_RELATE_ORDER");
            ASSERT_NE(lines, nullptr);
            ASSERT_EQ(lines->children.size(), 1u);
            EXPECT_EQ(lines->children[0]->GetChildValue("order_id"), leg.orderId);
            // Saved, the node is numbered in its title.
            EXPECT_TRUE(w.WaitFor([&] {
                for (const Spot& spot : w.Texts())
                    if (w.Root(spot.window) == editor && spot.text.rfind("运输节点信息【YS", 0) == 0)
                        return true;
                return false;
            }));
            w.Click("退出", editor);
            ASSERT_TRUE(w.WaitUntil([&] { return IsWindow(editor) == FALSE; }));
        }
    });
}

} // namespace t_order_leg_openers_walk
