// 绑定扫码枪 on 账号管理: the scanner picker offers the company's scanner guns; the one chosen is
// bound to the account.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace basic_data_scanner_walk
{

// Shows: 账号管理 → 绑定扫码枪 picks a scanner gun and binds it to the account
TEST(BasicDataScannerWalk, AScannerGunIsChosenAndBound)
{
    // The account buttons share the caption row of a wide screen.
    UseWalkScreen(1920, 1080);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenMasterTile(w, "账号管理");
        (void)w.ExpectCall("/api/queryAccount");
        HWND grid = w.Grid("zhangwei");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "zhangwei");
        w.MarkCalls();
        w.Click("绑定扫码枪");
        HWND picker = w.Root(w.Expect("扫码枪ID:").window);
        (void)w.ExpectCall("/api/queryScanner");
        w.ChooseFromDropDown(picker, "扫码枪ID:", "SC-0571-11");
        w.SavePng(picker, "scanner-picker");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall bound = w.ExpectCall("/api/bindScanner");
        EXPECT_NE(bound.json.find(R"("scanner_name":"SC-0571-11")"), std::string::npos) << bound.json;
        EXPECT_NE(bound.json.find(R"("username":"zhangwei")"), std::string::npos) << bound.json;
    });
}

} // namespace basic_data_scanner_walk
