// 订单管理 → 派单: a transport node for the current T order, more T orders loaded through the
// goods picker, the freight shared over the lines, and the node saved with its lines.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Types into the box right of the caption on its line in the window.
void DispatchTypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(best, text);
}

// Shows: 订单管理's 派单: more T orders added by picker, 运费 shared by weight in whole yuan, node saved
TEST(DispatchTransportWalk, ATOrderIsDispatchedWithPickedOrdersAndItsFreightSharedOverThem)
{
    // The T-order list's row of verbs needs a wide screen to reach 派单.
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);
        w.Click("TO2612100101", orders);
        w.Click("派单");
        HWND editor = w.ExpectWindow("运输节点信息");
        ASSERT_NE(editor, nullptr);
        // The editor's own list, once it shows the T order carried as its first line (its goods,
        // 布匹): the line comes with a reply after the window shows, and the picker leaves out
        // only the lines it is given.
        HWND lineGrid = w.Grid("布匹", editor);
        ASSERT_NE(lineGrid, nullptr);
        w.ExpectRows(lineGrid, 1);
        w.ExpectCall("/api/queryFeeShareType");

        DispatchTypeBeside(w, editor, "供应商", "顺达物流");
        w.Key(VK_TAB);
        w.SavePng(editor, "transport_new");
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        FakeCall query = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(query.json.find(R"("tos":"w|d")"), std::string::npos) << query.json;
        // The T order already carried is not offered again.
        // Read off the picker's own list: the main list under it shows the carried order.
        HWND offered = w.Grid("TO2612100102", picker);
        ASSERT_NE(offered, nullptr);
        for (const GridRow& row : w.Rows(offered)) {
            std::string shown;
            for (const Spot& cell : row.cells)
                shown += "[" + platform::GbkToUtf8String(cell.text) + "]";
            EXPECT_FALSE(row.Has("TO2612100101")) << shown;
        }
        w.DoubleClick("TO2612100102", picker);
        w.DoubleClick("TO2612100103", picker);
        w.Expect("装车货物:", picker);
        w.SavePng(picker, "goods_picker");
        w.Click("确定", picker);
        w.ExpectGone("新增货物");

        w.ExpectRows(lineGrid, 3);
        DispatchTypeBeside(w, editor, "运费", "100");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        FakeCall saved = w.ExpectCall("/api/v1/transport/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* node = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(node, nullptr);
        const CAPPParamItem* lines = node->FindChild("RZ_TRANSPORT_RELATE_ORDER");
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->children.size(), 3u);
        // Shared by weight (10.20, 17.45 and 24.70 tons): whole yuan, the rest on the last line.
        EXPECT_EQ(lines->children[0]->GetChildValue("order_id"), "88101");
        EXPECT_EQ(lines->children[0]->GetChildValue("r_freight"), "19");
        EXPECT_EQ(lines->children[1]->GetChildValue("r_freight"), "33");
        EXPECT_EQ(lines->children[2]->GetChildValue("r_freight"), "48");
        EXPECT_EQ(lines->children[2]->GetChildValue("iseq"), "3");
        w.Expect("运输节点信息【YS2612190001】");
        w.SavePng(editor, "transport_editor");
    });
}

// 添加 while the carried T order's line has not come (the service fails the editor's question for
// it): the picker offers the other T orders and never the carried one, which the editor carries
// all the same.
// Shows: 派单's 添加 before the T order's line has come offers the other T orders, not the carried one
TEST(DispatchTransportWalk, ThePickerLeavesOutTheCarriedTOrderBeforeItsLineHasCome)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);
        w.Click("TO2612100101", orders);
        // The editor's question for its first line fails; the line does not come.
        w.Service().FailPath("/api/queryRZTOrder", FakeFault::ServiceError, 1);
        w.MarkCalls();
        w.Click("派单");
        HWND editor = w.ExpectWindow("运输节点信息");
        ASSERT_NE(editor, nullptr);
        const FakeCall line = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_NE(line.json.find(R"("id":"88101")"), std::string::npos) << line.json;
        w.ExpectCall("/api/queryFeeShareType");
        DispatchTypeBeside(w, editor, "供应商", "顺达物流");
        w.Key(VK_TAB);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        HWND offered = w.Grid("TO2612100102", picker);
        ASSERT_NE(offered, nullptr);
        for (const GridRow& row : w.Rows(offered))
            EXPECT_FALSE(row.Has("TO2612100101")) << "the carried T order is offered again";
        w.Expect("TO2612100103", picker);
        w.SavePng(picker, "goods_picker_before_the_line");
        w.Click("取消", picker);
        w.ExpectGone("新增货物");
    });
}

// A line of a new transport goes by 删除 without a question; the typed freight is shared again
// over the lines left, and the save sends them alone, in their order, adding up to it.
// Shows: 派单: 删除 takes an unsaved line off, the freight is shared again and the save sends the rest
TEST(DispatchTransportWalk, AnUnsavedLineIsTakenOffByDeleteAndTheSaveSendsTheRest)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.Click("TO2612100101", orders);
        w.Click("派单");
        HWND editor = w.ExpectWindow("运输节点信息");
        ASSERT_NE(editor, nullptr);
        // The editor's own list, once it shows the T order carried as its first line (its goods,
        // 布匹): the line comes with a reply after the window shows, and the picker leaves out
        // only the lines it is given.
        HWND lineGrid = w.Grid("布匹", editor);
        ASSERT_NE(lineGrid, nullptr);
        w.ExpectRows(lineGrid, 1);
        w.ExpectCall("/api/queryFeeShareType");
        DispatchTypeBeside(w, editor, "供应商", "顺达物流");
        w.Key(VK_TAB);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("TO2612100102", picker);
        w.DoubleClick("TO2612100103", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(lineGrid, 3);
        DispatchTypeBeside(w, editor, "运费", "100");
        w.Key(VK_TAB);

        // The second line (TO2612100102) is chosen by a click on its row.
        w.ClickAt(w.Rows(lineGrid)[1].cells.back().Centre());
        w.Click("删除", editor);
        w.ExpectRows(lineGrid, 2);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/transport/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* lines =
            sent.FindChild("items")->FindChild("item")->FindChild("RZ_TRANSPORT_RELATE_ORDER");
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->children.size(), 2u);
        EXPECT_EQ(lines->children[0]->GetChildValue("order_id"), "88101");
        EXPECT_EQ(lines->children[1]->GetChildValue("order_id"), "88103");
        EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");
        // By weight over the two left (10.20 and 24.70 tons): 29 whole yuan, the rest on the last.
        EXPECT_EQ(lines->children[0]->GetChildValue("r_freight"), "29");
        EXPECT_EQ(lines->children[1]->GetChildValue("r_freight"), "71");
    });
}

} // namespace
