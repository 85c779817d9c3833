// The stand-in's customer bills (the warehouse customers' batches of charges): a new bill is
// numbered by the service's rule ("ZD", the day, the day's serial) from the first of every new
// stand-in, joins the list, and moves through 审核, 已对 and back only in order; a step out of
// order, a bill the service does not hold and a bill without its customer are refused in the
// service's manner and change nothing.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace customer_bill_chain_test
{

// The table name for reading a bill straight from the stored statements, past the list query.
constexpr const char* kBills = "RZ_CUSTOMER_BILL";

// Only the name varies; the customer id stays 3101. The name is pasted in unescaped, so it must
// not hold quotes or backslashes.
std::string NewBill(const std::string& customer)
{
    return R"({"items":[{"customer_id":"3101","customer_name":")" + customer +
           R"(","begin_date":"2026-12-01","end_date":"2026-12-31","bt":"W","bill_fmt":"FE"}]})";
}

// Reads the state from the list, as a page would. Only the first hundred rows are asked for; a
// bill beyond them gives "(not listed)", which matches no state and fails the check.
std::string StateOf(FakeService& fake, const std::string& id)
{
    const auto listed = Ask(fake, "/api/queryCustomerBill", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* row = RowOf(*listed, id);
    return row != nullptr ? row->GetChildValue("statement_state") : "(not listed)";
}

TEST(FakeServiceCustomerBillChain, ANewBillIsNumberedByTheDayListedAndMovesOnlyInOrder)
{
    for (int standIn = 0; standIn < 2; ++standIn) {
        // Each new stand-in numbers from the day's first.
        FakeService fake;
        const auto made = Ask(fake, "/api/insertCustomerBill", NewBill("ACME"));
        ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
        // A reference into the parsed reply, so made must outlive its use.
        const CAPPParamItem& bill = *made->FindChild("items")->children.front();
        EXPECT_EQ(bill.GetChildValue("order_number"), "ZD2612190001");
        EXPECT_EQ(bill.GetChildValue("statement_state"), "waiting");
        const std::string id = bill.GetChildValue("id");
        EXPECT_EQ(StateOf(fake, id), "waiting");
        // The same customer again: the serial still moves on from 0001 to 0002.
        const auto second = Ask(fake, "/api/insertCustomerBill", NewBill("ACME"));
        EXPECT_EQ(second->FindChild("items")->children.front()->GetChildValue("order_number"),
                  "ZD2612190002");

        // Each step starts where the one before it ended. The bill goes from waiting to verified
        // to done, then back to verified and waiting, with refused steps tried in between that
        // must leave the state as it was.
        const struct {
            const char* path;
            const char* code;
            const char* state;
        } steps[] = {
            {"/api/undoneCustomerBill", "409", "waiting"},  {"/api/verifyCustomerBill", "0", "verified"},
            {"/api/verifyCustomerBill", "409", "verified"}, {"/api/doneCustomerBill", "0", "done"},
            {"/api/unverifyCustomerBill", "409", "done"},   {"/api/invalidCustomerBill", "409", "done"},
            {"/api/undoneCustomerBill", "0", "verified"},   {"/api/unverifyCustomerBill", "0", "waiting"}};
        for (const auto& step : steps) {
            EXPECT_EQ(Ask(fake, step.path, Named(id))->GetChildValue("code"), step.code) << step.path;
            EXPECT_EQ(StateOf(fake, id), step.state) << step.path;
        }
        // Moving through the steps and back must not renumber the bill.
        EXPECT_EQ(fake.Statements().Field(kBills, id, "order_number"), "ZD2612190001");
    }
}

// The name also becomes the test's name, so it must be unique and made of letters and digits only,
// as GoogleTest requires.
struct Refusal {
    const char* name;
    const char* path;
    const char* body;
    const char* code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal;
// without it a failed case would be printed as raw bytes.
void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceCustomerBillRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServiceCustomerBillRefusals, RefuseAndKeepEveryBillAsItWas)
{
    const Refusal& c = GetParam();
    FakeService fake;
    // The whole list is kept as text, so a change to any field of any listed bill shows up, not
    // just one to the bill named in the request.
    const auto before = Ask(fake, "/api/queryCustomerBill", R"({"offset":"0","rows":"100"})")->ToJson();
    EXPECT_EQ(Ask(fake, c.path, c.body)->GetChildValue("code"), c.code) << c.name;
    EXPECT_EQ(Ask(fake, "/api/queryCustomerBill", R"({"offset":"0","rows":"100"})")->ToJson(), before)
        << c.name;
}

// The cases rely on the states of the sample bills: 76101 is waiting, 76102 verified and 76103
// done. Changing those samples changes which rule a case meets.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceCustomerBillRefusals,
    ::testing::Values(Refusal{"ABillTheServiceDoesNotHold", "/api/verifyCustomerBill",
                              R"({"items":[{"id":"79999"}]})", "404"},
                      Refusal{"ApprovingAVerifiedBillAgain", "/api/verifyCustomerBill",
                              R"({"items":[{"id":"76102"}]})", "409"},
                      Refusal{"ClosingTheAccountOfAWaitingBill", "/api/doneCustomerBill",
                              R"({"items":[{"id":"76101"}]})", "409"},
                      Refusal{"ChangingADoneBill", "/api/updateCustomerBill",
                              R"({"items":[{"id":"76103","remark":"x"}]})", "409"},
                      Refusal{"ABillWithoutItsCustomer", "/api/insertCustomerBill",
                              R"({"items":[{"begin_date":"2026-12-01","end_date":"2026-12-31"}]})", "400"},
                      Refusal{"AStepNamingNoBill", "/api/verifyCustomerBill", R"({"items":[]})", "400"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace customer_bill_chain_test
