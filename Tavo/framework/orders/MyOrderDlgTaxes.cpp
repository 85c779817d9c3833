// Tax amounts of entry forms: the record form's amount including tax, the driver's freight after
// and including tax, and the same two for each goods row. All in exact fixed point; an amount
// past 64 bits writes nothing and says so.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/GoodsGridColumns.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

namespace
{

// The form's tax amounts are worked out in cents, then shown at the fee precision.
constexpr int kTaxCentDecimals = 2;
// Bases are read finely enough that only the final step rounds.
constexpr int kTaxBaseDecimals = 6;
// Rates are read with four decimals; one hundred per cent is then 10^6.
constexpr int kTaxRateDecimals = 4;
constexpr INT64 kTaxWholeRate = 1000000;

CMyListCtrl* TaxGridOf(CControlItem* list)
{
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// The last data column of each of the two names; false unless the grid has both.
bool FindTaxColumns(CMyListCtrl* grid, const char* targetName, ColumnInfo*& rate, ColumnInfo*& target)
{
    rate = nullptr;
    target = nullptr;
    if (grid == nullptr)
        return false;
    for (ColumnInfo* column : GoodsDataColumns(*grid)) {
        if (column->m_item == nullptr)
            continue;
        if (column->Name() == "tax_rate")
            rate = column;
        else if (column->Name() == targetName)
            target = column;
    }
    return rate != nullptr && target != nullptr;
}

} // namespace

void CMyOrderDlg::UpdateTaxAmounts()
{
    if (m_tableName.IsEmpty() || FindItemIn(m_tableName, "tax_rate") == nullptr)
        return;
    const CString rateText = WithoutPercent(GetItemValue(m_tableName, "tax_rate"));
    // Only the whole part of the rate decides whether there is a tax: 0.5 counts as none.
    if (LeadingWholeNumber(rateText) <= 0) {
        for (const char* name : {"tax_value", "tax_amount", "taxes"})
            SetItemValue(m_tableName, name, "");
        return;
    }
    const char* baseName = nullptr;
    for (const char* candidate : {"receivable", "payable"}) {
        if (baseName == nullptr && FindItemIn(m_tableName, candidate) != nullptr)
            baseName = candidate;
    }
    if (baseName == nullptr) {
        if (CControlItem* total = FindItemIn(m_tableName, "total_fee")) {
            CalcTax(total, m_tableName);
            baseName = "total_fee";
        }
    }
    const CString baseText = baseName != nullptr ? GetItemValue(m_tableName, baseName) : CString();

    // Base plus rate per cent, rounded half away from zero once (also below zero).
    INT64 base = 0;
    INT64 rate = 0;
    INT64 factor = 0;
    INT64 taxValue = 0;
    INT64 tax = 0;
    if (!ParseFixedPointChecked(baseText.GetString(), kTaxBaseDecimals, base) ||
        !ParseFixedPointChecked(rateText.GetString(), kTaxRateDecimals, rate) ||
        !FixedCheckedAdd(kTaxWholeRate, rate, factor) ||
        !FixedCheckedMulScaleDown(base, factor, kTaxBaseDecimals - kTaxCentDecimals + 6, taxValue) ||
        !FixedCheckedAdd(taxValue, -ParseFixedPoint(baseText.GetString(), kTaxCentDecimals), tax)) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    SetItemValue(m_tableName, "tax_value", FormatFeeFrom(taxValue, kTaxCentDecimals));
    const CString taxText = FormatFeeFrom(tax, kTaxCentDecimals);
    SetItemValue(m_tableName, "taxes", taxText);
    SetItemValue(m_tableName, "tax_amount", taxText);
}

void CMyOrderDlg::UpdateDriverNoTax()
{
    INT64 tenths = 0;
    INT64 value = 0;
    if (!RateInTenths(GetItemValue(m_tableName, "dr_rate"), tenths) ||
        !ApplyRateTenths(ParseFee(GetItemValue(m_tableName, "r_freight")), -tenths, value)) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    SetItemValue(m_tableName, "dr_no_tax", FormatFixed(value));
}

void CMyOrderDlg::UpdateDriverTaxFee()
{
    INT64 tenths = 0;
    INT64 value = 0;
    if (!RateInTenths(GetItemValue(m_tableName, "dr_rate"), tenths) ||
        !ApplyRateTenths(ParseFee(GetItemValue(m_tableName, "r_freight")), tenths, value)) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    SetItemValue(m_tableName, "dr_tax_fee", FormatFixed(value));
}

void CMyOrderDlg::UpdateRowNoTaxFee(CMyListCtrl* grid, int rowId)
{
    ColumnInfo* rate = nullptr;
    ColumnInfo* target = nullptr;
    if (FindTaxColumns(grid, "no_tax_fee", rate, target))
        CalcRowNoTaxFee(grid, rowId, rate, target);
}

void CMyOrderDlg::UpdateRowTaxFee(CMyListCtrl* grid, int rowId)
{
    ColumnInfo* rate = nullptr;
    ColumnInfo* target = nullptr;
    if (FindTaxColumns(grid, "tax_fee", rate, target))
        CalcRowTaxFee(grid, rowId, rate, target);
}

namespace
{

// The row's base of a tax cell: the cells the form's item of the target's name lists as its
// children, else freight plus delivery fee. False past 64 bits.
bool RowTaxBase(CMyOrderDlg& dialog, CMyListCtrl* grid, int rowId, const ColumnInfo* target, INT64& base)
{
    base = 0;
    const CControlItem* parts = dialog.FindItem(target->Name());
    if (parts != nullptr && parts->GetChildCount() > 0) {
        for (const CControlItem* part : parts->GetChildren()) {
            if (!FixedCheckedAdd(
                    base, dialog.ParseFee(grid->GetItemTextByName(rowId, part->name.GetString())), base))
                return false;
        }
        return true;
    }
    return FixedCheckedAdd(dialog.ParseFee(grid->GetItemTextByName(rowId, "freight")),
                           dialog.ParseFee(grid->GetItemTextByName(rowId, "delivery_fee")), base);
}

// The row's cell of target: the base with the row's rate taken off (sign -1) or added (+1).
void WriteRowTax(CMyOrderDlg& dialog, CMyListCtrl* grid, int rowId, ColumnInfo* rateColumn,
                 ColumnInfo* target, int sign)
{
    if (grid == nullptr || rateColumn == nullptr || target == nullptr)
        return;
    INT64 base = 0;
    INT64 tenths = 0;
    INT64 value = 0;
    if (!RowTaxBase(dialog, grid, rowId, target, base) ||
        !RateInTenths(grid->GetItemText(rowId, rateColumn->m_index), tenths) ||
        !ApplyRateTenths(base, sign * tenths, value)) {
        ShowWarningDlg(kAmountOverflowMessage, &dialog);
        return;
    }
    grid->SetItemText(rowId, target->m_index, dialog.FormatFixed(value), 0);
}

} // namespace

void CMyOrderDlg::CalcRowNoTaxFee(CMyListCtrl* grid, int rowId, ColumnInfo* rateColumn, ColumnInfo* target)
{
    // Computed like the amount including tax whether or not the rate shows a "%", so that the
    // cell never keeps a figure of an earlier rate.
    WriteRowTax(*this, grid, rowId, rateColumn, target, -1);
}

void CMyOrderDlg::CalcRowTaxFee(CMyListCtrl* grid, int rowId, ColumnInfo* rateColumn, ColumnInfo* target)
{
    WriteRowTax(*this, grid, rowId, rateColumn, target, 1);
}

void CMyOrderDlg::UpdateAllRowsNoTaxFee()
{
    CMyListCtrl* grid = m_mainListName.IsEmpty() ? nullptr : TaxGridOf(FindItem(m_mainListName));
    if (grid == nullptr)
        return;
    for (int position = 0; position < grid->GetItemCount(); ++position) {
        const int rowId = grid->GetRowId(position);
        if (rowId != 0)
            UpdateRowNoTaxFee(grid, rowId);
    }
}
