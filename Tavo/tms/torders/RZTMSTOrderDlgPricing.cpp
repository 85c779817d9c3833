// The T order's freight from its price type, price and quantity, its piece, weight and volume
// summed over the goods lines, and the fee kinds that make up its total. Every product and sum
// is checked: a number past 64 bits leaves the fields as they were and says so once.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// Turns the texts of fields, goods lines and records into scaled 64-bit integers, does the
// arithmetic on those and formats the result back to text, so no floating point takes part. The
// number of decimals is carried by hand: a product has the decimals of both factors together, and
// each method must match that to the scale its formatting expects. The amount of a goods line
// leads on into the order's total_amount, while the order's freight and its summed measures are
// calculations of their own. CalcNetFreight reports failure through its result alone and shows no
// warning.
constexpr const char* kTOrderFreightOutOfRange = "计费金额超出范围";
constexpr int kTOrderSumDecimals = 6;

// The fee columns that are no chargeable kind of their own: totals, payments and their
// written-off twins.
constexpr std::string_view kTOrderNotFeeKinds[] = {
    "total_fee",      "v_total_fee", "r_total_fee",    "v_r_total_fee",    "prepay",
    "v_prepay",       "monthly",     "v_monthly",      "collect",          "v_collect",
    "receipt_pay",    "oil_card",    "collection_fee", "v_collection_fee", "rebate",
    "real_total_fee", "bad_debt",    "tax_amount",     "tax_value",        "v_rebate"};

// The leading decimal digits of a count; a text past 64 bits does not fit.
bool ReadTOrderPieceCount(const CString& text, INT64& count)
{
    std::string digits;
    for (const char c : std::string(text.str())) {
        // Reading stops at the first character that is no digit, so "12 boxes" gives 12 and "2.5"
        // gives 2. The cast keeps isdigit defined for bytes above 127, which a signed char would
        // pass as negative numbers.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            break;
        digits += c;
    }
    // Zero decimals leave the count unscaled, so price times count keeps the price's own decimals.
    return ParseFixedPointChecked(digits.c_str(), 0, count);
}

} // namespace

// Whatever the price type, amount is held at the price's decimals until one last step converts it
// to the fee's. A price type not handled here, or a form that lacks a needed field, leaves freight
// untouched.
void CRZTMSTOrderDlg::CalcFreight()
{
    const CControlItem* typeItem = Field("price_type");
    if (typeItem == nullptr || Field("price") == nullptr)
        return;
    const CString type = FieldText("price_type");
    const int priceDecimals = DialogEnvironment().GetPriceDecimals();
    INT64 price = 0;
    if (!ParseFixedPointChecked(FieldText("price").str().c_str(), priceDecimals, price)) {
        ShowWarning(kTOrderFreightOutOfRange);
        return;
    }
    // The quantity field, else its total twin; without either there is nothing to price.
    const auto quantity = [this](const char* name, const char* total) -> const char* {
        return Field(name) != nullptr ? name : (Field(total) != nullptr ? total : nullptr);
    };
    INT64 amount = 0;
    bool fits = true;
    if (type == "piece") {
        const char* name = quantity("piece", "total_piece");
        if (name == nullptr)
            return;
        INT64 count = 0;
        fits = ReadTOrderPieceCount(FieldText(name), count) && FixedCheckedMul(price, count, amount);
    } else if (type == "weight" || type == "volume") {
        const bool weight = type == "weight";
        const char* name = weight ? quantity("weight", "total_weight") : quantity("volume", "total_volume");
        if (name == nullptr)
            return;
        const int decimals = weight ? WeightDecimals() : VolumeDecimals();
        INT64 measure = 0;
        // The product carries the measure's decimals on top of the price's, and the scale-down
        // takes them off again. At 2 price and 3 weight decimals, 1.50 times 2.400 is 150 times
        // 2400, which is 360000, then 360, or 3.60.
        fits = ParseFixedPointChecked(FieldText(name).str().c_str(), decimals, measure) &&
               FixedCheckedMulScaleDown(price, measure, decimals, amount);
    } else if (type == "vehicle") {
        // A vehicle price is the whole freight, with no quantity in it; a negative price counts as
        // 0.
        amount = price > 0 ? price : 0;
    } else {
        return;
    }
    // Tested before the overflow warning, so a form without a freight field does not warn about a
    // product it would not show.
    if (Field("freight") == nullptr)
        return;
    INT64 scaled = 0;
    // Scaling up by the fee's decimals comes before scaling down by the price's, so no digit the
    // fee needs is lost. With 3 price and 2 fee decimals, 12.345 times 2 is 24690, then 2469000,
    // then 2469, or 24.69.
    if (!fits || !FixedCheckedScaleUp(amount, GetFeeDecimals(), scaled)) {
        ShowWarning(kTOrderFreightOutOfRange);
        return;
    }
    SetFieldText("freight", FormatFixed(FixedScaleDown(scaled, priceDecimals)));
}

// The sums grow in locals and are written after the last line, so one line that does not fit
// leaves the record and the fields with their old figures. A container without lines writes zeros;
// a missing container writes nothing.
void CRZTMSTOrderDlg::SumGoodsLines()
{
    const CString type = FieldText("order_type");
    const CRZTableContainer* lines = m_mainListName.IsEmpty() ? nullptr : FindTableContainer(m_mainListName);
    if (lines == nullptr)
        return;
    const bool converted = type == "purchase" || type == "sales";
    const std::string weightUnit = FieldText("unit_of_weight").str();
    const std::string volumeUnit = FieldText("unit_of_volume").str();
    INT64 pieces = 0;
    INT64 weight = 0;
    INT64 volume = 0;
    for (const CRZTable* line : lines->Records()) {
        if (line == nullptr)
            continue;
        INT64 piece = 0;
        INT64 lineWeight = 0;
        INT64 lineVolume = 0;
        bool fits =
            ParseFixedPointChecked(line->GetValue("piece").str().c_str(), kTOrderSumDecimals, piece) &&
            ParseFixedPointChecked(line->GetValue("weight").str().c_str(), kTOrderSumDecimals, lineWeight) &&
            ParseFixedPointChecked(line->GetValue("volume").str().c_str(), kTOrderSumDecimals, lineVolume);
        // The lines of a purchase or sales order name their own units, so their measures are
        // brought to the order's units before they are added. For other order types the figures
        // are added as they stand.
        if (fits && converted) {
            lineWeight = ConvertWeightUnit(line->GetValue("weight_unit").str(), weightUnit, lineWeight);
            lineVolume = ConvertVolumeUnit(line->GetValue("volume_unit").str(), volumeUnit, lineVolume);
        }
        fits = fits && FixedCheckedAdd(pieces, piece, pieces) &&
               FixedCheckedAdd(weight, lineWeight, weight) && FixedCheckedAdd(volume, lineVolume, volume);
        if (!fits) {
            ShowWarning(kGoodsQuantityOutOfRange);
            return;
        }
    }
    const CString pieceText = FixedToString(pieces, kTOrderSumDecimals).c_str();
    const CString weightText = FixedToString(weight, kTOrderSumDecimals).c_str();
    const CString volumeText = FixedToString(volume, kTOrderSumDecimals).c_str();
    m_record.SetValue("piece", pieceText);
    m_record.SetValue("weight", weightText);
    m_record.SetValue("volume", volumeText);
    if (m_tableName.IsEmpty())
        return;
    // Each sum goes out under its plain name and its total_ twin, the same two names CalcFreight
    // looks for.
    const std::pair<const char*, const CString*> fields[] = {
        {"piece", &pieceText},       {"weight", &weightText},       {"volume", &volumeText},
        {"total_piece", &pieceText}, {"total_weight", &weightText}, {"total_volume", &volumeText}};
    for (const auto& [name, text] : fields)
        SetFieldText(name, *text);
}

// Rebuilds the list from the money columns of the fee table. The old children go first, so a
// second call adds no duplicates, and an unknown fee table leaves the container empty.
void CRZTMSTOrderDlg::FillFeeContainer(CControlItem* container)
{
    if (container == nullptr)
        return;
    container->DeleteChildren();
    const CControlItem* table = theTableContainer.FindTable(kFeeTable);
    if (table == nullptr)
        return;
    for (const CControlItem* column : table->GetChildren()) {
        const std::string name = column->name.str();
        // rfind from position 0 tests the start of the name alone: "v_prepay" matches, a name with
        // "v_" further in does not.
        if (column->db_type != ValueKind::Money || name.rfind("v_", 0) == 0 || name.rfind("n_", 0) == 0)
            continue;
        bool excluded = false;
        for (const std::string_view other : kTOrderNotFeeKinds)
            excluded = excluded || name == other;
        if (excluded)
            continue;
        // The container takes over the item when AddChild accepts it; a refused item is still this
        // method's to delete.
        auto* fee = new CControlItem;
        fee->name = column->name;
        if (!container->AddChild(fee))
            delete fee;
    }
}

// A price with 2 decimals times a measure with 4 gives an amount with 6, so each branch has to end
// at 6. Price 1.25 and quantity 3.2 are 125 and 32000, and their product 4000000 is 4.00.
bool CRZTMSTOrderDlg::CalcLineAmount(CMyListCtrl& grid, int rowId)
{
    CRZTable* line = grid.GetItemData(rowId);
    if (line == nullptr)
        return false;
    const CString type = line->GetValue("price_type");
    INT64 price = 0;
    INT64 measure = 0;
    INT64 amount = 0;
    bool fits = ParseFixedPointChecked(grid.GetItemTextByName(rowId, "price").str().c_str(), 2, price);
    // A line without a price type is priced by quantity.
    if (type.IsEmpty() || type == "quantity") {
        fits = fits &&
               ParseFixedPointChecked(grid.GetItemTextByName(rowId, "quantity").str().c_str(), 4, measure) &&
               FixedCheckedMul(measure, price, amount);
    } else if (type == "weight" || type == "volume" || type == "area" || type == "length") {
        // The price type doubles as the name of the column that holds the measure.
        fits = fits && ParseFixedPointChecked(line->GetValue(type).str().c_str(), 4, measure) &&
               FixedCheckedMul(measure, price, amount);
    } else {
        // Any other type charges the price once; four more decimals bring it to the scale of the
        // products.
        fits = fits && FixedCheckedScaleUp(price, 4, amount);
    }
    // A product past 64 bits leaves the line's amount as it was.
    if (!fits) {
        ShowWarning(kTOrderFreightOutOfRange);
        return false;
    }
    const CString text = FormatFeeFrom(amount, 6);
    // Line and cell are both set before the total is taken, because SumGoodsAmounts reads the cell
    // if the grid has an amount column and the line if not. When that sum fails the result is
    // false, yet the line keeps its new amount.
    line->SetValue("amount", text);
    (void)grid.SetItemTextByName(rowId, "amount", text);
    return SumGoodsAmounts();
}

// Without a grid or rows the total is zero and is still written. An amount that does not fit ends
// the sum before total_amount is touched.
bool CRZTMSTOrderDlg::SumGoodsAmounts()
{
    CMyListCtrl* grid = GoodsGrid();
    INT64 total = 0;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* line = grid->GetItemData(rowId);
        const CString text = grid->FindColumnByName("amount") != nullptr
                                 ? grid->GetItemTextByName(rowId, "amount")
                                 : (line != nullptr ? line->GetValue("amount") : CString());
        INT64 amount = 0;
        if (!ParseFixedPointChecked(text.str().c_str(), 2, amount) ||
            !FixedCheckedAdd(total, amount, total)) {
            ShowWarning(kTOrderFreightOutOfRange);
            return false;
        }
    }
    const CString sum = FormatFeeFrom(total, 2);
    // A form without the field still keeps the total, in the record.
    if (Field("total_amount") != nullptr)
        SetFieldText("total_amount", sum);
    else
        m_record.SetValue("total_amount", sum);
    return true;
}

// Sets net on success and leaves it alone on failure; a remainder below zero becomes 0. At 2
// decimals, a total_fee of 100.00 with pickup_fee 20.00 and delivery_fee 15.50 is 10000 - 2000 -
// 1550 = 6450, or 64.50.
bool CRZTMSTOrderDlg::CalcNetFreight(const CRZTable& record, CString& net) const
{
    static constexpr const char* kChargesBesideFreight[] = {
        "pickup_fee", "delivery_fee", "unloading_fee",   "packing_fee",
        "insurance",  "advanced_fee", "warehouse_in_fee"};
    const int decimals = GetFeeDecimals();
    INT64 left = 0;
    if (!ParseFixedPointChecked(record.GetValue("total_fee").str().c_str(), decimals, left))
        return false;
    for (const char* field : kChargesBesideFreight) {
        INT64 charge = 0;
        // Subtracting is adding the negated charge; the most negative value has no negation.
        if (!ParseFixedPointChecked(record.GetValue(field).str().c_str(), decimals, charge) ||
            charge == INT64_MIN || !FixedCheckedAdd(left, -charge, left))
            return false;
    }
    // The fee texts leave a zero blank; the net figure says 0.
    net = left > 0 ? FormatFixed(left) : CString("0");
    return true;
}
