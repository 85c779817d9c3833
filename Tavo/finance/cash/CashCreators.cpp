#include "Tavo/finance/cash/CashCreators.h"

#include "Tavo/finance/cash/RZCashDlg.h"
#include "Tavo/finance/cash/RZCashListDlg.h"
#include "Tavo/finance/cash/RZCashMgSubDlg.h"
#include "Tavo/finance/cash/RZHandoverDlg.h"
#include "Tavo/finance/cash/RZHandoverMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterCashCreators()
{
    // The waybill row menu and the receipt page hand the size and either the waybill's
    // "order_id" with the new-record flag or the receipt's "id".
    RegisterDialogCreator("CRZCashDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZCashDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    // The waybill row menu hands the size and the waybill's "order_id".
    RegisterDialogCreator("CRZCashListDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZCashListDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    RegisterDialogCreator("CRZCashMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto page = std::make_unique<CRZCashMgSubDlg>(args.owner);
        ApplyDialogOpenArgs(*page, args);
        return page;
    });
    // The sheet's openers hand the size and either the new-record flag or the sheet's "id".
    RegisterDialogCreator("CRZHandoverDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZHandoverDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    RegisterDialogCreator("CRZHandoverMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto page = std::make_unique<CRZHandoverMgSubDlg>(args.owner);
        ApplyDialogOpenArgs(*page, args);
        return page;
    });
}
