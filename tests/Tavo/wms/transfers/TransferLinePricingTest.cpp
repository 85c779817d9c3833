// A transfer line priced by the source customer's rate: by weight in tonnes or volume in cubic
// metres as the rate says, nothing for another charge kind, and an amount past 64 bits reported,
// never wrapped.

#include "Tavo/wms/transfers/TransferLinePricing.h"

#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

void TransferRate(CAPPParamItem& rate, const char* chargeType, const char* price)
{
    for (const auto& [name, value] :
         {std::pair{"f_type", "13"}, std::pair{"fee_name", "transfer_fee"}, std::pair{"c_type", chargeType},
          std::pair{"q_type", "1"}, std::pair{"price", price}, std::pair{"box_type", ""},
          std::pair{"round_type", ""}, std::pair{"divider", ""}})
        rate.AddChild(name, value);
}

void StockLine(CAPPParamItem& line, const char* weight, const char* weightUnit, const char* volume,
               const char* volumeUnit)
{
    line.AddChild("weight", weight);
    line.AddChild("weight_unit", weightUnit);
    line.AddChild("volume", volume);
    line.AddChild("volume_unit", volumeUnit);
}

} // namespace

TEST(TransferLinePricingTest, TheRateKindChoosesTheMeasureAndItsUnit)
{
    struct Case {
        const char* chargeType;
        const char* price;
        const char* weight;
        const char* weightUnit;
        const char* volume;
        const char* volumeUnit;
        TransferLinePrice::Outcome outcome;
        const char* fee;
    };
    const Case cases[] = {
        {"1", "6", "500", "kg", "9", "m3", TransferLinePrice::kPriced, "3"},
        {"1", "6", "2", "t", "9", "m3", TransferLinePrice::kPriced, "12"},
        {"1", "6", "250000", "g", "9", "m3", TransferLinePrice::kPriced, "1.5"},
        {"2", "8", "500", "kg", "250000", "cm3", TransferLinePrice::kPriced, "2"},
        {"2", "8", "500", "kg", "1.5", "m3", TransferLinePrice::kPriced, "12"},
        // Any other kind leaves both fee fields empty.
        {"3", "8", "500", "kg", "1.5", "m3", TransferLinePrice::kNoMeasure, ""},
        {"", "8", "500", "kg", "1.5", "m3", TransferLinePrice::kNoMeasure, ""},
        // Too large to hold at six decimals, or to multiply: reported, not wrapped.
        {"1", "6", "99999999999999999999", "t", "0", "m3", TransferLinePrice::kOutOfRange, ""},
        {"1", "999999999999", "9000000000000", "t", "0", "m3", TransferLinePrice::kOutOfRange, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chargeType) + " " + c.weight + c.weightUnit + " " + c.volume +
                     c.volumeUnit);
        CAPPParamItem rate;
        CAPPParamItem line;
        TransferRate(rate, c.chargeType, c.price);
        StockLine(line, c.weight, c.weightUnit, c.volume, c.volumeUnit);
        const TransferLinePrice price = PriceTransferLine(rate, line, 2);
        EXPECT_EQ(price.outcome, c.outcome);
        EXPECT_EQ(price.fee, c.fee);
    }
}
