/*
 * Binds the two drayage statement editors to the class names that the lists give as editorClass; a
 * string that differs from its list's entry opens no editor.
 */
#include "Tavo/finance/drayage/DrayageStatementCreators.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterDrayageStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageV1StatementDlg>("CRZFinanceDrayageV1StatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageOrderStatementDlg>("CRZFinanceDrayageOrderStatementDlg");
}
