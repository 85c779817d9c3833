#pragma once
// CFleetDlg: the editor "车队信息" of one fleet: its name, saved to the service.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CFleetDlg : public CRZBaseDlg
{
  public:
    explicit CFleetDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The fleet form (hidden id and department, the name) and the edit, save and exit buttons.
    void BuildForm();
};
