#include "Tavo/fleet/accidents/RZFleetAccidentMgPage.h"

#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"

CRZFleetAccidentMgPage::CRZFleetAccidentMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZFleetAccidentMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetAccidentMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetAccidentMgPage>();
}
