#include "Tavo/finance/partners/PartnerStatementCreators.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <memory>

namespace
{

// The designer's 使用默认 of the T-order customer statement: the editor's landscape layout,
// built without a window.
CControlItem* BuildTOrderStatementPrintLayout()
{
    CRZFinanceTOrderStatementDlg editor(nullptr);
    CControlItem* root = editor.BuildPrintLayout("t_order_statement", 1);
    // The designer owns the tree; nothing in it may point back at this passing editor.
    if (root != nullptr)
        root->SetOwner(nullptr);
    return root;
}

} // namespace

void RegisterPartnerStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceSupplierStatementDlg>("CRZFinanceSupplierStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceTMSDispatchStatementDlg>("CRZFinanceTMSDispatchStatementDlg");
    // The approvals open it for an approval's bill id, with nothing else.
    RegisterDialogClassWithOpenArgs<CRZFinanceTOrderExpenseStatementDlg>(
        "CRZFinanceTOrderExpenseStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceTOrderStatementDlg>("CRZFinanceTOrderStatementDlg");
    RegisterDesignFormBuilder("t_order_statement", &BuildTOrderStatementPrintLayout);
}
