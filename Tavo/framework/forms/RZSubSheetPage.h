#pragma once
// The base of pages shown in a sub-sheet: plain background, inner margins, and an exit that
// closes the dialog holding the sub-sheet.

#include "Tavo/framework/forms/RZSheetPage.h"

class CRZSubSheetPage : public CRZSheetPage
{
  public:
    explicit CRZSubSheetPage(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnExit(int code, int id) override;
    void UpdateButtons() override;
};
