#include "Tavo/admin/settings/RZWMSParamsSettingUITablePage.h"

#include "Tavo/admin/layout/RZUITableMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

std::unique_ptr<CMyDialog> MakeColumnNamesPage(CWnd* host)
{
    return std::make_unique<CRZUITableMgSubDlg>(host);
}

const CentredPageRow kUITableRow{MakeColumnNamesPage, false};

} // namespace

CRZWMSParamsSettingUITablePage::CRZWMSParamsSettingUITablePage(CWnd* pParentWnd)
    : CCentredPageHost(pParentWnd, kUITableRow)
{
}

CRZUITableMgSubDlg* CRZWMSParamsSettingUITablePage::SubPage() const
{
    return static_cast<CRZUITableMgSubDlg*>(HeldPage());
}

template <>
const PageRegistration kPageRegistration<CRZWMSParamsSettingUITablePage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 328,
                                       .keys = "ui_table_mg",
                                       .title = "界面设置",
                                       .className = "CRZWMSParamsSettingUITablePage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 389, .iconColor = kPaletteTurquoiseTile}};
    RegisterPage<CRZWMSParamsSettingUITablePage>(kRow);
}};
