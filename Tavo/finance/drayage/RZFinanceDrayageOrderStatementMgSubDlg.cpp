// CRZFinanceDrayageOrderStatementMgSubDlg: 短驳对账 (page 254): the drayage statements by order
// by period, number, driver, state, settlement and department; the editor opens with the
// statement's own department.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"

class CRZFinanceDrayageOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};

CRZFinanceDrayageOrderStatementMgSubDlg::CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DrayageOrderStatementList())
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceDrayageOrderStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 254,
                                       .keys = "rz_drayage_order_statement_mg",
                                       .title = "短驳对账",
                                       .className = "CRZFinanceDrayageOrderStatementMgSubDlg",
                                       .tile = {.icon = 365, .iconColor = kPaletteLightSkyBlueTile}};
    RegisterPage<CRZFinanceDrayageOrderStatementMgSubDlg>(kRow);
}};
