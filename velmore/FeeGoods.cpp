// Goods arithmetic: pieces, packages, weights, volumes, areas and lengths of a goods line or a
// stock row, and an order quantity moved into the goods' stock meter.

#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeGoodsCore.h"
#include "velmore/FeeTools.h"

namespace
{

// The item's own figure when it is positive, else the package's divided by its pieces.
INT64 ItemFigure(CFeeArith& arith, const CAPPParamItem* goods, const char* itemField,
                 const char* packageField)
{
    // Read before either field's presence is tested, because this value is also the answer when
    // the record has no package field.
    const INT64 item = arith.Read(goods, itemField, 6);
    if (goods->GetChild(itemField) != nullptr && item > 0)
        return item;
    // A present but null package field still selects the package.
    if (goods->GetChild(packageField) == nullptr)
        return item;
    const INT64 pieces = arith.ReadWhole(goods, "package_piece");
    // The package figure keeps its 6 decimals because the piece count is a whole number: 12.000000
    // over 8 pieces gives 1.500000. Zero or negative pieces give 0 instead of a division error.
    return pieces > 0 ? arith.Read(goods, packageField, 6) / pieces : 0;
}

// Splits a quantity into full packages and a loose remainder, both measured in the record's stock
// meter, which also picks the package size field.
int SplitPackages(CAPPParamItem* record, const std::string& quantityField, const std::string& packageField,
                  const std::string& bulkField)
{
    CFeeArith arith;
    const INT64 quantity = arith.Read(record, quantityField.c_str(), 6);
    const std::string meter = GetParamValue(record, "stock_meter");
    const char* sizeField = meter == "piece"    ? "package_piece"
                            : meter == "weight" ? "package_weight"
                            : meter == "volume" ? "package_volume"
                                                : nullptr;
    // For another meter, such as area or length, this counts as success and neither output field
    // is touched.
    if (sizeField == nullptr)
        return 0;
    const INT64 size = arith.Read(record, sizeField, 6);
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    // Both values have 6 decimals, so the scale cancels and the quotient is a whole count. A
    // quantity of 53 with size 12 gives 4 packages and 5.000000 in bulk. Without a positive size
    // there are 0 packages and the whole quantity is bulk.
    const INT64 packages = size > 0 ? quantity / size : 0;
    record->SetChildValue(packageField, FixedToString(packages, 0));
    record->SetChildValue(bulkField, FixedToString(quantity - packages * size, 6));
    return 0;
}

// Field names that let one derivation serve both order lines and stock rows. The gross figure is
// not among them, since it goes to "gross" for both.
struct DerivedNames {
    const char* quantity;
    const char* piece;
    const char* weight;
    const char* volume;
    const char* area;   // null: not written
    const char* length; // null: not written
};

// Whole items of the quantity times a per-item figure, or "0" without a positive divisor.
std::string PerWholeItem(CFeeArith& arith, INT64 quantity, INT64 divisor, INT64 figure)
{
    if (divisor <= 0)
        return "0";
    // The integer division drops a started item: 10 kg at 3 kg per item counts as 3 items, so a
    // figure of 0.5 gives 1.5.
    return FixedToString(arith.Mul(quantity / divisor, figure), 6);
}

// Works out piece, gross, weight, volume, area and length from one quantity and its stock meter.
// Results are staged and merged only after the range check, so a failed call leaves the record as
// it was.
int DeriveQuantities(CAPPParamItem* record, const DerivedNames& names)
{
    CFeeArith arith;
    const INT64 q = arith.Read(record, names.quantity, 6);
    const INT64 iw = arith.Read(record, "item_weight", 6);
    const INT64 iv = arith.Read(record, "item_volume", 6);
    const INT64 ig = arith.Read(record, "item_gross", 6);
    const INT64 ia = arith.Read(record, "item_area", 6);
    const INT64 il = arith.Read(record, "item_length", 6);
    const std::string meter = GetParamValue(record, "stock_meter");
    const bool byPiece = meter == "piece";
    const bool byWeight = meter == "weight";
    const bool byVolume = meter == "volume";

    INT64 pieces = 0; // 3 decimals
    std::string pieceText;
    if (byPiece) {
        pieces = FixedScaleDown(q, 3);
        pieceText = FixedToString(q, 6);
    } else if (byWeight || byVolume) {
        const INT64 per = byWeight ? iw : iv;
        // The factor 1000 gives the quotient its 3 decimals: 10 kg at 3 kg per item gives 3333,
        // that is 3.333 pieces. The wide type is needed because q * 1000 can exceed 64 bits.
        pieces = per > 0 ? arith.Fit(static_cast<__int128>(q) * 1000 / per) : 0;
        pieceText = FixedToString(pieces, 3);
    }
    // Per output: the figure of one item, and the meter in which the quantity is that output.
    auto derive = [&](INT64 perItem, const std::string& ownMeter) -> std::string {
        if (byPiece)
            return FixedProductText(q, perItem, 12);
        // A quantity already in the output's own meter is passed through unchanged, which avoids a
        // rounding trip through the item count.
        if (meter == ownMeter)
            return FixedToString(q, 6);
        if (byWeight)
            return PerWholeItem(arith, q, iw, perItem);
        if (byVolume)
            return PerWholeItem(arith, q, iv, perItem);
        // Goods kept by area or length get a figure only for that meter; the other derived outputs
        // and the piece text are empty, not zero.
        return "";
    };
    CAPPParamItem staged;
    staged.SetChildValue(names.piece, pieceText);
    // Pieces with 3 decimals times a figure with 6 make 9. For weight and volume meters this uses
    // the fractional piece count, while the outputs below count whole items.
    staged.SetChildValue("gross", FixedProductText(pieces, ig, 9));
    staged.SetChildValue(names.weight, derive(iw, "weight"));
    staged.SetChildValue(names.volume, derive(iv, "volume"));
    if (names.area != nullptr)
        staged.SetChildValue(names.area, derive(ia, "area"));
    if (names.length != nullptr)
        staged.SetChildValue(names.length, derive(il, "length"));
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    MergeStaged(record, staged);
    return 0;
}

struct PackageWord {
    const char* word;
    const char* unit;
    // A factor is kept as two integers so that a gram can be 1/1000 of a kilogram without a
    // fraction.
    INT64 multiply;
    INT64 divide;
};

// Package unit words of a goods record (UTF-8) and what one counted unit of them is.
const PackageWord kPackageWords[] = {
    {Utf8(u8"公斤"), "KG", 1, 1},  {Utf8(u8"千克"), "KG", 1, 1},  {Utf8(u8"克"), "KG", 1, 1000},
    {Utf8(u8"吨"), "KG", 1000, 1}, {Utf8(u8"方"), "LT", 1000, 1}, {Utf8(u8"立方米"), "LT", 1000, 1},
    {Utf8(u8"升"), "LT", 1, 1},    {Utf8(u8"公升"), "LT", 1, 1},
};

// Litres of an order line in pieces of the goods (4 decimals).
INT64 LitresToPieces(CFeeArith& arith, INT64 g10, INT64 iv, INT64 iw, INT64 density,
                     const std::string& volumeUnit)
{
    // The item's own volume takes precedence; weight and density are used only without it. g10 has
    // 10 decimals, so dividing by a 6-decimal figure leaves the 4 decimals of the result.
    if (iv > 0) {
        // One cubic metre is 1000 litres: 100 litres at 0.02 m3 per item is 100 / 20, or 5.0000
        // pieces.
        if (volumeUnit == "m3")
            return arith.Fit(static_cast<__int128>(g10) / (static_cast<__int128>(iv) * 1000));
        if (volumeUnit == "dm3")
            return g10 / iv;
        if (volumeUnit == "cm3")
            return arith.Fit(static_cast<__int128>(g10) * 1000 / iv);
        return 0;
    }
    if (iw > 0 && density > 0) {
        // Litres of one item with 6 decimals, taking density per cubic metre: 2 kg at 800 gives
        // 2.5 litres. A very light item can come out as 0, hence the test before dividing.
        const INT64 litres = arith.Fit(static_cast<__int128>(arith.ScaleUp(iw, 6)) * 1000 / density);
        return litres > 0 ? g10 / litres : 0;
    }
    return 0;
}

// Kilograms of an order line in pieces of the goods (4 decimals).
INT64 KilogramsToPieces(CFeeArith& arith, INT64 g10, INT64 iw, INT64 iv, INT64 density,
                        const std::string& weightUnit)
{
    if (iw > 0) {
        if (weightUnit == "g")
            return arith.Fit(static_cast<__int128>(g10) * 1000 / iw);
        if (weightUnit == "kg")
            return g10 / iw;
        if (weightUnit == "t")
            return arith.Fit(static_cast<__int128>(g10) / (static_cast<__int128>(iw) * 1000));
        if (weightUnit == "lb") {
            INT64 pounds = 0;
            // The conversion to pounds is linear, so the 10 decimals of g10 carry over and the
            // division by iw again leaves 4.
            return arith.Take(WeightToPoundChecked("kg", g10, pounds), pounds) / iw;
        }
        return 0;
    }
    if (iv > 0 && density > 0) {
        const __int128 mass = static_cast<__int128>(density) * iv; // 12 decimals
        // Density times volume is the mass of one item: 800 times 0.005 m3 is 4 kg, so 10 kg gives
        // 25000, or 2.5000 pieces.
        return arith.Fit(static_cast<__int128>(g10) * FEE_ONE / mass);
    }
    return 0;
}

// Kilograms (6 decimals) in the goods' weight unit.
INT64 KilogramsInUnit(CFeeArith& arith, INT64 kg, const std::string& weightUnit)
{
    if (weightUnit == "t")
        return kg / 1000;
    if (weightUnit == "g")
        return arith.Mul(kg, 1000);
    if (weightUnit == "lb") {
        INT64 pounds = 0;
        return arith.Take(WeightToPoundChecked("kg", kg, pounds), pounds);
    }
    // Kilograms and any unrecognised unit come back unchanged, whereas KilogramsToPieces answers 0
    // for a unit it does not know.
    return kg;
}

} // namespace

// Leaves a range failure in the caller's arith, so the caller must test Failed() before using the
// result.
INT64 ItemVolumeExact(CFeeArith& arith, const CAPPParamItem* goods)
{
    return ItemFigure(arith, goods, "item_volume", "package_volume");
}

INT64 ItemWeightExact(CFeeArith& arith, const CAPPParamItem* goods)
{
    return ItemFigure(arith, goods, "item_weight", "package_weight");
}

INT64 FixedMul6Exact(CFeeArith& arith, INT64 a, INT64 b)
{
    // The exact product rounded once: the same as dividing trailing zeros out of the factors
    // first, without the limit that trick has.
    return arith.Fit(ScaleDown128(static_cast<__int128>(a) * b, 6));
}

// Uses its own arith and turns a failure into 0, which the caller cannot tell from a real zero
// volume.
INT64 GetItemVolume(const CAPPParamItem* goods)
{
    CFeeArith arith;
    const INT64 volume = ItemVolumeExact(arith, goods);
    return arith.Failed() ? 0 : volume;
}

INT64 GetItemWeight(const CAPPParamItem* goods)
{
    CFeeArith arith;
    const INT64 weight = ItemWeightExact(arith, goods);
    return arith.Failed() ? 0 : weight;
}

INT64 FixedMul6(INT64 a, INT64 b)
{
    CFeeArith arith;
    const INT64 product = FixedMul6Exact(arith, a, b);
    return arith.Failed() ? 0 : product;
}

void SetChildFixed6(const void* /*context*/, const char* name, CAPPParamItem* record, INT64 value)
{
    record->SetChildValue(name, FixedToString(value, 6));
}

int SplitPackageQuantity(CAPPParamItem* record, const std::string& prefix)
{
    return SplitPackages(record, prefix + "_quantity", prefix + "_package_quantity",
                         prefix + "_bulk_quantity");
}

int SplitPickedPackageQuantity(CAPPParamItem* record)
{
    return SplitPackages(record, "picked_quantity", "picked_package_quantity", "picked_bulk_quantity");
}

int DeriveGoodsQuantities(CAPPParamItem* line)
{
    return DeriveQuantities(line, {"quantity", "piece", "weight", "volume", "area", "length"});
}

// The null names suppress area and length, so a stock row gets only piece, gross, weight and
// volume.
int DeriveStockQuantities(CAPPParamItem* row)
{
    return DeriveQuantities(row, {"stock", "s_piece", "s_weight", "s_volume", nullptr, nullptr});
}

// Replaces the line's quantity with its goods_quantity converted to the goods' stock meter, and
// updates gross figures on the goods record. Both records are written only after the range check.
int ConvertGoodsQuantity(CAPPParamItem* line, CAPPParamItem* goods)
{
    CFeeArith arith;
    std::string unit = GetParamValue(line, "goods_unit");
    if (unit.empty())
        unit = GetParamValue(line, "unit");
    INT64 g = arith.Read(line, "goods_quantity", 6);
    // The quantity before conversion; the gross figures below depend on it, and the last step
    // overwrites the field.
    const INT64 q = arith.Read(line, "quantity", 6);
    const std::string meter = GetParamValue(goods, "stock_meter");
    const INT64 iw = arith.Read(goods, "item_weight", 6);
    const INT64 iv = arith.Read(goods, "item_volume", 6);
    const INT64 density = arith.Read(goods, "density", 6);

    CAPPParamItem stagedGoods;
    // The goods record, shared by every line of these goods, takes the line's gross figures;
    // the service reads them there.
    const std::pair<const char*, const char*> gross[] = {{"i_weight", "item_c_weight"},
                                                         {"i_volume", "item_c_volume"}};
    for (const auto& [field, perItem] : gross) {
        if (arith.Read(line, field, 6) <= 0) {
            // The per-item figure is cut to 2 decimals, which with the 6 of q makes 8: 1.25 times
            // 10 gives 12.5.
            const INT64 each = FixedScaleDown(arith.Read(line, perItem, 6), 4);
            stagedGoods.SetChildValue(field, FixedProductText(each, q, 8));
        }
    }

    StrToUpper(unit);
    // A line counted in EA takes its real unit from the goods' package word. If no word matches,
    // the unit stays EA and no conversion below applies.
    if (unit == "EA") {
        theLog.Write(kLogInfo, "%s,%d\n", "velmore", __LINE__);
        const std::string packageUnit = GetParamValue(goods, "package_unit");
        for (const PackageWord& word : kPackageWords) {
            if (packageUnit != word.word)
                continue;
            if (word.multiply == 1 && word.divide == 1 && std::string_view(word.unit) == "KG")
                theLog.Write(kLogInfo, "%s,%d\n", "velmore", __LINE__);
            unit = word.unit;
            // Multiplying before dividing keeps the fraction: 250 counted grams become 0.250000
            // KG.
            g = arith.Mul(g, word.multiply) / word.divide;
            break;
        }
    }

    // Four extra decimals for the piece conversions. In 64 bits this leaves room for quantities up
    // to about 922 million.
    const INT64 g10 = arith.Mul(g, 10000);
    const std::string weightUnit = GetParamValue(goods, "weight_unit");
    const std::string volumeUnit = GetParamValue(goods, "volume_unit");
    INT64 result = 0;
    // Stays -1 when no unit and meter pair matches; the quantity is then written empty, distinct
    // from a converted zero.
    int decimals = -1;
    if (unit == "LT" && meter == "piece") {
        result = LitresToPieces(arith, g10, iv, iw, density, volumeUnit);
        decimals = 4;
    } else if (unit == "LT" && meter == "weight") {
        const INT64 kg =
            density > 0 ? FixedScaleDown(arith.Fit(ScaleDown128(static_cast<__int128>(density) * g, 3)), 6)
                        : 0;
        result = density > 0 ? KilogramsInUnit(arith, kg, weightUnit) : 0;
        decimals = 6;
    } else if (unit == "LT" && meter == "volume") {
        result = volumeUnit == "m3" ? g / 1000 : volumeUnit == "cm3" ? arith.Mul(g, 1000) : g;
        decimals = 6;
    } else if (unit == "KG" && meter == "piece") {
        result = KilogramsToPieces(arith, g10, iw, iv, density, weightUnit);
        decimals = 4;
    } else if (unit == "KG" && meter == "volume") {
        if (density > 0) {
            // Kilograms scaled to 12 decimals over a 6-decimal density leave cubic metres with 6:
            // 400 kg at 800 is 0.500000. Without a density the result stays 0.
            const INT64 m3 = arith.Fit(static_cast<__int128>(arith.ScaleUp(g, 6)) / density);
            result = volumeUnit == "m3"    ? m3
                     : volumeUnit == "dm3" ? arith.Mul(m3, 1000)
                     : volumeUnit == "cm3" ? arith.Mul(m3, 1000000)
                                           : 0;
        }
        decimals = 6;
    } else if (unit == "KG" && meter == "weight") {
        result = KilogramsInUnit(arith, g, weightUnit);
        decimals = 6;
    }
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    MergeStaged(goods, stagedGoods);
    line->SetChildValue("quantity", decimals < 0 ? std::string() : FixedToString(result, decimals));
    return 0;
}
