// Goods picked from the warehouse stock (or, for goods to come in, from the customer's goods)
// into the main list of an order: lines of the same goods and batch are summed into one.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The dialog factory finds the picker by this text, so it must match the registered name exactly.
constexpr const char* kStockGoodsPicker = "CWarehouseSelectGoodsForOutDlg";
// Used for quantity and piece when lines are merged; weight and volume follow the input precisions
// of the environment instead.
constexpr int kPickedQuantityDecimals = 6;

// Code A1 with batch B7 gives "A1_B7". Without a batch the key is "A1_", so unbatched lines of the
// same goods merge with each other.
std::string GoodsBatchKey(const CRZTable& line)
{
    return line.GetValue("goods_code").str() + "_" + line.GetValue("batch").str();
}

// The picked amount added to the line's; false (the line untouched) past 64 bits.
bool AddPickedAmount(CRZTable& line, const CRZTable& picked, const char* field, int decimals)
{
    INT64 have = 0;
    INT64 more = 0;
    INT64 sum = 0;
    if (!ParseFixedPointChecked(line.GetValue(field).str().c_str(), decimals, have) ||
        !ParseFixedPointChecked(picked.GetValue(field).str().c_str(), decimals, more) ||
        !FixedCheckedAdd(have, more, sum))
        return false;
    // Reached only after both amounts and their sum fit, so the line never holds a partial result.
    line.SetValue(field, FixedToString(sum, decimals).c_str());
    return true;
}

} // namespace

// Indexes the list's lines by goods and batch, runs the picker, then adds each picked record as a
// new line or sums it into the one with its key. Cancelling adds nothing.
void CMyOrderDlg::PickStockGoodsForOut(int flag)
{
    CControlItem* list = FindItem(m_mainListName);
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!grid || !grid->GetSafeHwnd())
        return;
    DialogOpenArgs args;
    args.owner = this;
    // The picker's goods mode is the inverse of the flag.
    args.mode = flag ? 0 : 1;
    if (const CControlItem* customer = FindItemIn(m_tableName.str().c_str(), "customer_id"))
        args.SetField("customer_id", customer->value);
    for (const char* name : {"customer_name", "warehouse_id"}) {
        if (const CControlItem* item = FindItemIn(m_tableName.str().c_str(), name))
            args.SetField(name, item->GetValue());
    }
    std::map<std::string, CRZTable*> lines;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        CRZTable* line = grid->GetItemData(grid->GetRowId(pos));
        if (!line)
            continue;
        const std::string key = GoodsBatchKey(*line);
        line->SetValue("f_key", key.c_str());
        // emplace keeps the first entry, so if two lines already share a key, picked amounts go to
        // the upper one.
        lines.emplace(key, line);
    }
    const CSize size = FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    std::unique_ptr<CMyDialog> picker = CreateDialogByName(kStockGoodsPicker, args);
    if (!picker)
        return;
    // The same stock row may be picked twice; its copies are summed below.
    if (auto* twoLists = dynamic_cast<CSelectOrderDlg*>(picker.get()))
        twoLists->m_copySelected = 1;
    const INT_PTR result = picker->DoModal();
    std::vector<std::unique_ptr<CRZTable>> picked;
    if (CRZTableContainer* chosen = picker->GetMainTableContainer(); result == IDOK && chosen) {
        // The records belong to the picker, which is destroyed below, so they are copied while it
        // still exists.
        for (const CRZTable* record : chosen->Records()) {
            auto copy = std::make_unique<CRZTable>();
            copy->CopyFrom(*record);
            picked.push_back(std::move(copy));
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    picker.reset();
    if (result != IDOK)
        return;
    // Replies ran while the picker was open: the list is found again.
    list = FindItem(m_mainListName);
    grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!grid)
        return;
    const CDialogEnvironment::InputPrecisions precisions = DialogEnvironment().GetInputPrecisions();
    int firstAdded = -1;
    bool anyGoods = false;
    bool fits = true;
    // No path may return before EndUpdate; the loop leaves a record only by continue.
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : picked) {
        // The new line must not carry the id of the stock record it was copied from.
        record->SetValue("id", "");
        if (record->GetValue("number").IsEmpty())
            continue;
        anyGoods = true;
        if (m_tableName == "WMS_IN_ORDER")
            record->SetValue("is_bonded", "0");
        record->SetValue("package_name", record->GetValue("package_unit"));
        // Must precede GoodsBatchKey, which reads goods_code; the picked record brings its code in
        // number.
        record->SetValue("goods_code", record->GetValue("number"));
        record->SetValue("goods_name", record->GetValue("name"));
        const std::string key = GoodsBatchKey(*record);
        ConvertGoodsUnits(record.get());
        auto same = lines.find(key);
        if (same == lines.end()) {
            // The call stands left of the && so that it still runs after an earlier line has
            // failed; the other way round, later lines would be skipped.
            fits = RecalcGoodsLineTotals(record.get(), nullptr, "quantity", 0) && fits;
            const int position = grid->GetItemCount();
            // On refusal the record is still owned by the loop's pointer and is freed with picked.
            if (AddRecordToList(record.get(), list, position) == 0)
                continue;
            // Ownership is given up only now that the list has taken the record; releasing earlier
            // would leak it on refusal.
            CRZTable* added = record.release();
            const int rowId = grid->GetRowId(position);
            UpdatePackageQuantityColumn(grid, rowId);
            added->SetValue("f_key", key.c_str());
            // Makes the new line findable at once, so a second copy of the same stock row is
            // summed into it and does not become another line.
            lines.emplace(key, added);
            if (firstAdded < 0)
                firstAdded = position;
            continue;
        }
        CRZTable& line = *same->second;
        fits = AddPickedAmount(line, *record, "quantity", kPickedQuantityDecimals) && fits;
        fits = AddPickedAmount(line, *record, "piece", kPickedQuantityDecimals) && fits;
        fits = AddPickedAmount(line, *record, "weight", precisions.weight) && fits;
        fits = AddPickedAmount(line, *record, "volume", precisions.volume) && fits;
        // The map knows the record but not its row, so the row is found by comparing pointers. Its
        // cells need refilling because only the record was changed.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetItemData(rowId) == &line)
                item_windows::FillRowCells(*list, grid, rowId, &line, TRUE);
        }
    }
    grid->EndUpdate();
    // One warning covers the whole batch. A merged amount that did not fit keeps its old value,
    // while the other amounts of that line are still added.
    if (!fits)
        (void)ShowWarning(kGoodsQuantityOutOfRange);
    // When everything was merged into existing lines the selection stays where it was.
    if (firstAdded >= 0)
        (void)grid->SetCurSel(firstAdded);
    // Merged lines change the totals as much as new ones, so freight is recalculated for either.
    if (anyGoods) {
        CalcFreight();
        list->SetModified(TRUE);
    }
    grid->SetFocus();
}
