// The exact-decimal totals of a goods line: values are read with six fraction digits (cut),
// products are exact, and only the divisions by an item weight or volume go through a double.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/orders/GoodsLineEdit.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/BigInteger.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr int kLineTotalsScale = 6;
double BigToDouble(const CBigInteger& value)
{
    return std::strtod(value.ToString().c_str(), nullptr);
}

// q / d * x through a double, printed with four decimals and cut to an integer at the scale of x;
// 0 when d is not greater than 0.
bool RatioOfBig(const CBigInteger& q, const CBigInteger& d, const CBigInteger& x, CBigInteger& result)
{
    if (!d.IsGreaterThan(0)) {
        result = CBigInteger(0);
        return true;
    }
    std::string text;
    if (!CGoodsLineEdit::FormatBounded(BigToDouble(q) / BigToDouble(d) * BigToDouble(x), 0, text))
        return false;
    result = CBigInteger(text, 0);
    return true;
}

// The row's cell when a grid is given and the cell is not zero, else the line's field.
CBigInteger StockInBig(const CRZTable& line, CMyListCtrl* grid, int rowId, const char* name)
{
    if (grid != nullptr) {
        CBigInteger cell(grid->GetItemTextByName(rowId, name).str(), kLineTotalsScale);
        if (!cell.IsZero())
            return cell;
    }
    return CBigInteger(line.GetValue(name).str(), kLineTotalsScale);
}

// The row's quantity cell; the line's field without a grid, or when the cell is zero because the
// grid has no such column.
CBigInteger QuantityBig(const CRZTable& line, CMyListCtrl* grid, int rowId, const char* field)
{
    if (grid != nullptr) {
        CBigInteger cell(grid->GetItemTextByName(rowId, field).str(), kLineTotalsScale);
        if (!cell.IsZero() || grid->FindColumnByName(field) != nullptr)
            return cell;
    }
    return CBigInteger(line.GetValue(field).str(), kLineTotalsScale);
}

// One output of the last step: the field and the per-item value it multiplies.
struct LineMeasureOutput {
    const char* name;
    const CBigInteger* perItem;
};

} // namespace

bool RecalcGoodsLineTotals(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId)
{
    if (line == nullptr || quantityField == nullptr)
        return true;
    const std::string prefix = std::strcmp(quantityField, "p_quantity") == 0 ? "p_" : "";
    const auto read = [line](const char* name) {
        return CBigInteger(line->GetValue(name).str(), kLineTotalsScale);
    };
    CBigInteger weight = read("item_weight");
    const CBigInteger gross = read("item_gross");
    CBigInteger volume = read("item_volume");
    const CBigInteger area = read("item_area");
    const CBigInteger length = read("item_length");
    const CBigInteger stockInWeight = StockInBig(*line, grid, rowId, "item_c_weight");
    const CBigInteger stockInVolume = StockInBig(*line, grid, rowId, "item_c_volume");
    if (stockInWeight.IsGreaterThan(0))
        weight = stockInWeight;
    if (stockInVolume.IsGreaterThan(0))
        volume = stockInVolume;
    const CBigInteger q = QuantityBig(*line, grid, rowId, quantityField);
    const std::string meter = line->GetValue("stock_meter").str();
    const bool byPiece = meter == "piece";
    const CBigInteger* divisor = meter == "weight" ? &weight : meter == "volume" ? &volume : nullptr;

    CGoodsLineEdit edit(*line);
    // Item counts with three fraction digits (scale 3): the quantity cut, or the quotient cut.
    CBigInteger count(0);
    if (byPiece) {
        count = q.ShiftRightDecimal(3);
        edit.Set("area", area.Multiply(count).ToDecimalText(9));
        edit.Set("length", length.Multiply(count).ToDecimalText(9));
    } else if (divisor != nullptr && !RatioOfBig(q, *divisor, CBigInteger(1000), count)) {
        return false;
    }

    std::string piece;
    if (byPiece) {
        piece = q.ToDecimalText(kLineTotalsScale);
    } else if (divisor != nullptr) {
        piece = "0.000";
        if (divisor->IsGreaterThan(0) &&
            !CGoodsLineEdit::FormatBounded(BigToDouble(q) / BigToDouble(*divisor) * 1000 / 1000, 3, piece))
            return false;
    }
    edit.Set(prefix + "piece", piece);
    edit.Set(prefix + "gross", gross.Multiply(count).ToDecimalText(9));

    const LineMeasureOutput outputs[] = {
        {"weight", &weight}, {"volume", &volume}, {"area", &area}, {"length", &length}};
    for (const LineMeasureOutput& output : outputs) {
        std::string text;
        if (byPiece) {
            text = output.perItem->Multiply(q).ToDecimalText(12);
        } else if (meter == output.name) {
            text = q.ToDecimalText(kLineTotalsScale);
        } else if (divisor != nullptr) {
            CBigInteger value;
            if (!RatioOfBig(q, *divisor, *output.perItem, value))
                return false;
            text = value.ToDecimalText(kLineTotalsScale);
        }
        edit.Set(prefix + output.name, text);
    }
    edit.Apply(grid, rowId, 0);
    return true;
}
