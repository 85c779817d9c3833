// Storage fees: the days of a storage period less the free days, priced by one of six charge
// types, and a stock quantity moved into the unit of a storage charge method.

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "src/dates/DateTime.h"
#include "src/dates/DayCount.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Utf8Literal.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeGoodsCore.h"
#include "velmore/FeeTools.h"
#include "velmore/RateItemCore.h"

namespace
{

// A run of days charged at one price. `first` and `last` are inclusive day numbers counted from
// the stock-in date, which is day 1. `rate` keeps the price text as the tariff holds it.
struct ChargeItem {
    int first;
    int last;
    INT64 amount; // 10 decimals
    std::string rate;
};

// One item per day range; every item carries its own range's amount.
bool PlanChargeItems(CFeeArith& arith, int priceMode, const CAPPParamItem* rate, int first, int last,
                     INT64 quantity, std::vector<ChargeItem>& items)
{
    while (first <= last) {
        int k = 0;
        int end = last;
        // The loop ends by k = 7 at the latest, since `next` is 0 there, so the price index below
        // stays in range. A `next` of 0 marks an open band that takes all remaining days. With
        // bounds 0, 10, 0 and days 5 to 20, the first pass gives days 5 to 10 and the second days
        // 11 to 20.
        for (; k < 8; ++k) {
            const INT64 low = arith.ReadWhole(rate, kBandBounds[k]);
            const INT64 next = k < 7 ? arith.ReadWhole(rate, kBandBounds[k + 1]) : 0;
            if (low <= first && first < next) {
                end = static_cast<int>(std::min<INT64>(last, next));
                break;
            }
            if (next == 0)
                break;
        }
        const std::string priceText = GetParamValue(rate, kBandPrices[k]);
        // Mode 2 multiplies a price of 4 decimals by a quantity of 6 decimals, which gives the 10
        // decimals of `amount`. In the other mode the band price is a flat daily amount, read with
        // 10 decimals at once, and the quantity plays no part.
        const INT64 daily = priceMode == 2
                                ? arith.Fit(static_cast<__int128>(arith.ReadText(priceText, 4)) * quantity)
                                : arith.ReadText(priceText, 10);
        if (arith.Failed())
            return false;
        // Every amount fits 64 bits, so the list and its sum can be read back by any later sum.
        const INT64 amount = arith.Mul(daily, end - first + 1);
        if (arith.Failed())
            return false;
        items.push_back({first, end, amount, priceText});
        // Moves past the range just planned. `end` is not below `first` here, so every pass
        // shortens the period and the loop ends.
        first = end + 1;
    }
    return true;
}

// Adds to a CHARGE_LIST that is already there, so a second call on the same charge extends the
// list instead of replacing it. An empty `items` still creates the list node.
void AppendChargeItems(CAPPParamItem* charge, const std::vector<ChargeItem>& items)
{
    const std::string inDate = GetParamValue(charge, "in_date");
    CAPPParamItem* list = charge->GetChild("CHARGE_LIST");
    if (list == nullptr)
        list = charge->AddChild("CHARGE_LIST", "", "");
    for (const ChargeItem& planned : items) {
        CAPPParamItem* item = list->AddChild("item", "", "");
        // Day 1 is the stock-in date itself, hence the minus 1: day 5 of a stock-in on the 1st
        // falls on the 5th.
        const std::string firstDay = AddDaysToDate(inDate, planned.first - 1);
        const std::string amount = FixedToString(planned.amount, 10);
        item->AddChild("billing_date", firstDay);
        item->AddChild("start_date", firstDay);
        item->AddChild("end_date", AddDaysToDate(inDate, planned.last - 1));
        item->AddChild("base_charge", amount);
        item->AddChild("total_fee", amount);
        item->AddChild("rate", planned.rate);
    }
}

INT64 SumOfItems(CFeeArith& arith, const std::vector<ChargeItem>& items)
{
    INT64 total = 0;
    for (const ChargeItem& item : items)
        total = arith.Add(total, item.amount);
    return total;
}

int InDateError(const CAPPParamItem* charge, std::string* error)
{
    const std::string message = std::string("存储费的入库日期有误,indate=") +
                                GetParamValue(charge, "in_date") +
                                ",start_date =" + GetParamValue(charge, "start_date");
    theLog.Write(kLogError, "%s,%d\n%s", "velmore", __LINE__, message.c_str());
    SetFeeError(error, message);
    return FEE_OUT_OF_RANGE;
}

// Turns a quantity of 6 decimals into text with 3.
std::string StockText(INT64 quantity)
{
    return FixedToString(FixedScaleDown(quantity, 3), 3);
}

// Smallest whole number of packages of size that holds quantity.
INT64 CeilPackages(INT64 quantity, INT64 size)
{
    // Keeps a missing or zero package size out of the division. With a size of 10, a quantity of
    // 25 needs 3 packages and a quantity of 20 needs 2.
    if (size <= 0)
        return 0;
    const INT64 whole = quantity / size;
    return quantity % size > 0 ? whole + 1 : whole;
}

// Integer division drops what lies below the sixth decimal. Any other unit, the empty one
// included, is taken as cubic metres already.
INT64 CubicMetres(INT64 quantity, const std::string& unit)
{
    if (unit == "cm3")
        return quantity / 1000000;
    if (unit == "dm3")
        return quantity / 1000;
    return quantity;
}

} // namespace

// Plans and sums all items before the charge is touched, so a failure leaves neither a partial
// list nor a changed freight.
int BuildRangeChargeList(CAPPParamItem* charge, int priceMode, const CAPPParamItem* rate, int firstDay,
                         int lastDay, INT64 quantity)
{
    CFeeArith arith;
    std::vector<ChargeItem> items;
    if (!PlanChargeItems(arith, priceMode, rate, firstDay, lastDay, quantity, items))
        return FEE_OUT_OF_RANGE;
    const INT64 total = SumOfItems(arith, items);
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    AppendChargeItems(charge, items);
    charge->SetChildValue("freight", FixedToString(total, 10));
    return 0;
}

// Works in stages: chargeable days, fee by q_type, then one write to the charge. Results gather in
// `staged` until the arithmetic has been checked. An unsupported c_type sets `error` but returns 0
// without a fee, whereas an unsupported q_type returns FEE_OUT_OF_RANGE. A period of 0 days
// returns 0 and leaves the charge unchanged.
int CalcStorageFee(CAPPParamItem* charge, const CAPPParamItem* rate, std::string* error)
{
    CFeeArith arith;
    INT64 freeDays = arith.ReadWhole(rate, "free_days");
    const std::string inDate = GetParamValue(charge, "in_date");
    const std::string startDate = GetParamValue(charge, "start_date");
    const std::string endDate = GetParamValue(charge, "end_date");
    INT64 days = CountDaysInclusive(startDate, endDate);
    if (days == 0)
        return 0;
    if (freeDays > 0) {
        const int startDay = DaysSinceDate(inDate, startDate);
        if (startDay == -1)
            return InDateError(charge, error);
        // Only the free days that still lie ahead on the start day are taken off. With 5 free days
        // and a period starting on day 3, days 3, 4 and 5 are free, so `left` is 5 - 3 + 1 = 3.
        // `days` may drop below 1, which the fee branches below turn into a fee of 0. A period
        // starting after the free days keeps all its days, and free_days is then written as the
        // tariff has it.
        if (startDay <= freeDays) {
            const INT64 left = freeDays - startDay + 1;
            days -= left;
            freeDays = left;
        }
    }
    // The day of leaving goes uncharged only when the event is "1" and the tariff asks for it.
    if (GetParamValue(charge, "st_event") == "1" && GetParamValue(rate, "not_include_out_day") == "1" &&
        days > 0)
        --days;

    CAPPParamItem staged;
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(freeDays));
    staged.SetChildValue("free_days", text);
    const std::string method = GetParamValue(rate, "c_type");
    const std::string type = GetParamValue(rate, "q_type");
    const INT64 quantity = arith.Read(charge, "qty", 6);
    std::vector<ChargeItem> items;
    std::string fee;
    int code = 0;
    if (method != "t_day" && method != "m3_day" && method != "piece_day") {
        // Reported as done: the callers of the service treat the text as a notice.
        SetFeeError(error, "不支持的计费方式(" + method + ")");
        fee.clear();
    } else if (type == "1") {
        // The rate has 2 decimals and the quantity 6, so the product has 8. Three days at 1.50 for
        // a quantity of 2 give 450 * 2000000 = 900000000, which is 9 with 8 decimals. The product
        // is formed in 128 bits and then checked by Fit.
        const INT64 dailyRate = arith.Read(charge, "rate", 2);
        fee = "0";
        if (days >= 1)
            fee = FixedToString(arith.Fit(static_cast<__int128>(arith.Mul(days, dailyRate)) * quantity), 8);
    } else if (type == "2" || type == "3" || type == "4") {
        // The helpers put the fee for one day into `staged` as freight. It is read back with 2
        // decimals and multiplied by the days, so the staged freight remains the daily figure
        // while `fee` covers the period.
        if (type == "4")
            code = StartingExcessFeeExact(arith, &staged, rate, quantity);
        else
            code = RangeFeeExact(arith, &staged, true, type == "2" ? 2 : 3, rate, quantity, error);
        if (code == 0) {
            const INT64 daily = arith.ReadText(GetParamValue(&staged, "freight"), 2);
            fee = days < 1 ? "0" : FixedToString(arith.Mul(daily, days), 2);
            if (type == "2")
                staged.SetChildValue("rate", GetParamValue(&staged, "price"));
        }
    } else if (type == "5" || type == "6") {
        // A period that starts before the stock-in day, or without a readable stock-in day,
        // has no day numbers to charge.
        const int firstDay = DaysSinceDate(inDate, startDate);
        const int lastDay = DaysSinceDate(inDate, endDate);
        if (firstDay == -1 || lastDay == -1)
            return InDateError(charge, error);
        // The bands are applied to day numbers of the period, not to `days`, so the deduction of
        // free days above does not enter here. A failed plan leaves `fee` empty and is reported by
        // the check on `arith` below.
        if (PlanChargeItems(arith, type == "5" ? 2 : 3, rate, firstDay, lastDay, quantity, items)) {
            fee = FixedToString(SumOfItems(arith, items), 10);
            staged.SetChildValue("freight", fee);
        }
    } else {
        SetFeeError(error, "不支持的计费类型(" + type + ")");
        code = FEE_OUT_OF_RANGE;
    }
    // Comes before any write to the charge, so an overflow in whichever branch ran leaves it
    // unchanged.
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return FEE_OUT_OF_RANGE;
    }
    // An unsupported c_type has code 0 but an empty fee, so both must be tested before the totals
    // are set.
    const bool priced = code == 0 && !fee.empty();
    if (priced) {
        staged.SetChildValue("base_charge", fee);
        staged.SetChildValue("total_fee", fee);
    }
    // Runs for a non-zero code as well: free_days and whatever a helper staged reach the charge,
    // without new totals.
    MergeStaged(charge, staged);
    // A refused row gets no charge list: nothing was charged.
    if (code == 0)
        AppendChargeItems(charge, items);
    return code;
}

// Moves a stock quantity of 6 decimals from the row's stock_meter into the unit of the charge
// method. On success it updates `*quantity`, the row's charge_unit where the method has a unit
// word, and the matching stock text. If the arithmetic fails, the row and `*quantity` keep their
// values and the old quantity is returned. A method not listed passes the quantity through.
INT64 CalcChargeQuantity(INT64* quantity, const std::string& chargeMethod, CAPPParamItem* row,
                         const INT64* monthDays, bool byGross, std::string* error)
{
    CFeeArith arith;
    CAPPParamItem staged;
    INT64 q = *quantity;
    const std::string meter = GetParamValue(row, "stock_meter");
    std::string unit = meter == "weight"   ? GetParamValue(row, "weight_unit")
                       : meter == "volume" ? GetParamValue(row, "volume_unit")
                                           : std::string();
    // The unit changes only when the row has the field; otherwise the unit of the stock meter
    // stays in force.
    auto unitFrom = [&](const char* field) {
        if (row->GetChild(field) != nullptr)
            unit = GetParamValue(row, field);
    };
    auto toVolumeStock = [&]() {
        q = CubicMetres(q, unit);
        staged.SetChildValue("volume_stock", StockText(q));
    };
    // Stock in the meter "weight" or "volume" moved into whole items of the other figure.
    auto wholeItems = [&](INT64 perItem) -> INT64 {
        // Both figures have 6 decimals, so their quotient is a plain ratio and is scaled back by
        // 1000000. A stock of 10 with 2.5 per item gives 4000000, which is 4 items; fractions of
        // an item survive. An item figure of 0 gives 0 items.
        return perItem > 0 ? arith.Truncate(static_cast<double>(q) / static_cast<double>(perItem) * 1000000.0)
                           : 0;
    };
    auto toWeight = [&]() {
        if (meter == "weight")
            return;
        // A stock in volume is first turned into items by the item volume, then multiplied by the
        // weight per item. With `byGross` the item_gross figure replaces that weight.
        INT64 perItem = ItemWeightExact(arith, row);
        if (meter == "volume")
            q = wholeItems(ItemVolumeExact(arith, row));
        if (byGross)
            perItem = arith.Read(row, "item_gross", 6);
        q = FixedMul6Exact(arith, q, perItem);
        unitFrom("weight_unit");
    };
    const char* word = nullptr;
    if (chargeMethod == "m2_day") {
        word = Utf8(u8"平方");
    } else if (chargeMethod == "m3_day") {
        word = Utf8(u8"方");
        // A weight stock goes through the number of items first; a stock in any other meter but
        // volume is multiplied by the item volume directly.
        if (meter != "volume") {
            const INT64 perItem = ItemVolumeExact(arith, row);
            if (meter == "weight")
                q = wholeItems(ItemWeightExact(arith, row));
            q = FixedMul6Exact(arith, q, perItem);
            unitFrom("volume_unit");
        }
        toVolumeStock();
    } else if (chargeMethod == "pv_day") {
        word = Utf8(u8"方");
        if (meter == "piece") {
            // A package_volume above 0 wins over the volume worked out from pieces per package and
            // item volume. With 25 pieces, 10 to a package and 0.5 per package, 3 packages are
            // charged and the result is 1.5.
            const INT64 perPackage = arith.ReadWhole(row, "package_piece");
            const INT64 packageVolume = arith.Read(row, "package_volume", 6);
            const INT64 volume = row->GetChild("package_volume") != nullptr && packageVolume > 0
                                     ? packageVolume
                                     : arith.Mul(perPackage, arith.Read(row, "item_volume", 6));
            // A started package is charged whole, also for a fraction of a piece.
            if (volume > 0 && perPackage > 0)
                q = arith.Mul(CeilPackages(q, arith.Mul(perPackage, FEE_ONE)), FEE_ONE);
            q = FixedMul6Exact(arith, q, volume);
            unitFrom("volume_unit");
        } else if (meter == "volume") {
            const INT64 packageVolume = arith.Read(row, "package_volume", 6);
            // Rounds the stock up to full packages and turns them back into volume: 1.2 with
            // packages of 0.5 becomes 3 packages, so 1.5.
            q = packageVolume > 0
                    ? FixedMul6Exact(arith, arith.Mul(CeilPackages(q, packageVolume), FEE_ONE), packageVolume)
                    : FixedMul6Exact(arith, q, packageVolume);
            unitFrom("volume_unit");
        } else if (meter == "weight") {
            q = 0;
        }
        toVolumeStock();
    } else if (chargeMethod == "piece_day") {
        word = Utf8(u8"件");
        staged.SetChildValue("piece_stock", StockText(q));
    } else if (chargeMethod == "start_m2" || chargeMethod == "start_location") {
        const bool area = chargeMethod == "start_m2";
        word = area ? Utf8(u8"平方") : Utf8(u8"个");
        // Rent is charged as area or locations times time, so the incoming quantity is dropped. It
        // stays 0, and no stock text is staged, unless the rented figure is positive and the stop
        // date lies after the start.
        const INT64 rented = arith.Read(row, area ? "rent_area" : "rent_location", 4);
        const time_t start = DateTextToTime(GetParamValue(row, "rz_start_date"));
        const time_t stop = DateTextToTime(GetParamValue(row, "rz_stop_date"));
        q = 0;
        if (rented > 0 && start > 0 && stop > 0 && stop > start) {
            // `billed` has 4 decimals and counts both end days. Given the days of a month, it is
            // replaced by the prorated figure.
            INT64 billed = arith.Mul(CalendarDaysBetween(start, stop) + 1, 10000);
            if (monthDays != nullptr && *monthDays > 0) {
                bool overflow = false;
                billed = ProrateDaysByMonth(start, stop, *monthDays, &overflow);
                if (overflow)
                    arith.Fail();
            }
            staged.SetChildValue("monthly", FixedToString(FixedScaleDown(billed, 1), 3));
            // Two factors of 4 decimals give 8, so 2 are dropped to return to 6. Renting 12.5 for
            // 30 days gives 300000 * 125000 / 100 = 375000000, which is 375.
            q = arith.Fit(ScaleDown128(static_cast<__int128>(billed) * rented, 2));
            staged.SetChildValue(area ? "area_stock" : "location_stock", StockText(q));
        }
    } else if (chargeMethod == "t_day" || chargeMethod == "kg_day") {
        const bool tonnes = chargeMethod == "t_day";
        word = tonnes ? Utf8(u8"吨") : Utf8(u8"公斤");
        toWeight();
        // Pounds become kilograms first, so from here on "lb" is handled like "kg": for t_day it
        // is divided by 1000, for kg_day it is left as it is. 2000 lb gives about 0.907184 t.
        if (unit == "lb")
            q = arith.Truncate(static_cast<double>(q) * 0.45359237);
        if (tonnes)
            q = unit == "g" ? q / 1000000 : (unit == "kg" || unit == "lb") ? q / 1000 : q;
        else
            q = unit == "g" ? q / 1000 : unit == "t" ? arith.Mul(q, 1000) : q;
        staged.SetChildValue("weight_stock", StockText(q));
    } else if (chargeMethod == "packing_day") {
        const INT64 perPackage = arith.ReadWhole(row, "package_piece");
        // Rounds up whole pieces only, as the stored fees were computed.
        if (meter == "piece" && row->GetChild("package_piece") != nullptr && perPackage > 0) {
            const INT64 size = arith.Mul(perPackage, FEE_ONE);
            // With 10 pieces to a package, 25 pieces give (25 + 10 - 1) / 10, so 3 packages, while
            // 20.5 pieces give 29.5 / 10, so 2: the half piece starts no new package.
            if (size > 0)
                q = arith.Mul(arith.Sub(arith.Add(q, size), FEE_ONE) / size, FEE_ONE);
        }
    }
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return *quantity;
    }
    // `word` stays null for packing_day and for an unlisted method, and charge_unit then keeps its
    // old value.
    if (word != nullptr)
        row->SetChildValue("charge_unit", word);
    MergeStaged(row, staged);
    *quantity = q;
    return q;
}
