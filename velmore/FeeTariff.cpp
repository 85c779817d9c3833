// A tariff record priced for one order item: the item's quantity moved into the record's unit,
// then the steps, the unit price with the ceil and floor flags, or the bands.

#include <string_view>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"
#include "velmore/FeeUnits.h"
#include "velmore/RateItemCore.h"

namespace
{

// Decimals the quantity is read with, so that a move into a larger unit keeps 6 of them.
int WorkingDecimals(std::string_view from, std::string_view to)
{
    // The step from gram to tonne is a factor of a million, hence 6 extra decimals, and the step
    // from kilogram a factor of a thousand, hence 3. Unknown units get the plain 6.
    if (to == "t")
        return from == "g" ? 12 : (from == "kg" || from == "lb") ? 9 : 6;
    if (to == "kg")
        return from == "g" ? 9 : 6;
    if (to == "m3")
        return from == "cm3" ? 12 : from == "dm3" ? 9 : 6;
    return 6;
}

// The order's own unit field wins; the fallback is read when that one is missing its text.
std::string OrderUnit(const CAPPParamItem* item, const char* field, const char* fallback)
{
    std::string unit = GetParamValue(item, field);
    return unit.empty() ? GetParamValue(item, fallback) : unit;
}

// The quantity of the record's price type in its unit with 6 decimals; a non-zero code (with
// *error set) when the type or the unit is not one the engine handles.
int TariffQuantity(CFeeArith& arith, CAPPParamItem& staged, const CAPPParamItem* item,
                   const CAPPParamItem* tariff, const std::string& priceType, INT64& quantity,
                   std::string* error)
{
    int e = 6;
    if (priceType == "piece") {
        // Read with 4 decimals and multiplied by 100 to reach 6: 5 pieces are 50000, then 5000000.
        quantity = arith.Mul(arith.Read(item, "piece", 4), 100);
        return 0;
    }
    const bool weightFamily = priceType == "weight" || priceType == "weight_keep" ||
                              priceType == "weight_piece" || priceType == "f_weight";
    const bool volumeFamily = priceType == "volume" || priceType == "volume_keep";
    if (!weightFamily && !volumeFamily) {
        SetFeeError(error, "计费类型有误");
        return FEE_OUT_OF_RANGE;
    }
    INT64 value = 0;
    const FeeUnit* into = nullptr;
    std::string from;
    if (weightFamily) {
        from = OrderUnit(item, "unit_of_weight", "weight_unit");
        const std::string to = GetParamValue(tariff, "weight_unit");
        if (priceType == "f_weight") {
            const INT64 factor = arith.Read(tariff, "vk", 4);
            // A volume of 6 decimals times a factor of 4 decimals gives 10, so 4 are dropped. A
            // volume of 2 with vk 200 becomes 400000000, which is 400, and is then treated as a
            // weight in the order's weight unit. `e` stays 6 for this type.
            value = arith.Fit(ScaleDown128(static_cast<__int128>(arith.Read(item, "volume", 6)) * factor, 4));
            staged.SetChildValue("vk", GetParamValue(tariff, "vk"));
        } else if (priceType != "weight_piece") {
            // A "weight_piece" record counts no weight here: its steps and bands see 0.
            e = WorkingDecimals(from, to);
            value = arith.Read(item, "weight", e);
        }
        into = FindWeightUnit(to);
        if (into == nullptr) {
            SetFeeError(error, "费率重量单位不合法");
            return FEE_OUT_OF_RANGE;
        }
    } else {
        from = OrderUnit(item, "unit_of_volume", "volume_unit");
        const std::string to = GetParamValue(tariff, "volume_unit");
        into = FindVolumeUnit(to);
        if (into == nullptr) {
            SetFeeError(error, "费率体积单位不合法");
            return FEE_OUT_OF_RANGE;
        }
        e = WorkingDecimals(from, to);
        value = arith.Read(item, "volume", e);
    }
    INT64 converted = 0;
    converted = arith.Take(into->into(from, value, converted), converted);
    // Removes exactly the decimals that WorkingDecimals added, so callers receive 6 whatever the
    // pair of units.
    quantity = e > 6 ? FixedScaleDown(converted, e - 6) : converted;
    return 0;
}

} // namespace

// Prices the item in a fixed order: a fixed price by vehicle or box type, then the steps, then the
// unit price or the bands chosen by q_type. Results are staged and merged at the end, so an
// arithmetic failure leaves the item unchanged. Other non-zero codes are returned after the merge,
// so fields staged up to that point still reach the item.
int CalcTariffRecordFee(CAPPParamItem* item, const CAPPParamItem* tariff, std::string* error)
{
    CFeeArith arith;
    CAPPParamItem staged;
    const std::string priceType = GetParamValue(tariff, "price_type");
    const std::string qType = GetParamValue(tariff, "q_type");
    const bool ceil = GetParamValue(tariff, "ceil") == "1";
    const bool floor = GetParamValue(tariff, "floor") == "1";
    int code = 0;
    if (priceType == "vehicle_type" || priceType == "box_type") {
        // The price text is taken over as the freight as it stands; no quantity is read for these
        // types.
        const std::string price = GetParamValue(tariff, "price");
        staged.SetChildValue("price", price);
        staged.SetChildValue("freight", price);
    } else {
        INT64 quantity = 0;
        code = TariffQuantity(arith, staged, item, tariff, priceType, quantity, error);
        if (code == 0 && !arith.Failed()) {
            staged.SetChildValue("price_type", priceType);
            // The steps see the quantity before any rounding. A code of 1 means they have settled
            // the fee, so it is turned into 0 and the unit price and bands are passed over.
            code = StepFeeExact(arith, &staged, true, tariff, quantity, error);
            if (code == 1) {
                code = 0;
            } else if (qType == "1") {
                // When both flags are set, ceil wins. Rounding applies to the unit price alone;
                // the bands below receive the unrounded quantity.
                if (ceil)
                    quantity = RoundQuantityExact(arith, quantity, "ceil_01", "");
                else if (floor)
                    quantity = RoundQuantityExact(arith, quantity, "floor_01", "");
                const int unitCode = UnitPriceFeeExact(arith, &staged, tariff, quantity);
                // An error from the unit price takes precedence; otherwise the code returned by
                // the steps is kept.
                code = unitCode != 0 ? unitCode : code;
            } else if (qType == "2" || qType == "3") {
                code = RangeFeeExact(arith, &staged, true, qType == "2" ? 2 : 3, tariff, quantity, error);
            }
        }
    }
    // Tested ahead of `code`, so a failure in the arithmetic replaces whatever message and code a
    // helper had set.
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return FEE_OUT_OF_RANGE;
    }
    MergeStaged(item, staged);
    return code;
}
