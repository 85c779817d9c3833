#include "Tavo/dormant/shells/RZWMSTransferOrderDlg.h"

CRZWMSTransferOrderDlg::CRZWMSTransferOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "调拨单";
}

CRZWMSTransferOrderDlg::~CRZWMSTransferOrderDlg() = default;
