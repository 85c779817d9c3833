#pragma once
// CRZFleetExpenseManageFeeSubDlg: the sub page "管理费", the expense records that are management
// fees. New and Enter open the expense editor through the small list base.

#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZFleetExpenseManageFeeSubDlg : public CRZMainSubDlg
{
  public:
    static constexpr const char* kList = "fleet_expense_manage_fee_mg_table";

    explicit CRZFleetExpenseManageFeeSubDlg(CWnd* pParentWnd = nullptr);

    // Every query asks for management fees, whatever the bar holds.
    void AddQueryType(CAPPParamItem* params) override;
};
