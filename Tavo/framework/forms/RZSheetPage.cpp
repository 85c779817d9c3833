#include "Tavo/framework/forms/RZSheetPage.h"

#include "Tavo/controls/Palette.h"

CRZSheetPage::CRZSheetPage(CWnd* pParentWnd) : CRZTabPage(kTemplate, pParentWnd), m_pageBar(nullptr)
{
    m_pagingMode = 0;
    m_backgroundColor = kPaletteGainsboro2Back;
}

CRZSheetPage::~CRZSheetPage()
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.DestroyWindow();
}

BOOL CRZSheetPage::OnInitDialog()
{
    CRZTabPage::OnInitDialog();
    if (m_pagingMode) {
        m_pageBar.m_owner = this;
        m_pageBar.Create(CRZPaginationSubDlg::kTemplate, this);
        m_pageBar.ShowWindow(SW_SHOW);
        OnLayout();
    }
    return TRUE;
}

void CRZSheetPage::OnLayout()
{
    if (!m_pageBar.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    m_pageBar.MoveWindow(0, client.bottom - m_barHeight, client.Width(), m_barHeight, TRUE);
    m_pageBar.Invalidate();
}

int CRZSheetPage::GetPageSize()
{
    return m_pageBar.GetSafeHwnd() ? m_pageBar.GetPageSize() : m_pageSize;
}

void CRZSheetPage::ShowPageOffset(int offset)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ShowPageOffset(offset);
}

void CRZSheetPage::SetTotalRows(int total)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetTotalRows(total);
}

void CRZSheetPage::ChangeTotalRows(int delta)
{
    CRZTabPage::ChangeTotalRows(delta);
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ChangeTotalRows(delta);
}

void CRZSheetPage::SetPageRowCount(int rows)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetPageRowCount(rows);
}
