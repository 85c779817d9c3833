// CRZFinanceWMSTransportFeeStatementMgSubDlg: 物流费对账 (page 286): the logistics-fee statements
// by period, number, carrier, state and settlement, in the grid whose stored layout the
// transfer statement list shares.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/finance/logistics/LogisticsStatementFamily.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"

class CRZFinanceWMSTransportFeeStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceWMSTransportFeeStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};

CRZFinanceWMSTransportFeeStatementMgSubDlg::CRZFinanceWMSTransportFeeStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, LogisticsStatementList())
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceWMSTransportFeeStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 286,
                                       .keys = "wms_transport_statement",
                                       .title = "物流费对账",
                                       .width = 110,
                                       .className = "CRZFinanceWMSTransportFeeStatementMgSubDlg",
                                       .tile = {.icon = 182, .caption = "物流对账"}};
    RegisterPage<CRZFinanceWMSTransportFeeStatementMgSubDlg>(kRow);
}};
