// 发车记录 → YS202612170001 → 运输单信息: the loaded order's totals read in tonnes (its three
// waybills weigh 240, 1000 and 360 kg: 总重量(吨) 1.6), and 购买保险 opens a new policy for the
// order, marked with its number and describing its goods as 38 pieces, 1.6 tonnes and 5.8 m3.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

namespace transport_order_insurance_walk
{

// Shows: an order from 发车记录 shows 总重量(吨); 购买保险 describes goods in pieces, tonnes and m³
TEST(TransportOrderInsuranceWalk, ALoadedOrdersPolicyOpensWithItsNumberAndItsGoodsInTonnes)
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
        // The grid lists kilograms; the order's total is in the tonnes its caption names.
        w.ExpectInRow(waybills, RowOf(w, waybills, "HZ2612160102"), "1000");
        walk_picture::ExpectBesideCaption(w, editor, "总重量(吨):", "1.6");
        walk_picture::ExpectBesideCaption(w, editor, "总票数:", "3");
        w.SavePng(editor, "transport_order_totals_in_tonnes");

        w.MarkCalls();
        w.Click("购买保险", editor);
        HWND policy = w.ExpectWindow("保单信息");
        ASSERT_NE(policy, nullptr);
        (void)w.ExpectCall("/api/queryServiceAccount");
        w.Expect("YS202612170001", policy);
        w.Expect("38件,1.6吨,5.8方", policy);
        w.SavePng(policy, "transport_order_policy");
        w.Click("退出", policy);
        w.ExpectGone("保单信息");
        EXPECT_EQ(w.ExpectWindow("运输单信息"), editor);
    });
}

} // namespace transport_order_insurance_walk
