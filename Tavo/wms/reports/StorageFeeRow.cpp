/*
 * Settles the row's price and charge type, sums the quantities in the fields named by day number,
 * converts the sum to the unit the charge type is priced in and multiplies it by the price. The
 * price and charge type are written back into the row, so later steps and the display see the
 * values used. One fits flag runs through the reading steps, and once it is false the rest of the
 * arithmetic is skipped.
 */
#include "Tavo/wms/reports/StorageFeeRow.h"

#include "Tavo/wms/reports/ReportRowNumbers.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include <string>

namespace
{

namespace num = wms_report_numbers;

constexpr INT64 kPoundRaw = 45359237; // 0.45359237 kg at the scale

CAPPParamItem* StorageFeeField(CAPPParamItem& row, const char* name, const char* kind)
{
    if (CAPPParamItem* field = row.FindChild(name))
        return field;
    return row.AddChild(name, "", kind);
}

// T x the field's value, when the row has the field.
bool StorageTimesField(const CAPPParamItem& row, const char* name, INT64& total)
{
    // An absent field leaves the total alone, while a present field without a number reads as 0
    // and makes the total 0.
    const CAPPParamItem* field = row.FindChild(name);
    if (field == nullptr)
        return true;
    INT64 factor = 0;
    return num::ReadDecimal(field->value, factor) && num::Multiply(total, factor, total);
}

// The unit a piece count is measured in after it is turned into its weight or volume.
void StorageTakeUnit(const CAPPParamItem& row, const char* name, std::string& unit)
{
    // An absent field keeps the unit already chosen. An empty one replaces it, and then no unit
    // branch matches and no rescaling follows.
    if (const CAPPParamItem* field = row.FindChild(name))
        unit = field->value;
}

bool IsStorageUnit(const std::string& unit, const char8_t* word)
{
    // Row texts stay UTF-8; so do the words they are compared with.
    return unit == Utf8(word);
}

// The quantity in the charge type's unit; false when it does not fit.
bool ConvertStorageTotal(const CAPPParamItem& row, const std::string& chargeType, INT64& total)
{
    const std::string meter = row.GetChildValue("stock_meter");
    std::string unit = row.GetChildValue("unit");
    const bool pieces = meter == "piece";
    if (chargeType == "m3_day") {
        if (pieces) {
            if (!StorageTimesField(row, "item_volume", total))
                return false;
            StorageTakeUnit(row, "volume_unit", unit);
        }
        // Litres become cubic metres, 2500 giving 2.5; a quantity in another unit is taken as it
        // stands.
        if (IsStorageUnit(unit, u8"升"))
            total = num::DivideToSix(total, 1000);
        return true;
    }
    if (chargeType == "t_day" || chargeType == "kg_day") {
        if (pieces) {
            if (!StorageTimesField(row, "item_weight", total))
                return false;
            StorageTakeUnit(row, "weight_unit", unit);
        }
        // The branches below bring the weight to tonnes or kilograms. Kilograms need a step only
        // for tonnes and tonnes only for kilograms; a unit that matches no branch is left
        // unscaled.
        const bool tons = chargeType == "t_day";
        if (IsStorageUnit(unit, u8"克")) {
            total = num::DivideToSix(total, tons ? 1000000 : 1000);
        } else if (tons && (IsStorageUnit(unit, u8"公斤") || unit == "kg")) {
            total = num::DivideToSix(total, 1000);
        } else if (!tons && IsStorageUnit(unit, u8"吨")) {
            return num::MultiplyWhole(total, 1000, total);
        } else if (IsStorageUnit(unit, u8"磅")) {
            // Pounds go through kilograms: 1000 become 453.59237, and for tonnes that is divided
            // again and rounded to 0.453592.
            if (!num::Multiply(total, kPoundRaw, total))
                return false;
            if (tons)
                total = num::DivideToSix(total, 1000);
        }
        return true;
    }
    if (chargeType == "packing_day" && pieces) {
        const INT64 perPackage = num::ReadLeadingInteger(row.GetChildValue("package_piece"));
        // Without a usable package size the count stays in pieces, which also keeps the division
        // below from dividing by zero.
        if (perPackage <= 0)
            return true;
        // The pieces as shown with 2 decimals, cut to whole pieces, then whole packages rounded up.
        const INT64 shown = num::ReadLeadingInteger(num::Text(total, 2));
        // With 12 pieces to a package, 25.4 pieces are cut to 25 and (11 + 25) / 12 gives 3
        // packages.
        return num::FromWhole((perPackage - 1 + shown) / perPackage, total);
    }
    return true;
}

} // namespace

void ApplyStorageFeeRow(CAPPParamItem& row)
{
    CAPPParamItem* price = row.FindChild("warehouse_price");
    INT64 priceRaw = 0;
    // An absent price counts as 0, so the customer's own price can step in below. A price that
    // does not fit is not replaced.
    bool fits = price == nullptr || num::ReadDecimal(price->value, priceRaw);
    if (fits && priceRaw == 0) {
        if (const CAPPParamItem* custom = row.FindChild("custom_price")) {
            price = StorageFeeField(row, "warehouse_price", "string");
            price->value = custom->value;
            fits = num::ReadDecimal(price->value, priceRaw);
        }
    }
    CAPPParamItem* chargeType = row.FindChild("warehouse_charge_type");
    if (chargeType == nullptr || chargeType->value.empty()) {
        if (const CAPPParamItem* custom = row.FindChild("custom_charge_type")) {
            chargeType = StorageFeeField(row, "warehouse_charge_type", "string");
            chargeType->value = custom->value;
        }
    }
    const std::string charge = chargeType != nullptr ? chargeType->value : std::string();

    INT64 total = 0;
    // Days without a field are skipped, so short months need no special case.
    for (int day = 1; day <= 32 && fits; ++day) {
        if (const CAPPParamItem* quantity = row.FindChild(std::to_string(day))) {
            INT64 value = 0;
            fits = num::ReadDecimal(quantity->value, value) && num::Add(total, value, total);
        }
    }
    CAPPParamItem* totalStock = StorageFeeField(row, "total_stock", "float");
    CAPPParamItem* fee = StorageFeeField(row, "warehouse_fee", "float");
    if (!fits) {
        totalStock->value.clear();
        fee->value.clear();
        return;
    }
    // Written before the conversion, so the shown stock stays in the unit the day quantities came
    // in.
    totalStock->value = num::Text(total, 4);
    INT64 feeRaw = 0;
    if (!ConvertStorageTotal(row, charge, total) || !num::Multiply(total, priceRaw, feeRaw)) {
        fee->value.clear();
        return;
    }
    fee->value = num::Text(feeRaw, 2);
}
