/*
 * Makes the tab page under its fixed id and places the violation list inside it; the opener gets a
 * new page on each call.
 */
#include "Tavo/fleet/violations/RZFleetViolationMgPage.h"

#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"

CRZFleetViolationMgPage::CRZFleetViolationMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZFleetViolationMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetViolationMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetViolationMgPage>();
}
