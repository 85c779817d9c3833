#include "Tavo/finance/warehouse/RZFinanceWMSStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "Tavo/framework/dialog/PageRows.h"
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

template <>
const PageRegistration kPageRegistration<CRZFinanceWMSSalesStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 288,
        .keys = "rz_sales_statement_mg",
        .title = "客户对账",
        .width = 110,
        .className = "CRZFinanceWMSSalesStatementMgSubDlg",
        .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile, .keys = "rz_purchase_statement_mg"}};
    RegisterPage<CRZFinanceWMSSalesStatementMgSubDlg>(kRow);
}};

template <>
const PageRegistration kPageRegistration<CRZFinanceWMSPurchaseStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 289,
        .keys = "rz_purchase_statement_mg",
        .title = "供应商对账",
        .width = 110,
        .className = "CRZFinanceWMSPurchaseStatementMgSubDlg",
        .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile, .keys = "rz_sales_statement_mg"}};
    RegisterPage<CRZFinanceWMSPurchaseStatementMgSubDlg>(kRow);
}};
