#pragma once
// The transfer fee of one stock line from the source customer's rate row: by its weight in
// tonnes for a weight rate ("c_type" 1), by its volume in cubic metres for a volume rate ("2").

#include <string>

class CAPPParamItem;

struct TransferLinePrice {
    enum Outcome { kPriced, kNoMeasure, kOutOfRange } outcome = kNoMeasure;
    std::string fee; // the fee engine's freight at the fee precision; empty unless priced
};

// The line holds "weight", "weight_unit", "volume" and "volume_unit"; an amount that does not fit
// 64 bits anywhere on the way is out of range, never wrapped.
[[nodiscard]] TransferLinePrice PriceTransferLine(const CAPPParamItem& rate, const CAPPParamItem& line,
                                                  int feeDecimals);
