/*
 * Reads the counts and the price into fixed-point integers, works out the fee of the rented
 * locations, the excess and the sum, then writes them back as text. With price 2.5, 10 rented and
 * 13 used, rent_fee is 25.00, out_locations 3, out_fee 7.50 and sum_fee 32.50. The arithmetic is
 * finished before the first figure is written, so a failure does not leave a half-filled row.
 */
#include "Tavo/wms/reports/LocationFeeRow.h"

#include "Tavo/wms/reports/ReportRowNumbers.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// The field, added with the value kind when the row has none.
CAPPParamItem* LocationFeeField(CAPPParamItem& row, const char* name, const char* kind)
{
    if (CAPPParamItem* field = row.FindChild(name))
        return field;
    return row.AddChild(name, "", kind);
}

} // namespace

void ApplyLocationFeeRow(CAPPParamItem& row)
{
    namespace num = wms_report_numbers;
    INT64 rent = num::ReadLeadingInteger(row.GetChildValue("rent_locations"));
    if (rent < 0)
        rent = 0;
    const INT64 used = num::ReadLeadingInteger(row.GetChildValue("locations"));
    CAPPParamItem* rentFee = LocationFeeField(row, "rent_fee", "float");
    CAPPParamItem* outLocations = LocationFeeField(row, "out_locations", "int");
    CAPPParamItem* outFee = LocationFeeField(row, "out_fee", "float");
    CAPPParamItem* sumFee = LocationFeeField(row, "sum_fee", "float");

    INT64 price = 0;
    INT64 fee = 0;
    bool fits = num::ReadDecimal(row.GetChildValue("price"), price) && num::ReadDecimal(rentFee->value, fee);
    // A sent fee other than 0 keeps its own text and only enters the sum. A field just added is
    // empty, reads as 0 and so is computed here.
    const bool recompute = fits && fee == 0;
    // Without rented locations every occupied one is charged as rented.
    if (recompute)
        fits = num::MultiplyWhole(price, rent > 0 ? rent : used, fee);
    INT64 out = rent > 0 ? used - rent : 0;
    if (out < 0)
        out = 0;
    INT64 extra = 0;
    INT64 sum = 0;
    // The chain stops at the first step that does not fit, so extra and sum are used only when
    // both are valid.
    fits = fits && num::MultiplyWhole(price, out, extra) && num::Add(extra, fee, sum);
    if (!fits) {
        if (recompute)
            rentFee->value.clear();
        outLocations->value.clear();
        outFee->value.clear();
        sumFee->value.clear();
        return;
    }
    if (recompute)
        rentFee->value = num::Text(fee, 2);
    // A whole number without leading zeros; none at all shows as empty.
    outLocations->value = out == 0 ? std::string() : std::to_string(out);
    outFee->value = num::Text(extra, 2);
    sumFee->value = num::Text(sum, 2);
}
