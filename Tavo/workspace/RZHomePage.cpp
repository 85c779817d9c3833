/*
 * Builds the home tab as a nest of windows: the page holds the sheet, and the sheet holds the
 * statistics page as its single tab. OnInitDialog creates them from the outside in, and OnLayout
 * keeps the sheet filling the page.
 */
#include "Tavo/workspace/RZHomePage.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/workspace/HomePageMath.h"
#include "Tavo/workspace/RZHomePageSubDlg.h"
#include "platform/gdi/GdiBitmap.h"

namespace
{

constexpr int kSheetStripReserve = 22;

} // namespace

CRZHomePage::CRZHomePage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kHomePageId);
    m_sideMargin = 0;
    m_bottomMargin = 0;
    m_hasFrame = 0;
    auto picture = std::make_unique<CBitmap>();
    if (picture->LoadBitmap(kHomeBackgroundPicture))
        m_backgroundBitmap = std::move(picture);
    else
        m_backgroundBitmap.reset();
}

BOOL CRZHomePage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_sheet.m_stripColor = m_backgroundColor;
    m_sheet.m_sideMargin = 0;
    m_sheet.m_topMargin = 0;
    m_sheet.m_bottomMargin = 0;
    if (m_sheet.Create(kChildPageTemplateId, this))
        m_sheet.ShowWindow(SW_SHOW);

    auto* statistics = new CRZHomePageSubDlg;
    // The size must be set before Create, because the statistics page computes its tiles and chart
    // from it while initialising.
    statistics->SetDialogSize(m_requestedWidth - 2 * m_sideMargin,
                              m_requestedHeight - m_topMargin - m_captionHeight - kSheetStripReserve);
    // If creation fails the object is still ours to delete; the home page opens without statistics
    // and m_statistics stays null.
    if (!statistics->Create(kChildPageTemplateId, &m_sheet)) {
        delete statistics;
        RecalcLayout();
        return TRUE;
    }
    statistics->SetDlgCtrlID(static_cast<int>(statistics->GetDialogId()));
    m_statistics = statistics;
    m_sheet.AddPage(80, "运营统计", statistics, 0, 0, 0, -1);
    m_sheet.SelectTabByPageId(statistics->GetDialogId());
    RecalcLayout();
    return TRUE;
}

void CRZHomePage::OnLayout()
{
    // A layout can be asked for before the sheet has a window.
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    MoveWindowOnMonitor(&m_sheet, m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                        client.Height() - m_bottomMargin - m_topMargin, TRUE);
}
