#include "Tavo/controls/RZSheetPage.h"

CRZSheetPage::CRZSheetPage(CWnd* pParentWnd) : CRZTabPage(kTemplate, pParentWnd)
{
    m_pagingMode = 0;
    m_backgroundColor = RGB(203, 220, 235);
}
