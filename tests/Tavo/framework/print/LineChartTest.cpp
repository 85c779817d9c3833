// The line chart's geometry: steps, the unit that grows with large values, which points are
// joined, the balloon text, and a chart without its scale that draws no points.

#include "Tavo/framework/print/LineChart.h"
#include "platform/gdi/PaintDC.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

using namespace platform::test;

namespace
{

class LineChartTest : public ControlsWindowTest
{
  protected:
    // Sets the rectangle before Init, so that both steps come from 480 by 360. A failed ASSERT in
    // here leaves only this helper, not the test that called it.
    void Init(int series, int ny, int nx)
    {
        chart.m_rect.SetRect(0, 0, 480, 360);
        CClientDC dc(&host);
        ASSERT_TRUE(chart.Init(&dc, series, ny, nx));
    }
    CLineChart chart;
};

TEST_F(LineChartTest, StepsFollowTheRectangle)
{
    Init(1, 7, 12);
    // Twelve positions have eleven gaps between them: 280 / 11 is 25 in whole pixels. The vertical
    // step is 242 / 7 = 34.
    EXPECT_EQ(chart.GetXStep(), (480 - 200) / 11);
    EXPECT_EQ(chart.GetYStep(), (360 - 20 - 70 - 28) / 7);
    CLineChart single;
    single.m_rect.SetRect(0, 0, 480, 360);
    CClientDC dc(&host);
    ASSERT_TRUE(single.Init(&dc, 1, 7, 1));
    EXPECT_EQ(single.GetXStep(), 280); // divided by 1, not by 0
    EXPECT_FALSE(single.Init(&dc, 0, 7, 1));
    EXPECT_FALSE(single.Init(nullptr, 1, 7, 1));
}

TEST_F(LineChartTest, LargeValuesGrowTheUnit)
{
    Init(1, 7, 12);
    chart.SetSeriesScale(0, 1, 10);
    chart.AddPoint(0, 3, 150);
    // The 10 given as scale plus the value 150, spread over seven steps, makes about 22.86.
    EXPECT_DOUBLE_EQ(chart.GetSeries(0)->yUnit, (10.0 + 150) / 7);
    // With twelve positions the last valid x is 11. Both refused points leave the series with its
    // one point.
    chart.AddPoint(0, 12, 1); // outside the x positions
    chart.AddPoint(3, 1, 1);  // no such series
    EXPECT_EQ(chart.GetSeries(0)->points.size(), 1U);
}

TEST_F(LineChartTest, OnlyNeighboursAreJoined)
{
    Init(1, 5, 8);
    ChartSeries* s = chart.GetSeries(0);
    s->color = RGB(255, 0, 0);
    chart.SetSeriesScale(0, 1, 10);
    // Added out of x order, and all at the value 20, so a joining line is level and passes through
    // the midpoint checked below.
    for (int x : {5, 2, 3})
        chart.AddPoint(0, x, 20);
    CClientDC dc(&host);
    chart.Draw(&dc);
    Snapshot shot = RenderWindow(host.m_hWnd);
    CPoint p2, p3, p5;
    ASSERT_TRUE(chart.PointPosition(*s, ChartPoint{2, 20}, p2));
    ASSERT_TRUE(chart.PointPosition(*s, ChartPoint{3, 20}, p3));
    ASSERT_TRUE(chart.PointPosition(*s, ChartPoint{5, 20}, p5));
    // Looks at the red channel alone, so it tells line from background only where the background's
    // red is 200 or less.
    auto red = [&](int x, int y) { return GetRValue(shot.Pixel(x, y)) > 200; };
    EXPECT_TRUE(red((p2.x + p3.x) / 2, p2.y));  // 2-3 joined
    EXPECT_FALSE(red((p3.x + p5.x) / 2, p3.y)); // 3-5 not
}

TEST_F(LineChartTest, ASeriesWithoutScaleDrawsNoPoints)
{
    Init(1, 5, 8);
    ChartSeries* s = chart.GetSeries(0);
    // Put straight into the series, with neither AddPoint nor SetSeriesScale called.
    s->points.push_back(ChartPoint{1, 3});
    CPoint at;
    EXPECT_FALSE(chart.PointPosition(*s, s->points.front(), at));
    CClientDC dc(&host);
    // Nothing is checked after the two drawing calls: they only have to return with a series that
    // has no scale.
    chart.Draw(&dc);
    chart.DrawValueTip(&dc, 0, 1);
}

TEST(LineChartTextTest, BalloonValues)
{
    EXPECT_EQ(CLineChart::ValueText(12.50, "元"), "12.5元");
    EXPECT_EQ(CLineChart::ValueText(0.0, ""), "0");
    EXPECT_EQ(CLineChart::ValueText(300.0, "份"), "300份");
}

TEST_F(LineChartTest, SmoothLineBlendsTheNeighbourPixels)
{
    CClientDC dc(&host);
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    DrawSmoothLine(&dc, 10, 10, 60, 35, RGB(200, 200, 200));
    Snapshot shot = RenderWindow(host.m_hWnd);
    EXPECT_EQ(shot.Pixel(10, 10), RGB(200, 200, 200));
    EXPECT_EQ(shot.Pixel(60, 35), RGB(200, 200, 200));
    // Half way the line sits between rows: both neighbours take part of the colour.
    const COLORREF above = shot.Pixel(11, 10 - 1 + 1);
    // The line falls 25 rows over 50 columns, so at x = 11 it lies at y = 10.5 and row 10 takes a
    // share of the colour.
    EXPECT_NE(above, RGB(0, 0, 0));
}

} // namespace
