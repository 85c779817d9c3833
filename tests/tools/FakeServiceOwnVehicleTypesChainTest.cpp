// A branch's own vehicle types are one table: the list the options dialog saves, in its order, is
// what the branch's look-ups read next, another branch's list is its own, and a refused save
// leaves the stored list as it was.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace own_vehicle_types_chain_test
{

// The bytes of a u8 literal seen as plain chars, so the Chinese names stay UTF-8 whatever encoding
// the compiler gives narrow literals. Nothing is copied.
const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The names come back in the order of the reply, from its first 100 rows. A reply without "items"
// also reads as an empty list, so an empty result alone does not tell a failed query from a branch
// with no types.
std::vector<std::string> TypesRead(FakeService& fake, const std::string& department)
{
    const auto reply = Ask(fake, "/api/queryMyVehicleType",
                           R"({"department_id":")" + department + R"(","offset":"0","rows":"100"})");
    std::vector<std::string> read;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            read.push_back(item->GetChildValue("vehicle_type"));
    return read;
}

// The types are pasted in as ready JSON objects parted by commas, with no escaping, so a case can
// pass a malformed row.
std::string Save(const std::string& department, const std::string& types)
{
    return R"({"items":[{"department_id":")" + department + R"(","vehicle_types":[)" + types + "]}]}";
}

TEST(FakeServiceOwnVehicleTypesChain, TheListSavedForABranchIsWhatItsLookUpsReadInTheSavedOrder)
{
    FakeService fake;
    const std::vector<std::string> samples{U8(u8"4.2米厢式"), U8(u8"9.6米高栏")};
    // Branch 12 starts empty, so what it reads later can only come from the saves below.
    ASSERT_EQ(TypesRead(fake, "7"), samples);
    ASSERT_TRUE(TypesRead(fake, "12").empty());
    // The rows are sent against their seq: 17.5米平板 comes first with seq 2, 金杯面包 second with seq 1.
    // Reading 金杯面包 first shows that seq sets the order, not the place in the request.
    const auto saved = Ask(
        fake, "/api/updateMyVehicleType",
        Save("12", U8(u8R"({"vehicle_type":"17.5米平板","seq":"2"},{"vehicle_type":"金杯面包","seq":"1"})")));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    EXPECT_EQ(TypesRead(fake, "12"), (std::vector<std::string>{U8(u8"金杯面包"), U8(u8"17.5米平板")}));
    EXPECT_EQ(TypesRead(fake, "7"), samples);
    // A list saved again replaces the one kept.
    ASSERT_EQ(
        Ask(fake, "/api/updateMyVehicleType", Save("12", U8(u8R"({"vehicle_type":"6.8米厢式","seq":"1"})")))
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(TypesRead(fake, "12"), std::vector<std::string>{U8(u8"6.8米厢式")});
}

TEST(FakeServiceOwnVehicleTypesChain, AListWithATypeUnfitToStoreIsRefusedWholeAndChangesNothing)
{
    const std::string good = U8(u8R"({"vehicle_type":"金杯面包","seq":"1"})");
    // The last two cases put a good row before the bad one, so a save that stored row by row would
    // leave 金杯面包 behind in branch 7.
    const struct {
        const char* what;
        std::string json;
    } refused[] = {
        {"no list", R"({"items":[]})"},
        {"no branch", Save("", good)},
        {"no types", R"({"items":[{"department_id":"7"}]})"},
        {"a type without its name", Save("7", good + R"(,{"seq":"2"})")},
        {"a type the service's list does not hold",
         Save("7", good + U8(u8R"(,{"vehicle_type":"飞艇","seq":"2"})"))},
    };
    for (const auto& save : refused) {
        SCOPED_TRACE(save.what);
        FakeService fake;
        const auto answer = Ask(fake, "/api/updateMyVehicleType", save.json);
        EXPECT_NE(answer->GetChildValue("code"), "0") << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty());
        EXPECT_EQ(TypesRead(fake, "7"), (std::vector<std::string>{U8(u8"4.2米厢式"), U8(u8"9.6米高栏")}));
    }
}

} // namespace own_vehicle_types_chain_test
