// The embedded warehouse order form's goods rows: adding (or tidying zero rows instead),
// copying, finding and counting rows, and the order's piece, weight and volume totals.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/embedded/WmsLineUnits.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <vector>

namespace
{

// Six places means a quantity of 1.5 is handled as the integer 1500000; parsing and formatting in
// the totals share this scale.
constexpr int kRowQuantityDecimals = 6;

} // namespace

void CRZWMSOrderSubDlg::RemoveGoodsRow(CMyListCtrl* grid, int rowId)
{
    // Fetched first, because the lookup goes through the row that the next call deletes.
    CRZTable* record = grid->GetItemData(rowId);
    (void)grid->DeleteItem(rowId);
    if (!record)
        return;
    if (CRZTableContainer* container = FindTableContainer(m_mainListName))
        container->RemoveTable(record);
}

// Adds one goods row, filled from the model when there is one, and returns its record. Null means
// no row was added: the grid is missing, the add failed, or zero-quantity rows were already there
// and got tidied instead.
CRZTable* CRZWMSOrderSubDlg::AppendGoodsRow(CControlItem* gridItem, const CRZTable* model)
{
    CMyListCtrl* grid = gridItem ? dynamic_cast<CMyListCtrl*>(gridItem->window) : nullptr;
    if (!grid || !grid->GetSafeHwnd())
        return nullptr;
    // Row ids are collected first and deleted in a later loop, so that no deletion shifts the
    // positions this loop walks.
    std::vector<int> zeroRows;
    int savedZeroRows = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (!record ||
            ParseFixedPoint(grid->GetItemTextByName(rowId, "quantity").str(), kRowQuantityDecimals) != 0)
            continue;
        zeroRows.push_back(rowId);
        // An id above zero marks a row that is already saved; such rows are counted here and never
        // removed below.
        if (AtoiClamp(record->GetValue("id").GetString()) > 0)
            ++savedZeroRows;
    }
    if (!zeroRows.empty()) {
        // A zero row stands for the new one: the unsaved extras go.
        int kept = 0;
        // With a saved zero row present, kept stays 0 and every unsaved zero row goes. Otherwise
        // one unsaved row survives, the selected one if it is a zero row, else the first: zero
        // rows 4, 7 and 9 leave 7 when 7 is selected, but 4 when 5 is selected.
        if (savedZeroRows == 0) {
            const int selected = grid->GetSelectedItem();
            kept = zeroRows.front();
            for (const int rowId : zeroRows) {
                if (rowId == selected)
                    kept = selected;
            }
        }
        for (const int rowId : zeroRows) {
            const CRZTable* record = grid->GetItemData(rowId);
            const bool saved = record && AtoiClamp(record->GetValue("id").GetString()) > 0;
            if (!saved && rowId != kept)
                RemoveGoodsRow(grid, rowId);
        }
        return nullptr;
    }
    auto record = std::make_unique<CRZTable>();
    // The merge brings the model's id along, so it is blanked; otherwise the new row would count
    // as saved in the zero-row test above.
    if (model) {
        record->MergeFrom(*model);
        record->SetValue("id", "");
        if (m_tableName == "WMS_OUT_ORDER")
            record->SetValue("warehouse_location_code", "");
    }
    // Until the add succeeds the unique_ptr owns the record and frees it on the early return;
    // after that, release keeps it alive for the list and the caller.
    if (AddRecordToList(record.get(), gridItem, -1) <= 0)
        return nullptr;
    return record.release();
}

// Adds a new unsaved row from the current one, without its quantities. Unlike AppendGoodsRow it
// does not look for zero rows first, so it can add a row beside existing ones.
void CRZWMSOrderSubDlg::CopyGoodsRow()
{
    CControlItem* list = GoodsList();
    const CRZTable* current = list ? GetCurrentRecord(list) : nullptr;
    if (!current)
        return;
    auto copy = std::make_unique<CRZTable>();
    copy->MergeFrom(*current);
    // A copy that kept the id would pass for the saved original.
    for (const char* field : {"id", "quantity", "bulk_quantity", "package_quantity"})
        copy->SetValue(field, "");
    if (AddRecordToList(copy.get(), list, -1) <= 0)
        return;
    (void)copy.release();
    UpdateFeeTotals();
}

// Sums piece, weight and volume over the container's records, not the grid's text, and writes the
// three totals only when every step fitted. No container or no records gives zero totals.
void CRZWMSOrderSubDlg::RecalcGoodsTotals()
{
    INT64 pieces = 0;
    INT64 weight = 0;
    INT64 volume = 0;
    bool fits = true;
    if (const CRZTableContainer* container = FindTableContainer(m_mainListName)) {
        for (const CRZTable* record : container->Records()) {
            INT64 value = 0;
            INT64 converted = 0;
            // The order of the chain matters, since value is reused: each parsed amount must be
            // added before the next parse overwrites it. A row with piece 2 and weight 1.5 kg adds
            // 2000000 to pieces and 1500000 / 1000 = 1500 to weight, which is 0.0015 t. The first
            // failure skips the rest.
            fits =
                ParseFixedPointChecked(record->GetValue("piece").GetString(), kRowQuantityDecimals, value) &&
                FixedCheckedAdd(pieces, value, pieces) &&
                ParseFixedPointChecked(record->GetValue("weight").GetString(), kRowQuantityDecimals, value) &&
                WmsLineWeightToTon(record->GetValue("weight_unit").str(), value, converted) &&
                FixedCheckedAdd(weight, converted, weight) &&
                ParseFixedPointChecked(record->GetValue("volume").GetString(), kRowQuantityDecimals, value) &&
                WmsLineVolumeToM3(record->GetValue("volume_unit").str(), value, converted) &&
                FixedCheckedAdd(volume, converted, volume);
            if (!fits)
                break;
        }
    }
    if (!fits) {
        // The totals keep their last values.
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    // The record is set first and the form items are filled from it, so both get the same text.
    m_record.SetValue("total_piece", FixedToString(pieces, kRowQuantityDecimals).c_str());
    m_record.SetValue("total_weight", FixedToString(weight, kRowQuantityDecimals).c_str());
    m_record.SetValue("total_volume", FixedToString(volume, kRowQuantityDecimals).c_str());
    const char* form = m_tableName.str().c_str();
    for (const char* name : {"total_piece", "total_weight", "total_volume"})
        SetItemValue(form, name, m_record.GetValue(name));
}

// Counts the grid rows linked to one sales order line; without a grid the answer is 0.
int CRZWMSOrderSubDlg::CountRowsOfSalesOrderLine(INT64 salesLineId) const
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return 0;
    int count = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record && AtoiClamp(record->GetValue("wms_sales_order_goods_list_id").GetString()) == salesLineId)
            ++count;
    }
    return count;
}

CRZTable* CRZWMSOrderSubDlg::FindGoodsRecordById(const std::string& id)
{
    CRZTableContainer* container = FindTableContainer(m_mainListName);
    return container ? container->FindTable("id", id.c_str()) : nullptr;
}

// Fills the target row's batch from the first other row with the same goods number and a non-empty
// batch, and returns that batch. When there is none, the result is empty and the target stays as
// it was.
std::string CRZWMSOrderSubDlg::CopyBatchFromSameNumber(CMyListCtrl* grid, int targetRowId,
                                                       const std::string& number)
{
    if (!grid)
        return {};
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (rowId == targetRowId || grid->GetItemTextByName(rowId, "number").str() != number)
            continue;
        const CString batch = grid->GetItemTextByName(rowId, "batch");
        // An empty batch does not end the search; a later row with the same number may still have
        // one.
        if (!batch.IsEmpty()) {
            (void)grid->SetItemTextByName(targetRowId, "batch", batch);
            return batch.str();
        }
    }
    return {};
}

void CRZWMSOrderSubDlg::DeleteSelectedDetailRow()
{
    CControlItem* list = detailListName.IsEmpty() ? nullptr : FindItem(detailListName);
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    // Row id 0 stands for no grid or no selection, and the record lookup is then skipped.
    const int rowId = grid && grid->GetSafeHwnd() ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    // A row the service holds stays: nothing here deletes it there.
    if (!record || !record->GetValue("id").IsEmpty())
        return;
    (void)grid->DeleteItem(rowId);
    // The record leaves the container before it is deleted; in the other order the container would
    // hold a pointer to freed memory.
    if (CRZTableContainer* container = FindTableContainer(list->name))
        container->DetachTable(record);
    delete record;
}

void CRZWMSOrderSubDlg::RefreshGoodsGrid()
{
    if (CMyListCtrl* grid = GoodsGrid()) {
        grid->BeginUpdate();
        grid->EndUpdate();
    }
}
