#include "Tavo/admin/settings/RZWMSParamsSettingPersonalPage.h"

#include "Tavo/admin/settings/MyInfoSubDlg.h"

namespace
{

std::unique_ptr<CMyDialog> MakeInfoPage(CWnd* /*host*/)
{
    auto info = std::make_unique<CMyInfoSubDlg>(nullptr);
    info->SetDialogSize(CCentredPageHost::kColumnWidth, 700);
    return info;
}

const CentredPageRow kPersonalRow{MakeInfoPage, true};

} // namespace

CRZWMSParamsSettingPersonalPage::CRZWMSParamsSettingPersonalPage(CWnd* pParentWnd)
    : CCentredPageHost(pParentWnd, kPersonalRow)
{
}

CMyInfoSubDlg* CRZWMSParamsSettingPersonalPage::SubPage() const
{
    return static_cast<CMyInfoSubDlg*>(HeldPage());
}
