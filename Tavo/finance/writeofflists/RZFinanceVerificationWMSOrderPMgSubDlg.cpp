#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"

CRZFinanceVerificationWMSOrderPMgSubDlg::CRZFinanceVerificationWMSOrderPMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationWMSOrderPMgSubDlg"))
{
}

BOOL CRZFinanceVerificationWMSOrderPMgSubDlg::OnInitDialog()
{
    CRZWriteOffListPage::OnInitDialog();
    // Asked once more; the bus keeps one subscription per name and page.
    (void)DialogEnvironment().SubscribeDataEvent("wms_order", GetDialogId());
    return TRUE;
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeWmsVerifyMenu(CMenu& menu)
{
    if (!MakeVerifyMenu(menu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    const CRZTable* record = CurrentRow();
    if (popup == nullptr || record == nullptr)
        return false;
    GreyWholeDocumentItems(popup, *record);
    return true;
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeWmsVerifyMenu(menu);
}
