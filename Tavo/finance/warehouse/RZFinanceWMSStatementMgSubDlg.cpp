#include "Tavo/finance/warehouse/RZFinanceWMSStatementMgSubDlg.h"

#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "src/params/ParamItem.h"

CRZFinanceWMSStatementMgSubDlg::CRZFinanceWMSStatementMgSubDlg(CWnd* pParentWnd,
                                                               const StatementListType& type,
                                                               const char* counterpartPath)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, type), m_counterpartPath(counterpartPath)
{
}

void CRZFinanceWMSStatementMgSubDlg::FillPartyCombo()
{
    // The counterparts the service knows for statements, into the query bar's combo.
    CAPPParamItem params;
    SendLookupQuery(m_counterpartPath, Type().partyField, &params, 0, 500);
}

CRZFinanceWMSPurchaseStatementMgSubDlg::CRZFinanceWMSPurchaseStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceWMSStatementMgSubDlg(
          pParentWnd, WarehousePurchaseStatementList(),
          WarehouseStatementVariantOf(WarehousePurchaseStatementType()).counterpartPath)
{
}

CRZFinanceWMSSalesStatementMgSubDlg::CRZFinanceWMSSalesStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceWMSStatementMgSubDlg(
          pParentWnd, WarehouseSalesStatementList(),
          WarehouseStatementVariantOf(WarehouseSalesStatementType()).counterpartPath)
{
}
