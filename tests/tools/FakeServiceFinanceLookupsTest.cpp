// The stand-in's unpaid lists on its one set of books: each batch write-off's list offers the
// stored documents of its kind still owing the fee asked for, with what each owes; a document
// written off in part owes the rest, one written off in full is offered no more. The fleet's
// expense lines are written off against what they owe; a line the store does not hold, an item
// without its amount and more than is owed are refused and change nothing.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace finance_lookups_test
{

// An unpaid list, a document it offers, and the write-off path that books against it.
struct UnpaidCase {
    const char* name;
    const char* list;
    const char* fee;
    const char* document;
    const char* owed;     // what the document owes of the fee at the day's start
    const char* writeOff;
    const char* part;     // a first write-off
    const char* rest;     // what it owes after that
};

void PrintTo(const UnpaidCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string ListBody(const UnpaidCase& c)
{
    return std::string(R"({"rz_query_type":"fee|finance","fee_type":")") + c.fee + R"(","is_closed":"0","is_)" +
           c.fee + R"(_closed":"0","offset":"0","rows":"200"})";
}

std::string WriteOffBody(const UnpaidCase& c, const std::string& amount)
{
    return std::string(R"({"items":[{"bill_id":")") + c.document + R"(","fee_type":")" + c.fee +
           R"(","payment_type":"cash","amount":")" + amount + R"("}]})";
}

class UnpaidLists : public ::testing::TestWithParam<UnpaidCase>
{
};

TEST_P(UnpaidLists, OfferWhatIsOwedUntilItIsWrittenOffInFull)
{
    const UnpaidCase& c = GetParam();
    FakeService fake;
    const auto owedBy = [&](const std::string& id) {
        const auto reply = Ask(fake, c.list, ListBody(c));
        const CAPPParamItem* row = RowOf(*reply, id);
        return row != nullptr ? row->GetChildValue(std::string("n_") + c.fee) : std::string("not offered");
    };
    EXPECT_EQ(owedBy(c.document), c.owed);

    const auto part = Ask(fake, c.writeOff, WriteOffBody(c, c.part));
    ASSERT_EQ(part->GetChildValue("code"), "0") << part->ToJson();
    EXPECT_EQ(owedBy(c.document), c.rest);

    const auto rest = Ask(fake, c.writeOff, WriteOffBody(c, c.rest));
    ASSERT_EQ(rest->GetChildValue("code"), "0") << rest->ToJson();
    EXPECT_EQ(owedBy(c.document), "not offered");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnpaidLists,
    ::testing::Values(
        UnpaidCase{"Waybills", "/api/queryRZSOrderUnpayFee", "monthly", "61303", "1250.00",
                   "/api/insertRZSOrderVerification", "250.00", "1000.00"},
        UnpaidCase{"TOrders", "/api/queryRZTOrderUnpay", "total_fee", "88109", "1432.20", "/api/verificationRZTOrder",
                   "432.20", "1000.00"},
        UnpaidCase{"TOrderExpenses", "/api/queryRZTOrderExpenseUnpay", "r_total_fee", "77292", "500.00",
                   "/api/verificationRZTOrderExpense", "100.00", "400.00"},
        UnpaidCase{"DistributionFees", "/api/queryRZDistributionFeeUnpay", "c_total_fee", "96951", "120.00",
                   "/api/insertRZDistributionVerification", "20.00", "100.00"},
        UnpaidCase{"ExpenseLines", "/api/queryExpenseUnpay", "amount", "79001", "1080.00", "/api/verificationExpense",
                   "80.00", "1000.00"}),
    [](const ::testing::TestParamInfo<UnpaidCase>& info) { return std::string(info.param.name); });

TEST(UnpaidListRefusals, AListNamingNoFeeIsRefused)
{
    FakeService fake;
    EXPECT_EQ(Ask(fake, "/api/queryRZTOrderUnpay", R"({"rz_query_type":"fee|finance"})")->GetChildValue("code"),
              "400");
}

struct Refusal {
    const char* name;
    const char* body;
    const char* code;
};

void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class ExpenseWriteOffRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(ExpenseWriteOffRefusals, RefuseAndChangeNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    const auto answer = Ask(fake, "/api/verificationExpense", c.body);
    EXPECT_EQ(answer->GetChildValue("code"), c.code) << answer->ToJson();
    EXPECT_FALSE(answer->GetChildValue("msg").empty());
    // Line 79002 owes its 180.00 still: nothing of the request was booked.
    const auto line = fake.RecordStore().Find(kFleetClaimLineRecords, "79002");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->count("v_amount") != 0 ? line->at("v_amount") : "", "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExpenseWriteOffRefusals,
    ::testing::Values(Refusal{"ALineTheStoreDoesNotHold",
                              R"({"items":[{"bill_id":"79002","amount":"10.00"},{"bill_id":"79999","amount":"1.00"}]})",
                              "404"},
                      Refusal{"AnItemWithoutItsAmount",
                              R"({"items":[{"bill_id":"79002","amount":"10.00"},{"bill_id":"79001"}]})", "400"},
                      Refusal{"MoreThanIsOwed", R"({"items":[{"bill_id":"79002","amount":"180.01"}]})", "409"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace finance_lookups_test
