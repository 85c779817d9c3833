#pragma once
// CTableView: a window that shows records as stacked cards drawn from a row template (a
// CControlItem tree) rather than as a grid. Each visible row is composed once into a row image
// and copied into a back buffer, which painting and scrolling only copy to the screen.

#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/Wnd.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CAPPParamItem;

class CTableView : public CWnd
{
  public:
    static constexpr UINT kVertBarId = 6010;
    static constexpr UINT kHorzBarId = 6011;

    CTableView();
    ~CTableView() override;

    // Builds and places the row template's items; derived windows provide it.
    virtual void LayoutTemplate() {}
    // Paints row index into the row image.
    virtual void DrawRow(CDC* dc, const RECT& rowRect, COLORREF background, int index);

    // Takes the record over and redraws.
    void AddItem(std::unique_ptr<CAPPParamItem> record);
    // Back to the first row, every record deleted (last first), redrawn.
    void RemoveAllItems();
    void Redraw();
    void Relayout();
    void DrawItem(CDC* dc, CControlItem& item);
    void ReleaseBuffers();

    [[nodiscard]] int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] const CAPPParamItem* GetItem(int index) const;
    [[nodiscard]] int FirstRow() const { return m_firstRow; }
    [[nodiscard]] int VisibleRows() const { return m_visibleRows; }
    [[nodiscard]] int BufferedRows() const { return m_bufferedRows; }
    [[nodiscard]] CMyScrollBar& VertBar() { return m_vertBar; }
    // Rows composed since the view was made (work counted for tests).
    long long m_composedRows = 0;

    COLORREF m_rowBackground = kPaletteTableRowBack;
    COLORREF m_windowBackground = kPaletteWhiteBack;
    COLORREF m_frameColor = kPaletteGrey204Frame;
    int m_templateWidth = 0;
    int m_templateHeight = 0;
    int m_horizontalOffset = 0;
    int m_firstRow = 0;
    int m_rowHeight = 132;
    int m_visibleRows = 0;
    int m_bufferedRows = 0;
    int m_rowCount = 0;
    int m_framed = 1;
    CControlItem m_template;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnDestroy();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnBarMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

  private:
    void CopyBack(CDC& dc, const RECT& over);
    CFont* FontOf(int size, int weight, const CString& face);

    CSize m_lastSize{0, 0};
    CDC m_backDC;
    CBitmap m_backBitmap;
    CBitmap* m_backSaved = nullptr;
    CDC m_rowDC;
    CBitmap m_rowBitmap;
    CBitmap* m_rowSaved = nullptr;
    RECT m_backRect{0, 0, 0, 0};
    RECT m_rowRect{0, 0, 0, 0};
    RECT m_viewRect{0, 0, 0, 0};
    CMyScrollBar m_vertBar;
    CMyScrollBar m_horzBar;
    std::vector<std::unique_ptr<CAPPParamItem>> m_rows;
    std::map<std::pair<int, int>, std::unique_ptr<CFont>> m_fonts;
};
