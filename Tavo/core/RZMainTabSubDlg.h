#pragma once
// The tab area of the main window: the tab strip below the top bar that holds the pages.
// Here it is the empty strip the main window lays out; the pages come with the workspace.

#include "Tavo/framework/RZTab.h"

inline constexpr UINT kMainTabTemplateId = 130;

class CRZMainTabSubDlg : public CRZTab
{
  public:
    CRZMainTabSubDlg();

    // Creates the hidden child window over the parent.
    [[nodiscard]] BOOL CreateArea(CWnd* parent);
};
