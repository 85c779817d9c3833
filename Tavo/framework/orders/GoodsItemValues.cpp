// Per-item values worked back from a goods item's totals, and the fixed-point totals of goods
// items and picked stock lines; 64-bit values at their scale, products through 128 bits.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/orders/GoodsLineEdit.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CString.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int kItemScale = 6;

std::string ItemText(INT64 value, int decimals = kItemScale)
{
    return FixedToString(value, decimals);
}

// A number text with leading zeros and trailing fraction zeros dropped; zero becomes empty.
std::string TrimmedNumber(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(text.size() + 2, '\0'); // room for the "0" put before a leading point
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

std::string PlannedPrefix(const char* quantityField)
{
    return std::strcmp(quantityField, "p_quantity") == 0 ? "p_" : "";
}

// Whole items of a quantity counted in the row's cell, else in the line's field.
int WholeQuantity(const CRZTable& line, CMyListCtrl& grid, int rowId, const char* field)
{
    const int cell = AtoiClamp(grid.GetItemTextByName(rowId, field).GetString());
    return cell != 0 ? cell : AtoiClamp(line.GetValue(field).GetString());
}

// The per-item value of a "piece" line from the row's total and quantity, into target.
bool DeriveFromTotal(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId,
                     const std::string& totalName, const char* target, int notify)
{
    if (line == nullptr || grid == nullptr || quantityField == nullptr)
        return true;
    const CString meter = line->GetValue("stock_meter");
    const std::string totalField = PlannedPrefix(quantityField) + totalName;
    const double total = std::strtod(grid->GetItemTextByName(rowId, totalField.c_str()).GetString(), nullptr);
    const int quantity = WholeQuantity(*line, *grid, rowId, quantityField);
    if (meter != "piece" || quantity <= 0 || !(total > 0.0))
        return true;
    std::string printed;
    if (!CGoodsLineEdit::FormatBounded(total / quantity, 6, printed))
        return false;
    const std::string text = TrimmedNumber(printed);
    line->SetValue(target, text);
    grid->SetItemTextByName(rowId, target, text, notify);
    return true;
}

// The totals that picked stock lines and goods items share: piece (and the item count T with
// three decimals), gross, weight and volume by the stock meter, into the prefixed fields.
bool CollectItemTotals(CGoodsLineEdit& edit, const std::string& prefix, INT64 q, INT64 w, INT64 g, INT64 v)
{
    const std::string meter = edit.Get("stock_meter");
    const bool byWeight = meter == "weight";
    const bool byVolume = meter == "volume";
    std::string piece;
    INT64 count = 0;
    if (meter == "piece") {
        piece = ItemText(q);
        count = FixedScaleDown(q, 3);
    } else if (byWeight || byVolume) {
        const INT64 perItem = byWeight ? w : v;
        if (perItem > 0 && !FixedCheckedMulDiv(q, 1000, perItem, count))
            return false;
        piece = ItemText(count, 3);
    }
    INT64 gross = 0;
    if (!FixedCheckedMul(count, g, gross))
        return false;
    edit.Set(prefix + "piece", piece);
    edit.Set(prefix + "gross", ItemText(gross, 9));

    // Each measure: the quantity itself under its own meter, quantity x per-item value under
    // "piece", whole items x per-item value under the other measure's meter.
    struct ItemMeasure {
        const char* name;
        INT64 perItem;
        INT64 otherPerItem;
    };
    const ItemMeasure measures[] = {{"weight", w, v}, {"volume", v, w}};
    for (const ItemMeasure& measure : measures) {
        std::string text;
        INT64 value = 0;
        if (meter == measure.name) {
            text = ItemText(q);
        } else if (meter == "piece") {
            if (!FixedCheckedMul(q, measure.perItem, value))
                return false;
            text = ItemText(value, 12);
        } else if (byWeight || byVolume) {
            if (measure.otherPerItem > 0 &&
                !FixedCheckedMul(q / measure.otherPerItem, measure.perItem, value))
                return false;
            text = ItemText(value);
        }
        edit.Set(prefix + measure.name, text);
    }
    return true;
}

// The row's cell at six decimals when a grid is given and it is not zero, else the line's field.
bool StockInFixed(const CGoodsLineEdit& edit, CMyListCtrl* grid, int rowId, const char* name, INT64& value)
{
    value = 0;
    if (grid != nullptr &&
        !ParseFixedPointChecked(grid->GetItemTextByName(rowId, name).GetString(), kItemScale, value))
        return false;
    return value != 0 || edit.Read(name, kItemScale, value);
}

// A computed quantity as the pickers always wrote it: trimmed, zero as empty text. An INT64 at
// ten decimals or fewer never passes the thirty characters the text was cut to.
void SetPickedQuantity(CGoodsLineEdit& edit, INT64 value, int decimals)
{
    edit.Set("quantity", TrimmedNumber(ItemText(value, decimals)));
}

} // namespace

bool DeriveItemVolume(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId, int notify)
{
    return DeriveFromTotal(line, grid, quantityField, rowId, "volume", "item_volume", notify);
}

bool DeriveItemWeight(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId, BOOL gross,
                      int notify)
{
    return DeriveFromTotal(line, grid, quantityField, rowId, gross ? "gross" : "weight",
                           gross ? "item_gross" : "item_weight", notify);
}

bool DeriveQuantityFromInputWeight(CRZTable* line, CMyListCtrl* grid, const char* quantityField, int rowId,
                                   int /*unused*/, int notify)
{
    if (line == nullptr || grid == nullptr || quantityField == nullptr ||
        line->GetValue("stock_meter") != "piece")
        return true;
    INT64 input = 0;
    INT64 itemWeight = 0;
    if (!ParseFixedPointChecked(grid->GetItemTextByName(rowId, "input_weight").GetString(), 4, input) ||
        !ParseFixedPointChecked(grid->GetItemTextByName(rowId, "item_weight").GetString(), 4, itemWeight))
        return false;
    if (itemWeight == 0 && !ParseFixedPointChecked(line->GetValue("item_weight").GetString(), 4, itemWeight))
        return false;
    if (itemWeight <= 0 || input <= 0)
        return true;
    const std::string text = TrimmedNumber(std::to_string(input / itemWeight));
    if (grid->SetItemTextByName(rowId, quantityField, text, notify) < 0 && grid->FindRow(rowId) != nullptr)
        line->SetValue(quantityField, text);
    return true;
}

bool RecalcGoodsItemTotals(CAPPParamItem* line, CMyListCtrl* grid, const char* quantityField, int rowId)
{
    if (line == nullptr || quantityField == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    INT64 w = 0;
    INT64 g = 0;
    INT64 v = 0;
    INT64 stockInWeight = 0;
    INT64 stockInVolume = 0;
    INT64 q = 0;
    if (!edit.Read("item_weight", kItemScale, w) || !edit.Read("item_gross", kItemScale, g) ||
        !edit.Read("item_volume", kItemScale, v) ||
        !StockInFixed(edit, grid, rowId, "item_c_weight", stockInWeight) ||
        !StockInFixed(edit, grid, rowId, "item_c_volume", stockInVolume))
        return false;
    w = stockInWeight > 0 ? stockInWeight : w;
    v = stockInVolume > 0 ? stockInVolume : v;
    if (grid != nullptr &&
        !ParseFixedPointChecked(grid->GetItemTextByName(rowId, quantityField).GetString(), kItemScale, q))
        return false;
    if (q == 0 && (grid == nullptr || grid->FindColumnByName(quantityField) == nullptr) &&
        !edit.Read(quantityField, kItemScale, q))
        return false;
    if (!CollectItemTotals(edit, PlannedPrefix(quantityField), q, w, g, v))
        return false;
    edit.Apply(grid, rowId, 0);
    return true;
}

bool RecalcPickedLineTotals(CRZTable* line)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    INT64 q = 0;
    INT64 w = 0;
    INT64 g = 0;
    INT64 v = 0;
    if (!edit.Read("quantity", kItemScale, q) || !edit.Read("item_weight", kItemScale, w) ||
        !edit.Read("item_gross", kItemScale, g) || !edit.Read("item_volume", kItemScale, v) ||
        !CollectItemTotals(edit, "", q, w, g, v))
        return false;
    edit.Apply(nullptr, 0, 0);
    return true;
}

bool CalcQuantityFromPieces(CRZTable* line)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    const std::string meter = edit.Get("stock_meter");
    if (meter == "piece") {
        edit.Set("quantity", edit.Get("piece"));
    } else if (meter == "weight" || meter == "volume") {
        INT64 perItem = 0;
        INT64 pieces = 0;
        INT64 quantity = 0;
        if (!edit.Read(meter == "weight" ? "item_weight" : "item_volume", kItemScale, perItem))
            return false;
        if (perItem <= 0)
            return true;
        if (!edit.Read("piece", 4, pieces) || !FixedCheckedMul(pieces, perItem, quantity))
            return false;
        SetPickedQuantity(edit, quantity, 10);
    }
    edit.Apply(nullptr, 0, 0);
    return true;
}

bool CalcQuantityFromWeight(CRZTable* line)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    const std::string meter = edit.Get("stock_meter");
    INT64 w = 0;
    INT64 v = 0;
    if (meter == "weight") {
        edit.Set("quantity", edit.Get("weight"));
    } else if (meter == "volume" || meter == "piece") {
        const bool byVolume = meter == "volume";
        if (!edit.Read("item_weight", kItemScale, w) ||
            (byVolume && !edit.Read("item_volume", kItemScale, v)))
            return false;
        if (w <= 0 || (byVolume && v <= 0))
            return true;
        // The weight at 10 (8) decimals over a six-decimal item weight counts items with four
        // (two) decimals, truncated.
        INT64 weight = 0;
        if (!edit.Read("weight", byVolume ? 10 : 8, weight))
            return false;
        INT64 quantity = weight / w;
        if (byVolume && !FixedCheckedMul(quantity, v, quantity))
            return false;
        SetPickedQuantity(edit, quantity, byVolume ? 10 : 2);
    }
    edit.Apply(nullptr, 0, 0);
    return true;
}
