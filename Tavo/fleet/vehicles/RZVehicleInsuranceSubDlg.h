#pragma once
// CRZVehicleInsuranceSubDlg: the editor's page "保险信息": the pictures of its insurance policies, one under
// the other, sized by the page's smaller side.

#include "Tavo/fleet/vehicles/VehiclePartPage.h"

class CRZVehicleInsuranceSubDlg : public CVehiclePartPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleInsurance";

    explicit CRZVehicleInsuranceSubDlg(CWnd* pParentWnd);

    // Nothing to save or unlock here.
    void UpdateButtons() override {}

  private:
    void PlaceForm() override;
};
