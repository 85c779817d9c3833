// 短驳记录 driven by ticks and buttons: two working runs ticked arrive through the arrival dialog
// and are called back after the count question; the current delivery run is refused and verified;
// the current pickup run is invalidated after its question and then deleted. With the loaded
// step the button row ends short of the layout tools, 调整界面 opens the column chooser and
// 锁定界面 saves the grid's layout, and the query bar narrows the runs by number and by state
// until 清除.

#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

void DrayageConfirm(Walkthrough& w, const std::string& question)
{
    w.Click("是", w.Root(w.Expect(question).window));
}

// Shows: 短驳记录 arrives ticked runs and undoes it; a run is refused, verified, voided and deleted
TEST(DrayageRunListWalk, TickedRunsArriveAndComeBackAndTheCurrentOnesAreRefusedVerifiedInvalidatedAndDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("短驳记录");
        HWND grid = w.Grid("TH2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);

        // Both working runs ticked arrive with the time the arrival dialog confirms.
        w.TickRow(grid, RowOf(w, grid, "TH2612180001"));
        w.TickRow(grid, RowOf(w, grid, "SH2612180002"));
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.SavePng(arrival, "evidence77_run_arrival");
        w.Click("确定", arrival);
        const FakeCall arrived = w.ExpectCall("/api/arrivedRZDrayageOrder");
        for (const char* id : {R"("id":"80101")", R"("id":"80102")"})
            EXPECT_NE(arrived.json.find(id), std::string::npos) << arrived.json;
        EXPECT_NE(arrived.json.find(R"("arrived_time":"20)"), std::string::npos) << arrived.json;
        EXPECT_EQ(arrived.json.find(R"("id":"80104")"), std::string::npos) << arrived.json;

        // Still ticked, both come back after the question that counts them.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消到货", page);
        DrayageConfirm(w, "您确认要对选择的2票做【取消到货】操作吗？");
        const FakeCall back = w.ExpectCall("/api/unarrivedRZDrayageOrder");
        for (const char* id : {R"("id":"80101")", R"("id":"80102")"})
            EXPECT_NE(back.json.find(id), std::string::npos) << back.json;

        // Unticked, the current delivery run is refused and verified, without a question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "TH2612180001"));
        w.ExpectTicked(grid, RowOf(w, grid, "TH2612180001"), false);
        w.TickRow(grid, RowOf(w, grid, "SH2612180002"));
        w.ExpectTicked(grid, RowOf(w, grid, "SH2612180002"), false);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "SH2612180002")].cells[3].Centre());
        w.MarkCalls();
        w.Click("拒收", page);
        const FakeCall refused = w.ExpectCall("/api/rejectRZDrayageOrder");
        EXPECT_NE(refused.json.find(R"("id":"80102")"), std::string::npos) << refused.json;
        w.ExpectInRow(grid, RowOf(w, grid, "SH2612180002"), "已拒收");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("审核", page);
        const FakeCall verified = w.ExpectCall("/api/verifyRZDrayageOrder");
        EXPECT_NE(verified.json.find(R"("id":"80102")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"80101")"), std::string::npos) << verified.json;
        w.ExpectInRow(grid, RowOf(w, grid, "SH2612180002"), "已审");

        // The current pickup run invalidated after its question, then deleted.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TH2612180001")].cells[3].Centre());
        w.MarkCalls();
        w.Click("作废", page);
        DrayageConfirm(w, "您确认要【作废】所选的1条记录吗？");
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZDrayageOrder");
        EXPECT_NE(invalidated.json.find(R"("id":"80101")"), std::string::npos) << invalidated.json;
        w.ExpectInRow(grid, RowOf(w, grid, "TH2612180001"), "已作废");
        ExpectIdle(w, grid);
        w.SavePng(page, "evidence77_run_list");
        w.MarkCalls();
        w.Click("删除", page);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZDrayageOrder");
        EXPECT_NE(deleted.json.find(R"("id":"80101")"), std::string::npos) << deleted.json;
        EXPECT_EQ(deleted.json.find(R"("id":"80102")"), std::string::npos) << deleted.json;
        w.ExpectGone("TH2612180001", page);
        w.ExpectRows(grid, 3);
    });
}

// Shows: 短驳记录 with the loaded step: 锁定界面 stays clickable; the query bar narrows by 单号 and 状态
TEST(DrayageRunListWalk, WithTheLoadedStepTheLayoutToolsStayClickableAndTheQueryBarNarrowsTheRuns)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeCompanyOptions(walk.Service(), {{"drayage_has_loaded", "1"}});
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("短驳记录");
        HWND grid = w.Grid("TH2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);

        // The whole row, departure included, and nothing over the layout tools.
        for (const char* button : {"发车", "取消发车", "审核", "取消审核", "调整界面", "锁定界面"})
            walk_picture::ExpectButtonClear(w, page, button);
        w.SavePng(page, "drayage_run_list_loaded_step");
        // 调整界面 opens the column chooser for this grid; after it, 锁定界面 saves the layout.
        w.MarkCalls();
        w.Click("调整界面", page);
        w.ChooseMenuItem("调整界面");
        HWND chooser = w.Root(w.Expect("已选列表:").window);
        const FakeCall asked = w.ExpectCall("/api/queryUITableUser");
        EXPECT_NE(asked.json.find(R"("code":"drayage_order_mg_table")"), std::string::npos) << asked.json;
        w.Click("确定", chooser);
        w.ExpectGone("已选列表:");
        w.MarkCalls();
        w.Click("锁定界面", page);
        const FakeCall locked = w.ExpectCall("/api/updateUITableUser");
        EXPECT_NE(locked.json.find(R"("code":"drayage_order_mg_table")"), std::string::npos) << locked.json;

        // By number: the delivery runs only.
        ExpectIdle(w, grid);
        w.TypeInto("单号:", "SH26");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall byNumber = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(byNumber.json.find(R"("number":"SH26")"), std::string::npos) << byNumber.json;
        w.ExpectRows(grid, 2);
        w.ExpectGone("TH2612170003", page);
        w.Expect("SH2612160004", page);
        w.SavePng(page, "drayage_run_list_by_number");

        // 清除, then by state from the 状态 drop-down's arrow (just before the caption 网点:): the
        // delivery states as words after 全部, and the one arrived run.
        ExpectIdle(w, grid);
        w.Click("清除", page);
        const Spot caption = w.Expect("状态:", page);
        const Spot next = w.Expect("网点:", page);
        const POINT arrow{next.box.left - 14, caption.Centre().y};
        w.ClickAt(arrow);
        // The list is a window of its own over the page, which shows 全部 in its other boxes:
        // under a window manager the list shows a moment after the click.
        Spot offered;
        EXPECT_TRUE(w.WaitFor([&] {
            for (const Spot& s : w.Texts())
                if (s.text == "全部" && s.window != nullptr && w.Root(s.window) != page) {
                    offered = s;
                    return true;
                }
            return false;
        }));
        HWND states = offered ? w.Root(offered.window) : nullptr;
        ASSERT_NE(states, nullptr);
        for (const char* word : {"待送货", "送货中", "已送达", "已作废"})
            EXPECT_TRUE(w.Find(word, states)) << platform::GbkToUtf8String(word);
        w.SavePng(states, "drayage_run_list_states");
        // Closed and chosen again through the harness, which waits until the box shows the choice.
        w.Key(VK_ESCAPE);
        w.ExpectGone("待送货", states);
        w.ChooseFromDropDownAt(page, "状态:", arrow, "已送达");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall byState = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(byState.json.find(R"("drayage_order_state":"arrived")"), std::string::npos) << byState.json;
        EXPECT_EQ(byState.json.find(R"("number":"SH26")"), std::string::npos) << byState.json;
        w.ExpectRows(grid, 1);
        w.Expect("TH2612170003", page);
        w.SavePng(page, "drayage_run_list_by_state");

        // 清除 and 查询: every run again.
        ExpectIdle(w, grid);
        w.Click("清除", page);
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall all = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_EQ(all.json.find(R"("drayage_order_state")"), std::string::npos) << all.json;
        w.ExpectRows(grid, 4);
    });
}

} // namespace
