// The contracts, rates and insurance in the stand-in's one set of books: a contract saved is a
// draft whose items are read back under it and which moves by its steps in order; a rate bound
// to a customer is read with the prices last saved for it; a policy bought shows in the policy
// bill with its file; and each refusal leaves the books as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contract_books_test
{

using chain_replies::Listed;
using chain_replies::U8;

// An empty list gives "(none)", because front() on an empty vector is undefined; a comparison with
// the expected value then fails and shows that text.
std::string FirstOf(const CAPPParamItem& reply, const char* field)
{
    const std::vector<std::string> values = Listed(reply, field);
    return values.empty() ? "(none)" : values.front();
}

// Counts the rows the store returns for an empty filter. It asks the store itself, not a page's
// answer, so paging or a page's own filters can't hide a row that was added or lost.
size_t Held(FakeService& fake, const StoreTable& table)
{
    return fake.RecordStore().Query(table, {}).size();
}

// Follows one contract from saving to being in force. The id the service gives it is pasted into
// every later request, so the steps can't be reordered or run apart from each other.
TEST(FakeServiceContractBooks, AContractSavedTakesItsItemsAndMovesByItsStepsInOrder)
{
    FakeService fake;
    // 保存 of a new contract: the form carries id 0 until the service gives it one.
    const auto saved = Ask(
        fake, "/api/v1/insertCustomerContract",
        U8(u8R"({"items":[{"id":"0","customer_name":"宁波港城五金制品厂","project_name":"港城五金零担",)"
           u8R"("project_type":"trunk","start_date":"2027-01-01","end_date":"2027-12-31","department_id":"12"}]})"));
    // ASSERT stops the test here, since without a saved contract there is no id for the requests
    // below; the printed reply shows why the service refused.
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string contract = FirstOf(*saved, "id");
    EXPECT_EQ(contract, "6106");
    EXPECT_EQ(FirstOf(*saved, "contract_state"), "draft");

    // The id is joined in as a std::string, and only the part with Chinese text goes through U8: a
    // u8 literal is char8_t text in C++20 and can't be appended to a std::string directly.
    const auto item = Ask(
        fake, "/api/v1/insertCustomerContractItem",
        R"({"items":[{"contract_id":")" + contract +
            U8(u8R"(","b_t":"l","price_type":"weight","goods_code":"GC-WJ-1120","goods_name":"五金配件","q_type":"1","price":"2.4"}]})"));
    ASSERT_EQ(item->GetChildValue("code"), "0") << item->ToJson();

    // The header's item list reads the item with its contract's party and state.
    const auto items =
        Ask(fake, "/api/v1/queryCustomerContractItem", R"({"contract_id":")" + contract + R"("})");
    // Comparing with a whole one-element vector also proves that no other contract's items are
    // listed under this id.
    EXPECT_EQ(Listed(*items, "goods_code"), std::vector<std::string>{"GC-WJ-1120"});
    // The item was sent without a customer name or a state, so both values here must come from the
    // contract it belongs to.
    EXPECT_EQ(FirstOf(*items, "customer_name"), U8(u8"宁波港城五金制品厂"));
    EXPECT_EQ(FirstOf(*items, "contract_state"), "draft");

    const std::string named = R"({"items":[{"id":")" + contract + R"(","department_id":"12"}]})";
    // Each row starts from the state the row before it left, so their order matters. Approving a
    // draft is refused; submitting makes it waiting, and submitting again is refused; approving
    // makes it valid, after which invalidating and deleting are both refused. A refused row
    // repeats the previous state.
    const struct {
        const char* path;
        const char* code;
        const char* state; // as held after the step
    } steps[] = {
        {"/api/v1/approveCustomerContract", "409", "draft"},
        {"/api/v1/submitCustomerContract", "0", "waiting"},
        {"/api/v1/submitCustomerContract", "409", "waiting"},
        {"/api/v1/approveCustomerContract", "0", "valid"},
        {"/api/v1/invalidCustomerContract", "409", "valid"},
        {"/api/v1/deleteCustomerContract", "409", "valid"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Ask(fake, step.path, named)->GetChildValue("code"), step.code) << step.path;
        // The state is read back through the list after each step, refused ones included, so a
        // step that answers 409 but still moves the contract fails here.
        const auto listed = Ask(fake, "/api/v1/queryCustomerContract", R"({"id":")" + contract + R"("})");
        EXPECT_EQ(FirstOf(*listed, "contract_state"), step.state) << step.path;
    }
    // The list of contracts in force finds it; the order forms' item list shows it in force.
    const auto valid = Ask(fake, "/api/v1/queryCustomerContract",
                           U8(u8R"({"contract_state":"valid","customer_name":"港城五金"})"));
    // The search sends only part of the customer's stored name, so this also checks matching by a
    // fragment. The exact vector requires that no sample contract in force matches the same
    // fragment.
    EXPECT_EQ(Listed(*valid, "id"), std::vector<std::string>{contract});
    // The item was saved while its contract was a draft. Reading "valid" now shows that the item's
    // state follows the contract and is not frozen at the time of saving.
    EXPECT_EQ(
        FirstOf(*Ask(fake, "/api/v1/queryCustomerContractItem", R"({"contract_id":")" + contract + R"("})"),
                "contract_state"),
        "valid");
}

// The binding request holds only the ids of a customer and a rate. The stations, the rate's code
// and the price that later reads expect must therefore come from the rate itself.
TEST(FakeServiceContractBooks, ARateBoundToACustomerIsReadWithThePricesLastSaved)
{
    FakeService fake;
    const auto rate = Ask(
        fake, "/api/insertTMSRate",
        U8(u8R"({"items":[{"id":"0","rate_id":"HZ-CD-W02","origin_station":"杭州",)"
           u8R"("dest_station":"成都","fee_type":"1","price_type":"weight","q_type":"1","price":"0.8"}]})"));
    ASSERT_EQ(rate->GetChildValue("code"), "0") << rate->ToJson();
    const std::string rateId = FirstOf(*rate, "id");
    // The request doesn't send is_disabled, so this checks the starting value of a new rate.
    EXPECT_EQ(FirstOf(*rate, "is_disabled"), "0");

    const auto bound = Ask(fake, "/api/insertCustomerTMSRate",
                           R"({"items":[{"customer_id":"3101","tms_rate_id":")" + rateId + R"("}]})");
    ASSERT_EQ(bound->GetChildValue("code"), "0") << bound->ToJson();
    EXPECT_EQ(FirstOf(*bound, "dest_station"), U8(u8"成都"));

    // The tariff page's 修改 changes the price; the order form's look-up of that road reads it.
    ASSERT_EQ(Ask(fake, "/api/updateTMSRate", R"({"items":[{"id":")" + rateId + R"(","price":"0.75"}]})")
                  ->GetChildValue("code"),
              "0");
    // The same request is sent before and after the binding is disabled, so the change in the
    // answer can only come from that step. It asks for enabled bindings through is_disabled "0".
    const std::string road =
        U8(u8R"({"customer_id":"3101","origin_station":"杭州","dest_station":"成都","is_disabled":"0"})");
    const auto read = Ask(fake, "/api/queryCustomerTMSRate", road);
    EXPECT_EQ(Listed(*read, "rate_id"), std::vector<std::string>{"HZ-CD-W02"});
    // The price went from 0.8 to 0.75 after the binding was made; a binding that kept its own copy
    // of the price would still answer 0.8.
    EXPECT_EQ(FirstOf(*read, "price"), "0.75");

    // A disabled binding is no longer offered.
    const std::string binding = R"({"items":[{"id":")" + FirstOf(*bound, "id") + R"("}]})";
    // The id sent is the binding's, taken from the bind reply, not the rate's: the rate itself is
    // not what gets disabled here.
    ASSERT_EQ(Ask(fake, "/api/disableCustomerTMSRate", binding)->GetChildValue("code"), "0");
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryCustomerTMSRate", road), "id").empty());
}

TEST(FakeServiceContractBooks, APolicyBoughtShowsInThePolicyBillWithItsFile)
{
    FakeService fake;
    // The middle piece uses the raw-string delimiter j because the product name ends in a closing
    // bracket followed by a quote, which would end a plain raw string too early.
    const auto bought =
        Ask(fake, "/api/buyInsurance",
            U8(u8R"({"items":[{"id":"","order_id":"73006","order_type":"RZ_DISPATCH","product_code":"HY01",)"
               u8R"j("name":"货运险(平安)","insured_amount":"60","rate":"3","premium_amount":"180",)j"
               u8R"("holder_name":"杭州顺远物流有限公司","policy_bill_state":"waiting"}]})"));
    ASSERT_EQ(bought->GetChildValue("code"), "0") << bought->ToJson();
    EXPECT_EQ(FirstOf(*bought, "number"), "BD2612190001");
    EXPECT_EQ(FirstOf(*bought, "policy_number"), "PZJ202612190001");
    // The request sent the state as "waiting", so "done" shows that buying sets the state and
    // doesn't store the one sent.
    EXPECT_EQ(FirstOf(*bought, "policy_bill_state"), "done");

    const auto bill = Ask(fake, "/api/queryPolicyBill", R"({"order_id":"73006","order_type":"RZ_DISPATCH"})");
    // This order already has one policy among the samples, and the new one is listed after it. The
    // premium check below relies on that order when it takes the last row.
    EXPECT_EQ(Listed(*bill, "policy_number"),
              (std::vector<std::string>{"PZJ2026121600017", "PZJ202612190001"}));
    EXPECT_EQ(Listed(*bill, "premium_amount").back(), "180");

    const auto file = Ask(fake, "/api/getInsurancePolicyFile",
                          R"({"policy_number":"PZJ202612190001","product_code":"HY01"})");
    // The file's address contains the policy number issued above, which ties the file to this
    // purchase and not to the order's earlier policy.
    EXPECT_EQ(FirstOf(*file, "policy_file_url"), "https://insure.tavo56.com/policy/PZJ202612190001.pdf");
}

// The top-up of 300.50 leaves 800.50, so the sample card starts at 500.00; fuelling for 120 then
// leaves 680.50. The values are compared as text, so the two decimals of a balance matter.
TEST(FakeServiceContractBooks, ACardToppedUpAndFuelledIsTheStoredCardWithItsOperationsBooked)
{
    FakeService fake;
    const auto topped = Ask(fake, "/api/rechargeOilCard",
                            R"({"items":[{"id":"7101","recharge_amount":"300.50","op_date":"2026-12-19"}]})");
    ASSERT_EQ(topped->GetChildValue("code"), "0") << topped->ToJson();
    EXPECT_EQ(FirstOf(*topped, "balance"), "800.50");
    // Fuelling also sends its sum in recharge_amount, but here it is taken off the balance instead
    // of added.
    const auto fuelled = Ask(fake, "/api/fuelOilCard",
                             U8(u8R"({"items":[{"id":"7101","recharge_amount":"120","op_date":"2026-12-19",)"
                                u8R"("vehicle_number":"浙A3K821","remark":""}]})"));
    ASSERT_EQ(fuelled->GetChildValue("code"), "0") << fuelled->ToJson();

    // The card list and the order forms' look-up read the stored balance.
    EXPECT_EQ(FirstOf(*Ask(fake, "/api/queryOilCard", R"({"strict":"1","id":"7101"})"), "balance"), "680.50");
    EXPECT_EQ(FirstOf(*Ask(fake, "/api/queryOilCard", R"({"number":"1000113300012345678"})"), "balance"),
              "680.50");
    const auto operations = Ask(fake, "/api/queryOilCardOp", R"({"number":"1000113300012345678"})");
    // The exact vectors need the operations in the order they were booked, and no sample operation
    // under this card number.
    EXPECT_EQ(Listed(*operations, "oil_card_op_type"), (std::vector<std::string>{"recharge", "fuel"}));
    // The sums are kept as they were sent: "120" gains no decimals, unlike the balances.
    EXPECT_EQ(Listed(*operations, "recharge_amount"), (std::vector<std::string>{"300.50", "120"}));
    // Here amount is the balance left after each operation, not the sum moved.
    EXPECT_EQ(Listed(*operations, "amount"), (std::vector<std::string>{"800.50", "680.50"}));
}

// The card picker of the loading bench and the transport order offers the fleet's stored single
// cards on hold or taken back: a card handed out leaves it, one taken back joins it.
TEST(FakeServiceContractBooks, TheCardPickerOffersTheStoredCardsAsTheFleetsPageLeftThem)
{
    FakeService fake;
    // The bar in state separates alternatives, so a card in either state is offered. The same text
    // is sent again after the steps.
    const char* picker = R"({"oil_card_type":"single","state":"take_back|hold"})";
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryOilCard", picker), "number"),
              (std::vector<std::string>{"1000113300012345678", "9030012200098765432"}));
    ASSERT_EQ(
        Ask(fake, "/api/useOilCard",
            U8(u8R"({"items":[{"id":"7101","user":"王师傅","vehicle_number":"浙A3K821","op_date":"2026-12-19"}]})"))
            ->GetChildValue("code"),
        "0");
    // Card 7102 is missing from the first offer; taking it back is what brings it into the second.
    ASSERT_EQ(Ask(fake, "/api/backOilCard", R"({"items":[{"id":"7102","op_date":"2026-12-19"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto offered = Ask(fake, "/api/queryOilCard", picker);
    EXPECT_EQ(Listed(*offered, "number"),
              (std::vector<std::string>{"1000113300012345679", "9030012200098765432"}));
    // Balances are compared in the same order as the numbers above, so each one is checked against
    // its own card.
    EXPECT_EQ(Listed(*offered, "balance"), (std::vector<std::string>{"1860.50", "312.00"}));
}

TEST(FakeServiceContractBooks, EachRefusalLeavesTheBooksAsTheyWere)
{
    // Each case names the table its request would write to, and only that table is compared.
    // Fuelling and refunding, for example, are checked for a booked operation, not for a changed
    // card.
    const struct {
        const char* path;
        std::string json;
        const char* code;
        const StoreTable* table;
    } cases[] = {
        // Unknown records.
        {"/api/v1/updateCarrierContract", R"({"items":[{"id":"9999","remark":"x"}]})", "404",
         &kTmsCarrierContractRecords},
        {"/api/v1/insertCarrierContractItem", R"({"items":[{"contract_id":"9999","goods_code":"A"}]})", "404",
         &kTmsCarrierContractItemRecords},
        {"/api/insertProjectTMSRate", R"({"items":[{"project_id":"880","tms_rate_id":"9999"}]})", "404",
         &kProjectTmsRateRecords},
        {"/api/deleteOilPrice", R"({"items":[{"id":"9999"}]})", "404", &kOilPriceRecords},
        {"/api/getInsurancePolicyFile", R"({"policy_number":"PZJ000","product_code":"HY01"})", "404",
         &kPolicyBillRecords},
        {"/api/rechargeOilCard", R"({"items":[{"id":"9999","recharge_amount":"10"}]})", "404",
         &kOilCardRecords},
        // Missing fields.
        {"/api/v1/insertCarrierContract", R"({"items":[{"project_name":"x"}]})", "400",
         &kTmsCarrierContractRecords},
        {"/api/v1/insertCustomerContractItem", R"({"items":[{"goods_code":"A"}]})", "400",
         &kTmsCustomerContractItemRecords},
        {"/api/insertSupplierTMSRate", R"({"items":[{"supplier_id":"4101"}]})", "400",
         &kSupplierTmsRateRecords},
        {"/api/updateTMSRate", R"({"items":[{"price":"1"}]})", "400", &kTmsRateRecords},
        {"/api/buyInsurance", R"({"items":[{"product_code":"HY01"}]})", "400", &kPolicyBillRecords},
        {"/api/fuelOilCard",
         R"({"items":[{"id":"7102","recharge_amount":"10","vehicle_number":"","remark":""}]})", "400",
         &kOilCardOperationRecords},
        // Steps out of order.
        {"/api/v1/enableCarrierContract", R"({"items":[{"id":"6201"}]})", "409", &kTmsCarrierContractRecords},
        {"/api/v1/deleteCarrierContract", R"({"items":[{"id":"6202"}]})", "409", &kTmsCarrierContractRecords},
        {"/api/enableTMSRate", R"({"items":[{"id":"7401"}]})", "409", &kTmsRateRecords},
        {"/api/disableSupplierTMSRate", R"({"items":[{"id":"7202"}]})", "409", &kSupplierTmsRateRecords},
        {"/api/buyInsurance", R"({"items":[{"id":"8801","product_code":"HY01","premium_amount":"150"}]})",
         "409", &kPolicyBillRecords},
        {"/api/refundOilCard", R"({"items":[{"id":"7304","refund":"10"}]})", "409",
         &kOilCardOperationRecords},
    };
    FakeService fake;
    for (const auto& c : cases) {
        const size_t before = Held(fake, *c.table);
        const std::vector<FakeRecordStore::Record> rows = fake.RecordStore().Query(*c.table, {});
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code) << c.path << " " << c.json;
        EXPECT_EQ(Held(fake, *c.table), before) << c.path;
        // The count alone would miss a row changed in place, such as a contract's remark or a
        // rate's state; comparing the full rows catches that too.
        EXPECT_EQ(fake.RecordStore().Query(*c.table, {}), rows) << c.path;
    }
}

} // namespace contract_books_test
