// 轮胎管理 from the fleet group: the stock, the tyres in use and the stock entries on their sheets,
// from the stand-in's sample tyres; ticked tyres put on the shelf, a mounted tyre's commands, and
// a stock entry verified.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_tyres_walk
{

// The sheet's tab, on the row of the first tab's.
void OpenTyreSheet(Walkthrough& w, const std::string& caption)
{
    const Spot first = w.Expect("轮胎库存");
    for (const Spot& spot : w.Texts()) {
        if (spot.text == caption && spot.box.top == first.box.top) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no sheet tab " << caption;
}

// Shows: 轮胎管理 shelves tyres, and stock entries are verified
TEST(FleetTyresWalk, StockUsesAndEntriesAreListedAndActedOn)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "轮胎管理");
        w.Expect("LT-29580");
        HWND stock = w.Grid("LT-29580");
        ASSERT_NE(stock, nullptr);
        w.ExpectRows(stock, 3);
        w.ExpectInRow(stock, RowOf(w, stock, "LT-1200"), "双钱轮胎");
        w.Expect("使用记录");
        w.Expect("入库记录");
        w.SavePng(w.Root(stock), "fleet-tyre-stock");

        // 上架 takes the ticked tyre that is off the shelf, not the one on it.
        ExpectIdle(w, stock);
        w.TickRow(stock, RowOf(w, stock, "LT-29580"));
        w.TickRow(stock, RowOf(w, stock, "LT-1200"));
        w.MarkCalls();
        w.Click("上架");
        const FakeCall on = w.ExpectCall("/api/v1/Tyre/on");
        EXPECT_NE(on.json.find(R"("id":"6102")"), std::string::npos) << on.json;
        EXPECT_EQ(on.json.find(R"("id":"6101")"), std::string::npos) << on.json;

        // The tyres in use with their states.
        ExpectIdle(w, stock);
        OpenTyreSheet(w, "使用记录");
        w.Expect("TY26100801");
        HWND uses = w.Grid("TY26100801");
        ASSERT_NE(uses, nullptr);
        w.ExpectRows(uses, 6);
        w.ExpectInRow(uses, RowOf(w, uses, "TY26100801"), "浙A3K821");
        ExpectIdle(w, uses);
        w.TickRow(uses, RowOf(w, uses, "TY26100801"));
        EXPECT_TRUE(w.Enabled(w.Expect("拆下")));
        EXPECT_FALSE(w.Enabled(w.Expect("取消报废")));
        w.SavePng(w.Root(uses), "fleet-tyre-uses");

        // A stock entry verified.
        OpenTyreSheet(w, "入库记录");
        w.Expect("RK6502");
        HWND entries = w.Grid("RK6502");
        ASSERT_NE(entries, nullptr);
        ExpectIdle(w, entries);
        w.TickRow(entries, RowOf(w, entries, "RK6502"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/v1/TyreInList/verify");
        EXPECT_NE(verify.json.find(R"("id":"6502")"), std::string::npos) << verify.json;
        w.SavePng(w.Root(entries), "fleet-tyre-entries");
    });
}

} // namespace fleet_tyres_walk
