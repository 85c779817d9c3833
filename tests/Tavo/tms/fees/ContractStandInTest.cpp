// The stand-in's TMS contracts as the service keeps them: a contract moves from draft through
// approval to force and out of it by the steps the list sends, and a step from a state it does
// not leave, an invalidated contract, a record the store lacks or a contract without its party is
// refused whole, every contract staying as it was.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StandInAnswer.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace contract_stand_in
{

std::string Code(const std::string& answer)
{
    CAPPParamItem reply;
    EXPECT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply.GetChildValue("code");
}

std::string State(FakeService& fake, const char* id)
{
    const auto contract = fake.RecordStore().Find(kTmsCustomerContractRecords, id);
    return contract ? store_replies::Field(*contract, "contract_state") : "<none>";
}

TEST(ContractStandInTest, ANewContractIsADraftUntilSubmittedAndApproved)
{
    FakeService fake;
    CAPPParamItem saved;
    const std::string answer = StandInAnswer(fake, "/api/v1/insertCustomerContract",
                                             R"({"items":[{"id":"6101","customer_name":"ACME"}]})");
    ASSERT_NE(ParseJsonText(&saved, answer.c_str(), static_cast<int>(answer.size())), nullptr);
    const std::string id = saved.FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(id, "6106");
    EXPECT_EQ(State(fake, id.c_str()), "draft");
    EXPECT_EQ(
        Code(StandInAnswer(fake, "/api/v1/approveCustomerContract", R"({"items":[{"id":")" + id + R"("}]})")),
        "409");
    EXPECT_EQ(
        Code(StandInAnswer(fake, "/api/v1/submitCustomerContract", R"({"items":[{"id":")" + id + R"("}]})")),
        "0");
    EXPECT_EQ(
        Code(StandInAnswer(fake, "/api/v1/approveCustomerContract", R"({"items":[{"id":")" + id + R"("}]})")),
        "0");
    EXPECT_EQ(State(fake, id.c_str()), "valid");
    // The copied contract's own stays as it was.
    EXPECT_EQ(State(fake, "6101"), "valid");
}

TEST(ContractStandInTest, AStepTheContractsDoNotAllowIsRefusedWholeAndMovesNothing)
{
    // 6101 is in force, 6102 a draft, 6103 waits for approval, 6104 is disabled, 6105 an
    // invalidated draft.
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"/api/v1/submitCustomerContract", R"({"items":[{"id":"6102"},{"id":"6101"}]})", "409"},
        {"/api/v1/approveCustomerContract", R"({"items":[{"id":"6103"},{"id":"6102"}]})", "409"},
        {"/api/v1/submitCustomerContract", R"({"items":[{"id":"6105"}]})", "409"},
        {"/api/v1/enableCustomerContract", R"({"items":[{"id":"6104"},{"id":"6999"}]})", "404"},
        {"/api/v1/invalidCustomerContract", R"({"items":[{"id":"6102"},{"id":"6101"}]})", "409"},
        {"/api/v1/deleteCustomerContract", R"({"items":[{"id":"6105"},{"id":"6102"}]})", "409"},
        {"/api/v1/updateCustomerContract", R"({"items":[{"remark":"x"}]})", "400"},
        {"/api/v1/insertCustomerContract", R"({"items":[{"project_name":"x"}]})", "400"},
        {"/api/v1/insertCustomerContractItem", R"({"items":[{"contract_id":"6999"}]})", "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        FakeService fake;
        EXPECT_EQ(Code(StandInAnswer(fake, c.path, c.json)), c.code);
        EXPECT_EQ(State(fake, "6101"), "valid");
        EXPECT_EQ(State(fake, "6102"), "draft");
        EXPECT_EQ(State(fake, "6103"), "waiting");
        EXPECT_EQ(State(fake, "6104"), "disabled");
        EXPECT_EQ(State(fake, "6105"), "draft");
        EXPECT_EQ(fake.RecordStore().Query(kTmsCustomerContractRecords, {}).size(), 5u);
        EXPECT_EQ(fake.RecordStore().Query(kTmsCustomerContractItemRecords, {}).size(),
                  FakeService().RecordStore().Query(kTmsCustomerContractItemRecords, {}).size());
    }
}

} // namespace contract_stand_in
