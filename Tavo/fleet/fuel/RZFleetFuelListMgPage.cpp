#include "Tavo/fleet/fuel/RZFleetFuelListMgPage.h"

#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"

CRZFleetFuelListMgPage::CRZFleetFuelListMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZOilCardFuelListMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetFuelListMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetFuelListMgPage>();
}
