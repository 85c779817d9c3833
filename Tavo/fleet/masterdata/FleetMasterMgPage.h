#pragma once
// CFleetMasterMgPage: the tab page of one fleet master-data set (CRZFleetVehicleBrandMgPage and
// its three siblings): it hosts the set's list page under the set's page id.

#include "Tavo/framework/lists/RZManageSubDlg.h"


struct FleetMasterFamily;

class CFleetMasterMgPage : public CRZManageSubDlg
{
  public:
    explicit CFleetMasterMgPage(const FleetMasterFamily& family);
};
