#pragma once

#include "platform/Edit.h"

// WM_USER+111 codes that form controls post to their parent, lParam their control id.
inline constexpr UINT WM_FORM_NOTIFY = WM_USER + 111;
inline constexpr WPARAM FORM_TEXT_CHANGED = 25;
inline constexpr WPARAM FORM_BUTTON_CLICKED = 30;
inline constexpr WPARAM FORM_FOCUS_LOST = 36;
inline constexpr WPARAM FORM_FOCUS_GOT = 37;

// A plain edit box that reports its changes and focus moves to its parent, and that selects
// its whole text (or, in handwriting mode, puts the caret at the end) when it gets the focus,
// also on the first click into it.
class CEditEx : public CEdit
{
  public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Sets the text and repaints the box through its parent.
    void SetText(LPCTSTR text);
    BOOL PreTranslateMessage(MSG* pMsg) override;

  protected:
    void OnChange();
    void OnSetFocusReflect();
    void OnKillFocusReflect();
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

  private:
    void SelectForInput();
    void RepaintThroughParent();
    void Notify(WPARAM code);

    bool m_clickFocus = false;
};
