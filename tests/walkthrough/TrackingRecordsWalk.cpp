// 跟踪记录 and 轨迹记录: the waybills' tracking events listed, asked for as waybill events only;
// the track requests listed, Enter on one opening its transport's track page on the service's
// web host, and a request whose transport id is no plain number opening nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace tracking_records_walk
{

// What the page asked the desktop to open, instead of opening it.
std::mutex g_trackOpenedLock;
std::vector<std::string> g_trackOpened;

bool NoteTrackOpened(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_trackOpenedLock);
    g_trackOpened.push_back(argv.empty() ? std::string() : argv.back());
    return true;
}

std::vector<std::string> TrackOpened()
{
    std::lock_guard<std::mutex> lock(g_trackOpenedLock);
    return g_trackOpened;
}

void EnterOnRow(Walkthrough& w, HWND grid, const char* text)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells.back().Centre());
    w.Key(VK_RETURN);
}

// Shows: 跟踪记录 lists the waybills' events
TEST(TrackingRecordsWalk, TheTrackingListShowsTheWaybillsEvents)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "跟踪记录");
        const FakeCall query = w.ExpectCall("/api/queryTrack");
        EXPECT_NE(query.json.find(R"("order_type":"s_order")"), std::string::npos) << query.json;
        HWND grid = w.Grid("HZ2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        HWND page = w.Root(grid);
        for (const char* caption :
             {"跟踪时间从:", "跟踪记录:", "查询", "清除", "导出EXCEL", "杭州总部发车", "浙A82K61"})
            w.Expect(caption, page);
        // Each event's kind reads as a word.
        const std::vector<GridRow> rows = w.Rows(grid);
        for (const auto& [event, kind] :
             {std::pair{"车辆到达上海嘉定分拨中心", "到达"}, std::pair{"途经嘉兴服务区", "在途"},
              std::pair{"收货人刘伟签收", "签收"}})
            EXPECT_EQ(
                platform::GbkToUtf8String(CellUnder(w, grid, rows[RowOf(w, grid, event)], "操作类型").text),
                platform::GbkToUtf8String(kind))
                << platform::GbkToUtf8String(event);
        w.SavePng(page, "tracking-list");
        // Asked again, it still names the waybills' events.
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall again = w.ExpectCall("/api/queryTrack");
        EXPECT_NE(again.json.find(R"("order_type":"s_order")"), std::string::npos) << again.json;
    });
}

// Shows: 轨迹记录: Enter opens a transport's track page only for a plain transport id
TEST(TrackingRecordsWalk, EnterOpensTheTrackPageOnlyForAPlainTransportId)
{
    UseWalkScreen(1600, 900);
    {
        std::lock_guard<std::mutex> lock(g_trackOpenedLock);
        g_trackOpened.clear();
    }
    platform::SetShellLauncher(&NoteTrackOpened);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "轨迹记录");
        (void)w.ExpectCall("/api/queryTrackingRd");
        HWND grid = w.Grid("T2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        HWND page = w.Root(grid);
        for (const char* caption : {"开始时间:", "轨迹获取记录:", "车辆未入网", "导出EXCEL"})
            w.Expect(caption, page);
        w.SavePng(page, "tracking-records");

        EnterOnRow(w, grid, "T2612180001");
        ASSERT_TRUE(w.WaitUntil([] { return !TrackOpened().empty(); })) << "no track page opened";
        const std::string opened = TrackOpened().front();
        const std::string tail = "/track/tracking.html?track_id=71001";
        EXPECT_EQ(opened.substr(0, 7), "http://") << opened;
        EXPECT_EQ(opened.substr(opened.size() - tail.size()), tail) << opened;

        // A transport id carrying more than a number, and none at all: nothing opens.
        EnterOnRow(w, grid, "T2612160004");
        EnterOnRow(w, grid, "T2612150002");
        w.ExpectRows(grid, 4);
        EXPECT_EQ(TrackOpened().size(), 1U);
        // Nor can a cell be typed into.
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "T2612180001")].cells[1].Centre());
        w.Type("X");
        w.ExpectGone("T2612180001X", page);
    });
    platform::SetShellLauncher(nullptr);
}

} // namespace tracking_records_walk
