#pragma once
// CScrollViewDlg: shows a content dialog larger than itself inside a viewport and scrolls it
// with two of the program's scroll bars. The owner gives the content its full size (the scroll
// extent) before the host's window exists and sends WM_SCROLLVIEW_LAYOUT when it changes.

#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/ScrolllClientWnd.h"

// The empty child template of the host, its viewport and most pages.
inline constexpr UINT kScrollViewTemplateId = kChildPageTemplateId;
// Lay the bars and the content out again (wParam and lParam carry nothing).
inline constexpr UINT WM_SCROLLVIEW_LAYOUT = WM_USER + 1;
inline constexpr UINT kScrollViewVertBarId = 6010;
inline constexpr UINT kScrollViewHorzBarId = 6011;
inline constexpr int kScrollViewBarSize = 20;

class CScrollViewDlg : public CMyDialog
{
  public:
    explicit CScrollViewDlg(CWnd* pParentWnd = nullptr);
    ~CScrollViewDlg() override;

    BOOL OnInitDialog() override;

    // Takes the content over (deleted by the host); set before the host's window exists.
    void SetContent(CMyDialog* content) { m_content = content; }
    [[nodiscard]] CMyDialog* GetContent() const { return m_content; }

    // One wheel step: the first step after a reversal is dropped when more than two went the
    // other way; every other step scrolls by half the delta.
    void ScrollByWheel(int delta);
    // Moves a bar by -delta (clamped) and tells the host the bar's new position.
    void ScrollHorzBy(int delta);
    void ScrollVertBy(int delta);
    void ScrollContentTo(int position) override;

    // Places the bars and the viewport for the host's size and the content's extent.
    void LayoutBars();
    // Places the content by the stored offsets (centred while narrower than the host).
    void PlaceContent();

    [[nodiscard]] CMyScrollBar& GetVertBar() { return m_vertBar; }
    [[nodiscard]] CMyScrollBar& GetHorzBar() { return m_horzBar; }
    [[nodiscard]] CScrolllClientWnd& GetViewport() { return m_viewport; }
    [[nodiscard]] int GetHorzOffset() const { return m_horzOffset; }
    [[nodiscard]] int GetVertOffset() const { return m_vertOffset; }

    int m_centring = 1;
    int m_sideMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;

  protected:
    LRESULT OnLayoutMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnBarMessage(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    [[nodiscard]] int ContentX(int clientWidth) const;
    [[nodiscard]] bool HasContentWindow() const;

    CScrolllClientWnd m_viewport;
    CMyScrollBar m_vertBar;
    CMyScrollBar m_horzBar;
    CMyDialog* m_content = nullptr;
    int m_lastWheelDelta = 0;
    int m_wheelCount = 0;
    int m_horzOffset = 0;
    int m_vertOffset = 0;
};
