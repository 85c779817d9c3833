#pragma once
// CRZWMSParamsSettingUITablePage: the tab page "界面设置" (page id 328), holding the column-name
// page in its centred column, the tab's whole height.

#include "Tavo/admin/settings/CentredPageHost.h"

class CRZUITableMgSubDlg;

class CRZWMSParamsSettingUITablePage : public CCentredPageHost
{
  public:
    explicit CRZWMSParamsSettingUITablePage(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CRZUITableMgSubDlg* SubPage() const;
};
