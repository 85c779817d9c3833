#include "Tavo/fleet/operations/RZFleetDispatchInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/operations/FleetDispatchRecordPage.h"
#include "Tavo/fleet/operations/FleetReceiptUrl.h"
#include "Tavo/fleet/operations/RZFleetDispatchInfoSubDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "src/text/Encoding.h"

#include <string_view>

namespace
{

} // namespace

CRZFleetDispatchInfoDlg::CRZFleetDispatchInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_sheet(nullptr)
{
    m_captionText = "派车单信息";
    m_tableName = "DISPATCH";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
    m_queryType = "fee|finance|receipt";
    m_buttonMargin[0] = 1;
}

CRZFleetDispatchInfoDlg::~CRZFleetDispatchInfoDlg() = default;

BOOL CRZFleetDispatchInfoDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->db_type = "table";
    form->type = "table";
    AddItem(form);
    CRZBaseDlg::OnInitDialog();

    CRect client;
    GetClientRect(&client);
    const int margin = m_buttonMargin[0];
    const int width = client.Width() - 2 * margin;
    const int height = client.Height() - m_captionHeight - m_buttonMargin[2] - 2;
    m_sheet.SetDialogSize(width, height);
    m_sheet.m_backgroundColor = kPaletteFleetDispatchPageBack;
    if (m_sheet.Create(CRZSheet::kTemplate, this)) {
        m_sheet.MoveWindow(margin, m_captionHeight, width, height);
        const int pageWidth = width;
        const int pageHeight = height - 40;
        auto prepare = [&](CMyDialog* page) {
            page->SetDialogSize(pageWidth, pageHeight);
            page->m_backgroundColor = kPaletteFleetDispatchPageBack;
        };
        auto* basic = new CRZFleetDispatchInfoSubDlg(&m_sheet);
        prepare(basic);
        basic->SetRecordId(m_record.GetValue("id"));
        auto* fee = new CRZFleetDispatchFeeInfoSubDlg(&m_sheet);
        prepare(fee);
        auto* receipt = new CRZFleetDispatchReceiptInfoSubDlg(&m_sheet);
        prepare(receipt);
        struct Page {
            CMyDialog* dialog;
            int tabWidth;
            const char* title;
        };
        for (const Page& page :
             {Page{basic, 80, "基本信息"}, Page{fee, 70, "费用信息"}, Page{receipt, 70, "回单信息"}}) {
            if (page.dialog->Create(CRZSheet::kTemplate, &m_sheet) &&
                m_sheet.AddPage(page.tabWidth, page.title, page.dialog, 0, 0, 0, -1) != nullptr)
                continue;
            // A page that could not be made is no page of the view.
            if (page.dialog->GetSafeHwnd())
                page.dialog->DestroyWindow();
            delete page.dialog;
            if (page.dialog == basic)
                basic = nullptr;
            else if (page.dialog == fee)
                fee = nullptr;
            else
                receipt = nullptr;
        }
        m_basicPage = basic;
        m_feePage = fee;
        m_receiptPage = receipt;
        m_sheet.ShowWindow(SW_SHOW);
        if (m_basicPage != nullptr)
            m_sheet.SelectTabByWindow(m_basicPage);
    }
    ReloadRecord(m_queryType);
    RecalcLayout();
    return TRUE;
}

void CRZFleetDispatchInfoDlg::OnLayout()
{
    CRZBaseDlg::OnLayout();
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int margin = m_buttonMargin[0];
    m_sheet.MoveWindow(margin, m_captionHeight, client.Width() - 2 * margin,
                       client.Height() - m_captionHeight - m_buttonMargin[2] - 2);
}

void CRZFleetDispatchInfoDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr || std::string_view(tag) != "DISPATCH")
        return;
    if (m_feePage != nullptr)
        m_feePage->ApplyRecord(m_record);
    if (m_receiptPage == nullptr)
        return;
    CString count = ReceiptCountText(m_record.GetValue("receipt_count"));
    GbkToUtf8(count);
    m_record.SetValue("receipt_count", count);
    m_receiptPage->m_pictureUrl = BuildDispatchReceiptUrl(
        DialogEnvironment().GetHostUrl("web"), GetConfigValue("default_web_host"), m_record.GetValue("id"));
    m_receiptPage->ApplyRecord(m_record);
}
