#include "Tavo/wms/fees/WmsFeeCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateMgSubDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

void RegisterWmsFeeCreators()
{
    RegisterDialogCreator("CRZWMSOrderChargeListSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderChargeListSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderExpenseListSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderExpenseListSubDlg(nullptr));
    });
    // The stock picker of the T-order editor: mode 1 is goods mode; the opener's customer and
    // warehouse filter the stock.
    RegisterDialogCreator("CWarehouseSelectGoodsForOutDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CWarehouseSelectGoodsForOutDlg>(args.owner);
        picker->forPurchaseOrder = args.mode == 1 ? 1 : 0;
        picker->customerId = args.GetField("customer_id");
        picker->customerName = args.GetField("customer_name");
        picker->warehouseId = args.GetField("warehouse_id");
        picker->SetDialogSize(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 900);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    RegisterDialogCreator("CRZWMSRateMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZWMSRateMgSubDlg>(args.owner);
    });
    RegisterDialogCreator("CRZWMSRateOldDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZWMSRateOldDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        return editor;
    });
}
