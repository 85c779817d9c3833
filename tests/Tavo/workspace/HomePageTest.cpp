// The home page: its figures by width and date, the statistics query for the login department
// and its reply on the chart, the reload on a department change, the handles that slide the
// chart and the tiles away and back, and the series boxes.

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/workspace/HomePageMath.h"
#include "Tavo/workspace/RZHomePage.h"
#include "Tavo/workspace/RZHomePageSubDlg.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

using namespace platform::test;

namespace
{

TEST(HomePageMathTest, TilesChartAndHandlesFollowTheWidth)
{
    struct Case {
        int width;
        int left, right, gap, tileWidth, tileHeight, handleX;
    } cases[] = {
        {1200, 20, 40, 11, 219, 109, 1170},
        // Just past the narrow rule the tiles overlap by 14 pixels, as the rule says.
        {1201, 60, 100, -14, 220, 110, 1111},
        {1260, 60, 100, 0, 220, 110, 1170},
        {1920, 60, 100, 165, 220, 110, 1830},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const HomeGeometry g = ComputeHomeGeometry(c.width, 860);
        EXPECT_EQ(g.leftMargin, c.left);
        EXPECT_EQ(g.rightMargin, c.right);
        EXPECT_EQ(g.gap, c.gap);
        EXPECT_EQ(g.tileWidth, c.tileWidth);
        EXPECT_EQ(g.tileHeight, c.tileHeight);
        EXPECT_EQ(g.handleX, c.handleX);
        EXPECT_EQ(g.chartTop, (860 - 380) / 2 + (860 - 380) / 8);
    }
}

TEST(HomePageMathTest, MonthLabelsAndQueryWindowFollowTheDate)
{
    struct Case {
        int month; // 1 to 12
        const char* start;
        const char* first;
        const char* eleventh; // slot 10: this month
        const char* last;     // slot 11
    } cases[] = {
        {12, "2026-02-01 00:00:00", "二月", "十二月", "一月\n2027"},
        {10, "2025-12-01 00:00:00", "十二月\n2025", "十月", "十一月"},
        {11, "2026-01-01 00:00:00", "一月\n2026", "十一月", "十二月"},
        {3, "2025-05-01 00:00:00", "五月\n2025", "三月", "四月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(HomeQueryStart(c.month - 1, 2026), CString(c.start));
        EXPECT_EQ(HomeMonthLabel(0, c.month - 1, 2026), CString(c.first));
        EXPECT_EQ(HomeMonthLabel(10, c.month - 1, 2026), CString(c.eleventh));
        EXPECT_EQ(HomeMonthLabel(11, c.month - 1, 2026), CString(c.last));
        EXPECT_EQ(HomeMonthSlot(c.month, c.month - 1), 10);
    }
    EXPECT_EQ(HomeQueryStop(2026, 12, 5), CString("2026-12-05 23:59:59"));
    EXPECT_DOUBLE_EQ(HomeTenThousands("123456"), 12.3456);
    EXPECT_DOUBLE_EQ(HomeTenThousands("5"), 0.0005);
    EXPECT_DOUBLE_EQ(HomeTenThousands("abc"), 0.0);
}

constexpr const char* kMonthlyReply =
    R"({"code":"0","S_ORDER_MONTHLY":[{"month":"12","count":"380","total_fee":"123456","v_total_fee":"98000"},)"
    R"({"month":"11","count":"352","total_fee":"1104500","v_total_fee":"1002000"},)"
    R"({"month":"2","count":"120","total_fee":"40000","v_total_fee":"0"}]})";

class HomePageTest : public WorkspaceFixture
{
  protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        bus.RegisterAllEvents();
        theEventManager = &bus;
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        theApiClient = &client;
        session->departmentId = "12";
        session->loggedInMark = true;
    }
    void TearDown() override
    {
        client.Stop();
        if (page && page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        page.reset();
        theApiClient = nullptr;
        theEventManager = nullptr;
        WorkspaceFixture::TearDown();
    }
    void Open(int width = 1400, int height = 860)
    {
        page = std::make_unique<CRZHomePage>();
        page->SetDialogSize(width, height);
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->ShowWindow(SW_SHOW);
        ASSERT_NE(page->GetStatistics(), nullptr);
        page->GetStatistics()->m_animate = false;
    }
    std::vector<FakeCall> Queries() { return fake.CallsTo(kHomeQueryPath); }
    bool WaitForQueries(size_t count)
    {
        return PumpUntil([&] { return Queries().size() >= count; }, 10000);
    }
    CRZHomePageSubDlg& Statistics() { return *page->GetStatistics(); }
    std::vector<std::pair<int, float>> Points(int series)
    {
        std::vector<std::pair<int, float>> points;
        for (const ChartPoint& p : Statistics().GetChart().GetSeries(series)->points)
            points.emplace_back(p.x, p.value);
        return points;
    }
    bool HandleShown(const char* name)
    {
        const CControlItem* item = Statistics().FindItem(name);
        return item != nullptr && item->window != nullptr && (item->window->GetStyle() & WS_VISIBLE) != 0;
    }
    void Press(const char* name)
    {
        Statistics().SendMessage(WM_COMMAND, static_cast<WPARAM>(Statistics().FindItem(name)->id), 0);
    }

    CRZEventManager bus;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    std::unique_ptr<CRZHomePage> page;
};

TEST_F(HomePageTest, AsksForTheLoginDepartmentsMonthsAndPlotsTheReply)
{
    PinnedWallClock clock(2026, 12, 15);
    fake.QueueJson(kMonthlyReply);
    Open();
    EXPECT_EQ(page->GetDialogId(), kHomePageId);
    ASSERT_TRUE(WaitForQueries(1));
    const std::string sent = Queries()[0].json;
    EXPECT_NE(sent.find(R"("department_id":"12")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("rz_start_time":"2026-02-01 00:00:00")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("rz_stop_time":"2026-12-15 23:59:59")"), std::string::npos) << sent;
    ASSERT_TRUE(PumpUntil([&] { return Points(0).size() == 3; }, 10000));
    EXPECT_EQ(Points(0), (std::vector<std::pair<int, float>>{{0, 120.0F}, {9, 352.0F}, {10, 380.0F}}));
    EXPECT_EQ(Points(1), (std::vector<std::pair<int, float>>{{0, 4.0F}, {9, 110.45F}, {10, 12.3456F}}));
    EXPECT_EQ(Points(2).back(), (std::pair<int, float>{10, 9.8F}));
    // Eleven months back from December: the labels run from February to January of next year.
    EXPECT_EQ(Statistics().GetChart().m_xLabels.front(), CString("二月"));
    EXPECT_EQ(Statistics().GetChart().m_xLabels.back(), CString("一月\n2027"));
}

TEST_F(HomePageTest, ReloadsWhenTheDepartmentChangesAndKeepsPointsWithoutMonthlyRows)
{
    PinnedWallClock clock(2026, 12, 15);
    fake.QueueJson(kMonthlyReply);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return Points(0).size() == 3; }, 10000));
    session->departmentId = "31";
    fake.QueueJson(R"({"code":"0","items":[]})");
    ASSERT_TRUE(bus.Publish("event_department_changed", 0, 0, nullptr));
    ASSERT_TRUE(WaitForQueries(2));
    EXPECT_NE(Queries()[1].json.find(R"("department_id":"31")"), std::string::npos);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Points(0).size(), 3u); // a reply without the monthly rows changes nothing
}

// Status counts as the service sends them beside the monthly rows; one malformed, one missing.
constexpr const char* kStatusReply =
    R"({"code":"0","S_ORDER_STATUS":{"waiting":"38","working":"126","under_way_vehicle":"17",)"
    R"("under_way_transfer":"4x","receipt_unsigned":"23","receipt_unreceived":"61",)"
    R"("receipt_unreturned":"9","s_order_unverified":"154","transport_unverified":"012"},)"
    R"("S_ORDER_MONTHLY":[{"month":"12","count":"380","total_fee":"123456","v_total_fee":"98000"}]})";

TEST_F(HomePageTest, TilesShowTheStatusFiguresBesideTheirLabels)
{
    PinnedWallClock clock(2026, 12, 15);
    fake.QueueJson(kStatusReply);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return Points(0).size() == 1; }, 10000));
    ProcessEvents();
    const std::vector<HomeTile>& tiles = Statistics().GetTiles();
    struct Line {
        size_t tile;
        int line;
        const char* value;
    };
    const Line expected[] = {{0, 0, "38"}, {1, 0, "126"}, {2, 0, "17"},  {2, 1, ""},   {3, 0, "23"},
                             {3, 1, "61"}, {3, 2, "9"},   {4, 0, "154"}, {4, 1, "12"}, {4, 2, ""}};
    for (const Line& e : expected) {
        SCOPED_TRACE(std::string(tiles[e.tile].name.str()) + " line " + std::to_string(e.line));
        EXPECT_EQ(tiles[e.tile].lines[e.line].value, CString(e.value));
    }

    // As drawn: grey figures left of the label column, and a white gap where a figure is empty.
    const Snapshot shot = RenderWindow(Statistics().GetSafeHwnd());
    const char* folder = std::getenv("TAVO_SHOT_DIR");
    TempDir dir;
    const std::string path = (folder != nullptr ? std::string(folder) + "/" : dir.Path()) + "home-tiles.png";
    EXPECT_TRUE(shot.SavePng(path.c_str())) << path;
    const auto valueArea = [&](size_t tile, int line) {
        CRect r = tiles[tile].lines[line].rect;
        r.right -= tiles[tile].labelWidth;
        r.OffsetRect(tiles[tile].rect.left, tiles[tile].rect.top);
        return r;
    };
    const auto textPixels = [&](const CRect& r) {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = shot.Pixel(x, y);
                count += GetRValue(c) < 200 && GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)
                             ? 1
                             : 0;
            }
        return count;
    };
    for (const Line& e : expected) {
        SCOPED_TRACE(std::string(tiles[e.tile].name.str()) + " line " + std::to_string(e.line));
        if (*e.value != '\0')
            EXPECT_GT(textPixels(valueArea(e.tile, e.line)), 20);
        else
            EXPECT_EQ(shot.CountDifferent(valueArea(e.tile, e.line), RGB(255, 255, 255)), 0);
    }
    // The darkest grey is the figures' colour.
    const CRect first = valueArea(0, 0);
    COLORREF darkest = RGB(255, 255, 255);
    for (int y = first.top; y < first.bottom; ++y)
        for (int x = first.left; x < first.right; ++x)
            darkest = GetRValue(shot.Pixel(x, y)) < GetRValue(darkest) ? shot.Pixel(x, y) : darkest;
    EXPECT_EQ(darkest, RGB(96, 96, 96));

    // A reply without the counts leaves the figures shown.
    fake.QueueJson(kMonthlyReply);
    Statistics().OnQuery(0, 0);
    ASSERT_TRUE(WaitForQueries(2));
    ASSERT_TRUE(PumpUntil([&] { return Points(0).size() == 3; }, 10000));
    EXPECT_EQ(tiles[1].lines[0].value, CString("126"));
}

TEST_F(HomePageTest, OfflineAsksNothing)
{
    session->offlineMark = true;
    Open();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(Queries().empty());
    EXPECT_TRUE(Points(0).empty());
}

TEST_F(HomePageTest, TilesStandInARowWithTheirLines)
{
    Open(1200, 860);
    const std::vector<HomeTile>& tiles = Statistics().GetTiles();
    ASSERT_EQ(tiles.size(), 5u);
    const char* names[] = {"waiting", "working", "under_way", "receipt", "balance"};
    const int lines[] = {1, 1, 2, 3, 3};
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(tiles[i].name, CString(names[i]));
        EXPECT_EQ(tiles[i].lineCount, lines[i]);
        EXPECT_EQ(tiles[i].rect,
                  CRect(20 + static_cast<int>(i) * 230, 40, 239 + static_cast<int>(i) * 230, 149));
    }
    EXPECT_EQ(tiles[4].lines[2].label, CString("中转 未核"));
    // Three lines in a 109 pixel tile: rows of 29 from 10, right of the 60 pixel picture.
    EXPECT_EQ(tiles[3].lines[1].rect, CRect(60 + 219 / 20 + 4, 39, 219 - 219 / 40, 68));
}

TEST_F(HomePageTest, HandlesSlideThePartsAwayAndBack)
{
    Open();
    CRZHomePageSubDlg& statistics = Statistics();
    EXPECT_TRUE(HandleShown("table_hide"));
    EXPECT_FALSE(HandleShown("table_show"));
    EXPECT_TRUE(HandleShown("box_hide"));
    EXPECT_FALSE(HandleShown("box_show"));
    ChartSeries* income = statistics.GetChart().GetSeries(1);
    income->legend->SetCheck(FALSE, TRUE);
    ProcessEvents();
    EXPECT_EQ(income->visible, 0);

    Press("table_hide");
    EXPECT_FALSE(statistics.IsChartShown());
    EXPECT_TRUE(HandleShown("table_show"));
    EXPECT_FALSE(HandleShown("table_hide"));
    EXPECT_FALSE(income->legend->IsWindowVisible());
    Press("table_show");
    EXPECT_TRUE(statistics.IsChartShown());
    EXPECT_TRUE(income->legend->IsWindowVisible());
    EXPECT_FALSE(income->legend->GetCheck()); // the tick it had before

    Press("box_hide");
    EXPECT_FALSE(statistics.AreTilesShown());
    EXPECT_TRUE(HandleShown("box_show"));
    Press("box_show");
    EXPECT_TRUE(statistics.AreTilesShown());
    EXPECT_TRUE(HandleShown("box_hide"));
}

TEST_F(HomePageTest, SlidesRunFrameByFrameOnTheTimer)
{
    Open();
    CRZHomePageSubDlg& statistics = Statistics();
    statistics.m_animate = true;
    Press("table_hide");
    EXPECT_TRUE(statistics.IsAnimating());
    EXPECT_TRUE(statistics.IsChartShown()); // the page is not blocked while it slides
    for (int frame = 0; frame < 31; ++frame) {
        AdvanceClock(20);
        ProcessEvents();
    }
    EXPECT_TRUE(statistics.IsAnimating());
    AdvanceClock(20);
    ProcessEvents();
    EXPECT_FALSE(statistics.IsAnimating());
    EXPECT_FALSE(statistics.IsChartShown());
    Press("table_show");
    for (int frame = 0; frame < 31; ++frame) {
        AdvanceClock(20);
        ProcessEvents();
    }
    EXPECT_FALSE(statistics.IsAnimating());
    EXPECT_TRUE(statistics.IsChartShown());
}

TEST_F(HomePageTest, HoverFindsVisibleSeriesPointsOnly)
{
    PinnedWallClock clock(2026, 12, 15);
    fake.QueueJson(kMonthlyReply);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return Points(0).size() == 3; }, 10000));
    CLineChart& chart = Statistics().GetChart();
    ChartSeries* count = chart.GetSeries(0);
    CPoint at;
    ASSERT_TRUE(chart.PointPosition(*count, count->points.back(), at));
    Statistics().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x + 8, at.y - 8));
    EXPECT_EQ(Statistics().GetHoveredSeries(), 0);
    Statistics().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x + 9, at.y));
    EXPECT_EQ(Statistics().GetHoveredSeries(), -1);
    count->legend->SetCheck(FALSE, TRUE);
    ProcessEvents();
    Statistics().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_NE(Statistics().GetHoveredSeries(), 0);
}

} // namespace
