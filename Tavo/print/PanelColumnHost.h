#pragma once
// CPanelColumnHost: the designer's property column. It holds the property panel at the panel's
// own height and, when the column is shorter (a 768-pixel screen), shows a scroll bar beside it
// so the lower controls, 保存 among them, can still be reached.

#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/framework/dialog/MyDialog.h"

class CPanelColumnHost : public CMyDialog
{
  public:
    static constexpr int kBarWidth = 14;

    explicit CPanelColumnHost(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    // The panel, created as a child of this host; its height is taken as it is now.
    void SetPanel(CWnd* panel);
    // Whether a column of this height needs the bar (the panel is taller).
    [[nodiscard]] bool NeedsBar(int columnHeight) const;
    // Sizes the panel and the bar for the host's size.
    void Layout();
    [[nodiscard]] CMyScrollBar& GetBar() { return m_bar; }
    [[nodiscard]] int GetOffset() const { return m_offset; }

  protected:
    LRESULT OnBarMessage(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    DECLARE_MESSAGE_MAP()

  private:
    void PlacePanel();

    CWnd* m_panel = nullptr;
    CMyScrollBar m_bar;
    int m_panelHeight = 0;
    int m_offset = 0;
};
