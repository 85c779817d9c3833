/*
 * Ties the class names of the warehouse dialogs to functions that build them, so that an opener
 * needs only a name and a DialogOpenArgs. The order editors, two goods pickers and three grid
 * pages are registered here directly, and the other areas through register functions of their own.
 * Each function here returns the new dialog as a unique_ptr, which makes the caller its owner.
 * Registration has to run before the first opening by name: RunSeamPicker, for one, returns 0 for
 * a name it cannot find.
 */
#include "Tavo/wms/WmsCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/WmsDefaultLayouts.h"
#include "Tavo/wms/choosers/ChooserCreators.h"
#include "Tavo/wms/counts/CountCreators.h"
#include "Tavo/wms/embedded/EmbeddedOrderCreators.h"
#include "Tavo/wms/eorders/EOrderCreators.h"
#include "Tavo/wms/feepages/FeePageCreators.h"
#include "Tavo/wms/fees/WmsFeeCreators.h"
#include "Tavo/wms/feeshare/FeeShareCreators.h"
#include "Tavo/wms/front/FrontCreators.h"
#include "Tavo/wms/goods/GoodsCreators.h"
#include "Tavo/wms/moves/MoveCreators.h"
#include "Tavo/wms/movetasks/MovingTaskCreators.h"
#include "Tavo/wms/orders/RZWMSAddGoodsForTakeDownDlg.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "Tavo/wms/orders/RZWMSOrderTOrderListSubDlg.h"
#include "Tavo/wms/pallets/PalletCreators.h"
#include "Tavo/wms/putaway/PutawayCreators.h"
#include "Tavo/wms/reports/WarehouseReportCreators.h"
#include "Tavo/wms/sorting/SortingCreators.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"
#include "Tavo/wms/stockviews/StockViewCreators.h"
#include "Tavo/wms/transfers/StockTransferCreators.h"
#include "Tavo/wms/unpack/UnpackCreators.h"

void RegisterWmsCreators()
{
    RegisterWmsFeeCreators();
    RegisterFeeShareCreators();
    // The name is the key that openers pass as text, so renaming the class does not change it and
    // the two have to be kept in step by hand.
    RegisterDialogCreator("CRZWMSOrderInDlg", [](const DialogOpenArgs& args) {
        auto editor = std::make_unique<CRZWMSOrderInDlg>(CRZBaseDlg::kEmptyTemplate, args.owner);
        ApplyDialogOpenArgs(*editor, args);
        // The field is tested first, so that opening without an id leaves the editor's record id
        // alone instead of setting it to empty text.
        if (args.HasField("id"))
            editor->SetRecordId(args.GetField("id").str().c_str());
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
    RegisterDialogCreator("CWarehouseSelectGoodsForInDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CWarehouseSelectGoodsForInDlg>(args.owner);
        picker->customerId = args.GetField("customer_id");
        picker->customerName = args.GetField("customer_name");
        picker->warehouseId = args.GetField("warehouse_id");
        // Written only when given, so the record does not gain an order_type field that the opener
        // never set.
        if (args.HasField("order_type"))
            picker->m_record.SetValue("order_type", args.GetField("order_type"));
        // Mode 1: the purchase-sales-stock goods of one supplier.
        if (args.mode == 1) {
            // In other modes the supplier fields are not read, even if the opener sent them.
            picker->pssMode = 1;
            picker->forPurchaseOrder = 1;
            picker->supplierId = args.GetField("supplier_id");
            picker->supplierName = args.GetField("supplier_name");
        }
        // Each side falls back on its own: a width of 1200 with no height opens at 1200 by 700.
        picker->SetDialogSize(args.width > 0 ? args.width : 1024, args.height > 0 ? args.height : 700);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    RegisterDialogCreator("CRZWMSAddGoodsForTakeDownDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CRZWMSAddGoodsForTakeDownDlg>(args.owner);
        picker->goodsNumber = args.GetField("number");
        // The quantity still to take off the line, as the goods items hand it over.
        picker->planQuantity = args.GetField("quantity");
        picker->batch = args.GetField("batch");
        picker->customerId = args.GetField("customer_id");
        picker->customerName = args.GetField("customer_name");
        picker->warehouseId = args.GetField("warehouse_id");
        picker->warehouseName = args.GetField("warehouse_name");
        // These go into the picker's record, not into members, and a key that the opener left out
        // adds no field.
        for (const char* key : {"wms_order_id", "gi_id", "number_1", "contract_number"}) {
            if (args.HasField(key))
                picker->m_record.SetValue(key, args.GetField(key));
        }
        // Both an asked-for size and the default of 1200 by 700 pass through the screen fit before
        // they are set; the goods picker above takes its size as it comes.
        const CSize size =
            picker->FitSizeToScreen(args.width > 0 ? args.width : 1200, args.height > 0 ? args.height : 700);
        picker->SetDialogSize(size.cx, size.cy);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    RegisterDialogCreator("CRZWMSOrderOutDlg", [](const DialogOpenArgs& args) {
        auto editor = std::make_unique<CRZWMSOrderOutDlg>(CRZBaseDlg::kEmptyTemplate, args.owner);
        ApplyDialogOpenArgs(*editor, args);
        // An opener that names no size gets the order list's: the form is laid out once, for
        // the size asked for, and a form laid out for no size has every field squeezed to nothing.
        if (args.width <= 0 || args.height <= 0) {
            // One missing side replaces both: a width of 900 without a height asks for 1300 by
            // 780, and the 900 is dropped. This follows ApplyDialogOpenArgs so that it is the last
            // size set.
            const CSize size = editor->FitSizeToScreen(1300, 780);
            editor->SetDialogSize(size.cx, size.cy);
        }
        if (args.HasField("id"))
            editor->SetRecordId(args.GetField("id").str().c_str());
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
    // The three grid pages ignore the opener's arguments. They are made without a parent window
    // and without an order, so both have to come from the code that shows the page.
    RegisterDialogCreator("CRZWMSOrderGoodsListSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderGoodsListSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderGoodsItemSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderGoodsItemSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderTOrderListSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderTOrderListSubDlg(nullptr));
    });
    RegisterStockViewCreators();
    RegisterGoodsCreators();
    RegisterCountCreators();
    RegisterMovingTaskCreators();
    RegisterMoveCreators();
    RegisterPutawayCreators();
    RegisterEOrderCreators();
    RegisterSortingCreators();
    RegisterStockTransferCreators();
    RegisterFrontCreators();
    RegisterPalletCreators();
    RegisterUnpackCreators();
    RegisterEmbeddedOrderCreators();
    RegisterFeePageCreators();
    RegisterChooserCreators();
    RegisterWarehouseReportCreators();
    // These are builders of default note forms for the designer, keyed by kind of note and not by
    // class name.
    RegisterWmsDefaultLayouts();
}
