#pragma once
// CRZStepPage: a page of a wizard: every command goes up to the wizard, and a coloured band
// runs along its bottom.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/RZTabPage.h"

class CRZStepPage : public CRZTabPage
{
  public:
    explicit CRZStepPage(CWnd* pParentWnd);

    // Forwards the command to the parent as WM_USER+111 (code, id).
    int OnCommandId(int code, int id) override;
    void OnPaintDialog(CDC* dc) override;

    COLORREF m_bandColor = kPaletteStepBand;
};
