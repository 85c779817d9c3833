#pragma once
// CRZHomePageSubDlg: the statistics page of the home tab. Five status tiles across the top, a
// chart of the last months' waybills, income and verified amounts for the login department,
// and handles that slide the tiles and the chart out of view and back.

#include "Tavo/controls/WaitingSign.h"
#include "Tavo/framework/forms/RZSubSheetPage.h"
#include "Tavo/framework/print/LineChart.h"
#include "Tavo/workspace/HomePageMath.h"
#include "Tavo/workspace/HomeTile.h"

#include <vector>

// The page asks for its statistics.
inline constexpr WPARAM NOTIFY_HOME_QUERY = 61;
inline constexpr const char* kHomeQueryPath = "/api/queryHomePage";
inline constexpr const char* kHomeQueryTag = "home_page";
// The reply's member with the figures of the status tiles (waiting, under way, receipts ...).
inline constexpr const char* kHomeStatusNode = "S_ORDER_STATUS";

class CRZHomePageSubDlg : public CRZSubSheetPage
{
  public:
    explicit CRZHomePageSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZHomePageSubDlg() override;

    BOOL OnInitDialog() override;
    void OnQuery(int code, int id) override;
    void OnNotify111(int code, LPARAM lParam) override;
    // The answer to the last query of the figures that is out takes the waiting sign away in
    // the same handling that shows them.
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;

    [[nodiscard]] const std::vector<HomeTile>& GetTiles() const { return m_tiles; }
    [[nodiscard]] CLineChart& GetChart() { return m_chart; }
    [[nodiscard]] const HomeGeometry& GetGeometry() const { return m_geometry; }
    [[nodiscard]] int GetMonthIndex() const { return m_monthIndex; }
    [[nodiscard]] bool IsChartShown() const { return m_chartShown != 0; }
    [[nodiscard]] bool AreTilesShown() const { return m_tilesShown != 0; }
    [[nodiscard]] int GetHoveredSeries() const { return m_hoverSeries; }
    [[nodiscard]] bool IsAnimating() const { return m_slide.frames > 0; }

    // The slides run on a 20 ms timer frame by frame; without them a handle acts at once.
    bool m_animate = true;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    // A slide of the chart or the tile strip, out of view (hiding) or back (showing).
    struct Slide {
        int frames = 0; // frames still to draw; 0: none running
        int frame = 0;
        bool hiding = false;
        bool chart = false;
        CRect area;
        int step = 0;
        CBitmap image;      // what slides: the area's picture
        CBitmap background; // hiding: the page background stretched over the client area
    };

    void AddHandle(const char* name, int x, int y, int width, int height, UINT normal, UINT hover);
    void BuildTiles();
    void SetUpChart();
    void RunQuery();
    void RedrawChart();
    // The sign over the tiles goes; the page's next paint draws them without it.
    void EndFiguresWaiting();
    // Puts the reply's status counts into the tiles' lines and draws the tiles again.
    void ShowFigures(const CAPPParamItem& status);
    void ClearHover();
    void ShowSeriesBoxes(BOOL show);
    [[nodiscard]] CRect TileStrip() const;
    // Where the waiting sign stands: on the middle tile, the middle of the strip, which the
    // tiles' drawing with their figures paints over whole (the gaps between tiles are the
    // background's, which the page does not paint).
    [[nodiscard]] CRect FiguresSignArea() const;
    void StartSlide(bool chart, bool hiding);
    void DrawSlideFrame();
    void FinishSlide();
    // Paints what the page shows (chart and tiles by their flags) onto dc.
    void PaintContent(CDC* dc);

    std::vector<HomeTile> m_tiles;
    CLineChart m_chart;
    int m_chartShown = 1;
    int m_tilesShown = 1;
    int m_hoverSeries = -1;
    int m_hoverSlot = -1;
    int m_monthIndex = -1;
    int m_year = 0;
    HomeGeometry m_geometry;
    Slide m_slide;
    // Over the tiles, in the page's own paint, while a query of their figures is out.
    CWaitingSign m_figuresWaitSign;
    int m_figureQueriesOut = 0;
};
