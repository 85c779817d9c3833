#include "Tavo/fleet/devices/RZLocationDeviceMgPage.h"

#include "Tavo/fleet/devices/RZLocationDeviceMgSubDlg.h"

CRZLocationDeviceMgPage::CRZLocationDeviceMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZLocationDeviceMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZLocationDeviceMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZLocationDeviceMgPage>();
}
