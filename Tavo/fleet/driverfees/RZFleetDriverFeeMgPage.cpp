/*
 * Wraps the driver fee list in a host page: the constructor sets the page id and creates the list
 * with the host as its parent.
 */
#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgPage.h"

#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"

CRZFleetDriverFeeMgPage::CRZFleetDriverFeeMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZFleetDriverFeeMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetDriverFeeMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetDriverFeeMgPage>();
}
