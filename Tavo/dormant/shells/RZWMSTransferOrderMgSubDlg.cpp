#include "Tavo/dormant/shells/RZWMSTransferOrderMgSubDlg.h"

CRZWMSTransferOrderMgSubDlg::CRZWMSTransferOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd) {}

CRZWMSTransferOrderMgSubDlg::~CRZWMSTransferOrderMgSubDlg() = default;
