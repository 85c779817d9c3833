/*
 * Wraps a two-tab sheet in a pane. OnInitDialog creates the sheet and then its pages through
 * AddSheetPage, and OnLayout keeps the sheet fitted to the client area. SetVehicle passes the
 * vehicle to the tabs that exist, and the two fold commands go on to m_page.
 */
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingInfoSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "platform/gdi/GdiBitmap.h"

namespace
{

constexpr int kTabStrip = 22;
constexpr UINT kPagesBackground = 463;

} // namespace

CRZTMSSmartDispatchLoadingInfoSubDlg::CRZTMSSmartDispatchLoadingInfoSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_sheet(nullptr)
{
    m_tableName = "RZ_TRANSPORT_ORDER";
}

BOOL CRZTMSSmartDispatchLoadingInfoSubDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    RegisterChildPageTemplate();
    m_sheet.m_stripColor = m_backgroundColor;
    auto picture = std::make_unique<CBitmap>();
    if (picture->LoadBitmap(kPagesBackground))
        m_sheet.m_backgroundBitmap = std::move(picture);
    if (m_sheet.Create(kChildPageTemplateId, this))
        m_sheet.ShowWindow(SW_SHOW);

    // AddSheetPage creates the page's window, so the table name and back pointers are set before
    // it. If it fails, m_baseInfo or m_goods stays null, which SetVehicle checks for.
    auto* header = new CRZTMSSmartDispatchBaseInfoSubDlg(&m_sheet);
    header->SetTableName(m_tableName);
    header->m_page = m_page;
    if (AddSheetPage(header, "基本信息", -1))
        m_baseInfo = header;
    auto* goods = new CRZTMSSmartDispatchLoadingGoodsSubDlg(&m_sheet);
    goods->SetTableName(m_tableName);
    goods->m_vehiclePane = m_vehiclePane;
    goods->m_page = m_page;
    if (AddSheetPage(goods, "货物列表", -1)) {
        m_goods = goods;
        m_sheet.SelectTabByPageId(goods->GetDialogId());
    }
    RecalcLayout();
    return TRUE;
}

// Deletes the page when its window can't be created, so the caller must not use the pointer after
// that. With m_requestedWidth 540 and a side margin of 1, the page is sized 538 wide.
bool CRZTMSSmartDispatchLoadingInfoSubDlg::AddSheetPage(CMyDialog* page, const char* title, int position)
{
    page->SetDialogSize(m_requestedWidth - 2 * m_sideMargin, m_requestedHeight - m_captionHeight - kTabStrip);
    if (!page->Create(kChildPageTemplateId, &m_sheet)) {
        delete page;
        return false;
    }
    page->SetDlgCtrlID(static_cast<int>(page->GetDialogId()));
    return m_sheet.AddPage(80, title, page, 0, 0, 0, position) != nullptr;
}

void CRZTMSSmartDispatchLoadingInfoSubDlg::OnLayout()
{
    // Covers a layout that runs before OnInitDialog has created the sheet.
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(0, 0, client.Width(), client.Height() - m_buttonMargin[2], TRUE);
}

int CRZTMSSmartDispatchLoadingInfoSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdShowLoadingInfo || id == kCmdHideLoadingInfo) {
        ShowItemById(id, FALSE);
        ShowItemById(id == kCmdShowLoadingInfo ? 1993 : kCmdShowLoadingInfo, TRUE);
        if (m_page != nullptr) {
            if (id == kCmdShowLoadingInfo)
                m_page->ShowLoadingInfo();
            else
                m_page->HideLoadingInfo();
        }
        return 1;
    }
    return CMyDialog::OnCommandId(code, id);
}

void CRZTMSSmartDispatchLoadingInfoSubDlg::SetVehicle(CDispatchVehicle* vehicle)
{
    m_vehicle = vehicle;
    if (m_baseInfo != nullptr)
        m_baseInfo->SetVehicle(vehicle);
    if (m_goods != nullptr)
        m_goods->SetVehicle(vehicle);
    // Comes last because the page's UpdateButtons asks the goods tab for its selection and count,
    // which must already be those of the new vehicle.
    if (m_page != nullptr)
        m_page->UpdateButtons();
}
