#pragma once
// The "push_button" item: a flat or rounded coloured face with a centred caption and three
// looks (normal, hover, selected). A completed click selects it and posts code 30 to the
// parent; it stays selected until its owner clears it, so a row of them picks one of many.

#include <string>

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/windows/Wnd.h"

class CDC;

class CMyPushButton : public CWnd
{
  public:
    CMyPushButton() = default;
    ~CMyPushButton() override = default;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetSelected(BOOL selected);
    // Bitmap resources for the normal, selected and hover looks and a fourth slot; 0 keeps a
    // slot as it is.
    void SetBitmaps(UINT normal, UINT selected, UINT hover, UINT fourth);
    [[nodiscard]] BOOL IsSelected() const { return m_selected; }
    [[nodiscard]] BOOL IsHover() const { return m_hover; }
    // Corner radius of the rounded face of a face that high.
    [[nodiscard]] static int CornerRadius(int height) { return height > 24 ? 3 : 1; }

    std::string m_caption;
    int m_fontSize = 10;
    int m_fontWeight = 500;
    COLORREF m_textColor = kPaletteGrey250Text;
    COLORREF m_fillColor = kPaletteSteelBlueFill;
    COLORREF m_hoverTextColor = kPalettePushButtonHoverText;
    COLORREF m_hoverFillColor = kPalettePushButtonHoverFill;
    COLORREF m_selectedTextColor = kPaletteText;
    COLORREF m_selectedFillColor = kPalettePushButtonSelectedFill;
    COLORREF m_backColor = kPaletteWhiteBack;
    BOOL m_flat = FALSE;
    BOOL m_flatTop = FALSE;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

  private:
    void Draw(CDC* dc);

    CBitmap m_bitmaps[4];
    BOOL m_selected = FALSE;
    BOOL m_hover = FALSE;
    BOOL m_tracking = FALSE;
    BOOL m_captured = FALSE;
    BOOL m_pressedInside = FALSE;
};
