// 报销管理 for an account that keeps management fees: the sheet shows 管理费 between the
// operating costs and the write-off list; a management fee is entered there, its amount made
// from price and quantity, saved as a management fee and listed; a stored one opens locked.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace fleet_management_fee_walk
{

// Shows: an account given the management fees enters one in 报销记录's 管理费 and opens a stored one
TEST(FleetManagementFeeWalk, AManagementFeeIsEnteredPricedSavedAndListed)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The sheet is opened by an account that keeps operating costs only, and stays open at exit.
    for (const char* right : {"fleet_expense_mg", "fleet_expense_insert"})
        walk.Service().WithholdRight(right);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "报销记录");
        w.Expect("YY2612180001");
        EXPECT_FALSE(w.Find("管理费"));
    });
    // The account gains management fees: the remembered sheet comes back with their tab.
    for (const char* right : {"fleet_expense_mg", "fleet_expense_insert"})
        walk.Service().GrantRight(right);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        const Spot first = w.Expect("运营费");
        w.Expect("报销记录", w.Root(first.window));
        FleetOpenTab(w, w.Root(first.window), "运营费", "管理费");
        w.Expect("BX2612160004");
        HWND fees = w.Grid("BX2612160004");
        ASSERT_NE(fees, nullptr);
        w.ExpectRows(fees, 2);
        w.ExpectInRow(fees, RowOf(w, fees, "BX2612170003"), "交强险");
        w.SavePng(w.Root(fees), "fleet-management-fees");

        ExpectIdle(w, fees);
        w.Click("新建", w.Root(fees));
        HWND editor = w.ExpectWindow("管理费录入");
        // The maker is the user by name, readable.
        w.Expect("马骏", editor);
        // A management fee type fills its price and unit; the quantity makes the amount.
        w.ChooseFromDropDown(editor, "费用类型:", "GPS服务费");
        w.Expect("30", editor);
        w.TypeInto("数量:", "12");
        w.Expect("360", editor);
        w.SavePng(editor, "fleet-management-fee-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertExpense");
        EXPECT_NE(saved.json.find(R"("is_manage_fee":true)"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fee_type":"gps_fee")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("amount":"360")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(FleetUtf8(u8"\"op_name\":\"马骏\"")), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("管理费录入");

        // The list hears of the new fee; a stored, verified one opens locked with its kind.
        w.Expect("GPS服务费", w.Root(fees));
        ExpectIdle(w, fees);
        w.DoubleClickAt(w.Rows(fees)[RowOf(w, fees, "BX2612160004")].cells[2].Centre());
        HWND stored = w.ExpectWindow("添加费用");
        w.Expect("商业险", stored);
        w.Expect("5200", stored);
        EXPECT_FALSE(w.Enabled(w.Expect("修改", stored)));
        EXPECT_FALSE(w.Enabled(w.Expect("保存", stored)));
        w.SavePng(stored, "fleet-management-fee-stored");
        w.Click("退出", stored);
        w.ExpectGone("添加费用");
    });
}

// Shows: the fleet manager opens 报销记录 from its tile beside 报销管理 and enters a management fee on its 管理费 tab
TEST(FleetManagementFeeWalk, TheFleetManagerOpensTheManagementFeesFromTheMenu)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr", "demo123");
        OpenMasterTile(w, "报销记录");
        const Spot first = w.Expect("运营费");
        const HWND sheet = w.Root(first.window);
        w.Expect("报销记录", sheet);
        FleetOpenTab(w, sheet, "运营费", "管理费");
        HWND fees = w.Grid("BX2612160004");
        ASSERT_NE(fees, nullptr);
        w.ExpectRows(fees, 2);
        // The tab asked for management fees alone.
        const auto asked = w.Service().CallsTo("/api/queryExpense");
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const FakeCall& call) {
            return call.json.find(R"("is_manage_fee":"1")") != std::string::npos;
        }));
        w.ExpectInRow(fees, RowOf(w, fees, "BX2612170003"), "交强险");
        w.SavePng(sheet, "fleet-management-fees-fleetmgr");

        ExpectIdle(w, fees);
        w.ExpectEnabled("新建", sheet);
        w.Click("新建", sheet);
        HWND editor = w.ExpectWindow("管理费录入");
        w.ChooseFromDropDown(editor, "费用类型:", "GPS服务费");
        w.Expect("30", editor);
        w.TypeInto("数量:", "6");
        w.Expect("180", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertExpense");
        EXPECT_NE(saved.json.find(R"("is_manage_fee":true)"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fee_type":"gps_fee")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("amount":"180")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("管理费录入");
        w.Expect("GPS服务费", sheet);
        w.ExpectRows(fees, 3);
    });
}

} // namespace fleet_management_fee_walk
