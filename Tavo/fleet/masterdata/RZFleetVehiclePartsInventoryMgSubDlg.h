#pragma once
// CRZFleetVehiclePartsInventoryMgSubDlg: the parts stock list, a fleet master-data list that names
// no table, layout or path of its own, so it lists nothing and asks the service for nothing.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetVehiclePartsInventoryMgSubDlg final : public CRZFleetMainClientSubDlg
{
  public:
    using CRZFleetMainClientSubDlg::CRZFleetMainClientSubDlg;
};
