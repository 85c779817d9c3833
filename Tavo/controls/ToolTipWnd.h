#pragma once
// The program's one tool tip: a caption-less pop-up rectangle with a short text, shown beside a
// field without taking the focus. theToolTip is the only instance.

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/Wnd.h"

class CToolTipWnd : public CWnd
{
  public:
    CToolTipWnd() = default;
    ~CToolTipWnd() override;

    // Creates the hidden pop-up, owned by that dialog, at the current width and height.
    BOOL CreateTip(CWnd* owner);
    // Registers a tool; the text colour becomes the given colour.
    void AddTool(CWnd* owner, LPCTSTR text, COLORREF color);
    // Shows the text with the tip's top-left corner at the screen point, or hides the tip. The
    // tip speaks for the window named (the dialog that made it when none is): it stands above
    // that window and is hidden as soon as the window hides or closes.
    void ShowTip(CPoint point, const CString& text, BOOL show, CWnd* speaker = nullptr);
    [[nodiscard]] BOOL IsShowing() const;
    [[nodiscard]] const CString& GetText() const { return m_text; }

    int m_width = 400;
    int m_height = 80;
    COLORREF m_textColor = kPaletteRedText;
    COLORREF m_fillColor = kPaletteLemonChiffonFill;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

  private:
    CRect m_textRect;
    CString m_text;
    CFont m_font;
    CWnd* m_owner = nullptr;
};

extern CToolTipWnd theToolTip;
