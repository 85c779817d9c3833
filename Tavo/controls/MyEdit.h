#pragma once
// The text box of form items "edit" and "edit_r": a standard edit that reports its focus to the
// parent, selects its text (or puts the caret at the end in handwriting mode) on the focus,
// keeps that selection through the first click, and repaints whole while it scrolls.

#include "platform/controls/Edit.h"

class CMyEdit : public CEdit
{
  public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The first left press after a focus change has been swallowed.
    [[nodiscard]] bool FirstClickTaken() const { return m_firstClickTaken; }

  protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocusReflect();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScrollReflect();
    DECLARE_MESSAGE_MAP()

  private:
    void ApplyFocusRule();
    void NotifyParent(WPARAM code);

    bool m_firstClickTaken = false;
};
