// 运输管理: the branch's transports of the last days with their buttons by the acting rows; a
// loaded transport departs after the departure dialog, ticked rows are verified where they are
// not yet, and a working one is invalidated from the row menu after its question.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

bool TransportToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

HWND OpenTransports(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    w.MarkCalls();
    w.OpenTile("运输管理");
    (void)w.ExpectCall("/api/v1/transport/query");
    HWND grid = w.Grid("YS2612180001");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 8);
    ExpectIdle(w, grid);
    return grid;
}

// Shows: 运输管理: 发车 records a departure through its dialog, and 审核 verifies the ticked ones
TEST(TransportsWalk, ButtonsFollowTheChosenTransportsWhichDepartAndAreVerified)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransports(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.Expect("运输记录:", page);
        w.Expect("浙A·T6101", grid);

        // A loaded, unverified transport: it may leave, be invalidated, tracked and verified.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612180001")].cells.back().Centre());
        ExpectIdle(w, grid);
        struct {
            const char* caption;
            bool on;
        } const loaded[] = {{"新建", true},      {"作废", true},     {"删除", false},     {"发车", true},
                            {"取消发车", false}, {"运输跟踪", true}, {"到货确认", false}, {"取消到货", false},
                            {"审核", true},      {"取消审核", false}};
        for (const auto& button : loaded)
            EXPECT_EQ(TransportToolOn(w, page, button.caption), button.on) << button.caption;
        w.SavePng(page, "transports");

        w.MarkCalls();
        w.Click("发车", page);
        HWND departure = w.ExpectWindow("发车信息");
        ASSERT_NE(departure, nullptr);
        w.Click("确定", departure);
        const FakeCall departed = w.ExpectCall("/api/v1/transport/depart");
        EXPECT_NE(departed.json.find(R"("id":"86101")"), std::string::npos) << departed.json;
        EXPECT_NE(departed.json.find(R"("dispatch_time":")"), std::string::npos) << departed.json;

        // Two working transports ticked, one of them verified: both verbs are offered, and 审核
        // sends only the one not yet verified.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "YS2612180002"));
        w.TickRow(grid, RowOf(w, grid, "YS2612170003"));
        ExpectIdle(w, grid);
        EXPECT_TRUE(TransportToolOn(w, page, "审核"));
        EXPECT_TRUE(TransportToolOn(w, page, "取消审核"));
        EXPECT_TRUE(TransportToolOn(w, page, "到货确认"));
        EXPECT_FALSE(TransportToolOn(w, page, "发车"));
        w.MarkCalls();
        w.Click("审核", page);
        const FakeCall verified = w.ExpectCall("/api/v1/transport/verify");
        EXPECT_NE(verified.json.find(R"("id":"86102")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"86103")"), std::string::npos) << verified.json;
        EXPECT_NE(verified.json.find(R"("department_id")"), std::string::npos) << verified.json;
        w.SavePng(page, "transports-verified");
    });
}

// Shows: 运输管理's row menu 作废 voids a working transport
TEST(TransportsWalk, AWorkingTransportIsInvalidatedFromTheRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransports(w);
        ASSERT_NE(grid, nullptr);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612180002")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.RightClick("YS2612180002", grid);
        // Owner-drawn entries carry their mark: "√  " offered, "×  " greyed.
        w.ChooseMenuItem("√  作废");
        HWND ask = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        w.MarkCalls();
        w.Click("是", ask);
        const FakeCall invalid = w.ExpectCall("/api/v1/transport/invalid");
        EXPECT_NE(invalid.json.find(R"("id":"86102")"), std::string::npos) << invalid.json;
        // The row comes back invalidated: now it may only be deleted.
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);
        w.ExpectEnabled("删除", page);
        EXPECT_FALSE(TransportToolOn(w, page, "作废"));
        EXPECT_FALSE(TransportToolOn(w, page, "到货确认"));
    });
}

} // namespace
