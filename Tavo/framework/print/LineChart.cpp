#include "Tavo/framework/print/LineChart.h"

#include <cmath>
#include <cstdio>

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPen.h"

namespace
{

constexpr UINT kMarkerStrip = 10013;
constexpr UINT kBalloonBitmap = 647;

void MakeFont(CFont& font, int height, int weight)
{
    font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "微软雅黑");
}

COLORREF Blend(COLORREF c, COLORREF old, double f)
{
    auto mix = [f](int a, int b) { return static_cast<int>(a * (1 - f) + b * f); };
    return RGB(mix(GetRValue(c), GetRValue(old)), mix(GetGValue(c), GetGValue(old)),
               mix(GetBValue(c), GetBValue(old)));
}

} // namespace

CLineChart::CLineChart()
{
    m_markers.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
    CBitmap strip;
    if (strip.LoadBitmap(kMarkerStrip))
        m_markers.Add(&strip, kPaletteRedImageMask);
    m_balloon.Create(50, 40, ILC_COLOR24 | ILC_MASK, 0, 1);
    CBitmap balloon;
    if (balloon.LoadBitmap(kBalloonBitmap))
        m_balloon.Add(&balloon, kPaletteRedImageMask);
}

CLineChart::~CLineChart()
{
    for (auto& series : m_series)
        if (series->legend != nullptr && series->legend->m_hWnd != nullptr)
            series->legend->DestroyWindow();
}

bool CLineChart::Init(CDC* dc, int seriesCount, int yDivisions, int xCount)
{
    if (dc == nullptr || seriesCount <= 0 || yDivisions <= 0 || xCount <= 0)
        return false;
    m_xCount = xCount;
    m_yDivisions = yDivisions;
    m_series.clear();
    for (int i = 0; i < seriesCount; ++i) {
        m_series.push_back(std::make_unique<ChartSeries>());
        m_series.back()->index = i;
    }
    m_background.DeleteObject();
    m_background.CreateCompatibleBitmap(dc, m_rect.Width(), m_rect.Height());
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* old = mem.SelectObject(&m_background);
    const int g = m_backgroundGrey;
    mem.FillSolidRect(0, 0, m_rect.Width(), m_rect.Height(), RGB(g, g, g));
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 180, 0};
    mem.AlphaBlend(0, 0, m_rect.Width(), m_rect.Height(), dc, m_rect.left, m_rect.top, m_rect.Width(),
                   m_rect.Height(), blend);
    mem.SelectObject(old);
    const int plotWidth = m_rect.Width() - 2 * m_sideMargin;
    m_xStep = plotWidth / (xCount < 2 ? xCount : xCount - 1);
    m_yStep = (m_rect.Height() - m_topMargin - m_bottomMargin - 2 * m_bottomMargin / 5) / yDivisions;
    m_xLabels.assign(static_cast<size_t>(xCount), CString());
    return true;
}

ChartSeries* CLineChart::GetSeries(int series)
{
    return series >= 0 && series < static_cast<int>(m_series.size()) ? m_series[series].get() : nullptr;
}

void CLineChart::SetSeriesScale(int series, double xDivisor, double yUnit)
{
    if (ChartSeries* s = GetSeries(series)) {
        s->xDivisor = xDivisor;
        s->yUnit = yUnit;
    }
}

void CLineChart::AddPoint(int series, int x, double value)
{
    ChartSeries* s = GetSeries(series);
    if (s == nullptr || x < 0 || x >= m_xCount)
        return;
    if (value > s->yUnit * m_yDivisions)
        s->yUnit = (s->yUnit + value) / m_yDivisions;
    auto at = s->points.begin();
    while (at != s->points.end() && at->x < x)
        ++at;
    s->points.insert(at, ChartPoint{x, static_cast<float>(value)});
}

void CLineChart::CreateLegend(int series, CMyDialog* owner)
{
    ChartSeries* s = GetSeries(series);
    if (s == nullptr || owner == nullptr)
        return;
    s->legendId = owner->m_nextControlId++;
    s->legend = std::make_unique<CMyCheckBox>();
    s->legend->AddImages(kMarkerStrip);
    s->legend->SetTransparent(TRUE);
    s->legend->SetTextColor(kPaletteWhiteText);
    s->legend->Create(s->name, CRect(0, 0, 0, 0), owner, static_cast<UINT>(s->legendId));
    MakeFont(s->legendFont, 20, 500);
    s->legend->SetFont(&s->legendFont);
    s->legend->SetCheck(s->visible ? TRUE : FALSE, FALSE);
}

bool CLineChart::PointPosition(const ChartSeries& series, const ChartPoint& point, CPoint& at) const
{
    // A series without its scale cannot be placed: nothing is drawn rather than a division
    // by zero.
    if (series.xDivisor == 0 || series.yUnit == 0)
        return false;
    at.x = m_rect.left + m_sideMargin + static_cast<int>(point.x * m_xStep / series.xDivisor);
    at.y = m_rect.bottom - m_bottomMargin - static_cast<int>(m_yStep * point.value / series.yUnit);
    return true;
}

void CLineChart::DrawMarker(CDC* dc, const ChartSeries& series, CPoint centre)
{
    if (series.markerIcon < 0)
        return;
    if (m_markers.GetImageCount() > series.markerIcon) {
        m_markers.Draw(dc, series.markerIcon, CPoint(centre.x - 8, centre.y - 8), ILD_TRANSPARENT);
        return;
    }
    CBrush brush(series.color);
    CPen pen(PS_SOLID, 1, series.color);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->Ellipse(centre.x - 4, centre.y - 4, centre.x + 5, centre.y + 5);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CLineChart::Draw(CDC* dc)
{
    if (m_xCount == 0 || m_background.GetSafeHandle() == nullptr)
        return;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* oldBitmap = mem.SelectObject(&m_background);
    dc->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);

    CFont font;
    MakeFont(font, 20, 600);
    CPen grid(PS_SOLID, 1, m_gridColor);
    CFont* oldFont = dc->SelectObject(&font);
    CPen* oldPen = dc->SelectObject(&grid);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldText = dc->SetTextColor(kPaletteGrey240Text);
    const int o = 2 * m_sideMargin / 5;
    const int d = 2 * m_bottomMargin / 5;
    const int base = m_rect.bottom - m_bottomMargin;
    for (int k = 0; k <= m_yDivisions; ++k) {
        dc->MoveTo(m_rect.left + m_sideMargin - o, base - k * m_yStep);
        dc->LineTo(m_rect.right - m_sideMargin + o, base - k * m_yStep);
    }
    for (int j = 0; j < m_xCount; ++j) {
        const int x = m_rect.left + m_sideMargin + j * m_xStep;
        dc->MoveTo(x, m_rect.top + m_topMargin);
        dc->LineTo(x, base + d);
        CRect label(x - 20, base + d, x + 20, base + d + 40);
        dc->DrawText(m_xLabels[static_cast<size_t>(j)], &label, DT_CENTER | DT_NOPREFIX);
    }
    const int legendX = m_rect.left + m_sideMargin + (m_xCount - 1) * m_xStep;
    for (auto& seriesPtr : m_series) {
        ChartSeries& s = *seriesPtr;
        const int rowTop = m_rect.top + m_topMargin + s.index * m_yStep;
        if (s.markerIcon >= 0) {
            DrawMarker(dc, s, CPoint(legendX + 12, rowTop + m_yStep / 2));
            if (s.legend != nullptr && s.legend->m_hWnd != nullptr) {
                s.legend->MoveWindow(legendX + 20, rowTop, m_rect.right - legendX - 20, m_yStep);
                s.legend->Invalidate();
            }
        }
        if (!s.visible)
            continue;
        const ChartPoint* previous = nullptr;
        CPoint previousAt;
        for (const ChartPoint& p : s.points) {
            CPoint at;
            if (!PointPosition(s, p, at))
                break;
            if (previous != nullptr && previous->x == p.x - 1) {
                DrawSmoothLine(dc, previousAt.x, previousAt.y, at.x, at.y, s.color);
                DrawMarker(dc, s, previousAt);
            }
            DrawMarker(dc, s, at);
            previous = &p;
            previousAt = at;
        }
    }
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

CString CLineChart::ValueText(double value, const CString& suffix)
{
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%8.2f", value);
    std::string s(buffer);
    const size_t first = s.find_first_not_of(" 0");
    s.erase(0, first == std::string::npos ? s.size() : first);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s.empty() || s[0] == '.')
        s.insert(0, "0");
    return CString(s.c_str()) + suffix;
}

void CLineChart::DrawValueTip(CDC* dc, int series, int x)
{
    ChartSeries* s = GetSeries(series);
    if (s == nullptr)
        return;
    for (const ChartPoint& p : s->points) {
        if (p.x != x)
            continue;
        CPoint at;
        if (!PointPosition(*s, p, at))
            return;
        const int px = at.x - 25;
        const int py = at.y;
        if (m_balloon.GetImageCount() > 0)
            m_balloon.Draw(dc, 0, CPoint(px, py - 50), ILD_TRANSPARENT);
        else
            dc->FillSolidRect(px, py - 50, 50, 36, kPaletteWhiteFill);
        CFont font;
        MakeFont(font, 18, 400);
        CFont* old = dc->SelectObject(&font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kPaletteRoyalBlueText);
        CRect box(px, py - 50, px + 50, py - 14);
        dc->DrawText(ValueText(p.value, s->unitSuffix), &box,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc->SelectObject(old);
        return;
    }
}

void DrawSmoothLine(CDC* dc, int x0, int y0, int x1, int y1, COLORREF color)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const bool shallow = std::abs(dy) < std::abs(dx);
    // Walk the long axis; the cross position carries the fraction that shares the colour.
    int a0 = shallow ? x0 : y0, a1 = shallow ? x1 : y1;
    double c = shallow ? y0 : x0;
    const double endCross = shallow ? y1 : x1;
    if (a0 > a1) {
        std::swap(a0, a1);
        c = endCross;
    }
    const int span = a1 - a0;
    const double slope =
        span == 0 ? 0 : (shallow ? static_cast<double>(dy) / dx : static_cast<double>(dx) / dy);
    for (int a = a0; a <= a1; ++a, c += slope) {
        const int whole = static_cast<int>(std::trunc(c));
        const double f = c - whole;
        auto put = [&](int offset, double share) {
            const int px = shallow ? a : whole + offset;
            const int py = shallow ? whole + offset : a;
            dc->SetPixel(px, py, Blend(color, dc->GetPixel(px, py), share));
        };
        put(0, 0);
        put(-1, f);
        put(1, 1 - f);
    }
}
