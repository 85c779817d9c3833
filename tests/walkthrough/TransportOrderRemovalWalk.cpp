// 发车记录 → YS202612170001 → 运输单信息: two of its three waybills ticked and 删除 asks for both,
// takes them off the order on the service and leaves the third with the totals it alone makes;
// 作废 asks, invalidates the order on the service, and the editor then offers no change.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_order_removal_walk
{

// Shows: a transport order's ticked waybills are taken off after the question; the order is voided
TEST(TransportOrderRemovalWalk, TickedWaybillsAreTakenOffAfterTheQuestionAndTheOrderIsInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND orders = w.Grid("YS202612170001");
        ASSERT_NE(orders, nullptr);
        w.ClickAt(w.Rows(orders)[RowOf(w, orders, "YS202612170001")].cells[3].Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectWindow("运输单信息");
        ASSERT_NE(editor, nullptr);
        HWND waybills = w.Grid("HZ2612160101");
        ASSERT_NE(waybills, nullptr);
        w.ExpectRows(waybills, 3);
        ExpectIdle(w, waybills);

        w.TickRow(waybills, RowOf(w, waybills, "HZ2612160101"));
        w.TickRow(waybills, RowOf(w, waybills, "HZ2612160103"));
        ASSERT_TRUE(w.ExpectEnabled("删除", editor)) << "删除 waits for the ticks";
        w.MarkCalls();
        w.Click("删除", editor);
        HWND question = w.Root(w.Expect("您确认要删除您选中的2条运单吗?").window);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        const FakeCall removed = w.ExpectCall("/api/deleteRZTransportOrderRelateGoods");
        EXPECT_NE(removed.json.find(R"("id":"920011")"), std::string::npos) << removed.json;
        EXPECT_NE(removed.json.find(R"("id":"920013")"), std::string::npos) << removed.json;
        EXPECT_EQ(removed.json.find("920012"), std::string::npos) << removed.json;
        // The order is read again: one waybill of 1000 kg is left.
        w.ExpectGone("HZ2612160101", editor);
        w.ExpectGone("HZ2612160103", editor);
        w.ExpectRows(waybills, 1);
        w.Expect("HZ2612160102", editor);
        walk_picture::ExpectBesideCaption(w, editor, "总票数:", "1");
        walk_picture::ExpectBesideCaption(w, editor, "总重量(吨):", "1");
        w.SavePng(editor, "transport_order_waybills_removed");

        ExpectIdle(w, editor);
        w.MarkCalls();
        w.Click("作废", editor);
        question = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZTransportOrder");
        EXPECT_NE(invalidated.json.find(R"("id":"71001")"), std::string::npos) << invalidated.json;
        // An invalid order takes no change: neither 添加 nor 作废 is offered any more.
        w.ExpectDisabled("作废", editor);
        EXPECT_FALSE(w.Enabled(w.Expect("添加", editor)));
        w.SavePng(editor, "transport_order_invalidated");
    });
}

} // namespace transport_order_removal_walk
