#pragma once
// CRZVehicleBindDeviceDlg: "绑定设备", the number of the location device a positioned vehicle
// carries. It opens in modify mode; 保存 waits for a typed number.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZVehicleBindDeviceDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kQueryPath = "/api/queryVehicle";
    static constexpr const char* kBindPath = "/api/bindLocationDevice";

    explicit CRZVehicleBindDeviceDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
};
