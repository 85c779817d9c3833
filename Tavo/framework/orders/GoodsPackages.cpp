// The package split of a stock line and the quantities of a move line, in 64-bit fixed point
// with six decimals; every product and quotient goes through 128 bits and must fit 64 again.

#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/framework/orders/GoodsLineEdit.h"

#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CString.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kPackageScale = 6;
constexpr INT64 kPackageOne = 1000000; // 1 at six decimals

std::string PackageText(INT64 value)
{
    return FixedToString(value, kPackageScale);
}

// "package_<meter>" for the three stock meters that have a package content, else empty.
std::string PackageField(const std::string& meter)
{
    return meter == "piece" || meter == "weight" || meter == "volume" ? "package_" + meter : std::string();
}

// Whole packages of the content's size in q (truncated) and the loose rest; everything loose
// when the content is not positive.
bool SplitPackages(CGoodsLineEdit& edit, INT64 q, const std::string& contentField, const char* packagesField,
                   const char* looseField)
{
    INT64 content = 0;
    if (!edit.Read(contentField, kPackageScale, content))
        return false;
    const INT64 packages = content > 0 ? q / content : 0;
    // |content x packages| <= |q| with q's sign, so neither step can leave 64 bits.
    const INT64 loose = q - content * packages;
    edit.Set(packagesField, FixedToString(packages, 0));
    edit.Set(looseField, PackageText(loose));
    return true;
}

// quantity x per-item value through a double from their texts, printed "%f" and read back.
bool ProductThroughDouble(const std::string& a, const std::string& b, INT64& result)
{
    std::string printed;
    return CGoodsLineEdit::FormatBounded(std::strtod(a.c_str(), nullptr) * std::strtod(b.c_str(), nullptr), 6,
                                         printed) &&
           ParseFixedPointChecked(printed.c_str(), kPackageScale, result);
}

// n packages of perPackage each plus loose.
bool PackedAmount(INT64 packages, INT64 perPackage, INT64 loose, INT64& result)
{
    INT64 packed = 0;
    return FixedCheckedMul(packages, perPackage, packed) && FixedCheckedAdd(packed, loose, result);
}

// loose items at their item value plus n packages at the package value, or all items at the item
// value when the package value is not positive.
bool ItemsAndPackages(INT64 items, INT64 loose, INT64 packages, INT64 perItem, INT64 perPackage,
                      INT64& result)
{
    if (perPackage <= 0)
        return FixedCheckedMulScaleDown(items, perItem, kPackageScale, result);
    INT64 looseValue = 0;
    return FixedCheckedMulScaleDown(loose, perItem, kPackageScale, looseValue) &&
           PackedAmount(packages, perPackage, looseValue, result);
}

// The item count (six decimals, truncated) of an amount counted in per-item units; 0 without one.
bool PackageItemCount(INT64 amount, INT64 perItem, INT64& count)
{
    count = 0;
    return perItem <= 0 || FixedCheckedMulDiv(amount, kPackageOne, perItem, count);
}

// count x per-item value back at six decimals; 0 when the per-item value is not positive.
bool ValueOfItems(INT64 count, INT64 perItem, INT64& value)
{
    value = 0;
    return perItem <= 0 || FixedCheckedMulScaleDown(count, perItem, kPackageScale, value);
}

} // namespace

bool CalcStockPackageQuantities(int /*unused*/, CAPPParamItem* line, const char* quantityField,
                                BOOL stockMode)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    const std::string quantityName = stockMode ? "stock" : quantityField != nullptr ? quantityField : "";
    INT64 q = 0;
    INT64 v = 0;
    INT64 w = 0;
    INT64 stockInVolume = 0;
    INT64 g = 0;
    INT64 stockInWeight = 0;
    if (!edit.Read(quantityName, kPackageScale, q) || !edit.Read("item_volume", kPackageScale, v) ||
        !edit.Read("item_weight", kPackageScale, w) ||
        !edit.Read("item_c_volume", kPackageScale, stockInVolume) ||
        !edit.Read("item_gross", kPackageScale, g) ||
        !edit.Read("item_c_weight", kPackageScale, stockInWeight))
        return false;
    if (stockInVolume > 0) {
        v = stockInVolume;
        edit.Set("item_volume", edit.Get("item_c_volume"));
    }
    if (stockInWeight > 0) {
        w = stockInWeight;
        edit.Set("item_weight", edit.Get("item_c_weight"));
    }
    const std::string meter = edit.Get("stock_meter");
    // The line's unit follows its stock meter; a line that names no such unit keeps its own,
    // since an empty one would blank the unit of a line picked from stock and its description once
    // the line is saved and read again.
    const auto takeUnitOf = [&edit](const char* field) {
        const std::string unit = edit.Get(field);
        if (!unit.empty())
            edit.Set("unit", unit);
    };
    const std::string contentField = PackageField(meter);
    if (!contentField.empty() &&
        !SplitPackages(edit, q, contentField, stockMode ? "package_stock" : "package_quantity",
                       stockMode ? "bulk_stock" : "bulk_quantity"))
        return false;

    if (meter == "piece") {
        edit.Set("piece", PackageText(q));
        const std::string quantityText = edit.Get(quantityName);
        for (const char* field : {"weight", "gross", "volume"}) {
            INT64 value = 0;
            if (!ProductThroughDouble(edit.Get(std::string("item_") + field), quantityText, value))
                return false;
            edit.Set(field, PackageText(value));
        }
        takeUnitOf("piece_unit");
    } else if (meter == "weight" || meter == "volume") {
        // The counted measure is the quantity itself; the item count derives the other two.
        const bool byWeight = meter == "weight";
        const INT64 perItem = byWeight ? w : v;
        edit.Set(meter, PackageText(q));
        std::string piece = "0";
        INT64 count = 0;
        if (perItem > 0 && (!CGoodsLineEdit::FormatBounded(
                                static_cast<double>(q) / static_cast<double>(perItem), 6, piece) ||
                            !PackageItemCount(q, perItem, count)))
            return false;
        edit.Set("piece", piece);
        INT64 other = 0;
        INT64 grossValue = 0;
        if (perItem > 0 && (!FixedCheckedMulScaleDown(count, byWeight ? v : w, kPackageScale, other) ||
                            !FixedCheckedMulScaleDown(count, g, kPackageScale, grossValue)))
            return false;
        // By weight only positive per-item values count; by volume any value is multiplied.
        if (byWeight) {
            other = v > 0 ? other : 0;
            grossValue = g > 0 ? grossValue : 0;
        }
        edit.Set(byWeight ? "volume" : "weight", PackageText(other));
        edit.Set("gross", PackageText(grossValue));
        takeUnitOf(byWeight ? "weight_unit" : "volume_unit");
    }

    INT64 weight = 0;
    if (!edit.Read("weight", kPackageScale, weight))
        return false;
    if (weight > 0) {
        const std::string unit = edit.Get("weight_unit");
        INT64 kg = 0;
        // A tonne weight is the one conversion that grows the number.
        if (unit != "t")
            kg = WeightToKg(unit, weight);
        else if (!FixedCheckedMul(weight, 1000, kg))
            return false;
        edit.Set("weight_kg", PackageText(kg));
    }
    edit.Apply(nullptr, 0, 0);
    return true;
}

bool CalcLinePackageQuantities(CRZTable* line, const char* quantityField)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    INT64 q = 0;
    INT64 stockInVolume = 0;
    INT64 stockInWeight = 0;
    if (!edit.Read(quantityField != nullptr ? quantityField : "", kPackageScale, q) ||
        !edit.Read("item_c_volume", kPackageScale, stockInVolume) ||
        !edit.Read("item_c_weight", kPackageScale, stockInWeight))
        return false;
    if (stockInVolume > 0)
        edit.Set("item_volume", edit.Get("item_c_volume"));
    if (stockInWeight > 0)
        edit.Set("item_weight", edit.Get("item_c_weight"));
    const std::string contentField = PackageField(edit.Get("stock_meter"));
    if (!contentField.empty() && !SplitPackages(edit, q, contentField, "package_quantity", "bulk_quantity"))
        return false;
    edit.Apply(nullptr, 0, 0);
    return true;
}

bool CalcMoveLineFees(CRZTable* line, const CString& packageCount, const CString& loose, CString& quantity)
{
    if (line == nullptr)
        return true;
    CGoodsLineEdit edit(*line);
    INT64 n = 0;
    INT64 b = 0;
    INT64 w = 0;
    INT64 v = 0;
    INT64 perPackagePieces = 0;
    INT64 perPackageWeight = 0;
    INT64 perPackageVolume = 0;
    INT64 manualRate = 0;
    INT64 forkliftRate = 0;
    if (!ParseFixedPointChecked(packageCount.GetString(), 0, n) ||
        !ParseFixedPointChecked(loose.GetString(), kPackageScale, b) ||
        !edit.Read("item_weight", kPackageScale, w) || !edit.Read("item_volume", kPackageScale, v) ||
        !edit.Read("package_piece", 0, perPackagePieces) ||
        !edit.Read("package_weight", kPackageScale, perPackageWeight) ||
        !edit.Read("package_volume", kPackageScale, perPackageVolume) ||
        !edit.Read("w_unloading_rate", 4, manualRate) || !edit.Read("w_forklift_rate", 4, forkliftRate))
        return false;
    // The handling fee is charged on the weight moved by hand, else by forklift.
    const auto setWeight = [&edit, manualRate, forkliftRate](INT64 weight) {
        edit.Set("weight", PackageText(weight));
        if (manualRate > 0)
            edit.Set("w_unloading", PackageText(weight));
        else if (forkliftRate > 0)
            edit.Set("w_forklift", PackageText(weight));
    };

    const std::string meter = edit.Get("stock_meter");
    INT64 result = 0;
    if (meter == "piece") {
        INT64 wholeItems = 0;
        INT64 weight = 0;
        INT64 volume = 0;
        if (!FixedCheckedMul(n, perPackagePieces, wholeItems) ||
            !FixedCheckedScaleUp(wholeItems, kPackageScale, wholeItems) ||
            !FixedCheckedAdd(wholeItems, b, result) ||
            !ItemsAndPackages(result, b, n, w, perPackageWeight, weight) ||
            !ItemsAndPackages(result, b, n, v, perPackageVolume, volume))
            return false;
        edit.Set("piece", PackageText(result));
        setWeight(weight);
        edit.Set("volume", PackageText(volume));
    } else if (meter == "weight") {
        INT64 count = 0;
        INT64 volume = 0;
        if (!PackedAmount(n, perPackageWeight, b, result) || !PackageItemCount(result, w, count) ||
            !ValueOfItems(count, v, volume))
            return false;
        setWeight(result);
        edit.Set("piece", PackageText(count));
        edit.Set("volume", PackageText(volume));
    } else if (meter == "volume") {
        INT64 count = 0;
        INT64 weight = 0;
        if (!PackedAmount(n, perPackageVolume, b, result) || !PackageItemCount(result, v, count) ||
            !ValueOfItems(count, w, weight))
            return false;
        edit.Set("volume", PackageText(result));
        edit.Set("piece", PackageText(count));
        setWeight(weight);
    } else {
        quantity = "";
        return true;
    }
    edit.Apply(nullptr, 0, 0);
    quantity = PackageText(result);
    return true;
}
