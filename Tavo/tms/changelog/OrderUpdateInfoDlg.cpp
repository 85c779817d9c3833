/*
 * Shows one document's change log: MakeForOpener takes the table and id out of the opener's
 * record, and OnInitDialog picks the title and puts a list page into a scroll view that fills the
 * client area. The page gets its table, id and department before the view is created, because its
 * query is built from them.
 */
#include "Tavo/tms/changelog/OrderUpdateInfoDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/tms/changelog/OrderUpdateListSubDlg.h"

#include <utility>

namespace
{

constexpr int kUpdateSide = 10;
constexpr int kUpdateTop = 20;
constexpr int kUpdateBottom = 10;

constexpr std::pair<const char*, const char*> kUpdateTitles[] = {
    {"RZ_SHIPPING_ORDER", "运单修改记录"},    {"RZ_TRANSFER_ORDER", "中转单修改记录"},
    {"RZ_TRANSPORT_ORDER", "运输单修改记录"}, {"RZ_DRAYAGE_ORDER", "短驳单修改记录"},
    {"RZ_JOURNAL", "日记账修改记录"},         {"WMS_ORDER", "进出库单修改记录"},
    {"WMS_RATE", "仓储费率修改记录"},
};

} // namespace

COrderUpdateInfoDlg::COrderUpdateInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Stays as the title for a document table that kUpdateTitles does not list.
    m_captionText = "修改记录";
}

COrderUpdateInfoDlg::~COrderUpdateInfoDlg()
{
    // The window goes first, while the view object that belongs to it still exists.
    if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr)
        m_view->DestroyWindow();
}

std::unique_ptr<CMyDialog> COrderUpdateInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<COrderUpdateInfoDlg>(args);
    // Read back from m_record, so the open arguments must already be in it.
    dialog->m_documentTable = dialog->m_record.GetValue("table");
    dialog->m_documentId = dialog->m_record.GetValue("id");
    return dialog;
}

BOOL COrderUpdateInfoDlg::OnInitDialog()
{
    for (const auto& [table, title] : kUpdateTitles)
        if (m_documentTable == table)
            m_captionText = title;
    CRZBaseDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() - 2 * kUpdateSide;
    // A client height of 600 with a caption of 30 leaves 600 - 10 - 20 - 30 = 540.
    const int height = client.Height() - kUpdateBottom - kUpdateTop - m_captionHeight;
    m_view = std::make_unique<CScrollViewDlg>(this);
    m_view->SetDialogSize(width, height);
    auto* page = new COrderUpdateListSubDlg(nullptr);
    page->m_documentTable = m_documentTable;
    page->m_documentId = m_documentId;
    page->m_record.SetValue("department_id", m_record.GetValue("department_id"));
    page->SetDialogSize(width, height);
    m_view->SetContent(page);
    if (m_view->Create(kScrollViewTemplateId, this)) {
        m_view->ShowWindow(SW_SHOW);
        m_view->MoveWindow(kUpdateSide, kUpdateTop + m_captionHeight, width, height);
        RecalcLayout();
        m_view->SetFocus();
    }
    return TRUE;
}
