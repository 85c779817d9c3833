#pragma once
// The check box of every form: a plain child window that paints a box image and its caption,
// keeps its own state, answers BM_GETCHECK as a standard check box does, and reports every
// change to its parent as WM_MY_NOTIFY code 25.

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/windows/Wnd.h"

class CDC;

class CMyCheckBox : public CWnd
{
  public:
    CMyCheckBox();
    ~CMyCheckBox() override;

    // Child, visible, tab stop; the window class is registered once per process.
    BOOL Create(LPCTSTR caption, const RECT& rect, CWnd* pParentWnd, UINT nID);
    [[nodiscard]] BOOL GetCheck() const { return m_checked; }
    // With notify, a change of state is posted to the parent as code 25.
    void SetCheck(BOOL state, BOOL notify);
    void SetTextColor(COLORREF color) { m_textColor = color; }
    void SetTransparent(BOOL transparent) { m_transparent = transparent; }
    // Appends the 16 x 16 images of a bitmap strip (red is transparent).
    void AddImages(UINT bitmapId);
    // The box column, the caption's width in the control's font and 8 pixels.
    [[nodiscard]] int GetIdealWidth();
    // The same for a caption measured captionWidth wide, before the box has its window.
    [[nodiscard]] static constexpr int IdealWidthFor(int captionWidth)
    {
        return kBoxColumn + captionWidth + kCaptionPad;
    }

    CImageList m_imageList;
    HFONT m_font = nullptr;
    BOOL m_transparent = FALSE;
    BOOL m_checked = FALSE;
    BOOL m_pressed = FALSE;
    COLORREF m_backColor = kPaletteWhiteBack;
    COLORREF m_textColor = kPaletteBlackText;
    int m_boxWidth = kBoxColumn;

    static constexpr UINT kBoxStrip = 10013;
    // The tick's column left of the caption, and the room kept right of the caption.
    static constexpr int kBoxColumn = 24;
    static constexpr int kCaptionPad = 8;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    // BM_GETCHECK: the state as a standard check box answers it.
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

  private:
    void Paint(CDC& dc);
    // After a change: the parent repaints under a transparent box, else the box paints now.
    void RepaintState();
    void NotifyParent();
};
