// CRZWMSTransferOrderMgSubDlg: a list page with the list-page base's configuration only.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSTransferOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSTransferOrderMgSubDlg(CWnd* pParentWnd);
};

CRZWMSTransferOrderMgSubDlg::CRZWMSTransferOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
}

void RegisterWmsTransferOrderShellPage()
{
    RegisterDialogClass<CRZWMSTransferOrderMgSubDlg>("CRZWMSTransferOrderMgSubDlg");
}
