/*
 * Prices one stock line by handing its weight or volume to the shared fee engine. The rate's
 * charge type picks the measure, which is parsed, converted to tonnes or cubic metres and passed
 * on; the freight text that comes back is rescaled to the caller's precision. A numeric step that
 * fails ends in kOutOfRange with an empty fee.
 */
#include "Tavo/wms/transfers/TransferLinePricing.h"

#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/orders/RateItemFee.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"

namespace
{

// The engine writes its freight with eight decimals.
constexpr int kTransferEngineDecimals = 8;

} // namespace

TransferLinePrice PriceTransferLine(const CAPPParamItem& rate, const CAPPParamItem& line, int feeDecimals)
{
    TransferLinePrice price;
    const std::string chargeType = rate.GetChildValue("c_type");
    // Another charge type keeps the default kNoMeasure, which a caller can tell from a calculation
    // that failed.
    if (chargeType != "1" && chargeType != "2")
        return price;
    const bool byWeight = chargeType == "1";
    INT64 measure = 0;
    // Six decimals: "2.5" is read as 2500000.
    if (!ParseFixedPointChecked(line.GetChildValue(byWeight ? "weight" : "volume").c_str(), 6, measure)) {
        price.outcome = TransferLinePrice::kOutOfRange;
        return price;
    }
    const std::string unit = line.GetChildValue(byWeight ? "weight_unit" : "volume_unit");
    const bool converted =
        byWeight ? WeightToTonChecked(unit, measure, measure) : VolumeToM3Checked(unit, measure, measure);
    if (!converted) {
        price.outcome = TransferLinePrice::kOutOfRange;
        return price;
    }
    CAPPParamItem result;
    std::string notes;
    if (CalcRateItemFee(&result, &rate, &measure, &notes) == FEE_OUT_OF_RANGE) {
        price.outcome = TransferLinePrice::kOutOfRange;
        return price;
    }
    INT64 freight = 0;
    // The text is read at the engine's own precision first, then rescaled: "12.5" is 1250000000 at
    // eight decimals and 1250 at two.
    if (!ParseFixedPointChecked(result.GetChildValue("freight").c_str(), kTransferEngineDecimals, freight) ||
        !RescaleFixed(freight, kTransferEngineDecimals, feeDecimals, freight)) {
        price.outcome = TransferLinePrice::kOutOfRange;
        return price;
    }
    price.outcome = TransferLinePrice::kPriced;
    price.fee = FixedToString(freight, feeDecimals);
    return price;
}
