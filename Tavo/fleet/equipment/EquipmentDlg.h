#pragma once
// CEquipmentDlg: "设备信息", one piece of special equipment (name, type, model) of the session's
// department, loaded, edited and saved on the service.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CEquipmentDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "EQUIPMENT";

    explicit CEquipmentDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The form (hidden id and department, the three fields) and 修改, 保存, 退出.
    void BuildForm();
};
