#pragma once
// The base of dialogs shown as pages of a tab strip.

#include "Tavo/framework/MyDialog.h"

class CRZTabPage : public CMyDialog
{
  public:
    CRZTabPage(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd) {}

    virtual void PageHook() {}
    // Shows the page, then brings its buttons up to date.
    virtual void ShowPage();

    CMyDialog* m_owner = nullptr;
};
