// 轮胎管理's tyre dialogs: a stock tyre mounted on a vehicle through 装车, a mounted tyre taken
// off through 拆下 on 使用记录, and a new stock tyre entered through 新建 in 轮胎信息; each saved
// to its own path, the operations with the state they give.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_tyre_operations_walk
{

// Shows: 轮胎管理 → 装车 mounts a stock tyre; 使用记录 → 拆下 takes a mounted one off
TEST(FleetTyreOperationsWalk, AStockTyreIsMountedAndAMountedOneTakenOff)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "轮胎管理");
        w.Expect("LT-29580");
        HWND stock = w.Grid("LT-29580");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        FleetClickRow(w, stock, "LT-29580");
        w.Click("装车", w.Root(stock));
        HWND mount = w.ExpectWindow("装车");
        // The stock tyre it comes from, read-only; the state the operation gives.
        w.Expect("LT-29580", mount);
        w.Expect("杭州驰远轮胎商行", mount);
        w.Expect("马骏", mount);
        w.TypeInto("轮胎编码:", "TY26122901");
        w.ChooseFromDropDown(mount, "所在车辆:", "浙A3K729");
        w.TypeInto("金额:", "2350");
        w.SavePng(mount, "fleet-tyre-mount");
        w.MarkCalls();
        w.Click("保存", mount);
        const FakeCall put = w.ExpectCall("/api/v1/Tyre/put");
        EXPECT_NE(put.json.find(R"("tyre_info_id":"6101")"), std::string::npos) << put.json;
        EXPECT_NE(put.json.find(R"("tyre_number":"TY26122901")"), std::string::npos) << put.json;
        EXPECT_NE(put.json.find(R"("tyre_state":"tyre_on")"), std::string::npos) << put.json;
        EXPECT_NE(put.json.find(FleetUtf8(u8"浙A3K729")), std::string::npos) << put.json;
        EXPECT_EQ(put.json.find(R"("id":)"), std::string::npos) << put.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", mount);
        w.ExpectGone("所在车辆:");

        // On 使用记录 a mounted tyre is taken off: its usage record goes back to the stock state.
        FleetOpenTab(w, w.Root(stock), "轮胎库存", "使用记录");
        w.Expect("TY26100801");
        HWND uses = w.Grid("TY26100801");
        ASSERT_NE(uses, nullptr);
        ExpectIdle(w, uses);
        w.TickRow(uses, RowOf(w, uses, "TY26100801"));
        FleetClickRow(w, uses, "TY26100801");
        ASSERT_TRUE(w.Enabled(w.Expect("拆下", w.Root(uses))));
        w.Click("拆下", w.Root(uses));
        HWND off = w.ExpectWindow("拆下");
        w.Expect("TY26100801", off);
        w.TypeInto("里程:", "86200");
        w.SavePng(off, "fleet-tyre-remove");
        w.MarkCalls();
        w.Click("保存", off);
        const FakeCall removed = w.ExpectCall("/api/v1/Tyre/remove");
        EXPECT_NE(removed.json.find(R"("id":"6301")"), std::string::npos) << removed.json;
        EXPECT_NE(removed.json.find("86200"), std::string::npos) << removed.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", off);
        w.ExpectGone("里程:");
        // The service gave the record its new state; the list shows it after a query.
        ExpectIdle(w, uses);
        w.MarkCalls();
        w.Click("查询", w.Root(uses));
        (void)w.ExpectCall("/api/v1/TyreList/query");
        ExpectIdle(w, uses);
        w.ExpectInRow(uses, RowOf(w, uses, "TY26100801"), "在库");
    });
}

// Shows: 轮胎管理 → 新建 enters a stock tyre in 轮胎信息 and lists it
TEST(FleetTyreOperationsWalk, ANewStockTyreIsEnteredAndListed)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "轮胎管理");
        w.Expect("LT-29580");
        HWND stock = w.Grid("LT-29580");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        w.Click("新建", w.Root(stock));
        HWND info = w.ExpectWindow("轮胎信息");
        w.Expect("马骏", info);
        w.TypeInto("商品编码:", "LT-31580");
        w.TypeInto("商品名称:", "玲珑轮胎");
        w.TypeInto("规格:", "315/80R22.5");
        w.TypeInto("单价:", "1890");
        w.SavePng(info, "fleet-tyre-info-new");
        w.MarkCalls();
        w.Click("保存", info);
        const FakeCall saved = w.ExpectCall("/api/v1/Tyre/insert");
        EXPECT_NE(saved.json.find(R"("number":"LT-31580")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(FleetUtf8(u8"玲珑轮胎")), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", info);
        w.ExpectGone("单价:");
        // The stock list takes the new tyre in.
        w.Expect("LT-31580", w.Root(stock));
        w.ExpectInRow(stock, RowOf(w, stock, "LT-31580"), "玲珑轮胎");
    });
}

} // namespace fleet_tyre_operations_walk
