#pragma once
// What a page shows while its list's query is out: "正在查询，请稍候..." over the middle of the
// list, and a busy pointer over the list. The answer that fills the rows takes both away in the
// same handling, so the paint that shows the rows shows no sign, and the wait costs the page no
// paint of its own: the sign paints its whole box, the pointer nothing. The page stays open to input: a
// second 查询 goes as ever, and the list shows its answer alone.

#include "platform/gdi/GdiFont.h"
#include "platform/windows/Wnd.h"

class CQueryWaitSign : public CWnd
{
  public:
    CQueryWaitSign() = default;
    ~CQueryWaitSign() override;

    // Shows the sign over the middle of the grid, a child of the page, and the busy pointer over
    // the grid.
    void ShowOver(CWnd& page, CWnd& grid);
    // The same for figures the page draws itself: the sign over the middle of the area (the
    // page's client coordinates) and the busy pointer over the page.
    void ShowOver(CWnd& page, const CRect& area);
    // Takes the sign (its window) and the busy pointer away.
    void Hide();
    [[nodiscard]] bool Showing() const { return m_showing; }

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

  private:
    // The sign over the area of the page, the busy pointer over the window.
    void Place(CWnd& page, const CRect& area, HWND busy);

    BOOL m_showing = FALSE;
    HWND m_busyGrid = nullptr;
    CFont m_font;
};
