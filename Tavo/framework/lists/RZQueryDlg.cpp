/*
 * Builds the query window in two layers: a scrolling host created as a child window, and the
 * condition form handed to it as content. The opener's "type" field passes through m_templateType
 * to the form, which needs it when fields are picked. Type, host pointer and size are set on the
 * form before the host's window is created.
 */
#include "Tavo/framework/lists/RZQueryDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/lists/RZQuerySubDlg.h"

namespace
{

constexpr int kQueryDlgTop = 10;
constexpr int kQueryDlgBottom = 8;

} // namespace

CRZQueryDlg::CRZQueryDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "查询";
}

CRZQueryDlg::~CRZQueryDlg()
{
    // The window goes while its wrapper still exists; the unique_ptr frees the object after this
    // body.
    if (m_host != nullptr && m_host->GetSafeHwnd() != nullptr)
        m_host->DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZQueryDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZQueryDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_templateType = args.GetField("type");
    return dialog;
}

BOOL CRZQueryDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const int left = m_buttonMargin[0];
    const int a = client.Width() - 2 * left;
    const int b = client.Height() - kQueryDlgBottom - kQueryDlgTop - m_captionHeight;
    m_host = std::make_unique<CScrollViewDlg>(this);
    m_host->SetDialogSize(a, b);
    m_form = new CRZQuerySubDlg(nullptr);
    m_form->m_templateType = m_templateType;
    m_form->m_host = m_host.get();
    // The form starts 8 smaller than its host each way: 592 by 492 in a host of 600 by 500.
    m_form->SetDialogSize(a - 8, b - 8);
    m_host->SetContent(m_form);
    if (m_host->Create(kScrollViewTemplateId, this)) {
        m_host->ShowWindow(SW_SHOW);
        m_host->MoveWindow(left, kQueryDlgTop + m_captionHeight, a, b);
        m_host->SendMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
    }
    RecalcLayout();
    UpdateCaption();
    if (m_host->GetSafeHwnd() != nullptr)
        m_host->SetFocus();
    return TRUE;
}
