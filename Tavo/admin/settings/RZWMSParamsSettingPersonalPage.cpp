#include "Tavo/admin/settings/RZWMSParamsSettingPersonalPage.h"

#include "Tavo/admin/settings/MyInfoSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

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

template <>
const PageRegistration kPageRegistration<CRZWMSParamsSettingPersonalPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 327,
                                       .keys = "personal",
                                       .title = "个人信息",
                                       .className = "CRZWMSParamsSettingPersonalPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 386, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZWMSParamsSettingPersonalPage>(kRow);
}};
