#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgPage.h"

#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgSubDlg.h"

CRZFleetLoadingPointMgPage::CRZFleetLoadingPointMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZFleetLoadingPointMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetLoadingPointMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetLoadingPointMgPage>();
}
