#pragma once
// CRZFleetDriverFeeMgSubDlg: the fees paid out to drivers "司机费用", found by payout date,
// plate, driver and whether they are settled. The page only reads: no fee is entered or
// deleted here.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFleetDriverFeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_driver_fee_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_driver_fee";

    explicit CRZFleetDriverFeeMgSubDlg(CWnd* pParentWnd = nullptr);

    // The columns of the page's layout definition.
    void BuildListColumns(CControlItem* list) override;
    // Enter on a row leaves the page as it is.
    void OnListActivate(int code, int listId) override;
};
