#include "Tavo/finance/claims/ClaimCreators.h"

#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/finance/claims/RZExpenseMgSubDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"
#include "Tavo/finance/claims/RZFinanceVerificationExpenseSubDlg.h"
#include "Tavo/finance/FinanceRecordEditors.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"

void RegisterClaimCreators()
{
    RegisterDialogClassWithOpenArgs<CRZExpenseTypeMgDlg>("CRZExpenseTypeMgDlg");
    RegisterRecordEditorClass<CRZExpenseTypeDlg>("CRZExpenseTypeDlg");
    RegisterRecordEditorClass<CRZExpenseDlg>("CRZExpenseDlg");
    RegisterDialogClass<CRZExpenseMgSubDlg>("CRZExpenseMgSubDlg");
    RegisterDialogClass<CRZFinanceVerificationExpenseSubDlg>("CRZFinanceVerificationExpenseSubDlg");
    // The type a new claim is made for.
    RegisterDialogClassWithOpenArgs<CSelectExpenseTypeDlg>("CSelectExpenseTypeDlg");
}
