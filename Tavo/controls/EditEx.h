#pragma once

#include "Tavo/controls/WindowMessages.h"
#include "platform/controls/Edit.h"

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
