#pragma once
// CSelectExpressCompanyDlg "选择快递公司": the express company whose waybill layout is designed;
// after OK the record holds its "name" (UTF-8) and "code".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectExpressCompanyDlg : public CRZBaseDlg
{
  public:
    explicit CSelectExpressCompanyDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
};
