// The putaway dialog's check before OK: the planned total, then each row top to bottom, then
// one result record per row with a quantity.

#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

namespace
{

// Has to equal the 6 decimals in PutTotal, because ValidateForm compares that total with a number
// parsed here: "1.5" must be 1500000 on both sides.
constexpr int kPutawayDecimals = 6;

INT64 PutawaySix(const CString& text)
{
    return ParseFixedPoint(text.str(), kPutawayDecimals);
}

// The text is taken by value, so the conversion does not touch the caller's string.
CString PutawayUtf8(CString text)
{
    GbkToUtf8(text);
    return text;
}

} // namespace

BOOL CRZWMSPutawayDlg::ValidateForm()
{
    INT64 put = 0;
    // A difference in either direction, or a total that does not fit, is only asked about. Any
    // answer but 1 ends the check and collects nothing.
    if (!PutTotal(put) || put != PutawaySix(m_record.GetValue("quantity"))) {
        if (AskYesNo("上架数量和计划数量不一致,是否继续上架？") != 1)
            return FALSE;
    }
    if (const char* refused = CheckRows()) {
        (void)ShowWarning(refused);
        return FALSE;
    }
    // Reached only after both checks, so a refused OK leaves the result records as they were.
    CollectResults();
    return TRUE;
}

// Stops at the first bad row. With rows of 5 at a location, 0 without one and 3 without one, the
// second is passed over and the third is refused.
const char* CRZWMSPutawayDlg::CheckRows()
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return nullptr;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const INT64 quantity = PutawaySix(grid->GetItemTextByName(rowId, "quantity"));
        if (quantity < 0)
            return "上架数量不能小于零！";
        // A row without a quantity is not handed back, so it needs no location and does not hold
        // up OK.
        if (quantity == 0)
            continue;
        if (grid->GetItemTextByName(rowId, "warehouse_location_code").IsEmpty()) {
            (void)grid->SetCurSel(pos);
            // The editor is opened by row id, while SetCurSel takes the position; the two are not
            // interchangeable.
            grid->EditCellByName(rowId, "warehouse_location_code");
            return "上架库位不能为空";
        }
    }
    return nullptr;
}

void CRZWMSPutawayDlg::CollectResults()
{
    // A repeated OK would otherwise add the same rows a second time.
    m_resultRecords.Clear();
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (PutawaySix(grid->GetItemTextByName(rowId, "quantity")) <= 0)
            continue;
        const auto cell = [&](const char* name) { return grid->GetItemTextByName(rowId, name); };
        auto* result = new CRZTable;
        // The opener sends every field a record has: only those with a value go in.
        const auto keep = [result](const char* name, const CString& value) {
            if (!value.IsEmpty())
                result->SetValue(name, value);
        };
        // These fields may hold Chinese text and are turned into UTF-8; the quantities and dates
        // after them are kept as the grid shows them.
        for (const char* name : {"number", "batch", "warehouse_location_code", "trace_code", "warehouse_name",
                                 "quality", "remark"})
            keep(name, PutawayUtf8(cell(name)));
        for (const char* name :
             {"package_quantity", "bulk_quantity", "quantity", "production_date", "expiry_date"})
            keep(name, cell(name));
        CString sn =
            grid->FindColumnByName("sn") != nullptr ? grid->GetItemValueByName(rowId, "sn") : CString();
        // Without a column for sn its value still comes from the row's record. The param fields
        // below have no such fallback and are left out when their column is absent.
        if (grid->FindColumnByName("sn") == nullptr) {
            if (const CRZTable* record = grid->GetItemData(rowId))
                sn = record->GetValue("sn");
        }
        keep("sn", sn);
        for (const char* name : {"param1", "param2", "param3"}) {
            if (grid->FindColumnByName(name) != nullptr)
                keep(name, grid->GetItemValueByName(rowId, name));
        }
        m_resultRecords.AddTable(result);
    }
}
