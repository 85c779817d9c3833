/*
 * Frames a drayage statement as a sheet with two tabs and passes goods requests from the info page
 * on to the goods page. OnInitDialog creates the sheet first, then each page as the sheet's child,
 * and only then selects the info tab. The two page pointers double as a state: a page that could
 * not be made is deleted and its pointer set to null, which turns the forwarding methods into
 * no-ops.
 */
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementGoodsListSubPage.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubPage.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/RZSheet.h"

#include <algorithm>

namespace
{

// The sheet's tab strip, which a page does not get.
constexpr int kDrayageTabStrip = 22;
constexpr int kDrayageSide = 10;
constexpr int kDrayageTop = 10;

} // namespace

CRZFinanceDrayageOrderStatementDlg::CRZFinanceDrayageOrderStatementDlg(CWnd* parent)
    : CRZFinanceStatementDlg(parent), m_sheet(this)
{
    m_captionText = "短驳对账单";
    m_tableName.Empty();
}

CRZFinanceDrayageOrderStatementDlg::~CRZFinanceDrayageOrderStatementDlg() = default;

BOOL CRZFinanceDrayageOrderStatementDlg::OnInitDialog()
{
    // The base goes first; the caption height, the background colour and the record used below are
    // read after it has run.
    CRZFinanceStatementDlg::OnInitDialog();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    // The sheet's starting size, at 1200 by 740: 1200 - 2 * 10 = 1180 wide, and 740 - 10 less the
    // caption high. OnLayout later takes off a bottom margin as well.
    m_sheet.SetDialogSize(width - 2 * kDrayageSide, height - kDrayageTop - m_captionHeight);
    m_sheet.m_editNew = m_editNew;
    m_sheet.m_stripColor = m_backgroundColor;
    m_sheet.m_sheetFrameColor = kPaletteGrey160SheetFrame;
    // Without a sheet the dialog still opens, but empty: both page pointers stay null, and layout
    // and goods requests return early.
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    m_sheet.ShowWindow(SW_SHOW);

    m_infoPage = new CRZFinanceDrayageOrderStatementInfoSubPage(&m_sheet);
    // The ids and the shell are set before AddSheetPage creates the window, so the page has them
    // from its first message on.
    m_infoPage->m_record.SetValue("id", m_record.GetValue("id"));
    m_infoPage->m_record.SetValue("department_id", m_record.GetValue("department_id"));
    m_infoPage->SetShell(this);
    AddSheetPage(m_infoPage, "账单信息", 80, 0);

    m_goodsPage = new CRZFinanceDrayageOrderStatementGoodsListSubPage(&m_sheet);
    m_goodsPage->m_backgroundColor = m_backgroundColor;
    AddSheetPage(m_goodsPage, "货物清单", 80, 1);

    // AddSheetPage may have set this pointer back to null, hence the test. Selecting comes last,
    // so the info tab is in front although the goods tab was added after it.
    if (m_infoPage != nullptr)
        m_sheet.SelectTabByWindow(m_infoPage);
    RecalcLayout();
    return TRUE;
}

void CRZFinanceDrayageOrderStatementDlg::AddSheetPage(CMyDialog* page, const char* title, int minTabWidth,
                                                      int position)
{
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    page->m_editNew = m_editNew;
    // The strip of this layer's sheet may be taller than the usual 22 pixels; the page fits below it.
    const int strip = std::max(kDrayageTabStrip, m_sheet.GetTabHeight() + 1);
    // The page gets what the sheet's strip leaves over. With a tab height of 25 the strip counts
    // as 26, with one of 20 as 22.
    page->SetDialogSize(width - 2 * kDrayageSide, height - kDrayageTop - m_captionHeight - strip);
    const bool made = page->Create(CRZSheet::kTemplate, &m_sheet);
    if (!made || m_sheet.AddPage(minTabWidth, title, page, 0, 0, 0, position) == nullptr) {
        // A page that never became a tab is nobody's: it goes here.
        if (page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        // The member is cleared before the delete, or the forwarding methods would call into a
        // page that is gone.
        if (page == m_infoPage)
            m_infoPage = nullptr;
        if (page == m_goodsPage)
            m_goodsPage = nullptr;
        delete page;
    }
}

void CRZFinanceDrayageOrderStatementDlg::OnLayout()
{
    // A layout can come before the sheet has its window, and then there is nothing to place.
    if (GetSafeHwnd() == nullptr || m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    MoveWindowOnMonitor(&m_sheet, kDrayageSide, kDrayageTop + m_captionHeight,
                        client.Width() - 2 * kDrayageSide,
                        client.Height() - kDrayageSide - kDrayageTop - m_captionHeight, TRUE);
}

void CRZFinanceDrayageOrderStatementDlg::RemoveOrderGoods(const CString& orderId)
{
    if (m_goodsPage != nullptr)
        (void)m_goodsPage->RemoveOrderGoods(orderId);
}

void CRZFinanceDrayageOrderStatementDlg::QueryOrderGoods(const CString& orderId, const CString& departmentId)
{
    if (m_goodsPage != nullptr)
        m_goodsPage->QueryOrderGoods(orderId, departmentId);
}

void CRZFinanceDrayageOrderStatementDlg::QueryStatementGoods(const CString& statementId,
                                                             const CString& departmentId)
{
    if (m_goodsPage != nullptr)
        m_goodsPage->QueryStatementGoods(statementId, departmentId);
}

void CRZFinanceDrayageOrderStatementDlg::SetGoodsNumber(const CString& number)
{
    // Only the page's record changes; no query is sent.
    if (m_goodsPage != nullptr)
        m_goodsPage->m_record.SetValue("number", number);
}
