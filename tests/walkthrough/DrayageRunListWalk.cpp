// 短驳记录 driven by ticks and buttons: two working runs ticked arrive through the arrival dialog
// and are called back after the count question; the current delivery run is refused and verified;
// the current pickup run is invalidated after its question and then deleted.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

void DrayageConfirm(Walkthrough& w, const std::string& question)
{
    w.Click("是", w.Root(w.Expect(question).window));
}

TEST(DrayageRunListWalk, TickedRunsArriveAndComeBackAndTheCurrentOnesAreRefusedVerifiedInvalidatedAndDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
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

} // namespace
