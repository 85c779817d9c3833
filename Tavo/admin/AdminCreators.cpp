#include "Tavo/admin/AdminCreators.h"

#include "Tavo/admin/access/RZCleanupMgDlg.h"
#include "Tavo/admin/master/customers/RZCustomerIFDlg.h"
#include "Tavo/admin/master/customers/RZCustomerIFMgDlg.h"
#include "Tavo/admin/master/customers/RZCustomerInfoDlg.h"
#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAdminCreators()
{
    // 客户管理, its editor, the interface settings and the clean-up records it opens.
    RegisterDialogCreator("CRZCustomerMgSubDlg", &CRZCustomerMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZCustomerInfoDlg", &CRZCustomerInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZCustomerIFMgDlg", &CRZCustomerIFMgDlg::MakeForOpener);
    RegisterDialogCreator("CRZCustomerIFDlg", &CRZCustomerIFDlg::MakeForOpener);
    RegisterDialogCreator("CRZCleanupMgDlg", &CRZCleanupMgDlg::MakeForOpener);
}
