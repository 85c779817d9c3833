#include "Tavo/wms/fees/WmsFeeCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectItemDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateMgDlg.h"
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
    RegisterDialogCreator("CRZWMSRateDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZWMSRateDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        return editor;
    });
    // The rates of a customer (t "1") or of a goods item (t "2") from the customer and goods
    // lists' 设置费率.
    RegisterDialogCreator("CRZWMSRateMgDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto rates = std::make_unique<CRZWMSRateMgDlg>(args.owner);
        ApplyDialogOpenArgs(*rates, args);
        if (args.width <= 0)
            rates->SetDialogSize(1200, 700);
        return rates;
    });
    RegisterDialogCreator("CWarehouseSelectItemDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CWarehouseSelectItemDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        picker->SetDialogSize(args.width > 0 ? args.width : 800, args.height > 0 ? args.height : 600);
        return picker;
    });
    // Mode 1 chooses several customers.
    RegisterDialogCreator("CWarehouseSelectCustomDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CWarehouseSelectCustomDlg>(args.owner);
        picker->multiSelect = args.mode == 1 ? 1 : 0;
        picker->SetDialogSize(args.width > 0 ? args.width : 700, args.height > 0 ? args.height : 520);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
}
