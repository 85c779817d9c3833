#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"

CRZFinanceVerificationWMSOrderPMgSubDlg::CRZFinanceVerificationWMSOrderPMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationWMSOrderPMgSubDlg"))
{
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
