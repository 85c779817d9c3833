#pragma once
// CRZVehicleLocationSubDlg: the editor's page "定位信息": the vehicle's positioning account, device
// and alert thresholds. 打开 and 关闭 only show whether positioning may be switched; the switch
// itself lies with the vehicle list and the set-up dialog.

#include "Tavo/fleet/vehicles/VehiclePartPage.h"
#include "Tavo/framework/dialog/Commands.h"

struct LocationSwitchButtons;

class CRZVehicleLocationSubDlg : public CVehiclePartPage
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleLocation";
    static constexpr const char* kSavePath = "/api/updateVehicleLocation";
    static constexpr const char* kAccountsPath = "/api/queryServiceAccount";

    explicit CRZVehicleLocationSubDlg(CWnd* pParentWnd);

    void OnModify(int code, int id) override;
    // The switch buttons by the form's fields; 保存 waits for a stored vehicle.
    void UpdateButtons() override;
    // A chosen account brings its id, type and charge type; nothing while the form is locked.
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    void QueryServiceAccounts();
    // The rule after the page's own replies, from the record as loaded or saved.
    void ApplyLbsButtonRule();

  private:
    void PlaceForm() override;
    void QueryPart() override;
    void ShowSwitchButtons(const LocationSwitchButtons& buttons);
};
