// The stand-in's unpaid lists on its one set of books: each batch write-off's list offers the
// stored documents of its kind still owing the fee asked for, with what each owes; a document
// written off in part owes the rest, one written off in full is offered no more. The fleet's
// expense lines are written off against what they owe; a line the store does not hold, an item
// without its amount and more than is owed are refused and change nothing. The look-ups beside
// them read what was written: a difference entered is listed and moves by its steps, an alarm
// cancelled is listed so, a collection booked is on the stored waybill, the goods history and the
// count of new waybills are the stored waybills'; each refuses an unknown record, a missing field
// and a step out of order.

#include "tests/support/FakeRecordTables.h"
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
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    const char* list;
    // Used in three places: as the fee_type sent, inside the filter is_<fee>_closed, and as the
    // reply field n_<fee> that holds what is owed. For "monthly" the last two are
    // is_monthly_closed and n_monthly.
    const char* fee;
    const char* document;
    const char* owed; // what the document owes of the fee at the day's start
    const char* writeOff;
    // The first write-off and the rest must add up to the amount owed, to the cent, or the second
    // write-off would not close the document. For the waybill, 250.00 and 1000.00 make 1250.00.
    const char* part; // a first write-off
    const char* rest; // what it owes after that
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const UnpaidCase& c, std::ostream* out)
{
    *out << c.name;
}

// Asks for documents open both as a whole and in the one fee. For "monthly" the body holds
// "fee_type":"monthly","is_closed":"0","is_monthly_closed":"0".
std::string ListBody(const UnpaidCase& c)
{
    return std::string(R"({"rz_query_type":"fee|finance","fee_type":")") + c.fee +
           R"(","is_closed":"0","is_)" + c.fee + R"(_closed":"0","offset":"0","rows":"200"})";
}

// The same body serves every write-off path in the table, so a path added there must also take
// bill_id, fee_type, payment_type and amount.
std::string WriteOffBody(const UnpaidCase& c, const std::string& amount)
{
    return std::string(R"({"items":[{"bill_id":")") + c.document + R"(","fee_type":")" + c.fee +
           R"(","payment_type":"cash","amount":")" + amount + R"("}]})";
}

class UnpaidLists : public ::testing::TestWithParam<UnpaidCase>
{
};

// Pays each document off in two steps and asks its list before, between and after. The waybill
// goes from 1250.00 to 1000.00 and is then no longer offered.
TEST_P(UnpaidLists, OfferWhatIsOwedUntilItIsWrittenOffInFull)
{
    const UnpaidCase& c = GetParam();
    FakeService fake;
    // The list is fetched again at every call, so each check sees the write-offs made so far. A
    // missing row gives "not offered", which cannot be mistaken for an amount of zero.
    const auto owedBy = [&](const std::string& id) {
        const auto reply = Ask(fake, c.list, ListBody(c));
        const CAPPParamItem* row = RowOf(*reply, id);
        return row != nullptr ? row->GetChildValue(std::string("n_") + c.fee) : std::string("not offered");
    };
    EXPECT_EQ(owedBy(c.document), c.owed);

    const auto part = Ask(fake, c.writeOff, WriteOffBody(c, c.part));
    ASSERT_EQ(part->GetChildValue("code"), "0") << part->ToJson();
    EXPECT_EQ(owedBy(c.document), c.rest);

    // The amount is exactly what the list has just shown as owed, so this write-off takes the
    // document to nothing and off the list.
    const auto rest = Ask(fake, c.writeOff, WriteOffBody(c, c.rest));
    ASSERT_EQ(rest->GetChildValue("code"), "0") << rest->ToJson();
    EXPECT_EQ(owedBy(c.document), "not offered");
}

// Each row is a test of its own with its own store, so the cases may run alone or in any order.
// Amounts are compared as text and must keep their two decimals.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnpaidLists,
    ::testing::Values(UnpaidCase{"Waybills", "/api/queryRZSOrderUnpayFee", "monthly", "61303", "1250.00",
                                 "/api/insertRZSOrderVerification", "250.00", "1000.00"},
                      UnpaidCase{"TOrders", "/api/queryRZTOrderUnpay", "total_fee", "88109", "1432.20",
                                 "/api/verificationRZTOrder", "432.20", "1000.00"},
                      UnpaidCase{"TOrderExpenses", "/api/queryRZTOrderExpenseUnpay", "r_total_fee", "77292",
                                 "500.00", "/api/verificationRZTOrderExpense", "100.00", "400.00"},
                      UnpaidCase{"DistributionFees", "/api/queryRZDistributionFeeUnpay", "c_total_fee",
                                 "96951", "120.00", "/api/insertRZDistributionVerification", "20.00",
                                 "100.00"},
                      UnpaidCase{"ExpenseLines", "/api/queryExpenseUnpay", "amount", "79001", "1080.00",
                                 "/api/verificationExpense", "80.00", "1000.00"}),
    [](const ::testing::TestParamInfo<UnpaidCase>& info) { return std::string(info.param.name); });

// Without a fee_type the service cannot tell which fee's debts to list, and it answers 400 instead
// of an empty list.
TEST(UnpaidListRefusals, AListNamingNoFeeIsRefused)
{
    FakeService fake;
    EXPECT_EQ(
        Ask(fake, "/api/queryRZTOrderUnpay", R"({"rz_query_type":"fee|finance"})")->GetChildValue("code"),
        "400");
}

// Shared by two suites that use name differently: the expense suite takes it as the label of the
// case, the look-up suite as the path to ask.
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
    // A line never written off may lack v_amount or hold it empty, and both count as nothing
    // booked. The count comes first because at() throws on a missing key.
    EXPECT_EQ(line->count("v_amount") != 0 ? line->at("v_amount") : "", "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExpenseWriteOffRefusals,
    ::testing::Values(
        Refusal{"ALineTheStoreDoesNotHold",
                R"({"items":[{"bill_id":"79002","amount":"10.00"},{"bill_id":"79999","amount":"1.00"}]})",
                "404"},
        Refusal{"AnItemWithoutItsAmount",
                R"({"items":[{"bill_id":"79002","amount":"10.00"},{"bill_id":"79001"}]})", "400"},
        Refusal{"MoreThanIsOwed", R"({"items":[{"bill_id":"79002","amount":"180.01"}]})", "409"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string CodeOf(FakeService& fake, const std::string& path, const std::string& body)
{
    return Ask(fake, path, body)->GetChildValue("code");
}

TEST(FinanceLookups, ADifferenceEnteredIsListedAndMovesByItsSteps)
{
    FakeService fake;
    // Takes the field to read, so the one lambda can follow the amount, the audit flag and, at the
    // end, whether the row is there at all.
    const auto listed = [&](const std::string& id, const char* field) {
        const auto reply = Ask(fake, "/api/queryRZDifference", R"({"offset":"0","rows":"100"})");
        const CAPPParamItem* row = RowOf(*reply, id);
        return row != nullptr ? row->GetChildValue(field) : std::string("not listed");
    };
    const auto made =
        Ask(fake, "/api/insertRZDifference",
            R"({"items":[{"number":"HZ2612180011","shipping_order_id":"61001","list_amount":"10",)"
            R"("recved_amount":"9","diff_amount":"1","is_verified":"0","is_invalid":"0"}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const std::string id = made->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(listed(id, "diff_amount"), "1");
    // The audit, void and delete steps need nothing but the id, so they all send this one body.
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";

    // Changing the amount works only before the audit. The same request with "3" is refused with
    // 409 once the difference is verified.
    EXPECT_EQ(
        CodeOf(fake, "/api/updateRZDifference", R"({"items":[{"id":")" + id + R"(","diff_amount":"2"}]})"),
        "0");
    EXPECT_EQ(listed(id, "diff_amount"), "2");
    EXPECT_EQ(CodeOf(fake, "/api/verifyRZDifference", named), "0");
    EXPECT_EQ(listed(id, "is_verified"), "1");
    // Audited, it is changed no more; taken back, it may be voided and then deleted.
    EXPECT_EQ(
        CodeOf(fake, "/api/updateRZDifference", R"({"items":[{"id":")" + id + R"(","diff_amount":"3"}]})"),
        "409");
    EXPECT_EQ(CodeOf(fake, "/api/unverifyRZDifference", named), "0");
    // Taking the audit back is not enough for a delete: the difference is still valid, so it is
    // refused until the next step voids it.
    EXPECT_EQ(CodeOf(fake, "/api/deleteRZDifference", named), "409");
    EXPECT_EQ(CodeOf(fake, "/api/invalidRZDifference", named), "0");
    EXPECT_EQ(CodeOf(fake, "/api/deleteRZDifference", named), "0");
    EXPECT_EQ(listed(id, "id"), "not listed");
}

TEST(FinanceLookups, ACancelledAlarmIsListedSo)
{
    FakeService fake;
    ASSERT_EQ(CodeOf(fake, "/api/cancelOrderErr", R"({"items":[{"id":"9052"}]})"), "0");
    const auto cancelled = Ask(fake, "/api/queryOrderErr", R"({"is_invalid":"1"})");
    // The size is fatal because front() on an empty list is undefined. Exactly one also shows that
    // no other alarm was cancelled before or along with 9052.
    ASSERT_EQ(cancelled->FindChild("items")->children.size(), 1U) << cancelled->ToJson();
    const CAPPParamItem& alarm = *cancelled->FindChild("items")->children.front();
    EXPECT_EQ(alarm.GetChildValue("id"), "9052");
    EXPECT_EQ(alarm.GetChildValue("err_status"), "3");
    EXPECT_EQ(alarm.GetChildValue("solver_name"), Wire(u8"演示用户"));
    // The other two alarms stay listed as valid, so the cancel reached only the one it named.
    EXPECT_EQ(Ask(fake, "/api/queryOrderErr", R"({"is_invalid":"0"})")->FindChild("items")->children.size(),
              2U);
}

TEST(FinanceLookups, ABookedCollectionIsOnTheStoredWaybill)
{
    FakeService fake;
    ASSERT_EQ(CodeOf(fake, "/api/bookinCollection",
                     R"({"id":"61001","r_c_collect":"120","r_c_collect_remark":"cash"})"),
              "0");
    // Looked up in the store by the id that was sent, which shows the booking landed on the
    // waybill and was not only acknowledged.
    const auto waybill = fake.RecordStore().Find(kWaybillRecords, "61001");
    ASSERT_TRUE(waybill.has_value());
    EXPECT_EQ(waybill->at("r_c_collect"), "120");
    EXPECT_EQ(waybill->at("r_c_collect_remark"), "cash");
}

TEST(FinanceLookups, TheGoodsHistoryAndTheNewWaybillsAreTheStoredWaybills)
{
    FakeService fake;
    // The history is asked by the consignee's name and the line is sought by its waybill's id,
    // which ties the goods listed to a stored waybill.
    const auto history = Ask(fake, "/api/queryRZSOrderGoodsList",
                             R"({"rz_query_type":"quotation|fee","strict":"1","consignee_name":")" +
                                 Wire(u8"宁波江东百货有限公司") + R"("})");
    const CAPPParamItem* line = RowOf(*history, "shipping_order_id", "61001");
    ASSERT_NE(line, nullptr) << history->ToJson();
    EXPECT_EQ(line->GetChildValue("goods_name"), Wire(u8"服装"));

    const auto count = [&] { return Ask(fake, "/api/queryNewRZSOrder", "{}")->GetChildValue("count"); };
    const std::string before = count();
    // The waybill goes straight into the store without a request, so the count can rise only if it
    // is taken from the stored waybills.
    CAPPParamItem waybill;
    waybill.AddChild("consignor_name", Wire(u8"杭州恒达纺织有限公司"));
    ASSERT_TRUE(fake.RecordStore().Insert(kWaybillRecords, waybill).has_value());
    // Compared with the count taken before and not with a fixed number, so the test holds when the
    // sample waybills change.
    EXPECT_EQ(std::stoi(count()), std::stoi(before) + 1);
}

TEST(FinanceLookups, TheCollectedFeesAndTheOtherFeesListWhatWasWritten)
{
    FakeService fake;
    // One body serves both lists asked here, the collected fees and the other fees, and only the
    // path, row and field differ.
    const auto field = [&](const char* path, const char* id, const char* name) {
        const auto reply = Ask(fake, path, R"({"rz_query_type":"fee|finance","site_type":"origin"})");
        const CAPPParamItem* row = RowOf(*reply, id);
        return row != nullptr ? row->GetChildValue(name) : std::string("not listed");
    };
    ASSERT_EQ(CodeOf(fake, "/api/closeFee",
                     R"({"items":[{"id":"98101","fee_type":"collect","closed_remark":"x"}]})"),
              "0");
    EXPECT_EQ(field("/api/queryDCSOrder", "98101", "is_collect_closed"), "1");
    ASSERT_EQ(CodeOf(fake, "/api/verifyOtherFee", R"({"items":[{"id":"99201"}]})"), "0");
    EXPECT_EQ(field("/api/queryOtherFee", "99201", "is_verified"), "1");
    ASSERT_EQ(CodeOf(fake, "/api/deleteOtherFee", R"({"items":[{"id":"99204"}]})"), "0");
    EXPECT_EQ(field("/api/queryOtherFee", "99204", "id"), "not listed");
}

class LookupRefusals : public ::testing::TestWithParam<Refusal>
{
};

// Only the code and a message are checked here, not that the store is unchanged. Each case starts
// from a fresh store.
TEST_P(LookupRefusals, RefuseInTheServicesManner)
{
    FakeService fake;
    const auto answer = Ask(fake, GetParam().name, GetParam().body);
    EXPECT_EQ(answer->GetChildValue("code"), GetParam().code) << answer->ToJson();
    EXPECT_FALSE(answer->GetChildValue("msg").empty());
}

// The name of each case is the path it asks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LookupRefusals,
    ::testing::Values(Refusal{"/api/bookinCollection", R"({"id":"69999","r_c_collect":"1"})", "404"},
                      Refusal{"/api/bookinCollection", R"({"r_c_collect":"1"})", "400"},
                      Refusal{"/api/cancelOrderErr", R"({"items":[{"id":"9999"}]})", "404"},
                      Refusal{"/api/updateRZDifference", R"({"items":[{"diff_amount":"1"}]})", "400"},
                      Refusal{"/api/verifyRZDifference", R"({"items":[{"id":"8702"}]})", "409"},
                      Refusal{"/api/invalidRZDifference", R"({"items":[{"id":"8704"}]})", "409"},
                      Refusal{"/api/closeFee", R"({"items":[{"id":"98104","fee_type":"collect"}]})", "409"},
                      Refusal{"/api/verifyOtherFee", R"({"items":[{"id":"99201"},{"id":"99299"}]})", "404"},
                      Refusal{"/api/deleteOtherFee", R"({"items":[{"id":"99201"}]})", "400"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // Dropping the five characters of "/api/" leaves a name without slashes, which gtest
        // requires. The code is added because a path can occur twice: bookinCollection_404 and
        // bookinCollection_400. Two cases with the same path and code would clash.
        std::string name = std::string(info.param.name).substr(5) + "_" + info.param.code;
        return name;
    });

} // namespace finance_lookups_test
