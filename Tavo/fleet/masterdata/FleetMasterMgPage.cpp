#include "Tavo/fleet/masterdata/FleetMasterMgPage.h"

#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/fleet/masterdata/FleetMasterMgSubDlg.h"

CFleetMasterMgPage::CFleetMasterMgPage(const FleetMasterFamily& family)
{
    SetPageId(family.pageId);
    // The host deletes the page with itself.
    m_hostedPage = new CFleetMasterMgSubDlg(family, this);
}
