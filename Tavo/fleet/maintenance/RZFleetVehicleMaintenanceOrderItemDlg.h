#pragma once
// CRZFleetVehicleMaintenanceOrderItemDlg: "维修项目信息", one repair item of a maintenance order,
// chosen from the maintenance items, with its hours, rate and labour fee. OK leaves the values in
// the dialog's record; the order editor makes a row of it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFleetVehicleMaintenanceOrderItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "VEHICLE_MAINTENANCE_ORDER_ITEM";

    explicit CRZFleetVehicleMaintenanceOrderItemDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // Copies the form into the record; always passes.
    BOOL ValidateForm() override;
    // An edit of the hours or the rate recomputes the labour fee; nothing else happens on edits.
    void OnItemModified(int code, int id) override;
    // A maintenance item chosen by name replaces what the form held.
    void OnItemChanged(int code, int id) override;

    // Set by the opener: the form is open for input from the start.
    BOOL m_editable = FALSE;
};
