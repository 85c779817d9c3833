// The grid page base: what a committed cell edit recomputes of its goods line, the order's
// totals and the editor's fee lines. Computed cells written with notification come back as edits
// of their own column, so a chain of recomputations runs over several turns of the message loop
// and ends where a computed text equals the cell's.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsGridNames.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Decides in RecalcByColumn whether a line is also recomputed from "p_quantity": for other lists
// the package pass is skipped and the service fees are taken from "quantity" instead.
bool IsGoodsItemList(const CString& listName)
{
    return IsNameOneOf(listName,
                       {"WMS_ORDER_GOODS_ITEM", "WMS_ORDER_IN_GOODS_ITEM", "WMS_ORDER_OUT_GOODS_ITEM"});
}

// Narrower than IsGoodsItemList by the stock-out list. RecalcTail derives per-item weights and
// volumes from the p_ cells for these two lists, and an edited "p_quantity" recomputes the line
// there and not for stock-out lines.
bool IsStockInGoodsItemList(const CString& listName)
{
    return IsNameOneOf(listName, {"WMS_ORDER_GOODS_ITEM", "WMS_ORDER_IN_GOODS_ITEM"});
}

// A cell as a number of the given decimals; empty or unreadable text is 0.
INT64 CellValue(CMyListCtrl& grid, int rowId, const char* name, int decimals)
{
    // The result is a scaled integer: "12.5" read with 2 decimals is 1250. Callers must carry the
    // scale along, since a product of two such values has the sum of their decimals.
    return ParseFixedPoint(grid.GetItemTextByName(rowId, name).str(), decimals);
}

// A value written with decimals places, then without redundant zeros (zero becomes empty).
std::string TrimmedText(INT64 value, int decimals)
{
    // TrimNumberZeros shortens a C string in place, so the text goes through a writable,
    // terminated copy; "2.5000" comes back as "2.5".
    std::string text = FixedToString(value, decimals);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

// Days since 1970-01-01 of a civil date, and back; exact over the whole 64-bit range used here.
INT64 DaysFromCivil(INT64 y, INT64 m, INT64 d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day is the last day of its year, where it shifts no later month.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. Integer division truncates toward zero, so a negative
    // year is moved down by 399 first to land in the era below; yoe then stays within 0 to 399.
    const INT64 era = (y >= 0 ? y : y - 399) / 400;
    const INT64 yoe = y - era * 400;
    // Day of the March-based year, 0 for 1 March. The 153 and 5 reproduce the 31 and 30 day month
    // pattern, so no month table is needed.
    const INT64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const INT64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves the zero point from 0000-03-01 to 1970-01-01. Check with 1970-01-01: y is 1969, era 4,
    // yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(INT64 z, INT64& y, INT64& m, INT64& d)
{
    // The same steps backwards: the shift is undone first, then era, year, day of year and month
    // are peeled off. The constants must stay paired with those of DaysFromCivil.
    z += 719468;
    const INT64 era = (z >= 0 ? z : z - 146096) / 146097;
    const INT64 doe = z - era * 146097;
    // Takes the leap days out before dividing by 365: one per 1460 days, less the skipped ones per
    // 36524, and the last day of the era, which would otherwise count as year 400.
    const INT64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const INT64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const INT64 mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    // January and February were counted to the previous year, so they get their calendar year back
    // here.
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// The date days later, as "YYYY-MM-DD"; empty for a text that is no date.
std::string AddDaysToDate(const std::string& date, INT64 days)
{
    // All three numbers must be read, and a text after the day is ignored. Month lengths are not
    // looked at here; RecalcExpiryDate has run ValidateDateString before it calls this.
    int y = 0;
    int m = 0;
    int d = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        return {};
    // A period beyond any calendar the program shows is refused rather than wrapped.
    if (days < 0 || days > 3650000)
        return {};
    INT64 year = 0;
    INT64 month = 0;
    INT64 day = 0;
    // Going through a day count carries over months and leap days: 2024-01-31 plus 30 days is
    // 2024-03-01, since February has 29 days that year.
    CivilFromDays(DaysFromCivil(y, m, d) + days, year, month, day);
    char text[64];
    std::snprintf(text, sizeof(text), "%04lld-%02lld-%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    return text;
}

} // namespace

// Runs for an edit of any column of the main list, not just the quantity. OnListRowChanged calls
// it, and cells it writes with notification lead back here under their own column name.
void CRZWMSOrderListSubDlg::OnQuantityEdited(int rowId, int column, CControlItem* list)
{
    CMyListCtrl* grid = GridOfList(list);
    CRZTable* record = grid ? grid->GetItemData(rowId) : nullptr;
    ColumnInfo* info = grid ? grid->GetColumn(column) : nullptr;
    if (!record || !parentRecord || !info || !info->m_item)
        return;
    // A read-only editor's text never changes a line, even when a chained set rewrote it.
    if (info->m_item->type == ControlKind::Edit && (info->m_item->fmt & kFmtReadOnly))
        return;
    const CString name = info->Name();
    // The two steps overlap on purpose of the columns they name: an edit of "item_weight" or
    // "item_gross" first recomputes the line totals here and then the matching tare or gross in
    // RecalcTail.
    RecalcByColumn(grid, rowId, record, name, list);
    RecalcTail(grid, rowId, record, name);
    if (info->ValueKind() == "money")
        UpdateListTotals();
}

// The follow-up of a line whose totals were computed in range. RecalcByColumn returns before
// reaching it when they were not, so order totals and fee lines are not refreshed from a refused
// value.
void CRZWMSOrderListSubDlg::RefreshLine(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ScheduleOrderTotals();
    PaintRowState(grid, rowId, record);
    if (parentDialog)
        parentDialog->RecalcFeeLines();
}

void CRZWMSOrderListSubDlg::ReportOutOfRange()
{
    ShowWarning(kGoodsQuantityOutOfRange);
}

void CRZWMSOrderListSubDlg::RecalcByColumn(CMyListCtrl* grid, int rowId, CRZTable* record,
                                           const CString& name, CControlItem* /*list*/)
{
    const bool goodsItems = IsGoodsItemList(m_mainListName);
    if (name == "quantity") {
        // In this mode the typed amount is put into the record before the totals are computed from
        // that record.
        if (m_editNew)
            record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
        if (!RecalcGoodsLineTotals(record, grid, "quantity", rowId)) {
            ReportOutOfRange();
            return;
        }
        RefreshLine(grid, rowId, record);
        SetRowDescr(grid, rowId, CellValue(*grid, rowId, "quantity", kWmsQuantityDecimals), record);
    } else if (IsNameOneOf(name,
                           {"item_c_weight", "item_weight", "item_gross", "item_volume", "item_c_volume"})) {
        // The line computes from the typed per-item value; the record keeps its own.
        const CString kept = record->GetValue(name);
        // The typed value stands in the record just for the two passes below. It is put back
        // before the result is examined, so the early return on an overflow also leaves the record
        // as it was.
        record->SetValue(name, grid->GetItemTextByName(rowId, name));
        // Goods lists are computed for the package amount first, then for the quantity. A failed
        // first pass skips the second, and one warning covers both.
        bool fits = !goodsItems || RecalcGoodsLineTotals(record, grid, "p_quantity", rowId);
        fits = fits && RecalcGoodsLineTotals(record, grid, "quantity", rowId);
        record->SetValue(name, kept);
        if (!fits) {
            ReportOutOfRange();
            return;
        }
        RefreshLine(grid, rowId, record);
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        if (m_editNew)
            record->SetValue(name, grid->GetItemTextByName(rowId, name));
        // Package and bulk amounts change the service fees and order totals, but the line is
        // neither repainted nor given a new description here.
        CalcGoodsServiceFees(record, grid, rowId, 1, goodsItems ? "p_quantity" : "quantity");
        ScheduleOrderTotals();
    } else if (name == "warehouse_location_code") {
        if (parentRecord->GetValue("order_type") == "in") {
            // Nothing is sent from here: the flag marks the wanted search and the timer is armed,
            // so the edit itself does not wait for a reply. Stock-in orders search locations,
            // while stock-out orders search the stock-in order below.
            locationSearchPending = 1;
            ArmLookupTimer();
        }
    } else if (name == "in_contract_number") {
        if (parentRecord->GetValue("order_type") == "out") {
            inOrderSearchPending = 1;
            ArmLookupTimer();
        }
    } else if (IsNameOneOf(name, {"v_unloading_rate", "v_unloading", "w_unloading_rate", "w_unloading"})) {
        // The fee branches from here on share one order: the row's fee first, then the list
        // totals, so that the totals are taken after the row has its new fee.
        CalcRowUnloadingFee(grid, rowId);
        UpdateListTotals();
    } else if (IsNameOneOf(name, {"v_forklift_rate", "v_forklift", "w_forklift_rate", "w_forklift"})) {
        CalcRowForkliftFee(grid, rowId);
        UpdateListTotals();
    } else if (IsNameOneOf(name, {"b_40", "b_20", "b_40_rate", "b_20_rate"})) {
        CalcRowUnstuffingFee(grid, rowId);
        UpdateListTotals();
    } else if (IsNameOneOf(name, {"pallet_b", "pallet_s", "pallet_b_rate", "pallet_s_rate"})) {
        CalcRowPalletizingFee(grid, rowId);
        UpdateListTotals();
    } else if (name == "sorting_rate" || name == "sorting_count") {
        CalcRowSortingFee(grid, rowId);
        UpdateListTotals();
    } else if (name == "label_count" || name == "labeling_rate") {
        CalcRowLabelingFee(grid, rowId);
        UpdateListTotals();
    } else if (name == "packing_count" || name == "packing_rate") {
        CalcRowPackingFee(grid, rowId);
        UpdateListTotals();
    } else if (name == "scan_count" || name == "scan_rate") {
        CalcRowScanFee(grid, rowId);
        UpdateListTotals();
    } else if (name == "pallet_quantity") {
        if (parentDialog)
            parentDialog->SetItemValue(m_tableName, "pallet_quantity",
                                       grid->GetColumnTotal("pallet_quantity").c_str());
    } else if (name == "production_date") {
        RecalcExpiryDate(grid, rowId, record);
    } else if (IsNameOneOf(name, {"r_w", "r_h", "r_l"})) {
        // These are the sizes of the whole line, so the result goes to "volume" and is computed
        // even without a volume unit. The item and package sizes below need a unit.
        static const char* const kLine[3] = {"r_w", "r_h", "r_l"};
        RecalcVolumeFromDimensions(grid, rowId, record, kLine, "volume", true);
    } else if (IsNameOneOf(name, {"l", "w", "h"})) {
        static const char* const kItem[3] = {"w", "h", "l"};
        RecalcVolumeFromDimensions(grid, rowId, record, kItem, "item_volume", false);
    } else if (IsNameOneOf(name, {"p_l", "p_w", "p_h"})) {
        static const char* const kPackage[3] = {"p_w", "p_h", "p_l"};
        RecalcVolumeFromDimensions(grid, rowId, record, kPackage, "package_volume", false);
    } else if (name == "piece") {
        RecalcQuantityFromPieces(grid, rowId, record);
    }
}

void CRZWMSOrderListSubDlg::RecalcExpiryDate(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // An expiry date already present is kept, except in m_editNew mode, where a changed production
    // date replaces it.
    if (!GetCellText("expiry_date", record, rowId, grid).IsEmpty() && !m_editNew)
        return;
    // A missing or unreadable period parses to 0 and leaves the expiry date alone, as does a
    // negative one.
    const INT64 period = std::strtoll(record->GetValue("quality_period").str().c_str(), nullptr, 10);
    if (period <= 0)
        return;
    const std::string produced = grid->GetItemTextByName(rowId, "production_date").str();
    if (ValidateDateString(produced) != 0)
        return;
    // Calendar days, not seconds: a change of summer time never moves the date.
    const std::string expiry = AddDaysToDate(produced.substr(0, 10), period);
    if (!expiry.empty())
        (void)grid->SetItemTextByName(rowId, "expiry_date", expiry.c_str());
}

// Multiplies three sizes in centimetres and stores the volume in the row's unit, in the record
// and, where the grid has the column, in the cell. For example 50 x 40 x 30 is 60000 cubic
// centimetres, shown as 0.06 for a line volume in cubic metres.
void CRZWMSOrderListSubDlg::RecalcVolumeFromDimensions(CMyListCtrl* grid, int rowId, CRZTable* record,
                                                       const char* const dims[3], const char* target,
                                                       bool lineVolume)
{
    const std::string unit = record->GetValue("volume_unit").str();
    if (!lineVolume && unit.empty())
        return;
    // Three 2-decimal factors give 6 decimals: cubic centimetres.
    INT64 area = 0;
    // Both multiplications are checked for overflow; if either fails, the user is warned and the
    // old volume stays.
    INT64 cubic = 0;
    if (!FixedCheckedMul(CellValue(*grid, rowId, dims[0], 2), CellValue(*grid, rowId, dims[1], 2), area) ||
        !FixedCheckedMul(area, CellValue(*grid, rowId, dims[2], 2), cubic)) {
        ReportOutOfRange();
        return;
    }
    INT64 volume = 0;
    // A line volume treats an unknown or empty unit as cubic metres. The per-item and package
    // volumes pass the unit on to ConvertVolume and never get here with an empty one.
    if (lineVolume) {
        if (unit == "dm3")
            volume = VolumeToDm3("cm3", cubic);
        else if (unit == "cm3")
            volume = VolumeToCm3("cm3", cubic);
        else
            volume = VolumeToM3("cm3", cubic);
    } else {
        volume = ConvertVolume(unit, "cm3", cubic);
    }
    const std::string text = FixedToString(volume, kWmsQuantityDecimals);
    // The record is written even when the grid has no such column, so the value is not lost with a
    // hidden or absent cell.
    record->SetValue(target, text.c_str());
    if (grid->FindColumnByName(target))
        (void)grid->SetItemTextByName(rowId, target, text.c_str(), 1);
    ScheduleOrderTotals();
}

void CRZWMSOrderListSubDlg::RecalcQuantityFromPieces(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // Tells what the stock is counted in. By piece the count is the quantity itself; by weight or
    // volume it is multiplied by the per-item value; any other meter leaves the quantity alone.
    const CString meter = record->GetValue("stock_meter");
    if (meter == "piece") {
        (void)grid->SetItemTextByName(rowId, "quantity", grid->GetItemTextByName(rowId, "piece"), 1);
        return;
    }
    const char* perItem = meter == "weight" ? "item_weight" : meter == "volume" ? "item_volume" : nullptr;
    if (!perItem)
        return;
    // Without a positive per-item value the quantity is kept rather than overwritten with zero.
    const INT64 each = ParseFixedPoint(GetCellText(perItem, record, rowId, grid).str(), kWmsQuantityDecimals);
    if (each <= 0)
        return;
    INT64 quantity = 0;
    // Pieces with 4 decimals times a value with kWmsQuantityDecimals give the 10 decimals used for
    // the text below, so these scales must change together. Example: 3 pieces of 2.5 give the
    // quantity 7.5.
    if (!FixedCheckedMul(CellValue(*grid, rowId, "piece", 4), each, quantity)) {
        ReportOutOfRange();
        return;
    }
    (void)grid->SetItemTextByName(rowId, "quantity", TrimmedText(quantity, 10).c_str(), 1);
}

// Keeps gross equal to weight plus tare. An edited gross yields the tare; an edited weight or tare
// yields the gross when a tare is known, and otherwise the tare from a known gross. With weight
// 10, a typed gross of 11 sets the tare to 1; that write returns as a tare edit, computes 11 again
// and the chain stops.
void CRZWMSOrderListSubDlg::RecalcTareOrGross(CMyListCtrl* grid, int rowId, const CString& name)
{
    CRZTable* record = grid->GetItemData(rowId);
    const auto value = [&](const char* field) {
        return ParseFixedPoint(GetCellText(field, record, rowId, grid).str(), kWmsQuantityDecimals);
    };
    const INT64 weight = value("item_weight");
    INT64 result = 0;
    const char* target = nullptr;
    if (name == "item_gross") {
        const INT64 gross = value("item_gross");
        if (gross <= 0 || !FixedCheckedAdd(gross, -weight, result))
            return;
        target = "item_tare";
    } else if (const INT64 tare = value("item_tare"); tare > 0) {
        if (!FixedCheckedAdd(tare, weight, result))
            return;
        target = "item_gross";
    } else if (const INT64 gross = value("item_gross"); gross > 0) {
        if (!FixedCheckedAdd(gross, -weight, result))
            return;
        target = "item_tare";
    } else {
        // With neither tare nor gross there is nothing to complete the weight with.
        return;
    }
    (void)grid->SetItemTextByName(rowId, target, TrimmedText(result, kWmsQuantityDecimals).c_str(), 1);
}

void CRZWMSOrderListSubDlg::RecalcTail(CMyListCtrl* grid, int rowId, CRZTable* record, const CString& name)
{
    const bool stockIn = IsStockInGoodsItemList(m_mainListName);
    // Stays true for columns without a branch; the derivations below clear it when a result is out
    // of range, and the single warning at the end serves them all.
    bool fits = true;
    if (IsNameOneOf(name, {"item_weight", "item_tare", "item_gross"})) {
        RecalcTareOrGross(grid, rowId, name);
    } else if (name == "p_weight" && stockIn) {
        fits = DeriveItemWeight(record, grid, "p_quantity", rowId, FALSE, 0);
    } else if (name == "p_gross" && stockIn) {
        fits = DeriveItemWeight(record, grid, "p_quantity", rowId, TRUE, 0);
    } else if (name == "p_volume" && stockIn) {
        fits = DeriveItemVolume(record, grid, "p_quantity", rowId, 0);
    } else if (name == "input_weight") {
        // Unlike the p_ columns around it, the input weight is handled for every list, stock-out
        // included.
        fits = DeriveQuantityFromInputWeight(record, grid, "p_quantity", rowId, 0, 1);
    } else if (name == "p_quantity" && stockIn) {
        if (m_editNew)
            record->SetValue("p_quantity", grid->GetItemTextByName(rowId, "p_quantity"));
        fits = RecalcGoodsLineTotals(record, grid, "p_quantity", rowId);
    }
    if (!fits)
        ReportOutOfRange();
}
