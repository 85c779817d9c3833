// The fee, tax and goods computations of the dialog base. Amounts are 64-bit fixed point; every
// product and sum goes through the checked helpers, so an amount too large shows a message and
// the form or row keeps what it had instead of a wrapped number.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"

#include <optional>
#include <string>

namespace
{

// Turns texts into scaled integers, computes with them and writes texts back. The decimals of two
// factors add up in their product, so each method tracks the scale and rounds down to the target
// precision at the end. The freight of a form and the amounts of a transfer row follow this path,
// the latter reading a grid cell first and the record behind it second. The goods methods convert
// a row's weight and volume to the form's units and word a stock quantity in packages and loose
// units.
constexpr int kGoodsQuantityDecimals = 6;
// The sum of the factors' decimals: a price with 2 times a quantity with 6.
constexpr int kTransferFreightDecimals = 8;
constexpr int kCentDecimals = 2;
constexpr int kGoodsUnitDecimals = 4;
constexpr INT64 kFullTaxRate = 10000; // a tax rate r in hundredths of a percent: 100 % is 10000

// The fees that make up total_fee. RecalcTransferRow also lists these names in the condition that
// triggers the sum, so a new fee belongs in both places.
const char* const kTransferFeeColumns[] = {"pickup_fee",   "delivery_fee",  "freight",
                                           "loading_fee",  "unloading_fee", "warehousing_in_fee",
                                           "forklift_fee", "advanced_fee",  "enter_door_fee"};
// The payment cells of a row. The settlement type's value is itself used as a cell name, so these
// names have to match its codes.
const char* const kSettlementColumns[] = {"prepay", "collect", "receipt_pay", "monthly", "card", "owed"};

CControlsContext::InputPrecisions FeePrecisions()
{
    return DialogEnvironment().GetInputPrecisions();
}

// The whole number a text starts with; "3.7" counts 3.
INT64 LeadingPieceCount(const CString& text)
{
    // The fraction is cut off before parsing so that it cannot round the count up. Without a
    // point, find returns npos and substr keeps the whole text.
    const std::string digits = text.str();
    return ParseFixedPoint(digits.substr(0, digits.find('.')), 0);
}

// The display text of a named cell, else the record's field; empty when neither has it.
CString TransferCellText(CMyListCtrl* grid, int rowId, const CRZTable* record, const char* name)
{
    // An existing column wins even when its cell is empty; the record is asked only when the grid
    // lacks the column.
    if (grid->FindColumnByName(name) != nullptr)
        return grid->GetItemTextByName(rowId, name);
    return record ? record->GetValue(name) : CString();
}

} // namespace

// Works on the form that owns the item. A missing type, price or quantity item, or a price type
// other than piece, weight or volume, leaves r_freight untouched.
void CMyDialog::CalcReceivableFreight(CControlItem* item)
{
    CControlItem* form = item ? item->FindOwningTable() : nullptr;
    if (!form)
        return;
    const CControlItem* typeItem = form->FindItemSz("r_price_type");
    const CControlItem* priceItem = form->FindItemSz("r_price");
    if (!typeItem || !priceItem)
        return;
    const CControlsContext::InputPrecisions precision = FeePrecisions();
    const INT64 price = ParseFixedPoint(priceItem->GetValue().str(), precision.price);
    const CString type = typeItem->GetValue();
    INT64 amount = 0;
    bool fits = true;
    if (type == "piece") {
        const CControlItem* pieces = form->FindItemSz("r_piece");
        if (!pieces)
            return;
        // A piece count has no decimals, so the product already has the price's scale.
        fits = FixedCheckedMul(price, LeadingPieceCount(pieces->GetValue()), amount);
    } else if (type == "weight" || type == "volume") {
        const bool byWeight = type == "weight";
        const CControlItem* quantity = form->FindItemSz(byWeight ? "r_weight" : "r_volume");
        if (!quantity)
            return;
        const int decimals = byWeight ? precision.weight : precision.volume;
        fits = FixedCheckedMul(price, ParseFixedPoint(quantity->GetValue().str(), decimals), amount);
        // Takes the quantity's decimals off again. With 2 price and 3 weight decimals, 12.50 × 3.2
        // is 1250 × 3200 = 4000000, which becomes 4000, that is 40.00.
        amount = FixedScaleDown(amount, decimals);
    } else {
        return;
    }
    // The amount has the price's decimals; the fee is it rounded half away from zero to F.
    const int feeDecimals = GetFeeDecimals();
    // Scaling up by the fee's decimals before scaling down by the price's rounds once, whichever
    // of the two is larger. With 3 price and 2 fee decimals, 12345 becomes 1234500 and then 1235:
    // 12.345 turns into 12.35.
    INT64 scaled = 0;
    if (!fits || !FixedCheckedScaleUp(amount, feeDecimals, scaled)) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    if (CControlItem* freight = form->FindItemSz("r_freight"))
        freight->SetValue(FixedToString(FixedScaleDown(scaled, precision.price), feeDecimals).c_str());
}

// Recomputes what depends on the edited column: freight after a price or quantity, tax after a
// rate, the total after a fee or new freight, the payment cells after the total. False is returned
// only for an overflow; a column that needs no computation returns true.
bool CMyDialog::RecalcTransferRow(int rowId, int column, CMyListCtrl* grid)
{
    if (!grid)
        return true;
    CString settlement;
    const CControlItem* settlementItem = FindItem("settlement_type");
    // The settlement type of the form goes before the one in the row, which is read further down
    // only if this stays empty.
    if (!settlementItem && !m_tableName.IsEmpty())
        settlementItem = FindItemIn(m_tableName, "settlement_type");
    if (settlementItem)
        settlement = settlementItem->GetValue();

    const ColumnInfo* edited = grid->GetColumn(column);
    if (!edited || !edited->m_item)
        return true;
    const CString& name = edited->m_item->name;
    CRZTable* record = grid->GetItemData(rowId);

    // Everything is worked out first, so that an overflow leaves the row untouched.
    std::optional<INT64> freight; // 8 decimals
    if (IsOneOf(name, {"price", "price_type", "r_weight", "r_volume", "r_piece"})) {
        const INT64 price =
            ParseFixedPoint(TransferCellText(grid, rowId, record, "price").str(), kCentDecimals);
        const CString priceType = GetCellText("price_type", record, rowId, grid);
        const char* quantityColumn = priceType == "weight"   ? "r_weight"
                                     : priceType == "volume" ? "r_volume"
                                     : priceType == "piece"  ? "r_piece"
                                                             : nullptr;
        // An unknown price type yields no freight, so the freight and total cells stay as they
        // are. Otherwise a price of 2.50 and a weight of 1.2 give 250 × 1200000 = 300000000, which
        // is 3.00000000.
        if (quantityColumn) {
            INT64 product = 0;
            const INT64 quantity = ParseFixedPoint(
                TransferCellText(grid, rowId, record, quantityColumn).str(), kGoodsQuantityDecimals);
            if (!FixedCheckedMul(price, quantity, product)) {
                ShowWarningDlg(kAmountOverflowMessage, this);
                return false;
            }
            freight = product;
        }
    }
    std::optional<CString> taxAmount;
    if (name == "tax_rate") {
        const INT64 rate =
            ParseFixedPoint(TransferCellText(grid, rowId, record, "tax_rate").str(), kCentDecimals);
        // A zero, negative or empty rate clears the tax to 0 without reading the total.
        if (rate <= 0) {
            taxAmount = CString("0");
        } else {
            // The tax on top of the total: total × (100 % + rate), rounded to the cent.
            const INT64 cents = GetRowFieldMoney("total_fee", record, rowId, grid);
            INT64 gross = 0;
            if (!FixedCheckedMul(cents, kFullTaxRate + rate, gross)) {
                ShowWarningDlg(kAmountOverflowMessage, this);
                return false;
            }
            // Total 100.00 at 6 %: 10000 × (10000 + 600) = 106000000, scaled down by 4 to 10600,
            // less 10000 leaves 600, so the tax is 6.00.
            taxAmount = CString(FixedToString(FixedScaleDown(gross, 4) - cents, kCentDecimals).c_str());
        }
    }
    // The total at the fee precision, each fee rounded half up on its own before it is added.
    const int feeDecimals = GetFeeDecimals();
    std::optional<INT64> total;
    if (freight || IsOneOf(name, {"delivery_fee", "freight", "loading_fee", "unloading_fee", "advanced_fee",
                                  "pickup_fee", "warehousing_in_fee", "forklift_fee", "enter_door_fee"})) {
        INT64 sum = 0;
        for (const char* fee : kTransferFeeColumns) {
            // The new freight is not in the grid yet, so it is taken from the product, here cut
            // from 8 decimals to the fee's; reading the cell would add the old freight.
            const INT64 amount =
                freight && std::string_view(fee) == "freight"
                    ? FixedScaleDown(*freight, kTransferFreightDecimals - feeDecimals)
                    : ParseFixedPoint(TransferCellText(grid, rowId, record, fee).str(), feeDecimals);
            if (!FixedCheckedAdd(sum, amount, sum)) {
                ShowWarningDlg(kAmountOverflowMessage, this);
                return false;
            }
        }
        total = sum;
    }

    // The first write to the row. No step after this point can refuse, so computations that may
    // overflow belong above.
    if (freight)
        grid->SetItemTextByName(rowId, "freight", FixedToString(*freight, kTransferFreightDecimals).c_str());
    if (taxAmount)
        grid->SetItemTextByName(rowId, "tax_amount", *taxAmount);
    if (total)
        SetRowFieldValue("total_fee", FixedToString(*total, feeDecimals).c_str(), record, grid, rowId, 0);

    if (settlement.IsEmpty())
        settlement = GetCellText("settlement_type", record, rowId, grid);
    // Only an edit of the total itself splits it over the payment cells.
    if (!settlement.IsEmpty() && name == "total_fee") {
        // Read from the row because total is empty when total_fee itself was edited. The payment
        // cells are emptied first, so with settlement "monthly" that cell alone carries the
        // amount.
        const CString totalText = GetCellText("total_fee", record, rowId, grid);
        for (const char* payment : kSettlementColumns)
            grid->SetItemTextByName(rowId, payment, "");
        grid->SetItemTextByName(rowId, settlement.str().c_str(), totalText);
    }
    // Set for every edited column that gets this far, including those without a computation.
    if (record)
        record->SetValue("is_dirty", "1");
    return true;
}

// Weight and volume are converted independently, each only when positive. Only the amounts are
// written; weight_unit and volume_unit keep their text.
void CMyDialog::ConvertGoodsUnits(CRZTable* row)
{
    if (!row)
        return;
    const INT64 weight = ParseFixedPoint(row->GetValue("weight").str(), kGoodsUnitDecimals);
    if (weight > 0) {
        const CControlItem* unitItem =
            m_tableName.IsEmpty() ? nullptr : FindItemIn(m_tableName, "unit_of_weight");
        const CString unit = unitItem ? unitItem->GetValue() : CString();
        const std::string from = row->GetValue("weight_unit").str();
        // Stays empty when the form has no such unit item, its unit is not listed here or the
        // conversion gives no result; the row then keeps its text.
        std::optional<INT64> converted;
        if (unit == "t")
            converted = WeightToTon(from, weight);
        else if (unit == "kg")
            converted = WeightToKg(from, weight);
        else if (unit == "g")
            converted = WeightToGram(from, weight);
        else if (unit == "lb")
            converted = WeightToPound(from, weight);
        if (converted)
            row->SetValue("weight", FixedToString(*converted, kGoodsUnitDecimals).c_str());
    }
    const INT64 volume = ParseFixedPoint(row->GetValue("volume").str(), kGoodsUnitDecimals);
    if (volume > 0) {
        const CControlItem* unitItem =
            m_tableName.IsEmpty() ? nullptr : FindItemIn(m_tableName, "unit_of_volume");
        const CString unit = unitItem ? unitItem->GetValue() : CString();
        const std::string from = row->GetValue("volume_unit").str();
        std::optional<INT64> converted;
        if (unit == "m3")
            converted = VolumeToM3(from, volume);
        else if (unit == "dm3")
            converted = VolumeToDm3(from, volume);
        else if (unit == "cm3")
            converted = VolumeToCm3(from, volume);
        if (converted)
            row->SetValue("volume", FixedToString(*converted, kGoodsUnitDecimals).c_str());
    }
}

// Takes the quantity with 6 decimals. With stock_meter "piece" and package_piece 12, a quantity of
// 30 gives 2 packages and a rest of 6, worded as the package count with package_unit, then the
// rest with unit.
CString CMyDialog::FormatGoodsQuantity(INT64 quantity, const CRZTable* row) const
{
    if (!row)
        return {};
    const CString meter = row->GetValue("stock_meter");
    if (meter.IsEmpty())
        return {};
    CString text;
    INT64 rest = quantity;
    // The meter chooses the column: "weight" reads package_weight, the quantity held by one
    // package.
    const CString factorText = row->GetValue(CString("package_") + meter);
    if (!factorText.IsEmpty()) {
        const CString packageUnit = row->GetValue("package_unit");
        const INT64 factor = ParseFixedPoint(factorText.str(), kGoodsQuantityDecimals);
        const INT64 itemWeight = ParseFixedPoint(row->GetValue("item_weight").str(), kGoodsQuantityDecimals);
        if (factor > 0 && !packageUnit.IsEmpty()) {
            // Both numbers carry the same 6 decimals, so the scale cancels out and the division
            // yields whole packages. Below one package, the text stays empty and the full quantity
            // remains as rest.
            const INT64 packages = quantity / factor;
            if (packages >= 1) {
                text.Format("%lld", static_cast<long long>(packages));
                text += packageUnit;
                rest = quantity - packages * factor; // below factor: no overflow
            }
        } else if (meter == "weight" && itemWeight > 0) {
            // Without a usable package, goods kept by weight are worded in pieces: 25 at an
            // item_weight of 5 gives 5 with the piece_unit.
            text.Format("%lld", static_cast<long long>(quantity / itemWeight));
            return text + row->GetValue("piece_unit");
        }
    }
    // An exact number of packages ends without a loose part, and a quantity of zero gives an empty
    // text.
    if (rest > 0) {
        text += FixedToString(rest, kGoodsQuantityDecimals).c_str();
        text += row->GetValue("unit");
    }
    return text;
}
