#pragma once
// CRZVehicleLocationSetDlg: "设置车辆定位": one of the company's positioning accounts for the
// vehicle, with its charge type and the alert thresholds. Editable until it is saved once.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZVehicleLocationSetDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicleLocation";
    static constexpr const char* kSetPath = "/api/setVehicleLocation";
    static constexpr const char* kAccountsPath = "/api/queryServiceAccount";

    explicit CRZVehicleLocationSetDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // A chosen account brings its charge type, while the dialog is still editable.
    void OnItemChanged(int code, int id) override;
    // The vehicle's record shown: the charge type still follows the account chosen meanwhile.
    void OnQueryFinished(int code, const char* tag) override;
    void QueryServiceAccounts();

  private:
    void PlaceForm();
    // The charge type of the account the box shows.
    void ShowChargeTypeOfAccount();
};
