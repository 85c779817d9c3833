// The ownership transfer form's lines: stock rows of the source customer picked in the stock
// picker, priced by the customer's transfer rate and put on top; a line taken off again.

#include "Tavo/wms/transfers/RZWMSTransferDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/transfers/TransferLinePricing.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <set>
#include <string>

namespace
{

// The stock rows the transfer already holds, by their stock row's id.
std::set<std::string> TransferStockIds(CMyListCtrl& grid)
{
    std::set<std::string> ids;
    for (int row = 0; row < grid.GetItemCount(); ++row) {
        if (const CRZTable* line = grid.GetItemDataAt(row))
            ids.insert(line->GetValue("wms_gs_id").str());
    }
    return ids;
}

} // namespace

void CRZWMSTransferDlg::AddStockLines()
{
    CMyListCtrl* grid = GetMainListControl();
    CControlItem* list = FindItem(m_mainListName);
    if (!grid || !list || !grid->GetSafeHwnd())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("customer_name", GetItemValue(m_tableName.str().c_str(), "customer_name"));
    // The picked customer's own id: a namesake's stock is never listed.
    args.SetField("customer_id", sourceCustomerId);
    args.SetField("warehouse_id", DialogEnvironment().GetCurrentWarehouseId());
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    CAPPParamItem picked;
    args.resultTree = &picked;
    if (OpenDialogModal("CWarehouseAddGoodsForOutDlg", args) != IDOK)
        return;
    if (picked.children.empty()) {
        grid->SetFocus();
        return;
    }
    std::set<std::string> held = TransferStockIds(*grid);
    const CAPPParamItem* rate = FindServiceRate("", "13", "transfer_fee", "", "");
    bool refused = false;
    bool outOfRange = false;
    grid->BeginUpdate();
    for (const auto& row : picked.children) {
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        const CString stockId = record->GetValue("id");
        record->SetValue("wms_gs_id", stockId);
        record->SetValue("id", "");
        if (record->GetValue("number").IsEmpty())
            continue;
        // One stock row passes once per transfer: a second line could hand over more than exists.
        if (!held.insert(stockId.str()).second) {
            refused = true;
            continue;
        }
        const std::unique_ptr<CAPPParamItem> tree(record->ToItem(true));
        (void)CalcStockPackageQuantities(0, tree.get(), "quantity", FALSE);
        if (rate) {
            const TransferLinePrice price = PriceTransferLine(*rate, *tree, GetFeeDecimals());
            if (price.outcome == TransferLinePrice::kOutOfRange) {
                // The line keeps the fee it had.
                outOfRange = true;
            } else {
                tree->SetChildValue("transfer_fee", price.fee);
                tree->SetChildValue("total_fee", price.fee);
            }
        }
        record->ClearValues();
        record->LoadFromItem(tree.get());
        CRZTable* line = record.get();
        if (AddRecordToList(line, list, 0) > 0) {
            (void)record.release(); // the grid's container keeps it
            list->SetModified(TRUE);
        }
    }
    grid->EndUpdate();
    if (grid->GetItemCount() > 0)
        grid->SetCurSel(0);
    grid->SetFocus();
    if (refused)
        ShowWarning("所选库存已在过户清单中，同一库存不能重复添加！");
    if (outOfRange)
        ShowWarning("计费金额超出范围");
}

void CRZWMSTransferDlg::DeleteLine()
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid)
        return;
    const int rowId = grid->GetSelectedItem();
    if (rowId <= 0)
        return;
    CRZTable* line = grid->GetItemData(rowId);
    (void)grid->DeleteItem(rowId);
    if (!line)
        return;
    if (CRZTableContainer* rows = FindTableContainer(m_mainListName)) {
        rows->DetachTable(line);
        delete line;
    }
}
