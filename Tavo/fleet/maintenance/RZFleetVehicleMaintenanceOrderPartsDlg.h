#pragma once
// CRZFleetVehicleMaintenanceOrderPartsDlg: "维修材料信息", one material of a maintenance order,
// chosen from the vehicle parts, with its quantity, unit price and fee. OK leaves the values in
// the dialog's record; the order editor makes a row of it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFleetVehicleMaintenanceOrderPartsDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "VEHICLE_MAINTENANCE_ORDER_PARTS";

    explicit CRZFleetVehicleMaintenanceOrderPartsDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // Copies the form into the record; always passes.
    BOOL ValidateForm() override;
    // An edit of the quantity or the price recomputes the fee.
    void OnItemModified(int code, int id) override;
    // A part chosen by name fills its number, origin, class and price.
    void OnItemChanged(int code, int id) override;

    // Set by the opener: the form is open for input from the start.
    BOOL m_editable = FALSE;
};
