#pragma once
// CRZVehicleQualificationSubDlg: the editor's page "车辆资质": the pictures of the vehicle's and driver's
// papers, two rows of two.

#include "Tavo/fleet/vehicles/VehiclePartPage.h"

class CRZVehicleQualificationSubDlg : public CVehiclePartPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleQualification";

    explicit CRZVehicleQualificationSubDlg(CWnd* pParentWnd);

    // Nothing to save or unlock here.
    void UpdateButtons() override {}

  private:
    void PlaceForm() override;
};
