// 数据迁移 from 客户管理: the customer migration opened from its button, 保存 pressed; the service
// started one migration for the login's company and branch, with no dates.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace data_migration_walk
{

// Shows: 客户管理 → 数据迁移 starts a customer migration
TEST(DataMigrationWalk, TheCustomersAreMigratedFromTheCustomerList)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "客户管理");
        HWND grid = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.Click("数据迁移", w.Root(grid));
        const HWND migration = w.Root(w.Expect("迁移客户信息").window);
        w.SavePng(migration, "customer-migration");
        w.MarkCalls();
        w.Click("保存", migration);
        const FakeCall started = w.ExpectCall("/api/transferCustomer");
        EXPECT_NE(started.json.find(
                      R"({"rz_start_date":"","rz_stop_date":"","company_id":"1001","department_id":"7"})"),
                  std::string::npos)
            << started.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return MigrationsStarted(w.Service().RecordStore()).size() == 1; }));
        DismissNotice(w, "保存信息成功!");
        ExpectIdle(w, migration);
        w.Click("退出", migration);
        w.ExpectGone("迁移客户信息");
        EXPECT_EQ(MigrationsStarted(w.Service().RecordStore()),
                  (std::vector<std::string>{"/api/transferCustomer|||1001|7"}));
    });
}

} // namespace data_migration_walk
