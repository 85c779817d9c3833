#include "Tavo/framework/forms/RZStepPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "platform/gdi/GdiDC.h"

CRZStepPage::CRZStepPage(CWnd* pParentWnd) : CRZTabPage(kChildPageTemplateId, pParentWnd)
{
    m_backgroundColor = kPaletteGrey245Back;
    m_buttonMargin[3] = 50;
}

int CRZStepPage::OnCommandId(int code, int id)
{
    if (CWnd* parent = GetParent(); parent != nullptr && parent->GetSafeHwnd() != nullptr)
        parent->PostMessage(WM_USER + 111, static_cast<WPARAM>(code), static_cast<LPARAM>(id));
    return 1;
}

void CRZStepPage::OnPaintDialog(CDC* dc)
{
    CRZTabPage::OnPaintDialog(dc);
    const int band = m_buttonMargin[3];
    if (band <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect bottom(client.left, client.bottom - band, client.right, client.bottom);
    dc->FillSolidRect(&bottom, m_bandColor);
}
