#include "Tavo/tms/fees/CarrierContractCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/fees/RZCarrierContractDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemMgSubDlg.h"
#include "Tavo/tms/fees/RZCarrierContractMgSubDlg.h"

void RegisterCarrierContractCreators()
{
    RegisterDialogCreator("CRZCarrierContractMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZCarrierContractMgSubDlg>(args.owner);
    });
    RegisterDialogCreator("CRZCarrierContractItemMgSubDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              return std::make_unique<CRZCarrierContractItemMgSubDlg>(args.owner);
                          });
    RegisterDialogCreator("CRZCarrierContractDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZCarrierContractDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    // The contract comes as the record field "contract_id".
    RegisterDialogCreator("CRZCarrierContractItemDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZCarrierContractItemDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        return editor;
    });
}
