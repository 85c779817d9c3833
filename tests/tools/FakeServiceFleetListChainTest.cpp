// The company's fleets in the stand-in's one set of books: a fleet entered, renamed and deleted
// through the fleet list's paths is what the list, the fleet picker's query and a waybill's
// assignment read next; each refusal leaves the fleets as they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_list_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// The fleet list as the page asks it, and the picker's query by a part of the name.
constexpr const char* kList =
    R"({"shipping_order_state":"waiting","department_id":"12","offset":"0","rows":"40"})";

std::vector<std::string> Names(FakeService& fake, const std::string& json = kList)
{
    return Listed(*Ask(fake, "/api/queryFleet", json), "fleet_name");
}

TEST(FakeServiceFleetList, AFleetEnteredRenamedAndDeletedIsWhatEveryReaderFindsNext)
{
    FakeService fake;
    const auto entered =
        Ask(fake, "/api/insertFleet",
            U8(u8R"({"items":[{"id":"","department_id":"12","fleet_name":"绍兴专线车队"}]})"));
    ASSERT_EQ(entered->GetChildValue("code"), "0") << entered->ToJson();
    const std::string id = Listed(*entered, "id").front();
    EXPECT_EQ(id, "41");
    EXPECT_EQ(Names(fake), (std::vector<std::string>{U8(u8"杭州一车队"), U8(u8"宁波快运车队"),
                                                     U8(u8"城配二队"), U8(u8"绍兴专线车队")}));
    const auto one = Ask(fake, "/api/queryFleet", R"({"id":")" + id + R"("})");
    EXPECT_EQ(one->GetChildValue("total"), "1");
    EXPECT_EQ(Listed(*one, "department_id"), std::vector<std::string>{"12"});
    EXPECT_EQ(Names(fake, U8(u8R"({"fleet_name":"绍兴"})")), std::vector<std::string>{U8(u8"绍兴专线车队")});

    // A waybill assigned to it carries its name.
    ASSERT_EQ(Ask(fake, "/api/assignRZSOrder", R"({"items":[{"id":"61004","fleet_id":")" + id + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    const auto waybill = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"61004"})");
    EXPECT_EQ(Listed(*waybill, "fleet_name"), std::vector<std::string>{U8(u8"绍兴专线车队")});

    // Renamed, it keeps its id; the old name is found no more.
    const auto renamed =
        Ask(fake, "/api/updateFleet", U8(u8R"({"items":[{"id":"41","fleet_name":"绍兴柯桥车队"}]})"));
    ASSERT_EQ(renamed->GetChildValue("code"), "0") << renamed->ToJson();
    EXPECT_EQ(Listed(*renamed, "department_id"), std::vector<std::string>{"12"});
    EXPECT_EQ(Names(fake, U8(u8R"({"fleet_name":"绍兴"})")), std::vector<std::string>{U8(u8"绍兴柯桥车队")});

    // Deleted, it is gone from the list, and a waybill can no longer be assigned to it.
    const auto removed = Ask(fake, "/api/deleteFleet", R"({"items":[{"id":"41"},{"id":"33"}]})");
    ASSERT_EQ(removed->GetChildValue("code"), "0") << removed->ToJson();
    EXPECT_EQ(Listed(*removed, "is_deleted"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Names(fake), (std::vector<std::string>{U8(u8"杭州一车队"), U8(u8"宁波快运车队")}));
    EXPECT_EQ(Ask(fake, "/api/assignRZSOrder", R"({"items":[{"id":"61004","fleet_id":"41"}]})")
                  ->GetChildValue("code"),
              "404");
    // The next fleet is numbered on, not given the deleted one's id again.
    const auto next =
        Ask(fake, "/api/insertFleet", U8(u8R"({"items":[{"department_id":"12","fleet_name":"城配三队"}]})"));
    EXPECT_EQ(Listed(*next, "id"), std::vector<std::string>{"42"});
}

TEST(FakeServiceFleetList, EveryNewStandInStartsFromTheSampleFleets)
{
    std::vector<std::string> samples;
    {
        FakeService first;
        samples = Names(first);
        ASSERT_EQ(Ask(first, "/api/insertFleet", U8(u8R"({"items":[{"fleet_name":"城配三队"}]})"))
                      ->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/deleteFleet", R"({"items":[{"id":"31"}]})")->GetChildValue("code"), "0");
        ASSERT_NE(Names(first), samples);
    }
    FakeService second;
    EXPECT_EQ(Names(second), samples);
}

// 31 to 33 are the sample fleets.
const StoreRefusal kFleetRefusals[] = {
    {"RenamingAnUnknownFleet", "/api/updateFleet",
     R"({"items":[{"id":"32","fleet_name":"A"},{"id":"39","fleet_name":"B"}]})", "404", "39"},
    {"DeletingAnUnknownFleet", "/api/deleteFleet", R"({"items":[{"id":"31"},{"id":"39"}]})", "404", "39"},
    {"EnteringAFleetWithoutItsName", "/api/insertFleet",
     R"({"items":[{"fleet_name":"A"},{"department_id":"12"}]})", "400"},
    {"EmptyingAFleetsName", "/api/updateFleet", R"({"items":[{"id":"31","fleet_name":""}]})", "400"},
    {"ChangingAFleetWithoutItsId", "/api/updateFleet", R"({"items":[{"fleet_name":"A"}]})", "400"},
    {"SavingNoFleet", "/api/insertFleet", R"({"items":[]})", "400"},
};

class FleetRefusal : public testing::TestWithParam<StoreRefusal>
{
};

TEST_P(FleetRefusal, IsInTheServicesMannerAndChangesNoFleet)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), {{"/api/queryFleet", "{}", {"id", "fleet_name"}}});
}

INSTANTIATE_TEST_SUITE_P(Kinds, FleetRefusal, testing::ValuesIn(kFleetRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace fleet_list_chain_test
