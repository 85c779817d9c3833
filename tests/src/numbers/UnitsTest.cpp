/*
 * Checks conversions of weights and volumes, first for single integers and then for whole records.
 * The converters named with To take the unit of the value, those named with From take the unit
 * wanted, and ConvertWeightUnit and ConvertVolumeUnit take both. ConvertRecordUnits works on a
 * record of named text fields: it changes the first record in place to the units named by the
 * second and can also fill in missing per-item values from it.
 */
#include "src/numbers/Units.h"

#include <gtest/gtest.h>

#include <string>

#include "src/params/ParamItem.h"

TEST(Units, ConvertsWeightsIntoAUnit)
{
    using Fn = INT64 (*)(std::string_view, INT64);
    struct Case {
        const char* name;
        Fn convert;
        const char* unit;
        INT64 value;
        INT64 result;
    };
    // Metric steps down round half up, so 1500 g is 2 kg and 1499 g is 1 kg. Conversions into
    // pounds are cut: 1000000 kg are 2204622.6 pounds and give 2204622. For an unknown unit the
    // ton converter returns the value unchanged, while the other three return 0.
    const Case cases[] = {
        {"kg", WeightToKg, "g", 1500, 2},
        {"kg", WeightToKg, "g", 1499, 1},
        {"kg", WeightToKg, "lb", 1000000, 453592},
        {"kg", WeightToKg, "t", 3, 3000},
        {"kg", WeightToKg, "kg", 7, 7},
        {"g", WeightToGram, "lb", 1000, 453592},
        {"g", WeightToGram, "kg", 2, 2000},
        {"g", WeightToGram, "t", 2, 2000000},
        {"lb", WeightToPound, "kg", 1000000, 2204622},
        {"lb", WeightToPound, "g", 1000000000, 2204622},
        {"lb", WeightToPound, "t", 1000, 2204622},
        {"lb", WeightToPound, "lb", 5, 5},
        {"t", WeightToTon, "kg", 1500, 2},
        {"t", WeightToTon, "g", 1500000, 2},
        {"t", WeightToTon, "lb", 1000000, 454},
        {"t", WeightToTon, "t", 9, 9},
        // An unknown unit of the value.
        {"kg", WeightToKg, "oz", 7, 0},
        {"g", WeightToGram, "oz", 7, 0},
        {"lb", WeightToPound, "oz", 7, 0},
        {"t", WeightToTon, "oz", 7, 7},
        {"kg", WeightToKg, "KG", 7, 0}, // units are case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.unit, c.value), c.result) << c.name << " from " << c.unit << " " << c.value;
}

TEST(Units, ConvertsVolumesIntoAUnit)
{
    EXPECT_EQ(VolumeToM3("cm3", 1500000), 2);
    EXPECT_EQ(VolumeToM3("dm3", 1500), 2);
    // The unknown unit passes through unchanged here, as it does in WeightToTon, but gives 0 in
    // the two smaller volume units.
    EXPECT_EQ(VolumeToM3("l", 7), 7);
    EXPECT_EQ(VolumeToDm3("cm3", 2500), 3);
    EXPECT_EQ(VolumeToDm3("m3", 2), 2000);
    EXPECT_EQ(VolumeToDm3("l", 7), 0);
    EXPECT_EQ(VolumeToCm3("m3", 2), 2000000);
    EXPECT_EQ(VolumeToCm3("dm3", 2), 2000);
    EXPECT_EQ(VolumeToCm3("l", 7), 0);
}

TEST(Units, ConvertersOutOfAFixedUnitMatchTheConvertersInto)
{
    // Only known units are listed, because the two families differ on unknown ones: WeightFromKg
    // gives 0 for "oz", while ConvertWeightUnit returns the value as it was.
    const char* weights[] = {"g", "kg", "t", "lb"};
    const INT64 values[] = {1, 1500, 1000000, 123456789};
    // Every target is paired with every fixed unit, including itself, so the case without any
    // conversion is covered too.
    for (const char* target : weights) {
        for (INT64 v : values) {
            EXPECT_EQ(WeightFromGram(target, v), ConvertWeightUnit("g", target, v)) << target;
            EXPECT_EQ(WeightFromKg(target, v), ConvertWeightUnit("kg", target, v)) << target;
            EXPECT_EQ(WeightFromTon(target, v), ConvertWeightUnit("t", target, v)) << target;
            EXPECT_EQ(WeightFromPound(target, v), ConvertWeightUnit("lb", target, v)) << target;
        }
    }
    EXPECT_EQ(WeightFromKg("lb", 1000000), WeightToPound("kg", 1000000));
    EXPECT_EQ(WeightFromPound("kg", 1000000), WeightToKg("lb", 1000000));
    EXPECT_EQ(WeightFromKg("oz", 5), 0);
    EXPECT_EQ(VolumeFromCm3("m3", 1500000), 2);
    EXPECT_EQ(VolumeFromDm3("cm3", 2), 2000);
    EXPECT_EQ(VolumeFromM3("dm3", 2), 2000);
    EXPECT_EQ(VolumeFromM3("l", 2), 0);
}

TEST(Units, ConvertsBetweenTwoUnits)
{
    EXPECT_EQ(ConvertWeightUnit("kg", "kg", 12), 12);
    EXPECT_EQ(ConvertWeightUnit("kg", "t", 1500), 2);
    EXPECT_EQ(ConvertWeightUnit("kg", "oz", 1500), 1500);
    EXPECT_EQ(ConvertVolumeUnit("m3", "m3", 12), 12);
    EXPECT_EQ(ConvertVolumeUnit("m3", "cm3", 2), 2000000);
    EXPECT_EQ(ConvertVolumeUnit("m3", "l", 2), 2);
    // ConvertVolume takes the target unit first and the source second, the reverse of
    // ConvertVolumeUnit: this turns 2 m3 into 2000 dm3.
    EXPECT_EQ(ConvertVolume("dm3", "m3", 2), 2000);
    EXPECT_EQ(ConvertVolume("l", "m3", 2), 0);
}

namespace
{

// Builds a flat record with one child per pair, in the order given. The caller owns the result.
std::unique_ptr<CAPPParamItem> MakeRecord(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    auto record = std::make_unique<CAPPParamItem>();
    for (const auto& [name, value] : fields)
        record->AddChild(name, value);
    return record;
}

} // namespace

TEST(Units, ConvertsARecordIntoTheTargetUnits)
{
    auto record = MakeRecord({{"weight_unit", "kg"},
                              {"weight", "1500"},
                              {"item_weight", "2.5"},
                              {"item_gross", "3"},
                              {"item_tare", "-1"},
                              {"volume_unit", "m3"},
                              {"item_volume", "0.5"},
                              {"volume", "2"}});
    auto target = MakeRecord({{"weight_unit", "t"}, {"volume_unit", "dm3"}});
    // Records are converted as decimal texts and keep their fractions: 2.5 kg becomes 0.0025 t,
    // where the integer converters above would round to 0.
    ConvertRecordUnits(*record, *target);
    EXPECT_EQ(GetParamValue(record.get(), "weight"), "1.5");
    EXPECT_EQ(GetParamValue(record.get(), "item_weight"), "0.0025");
    EXPECT_EQ(GetParamValue(record.get(), "item_gross"), "0.003");
    EXPECT_EQ(GetParamValue(record.get(), "item_tare"), "-1"); // negative values stay
    // The label has to change together with the values, or a second conversion would start from
    // the wrong unit.
    EXPECT_EQ(GetParamValue(record.get(), "weight_unit"), "t");
    EXPECT_EQ(GetParamValue(record.get(), "item_volume"), "500");
    EXPECT_EQ(GetParamValue(record.get(), "volume"), "2000");
    EXPECT_EQ(GetParamValue(record.get(), "volume_unit"), "dm3");
}

TEST(Units, RecordWithoutAUnitIsOnlyLabelled)
{
    // Without a weight_unit there is nothing to convert from, so 1500 stays 1500 and only takes
    // the target's label.
    auto record = MakeRecord({{"weight", "1500"}, {"item_weight", "2"}, {"item_volume", "1"}});
    auto target = MakeRecord({{"weight_unit", "t"}, {"volume_unit", "m3"}});
    ConvertRecordUnits(*record, *target);
    EXPECT_EQ(GetParamValue(record.get(), "weight"), "1500");
    EXPECT_EQ(GetParamValue(record.get(), "weight_unit"), "t");
    EXPECT_EQ(GetParamValue(record.get(), "volume_unit"), "m3");
}

TEST(Units, RecordInAnUnknownUnitKeepsItsValues)
{
    // An unknown source unit has no factor, so the numbers must stay as they are and not drop to 0
    // as in WeightToKg.
    auto record = MakeRecord({{"weight_unit", "oz"}, {"weight", "16"}, {"item_weight", "1"}});
    auto target = MakeRecord({{"weight_unit", "kg"}});
    ConvertRecordUnits(*record, *target);
    EXPECT_EQ(GetParamValue(record.get(), "weight"), "16");
    EXPECT_EQ(GetParamValue(record.get(), "item_weight"), "1");
}

TEST(Units, EmptyTargetUnitOnlyFillsMissingPerItemValues)
{
    // Empty, zero and non-numeric texts all count as missing and are filled from the target. The
    // tare of 2 is a real value and stays.
    auto record = MakeRecord({{"weight_unit", "kg"},
                              {"weight", "1500"},
                              {"item_weight", ""},
                              {"item_gross", "0"},
                              {"item_tare", "2"},
                              {"item_volume", "abc"}});
    // This record names no units, so weight and weight_unit of the first one remain untouched.
    auto target = MakeRecord(
        {{"item_weight", "1.2"}, {"item_gross", "1.5"}, {"item_tare", "0.3"}, {"item_volume", "0.8"}});
    ConvertRecordUnits(*record, *target);
    EXPECT_EQ(GetParamValue(record.get(), "weight"), "1500");
    EXPECT_EQ(GetParamValue(record.get(), "weight_unit"), "kg");
    EXPECT_EQ(GetParamValue(record.get(), "item_weight"), "1.2");
    EXPECT_EQ(GetParamValue(record.get(), "item_gross"), "1.5");
    EXPECT_EQ(GetParamValue(record.get(), "item_tare"), "2");
    EXPECT_EQ(GetParamValue(record.get(), "item_volume"), "0.8");

    // A record with its own item weight keeps all three.
    auto own = MakeRecord({{"item_weight", "3"}, {"item_gross", ""}});
    ConvertRecordUnits(*own, *target);
    EXPECT_EQ(GetParamValue(own.get(), "item_weight"), "3");
    // The gross weight stays empty although the target offers 1.5, because the record's own
    // item_weight blocks the filling of the whole weight group.
    EXPECT_EQ(GetParamValue(own.get(), "item_gross"), "");
}
