#pragma once
// CRZLocationDeviceMgSubDlg: the register of the vehicles' location devices ("定位设备"): devices
// entered and edited one at a time, enabled, disabled, and deleted once disabled. Binding a
// device to a vehicle is the vehicle list's business.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZLocationDeviceMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_location_device_mg_table";
    static constexpr const char* kDeletePath = "/api/deleteLocationDevice";

    explicit CRZLocationDeviceMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    // The current disabled device, asked first; nothing while rows are ticked.
    void DeleteRecord(int code, int id) override;

    // 1: a new device; otherwise the current row's.
    void OpenLocationDeviceDlg(int kind);

    // The question 删除 asks for a device number as the service sent it (UTF-8).
    [[nodiscard]] static CString DeleteQuestion(const CString& deviceIdUtf8);
};
