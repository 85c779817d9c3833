/*
 * Hosts the waybill page in a scroll view that fills the window below the caption. OnInitDialog
 * creates the view, makes the page, gives it the mode and the waybill's keys, and only then
 * creates the window, because the page queries from those values while it starts up.
 */
#include "Tavo/tms/support/ShippingOrderInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/tms/support/ShippingOrderMainInfoSubDlg.h"

CShippingOrderInfoDlg::CShippingOrderInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "托运单信息";
    m_buttonMargin[0] = kMargin;
    m_buttonMargin[1] = kMargin;
    m_buttonMargin[2] = kMargin;
    m_backgroundColor = kPaletteGrey153Back;
}

// Defined here, where CScrollViewDlg is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CShippingOrderInfoDlg::~CShippingOrderInfoDlg() = default;

std::unique_ptr<CMyDialog> CShippingOrderInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CShippingOrderInfoDlg>(args);
    dialog->m_dcMode = args.dcMode;
    return dialog;
}

BOOL CShippingOrderInfoDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    const auto [width, height] = RequestedSizeOr(*this, 1024, 800);
    const int m = kMargin;
    m_scrollHost = std::make_unique<CScrollViewDlg>(this);
    m_scrollHost->SetDialogSize(width - 2 * m, height - m - m_captionHeight - m);
    m_page = new CShippingOrderMainInfoSubDlg(nullptr);
    m_page->m_dcMode = m_dcMode;
    // These are the values the page reads from its record to build its query.
    for (const char* field : {"id", "number", "department_id"})
        m_page->m_record.SetValue(field, m_record.GetValue(field));
    m_page->SetDialogSize(width - 2 * m, height);
    m_scrollHost->SetContent(m_page);
    if (m_scrollHost->Create(kScrollViewTemplateId, this)) {
        m_scrollHost->ShowWindow(SW_SHOW);
        m_scrollHost->MoveWindow(m, m + m_captionHeight, width - 2 * m, height - 2 * m - m_captionHeight);
    }
    RecalcLayout();
    UpdateCaption();
    if (m_scrollHost->GetSafeHwnd())
        m_scrollHost->SetFocus();
    return TRUE;
}
