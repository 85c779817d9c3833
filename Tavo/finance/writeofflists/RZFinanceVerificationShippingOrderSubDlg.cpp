#include "Tavo/finance/writeofflists/RZFinanceVerificationShippingOrderSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CRZFinanceVerificationShippingOrderSubDlg::CRZFinanceVerificationShippingOrderSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationShippingOrderSubDlg"))
{
}

bool CRZFinanceVerificationShippingOrderSubDlg::WantsExportButton() const
{
    const CAPPParamItem* entry = FindPermission("so_no_exp");
    return entry == nullptr || entry->GetChildValue("is_used") != "1";
}
