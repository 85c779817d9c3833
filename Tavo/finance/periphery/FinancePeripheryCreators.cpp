#include "Tavo/finance/periphery/FinancePeripheryCreators.h"

#include "Tavo/finance/periphery/RZQRCodeDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterFinancePeripheryCreators()
{
    // The waybill editor hands over the size and the consignor (customer_name).
    RegisterDialogCreator("CRZQRCodeDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZQRCodeDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
}
