// The fleet's records from the fleet group: 违章管理 with a violation entered, one verified and
// one invalidated.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace fleet_records_walk
{

TEST(FleetRecordsWalk, ViolationsAreListedEnteredVerifiedAndInvalidated)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "违章管理");
        w.Expect("3301061234567801");
        HWND grid = w.Grid("3301061234567801");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "3301061234567803"), "浙D2B617");
        w.SavePng(w.Root(grid), "fleet-violations");

        // A new violation: its department is the user's.
        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("违章信息");
        w.TypeInto("处罚决定书号:", "3301061234567899");
        w.TypeInto("违法代码:", "1345");
        w.TypeInto("罚分:", "3");
        w.TypeInto("罚款:", "200");
        w.SavePng(editor, "fleet-violation-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertViolation");
        EXPECT_NE(saved.json.find(R"("notice_number":"3301061234567899")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("department_id":"")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("fine":200)"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("处罚决定书号:");

        // One ticked violation verified.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "3301061234567802"));
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        if (w.Find("是"))
            w.Click("是");
        const FakeCall verify = w.ExpectCall("/api/verifyViolation");
        EXPECT_NE(verify.json.find(R"("81002")"), std::string::npos) << verify.json;

        // The current row invalidated after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "3301061234567802"));
        FleetClickRow(w, grid, "3301061234567801");
        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/invalidViolation");
        EXPECT_NE(invalid.json.find(R"("81001")"), std::string::npos) << invalid.json;
    });
}

} // namespace fleet_records_walk
