// CRZFinanceDrayageOrderStatementMgSubDlg: 短驳对账 (page 254): the drayage statements by order
// by period, number, driver, state, settlement and department; the editor opens with the
// statement's own department.
// The class has no header: nothing else names it but by its registered name.

#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

class CRZFinanceDrayageOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};

CRZFinanceDrayageOrderStatementMgSubDlg::CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DrayageOrderStatementList())
{
}

void RegisterDrayageOrderStatementListPage()
{
    RegisterDialogClass<CRZFinanceDrayageOrderStatementMgSubDlg>("CRZFinanceDrayageOrderStatementMgSubDlg");
}
