#pragma once
// CRZCityDlg: 到站信息, one arrival city: its name, initial letters, routing and running number.
// A new city carries the signed-in user's branch.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCityDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_CITY";

    explicit CRZCityDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildForm();
};
