// Rate items: rounding, starting-quantity steps, bands and the starting fee.

#include "velmore/FeeTools.h"

#include <iterator>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"
#include "velmore/RateItemCore.h"

namespace
{

struct ResultNames {
    const char* freight;
    const char* price;
    const char* priceType;
    const char* startingPrice;
    const char* startingValue;
};

constexpr ResultNames kPlainNames = {"freight", "price", "price_type", "starting_price", "starting_value"};
constexpr ResultNames kReceivableNames = {"r_freight", "r_price", "r_price_type", "r_starting_price",
                                          "r_starting_value"};

const ResultNames& NamesFor(bool plainNames)
{
    return plainNames ? kPlainNames : kReceivableNames;
}

enum class RoundRule { Up, Down, Nearest };

struct RoundCode {
    const char* code;
    INT64 unit;
    RoundRule rule;
};

// The codes name one tenth of the unit they round to ("_01" rounds to whole units); the
// stored rates rely on that.
const RoundCode kRoundCodes[] = {
    {"ceil_01", 1000000, RoundRule::Up},       {"floor_01", 1000000, RoundRule::Down},
    {"round_01", 1000000, RoundRule::Nearest}, {"ceil_001", 100000, RoundRule::Up},
    {"floor_001", 100000, RoundRule::Down},    {"round_001", 100000, RoundRule::Nearest},
    {"ceil_1", 10000000, RoundRule::Up},       {"floor_1", 10000000, RoundRule::Down},
    {"round_1", 10000000, RoundRule::Nearest}, {"ceil_10", 100000000, RoundRule::Up},
    {"floor_10", 100000000, RoundRule::Down},  {"round_10", 100000000, RoundRule::Nearest},
};

INT64 RoundByUnit(CFeeArith& arith, INT64 q, INT64 unit, RoundRule rule)
{
    const INT64 whole = q / unit * unit;
    switch (rule) {
    case RoundRule::Up:
        return q - whole > 0 ? arith.Add(whole, unit) : q;
    case RoundRule::Down:
        return whole;
    case RoundRule::Nearest:
        return arith.Add(q, unit / 2) / unit * unit;
    }
    return q;
}

const char* const kStepValues[] = {"s_value1", "s_value2", "s_value3", "s_value4"};
const char* const kStepPrices[] = {"s_price1", "s_price2", "s_price3", "s_price4"};

const char* StepTableMessage()
{
    return "起步数量有误";
}

// The number of defined steps, or -1 when they leave a gap or do not rise strictly.
int CountSteps(CFeeArith& arith, const CAPPParamItem* rate, int decimals, INT64* bounds)
{
    int defined = 0;
    for (int k = 0; k < 4; ++k) {
        bounds[k] = arith.Read(rate, kStepValues[k], decimals);
        if (bounds[k] > 0 && ++defined != k + 1)
            return -1;
    }
    for (int k = 1; k < defined; ++k) {
        if (bounds[k] <= bounds[k - 1])
            return -1;
    }
    return defined;
}

// Runs a calculator on a staging tree so that an amount out of range writes nothing.
template <typename Calc> int RunStaged(CAPPParamItem* result, std::string* error, Calc calc)
{
    CFeeArith arith;
    CAPPParamItem staged;
    const int code = calc(arith, staged);
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return FEE_OUT_OF_RANGE;
    }
    MergeStaged(result, staged);
    return code;
}

} // namespace

const char* const kBandBounds[8] = {"range1", "range2", "range3", "range4",
                                    "range5", "range6", "range7", "range8"};
const char* const kBandPrices[8] = {"price1", "price2", "price3", "price4",
                                    "price5", "price6", "price7", "price8"};

INT64 RoundQuantityExact(CFeeArith& arith, INT64 quantity, const std::string& roundType,
                         const std::string& divider)
{
    for (const RoundCode& code : kRoundCodes) {
        if (roundType == code.code)
            return RoundByUnit(arith, quantity, code.unit, code.rule);
    }
    const bool up = roundType == "ceil_m";
    if (!up && roundType != "floor_m")
        return quantity;
    const INT64 d = arith.ReadText(divider, 6);
    if (d <= 0)
        return quantity;
    const INT64 rest = quantity % d;
    if (rest <= 0)
        return quantity;
    return up ? arith.Mul(quantity / d + 1, d) : quantity - rest;
}

int StepFeeExact(CFeeArith& arith, CAPPParamItem* out, bool plainNames, const CAPPParamItem* rate,
                 INT64 quantity, std::string* error)
{
    if (quantity <= 0) {
        out->SetChildValue("freight", "0");
        out->SetChildValue("starting_price", "0");
        return 0;
    }
    INT64 bounds[4] = {};
    const int defined = CountSteps(arith, rate, 6, bounds);
    if (defined < 0) {
        SetFeeError(error, StepTableMessage());
        return -1;
    }
    for (int k = 0; k < defined; ++k) {
        if (quantity < bounds[k]) {
            const ResultNames& names = NamesFor(plainNames);
            const std::string fee = GetParamValue(rate, kStepPrices[k]);
            out->SetChildValue(names.startingValue, GetParamValue(rate, kStepValues[k]));
            out->SetChildValue(names.freight, fee);
            out->SetChildValue(names.startingPrice, fee);
            return 1;
        }
    }
    return 0;
}

int RangeFeeExact(CFeeArith& arith, CAPPParamItem* out, bool plainNames, int qType, const CAPPParamItem* rate,
                  INT64 quantity, std::string* error)
{
    const ResultNames& names = NamesFor(plainNames);
    const INT64 price = arith.Read(rate, "price", 4);
    const INT64 startingPrice = arith.Read(rate, "starting_price", 2);
    const INT64 startingValue = arith.Read(rate, "starting_value", 6);
    const std::string startingPriceText = GetParamValue(rate, "starting_price");
    const std::string startingValueText = GetParamValue(rate, "starting_value");
    const std::string priceType = GetParamValue(rate, "price_type");
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;

    if (startingPrice > 0 && startingValue > 0 && quantity <= startingValue) {
        out->SetChildValue(names.freight, startingPriceText);
        out->SetChildValue(names.startingPrice, startingPriceText);
        out->SetChildValue(names.startingValue, startingValueText);
        return 0;
    }
    // The highest band whose bound the quantity has reached wins; bands need not be in order.
    for (int k = 7; k >= 0; --k) {
        const INT64 bound = arith.Read(rate, kBandBounds[k], 6);
        if (bound <= 0 || bound > quantity)
            continue;
        const std::string bandPrice = GetParamValue(rate, kBandPrices[k]);
        const INT64 amount = qType == 2
                                 ? arith.Fit(static_cast<__int128>(arith.ReadText(bandPrice, 4)) * quantity)
                                 : arith.ReadText(bandPrice, 10);
        if (arith.Failed())
            return FEE_OUT_OF_RANGE;
        out->SetChildValue(names.price, bandPrice);
        out->SetChildValue(names.freight, FixedToString(amount, 10));
        out->SetChildValue(names.priceType, priceType);
        // Only a negative band amount falls back to the starting price; the stored rates were
        // set up against this rule.
        if (startingPrice > 0 && startingValue == 0 && ScaleDown128(amount, 8) < 0) {
            out->SetChildValue(names.freight, startingPriceText);
            out->SetChildValue(names.startingPrice, startingPriceText);
            out->SetChildValue(names.startingValue, startingValueText);
        }
        return 0;
    }
    if (price <= 0) {
        SetFeeError(error, "没有找到合适的区间价");
        return FEE_OUT_OF_RANGE;
    }
    std::string fee;
    if (startingPrice > 0 && startingValue > 0 && startingValue < quantity) {
        const __int128 excess = static_cast<__int128>(quantity - startingValue) * price;
        fee = FixedToString(arith.Add(arith.Fit(ScaleDown128(excess, 8)), startingPrice), 2);
    } else {
        fee = FixedToString(arith.Fit(static_cast<__int128>(price) * quantity), 10);
    }
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    out->SetChildValue(names.price, GetParamValue(rate, "price"));
    out->SetChildValue(names.freight, fee);
    out->SetChildValue(names.priceType, priceType);
    out->SetChildValue(names.startingPrice, startingPriceText);
    out->SetChildValue(names.startingValue, startingValueText);
    return 0;
}

int UnitPriceFeeExact(CFeeArith& arith, CAPPParamItem* out, const CAPPParamItem* rate, INT64 quantity)
{
    const INT64 price = arith.Read(rate, "price", 2);
    // A fee beyond 64 bits is refused like any other: a later sum could not read it.
    const INT64 fee = arith.Fit(static_cast<__int128>(quantity) * price);
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    out->SetChildValue("price", GetParamValue(rate, "price"));
    out->SetChildValue("freight", FixedToString(fee, 8));
    return 0;
}

INT64 RoundQuantity(INT64 quantity, const std::string& roundType, const std::string& divider)
{
    CFeeArith arith;
    const INT64 rounded = RoundQuantityExact(arith, quantity, roundType, divider);
    return arith.Failed() ? quantity : rounded;
}

int CalcStepFee(CAPPParamItem* result, bool plainNames, const CAPPParamItem* rate, INT64 quantity,
                std::string* error)
{
    return RunStaged(result, error, [&](CFeeArith& arith, CAPPParamItem& staged) {
        return StepFeeExact(arith, &staged, plainNames, rate, quantity, error);
    });
}

int CalcRangeFee(CAPPParamItem* result, bool plainNames, int qType, const CAPPParamItem* rate, INT64 quantity,
                 std::string* error)
{
    return RunStaged(result, error, [&](CFeeArith& arith, CAPPParamItem& staged) {
        return RangeFeeExact(arith, &staged, plainNames, qType, rate, quantity, error);
    });
}

int CalcStartingExcessFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64 quantity)
{
    return RunStaged(result, nullptr, [&](CFeeArith& arith, CAPPParamItem& staged) {
        return StartingExcessFeeExact(arith, &staged, rate, quantity);
    });
}

int StartingExcessFeeExact(CFeeArith& arith, CAPPParamItem* out, const CAPPParamItem* rate, INT64 quantity)
{
    const INT64 startValue = arith.Read(rate, "s_value1", 6);
    const INT64 startFee = arith.Read(rate, "s_price1", 4);
    const INT64 price = arith.Read(rate, "price", 4);
    const INT64 base = startValue > 0 ? startFee : 0;
    INT64 fee = base;
    if (quantity > startValue) {
        const __int128 excess = static_cast<__int128>(price) * arith.Sub(quantity, startValue);
        fee = arith.Add(arith.Fit(ScaleDown128(excess, 6)), base);
    }
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    if (startValue > 0) {
        out->SetChildValue("starting_value", GetParamValue(rate, "s_value1"));
        out->SetChildValue("starting_price", GetParamValue(rate, "s_price1"));
    }
    out->SetChildValue("freight", FixedToString(fee, 4));
    return 0;
}

int CheckStepTable(const CAPPParamItem* rate, std::string* error)
{
    CFeeArith arith;
    INT64 bounds[4] = {};
    const int defined = CountSteps(arith, rate, 4, bounds);
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return FEE_OUT_OF_RANGE;
    }
    if (defined < 0) {
        SetFeeError(error, StepTableMessage());
        return FEE_OUT_OF_RANGE;
    }
    return 0;
}

int CalcRateRecordFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64* quantity, std::string* error)
{
    CFeeArith arith;
    CAPPParamItem staged;
    INT64 rounded = *quantity;
    int code = StepFeeExact(arith, &staged, true, rate, rounded, error);
    const std::string qType = GetParamValue(rate, "q_type");
    if (code == 1) {
        code = 0;
    } else if (qType == "1") {
        const std::string roundType = GetParamValue(rate, "round_type");
        if (!roundType.empty())
            rounded = RoundQuantityExact(arith, rounded, roundType, GetParamValue(rate, "divider"));
        // An invalid step table still prices by the unit price and reports -1.
        const int unitCode = UnitPriceFeeExact(arith, &staged, rate, rounded);
        code = unitCode != 0 ? unitCode : code;
    } else if (qType == "2" || qType == "3") {
        // The band code replaces the step code; the step message stays in *error.
        code = RangeFeeExact(arith, &staged, true, qType == "2" ? 2 : 3, rate, rounded, error);
    }
    if (arith.Failed()) {
        SetFeeError(error, FeeOutOfRangeMessage());
        return FEE_OUT_OF_RANGE;
    }
    MergeStaged(result, staged);
    *quantity = rounded;
    return code;
}
