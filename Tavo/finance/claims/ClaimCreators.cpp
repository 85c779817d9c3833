/*
 * Ties the class names of the claim dialogs to their creators, so that an opener can make one
 * through CreateDialogByName by its string alone; this has to run before the first such call.
 */
#include "Tavo/finance/claims/ClaimCreators.h"

#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeDlg.h"
#include "Tavo/finance/claims/RZExpenseTypeMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectExpenseTypeDlg.h"

void RegisterClaimCreators()
{
    RegisterDialogClassWithOpenArgs<CRZExpenseTypeMgDlg>("CRZExpenseTypeMgDlg");
    RegisterRecordEditorClass<CRZExpenseTypeDlg>("CRZExpenseTypeDlg", IdOfNewRecord::Ignored);
    RegisterRecordEditorClass<CRZExpenseDlg>("CRZExpenseDlg", IdOfNewRecord::Ignored);
    // The type a new claim is made for.
    RegisterDialogClassWithOpenArgs<CSelectExpenseTypeDlg>("CSelectExpenseTypeDlg");
}
