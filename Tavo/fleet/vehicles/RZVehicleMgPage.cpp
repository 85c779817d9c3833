#include "Tavo/fleet/vehicles/RZVehicleMgPage.h"

#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"

CRZVehicleMgPage::CRZVehicleMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZVehicleMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZVehicleMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZVehicleMgPage>();
}
