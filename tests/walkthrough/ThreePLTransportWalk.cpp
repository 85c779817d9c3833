// 运输管理 of a 3PL project account: the workspace's transports without tick boxes; the buttons
// follow the current row's state, a transport on the road is invalidated after the question,
// and the state filter offers the delivery states.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/ThreePLOrderSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Shows: as demo3pl, 运输管理's buttons follow the current transport; a working one is voided
TEST(ThreePLTransportWalk, TheButtonsFollowTheCurrentTransportAndAWorkingOneIsInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        w.OpenTile("运输管理");
        (void)w.Expect("浙A5D128");
        HWND grid = w.Grid("浙A5D128");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        (void)w.ExpectCall("/api/v1/transport/query");
        ExpectIdle(w, grid);
        // Nothing is current yet: every button is off.
        for (const char* caption : {"作废", "删除", "到货确认", "取消到货", "审核", "取消审核"})
            EXPECT_FALSE(w.Enabled(ThreePLButton(w, caption))) << caption;

        w.Click("沪B7K902", grid);
        w.ExpectEnabled("作废");
        // Without arrival paths the arrival buttons stay off on a working transport too.
        EXPECT_FALSE(w.Enabled(ThreePLButton(w, "到货确认")));
        EXPECT_FALSE(w.Enabled(ThreePLButton(w, "取消到货")));
        EXPECT_FALSE(w.Enabled(ThreePLButton(w, "删除")));
        w.SavePng(w.Root(grid), "threepl-transports");
        // Arrival is not confirmed from this page: the click asks nothing and sends nothing.
        w.MarkCalls();
        w.ClickAt(ThreePLButton(w, "到货确认").Centre());
        w.ClickAt(ThreePLButton(w, "作废").Centre());
        HWND ask = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        w.Click("是", ask);
        const FakeCall invalid = w.ExpectCall("/api/v1/transport/invalid");
        EXPECT_NE(invalid.json.find(R"("id":"8602")"), std::string::npos) << invalid.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/transport/arrived").empty());
        ExpectIdle(w, grid);
        w.ExpectEnabled("删除");
    });
}

} // namespace
