// The stand-in's warehouse rental as the service keeps it: a step a warehouse or a renewal has
// taken already, a lease without its lessee, or a record the store lacks is refused whole, and
// the warehouses and renewals stay as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceRentals.h"
#include "tests/support/StandInAnswer.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace rental_stand_in
{

std::string Code(const std::string& answer)
{
    CAPPParamItem reply;
    EXPECT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply.GetChildValue("code");
}

std::string Held(FakeService& fake, const StoreTable& table, const char* id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    return record ? store_replies::Field(*record, field) : "<none>";
}

TEST(RentalStandInTest, AStepTakenAlreadyOrForARecordTheStoreLacksIsRefusedWhole)
{
    // 5101 is let, 5102 free; renewal 5301 is verified and settled, 5303 neither.
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"/api/rentRWarehouse", R"({"items":[{"id":"5102","lessee":"ACME"},{"id":"5101","lessee":"ACME"}]})",
         "409"},
        {"/api/rentRWarehouse", R"({"items":[{"id":"5102"}]})", "400"},
        {"/api/rentRWarehouse", R"({"items":[{"id":"5999","lessee":"ACME"}]})", "404"},
        {"/api/unrentRWarehouse", R"({"items":[{"id":"5101"},{"id":"5102"}]})", "409"},
        {"/api/insertRRenew", R"({"items":[{"rw_id":"5999","rent":"1.00"}]})", "404"},
        {"/api/verifyRRenew", R"({"items":[{"id":"5303"},{"id":"5301"}]})", "409"},
        {"/api/closeRRenew", R"({"items":[{"id":"5301"}]})", "409"},
        {"/api/deleteRRenew", R"({"items":[{"id":"5999"}]})", "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        FakeService fake;
        EXPECT_EQ(Code(StandInAnswer(fake, c.path, c.json)), c.code);
        EXPECT_EQ(Held(fake, kRentWarehouseRecords, "5101", "state"), "2");
        EXPECT_FALSE(Held(fake, kRentWarehouseRecords, "5101", "lessee").empty());
        EXPECT_EQ(Held(fake, kRentWarehouseRecords, "5102", "state"), "1");
        EXPECT_EQ(Held(fake, kRentWarehouseRecords, "5102", "lessee"), "");
        EXPECT_EQ(Held(fake, kRentRenewalRecords, "5303", "is_verified"), "0");
        EXPECT_EQ(Held(fake, kRentRenewalRecords, "5301", "is_closed"), "1");
        EXPECT_EQ(fake.RecordStore().Query(kRentRenewalRecords, {}).size(), 3u);
    }
}

} // namespace rental_stand_in
