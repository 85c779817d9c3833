// Goods freight of entry forms: one goods row after one of its cells changed (unit values,
// quotation or price-type freight, lift fee, then totals and row taxes), and the record form's
// own freight. Money is exact fixed point; the unit values keep the float format forms show.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/GoodsGridColumns.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

#include <charconv>
#include <cstring>
#include <map>
#include <string>

namespace
{

// Reprices one goods row after a cell edit and carries the result into the form. CalcGoodsFreight
// indexes the columns by name, rebuilds the unit values, and then takes the freight either from
// the quotation or from the row's own prices. The helper class reads and multiplies scaled
// integers and remembers any failure in one flag, which guards its fixed-point writes and is
// reported once at the end. Totals, form freight and tax follow unless the change lock is held,
// and the row taxes come last. The order matters because later steps read cells that earlier steps
// wrote.
constexpr int kFreightCoefficientDecimals = 4; // volume_k, ck and volume_x_k read as a quantity
constexpr int kRowMileageDecimals = 2;
constexpr int kQuotationCentDecimals = 2; // a quotation fee counts when positive at cents

// For these types the price is itself the freight, with no quantity to multiply.
bool IsWholeVehiclePriceType(const CString& type)
{
    return IsOneOf(type, {"3T", "5T", "10T", "15T", "30T"});
}

// The leading number of a display text as a double, never through the locale.
double LeadingDoubleOf(const CString& text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over first.
    // It stops at the first character that does not fit, so "12.5kg" gives 12.5.
    const char* begin = text.GetString();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '+')
        ++begin;
    // Stays 0.0 when there is no number or it is out of range, since from_chars leaves the value
    // untouched on failure.
    double value = 0.0;
    (void)std::from_chars(begin, begin + std::strlen(begin), value, std::chars_format::fixed);
    return value;
}

// The float format of the forms ("%6.{d}f", then trimmed), written without the locale so that
// the point is always ".".
CString FormFloatText(double value, int decimals)
{
    // to_chars writes no terminator, so one byte is held back for it. A value too long for the
    // buffer gives an empty text.
    char buffer[64] = {};
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return CString();
    *written.ptr = '\0';
    TrimNumberZeros(buffer);
    return CString(buffer);
}

bool QuotationFeePositive(const std::string& text)
{
    return ParseFixedPoint(text.c_str(), kQuotationCentDecimals) > 0;
}

// Reading also removes the child, so that the closing loop of CopyQuotationToRow meets only the
// children that had no handling of their own.
std::string TakeResultChild(CAPPParamItem& result, const char* name)
{
    const std::string value = result.GetChildValue(name);
    result.RemoveChildren(name);
    return value;
}

// The columns of a goods row the freight reads, by name.
class GoodsRowColumns
{
  public:
    GoodsRowColumns(CMyListCtrl& grid, int column)
    {
        // The edited column is noted even if it has no item, but only columns with an item can be
        // found by name. If two share a name, the later one is kept.
        for (ColumnInfo* info : GoodsDataColumns(grid)) {
            if (info->m_index == column)
                edited = info;
            if (info->m_item != nullptr)
                m_byName[info->Name().str()] = info;
        }
    }
    [[nodiscard]] ColumnInfo* Find(const char* name) const
    {
        const auto found = m_byName.find(name);
        return found == m_byName.end() ? nullptr : found->second;
    }
    [[nodiscard]] bool Has(const char* name) const { return Find(name) != nullptr; }
    ColumnInfo* edited = nullptr;

  private:
    std::map<std::string, ColumnInfo*> m_byName;
};

// The row's freight and lift fee by its price type, or by the cheaper of weight and volume;
// helpers of CalcGoodsFreight that need the dialog.
class CGoodsRowFreight
{
  public:
    // The decimals are copied once here, so the whole computation uses the same precision. The
    // object keeps references to its arguments and must not outlive the column index.
    CGoodsRowFreight(CMyOrderDlg& dialog, CMyListCtrl& grid, int rowId, const GoodsRowColumns& columns)
        : m_dialog(dialog), m_grid(grid), m_rowId(rowId), m_columns(columns)
    {
        const CDialogEnvironment::OrderFormOptions options = DialogEnvironment().GetOrderFormOptions();
        w = options.weightDecimals;
        v = options.volumeDecimals;
        dn = options.densityDecimals;
        p = SessionPriceDecimals();
        F = dialog.GetFeeDecimals();
    }

    // A missing column reads as empty text, so callers that must tell it from an empty cell ask
    // Has first.
    [[nodiscard]] CString Text(const char* name) const
    {
        return m_columns.Has(name) ? m_grid.GetItemTextByName(m_rowId, name) : CString();
    }
    [[nodiscard]] INT64 Read(const char* name, int decimals) const
    {
        INT64 value = 0;
        // A failure only sets the flag and the computation runs on, so a caller has to test m_fits
        // before writing what it derived from this value.
        if (!ParseFixedPointChecked(Text(name).GetString(), decimals, value))
            m_fits = false;
        return value;
    }
    void Write(const char* name, const CString& text, int notify) const
    {
        (void)m_grid.SetItemTextByName(m_rowId, name, text, notify);
    }
    void WriteStored(const char* name, const CString& value) const
    {
        // Goes through the column index to the cell's value and not its display text; without the
        // column nothing happens.
        if (const ColumnInfo* column = m_columns.Find(name))
            m_grid.SetItemValue(m_rowId, column->m_index, value, 0);
    }
    INT64 Product(INT64 a, int da, INT64 b, int db, int target) const
    {
        INT64 value = 0;
        if (!ProductAt(a, da, b, db, target, value))
            m_fits = false;
        return value;
    }
    // Covers everything read or multiplied since construction, as the flag is not reset between
    // steps.
    [[nodiscard]] bool Fits() const { return m_fits; }

    // Step 4: the unit volume from the dimensions, the volume and weight from the unit values,
    // and the density.
    void UnitValues(const CString& edited) const
    {
        // These are display measures, not money, so doubles are enough here; the fees are later
        // computed from the written texts as fixed point.
        const double pieces = LeadingDoubleOf(Text("piece"));
        if (IsOneOf(edited, {"width", "height", "length", "piece"})) {
            const double length = LeadingDoubleOf(Text("length"));
            const double width = LeadingDoubleOf(Text("width"));
            const double height = LeadingDoubleOf(Text("height"));
            double unitVolume = 0.0;
            // All three dimensions must be positive. Length 2, height 0.5 and width 1.5 give a
            // unit volume of 1.5, and 4 pieces then give a volume of 6.
            if (length > 0 && width > 0 && height > 0) {
                unitVolume = length * height * width;
                Write("item_volume", FormFloatText(unitVolume, v), 1);
            } else if (edited == "piece") {
                // Without dimensions the unit volume the user entered stands.
                unitVolume = LeadingDoubleOf(Text("item_volume"));
            }
            // With a missing dimension or no pieces the product is 0, and the volume already in
            // the row is kept.
            const double volume = pieces * unitVolume;
            if (volume > 0)
                Write("volume", FormFloatText(volume, v), 0);
        }
        // Only a positive result is written, so a weight typed for the whole row survives when
        // there is no unit weight.
        if (edited == "piece" || edited == "item_weight") {
            const double weight = LeadingDoubleOf(Text("item_weight")) * pieces;
            if (weight > 0)
                Write("weight", FormFloatText(weight, w), 0);
        }
        if (edited == "item_weight" || edited == "item_volume") {
            // Blanking the density for a unit volume that is zero at eight decimals also keeps the
            // division below from dividing by zero.
            if (ParseFixedPoint(Text("item_volume").GetString(), 8) <= 0)
                Write("density", "", 0);
            else
                Write("density",
                      FormFloatText(
                          LeadingDoubleOf(Text("item_weight")) / LeadingDoubleOf(Text("item_volume")), dn),
                      0);
        }
    }

    // Step 7: the chargeable weight from a coefficient; true when it wrote.
    void Coefficients(const CString& edited) const
    {
        INT64 product = 0;
        // For example, volume_k 200 times volume 1.5 writes 300 to volume_x_k, which FreightByType
        // then reads for the type "volume_k".
        if (edited == "volume_k" || edited == "volume") {
            product = Product(Read("volume_k", kFreightCoefficientDecimals), kFreightCoefficientDecimals,
                              Read("volume", v), v, v);
            if (m_fits)
                Write("volume_x_k", FixedToString(product, v).c_str(), 0);
        } else if (m_columns.Has("ck") && (edited == "ck" || edited == "weight")) {
            // The weight is read at its own precision.
            product = Product(Read("ck", kFreightCoefficientDecimals), kFreightCoefficientDecimals,
                              Read("weight", w), w, w);
            if (m_fits)
                Write("volume_x_k", FixedToString(product, w).c_str(), 0);
        }
    }

    // Step 8.1: the cheaper measure wins unless only one is priced; false when the mode does
    // not apply.
    bool WeightOrVolume(const CString& edited) const
    {
        // Weight 100 at 0.8 makes 80 and volume 0.5 at 200 makes 100, so volume wins: the row gets
        // price 200, price type "volume" and freight 100.
        const bool weightPair = m_columns.Has("weight_price") && m_columns.Has("weight");
        const bool volumePair = m_columns.Has("volume_price") && m_columns.Has("volume");
        if (!(weightPair || volumePair) ||
            !IsOneOf(edited, {"weight_price", "weight", "volume_price", "volume"}))
            return false;
        const INT64 weightFee = weightPair ? Product(Read("weight", w), w, Read("weight_price", p), p, F) : 0;
        const INT64 volumeFee = volumePair ? Product(Read("volume", v), v, Read("volume_price", p), p, F) : 0;
        // True although nothing was written: the mode applies, and the caller must not go on to
        // price the row by its type.
        if (!m_fits)
            return true;
        // The larger fee is charged. A tie goes to weight here, whereas CalcFormFreight gives it
        // to volume.
        const bool weightWins = weightPair && (!volumePair || weightFee >= volumeFee);
        const char* winner = weightWins ? "weight" : "volume";
        if (m_columns.Has("price"))
            Write("price", Text(weightWins ? "weight_price" : "volume_price"), 0);
        WriteStored("price_type", winner);
        Write("freight", m_dialog.FormatFixed(weightWins ? weightFee : volumeFee), 0);
        return true;
    }

    // Step 8.2: the freight by the row's price type, then the lift fee.
    void ByPriceType(const CString& edited, const CString& type, INT64 current) const
    {
        const bool priceColumn = m_columns.Has("price");
        // Without a type there is nothing to multiply by: the price is cleared, the freight stays
        // and the lift fee is not touched.
        if (type.IsEmpty()) {
            if (priceColumn)
                Write("price", "", 1);
            return;
        }
        // The comparison with the type covers quantities missing from the list, so an edit of
        // "mileage" reprices only rows of that type. volume_x_k counts for "volume_k" because that
        // type charges it.
        const bool affects =
            IsOneOf(edited, {"price", "price_type", "ck", "piece", "weight", "volume", "actual_weight"}) ||
            edited == type || (edited == "volume_x_k" && type == "volume_k");
        if (affects && priceColumn)
            FreightByType(type, current);
        // The lift fee depends on its own price and on the type's quantity, so an edit of "price"
        // alone does not recompute it.
        if (m_columns.Has("lift_price") &&
            (edited == "lift_price" || edited == "price_type" || edited == type))
            LiftFee(type);
    }

  private:
    void FreightByType(const CString& type, INT64 current) const
    {
        const INT64 price = Read("price", p);
        // The column in needs decides whether the freight is computed at all; a missing quantity
        // column counts as 0 and gives a freight of 0.
        const auto byQuantity = [&](const char* needs, const char* quantityName, int decimals) {
            if (!m_columns.Has(needs))
                return;
            const INT64 quantity = m_columns.Has(quantityName) ? Read(quantityName, decimals) : 0;
            // A negative quantity leaves the freight as it was.
            const INT64 freight = quantity < 0 ? current : Product(price, p, quantity, decimals, F);
            if (m_fits)
                Write("freight", m_dialog.FormatFixed(freight), 1);
        };
        if (type == "piece") {
            byQuantity("piece", "piece", 0);
        } else if (type == "weight") {
            byQuantity("weight", "weight", w);
        } else if (type == "net_weight") {
            // Requires the weight column but multiplies by actual_weight.
            byQuantity("weight", "actual_weight", w);
        } else if (type == "volume") {
            byQuantity("volume", "volume", v);
        } else if (type == "volume_k") {
            // Charges the product of coefficient and volume, not the bare volume, so Coefficients
            // must have refreshed that cell before.
            const INT64 freight = Product(price, p, Read("volume_x_k", kFreightCoefficientDecimals),
                                          kFreightCoefficientDecimals, F);
            if (m_fits)
                Write("freight", m_dialog.FormatFixed(freight), 1);
        } else if (IsWholeVehiclePriceType(type)) {
            // Read again at the fee's decimals, because this price goes into the freight cell
            // without a multiplication.
            const INT64 freight = Read("price", F); // a whole-vehicle price
            if (m_fits)
                Write("freight", m_dialog.FormatFixed(freight), 1);
        } else if (type == "mileage") {
            if (!m_columns.Has("weight"))
                return;
            // The intermediate keeps the decimals of both factors, so precision is reduced only
            // once, in the product with the price.
            const INT64 weightMileage = Product(Read("weight", w), w, Read("mileage", kRowMileageDecimals),
                                                kRowMileageDecimals, w + kRowMileageDecimals);
            const INT64 freight = Product(weightMileage, w + kRowMileageDecimals, price, p, F);
            if (m_fits)
                Write("freight", m_dialog.FormatFixed(freight), 1);
        } else {
            // An unknown type clears the row's price and leaves its freight, while the form clears
            // the freight in that case.
            Write("price", "", 1);
        }
    }

    void LiftFee(const CString& type) const
    {
        // Read at the fee's decimals and not at those of unit prices. A lift price of 1.50 for 4
        // pieces gives 6.00.
        const INT64 liftPrice = Read("lift_price", F);
        INT64 quantity = 0;
        int decimals = 0;
        if (type == "piece") {
            quantity = Read("piece", 0);
        } else if (type == "weight") {
            quantity = Read("weight", w);
            decimals = w;
        } else if (type == "volume") {
            quantity = Read("volume", v);
            decimals = v;
        } else {
            // Types other than these three have no quantity to lift by, so the lift fee stays as
            // it is.
            return;
        }
        const INT64 lift = Product(liftPrice, F, quantity, decimals, F);
        // A negative quantity or a zero result writes nothing, and the cell keeps its former lift
        // fee.
        if (m_fits && quantity >= 0 && lift != 0)
            Write("lift_fee", m_dialog.FormatFixed(lift), 0);
    }

  public:
    // Decimal counts for weight, volume, density, unit price and fee. The constructor replaces all
    // five defaults; they are public because CalcGoodsFreight reads the old freight at F.
    int w = 4, v = 4, dn = 4, p = 3, F = 2;

  private:
    CMyOrderDlg& m_dialog;
    CMyListCtrl& m_grid;
    int m_rowId;
    const GoodsRowColumns& m_columns;
    // Mutable so that the const readers can record a failure; once false it stays false for this
    // object.
    mutable bool m_fits = true;
};

bool GoodsQuotationAllowed()
{
    return !SessionIsOffline() && DialogEnvironment().GetOrderFormOptions().useMeter;
}

const CAPPParamItem* UsableQuotationHolder(const CMyOrderDlg& dialog)
{
    // An empty holder is turned into null, which leaves the caller one test for "no quotation".
    const CAPPParamItem* holder = dialog.FindHolderRows("quotation_holder");
    return holder != nullptr && !holder->children.empty() ? holder : nullptr;
}

// The quotation's price, price type, freight, chargeable weight and fees into the row; each
// result child is used once.
void CopyQuotationToRow(CMyOrderDlg& dialog, CMyListCtrl& grid, int rowId, const GoodsRowColumns& columns,
                        CAPPParamItem& result)
{
    const auto cell = [&](const char* name, const CString& text) {
        (void)grid.SetItemTextByName(rowId, name, text, 0);
    };
    const std::string freight = TakeResultChild(result, "freight");
    const CString price = CutAndTrimNumber(TakeResultChild(result, "price"));
    // A grid without the column passes the price to the form's field instead; the price type below
    // is handled the same way.
    if (columns.Has("price"))
        cell("price", price);
    else if (CControlItem* item = dialog.FindItemIn(dialog.m_tableName, "price"))
        item->ShowValue(price);
    const CString priceType = TakeResultChild(result, "price_type").c_str();
    if (const ColumnInfo* column = columns.Find("price_type"))
        grid.SetItemValue(rowId, column->m_index, priceType, 0);
    else if (CControlItem* item = dialog.FindItemIn(dialog.m_tableName, "price_type"))
        item->ShowValue(priceType);
    cell("freight", freight.c_str());
    const CString chargeable = CutAndTrimNumber(TakeResultChild(result, "volume_x_k"));
    // The same number goes to two column names, as does the coefficient below.
    cell("volume_x_k", chargeable);
    cell("f_weight", chargeable);
    const CString coefficient = CutAndTrimNumber(TakeResultChild(result, "volume_k"));
    cell("volume_k", coefficient);
    cell("vk", coefficient);
    // A fee that is not positive clears the cell only on a new record; on an existing one the
    // stored fee is kept.
    for (const char* name : {"delivery_fee", "pickup_fee"}) {
        const std::string fee = TakeResultChild(result, name);
        if (QuotationFeePositive(fee))
            cell(name, CutAndTrimNumber(fee));
        else if (dialog.m_editNew)
            cell(name, "");
    }
    // Each remaining child goes to the column of its own name, blank unless positive. A text child
    // such as the price type would be lost here, which is why it was taken out before.
    for (const auto& child : result.children)
        cell(child->name.c_str(),
             QuotationFeePositive(child->value) ? CutAndTrimNumber(child->value) : CString());
}

// The form after a goods change: the list totals, the form's own freight where the list has
// none, the tax hook and the delivery default of a new record.
void FinishGoodsChange(CMyOrderDlg& dialog, CMyListCtrl& grid, const GoodsRowColumns& columns,
                       bool formFreight)
{
    // The totals come first, then the form's freight and then the tax, so that each step works on
    // the figures of the one before.
    dialog.UpdateTotalsFromList();
    if (formFreight)
        dialog.CalcFormFreight(TRUE);
    if (dialog.FindItemIn(dialog.m_tableName, "total_fee") != nullptr)
        dialog.CalcTax("total_fee");
    if (dialog.m_editNew) {
        const ColumnInfo* delivery = columns.Find("delivery_fee");
        CControlItem* deliveryType = dialog.FindItemIn(dialog.m_tableName, "delivery_type");
        // The cast gives null if the window is not this combo box, and the default is then
        // skipped.
        auto* box = deliveryType != nullptr ? dynamic_cast<CMyComboBox*>(deliveryType->window) : nullptr;
        // "delivery" is filled in only while nothing is selected and the delivery fees of the list
        // add up to more than zero, so a choice already made is not overwritten.
        if (delivery != nullptr && box != nullptr && box->GetCurSel() < 0 &&
            dialog.ParseFee(grid.SumColumn(const_cast<ColumnInfo*>(delivery))) > 0)
            dialog.SetItemValue(dialog.m_tableName, "delivery_type", "delivery");
    }
}

} // namespace

void CMyOrderDlg::CalcGoodsFreight(CMyListCtrl* grid, int rowId, int column)
{
    if (grid == nullptr)
        return;
    const GoodsRowColumns columns(*grid, column);
    CGoodsRowFreight row(*this, *grid, rowId, columns);
    const bool freightColumn = columns.Has("freight");
    // An edit outside the known data columns prices nothing; the totals and row taxes below still
    // run.
    const ColumnInfo* edited =
        columns.edited != nullptr && columns.edited->m_item != nullptr ? columns.edited : nullptr;
    bool quietEnd = edited == nullptr; // step 10 instead of 9
    if (edited != nullptr) {
        const CString name = edited->Name();
        // Must come first: the quotation and the price modes below read the weight and volume that
        // this may rewrite.
        row.UnitValues(name);
        // Once a row has its own price, the form's single price no longer describes the goods and
        // is cleared.
        if (name == "price")
            SetItemValue(m_tableName, "price", "");

        // Only edits of a measure or of the goods nature ask for a quotation, so a price typed by
        // hand is not replaced by the quoted one.
        const CAPPParamItem* quotation =
            GoodsQuotationAllowed() && IsOneOf(name, {"piece", "weight", "net_weight", "actual_weight",
                                                      "volume", "goods_nature"})
                ? UsableQuotationHolder(*this)
                : nullptr;
        if (quotation != nullptr) {
            CString nature = row.Text("goods_nature");
            GbkToUtf8(nature);
            CAPPParamItem result;
            const INT64 code = CalcLineFreight(
                GetItemValue(m_tableName, "consignee_name"), nature, row.Text("piece"), row.Text("weight"),
                GetItemValue(m_tableName, "unit_of_weight"), row.Text("volume"),
                GetItemValue(m_tableName, "unit_of_volume"), quotation, &result);
            if (code != 0)
                ShowWarningDlg(kAmountOverflowMessage, this);
            else
                CopyQuotationToRow(*this, *grid, rowId, columns, result);
            // The quoted freight stands; the row's own price modes are not run after it, even if
            // the quotation overflowed.
            quietEnd = true;
        } else {
            // Comes before the freight so that a changed coefficient or volume is already in
            // volume_x_k when the price type charges it.
            row.Coefficients(name);
            if (name == "goods_name") {
                CString goodsName = grid->GetItemTextByName(rowId, "goods_name");
                if (!goodsName.IsEmpty()) {
                    GbkToUtf8(goodsName);
                    QueryGoodsHolder(goodsName);
                }
            }
            if (!freightColumn) {
                quietEnd = true;
            } else {
                // Taken before anything writes the freight, since a negative quantity later
                // restores this amount.
                const INT64 current = row.Read("freight", row.F);
                if (!row.WeightOrVolume(name)) {
                    const ColumnInfo* priceType = columns.Find("price_type");
                    if (priceType == nullptr)
                        quietEnd = true;
                    else
                        row.ByPriceType(name, grid->GetItemValue(rowId, priceType->m_index), current);
                }
            }
        }
        // One warning for however many values failed. The quotation path does not use the row's
        // checked reads, so it cannot warn a second time here.
        if (!row.Fits())
            ShowWarningDlg(kAmountOverflowMessage, this);
    }
    // Bulk edits (imports, pickers, copies) price their lines under the change lock and total once
    // when they are done, so that N lines cost N row computations and not N totals.
    if (m_changeLock == 0)
        FinishGoodsChange(*this, *grid, columns, quietEnd && !freightColumn);
    // Outside the lock test, so bulk edits also get their row taxes line by line. Each tax needs
    // both the rate column and its own target column.
    if (ColumnInfo* rate = columns.Find("tax_rate")) {
        if (ColumnInfo* noTax = columns.Find("no_tax_fee"))
            CalcRowNoTaxFee(grid, rowId, rate, noTax);
        if (ColumnInfo* withTax = columns.Find("tax_fee"))
            CalcRowTaxFee(grid, rowId, rate, withTax);
    }
}
