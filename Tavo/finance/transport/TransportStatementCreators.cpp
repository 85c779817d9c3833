#include "Tavo/finance/transport/TransportStatementCreators.h"

#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementMgSubDlg.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

template <class Editor> std::unique_ptr<CMyDialog> CreateTransportStatementEditor(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Editor>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}

template <class Page> std::unique_ptr<CMyDialog> CreateTransportStatementPage(const DialogOpenArgs& args)
{
    return std::make_unique<Page>(args.owner);
}

} // namespace

void RegisterTransportStatementCreators()
{
    RegisterDialogCreator("CRZFinanceTransportOrderStatementDlg",
                          CreateTransportStatementEditor<CRZFinanceTransportOrderStatementDlg>);
    RegisterDialogCreator("CRZFinanceTransferOrderStatementDlg",
                          CreateTransportStatementEditor<CRZFinanceTransferOrderStatementDlg>);
    RegisterDialogCreator("CRZFinanceTransportOrderStatementMgSubDlg",
                          CreateTransportStatementPage<CRZFinanceTransportOrderStatementMgSubDlg>);
    RegisterDialogCreator("CRZFinanceTransferOrderStatementMgSubDlg",
                          CreateTransportStatementPage<CRZFinanceTransferOrderStatementMgSubDlg>);
}
