/*
 * Moves data between a stock grid's cells, its row records and a picked container. The first
 * function copies stock figures from a record into cells of its row as the tick stands, and the
 * second takes records out of the list and gives them to the picked goods, so the grid and its
 * container must still hold them on entry.
 */
#include "Tavo/wms/stockviews/StockPickRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"

#include <memory>

void FillTickedStockQuantity(CMyOrderDlg& picker, CMyListCtrl& grid, int rowId, CRZTable& record)
{
    const bool ticked = grid.GetCheck(rowId, 0) != 0;
    if (ticked && DialogEnvironment().GetWmsEditorOptions().packageBulk) {
        (void)grid.SetItemTextByName(rowId, "package_quantity", record.GetValue("package_stock"), 1);
        (void)grid.SetItemTextByName(rowId, "bulk_quantity", record.GetValue("bulk_stock"), 1);
        picker.CalcGoodsServiceFees(&record, &grid, rowId, 0, "quantity");
    } else if (ticked) {
        (void)grid.SetItemTextByName(rowId, "quantity", record.GetValue("stock"));
    } else {
        // All three cells are blanked whatever packageBulk says, so no figure from either way of
        // counting stays behind.
        for (const char* name : {"package_quantity", "bulk_quantity", "quantity"})
            (void)grid.SetItemTextByName(rowId, name, "");
    }
}

void HandOverPickedRows(CMyListCtrl& grid, CRZTableContainer& records, const std::vector<int>& rowIds,
                        CRZTableContainer& picked, CAPPParamItem* resultTree)
{
    grid.BeginUpdate();
    for (int rowId : rowIds) {
        // The record is fetched first, since the row that leads to it is deleted next.
        CRZTable* record = grid.GetItemData(rowId);
        // The grid lets go of the row before its record changes hands.
        (void)grid.DeleteItem(rowId);
        records.DetachTable(record);
        // A borrowed record stays with its owner, so picked receives a fresh copy instead.
        if (records.m_borrowsRecords) {
            auto copy = std::make_unique<CRZTable>();
            copy->CopyFrom(*record);
            record = copy.release();
        }
        picked.AddTable(record);
        if (resultTree) {
            // AppendCopy takes a copy, so the converted node is freed at the end of this block.
            const std::unique_ptr<CAPPParamItem> fields(record->ToItem(true));
            fields->name = "item";
            resultTree->AppendCopy(fields.get());
        }
    }
    grid.EndUpdate();
}
