#pragma once
// CRZStep: a tab strip whose tabs are the steps of a wizard, right-aligned. A tab's selected
// member is the step's state: 0 done, 1 current, 2 pending.

#include "Tavo/framework/forms/RZTab.h"

class CRZStep : public CRZTab
{
  public:
    static constexpr UINT kStepMessage = WM_USER + 111;
    static constexpr WPARAM kGoToCode = 30;

    CRZStep(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZStep() override;

    BOOL OnInitDialog() override;
    void LayoutTabs() override;
    CRZTabItem* CreateTabItem() override;

    // Every step pending, its face disabled.
    void DisableAllSteps();
    // The step of that page becomes current, the one that was current done; the strip hears
    // WM_USER+111 (30, the page's dialog id).
    void GoToStep(UINT pageDialogId);
};
