#include "Tavo/finance/claims/ClaimCreators.h"

#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/finance/claims/RZExpenseMgSubDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"
#include "Tavo/finance/claims/RZFinanceVerificationExpenseSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"

void RegisterClaimCreators()
{
    RegisterDialogClassWithOpenArgs<CRZExpenseTypeMgDlg>("CRZExpenseTypeMgDlg");
    RegisterDialogCreator("CRZExpenseTypeDlg", CRZExpenseTypeDlg::MakeForOpener);
    RegisterDialogCreator("CRZExpenseDlg", CRZExpenseDlg::MakeForOpener);
    RegisterDialogClass<CRZExpenseMgSubDlg>("CRZExpenseMgSubDlg");
    RegisterDialogClass<CRZFinanceVerificationExpenseSubDlg>("CRZFinanceVerificationExpenseSubDlg");
    // The type a new claim is made for.
    RegisterDialogClassWithOpenArgs<CSelectExpenseTypeDlg>("CSelectExpenseTypeDlg");
}
