// The stock-out editor's goods from the warehouse's stock: the stock picker, reached through the
// dialog seam, hands back the stock rows the user picked with their quantities, and each becomes
// a new goods line linked to its stock row.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <memory>
#include <unordered_set>

// Opens the stock picker with the order's customer, warehouse and contract, and turns the picked
// stock rows into goods lines. Each row is loaded into a record, linked to its stock row, given
// its package split, added to the page and totalled. Order totals and fees are worked out after
// the loop, once for the whole batch. Until the page accepts a record, the unique_ptr owns it.
void CRZWMSOrderDlg::AddGoodsFromStock()
{
    CControlItem* list = nullptr;
    CMyListCtrl* grid = GoodsListGrid(&list);
    CRZWMSOrderListSubDlg* page = GetPage(kGoodsListPage);
    if (!grid || !page)
        return;
    const char* form = m_tableName.str().c_str();
    DialogOpenArgs args;
    args.owner = this;
    if (const CControlItem* customerId = FormItem("customer_id"))
        args.SetField("customer_id", customerId->value);
    if (FormItem("customer_name"))
        args.SetField("customer_name", GetItemValue(form, "customer_name"));
    if (FormItem("warehouse_id"))
        args.SetField("warehouse_id", GetItemValue(form, "warehouse_id"));
    args.SetField("contract_number", GetItemValue(form, "contract_number"));
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    // The picker leaves the picked stock rows here, each an "item" with its quantity.
    CAPPParamItem picked;
    // The tree lives on this stack frame, which is enough because the modal call returns only
    // after the picker is closed.
    args.resultTree = &picked;
    const INT_PTR result = OpenDialogModal("CWarehouseAddGoodsForOutDlg", args);
    // A negative result is only logged; it matches neither branch below, so just the buttons are
    // updated.
    if (result < 0)
        theLog.Write(kLogDebug, "%s,%d\n no stock picker", "RZWMSOrderDlgStock", __LINE__);
    if (result == IDOK && picked.children.empty()) {
        grid->SetFocus();
    } else if (result == IDOK) {
        const bool goodsMode = DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
        // Several stock rows may hold the same goods; the set keeps the rate query to one per
        // goods number.
        std::unordered_set<std::string> asked;
        int added = 0;
        grid->BeginUpdate();
        for (const auto& row : picked.children) {
            auto record = std::make_unique<CRZTable>();
            record->LoadFromItem(row.get());
            // The stock row's id has to be copied before it is blanked. The blank id makes this a
            // new goods line, and the copy is its link to the stock.
            record->SetValue("wms_goods_stock_id", record->GetValue("id"));
            record->SetValue("id", "");
            const CString number = record->GetValue("number");
            // A row without a goods number is dropped, and its record is freed with the
            // unique_ptr.
            if (number.IsEmpty())
                continue;
            const INT64 quantity = ParseFixedPoint(record->GetValue("quantity").str(), 6);
            record->SetValue("descr", FormatGoodsQuantity(quantity, record.get()));
            const std::unique_ptr<CAPPParamItem> item(record->ToItem(true));
            // A quantity past the range keeps the stock row's own split.
            if (CalcStockPackageQuantities(0, item.get(), "quantity", FALSE)) {
                // Cleared first so that no value from before the calculation stays beside the
                // recalculated ones.
                record->ClearValues();
                record->LoadFromItem(item.get());
            }
            // When fees are charged by goods, the new line starts with the customer's loading and
            // forklift rates.
            if (goodsMode) {
                record->SetValue("w_unloading_rate", GetItemValue("RZ_CUSTOMER", "loading_rate"));
                record->SetValue("w_forklift_rate", GetItemValue("RZ_CUSTOMER", "forklift_rate"));
            }
            // The plain pointer is needed after release(), when the totals are still to be
            // calculated for the line.
            CRZTable* line = record.get();
            const int rowId = page->AddRecordToList(line, list, -1);
            // A refused record was not released, so it is freed here and is not counted.
            if (rowId <= 0)
                continue;
            (void)record.release(); // the grid's container keeps it
            (void)RecalcGoodsLineTotals(line, grid, "quantity", rowId);
            if (asked.insert(number.str()).second)
                QueryGoodsRate(number);
            ++added;
        }
        grid->EndUpdate();
        // The order totals are refreshed before the fee steps, which price weights and volumes.
        page->UpdateOrderTotals();
        CalcBoxUnstuffingFee();
        if (grid->GetItemCount() > 0)
            grid->SetCurSel(0);
        // The list counts as changed only if at least one line really arrived.
        if (added > 0)
            list->SetModified(TRUE);
        CalcOrderFees();
        grid->SetFocus();
    }
    UpdateButtons();
}
