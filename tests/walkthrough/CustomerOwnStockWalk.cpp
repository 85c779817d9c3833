// A customer's own login: 库存管理 lists the stock of its own customer only, as the service
// narrows the list by the session's account, while the staff's login lists every customer's.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace customer_own_stock_walk
{

// Shows: 库存管理 under a customer's own login lists only that customer's goods
TEST(CustomerOwnStockWalk, ACustomersLoginSeesOnlyItsOwnStock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("hengda");
        w.MarkCalls();
        OpenFarTile(w, "库存管理");
        (void)w.ExpectCall("/api/queryWMSStock");
        // 杭州恒达纺织's cotton yarn and belts; 宁波海润电器's appliances (DQ-2201) and the belts
        // stored under 海润's account (HR-2001) are not its own.
        HWND grid = w.Grid("SP-1003");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Expect("HD-DT150", w.Root(grid));
        for (const char* other : {"DQ-2201", "DQ-2205", "HR-2001"})
            EXPECT_FALSE(w.Find(other, w.Root(grid))) << other;
        w.SavePng(w.Root(grid), "customer-own-stock");
    });
}

} // namespace customer_own_stock_walk
