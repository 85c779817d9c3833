#include "Tavo/finance/warehouse/WarehouseStatementCreators.h"

#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

template <class Editor> std::unique_ptr<CMyDialog> CreateWarehouseStatementEditor(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Editor>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}

template <class Page> std::unique_ptr<CMyDialog> CreateWarehouseStatementPage(const DialogOpenArgs& args)
{
    return std::make_unique<Page>(args.owner);
}

} // namespace

void RegisterWarehouseStatementCreators()
{
    RegisterDialogCreator("CRZFinanceWMSPurchaseStatementDlg",
                          CreateWarehouseStatementEditor<CRZFinanceWMSPurchaseStatementDlg>);
    RegisterDialogCreator("CRZFinanceWMSSalesStatementDlg", CreateWarehouseStatementEditor<CRZFinanceWMSSalesStatementDlg>);
    RegisterDialogCreator("CRZFinanceWMSPurchaseStatementMgSubDlg",
                          CreateWarehouseStatementPage<CRZFinanceWMSPurchaseStatementMgSubDlg>);
    RegisterDialogCreator("CRZFinanceWMSSalesStatementMgSubDlg",
                          CreateWarehouseStatementPage<CRZFinanceWMSSalesStatementMgSubDlg>);
}
