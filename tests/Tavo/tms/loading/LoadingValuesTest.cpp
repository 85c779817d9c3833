// The values the workbench computes on its own: the goods item a load sends, the loaded totals
// with their units and the fill of a bar.

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/loading/DispatchVehicle.h"
#include "Tavo/tms/loading/RelateGoodsItem.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks calculations that need neither a window nor the service: building the goods item from a
// record, adding up loaded weights, the percentage of a bar and reading capacities. Records are
// filled field by field as text, the way the code under test reads them. The item's children are
// flattened to "name=value" texts, so one comparison covers which fields are sent, their values
// and their order.
std::vector<std::string> ChildrenOf(const CAPPParamItem& item)
{
    std::vector<std::string> names;
    for (const auto& child : item.children)
        names.push_back(child->name + "=" + child->value);
    return names;
}

struct GoodsItemCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> fields;
    // The complete list of children, so a field that is wrongly sent fails the case just like a
    // missing one.
    std::vector<std::string> sent;
};

class GoodsItem : public ::testing::TestWithParam<GoodsItemCase>
{
};

struct LoadCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> weights; // r_weight, unit_of_weight
    double tonnes;
};

class LoadedWeight : public ::testing::TestWithParam<LoadCase>
{
};

} // namespace

TEST_P(GoodsItem, CarriesOnlyWhatTheLoadNeedsInItsOrder)
{
    CRZTable goods;
    for (const auto& [name, value] : GetParam().fields)
        goods.SetValue(name, value);
    // The builder returns a plain pointer that the caller must free, hence the unique_ptr.
    const std::unique_ptr<CAPPParamItem> item(BuildRelateGoodsItem(goods));
    EXPECT_EQ(item->name, "item");
    EXPECT_EQ(ChildrenOf(*item), GetParam().sent);
}

// Ids are sent only when they are positive numbers, so "0", "x1" and "-4" stay out. r_remark and
// iseq are sent even when the record lacks them. An empty r_cost is sent if the record has the
// field, while an empty split_type is dropped. The order is the builder's own: is_truck_delivery
// comes before r_remark although it was set later.
INSTANTIATE_TEST_SUITE_P(
    Records, GoodsItem,
    ::testing::Values(
        GoodsItemCase{"AWaitingWaybill",
                      {{"shipping_order_id", "65001"},
                       {"r_piece", "12"},
                       {"r_weight", "1200"},
                       {"r_volume", "4.2"},
                       {"dest_station_name", "A"},
                       {"unit_of_weight", "kg"},
                       {"iseq", "3"},
                       {"number", "HZ1"}},
                      {"shipping_order_id=65001", "r_piece=12", "r_weight=1200", "r_volume=4.2",
                       "dest_station_name=A", "unit_of_weight=kg", "r_remark=", "iseq=3"}},
        GoodsItemCase{
            "IdsThatAreNoIdsStayOut",
            {{"id", "0"}, {"shipping_order_id", "x1"}, {"shipping_order_state_id", "-4"}, {"split_type", ""}},
            {"r_remark=", "iseq="}},
        GoodsItemCase{"ASavedSplitPartWithItsCost",
                      {{"id", "82001"},
                       {"shipping_order_id", "65002"},
                       {"shipping_order_state_id", "7"},
                       {"split_type", "piece"},
                       {"r_cost", ""},
                       {"r_remark", "half"},
                       {"is_truck_delivery", "1"}},
                      {"id=82001", "shipping_order_id=65002", "shipping_order_state_id=7", "split_type=piece",
                       "r_cost=", "is_truck_delivery=1", "r_remark=half", "iseq="}}),
    [](const ::testing::TestParamInfo<GoodsItemCase>& info) { return std::string(info.param.name); });

TEST_P(LoadedWeight, SumsInTonnesAtFourDecimals)
{
    CDispatchVehicle vehicle;
    for (const auto& [weight, unit] : GetParam().weights) {
        auto* goods = new CRZTable;
        goods->SetValue("r_weight", weight);
        goods->SetValue("unit_of_weight", unit);
        vehicle.m_goods.AddTable(goods);
    }
    // The total is not kept up as goods are added; it has to be summed after the last row is in.
    vehicle.SumGoods();
    EXPECT_DOUBLE_EQ(vehicle.m_loadedWeight, GetParam().tonnes);
}

// 999 g is 0.000999 t and rounds to 0.001, and 1000 lb gives 0.4536. Units are compared with case,
// so "KG" is not taken as kilograms: the 2 counts as tonnes, as does the 1.5 without a unit, which
// makes 3.5.
INSTANTIATE_TEST_SUITE_P(
    Units, LoadedWeight,
    ::testing::Values(LoadCase{"Kilograms", {{"999", "kg"}}, 0.999},
                      LoadCase{"GramsRoundToFourDecimals", {{"999", "g"}}, 0.001},
                      LoadCase{"Pounds", {{"1000", "lb"}}, 0.4536},
                      LoadCase{"UnitsCompareExactly", {{"2", "KG"}, {"1.5", ""}}, 3.5},
                      LoadCase{"EmptyWeightAddsNothing", {{"", "kg"}, {"0.1", "t"}}, 0.1},
                      // Ten rows of 0.1 t are exactly one tonne, not 0.9999999.
                      LoadCase{"ManySmallRowsStayExact",
                               {{"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"},
                                {"100", "kg"}},
                               1.0}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The percentage is cut, not rounded: 9.99 of 10 gives 99, and 0.099 of 10 gives 0. A maximum of 0
// yields 0 instead of a division, an overload stops at 100 and a negative load at 0.
TEST(FillBar, ShowsWholePercentsWithinTheBar)
{
    const struct {
        double loaded, maximum;
        int percent;
    } cases[] = {{5, 0, 0}, {12.5, 10, 100}, {9.99, 10, 99}, {0.099, 10, 0}, {-1, 10, 0}, {2.5, 10, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(FillPercent(c.loaded, c.maximum), c.percent) << c.loaded << "/" << c.maximum;
}

TEST(DispatchVehicle, ReadsItsCapacitiesAsTheCLibraryReadsNumbers)
{
    CDispatchVehicle vehicle;
    vehicle.m_record.SetValue("max_weight", "10t");
    vehicle.m_record.SetValue("max_volume", "big");
    // Capacities are taken from the record only by this call. Leading digits count and the rest is
    // ignored, so "10t" gives 10, while "big" has none and gives 0.
    vehicle.ReadCapacities();
    EXPECT_DOUBLE_EQ(vehicle.m_maxWeight, 10.0);
    EXPECT_DOUBLE_EQ(vehicle.m_maxVolume, 0.0);
    // Being saved depends on the id in the record: capacities alone do not make it so, and setting
    // the id is enough without another read.
    EXPECT_FALSE(vehicle.IsSaved());
    vehicle.m_record.SetValue("id", "72001");
    EXPECT_TRUE(vehicle.IsSaved());
}
