// 数据迁移 from 运单管理 for the counter clerk: the migration opens on the current month, 保存
// starts one migration of that month's waybills for the login's company and branch.

#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace waybill_migration_walk
{

// Shows: the counter clerk's 运单管理 → 数据迁移 moves the month's waybills over
TEST(WaybillMigrationWalk, TheCounterClerkMigratesTheMonthsWaybills)
{
    UseWalkScreen(1600, 1000);
    // A day in February of a leap year: the range ends on the 29th.
    platform::test::PinnedWallClock clock(2028, 2, 15);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("counter", "demo123");
        w.OpenTile("运单管理");
        HWND grid = w.Grid();
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Click("数据迁移", w.Root(grid));
        const HWND migration = w.Root(w.Expect("迁移运单数据").window);
        w.Expect("开始日期:", migration);
        // The range as drawn, its date boxes read left to right.
        std::string shown;
        for (const Spot& spot : w.Texts())
            if (w.Root(spot.window) == migration)
                shown += spot.text;
        EXPECT_NE(shown.find("开始日期:2028-02-01至2028-02-29"), std::string::npos)
            << platform::GbkToUtf8String(shown);
        w.SavePng(migration, "waybill-migration");
        w.MarkCalls();
        w.Click("保存", migration);
        const FakeCall started = w.ExpectCall("/api/transferShippingOrder");
        EXPECT_NE(started.json.find(R"({"rz_start_date":"2028-02-01","rz_stop_date":"2028-02-29",)"
                                    R"("company_id":"1001","department_id":"7"})"),
                  std::string::npos)
            << started.json;
        DismissNotice(w, "保存信息成功!");
        EXPECT_EQ(MigrationsStarted(w.Service().RecordStore()),
                  (std::vector<std::string>{"/api/transferShippingOrder|2028-02-01|2028-02-29|1001|7"}));
        ExpectIdle(w, migration);
        w.Click("退出", migration);
        w.ExpectGone("迁移运单数据");
    });
}

} // namespace waybill_migration_walk
