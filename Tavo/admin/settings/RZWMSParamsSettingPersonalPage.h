#pragma once
// CRZWMSParamsSettingPersonalPage: the tab page "个人信息" (page id 327), holding the user's own
// information in its centred column, inside the host's margins.

#include "Tavo/admin/settings/CentredPageHost.h"

class CMyInfoSubDlg;

class CRZWMSParamsSettingPersonalPage : public CCentredPageHost
{
  public:
    explicit CRZWMSParamsSettingPersonalPage(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CMyInfoSubDlg* SubPage() const;
};
