// The fleet's violations in the stand-in's one set of books: a violation of a vehicle entered at
// the register takes its driver, is listed first, and is checked, voided and deleted in order;
// each refusal leaves the books as they were.

#include "tests/support/FakeServiceFleetViolationChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_violation_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Builds the body that names violations by id alone: Ids({"81001", "81003"}) gives
// {"items":[{"id":"81001"},{"id":"81003"}]}. The ids are pasted in unescaped, so none may hold a
// quote or a backslash.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string items;
    // The comma goes before an item and not after it, so the first item, met while the text is
    // still empty, gets none.
    for (const std::string& id : ids)
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + id + R"("})";
    return R"({"items":[)" + items + "]}";
}

// One body serves both saving and changing: an empty id asks for a new violation, a held id
// changes that one. Only the id and the plate vary, and no driver is sent.
std::string Violation(const std::string& id, const std::string& plate)
{
    return R"({"items":[{"id":")" + id + R"(","notice_number":"3301061234567899","vehicle_number":")" +
           plate + R"(","violation_code":"1345","points":"3","fine":200,"department_id":"7"}]})";
}

// Reads the stored record itself rather than a reply. "(none)" means the record is gone, while a
// record that merely lacks the field gives an empty string.
std::string FieldOf(FakeService& fake, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(kViolationRecords, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

TEST(FakeServiceFleetViolationChain, AViolationOfANewVehicleTakesItsDriverAndIsCheckedVoidedAndDeleted)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A1F990");
    // The vehicle has to be registered first, since a violation whose plate is not in the register
    // is refused with 404.
    ASSERT_EQ(
        Ask(fake, "/api/insertVehicle",
            U8(u8R"({"items":[{"id":"","vehicle_number":"浙A1F990","driver_name":"吴国平","driver_phone":"13858001234"}]})"))
            ->GetChildValue("code"),
        "0");
    const auto saved = Ask(fake, "/api/insertViolation", Violation("", plate));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // The id is taken from the reply because the request left it empty; the later steps name the
    // violation by it.
    const std::string id = Listed(*saved, "id").front();
    EXPECT_EQ(id, "81101");
    // The request held no driver, so this name can only come from the vehicle entered above.
    EXPECT_EQ(FieldOf(fake, id, "driver_name"), U8(u8"吴国平"));
    EXPECT_EQ(FieldOf(fake, id, "fine"), "200");
    // The fine reads back as sent, 200, while the total, which was not sent, is held with two
    // decimals.
    EXPECT_EQ(FieldOf(fake, id, "total_fee"), "200.00");
    // No time was sent either. Only its length is checked, the 19 characters of a form such as
    // 2026-12-18 08:00:00, because the value itself is not fixed here.
    EXPECT_EQ(FieldOf(fake, id, "violation_time").size(), 19U);
    EXPECT_EQ(FieldOf(fake, id, "is_verified"), "0");
    const auto listed = Ask(fake, "/api/queryViolation", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(Listed(*listed, "id"), (std::vector<std::string>{id, "81001", "81002", "81003", "81004"}));
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryViolation", R"({"vehicle_number":")" + plate + R"("})"), "id"),
              std::vector<std::string>{id});
    // The editor requires no plate: a violation may wait for its vehicle.
    EXPECT_EQ(Ask(fake, "/api/insertViolation", R"({"items":[{"notice_number":"3301061234567898"}]})")
                  ->GetChildValue("code"),
              "0");

    ASSERT_EQ(Ask(fake, "/api/updateViolation", Violation(id, plate))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/verifyViolation", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "is_verified"), "1");
    // The same body was accepted before the check, so the check alone causes this refusal.
    EXPECT_EQ(Ask(fake, "/api/updateViolation", Violation(id, plate))->GetChildValue("code"), "409");
    // The order matters from here: a checked violation cannot be voided, and one not voided cannot
    // be deleted.
    ASSERT_EQ(Ask(fake, "/api/unverifyViolation", Ids({id}))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/invalidViolation", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "is_invalid"), "1");
    ASSERT_EQ(Ask(fake, "/api/deleteViolation", Ids({id}))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, id, "id"), "(none)");
}

TEST(FakeServiceFleetViolationChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string plate = U8(u8"浙A3K821");
    struct Case {
        const char* name;
        const char* path;
        std::string json;
        const char* code;
    };
    // The cases lean on the sample's states: 81001 is neither checked nor voided, 81003 is
    // checked, 81004 is voided and 81999 is not held. A malformed request gives 400, a missing
    // record 404, and a step the record's state forbids 409.
    const std::vector<Case> cases = {
        {"a violation of a vehicle not registered", "/api/insertViolation", Violation("", U8(u8"浙Z0000")),
         "404"},
        {"a new violation with an id", "/api/insertViolation", Violation("81001", plate), "400"},
        {"a save naming no violation", "/api/insertViolation", R"({"items":[]})", "400"},
        {"a change of a violation not held", "/api/updateViolation", Violation("81999", plate), "404"},
        {"a change without the violation's id", "/api/updateViolation", Violation("", plate), "400"},
        {"a change of a checked violation", "/api/updateViolation", Violation("81003", plate), "409"},
        {"a change of a voided violation", "/api/updateViolation", Violation("81004", plate), "409"},
        {"checking a checked violation", "/api/verifyViolation", Ids({"81003"}), "409"},
        {"checking a voided violation", "/api/verifyViolation", Ids({"81004"}), "409"},
        {"a batch with one violation checked", "/api/verifyViolation", Ids({"81001", "81003"}), "409"},
        {"taking back a check never made", "/api/unverifyViolation", Ids({"81001"}), "409"},
        {"voiding a checked violation", "/api/invalidViolation", Ids({"81003"}), "409"},
        {"deleting a violation not voided", "/api/deleteViolation", Ids({"81001"}), "409"},
        {"a step of a violation not held", "/api/invalidViolation", Ids({"81999"}), "404"},
        {"a step naming no violation", "/api/verifyViolation", R"({"items":[]})", "400"},
    };
    // The whole list is kept as text, so a change in any listed field, or in the order of the
    // rows, shows up as a difference.
    const std::string violations = Ask(fake, "/api/queryViolation", "{}")->ToJson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Ask(fake, c.path, c.json);
        EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        // Compared after each case rather than once at the end, so that a failure points at the
        // request that caused it.
        EXPECT_EQ(Ask(fake, "/api/queryViolation", "{}")->ToJson(), violations);
    }
}

} // namespace fleet_violation_chain_test
