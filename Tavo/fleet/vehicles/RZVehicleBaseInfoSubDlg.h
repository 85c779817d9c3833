#pragma once
// CRZVehicleBaseInfoSubDlg: the editor's page "基础信息", the vehicle's own fields; the only page
// that creates a vehicle, after which it hands the new id to the other pages.

#include "Tavo/fleet/vehicles/VehiclePartPage.h"

class CRZVehicleInfoDlg;

class CRZVehicleBaseInfoSubDlg : public CVehiclePartPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicle";
    static constexpr const char* kInsertPath = "/api/insertVehicle";
    static constexpr const char* kUpdatePath = "/api/updateVehicle";

    explicit CRZVehicleBaseInfoSubDlg(CWnd* pParentWnd);

    void OnModify(int code, int id) override;
    // The chosen department's id follows the department combo ("0" when none is chosen).
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    CRZVehicleInfoDlg* m_editor = nullptr;

  private:
    void PlaceForm() override;
    void QueryPart() override;
};
