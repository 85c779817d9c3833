// Goods totals of entry forms: the rows' quantities in base units into the order's header, and
// the goods list's column sums into the same-named form fields.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/GoodsGridColumns.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"

namespace
{

constexpr int kTotalsMeasureDecimals = 4; // tonnes and cubic metres

struct GoodsRowTotals {
    INT64 pieces = 0;
    INT64 weight = 0;
    INT64 volume = 0;
    INT64 quantity = 0;
    INT64 rows = 0;
};

// One row's unit, with the older field name as a fallback where the form allows it.
CString GoodsRowUnit(const CRZTable& row, const char* name, const char* fallback)
{
    CString unit = row.GetValue(name);
    if (unit.IsEmpty() && fallback != nullptr)
        unit = row.GetValue(fallback);
    return unit;
}

// Adds one row; false when a total leaves 64 bits.
bool AddGoodsRowTotals(const CRZTable& row, bool receivable, GoodsRowTotals& totals)
{
    const char* piece = receivable ? "r_piece" : "piece";
    const char* weight = receivable ? "r_weight" : "weight";
    const char* volume = receivable ? "r_volume" : "volume";
    INT64 rowWeight = 0;
    INT64 rowVolume = 0;
    INT64 tons = 0;
    INT64 cubic = 0;
    if (!ParseFixedPointChecked(row.GetValue(weight).GetString(), kTotalsMeasureDecimals, rowWeight) ||
        !ParseFixedPointChecked(row.GetValue(volume).GetString(), kTotalsMeasureDecimals, rowVolume) ||
        !WeightToTonChecked(GoodsRowUnit(row, "unit_of_weight", receivable ? nullptr : "weight_unit").str(),
                            rowWeight, tons) ||
        !VolumeToM3Checked(GoodsRowUnit(row, "unit_of_volume", receivable ? nullptr : "volume_unit").str(),
                           rowVolume, cubic))
        return false;
    if (!FixedCheckedAdd(totals.pieces, LeadingWholeNumber(row.GetValue(piece)), totals.pieces) ||
        !FixedCheckedAdd(totals.weight, tons, totals.weight) ||
        !FixedCheckedAdd(totals.volume, cubic, totals.volume))
        return false;
    if (!receivable) {
        INT64 quantity = 0;
        if (!ParseFixedPointChecked(row.GetValue("quantity").GetString(), kOrderQuantityDecimals, quantity) ||
            !FixedCheckedAdd(totals.quantity, quantity, totals.quantity))
            return false;
    }
    ++totals.rows;
    return true;
}

CString TotalText(INT64 value, int decimals)
{
    return CString(FixedToString(value, decimals).c_str());
}

} // namespace

void CMyOrderDlg::SumGoodsQuantities(BOOL totalsMode, BOOL receivableMode)
{
    CRZTableContainer* rows = m_mainListName.IsEmpty() ? nullptr : FindTableContainer(m_mainListName);
    if (rows == nullptr)
        return;
    GoodsRowTotals totals;
    for (const CRZTable* row : rows->Records()) {
        if (row != nullptr && !AddGoodsRowTotals(*row, receivableMode != FALSE, totals)) {
            ShowWarningDlg(kAmountOverflowMessage, this);
            return;
        }
    }
    const char* piece = totalsMode ? "total_piece" : "piece";
    const char* weight = totalsMode ? "total_weight" : "weight";
    const char* volume = totalsMode ? "total_volume" : "volume";
    m_record.SetValue(piece, TotalText(totals.pieces, 0));
    m_record.SetValue("total_orders", TotalText(totals.rows, 0));
    m_record.SetValue(weight, TotalText(totals.weight, kTotalsMeasureDecimals));
    m_record.SetValue(volume, TotalText(totals.volume, kTotalsMeasureDecimals));
    if (totalsMode)
        m_record.SetValue("total_quantity", TotalText(totals.quantity, kOrderQuantityDecimals));
    if (m_tableName.IsEmpty())
        return;
    for (const char* name : {piece, weight, volume, "total_orders"})
        SetItemValue(m_tableName, name, m_record.GetValue(name));
    if (totalsMode)
        SetItemValue(m_tableName, "total_quantity", TotalText(totals.quantity, kOrderQuantityDecimals));
}

void CMyOrderDlg::UpdateTotalsFromList()
{
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (form == nullptr || grid == nullptr)
        return;
    for (ColumnInfo* column : GoodsDataColumns(*grid)) {
        if (column->m_item == nullptr)
            continue;
        const CString& name = column->Name();
        if (name == "price")
            continue; // the header's price is the user's, never a sum
        if (name == "price_type") {
            CControlItem* item = FindItemIn(m_tableName, "price_type");
            if (item != nullptr && grid->GetItemCount() > 0)
                item->SetValue(grid->GetItemValue(grid->GetRowId(0), column->m_index));
            continue;
        }
        const bool summed = IsOneOf(column->ValueKind(), {"int", "float", "money"}) ||
                            IsOneOf(name, {"pickup_fee", "delivery_fee", "freight", "loading_fee",
                                           "unloading_fee", "warehouse_in_fee"});
        CControlItem* item = summed ? FindItemIn(m_tableName, name) : nullptr;
        if (item == nullptr)
            continue;
        const CString sum = grid->SumColumn(column);
        if (ParseFixedPoint(item->GetValue().GetString(), kOrderQuantityDecimals) !=
            ParseFixedPoint(sum.GetString(), kOrderQuantityDecimals))
            item->SetModified(TRUE);
        item->SetValue(sum);
    }
    CalcTax("total_fee");
}
