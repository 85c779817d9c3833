// The master-data customer contracts and the contracts' oil-price ranges in the stand-in's books:
// what the contract editor saves is what the contract list, the item page and the range editor
// read next, a contract moves only by the steps its state allows, and a request naming a record
// the store does not hold, leaving out a field the record needs or out of order is refused whole.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace customer_contract_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;
using Values = std::vector<std::string>;

// Wraps the given fields in a one-item body, posts it and returns the first id in the reply. The
// record is the bare inside of a JSON object, without braces: "id":"0" becomes
// {"items":[{"id":"0"}]}. A refused save is reported but does not stop the test, so a caller that
// builds on the id has to check it.
std::string SavedId(FakeService& fake, const std::string& path, const std::string& record)
{
    const auto saved = Ask(fake, path, R"({"items":[{)" + record + R"(}]})");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << path << " " << saved->ToJson();
    const Values ids = Listed(*saved, "id");
    // front() on an empty vector is undefined, so a reply without ids comes back as an empty
    // string.
    return ids.empty() ? std::string() : ids.front();
}

// Sends one record's id to a step's path and expects code 0. The path decides what the id names:
// the range test passes a range's id to delete it. The check is not fatal, so a refused step is
// reported and the test runs on to the reads after it.
void Step(FakeService& fake, const char* path, const std::string& contract)
{
    const auto moved = Ask(fake, path, R"({"items":[{"id":")" + contract + R"("}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << path << " " << moved->ToJson();
}

std::string State(FakeService& fake, const char* id)
{
    const auto contract = fake.RecordStore().Find(kCustomerContractRecords, id);
    // The inner choice needs its parentheses, because + binds tighter than ?:. count is asked
    // before at, so a record without is_invalid gives its state alone, with no slash.
    return contract ? contract->at("contract_state") +
                          (contract->count("is_invalid") != 0 ? "/" + contract->at("is_invalid") : "")
                    : "<none>";
}

// Follows one new contract through draft, submitted, approved, disabled and enabled. Each request
// uses the id that the first save returned, so the steps depend on one another and on their order.
TEST(FakeServiceCustomerContractChain, ASavedContractAndItsItemsAreWhatTheListsReadThroughItsSteps)
{
    FakeService fake;
    // The form sends id "0" for a new record; the two checks below require that the reply carries
    // another, non-empty id.
    const std::string contract = SavedId(
        fake, "/api/insertCustomerContract",
        U8(u8R"("id":"0","department_id":"12","project_name":"嘉兴家电配送","project_type":"distribution",)"
           u8R"("customer_name":"嘉兴美嘉电器有限公司","supplier":"浙江通途运输有限公司",)"
           u8R"("start_date":"2027-01-01","end_date":"2027-12-31","remark":"新签")"));
    // Fatal, because this id is pasted into every later request of the test.
    ASSERT_FALSE(contract.empty());
    EXPECT_NE(contract, "0");

    const auto drafts =
        Ask(fake, "/api/queryCustomerContract", R"({"contract_state":"draft","offset":"0","rows":"40"})");
    // listed is a raw pointer taken from the reply, so the reply stays in a named variable while
    // the fields are read.
    const CAPPParamItem* listed = RowOf(*drafts, contract);
    ASSERT_NE(listed, nullptr) << drafts->ToJson();
    EXPECT_EQ(listed->GetChildValue("customer_name"), U8(u8"嘉兴美嘉电器有限公司"));
    EXPECT_EQ(listed->GetChildValue("remark"), U8(u8"新签"));
    // The form sent no is_invalid; the "0" is filled in on saving.
    EXPECT_EQ(listed->GetChildValue("is_invalid"), "0");

    // The pieces close each other's quotes: for contract 6501 the text starts
    // "contract_id":"6501","od_type":"ltll". Moving a quote from one piece to the next breaks the
    // body.
    const std::string item =
        SavedId(fake, "/api/insertCustomerContractItem",
                R"("contract_id":")" + contract +
                    U8(u8R"(","od_type":"ltll","serial":"MJ-01","goods_name":"冰箱","price":"18")"));
    (void)SavedId(fake, "/api/updateCustomerContractItem", R"("id":")" + item + R"(","price":"19.5")");
    (void)SavedId(fake, "/api/updateCustomerContract",
                  R"("id":")" + contract + U8(u8R"(","remark":"已复核")"));

    // The editor re-reads its items by contract; the item page shows them with the contract's fields.
    const auto ofContract = Ask(fake, "/api/queryCustomerContractItem",
                                R"({"contract_id":")" + contract + R"(","department_id":"12"})");
    // Listed gives one value per row, so comparing with a one-element vector checks the number of
    // rows as well as the value.
    EXPECT_EQ(Listed(*ofContract, "id"), Values{item});
    EXPECT_EQ(Listed(*ofContract, "price"), Values{"19.5"});
    EXPECT_EQ(Listed(*ofContract, "customer_name"), Values{U8(u8"嘉兴美嘉电器有限公司")});
    // The item was saved without a state or a customer name; both values come from its contract.
    EXPECT_EQ(Listed(*ofContract, "contract_state"), Values{"draft"});

    // Submitting has to come before approving: the refusal test below gets 409 for approving 6502,
    // which is still a draft.
    Step(fake, "/api/submitCustomerContract", contract);
    Step(fake, "/api/approveCustomerContract", contract);
    const auto inForce = Ask(fake, "/api/queryCustomerContract", R"({"contract_state":"valid"})");
    ASSERT_NE(RowOf(*inForce, contract), nullptr) << inForce->ToJson();
    // The remark changed while the contract was a draft has to survive both steps.
    EXPECT_EQ(RowOf(*inForce, contract)->GetChildValue("remark"), U8(u8"已复核"));
    // The name here is only a part of the stored customer name, so this also checks matching by
    // fragment. The exact comparison below means that no sample item may meet the same conditions.
    const auto itemPage =
        Ask(fake, "/api/queryCustomerContractItem",
            U8(u8R"({"rz_query_type":"contract","contract_state":"valid","customer_name":"美嘉"})"));
    EXPECT_EQ(Listed(*itemPage, "serial"), Values{"MJ-01"});

    // Disabling comes first because enabling a contract already in force is refused with 409.
    // Enabled again, the contract is back at valid, not at draft, and its invalid flag is still 0.
    Step(fake, "/api/disableCustomerContract", contract);
    Step(fake, "/api/enableCustomerContract", contract);
    EXPECT_EQ(State(fake, contract.c_str()), "valid/0");
}

// 6501 starts in force, so this also shows that a contract need not be a draft to be invalidated.
// The step must precede the deletion: deleting 6502, which is not invalidated, is refused below.
TEST(FakeServiceCustomerContractChain, AnInvalidatedContractIsDeletedWithItsItems)
{
    FakeService fake;
    Step(fake, "/api/invalidCustomerContract", "6501");
    Step(fake, "/api/deleteCustomerContract", "6501");
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryCustomerContract", R"({"id":"6501"})"), "id"), Values{});
    // Items are asked for by contract number, so any left behind by the deletion would still be
    // listed here.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryCustomerContractItem", R"({"contract_id":"6501"})"), "id"),
              Values{});
    // The other contracts' items stay.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryCustomerContractItem", R"({"contract_id":"6503"})"), "id"),
              Values{"6604"});
}

// The range editor saves every row of its grid: held ones by their id, new ones without.
TEST(FakeServiceCustomerContractChain, TheRangesSavedForAContractAreTheRangesItsEditorReadsNext)
{
    FakeService fake;
    // Read in field order, the two rows are 6 < price <= 7.5 with k 0.98 and 7.5 < price with no
    // upper end and k 1.02. A price of exactly 7.5 falls in the first row only.
    const auto first =
        Ask(fake, "/api/updateOilLink",
            R"({"items":[{"contract_id":"6506","type":"customer","begin_value":"6","begin_op":"<",)"
            R"("end_value":"7.5","end_op":"<=","k":"0.98","iseq":"1"},)"
            R"({"contract_id":"6506","type":"customer","begin_value":"7.5","begin_op":"<",)"
            R"("end_value":"","end_op":"","k":"1.02","iseq":"2"}]})");
    ASSERT_EQ(first->GetChildValue("code"), "0") << first->ToJson();
    const Values ids = Listed(*first, "id");
    // Fatal, because ids[0] and ids[1] are indexed below.
    ASSERT_EQ(ids.size(), 2u);

    const std::string ranges = R"({"contract_id":"6506","type":"customer","department_id":"12"})";
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    // The comparison also fixes the order of the rows.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryOilLink", ranges), "k"), (Values{"0.98", "1.02"}));
    // The carrier side keeps its own ranges under the same contract number.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryOilLink", R"({"contract_id":"6506","type":"carrier"})"), "id"),
              Values{});

    // Only the first range is sent, with a new k. The second has to outlast this save, since the
    // next step deletes it by id and an unknown id would be refused.
    const auto second =
        Ask(fake, "/api/updateOilLink",
            R"({"items":[{"id":")" + ids[0] +
                R"(","contract_id":"6506","type":"customer","begin_value":"6","begin_op":"<",)"
                R"("end_value":"7.5","end_op":"<=","k":"0.99","iseq":"1"}]})");
    ASSERT_EQ(second->GetChildValue("code"), "0") << second->ToJson();
    Step(fake, "/api/deleteOilLink", ids[1]);
    const auto kept = Ask(fake, "/api/queryOilLink", ranges);
    // The same id with the new k shows that the row was changed in place, not added anew.
    EXPECT_EQ(Listed(*kept, "id"), Values{ids[0]});
    EXPECT_EQ(Listed(*kept, "k"), Values{"0.99"});
    EXPECT_EQ(Listed(*kept, "end_value"), Values{"7.5"});
}

// Most two-item requests put an item that could pass before one that cannot. In the first case
// 6502 may be submitted and 6501 may not; a service working item by item would leave 6502 at
// "waiting/0", which the state checks catch.
TEST(FakeServiceCustomerContractChain, ARequestTheBooksDoNotAllowIsRefusedWholeAndChangesNothing)
{
    // 6501 is in force, 6502 a draft, 6503 waits for approval, 6504 is disabled, 6505 an
    // invalidated draft; 6203 is a supplier contract, whose ranges are the carrier side's.
    const struct {
        const char* kind;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"out of order", "/api/submitCustomerContract", R"({"items":[{"id":"6502"},{"id":"6501"}]})", "409"},
        {"out of order", "/api/approveCustomerContract", R"({"items":[{"id":"6503"},{"id":"6502"}]})", "409"},
        {"out of order", "/api/submitCustomerContract", R"({"items":[{"id":"6505"}]})", "409"},
        {"out of order", "/api/enableCustomerContract", R"({"items":[{"id":"6501"}]})", "409"},
        {"out of order", "/api/invalidCustomerContract", R"({"items":[{"id":"6502"},{"id":"6505"}]})", "409"},
        {"out of order", "/api/deleteCustomerContract", R"({"items":[{"id":"6505"},{"id":"6502"}]})", "409"},
        {"unknown record", "/api/enableCustomerContract", R"({"items":[{"id":"6504"},{"id":"6999"}]})",
         "404"},
        {"unknown record", "/api/updateCustomerContract", R"({"items":[{"id":"6999","remark":"x"}]})", "404"},
        {"unknown record", "/api/insertCustomerContractItem", R"({"items":[{"contract_id":"6999"}]})", "404"},
        {"unknown record", "/api/updateCustomerContractItem", R"({"items":[{"id":"6999","price":"1"}]})",
         "404"},
        {"unknown record", "/api/deleteCustomerContractItem", R"({"items":[{"id":"6601"},{"id":"6999"}]})",
         "404"},
        {"unknown record", "/api/updateOilLink",
         R"({"items":[{"contract_id":"6506","type":"customer","k":"1"},{"contract_id":"6203","type":"customer","k":"1"}]})",
         "404"},
        {"unknown record", "/api/updateOilLink",
         R"({"items":[{"id":"9999","contract_id":"6506","type":"customer","k":"1"}]})", "404"},
        {"unknown record", "/api/deleteOilLink", R"({"items":[{"id":"9301"},{"id":"9999"}]})", "404"},
        {"missing field", "/api/updateCustomerContract", R"({"items":[{"remark":"x"}]})", "400"},
        {"missing field", "/api/insertCustomerContract", R"({"items":[{"project_name":"x"}]})", "400"},
        {"missing field", "/api/insertCustomerContractItem", R"({"items":[{"od_type":"ltll"}]})", "400"},
        {"missing field", "/api/updateOilLink", R"({"items":[{"contract_id":"6506","k":"1"}]})", "400"},
        {"missing field", "/api/submitCustomerContract", R"({})", "400"},
    };
    FakeService untouched;
    const auto count = [](FakeService& fake, const StoreTable& table) {
        return fake.RecordStore().Query(table, {}).size();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.path + " " + c.json);
        FakeService fake;
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << answer->ToJson();
        // Only the presence of a message is required; its wording is left free.
        EXPECT_FALSE(answer->GetChildValue("msg").empty());
        EXPECT_EQ(State(fake, "6501"), "valid/0");
        EXPECT_EQ(State(fake, "6502"), "draft/0");
        EXPECT_EQ(State(fake, "6503"), "waiting/0");
        EXPECT_EQ(State(fake, "6504"), "disabled/0");
        EXPECT_EQ(State(fake, "6505"), "draft/1");
        // Counts show rows added or removed. If the first range of the two-range save were kept
        // before 6203 is refused, the range table would hold one row more than the untouched one.
        for (const StoreTable* table :
             {&kCustomerContractRecords, &kCustomerContractItemRecords, &kOilLinkRecords})
            EXPECT_EQ(count(fake, *table), count(untouched, *table)) << table->name;
        // 6601 stands first in the refused item deletion, and a count alone would not show a
        // changed price.
        EXPECT_EQ(fake.RecordStore().Find(kCustomerContractItemRecords, "6601")->at("price"), "18.5");
    }
}

} // namespace customer_contract_chain_test
