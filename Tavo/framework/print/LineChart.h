#pragma once
// A small multi-series line chart drawn straight onto its owner's device context: x positions
// with labels, horizontal grid lines, markers, smooth lines between neighbouring points, a
// legend with a check box per series and a value balloon. The owner hit-tests the points.

#include <list>
#include <memory>
#include <vector>

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiImageList.h"

class CDC;
class CMyDialog;

struct ChartPoint {
    int x = 0;
    float value = 0;
};

struct ChartSeries {
    int index = 0;
    int legendId = 0;
    int visible = 1;
    std::unique_ptr<CMyCheckBox> legend;
    CString name;
    CString unitSuffix;
    COLORREF color = kPaletteGrey200ChartSeries;
    int markerIcon = -1;
    double xDivisor = 0;
    double yUnit = 0;
    std::list<ChartPoint> points; // ascending by x
    CFont legendFont;
};

class CLineChart
{
  public:
    CLineChart();
    virtual ~CLineChart();

    [[nodiscard]] bool Init(CDC* dc, int seriesCount, int yDivisions, int xCount);
    void SetSeriesScale(int series, double xDivisor, double yUnit);
    void AddPoint(int series, int x, double value);
    void CreateLegend(int series, CMyDialog* owner);
    void Draw(CDC* dc);
    void DrawValueTip(CDC* dc, int series, int x);
    [[nodiscard]] ChartSeries* GetSeries(int series);
    // Where a point lies; false when the series cannot place points (no divisor or unit).
    [[nodiscard]] bool PointPosition(const ChartSeries& series, const ChartPoint& point, CPoint& at) const;
    [[nodiscard]] int GetXStep() const { return m_xStep; }
    [[nodiscard]] int GetYStep() const { return m_yStep; }
    // The value text of a balloon: "%8.2f" without leading blanks or zeros and trailing
    // zeros, "0" when nothing is left, then the unit suffix.
    [[nodiscard]] static CString ValueText(double value, const CString& suffix);

    CImageList m_markers;
    CImageList m_balloon;
    int m_topMargin = 20;
    CBitmap m_background;
    COLORREF m_gridColor = kPaletteGrey170GridLine;
    CRect m_rect;
    int m_backgroundGrey = 30;
    int m_xCount = 0;
    int m_yDivisions = 0;
    std::vector<CString> m_xLabels;
    int m_sideMargin = 100;
    int m_bottomMargin = 70;

  private:
    void DrawMarker(CDC* dc, const ChartSeries& series, CPoint centre);

    int m_xStep = 1;
    int m_yStep = 10;
    std::vector<std::unique_ptr<ChartSeries>> m_series;
};

// An anti-aliased line that blends with what the DC already shows.
void DrawSmoothLine(CDC* dc, int x0, int y0, int x1, int y1, COLORREF color);
