#include "velmore/FeeUnits.h"

#include "src/numbers/Units.h"

namespace
{

const FeeUnit kFeeWeightUnits[] = {{"t", WeightToTonChecked, PriceToPerTonChecked},
                                   {"kg", WeightToKgChecked, PriceToPerKgChecked},
                                   {"g", WeightToGramChecked, PriceToPerGramChecked},
                                   {"lb", WeightToPoundChecked, PriceToPerPoundChecked}};
const FeeUnit kFeeVolumeUnits[] = {{"m3", VolumeToM3Checked, PriceToPerM3Checked},
                                   {"dm3", VolumeToDm3Checked, PriceToPerDm3Checked},
                                   {"cm3", VolumeToCm3Checked, PriceToPerCm3Checked}};

template <size_t N> const FeeUnit* FindFeeUnit(const FeeUnit (&table)[N], std::string_view unit)
{
    for (const FeeUnit& entry : table) {
        if (entry.unit == unit)
            return &entry;
    }
    return nullptr;
}

} // namespace

const FeeUnit* FindWeightUnit(std::string_view unit)
{
    return FindFeeUnit(kFeeWeightUnits, unit);
}

const FeeUnit* FindVolumeUnit(std::string_view unit)
{
    return FindFeeUnit(kFeeVolumeUnits, unit);
}
