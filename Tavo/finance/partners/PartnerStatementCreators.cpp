#include "Tavo/finance/partners/PartnerStatementCreators.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceSupplierStatementMgPage.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

template <class Editor> std::unique_ptr<CMyDialog> CreatePartnerStatementEditor(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Editor>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}

} // namespace

void RegisterPartnerStatementCreators()
{
    RegisterDialogCreator("CRZFinanceSupplierStatementDlg", CreatePartnerStatementEditor<CRZFinanceSupplierStatementDlg>);
    RegisterDialogCreator("CRZFinanceTMSDispatchStatementDlg",
                          CreatePartnerStatementEditor<CRZFinanceTMSDispatchStatementDlg>);
    RegisterDialogCreator("CRZFinanceSupplierStatementMgPage", &CRZFinanceSupplierStatementMgPage::MakeForOpener);
    RegisterDialogCreator("CRZFinanceTMSDispatchStatementMgSubDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              return std::make_unique<CRZFinanceTMSDispatchStatementMgSubDlg>(args.owner);
                          });
    // The approvals open it for an approval's bill id, with nothing else.
    RegisterDialogCreator("CRZFinanceTOrderExpenseStatementDlg",
                          CreatePartnerStatementEditor<CRZFinanceTOrderExpenseStatementDlg>);
    RegisterDialogCreator("CRZFinanceTOrderExpenseStatementMgSubDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              return std::make_unique<CRZFinanceTOrderExpenseStatementMgSubDlg>(args.owner);
                          });
}
