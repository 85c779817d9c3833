/*
 * Ties class names to functions that make the dialogs, so that an opener needs only a name and a
 * DialogOpenArgs, not the dialog's header. Each creator written out here makes the dialog for the
 * args' owner, sets its fields, flags and size, and hands ownership back without showing it. The
 * registration has to run before the first opener asks for one of these names.
 */
#include "Tavo/wms/fees/WmsFeeCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"
#include "Tavo/wms/fees/feeitems/OrderFeeItemDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectItemDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateMgDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"
#include "Tavo/wms/fees/stock/SetExpiredDateDlg.h"
#include "Tavo/wms/fees/stock/WarehouseModifyStockDlg.h"

void RegisterWmsFeeCreators()
{
    RegisterDialogClass<CRZWMSOrderChargeListSubDlg>("CRZWMSOrderChargeListSubDlg");
    RegisterDialogClass<CRZWMSOrderExpenseListSubDlg>("CRZWMSOrderExpenseListSubDlg");
    // The stock picker of the T-order editor: mode 1 is goods mode; the opener's customer and
    // warehouse filter the stock.
    RegisterDialogCreator("CWarehouseSelectGoodsForOutDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CWarehouseSelectGoodsForOutDlg>(args.owner);
        // Any mode other than 1 counts as 0.
        picker->forPurchaseOrder = args.mode == 1 ? 1 : 0;
        picker->customerId = args.GetField("customer_id");
        picker->customerName = args.GetField("customer_name");
        picker->warehouseId = args.GetField("warehouse_id");
        // Width and height fall back separately: a width of 0 with a height of 700 gives 1200 x
        // 700.
        picker->SetDialogSize(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 900);
        // This lambda declares no return type, so the conversion to the base pointer is spelled
        // out; the creators with a declared return type convert on return.
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    RegisterDialogClassWithOpenArgs<CRZWMSRateOldDlg>("CRZWMSRateOldDlg");
    RegisterDialogClassWithOpenArgs<CRZWMSRateDlg>("CRZWMSRateDlg");
    // The rates of a customer (t "1") or of a goods item (t "2") from the customer and goods
    // lists' 设置费率.
    RegisterDialogCreator("CRZWMSRateMgDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto rates = std::make_unique<CRZWMSRateMgDlg>(args.owner);
        ApplyDialogOpenArgs(*rates, args);
        // The width alone decides, and both sizes are then replaced: a width of 0 with a height of
        // 900 gives 1200 x 700.
        if (args.width <= 0)
            rates->SetDialogSize(1200, 700);
        return rates;
    });
    // The fee-item page opens its editor by this very string; the compiler does not check that the
    // two agree, so rename both together.
    RegisterDialogClassWithOpenArgs<COrderFeeItemDlg>("COrderFeeItemDlg");
    // The stock pages' 过期设置: the row's id, in edit mode.
    RegisterDialogCreator("CSetExpiredDateDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto expiry = std::make_unique<CSetExpiredDateDlg>(args.owner);
        ApplyDialogOpenArgs(*expiry, args);
        // Set after the args are applied, so that edit mode holds whatever they brought.
        expiry->m_editModify = 1;
        return expiry;
    });
    // 修改库存 of the stock-count pages: a new record of the row's count, in edit mode; option bit 1
    // is the purchase-sales-stock variant.
    RegisterDialogCreator("CWarehouseModifyStockDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto count = std::make_unique<CWarehouseModifyStockDlg>(args.owner);
                              ApplyDialogOpenArgs(*count, args);
                              // Both flags are set after the args, so the dialog edits and does
                              // not insert even if the args asked for a new record.
                              count->m_editNew = 0;
                              count->m_editModify = 1;
                              // Only the lowest bit is tested: options 3 gives 1, options 2 gives
                              // 0.
                              count->m_pss = (args.options & 1U) != 0 ? 1 : 0;
                              return count;
                          });
    RegisterDialogCreator(
        "CWarehouseSelectItemDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            auto picker = std::make_unique<CWarehouseSelectItemDlg>(args.owner);
            ApplyDialogOpenArgs(*picker, args);
            // Comes after ApplyDialogOpenArgs, so this size, with its fallbacks of 800 and 600, is
            // the one that stands.
            picker->SetDialogSize(args.width > 0 ? args.width : 800, args.height > 0 ? args.height : 600);
            return picker;
        });
    // Mode 1 chooses several customers.
    RegisterDialogCreator("CWarehouseSelectCustomDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CWarehouseSelectCustomDlg>(args.owner);
        // Has to be set before the dialog is shown, since the list gets its check boxes while the
        // form is built.
        picker->multiSelect = args.mode == 1 ? 1 : 0;
        picker->SetDialogSize(args.width > 0 ? args.width : 700, args.height > 0 ? args.height : 520);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
}
