#include "Tavo/admin/settings/RZWMSParamsSettingUITablePage.h"

#include "Tavo/admin/layout/RZUITableMgSubDlg.h"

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
