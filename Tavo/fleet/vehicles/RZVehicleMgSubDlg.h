#pragma once
// CRZVehicleMgSubDlg: the list of the company's own vehicles with their drivers and positioning
// ("车辆管理"): the editor for new and current vehicles, positioning set up and stopped, location
// devices bound and unbound, and the due dates marked ahead by the business options.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZVehicleMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "vehicle_mg_table";
    static constexpr const char* kStopPath = "/api/stopVehicleLocation";
    static constexpr const char* kUnbindPath = "/api/unbindLocationDevice";

    explicit CRZVehicleMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    void FormatRecord(CAPPParamItem* row) override;

    // The ticked rows (else the current row) that are positioned, in one request.
    void StopPositioning();
    // The current row's device, whatever rows are ticked.
    void UnbindDevice();
    void OpenBindDeviceDlg();
    void OpenLocationSetDlg();

  private:
    // The list's current row; null without one.
    [[nodiscard]] const CRZTable* CurrentVehicle() const { return GetCurrentRecord(FindItem(kList)); }
    // The dialog of the class for the current vehicle, fitted to the screen; nothing without one.
    void OpenForCurrentVehicle(const char* className, int width, int height);
};
