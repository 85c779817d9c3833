#pragma once
// CRZVehicleDriverSubDlg: the editor's page "司机信息": the vehicle's driver, co-driver and escort,
// saved to one path for a new and a stored record alike.

#include "Tavo/fleet/vehicles/VehiclePartPage.h"

class CRZVehicleDriverSubDlg : public CVehiclePartPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleDriver";
    static constexpr const char* kSavePath = "/api/updateVehicleDriver";

    explicit CRZVehicleDriverSubDlg(CWnd* pParentWnd);

    // 保存 also waits for the vehicle itself to be stored: a driver row without one is an orphan.
    void UpdateButtons() override;

  private:
    void PlaceForm() override;
};
