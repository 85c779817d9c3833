#pragma once
// CRZHomSheet: the home page's one-tab sheet. It paints nothing itself, so the page's picture
// shows through, and has the tab area repaint behind a page it shows.

#include "Tavo/framework/forms/RZSubSheet.h"

class CRZHomSheet : public CRZSubSheet
{
  public:
    explicit CRZHomSheet(CWnd* pParentWnd = nullptr);

    int SelectTab(int code, int tabId) override;

  protected:
    void OnPaintDialog(CDC* dc) override;
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
