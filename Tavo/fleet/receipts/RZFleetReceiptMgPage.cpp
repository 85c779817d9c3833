#include "Tavo/fleet/receipts/RZFleetReceiptMgPage.h"

#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"

CRZFleetReceiptMgPage::CRZFleetReceiptMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZFleetReceiptMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFleetReceiptMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetReceiptMgPage>();
}
