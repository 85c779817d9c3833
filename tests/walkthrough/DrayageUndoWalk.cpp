// The drayage list pages' steps and their undoing, with real clicks on a company whose runs are
// loaded before they leave: on 短驳记录 a pickup run is emptied and put back, called back and
// departed again, a delivery run refused and taken back, a verified run unverified; on 短驳明细
// (demov1) a delivery line is refused and taken back, an arrived line called back, a line's run
// called back and departed, its button row clear of the layout tools; on 配送中心's 配送记录 a
// pickup line is emptied and put back. Each step checks the button it clicks was offered, what
// the service received and what the row shows after the answer.

#include "tests/walkthrough/CompanyOptionSteps.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceDrayage.h"

#include <gtest/gtest.h>

#include <string>

namespace drayage_undo_walk
{

// One click on a row's button: the row made current, the button, the dialog it opens (a text of
// it; null: none) and confirms, the path, the id and the time field posted (null: none), and what
// the row shows afterwards (or, with `gone`, no longer shows).
struct RowStep {
    const char* row;
    const char* button;
    const char* dialogText;
    const char* path;
    const char* postedId;
    const char* postedTime;
    const char* shownAfter;
    bool gone = false;
};

void WalkSteps(Walkthrough& w, HWND grid, const RowStep* steps, size_t count)
{
    HWND page = w.Root(grid);
    for (size_t i = 0; i < count; ++i) {
        const RowStep& step = steps[i];
        SCOPED_TRACE(Utf8(std::string(step.row) + " " + step.button));
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, step.row)].cells[3].Centre());
        w.ExpectEnabled(step.button, page);
        w.MarkCalls();
        w.Click(step.button, page);
        if (step.dialogText != nullptr) {
            HWND dialog = w.Root(w.Expect(step.dialogText).window);
            w.Click("确定", dialog);
        }
        const FakeCall posted = w.ExpectCall(step.path);
        EXPECT_NE(posted.json.find(std::string(R"("id":")") + step.postedId + "\""), std::string::npos)
            << posted.json;
        if (step.postedTime != nullptr) {
            EXPECT_NE(posted.json.find("\"" + std::string(step.postedTime) + R"(":"20)"), std::string::npos)
                << posted.json;
        }
        if (!step.gone) {
            w.ExpectInRow(grid, RowOf(w, grid, step.row), step.shownAfter);
            continue;
        }
        EXPECT_TRUE(w.WaitFor([&] { return !w.Rows(grid)[RowOf(w, grid, step.row)].Has(step.shownAfter); }))
            << "the row still shows " << Utf8(step.shownAfter);
    }
}

void ServeLoadedStep(Walkthrough& w)
{
    ServeCompanyOptions(w.Service(), {{"drayage_has_loaded", "1"}});
}

// Shows: 短驳记录 with runs loaded first: runs emptied, refused, unverified, called back, each undone
TEST(DrayageUndoWalk, RunsAreEmptiedRefusedUnverifiedAndCalledBackAndEachStepIsUndone)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeLoadedStep(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("短驳记录");
        HWND grid = w.Grid("TH2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        for (const char* shown : {"发车", "取消发车", "取消放空", "取消拒收", "取消审核"})
            w.Expect(shown, w.Root(grid));
        const RowStep steps[] = {
            {"TH2612180001", "放空", nullptr, "/api/cancelRZDrayageOrder", "80101", nullptr, "已放空"},
            {"TH2612180001", "取消放空", nullptr, "/api/uncancelRZDrayageOrder", "80101", nullptr, "运输中"},
            {"SH2612180002", "拒收", nullptr, "/api/rejectRZDrayageOrder", "80102", nullptr, "已拒收"},
            {"SH2612180002", "取消拒收", nullptr, "/api/unrejectRZDrayageOrder", "80102", nullptr, "运输中"},
            {"TH2612170003", "取消审核", nullptr, "/api/unverifyRZDrayageOrder", "80103", nullptr, "已审",
             true},
            {"TH2612180001", "取消发车", nullptr, "/api/undepartRZDrayageOrder", "80101", nullptr, "已装车"},
            {"TH2612180001", "发车", "发车时间:", "/api/departRZDrayageOrder", "80101", "dispatch_time",
             "运输中"},
        };
        WalkSteps(w, grid, steps, std::size(steps));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "drayage_undo_runs");
    });
}

// Shows: 短驳明细 (demov1): lines refused, called back and departed, each step undone
TEST(DrayageUndoWalk, V1LinesAreRefusedCalledBackAndDepartedAndEachStepIsUndone)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    ServeLoadedStep(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1", "demo123");
        w.OpenTile("短驳明细");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        const RowStep steps[] = {
            {"HZ2612170023", "拒收", nullptr, "/api/v1/rejectRZDrayage", "92003", nullptr, "已拒收"},
            {"HZ2612170023", "取消拒收", nullptr, "/api/v1/unrejectRZDrayage", "92003", nullptr, "运输中"},
            {"HZ2612150024", "取消到货", "取消到货确认", "/api/v1/unarrivedRZDrayage", "92004", nullptr,
             "运输中"},
            // A line's run is called back and departed: the run's id goes, not the line's.
            {"HZ2612150021", "取消发车", nullptr, "/api/undepartRZDrayageOrder", "80101", nullptr, "已装车"},
            {"HZ2612150021", "发车", "发车时间:", "/api/departRZDrayageOrder", "80101", "dispatch_time",
             "运输中"},
        };
        WalkSteps(w, grid, steps, std::size(steps));
        ExpectIdle(w, grid);
        // With the departure buttons the whole row still ends short of the layout tools.
        for (const char* button : {"取消审核", "修改卸货时间", "打印", "调整界面", "锁定界面"})
            walk_picture::ExpectButtonClear(w, w.Root(grid), button);
        w.SavePng(w.Root(grid), "drayage_undo_v1_lines");
    });
}

// Shows: 配送记录 of a centre with pickup runs empties a pickup line and puts it back
TEST(DrayageUndoWalk, TheCentresPickupLineIsEmptiedAndPutBack)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // A centre that also runs pickups: its lines are every line of the branch's runs.
    FakeService& service = walk.Service();
    service.ServePath("/api/queryDCDrayageOrderRelateGoods", [&service](const CAPPParamItem& params) {
        return DrayageGoodsAnswer(service.RecordStore(), "/api/queryRZDrayageOrderRelateGoods", params);
    });
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("配送中心");
        w.Click("配送记录");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        const RowStep steps[] = {
            {"HZ2612150021", "放空", nullptr, "/api/cancelRZDrayageOrderRelateGoods", "92001", nullptr,
             "已放空"},
            {"HZ2612150021", "取消放空", nullptr, "/api/uncancelRZDrayageOrderRelateGoods", "92001", nullptr,
             "运输中"},
        };
        WalkSteps(w, grid, steps, std::size(steps));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "drayage_undo_centre");
    });
}

} // namespace drayage_undo_walk
