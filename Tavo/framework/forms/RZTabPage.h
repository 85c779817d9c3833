#pragma once
// The base of dialogs shown as pages of a tab strip: an entry form embedded in a page.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZTabPage : public CMyOrderDlg
{
  public:
    // Loads the pages' background picture (bitmap 463), tiled behind the page.
    CRZTabPage(UINT nIDTemplate, CWnd* pParentWnd);

    virtual void PageHook() {}
    // Shows the page, then brings its buttons up to date.
    virtual void ShowPage();

    CMyDialog* m_owner = nullptr;
};
