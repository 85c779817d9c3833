#pragma once
// CRZLocationDeviceDlg: "定位设备信息", one location device's number and remark. A stored
// device keeps its number; only the remark changes after 修改.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZLocationDeviceDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_LOCATION_DEVICE";

    explicit CRZLocationDeviceDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
};
