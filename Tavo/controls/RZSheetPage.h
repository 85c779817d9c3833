#pragma once
// The base of pages shown in a sheet. Paging is off unless a page turns it on.

#include "Tavo/controls/RZTabPage.h"

class CRZSheetPage : public CRZTabPage
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZSheetPage(CWnd* pParentWnd);

    int m_barHeight = 32;
};
