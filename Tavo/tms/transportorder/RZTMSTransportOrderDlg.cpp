/*
 * Opens the order's window, creates the tab sheet and fills it with pages, either at once or after
 * a query has supplied the missing transport type. The info page has to be created first, because
 * the other pages are given its goods container. Permissions, the dcMode flag and the transport
 * type decide which further tabs follow. A page pointer that stays null means that the page does
 * not exist, and the counting and refreshing loops rely on this.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDistributionSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderLoadingListSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderProtocolSubPage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZTMSTransportOrderDlg::CRZTMSTransportOrderDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_sheet(nullptr)
{
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_captionButtonFlags = 3;
    m_backgroundColor = kPaletteGrey192Back;
    m_captionText = "运输单信息";
}

CRZTMSTransportOrderDlg::~CRZTMSTransportOrderDlg() = default;

int CRZTMSTransportOrderDlg::RequestedWidth() const
{
    return RequestedWidthOr(*this, 1400);
}

int CRZTMSTransportOrderDlg::RequestedHeight() const
{
    return RequestedHeightOr(*this, 800);
}

BOOL CRZTMSTransportOrderDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    // The sheet and the pages are all created from kChildPageTemplateId, so the registration has
    // to come before the first Create.
    RegisterChildPageTemplate();
    // Filled in before the query and the pages, since both take department_id from this record.
    if (m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    m_sheet.m_sheetFrameColor = kPaletteGrey160SheetFrame;
    m_sheet.m_editNew = m_editNew;
    // A requested size of 1400 by 800 gives a sheet of 1398 by 760.
    m_sheet.SetDialogSize(RequestedWidth() - 2 * kLeftMargin, RequestedHeight() - kTopMargin - kCaptionBand);
    if (m_sheet.Create(kChildPageTemplateId, this))
        m_sheet.ShowWindow(SW_SHOW);
    // The page set depends on the transport type: an order opened by id alone is read first.
    if (!m_editNew && m_record.GetValue("transport_type").IsEmpty() &&
        IsPositiveIntString(m_record.GetValue("id").str()))
        AskTransportType();
    else
        BuildPages();
    UpdateCaption();
    RecalcLayout();
    return TRUE;
}

void CRZTMSTransportOrderDlg::AskTransportType()
{
    // The holder carries the same name as the query's tag, and OnQueryFinished looks for the rows
    // under that name.
    AddHolderItem(kTypeProbe);
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", "fee");
    (void)SendQuery("/api/queryRZTransportOrder", kTypeProbe, &params, 0, 1, kFlagQuiet);
}

void CRZTMSTransportOrderDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // Replies with another tag are left to the base class, and m_pagesBuilt keeps a repeated reply
    // from building a second set of pages.
    if (m_pagesBuilt || tag == nullptr || std::string(tag) != kTypeProbe)
        return;
    // Only the first row is read. An error code or an empty reply leaves the type blank and still
    // falls through to BuildPages.
    if (code == 0)
        if (const CAPPParamItem* rows = FindHolderRows(kTypeProbe);
            rows != nullptr && !rows->children.empty())
            m_record.SetValue("transport_type",
                              rows->children.front()->GetChildValue("transport_type").c_str());
    // A failed read still opens the order: without its type it gets no 大车直送 tab.
    BuildPages();
    // The layout run in OnInitDialog came before these pages existed, so it is repeated.
    RecalcLayout();
}

void CRZTMSTransportOrderDlg::BuildPages()
{
    // Set before anything can fail, so the build is tried once only, even when the info page
    // cannot be created.
    m_pagesBuilt = true;
    auto* info = new CRZTMSTransportOrderInfoSubPage(&m_sheet);
    // The mode, id and record values are put in before AddPage, because that call creates the
    // page's window.
    info->m_dcMode = m_dcMode;
    info->SetRecordId(m_record.GetValue("id"));
    info->m_record.SetValue("department_id", m_record.GetValue("department_id"));
    info->SetItemValue(kTable, "department_id", m_record.GetValue("department_id"));
    info->m_record.SetValue("shipping_order_id", m_record.GetValue("shipping_order_id"));
    info->m_record.SetValue("transport_type", m_record.GetValue("transport_type"));
    // Without the info page there is no goods container to share, so no other tab is tried. The
    // local pointer must not be used after a failure, as AddPage may have deleted the page.
    if (!AddPage(info, "配载信息", 80, 0))
        return;
    m_infoPage = info;
    CRZTableContainer* goods = info->SharedGoods();
    info->SetParentRecord(m_record);
    info->SetGoodsRows(goods);
    // The position for the next tab, raised only when a page was really added. With all pages
    // present they take 0 to 4; without 分流费 and 大车直送 the loading list takes 1 and the protocol 2.
    int next = 1;
    // Fills the slot only on success, so a failed page stays null and is skipped by the loops over
    // the pages.
    const auto addShared = [&](CRZTMSTransportOrderSubPage*& slot, const char* caption, int position,
                               CRZTMSTransportOrderSubPage* page) {
        page->SetParentRecord(m_record);
        page->SetGoodsRows(goods);
        page->m_dcMode = m_dcMode;
        if (AddPage(page, caption, 80, position)) {
            slot = page;
            return true;
        }
        return false;
    };
    // Either right is enough. The right is tested before the call, so without one the page is not
    // even constructed.
    if ((HasPermission("rz_distribution_mg") || HasPermission("rz_transport_order_distribution")) &&
        addShared(m_distributionPage, "分流费", 1, new CRZTMSTransportOrderDistributionSubPage(&m_sheet)))
        next = 2;
    if (m_dcMode == 0 && m_record.GetValue("transport_type") == "ltll" &&
        addShared(m_directPage, "大车直送", next, new CRZTMSTransportOrderDirectListSubPage(&m_sheet)))
        ++next;
    if (addShared(m_loadingListPage, "装车清单", next, new CRZTMSTransportOrderLoadingListSubPage(&m_sheet)))
        ++next;
    if (m_dcMode == 0)
        (void)addShared(m_protocolPage, "运输协议", next, new CRZTMSTransportOrderProtocolSubPage(&m_sheet));
    // Puts the info page in front after the other tabs have been added.
    m_sheet.SelectTabByPageId(m_infoPage->GetDialogId());
}

bool CRZTMSTransportOrderDlg::AddPage(CRZTMSTransportOrderSubPage* page, const char* caption, int minWidth,
                                      int position)
{
    page->m_editNew = m_editNew;
    page->SetOwnerDialog(this);
    // The page is lower than the sheet by the tab strip: at 1400 by 800 it gets 1398 by 738.
    page->SetDialogSize(RequestedWidth() - 2 * kLeftMargin,
                        RequestedHeight() - kTopMargin - kCaptionBand - kTabStrip);
    if (!page->Create(kChildPageTemplateId, &m_sheet)) {
        delete page;
        return false;
    }
    page->SetDlgCtrlID(static_cast<int>(page->GetDialogId()));
    // The sheet's tab owns the page from here on.
    return m_sheet.AddPage(minWidth, caption, page, 0, 0, 0, position) != nullptr;
}

int CRZTMSTransportOrderDlg::PageCount() const
{
    int count = 0;
    // The cast gives the list one element type, as m_infoPage is of a derived class and the
    // deduction would fail without it. The same list stands in the two methods below, so a new
    // page slot has to be added to all three.
    for (const CRZTMSTransportOrderSubPage* page :
         {static_cast<CRZTMSTransportOrderSubPage*>(m_infoPage), m_distributionPage, m_directPage,
          m_loadingListPage, m_protocolPage})
        count += page != nullptr ? 1 : 0;
    return count;
}

// A page that has changed something passes itself as the exception, so that it is not reloaded
// along with the others.
void CRZTMSTransportOrderDlg::ReloadOtherPages(CRZTMSTransportOrderSubPage* except)
{
    for (CRZTMSTransportOrderSubPage* page :
         {static_cast<CRZTMSTransportOrderSubPage*>(m_infoPage), m_distributionPage, m_directPage,
          m_loadingListPage, m_protocolPage})
        if (page != nullptr && page != except)
            page->ReloadPage();
}

void CRZTMSTransportOrderDlg::ShowRecordOnOtherPages(CRZTMSTransportOrderSubPage* except)
{
    for (CRZTMSTransportOrderSubPage* page :
         {static_cast<CRZTMSTransportOrderSubPage*>(m_infoPage), m_distributionPage, m_directPage,
          m_loadingListPage, m_protocolPage})
        if (page != nullptr && page != except)
            page->LoadParentRecord();
}

void CRZTMSTransportOrderDlg::OnLayout()
{
    CRZBaseDlg::OnLayout();
    // A layout can be asked for before the sheet has a window; there is nothing to move then.
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // A client area of 1400 by 800 puts the sheet at 1, 40 with a size of 1398 by 759.
    m_sheet.MoveWindow(kLeftMargin, kTopMargin + kCaptionBand, client.Width() - 2 * kLeftMargin,
                       client.Height() - kBottomMargin - kTopMargin - kCaptionBand, TRUE);
}

void CRZTMSTransportOrderDlg::OnOrderSaved()
{
    // Later saves of the same order return here, so the switch from new to stored happens once.
    if (m_editNew == 0)
        return;
    m_editNew = 0;
    m_sheet.m_editNew = 0;
    UpdateCaption();
}

void CRZTMSTransportOrderDlg::UpdateCaption()
{
    // The text is stored before the base class's UpdateCaption runs, so that call already finds
    // the new one.
    m_captionText = m_editNew ? "新建运输单" : "运输单信息";
    SetWindowText(m_captionText);
    CRZBaseDlg::UpdateCaption();
}
