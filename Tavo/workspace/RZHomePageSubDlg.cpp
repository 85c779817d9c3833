/*
 * Shows the business figures as a row of tiles above a monthly chart, either of which slides away
 * to the right by its edge handle. RunQuery asks for the figures, OnQueryReply counts the answers
 * to end the waiting sign, and OnQueryData spreads the data over tiles and chart points. Changes
 * are mostly drawn straight to the window, while PaintContent rebuilds the same picture from the
 * stored state whenever Windows asks. The slide state, the two shown flags and the hover pair tie
 * these paths together: a part is drawn and reacts only while its flag is set.
 */
#include "Tavo/workspace/RZHomePageSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr UINT_PTR kSlideTimer = 880;
constexpr UINT kSlideFrameMs = 20;
constexpr int kSlideSteps = 30;
// More frames than kSlideSteps, because the step is rounded down: a strip of 1240 px moves 41 px a
// frame, reaches 1230 after 30 frames and its full width at the 31st.
constexpr int kHideFrames = 32;
constexpr int kShowFrames = 31;
constexpr int kTileBandTop = 40;
constexpr int kTileBandHeight = 110;
constexpr int kHoverReach = 8;

// One tile's fixed part. Its name links it to the built HomeTile when figures arrive; only the
// first lines entries of labels and figures are used.
struct TileSpec {
    const char* name;
    UINT picture;
    int lines;
    const char* labels[3];
    // The figure of each line: a member of the reply's status counts.
    const char* figures[3];
};

constexpr TileSpec kTileSpecs[] = {
    {"waiting", 589, 1, {"单", "", ""}, {"waiting", "", ""}},
    {"working", 592, 1, {"单", "", ""}, {"working", "", ""}},
    {"under_way", 666, 2, {"车 大车", "单 中转", ""}, {"under_way_vehicle", "under_way_transfer", ""}},
    {"receipt",
     654,
     3,
     {"单 未签", "单 未收", "单 未返"},
     {"receipt_unsigned", "receipt_unreceived", "receipt_unreturned"}},
    {"balance",
     663,
     3,
     {"运单 未核", "大车 未核", "中转 未核"},
     {"s_order_unverified", "transport_unverified", "transfer_unverified"}},
};

// A count as the tile shows it: digits only, so a malformed figure shows nothing rather than
// a wrong number.
CString TileFigure(const std::string& value)
{
    // Nine digits at most keep the number within int. "007" shows as 7, while "-3" and "1.5" show
    // nothing.
    if (value.empty() || value.size() > 9)
        return {};
    for (char c : value)
        if (c < '0' || c > '9')
            return {};
    return CString(std::to_string(std::atoi(value.c_str())).c_str());
}

// Caption, look and scale of one chart series; the index here is also the series index in the
// chart, the legend and OnQueryData.
struct SeriesSpec {
    const char* caption;
    const char* unit;
    COLORREF color;
    int marker;
    double perDivision;
};

constexpr SeriesSpec kSeriesSpecs[] = {
    {"运单份数", "单", kPaletteGrey200ChartSeries, 14, 100.0},
    {"运单收入", "万", kPaletteMediumVioletRedChartSeries, 19, 10.0},
    {"已核金额", "万", kPaletteMediumSeaGreenChartSeries, 18, 10.0},
};
constexpr int kChartSeries = 4;
constexpr int kChartDivisions = 7;

// Falls back to 60 px when the picture is absent or unreadable, so the lines still leave room on
// the left.
int PictureWidth(UINT picture)
{
    CBitmap art;
    BITMAP info{};
    if (picture != 0 && art.LoadBitmap(picture) && art.GetBitmap(&info))
        return info.bmWidth;
    return 60;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZHomePageSubDlg, CRZSubSheetPage)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZHomePageSubDlg::CRZHomePageSubDlg(CWnd* pParentWnd) : CRZSubSheetPage(pParentWnd)
{
    m_hasFrame = 0;
    auto picture = std::make_unique<CBitmap>();
    if (picture->LoadBitmap(kHomeBackgroundPicture))
        m_backgroundBitmap = std::move(picture);
}

CRZHomePageSubDlg::~CRZHomePageSubDlg() = default;

void CRZHomePageSubDlg::AddHandle(const char* name, int x, int y, int width, int height, UINT normal,
                                  UINT hover)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = "button";
    // name_rc places the button on the page; value_rc is the same size measured from the button's
    // own corner.
    item->name_rc = CRect(x, y, x + width, y + height);
    item->value_rc = CRect(0, 0, width, height);
    // Normal, pressed, spare, disabled and focused show the normal picture; the last is hover.
    const UINT ids[6] = {normal, normal, normal, normal, normal, hover};
    for (int i = 0; i < 6; ++i)
        item->image_ids[i] = static_cast<int>(ids[i]);
    AddItem(item, 0);
}

// The order matters: the geometry comes first, the handles are in the item list before the base
// class initialises, and the date is known before the chart gets its month labels.
BOOL CRZHomePageSubDlg::OnInitDialog()
{
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    m_geometry = ComputeHomeGeometry(width, height);
    const int y0 = m_geometry.chartTop;
    const int hx = m_geometry.handleX;
    // Hide and show handles of a part share one place, so just one of the two may be visible at a
    // time.
    AddHandle("table_hide", hx, y0, 12, kHomeChartHeight, 650, 658);
    AddHandle("table_show", hx, y0, 12, kHomeChartHeight, 662, 657);
    AddHandle("box_hide", hx, kTileBandTop, 12, kTileBandHeight, 649, 648);
    AddHandle("box_show", hx, kTileBandTop, 12, kTileBandHeight, 660, 661);

    CRZSubSheetPage::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", m_dialogId);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The month is fixed here for the page's life, which keeps labels, query start and slots in
    // step. If the page stays open into the next month, that month's figures land in slot 11.
    m_monthIndex = now.wMonth - 1;
    m_year = now.wYear;

    BuildTiles();
    ShowItemById(FindItem("box_show")->id, FALSE);
    ShowItemById(FindItem("table_show")->id, FALSE);
    SetUpChart();

    // Posted, not called, so the query starts after initialisation has returned to the message
    // loop.
    PostMessage(WM_MY_NOTIFY, NOTIFY_HOME_QUERY, 0);
    RecalcLayout();
    return TRUE;
}

void CRZHomePageSubDlg::BuildTiles()
{
    const int w = m_geometry.tileWidth;
    const int h = m_geometry.tileHeight;
    // Tiles lower than the band are centred in it: a height of 90 gives top 50, a height of 110
    // gives 40.
    const int top = (kTileBandHeight - h) / 2 + kTileBandTop;
    int x = m_geometry.leftMargin;
    m_tiles.clear();
    for (const TileSpec& tileKind : kTileSpecs) {
        HomeTile tile;
        tile.name = tileKind.name;
        tile.rect = CRect(x, top, x + w, top + h);
        tile.picture = tileKind.picture;
        tile.lineCount = tileKind.lines;
        for (int i = 0; i < tileKind.lines; ++i)
            tile.lines[i].label = tileKind.labels[i];
        // The layout reads the tile's rectangle and line count, so both are set before it.
        tile.LayoutLines(PictureWidth(tileKind.picture));
        m_tiles.push_back(tile);
        x += w + m_geometry.gap;
    }
}

// Runs once; a chart that already has its background bitmap is left alone. The page background is
// painted into a memory bitmap of the full page size, and the chart is initialised from that DC,
// so the painting must come before Init.
void CRZHomePageSubDlg::SetUpChart()
{
    if (m_chart.m_background.GetSafeHandle() != nullptr)
        return;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    m_chart.m_rect = CRect(m_geometry.leftMargin, m_geometry.chartTop, width - m_geometry.rightMargin,
                           m_geometry.chartTop + kHomeChartHeight);
    CClientDC windowDc(this);
    CDC memory;
    memory.CreateCompatibleDC(&windowDc);
    CBitmap page;
    page.CreateCompatibleBitmap(&windowDc, width, height);
    CBitmap* old = memory.SelectObject(&page);
    PaintBackground(&memory, 2);
    if (!m_chart.Init(&memory, kChartSeries, kChartDivisions, kHomeMonthSlots)) {
        // Both ways out put the old bitmap back, because page is destroyed at the end of the
        // function.
        memory.SelectObject(old);
        return;
    }
    memory.SelectObject(old);
    for (int i = 0; i < kChartSeries; ++i)
        m_chart.SetSeriesScale(i, 1.0, i < 3 ? kSeriesSpecs[i].perDivision : 10.0);
    for (int i = 0; i < 3; ++i) {
        ChartSeries* series = m_chart.GetSeries(i);
        series->name = kSeriesSpecs[i].caption;
        series->unitSuffix = kSeriesSpecs[i].unit;
        series->color = kSeriesSpecs[i].color;
        series->markerIcon = kSeriesSpecs[i].marker;
        m_chart.CreateLegend(i, this);
    }
    for (int slot = 0; slot < kHomeMonthSlots; ++slot)
        m_chart.m_xLabels[static_cast<size_t>(slot)] = HomeMonthLabel(slot, m_monthIndex, m_year);
}

void CRZHomePageSubDlg::OnQuery(int /*code*/, int /*id*/)
{
    // Takes the same posted route as the first load, so OnNotify111 is the one caller of RunQuery.
    PostMessage(WM_MY_NOTIFY, NOTIFY_HOME_QUERY, 0);
}

void CRZHomePageSubDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    if (eventName == "event_department_changed") {
        Reload();
        return;
    }
    CRZSubSheetPage::OnDataEvent(eventName, code, params);
}

void CRZHomePageSubDlg::OnNotify111(int code, LPARAM lParam)
{
    if (code == static_cast<int>(NOTIFY_HOME_QUERY)) {
        RunQuery();
        return;
    }
    CRZSubSheetPage::OnNotify111(code, lParam);
}

// Without a session, or offline, nothing is asked and the tiles keep their present values. The
// department is read from the session at each query, so a changed department takes effect with the
// next one.
void CRZHomePageSubDlg::RunQuery()
{
    if (theSession == nullptr || theSession->offlineMark)
        return;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CAPPParamItem params;
    params.AddChild("department_id", theSession->departmentId.str());
    params.AddChild("rz_start_time", HomeQueryStart(m_monthIndex, m_year).str());
    params.AddChild("rz_stop_time", HomeQueryStop(now.wYear, now.wMonth, now.wDay).str());
    // A non-zero result counts as not sent: without a reply to wait for, neither the counter nor
    // the sign may start.
    if (SendQuery(kHomeQueryPath, kHomeQueryTag, &params, 0, 20, kFlagQuiet) != 0)
        return;
    ++m_figureQueriesOut;
    if (!m_tilesShown || GetSafeHwnd() == nullptr)
        return;
    // Painted at once through a client DC, so the sign does not wait for the next paint message.
    m_figuresWaitSign.Begin(m_hWnd, GetFont());
    CClientDC dc(this);
    m_figuresWaitSign.Paint(dc, FiguresSignArea());
}

// Queries can overlap, so the sign ends only with the last reply: with two out, the first reply
// leaves the counter at 1. The test for a positive counter keeps it from falling below zero, and
// the base class still gets each reply.
void CRZHomePageSubDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (reply != nullptr && reply->GetChildValue("tag") == kHomeQueryTag && m_figureQueriesOut > 0 &&
        --m_figureQueriesOut == 0)
        EndFiguresWaiting();
    CRZSubSheetPage::OnQueryReply(reply);
}

void CRZHomePageSubDlg::EndFiguresWaiting()
{
    if (!m_figuresWaitSign.Showing())
        return;
    CRect box;
    if (GetSafeHwnd() != nullptr) {
        CClientDC dc(this);
        // The box is measured while the sign is still active; after End only this area is
        // repainted, without an erase.
        box = m_figuresWaitSign.BoxOver(dc, FiguresSignArea());
    }
    m_figuresWaitSign.End();
    // The tile under it, painted again, covers it whole.
    if (!box.IsRectEmpty())
        InvalidateRect(&box, FALSE);
}

// Replies with another tag go to the base class. The two parts of a reply are independent: without
// the status node the tiles keep their figures, and without the monthly node the chart keeps its
// points.
void CRZHomePageSubDlg::OnQueryData(CAPPParamItem* reply)
{
    if (reply == nullptr || reply->GetChildValue("tag") != kHomeQueryTag) {
        CRZSubSheetPage::OnQueryData(reply);
        return;
    }
    if (const CAPPParamItem* status = reply->FindChild(kHomeStatusNode))
        ShowFigures(*status);
    const CAPPParamItem* monthly = reply->FindChild("S_ORDER_MONTHLY");
    if (monthly == nullptr)
        return;
    for (int i = 0; i < kChartSeries; ++i) {
        if (ChartSeries* series = m_chart.GetSeries(i))
            series->points.clear();
    }
    // The hover pair refers to points that were just removed.
    ClearHover();
    for (const auto& item : monthly->children) {
        if (item->name != "item")
            continue;
        const int month = std::atoi(item->GetChildValue("month").c_str());
        // A reply for March on a May page gives (3 - 4 + 21) % 12 = slot 8. All three series use
        // the same slot, the count as it is and the two amounts in ten thousands.
        const int slot = HomeMonthSlot(month, m_monthIndex);
        m_chart.AddPoint(0, slot, std::atoi(item->GetChildValue("count").c_str()));
        m_chart.AddPoint(1, slot, HomeTenThousands(CString(item->GetChildValue("total_fee").c_str())));
        m_chart.AddPoint(2, slot, HomeTenThousands(CString(item->GetChildValue("v_total_fee").c_str())));
    }
    if (m_chartShown)
        RedrawChart();
}

// Values are stored even while the tiles are hidden, so a later slide brings in current figures.
// Visible tiles are redrawn directly, each covering its old picture completely.
void CRZHomePageSubDlg::ShowFigures(const CAPPParamItem& status)
{
    for (HomeTile& tile : m_tiles) {
        for (const TileSpec& spec : kTileSpecs) {
            if (tile.name != spec.name)
                continue;
            for (int i = 0; i < spec.lines; ++i)
                tile.lines[i].value = TileFigure(status.GetChildValue(spec.figures[i]));
        }
    }
    if (!m_tilesShown || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    for (const HomeTile& tile : m_tiles)
        tile.Draw(&dc);
}

void CRZHomePageSubDlg::RedrawChart()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    m_chart.Draw(&dc);
}

// Finds the series by its legend's check box. Hiding the series under the mouse also clears the
// hover, otherwise PaintContent would go on drawing its value box. With the chart hidden only the
// flag changes.
void CRZHomePageSubDlg::OnItemModified(int /*code*/, int id)
{
    for (int i = 0; i < 3; ++i) {
        ChartSeries* series = m_chart.GetSeries(i);
        if (series == nullptr || series->legendId != id || !series->legend)
            continue;
        series->visible = series->legend->GetCheck() ? 1 : 0;
        if (!series->visible && m_hoverSeries == i)
            ClearHover();
        if (m_chartShown)
            RedrawChart();
        return;
    }
}

void CRZHomePageSubDlg::ShowSeriesBoxes(BOOL show)
{
    for (int i = 0; i < 3; ++i) {
        ChartSeries* series = m_chart.GetSeries(i);
        if (series != nullptr && series->legend && series->legend->GetSafeHwnd() != nullptr)
            series->legend->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

// From the first tile's left edge to the last one's right, gaps included; the tiles share top and
// bottom. Without tiles the result is empty, and StartSlide then finishes at once.
CRect CRZHomePageSubDlg::TileStrip() const
{
    if (m_tiles.empty())
        return {};
    const CRect& first = m_tiles.front().rect;
    return CRect(first.left, first.top, m_tiles.back().rect.right, first.bottom);
}

CRect CRZHomePageSubDlg::FiguresSignArea() const
{
    if (m_tiles.empty())
        return {};
    // The middle tile: with five tiles, index 2.
    return m_tiles[m_tiles.size() / 2].rect;
}

int CRZHomePageSubDlg::OnCommandId(int /*code*/, int id)
{
    const CControlItem* item = FindItemById(id);
    // Clicks during a slide are ignored, since a second slide would overwrite the state and
    // bitmaps of the running one.
    if (item == nullptr || IsAnimating())
        return 0;
    const CString& name = item->name;
    if (name == "table_hide")
        StartSlide(true, true);
    else if (name == "table_show")
        StartSlide(true, false);
    else if (name == "box_hide")
        StartSlide(false, true);
    else if (name == "box_show")
        StartSlide(false, false);
    else
        return 0;
    return 1;
}

// Prepares the bitmaps and starts the timer; OnTimer then draws the frames and FinishSlide sets
// the final state. Without animation, window or area it goes to FinishSlide directly, so the flags
// and handles change the same way in both cases.
void CRZHomePageSubDlg::StartSlide(bool chart, bool hiding)
{
    m_slide.chart = chart;
    m_slide.hiding = hiding;
    m_slide.area = chart ? m_chart.m_rect : TileStrip();
    m_slide.step = m_slide.area.Width() / kSlideSteps;
    m_slide.frame = 0;
    // The legend boxes are windows of their own and do not move with the sliding picture, so they
    // go first.
    if (chart && hiding)
        ShowSeriesBoxes(FALSE);
    if (!m_animate || GetSafeHwnd() == nullptr || m_slide.area.IsRectEmpty()) {
        FinishSlide();
        return;
    }
    CRect client;
    GetClientRect(&client);
    CClientDC windowDc(this);
    CDC memory;
    memory.CreateCompatibleDC(&windowDc);
    m_slide.image.DeleteObject();
    m_slide.background.DeleteObject();
    if (hiding) {
        // What slides is what the window shows now; behind it the stretched background.
        m_slide.image.CreateCompatibleBitmap(&windowDc, m_slide.area.Width(), m_slide.area.Height());
        CBitmap* old = memory.SelectObject(&m_slide.image);
        memory.BitBlt(0, 0, m_slide.area.Width(), m_slide.area.Height(), &windowDc, m_slide.area.left,
                      m_slide.area.top, SRCCOPY);
        m_slide.background.CreateCompatibleBitmap(&windowDc, client.Width(), client.Height());
        memory.SelectObject(&m_slide.background);
        PaintBackground(&memory, 1);
        // A bitmap can be selected into one memory DC at a time, so both are released here for
        // DrawSlideFrame to select.
        memory.SelectObject(old);
        m_slide.frames = kHideFrames;
    } else {
        // The window as it will look, with the part drawn in; revealed from its right edge.
        m_slide.image.CreateCompatibleBitmap(&windowDc, client.Width(), client.Height());
        CBitmap* old = memory.SelectObject(&m_slide.image);
        memory.BitBlt(0, 0, client.Width(), client.Height(), &windowDc, 0, 0, SRCCOPY);
        if (chart) {
            m_chart.Draw(&memory);
        } else {
            for (const HomeTile& tile : m_tiles)
                tile.Draw(&memory);
        }
        memory.SelectObject(old);
        m_slide.frames = kShowFrames;
    }
    SetTimer(kSlideTimer, kSlideFrameMs);
}

// Both directions grow from the frame count, capped at the area's width. Hiding shifts the picture
// right and fills the strip it leaves with background: at frame 10 of a 1240 px area, 830 px of
// picture start 410 px in. Showing moves nothing and uncovers a widening strip at the right edge.
void CRZHomePageSubDlg::DrawSlideFrame()
{
    ++m_slide.frame;
    const CRect& area = m_slide.area;
    const int moved = std::min(m_slide.frame * m_slide.step, area.Width());
    CClientDC windowDc(this);
    CDC memory;
    memory.CreateCompatibleDC(&windowDc);
    if (m_slide.hiding) {
        CBitmap* old = memory.SelectObject(&m_slide.image);
        // The hiding image holds just the area, so it is read from 0, 0; the background and the
        // showing image are as large as the client area and are read at window coordinates.
        windowDc.BitBlt(area.left + moved, area.top, area.Width() - moved, area.Height(), &memory, 0, 0,
                        SRCCOPY);
        memory.SelectObject(&m_slide.background);
        windowDc.BitBlt(area.left, area.top, moved, area.Height(), &memory, area.left, area.top, SRCCOPY);
        memory.SelectObject(old);
    } else {
        CBitmap* old = memory.SelectObject(&m_slide.image);
        windowDc.BitBlt(area.right - moved, area.top, moved, area.Height(), &memory, area.right - moved,
                        area.top, SRCCOPY);
        memory.SelectObject(old);
    }
}

// Zero frames mark the slide as over, which lets hover work again. The shown flags change only
// here, so a part being revealed is not painted whole by PaintContent before its slide ends.
void CRZHomePageSubDlg::FinishSlide()
{
    m_slide.frames = 0;
    m_slide.image.DeleteObject();
    m_slide.background.DeleteObject();
    const auto swap = [this](const char* hide, const char* show) {
        ShowItemById(FindItem(hide)->id, FALSE);
        ShowItemById(FindItem(show)->id, TRUE);
    };
    if (m_slide.chart && m_slide.hiding) {
        swap("table_hide", "table_show");
        m_chartShown = 0;
        ClearHover();
        // The repaint is only queued, so it already finds the chart flag cleared.
        Invalidate(TRUE);
    } else if (m_slide.chart) {
        swap("table_show", "table_hide");
        ShowSeriesBoxes(TRUE);
        m_chartShown = 1;
    } else if (m_slide.hiding) {
        swap("box_hide", "box_show");
        m_tilesShown = 0;
    } else {
        swap("box_show", "box_hide");
        m_tilesShown = 1;
    }
}

void CRZHomePageSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kSlideTimer) {
        if (m_slide.frames > 0) {
            DrawSlideFrame();
            // The last frame is drawn before the slide ends. A tick that comes with no slide
            // running just stops the timer.
            if (m_slide.frame >= m_slide.frames) {
                KillTimer(kSlideTimer);
                FinishSlide();
            }
        } else {
            KillTimer(kSlideTimer);
        }
    }
    CRZSubSheetPage::OnTimer(nIDEvent);
}

// -1 stands for no point; series and slot are always reset as a pair.
void CRZHomePageSubDlg::ClearHover()
{
    m_hoverSeries = -1;
    m_hoverSlot = -1;
}

// Looks for a point within 8 px of the mouse on both axes. The first visible series with a hit
// wins where points lie close together. Nothing is drawn while the hit stays the same, and a slide
// or a hidden chart suspends the search.
void CRZHomePageSubDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_chartShown && m_slide.frames == 0) {
        int hitSeries = -1;
        int hitSlot = -1;
        for (int i = 0; i < 3 && hitSeries < 0; ++i) {
            const ChartSeries* series = m_chart.GetSeries(i);
            if (series == nullptr || !series->visible)
                continue;
            for (const ChartPoint& p : series->points) {
                CPoint at;
                if (m_chart.PointPosition(*series, p, at) && std::abs(point.x - at.x) <= kHoverReach &&
                    std::abs(point.y - at.y) <= kHoverReach) {
                    hitSeries = i;
                    hitSlot = p.x;
                    break;
                }
            }
        }
        if (hitSeries != m_hoverSeries || hitSlot != m_hoverSlot) {
            // The old box goes with a repaint of the chart; the new one is drawn over it.
            if (m_hoverSeries >= 0)
                InvalidateRect(m_chart.m_rect, FALSE);
            // Stored before drawing, because the queued repaint of the chart draws the value box
            // again from these two.
            m_hoverSeries = hitSeries;
            m_hoverSlot = hitSlot;
            if (hitSeries >= 0) {
                CClientDC dc(this);
                m_chart.DrawValueTip(&dc, hitSeries, hitSlot);
            }
        }
    }
    CRZSubSheetPage::OnMouseMove(nFlags, point);
}

// The order gives the layers: the value box over the chart, the waiting sign over the tiles.
void CRZHomePageSubDlg::PaintContent(CDC* dc)
{
    if (m_chartShown) {
        m_chart.Draw(dc);
        if (m_hoverSeries >= 0)
            m_chart.DrawValueTip(dc, m_hoverSeries, m_hoverSlot);
    }
    if (m_tilesShown) {
        for (const HomeTile& tile : m_tiles)
            tile.Draw(dc);
        m_figuresWaitSign.Paint(*dc, FiguresSignArea());
    }
}

void CRZHomePageSubDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintContent(&dc);
}

BOOL CRZHomePageSubDlg::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The page shows the background its parent painted.
    return TRUE;
}

void CRZHomePageSubDlg::OnDestroy()
{
    // Stops a slide still under way, so no further frame is drawn while the window goes down.
    KillTimer(kSlideTimer);
    m_slide.frames = 0;
    CRZSubSheetPage::OnDestroy();
    m_tiles.clear();
}
