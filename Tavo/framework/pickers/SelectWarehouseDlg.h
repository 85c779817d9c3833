#pragma once
// CSelectWarehouseDlg: "选择仓库", a combo of the session's warehouses. The choice is left in
// the dialog's record as "warehouse_id" and "warehouse_name"; OK without one warns and stays.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectWarehouseDlg : public CRZBaseDlg
{
  public:
    explicit CSelectWarehouseDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildUI();
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;

  private:
    // The combo's selected entry into the record; false when none with a code is selected.
    bool TakeChoice();
};
