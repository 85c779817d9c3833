// A transport-order goods line's share of its waybill's fees, and the fee total of a transport
// order.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"

namespace
{

// The leading numeric part of a text; empty, non-numeric or non-finite reads as 0.
double ReadDouble(const CAPPParamItem* record, const char* field)
{
    const std::string text = GetParamValue(record, field);
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod also accepts "inf" and "nan", so the value is filtered here before it can reach a
    // ratio or a share.
    return std::isfinite(value) ? value : 0.0;
}

// "%8.2f" tidied: 33.333 is "33.33", 100 is "100", and a share that prints as 0.00 is empty.
std::string ShareText(double share)
{
    if (!std::isfinite(share))
        return "";
    // The first snprintf only measures: a large double can print with hundreds of digits, so the
    // buffer is sized from the text plus its terminating zero.
    std::vector<char> buffer(static_cast<size_t>(std::snprintf(nullptr, 0, "%8.2f", share)) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%8.2f", share);
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

// A weight or volume counts when it reads as more than 0 with 4 decimals.
bool ReadsPositive(const CAPPParamItem* line, const char* field)
{
    INT64 value = 0;
    if (ParseFixedPointChecked(GetParamValue(line, field).c_str(), 4, value))
        return value > 0;
    return ReadDouble(line, field) > 0;
}

const char* const kTransportOrderFees[] = {
    "delivery_fee", "loading_fee",    "unloading_fee", "forklift_fee",     "detention_fee",
    "landing_fee",  "premium_amount", "customs_fee",   "warehouse_in_fee", "park_fee",
    "road_fee",     "meals",          "repair_fee",    "fuel_fee",         "hotel_fee",
    "subsidy",      "fine",           "advanced_fee",  "freight"};

} // namespace

// Scales both fees by the line's part of the whole. With split_type "piece", r_piece 3, piece 12
// and total_fee 100 the ratio is 0.25 and s_total_fee becomes "25". Nothing caps the ratio at 1. A
// whole that is not above 0 writes both shares as empty text, which replaces any earlier share.
void SplitLineFee(CAPPParamItem* line)
{
    const std::string type = GetParamValue(line, "split_type");
    double ratio = 0;
    bool valid = true;
    if (type == "piece") {
        const int pieces = AtoiClamp(GetParamValue(line, "piece").c_str());
        valid = pieces > 0;
        if (valid)
            ratio = static_cast<double>(AtoiClamp(GetParamValue(line, "r_piece").c_str())) / pieces;
    } else if (type == "weight" || type == "volume") {
        const bool byWeight = type == "weight";
        const char* whole = byWeight ? "weight" : "volume";
        // Checked before the division below, so that a whole of 0 gives empty shares instead of an
        // infinite or undefined ratio.
        valid = ReadsPositive(line, whole);
        if (valid)
            ratio = ReadDouble(line, byWeight ? "r_weight" : "r_volume") / ReadDouble(line, whole);
    } else {
        // Any other split_type takes the full total_fee over as text, without formatting, and
        // leaves s_real_total_fee as it was.
        line->SetChildValue("s_total_fee", GetParamValue(line, "total_fee"));
        return;
    }
    line->SetChildValue("s_total_fee", valid ? ShareText(ReadDouble(line, "total_fee") * ratio) : "");
    line->SetChildValue("s_real_total_fee",
                        valid ? ShareText(ReadDouble(line, "real_total_fee") * ratio) : "");
}

// Adds the listed fees with 2 decimals. total_fee is not in the list itself, so summing the same
// order again gives the same total.
int SumTransportOrderFees(CAPPParamItem* order)
{
    CFeeArith arith;
    INT64 total = 0;
    for (const char* field : kTransportOrderFees)
        total = arith.Add(total, arith.Read(order, field, 2));
    // Asked once after the loop and before the write, so an order whose sum failed keeps its old
    // total_fee.
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    order->SetChildValue("total_fee", FixedToString(total, 2));
    return 0;
}
