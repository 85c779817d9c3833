// 购买保险 of a dispatch order (派车记录): a new policy for the order opens with the insurer's
// first product, its plans and regions; the user fills the insured, the goods and the route,
// the premium follows the amount, the insurer's trial prices it and only then it is bought.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/walkthrough/NthTile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace order_support_policy_walk
{

// The pick-only drop-down that has the keys: Down opens its list, the entry that starts with the
// text is clicked, and the next key waits until the list is closed on it and the form shows it.
void PolicyChooseFocused(Walkthrough& w, HWND top, const std::string& entry)
{
    w.Key(VK_DOWN);
    Spot found;
    const auto offered = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) != top && spot.text.rfind(entry, 0) == 0) {
                found = spot;
                return true;
            }
        return false;
    };
    (void)w.WaitFor(offered);
    ASSERT_TRUE(found) << "no entry " << platform::GbkToUtf8String(entry);
    w.ClickAt(found.Centre());
    const auto shown = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) == top && spot.text.rfind(entry, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(w.WaitFor([&] { return !offered() && shown(); }))
        << "the box does not show " << platform::GbkToUtf8String(entry);
}

// Shows: 派车记录 → an order → 购买保险 prices a cargo policy by the insurer's trial, then buys it
TEST(OrderSupportPolicyWalk, ADispatchOrdersPolicyIsPricedThenBought)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        // The fleet manager's 派车记录 in the operations group (the vehicle dispatch bills' is the
        // transport clerk's).
        OpenNthTile(w, "派车记录", 0);
        HWND grid = w.Grid("PD2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PD2612180001")].cells.back().Centre());
        HWND order = w.ExpectWindow("派车单信息");
        w.Expect("王建军", order);

        w.MarkCalls();
        w.Click("购买保险", order);
        HWND policy = w.ExpectWindow("保单信息");
        const FakeCall accounts = w.ExpectCall("/api/queryServiceAccount");
        EXPECT_NE(accounts.json.find("POLICY_ORDER|LIABILITY"), std::string::npos) << accounts.json;
        (void)w.ExpectCall("/api/queryZJXLProvince");
        // The first product is chosen, with its plans and its minimum.
        w.Expect("货运险(平安)", policy);
        w.Expect("最低保费：5元", policy);
        (void)w.ExpectCall("/api/queryInsuranceProducts");
        w.Expect("投保人信息", policy);
        EXPECT_FALSE(w.Enabled(w.Expect("投保", policy)));

        // The pick-only drop-downs are reached with Tab from the field before them.
        w.TypeInto("被保人地址:", "");
        w.Key(VK_TAB);
        PolicyChooseFocused(w, policy, "普通货物");
        w.Key(VK_TAB);
        PolicyChooseFocused(w, policy, "箱装");
        w.TypeInto("挂车车牌:", "");
        w.Key(VK_TAB);
        PolicyChooseFocused(w, policy, "箱式运输");
        w.ChooseFromDropDown(policy, "启运省:", "浙江省");
        w.ChooseFromDropDown(policy, "启运市:", "杭州市");
        w.ChooseFromDropDown(policy, "目的省:", "江苏省");
        w.ChooseFromDropDown(policy, "目的市:", "南京市");
        w.TypeInto("货物描述:", "120件");
        w.TypeInto("保险金额(万):", "50");
        // Fifty ten-thousands at three per ten thousand.
        w.Expect("150", policy);
        w.SavePng(policy, "policy-bill-new");

        w.MarkCalls();
        w.Click("保费试算", policy);
        const FakeCall trial = w.ExpectCall("/api/testZJXLInsurance");
        EXPECT_NE(trial.json.find(R"("insured_amount":"50")"), std::string::npos) << trial.json;
        EXPECT_NE(trial.json.find(R"("origin_province_code":"330000")"), std::string::npos) << trial.json;
        EXPECT_NE(trial.json.find(R"("order_type":"RZ_DISPATCH")"), std::string::npos) << trial.json;
        ASSERT_TRUE(w.ExpectEnabled("投保", policy));
        EXPECT_FALSE(w.Enabled(w.Find("保费试算", policy)));

        w.MarkCalls();
        w.Click("投保", policy);
        const FakeCall bought = w.ExpectCall("/api/buyInsurance");
        EXPECT_NE(bought.json.find(R"("premium_amount":"150")"), std::string::npos) << bought.json;
        EXPECT_NE(bought.json.find(FleetUtf8(u8"杭州顺远物流有限公司")), std::string::npos) << bought.json;
        // The policy stays open with the number the insurer gave it.
        w.Expect("PZJ202612190001", policy);
        w.SavePng(policy, "policy-bill-bought");
        w.Click("退出", policy);
        w.ExpectGone("保单信息");
        w.Click("退出", order);
        w.ExpectGone("派车单信息");
    });
}

} // namespace order_support_policy_walk
