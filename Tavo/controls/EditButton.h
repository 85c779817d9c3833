#pragma once
// CEditButton: a text box with a small push button at its right edge, the window of
// "edit_button" items and of grid cells edited with a button. Typing posts WM_MY_NOTIFY code
// 25 and a click on the button code 30 to the parent, both with the box's own control id.

#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"

class CFont;

class CEditButton : public CWnd
{
  public:
    CEditButton();
    ~CEditButton() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Shows the text in the box and its inner edit; posts code 25 when it changed.
    void SetText(LPCTSTR text);
    // Borrows the font for the box and its inner edit and lays the edit out for it.
    void SetFont(CFont* font);
    // Repaints the box, through its parent when it is transparent.
    void Repaint();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    [[nodiscard]] CEditEx& GetEdit() { return m_edit; }
    [[nodiscard]] CMyButton& GetButton() { return m_button; }
    [[nodiscard]] BOOL IsFocused() const { return m_focused; }
    [[nodiscard]] COLORREF CurrentBackColor() const;

    static constexpr UINT kEditId = 1000;
    static constexpr UINT kButtonId = 1001;

    int m_focused = 0;
    int m_frameStyle = 1;
    COLORREF m_backColor = kPaletteWhiteBack;
    COLORREF m_textColor = kPaletteBlackText;
    COLORREF m_focusTextColor = kPaletteText;
    COLORREF m_plainFocusBackColor = kPaletteEditButtonPlainFocusBack;
    COLORREF m_focusBackColor = kPaletteEditButtonFocusBack;
    COLORREF m_plainBackColor = kPaletteEditButtonPlainBack;
    int m_editHeight = 18;
    CFont* m_font = nullptr;
    CString m_name;
    UINT m_style = 0;
    int m_transparent = 0;
    CRect m_buttonRect{0, 0, 24, 24};
    int m_limit = 255;
    UINT m_bitmaps[5] = {907, 908, 908, 906, 908};

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnPaint();
    LRESULT OnFormNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    void Layout(int width, int height);
    // The focus is on the box, its inner edit or its inner button.
    bool OwnsFocus(HWND focus) const;
    void PostParent(WPARAM code);

    CEditEx m_edit;
    CMyButton m_button;
};
