#pragma once
// CMyScrollBar: the program's flat scroll bar. It tracks its own mouse input and posts its
// position to the parent (WM_SCROLLBAR_NOTIFY); the owner moves its content.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/windows/Wnd.h"

inline constexpr WPARAM SBN_HORZ_POS = 5;
inline constexpr WPARAM SBN_VERT_POS = 6;
inline constexpr WPARAM SBN_VERT_DRAG_END = 10;

class CMyScrollBar : public CWnd
{
  public:
    CMyScrollBar();
    ~CMyScrollBar() override;

    // Stores the range and recomputes the thumb; 0 for either value empties the bar.
    void SetRange(int maxPos, int total);
    // Moves the thumb to the position (clamped to the range) without notifying.
    void SetPos(int pos);
    // Moves by -delta, clamped; with notify posts the new position to the parent.
    void ScrollBy(int delta, BOOL notify);
    int GetPos() const { return m_pos; }
    int GetMaxPos() const { return m_maxPos; }
    int GetThumbOffset() const { return m_thumbOffset; }
    int GetThumbLength() const { return m_thumbLength; }
    double GetScale() const { return m_scale; }
    BOOL IsHorizontal() const { return m_nBarType == 1; }
    // The thumb's rectangle in client coordinates.
    CRect GetThumbRect() const;

    int m_nBarType = 0;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

  private:
    void Recalculate();
    void Draw(CDC* dc);
    void DrawNow();
    int ClientLength() const;
    int Track() const { return ClientLength() - 32; }
    // 1 over the first arrow, 2 over the second, 0 elsewhere.
    int ArrowAt(CPoint point) const;
    void Notify(WPARAM code);
    void ReleaseHoverCapture();

    int m_maxPos = 0;
    int m_total = 0;
    int m_pos = 0;
    int m_thumbOffset = 0;
    int m_thumbLength = 40;
    int m_thumbThickness = 12;
    double m_scale = 1.0;
    COLORREF m_bkColor = kPaletteGrey239Back;
    COLORREF m_thumbColor = kPaletteScrollBarThumb;
    COLORREF m_thumbHoverColor = kPaletteScrollBarThumbHover;
    BOOL m_dragging = FALSE;
    CPoint m_dragAnchor;
    BOOL m_holdBelow = FALSE;
    BOOL m_holdAbove = FALSE;
    int m_holdCoord = 0;
    BOOL m_arrowPressed = FALSE;
    int m_repeatCount = 0;
    BOOL m_hover = FALSE;
    BOOL m_hoverCapture = FALSE;
    HWND m_prevCapture = nullptr;
    CImageList m_images;
};
