#include "Tavo/finance/claims/ClaimCreators.h"

#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterClaimCreators()
{
    RegisterDialogCreator("CRZExpenseTypeMgDlg", CRZExpenseTypeMgDlg::MakeForOpener);
    RegisterDialogCreator("CRZExpenseTypeDlg", CRZExpenseTypeDlg::MakeForOpener);
}
