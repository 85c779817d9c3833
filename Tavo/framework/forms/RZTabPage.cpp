#include "Tavo/framework/forms/RZTabPage.h"

#include "platform/gdi/GdiBitmap.h"

namespace
{

constexpr UINT kPageBackgroundBitmap = 463;

} // namespace

CRZTabPage::CRZTabPage(UINT nIDTemplate, CWnd* pParentWnd) : CMyOrderDlg(nIDTemplate, pParentWnd)
{
    auto picture = std::make_unique<CBitmap>();
    // Without the picture the page keeps the plain background.
    if (picture->LoadBitmap(kPageBackgroundBitmap))
        m_backgroundBitmap = std::move(picture);
}

void CRZTabPage::ShowPage()
{
    ShowWindow(SW_SHOW);
    UpdateButtons();
}
