// The grid page base of the warehouse order editors: what the editors rely on.

#include "Tavo/wms/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/framework/ActingRows.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/wms/RZWMSOrderDlg.h"
#include "src/FixedPoint.h"
#include "src/Units.h"

#include <memory>
#include <string>

namespace
{

constexpr int kTotalDecimals = 6;

// One total of the rows: the column's values summed at six decimals, brought into the unit
// when both units are given; false when a value or the sum leaves 64 bits.
bool SumColumn(CMyListCtrl& grid, const char* column, const char* unitColumn, const std::string& unit,
               bool weight, INT64& sum)
{
    sum = 0;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int row = grid.GetRowId(pos);
        INT64 value = 0;
        if (!ParseFixedPointChecked(grid.GetItemValueByName(row, column).str().c_str(), kTotalDecimals, value))
            return false;
        if (unitColumn) {
            const std::string from = grid.GetItemValueByName(row, unitColumn).str();
            if (!from.empty() && !unit.empty() && from != unit)
                value = weight ? ConvertWeightUnit(from, unit, value) : ConvertVolumeUnit(from, unit, value);
        }
        if (!FixedCheckedAdd(sum, value, sum))
            return false;
    }
    return true;
}

} // namespace

CRZWMSOrderListSubDlg::CRZWMSOrderListSubDlg(CWnd* pParentWnd) : CMyOrderDlg(kTemplate, pParentWnd)
{
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
}

CRZWMSOrderListSubDlg::~CRZWMSOrderListSubDlg() = default;

void CRZWMSOrderListSubDlg::SetParentRecord(const CRZTable& record)
{
    parentRecord = &record;
    CMyOrderDlg::SetParentRecord(record);
}

void CRZWMSOrderListSubDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || !tag || m_mainListName != tag)
        return;
    rowsLoaded = 1;
    if (parentDialog)
        parentDialog->UpdateDirtyFlags();
}

void CRZWMSOrderListSubDlg::OnDeleteFinished(int code, const char* tag)
{
    if (code != 0 || !tag || m_mainListName != tag)
        return;
    UpdateOrderTotals();
    if (parentDialog)
        parentDialog->RefreshGoodsItems();
}

void CRZWMSOrderListSubDlg::AddRowFromRecord(const CRZTable& record)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list)
        return;
    (void)GetOrAddTableContainer(*list);
    auto copy = std::make_unique<CRZTable>();
    copy->CopyFrom(record);
    // The list's rows container takes the copy only when the row was added.
    if (AddRecordToList(copy.get(), list, -1) != 0)
        (void)copy.release();
}

void CRZWMSOrderListSubDlg::SetEditable(BOOL editable)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (editable && list && parentRecord && parentRecord->GetValue("wms_order_state") == "done")
        SetupEditableColumns(list);
    if (CMyListCtrl* grid = GridOfList(list))
        grid->SetEditable(editable != FALSE);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::UpdateOrderTotals()
{
    CMyListCtrl* grid = m_mainListName.IsEmpty() ? nullptr : GridOfList(FindItem(m_mainListName));
    if (!grid || !parentDialog)
        return;
    const std::string weightUnit = parentDialog->m_record.GetValue("unit_of_weight").str();
    std::string volumeUnit = parentDialog->m_record.GetValue("unit_of_volume").str();
    if (volumeUnit.empty())
        volumeUnit = "m3";
    INT64 piece = 0;
    INT64 weight = 0;
    INT64 gross = 0;
    INT64 volume = 0;
    // A total past 64 bits is not written: the order keeps its totals.
    if (!SumColumn(*grid, "piece", nullptr, {}, false, piece) ||
        !SumColumn(*grid, "weight", "weight_unit", weightUnit, true, weight) ||
        !SumColumn(*grid, "gross", "weight_unit", weightUnit, true, gross) ||
        !SumColumn(*grid, "volume", "volume_unit", volumeUnit, false, volume))
        return;
    parentDialog->SetFieldValue("total_piece", FixedToString(piece, kTotalDecimals).c_str());
    parentDialog->SetFieldValue("total_weight", FixedToString(weight, kTotalDecimals).c_str());
    parentDialog->SetFieldValue("total_gross", FixedToString(gross, kTotalDecimals).c_str());
    parentDialog->SetFieldValue("total_volume", FixedToString(volume, kTotalDecimals).c_str());
}

int CRZWMSOrderListSubDlg::ValidateRows(CString& /*text*/)
{
    return 1;
}
