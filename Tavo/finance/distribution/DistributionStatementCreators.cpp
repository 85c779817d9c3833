/*
 * Registers the distribution statement's editor under its class name, the same string the list's
 * record gives as editorClass.
 */
#include "Tavo/finance/distribution/DistributionStatementCreators.h"

#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterDistributionStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceDistributionStatementDlg>("CRZFinanceDistributionStatementDlg");
}
