// Lists that read what another page wrote: a distribution quotation saved in its editor is listed
// and moved by its list page, and a write-off made on the single write-off page is a record of
// 核销记录, whose voiding opens the document's amount again.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stored_lists_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

std::string Code(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

const char* kQuotationList = R"({"department_id":"12","offset":"0","rows":"40"})";

TEST(StoredListsChain, ASavedDistributionQuotationIsListedAndMovedByItsListPage)
{
    FakeService fake;
    const auto saved = Ask(
        fake, "/api/insertDistributionQuotation",
        R"({"items":[{"carrier_name":")" + U8(u8"杭州快达配送") +
            R"(","department_id":"12","quotation_charge_type":"weight",)"
            R"("RZ_DISTRIBUTION_QUOTATION_RANGE":[{"range_op_type":"starting","end_range":"10","price":"35"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");

    const auto listed = Ask(fake, "/api/queryDistributionQuotation", kQuotationList);
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("carrier_name"), U8(u8"杭州快达配送"));
    EXPECT_EQ(row->GetChildValue("quotation_state"), "enabled");
    EXPECT_EQ(listed->GetChildValue("total"), "5");
    // Narrowed to the disabled ones, it is not there until disabled; then enabled again.
    const char* disabledOnly = R"({"quotation_state":"disabled","offset":"0","rows":"40"})";
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryDistributionQuotation", disabledOnly), id), nullptr);
    ASSERT_EQ(Code(fake, "/api/disableDistributionQuotation", Named(id)), "0");
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryDistributionQuotation", disabledOnly), id), nullptr);
    ASSERT_EQ(Code(fake, "/api/enableDistributionQuotation", Named(id)), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryDistributionQuotation", kQuotationList), id)
                  ->GetChildValue("quotation_state"),
              "enabled");
    // Deleted, it is listed no more.
    ASSERT_EQ(Code(fake, "/api/deleteDistributionQuotation", Named(id)), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryDistributionQuotation", kQuotationList), id), nullptr);
}

struct ListRefusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

// Each kind of refusal of the distribution quotations and the write-off records: a record the
// store does not hold, a record without a field it needs, a step out of order.
const ListRefusal kListRefusals[] = {
    {"EnablingAnUnknownQuotation", "/api/enableDistributionQuotation", R"({"items":[{"id":"4999"}]})", "404"},
    {"ChangingAQuotationWithoutItsId", "/api/updateDistributionQuotation",
     R"({"items":[{"carrier_name":"x"}]})", "400"},
    // 4102 is disabled, 4101 enabled.
    {"DisablingADisabledQuotation", "/api/disableDistributionQuotation", R"({"items":[{"id":"4102"}]})",
     "409"},
    {"EnablingAnEnabledQuotation", "/api/enableDistributionQuotation", R"({"items":[{"id":"4101"}]})", "409"},
    {"VoidingAnUnknownRecord", "/api/invalidRZVerification", R"({"items":[{"id":"4711"}]})", "404"},
    {"VoidingWithoutARecord", "/api/invalidRZVerification", R"({"items":[]})", "400"},
};

class StoredListRefusal : public testing::TestWithParam<ListRefusal>
{
};

TEST_P(StoredListRefusal, IsInTheServicesMannerAndChangesNothing)
{
    const ListRefusal& c = GetParam();
    FakeService fake;
    const auto reply = Ask(fake, c.path, c.json);
    EXPECT_EQ(reply->GetChildValue("code"), c.code);
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryDistributionQuotation", kQuotationList), "quotation_state"),
              (std::vector<std::string>{"enabled", "disabled", "draft", "enabled"}));
    EXPECT_EQ(Ask(fake, "/api/queryRZVerification", R"({"offset":"0","rows":"40"})")->GetChildValue("total"),
              "8");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredListRefusal, testing::ValuesIn(kListRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The waybill 95001 as the collection page reads it: 到付 1000.00 of which 400.00 verified.
const char* kCollectionRead = R"({"id":"95001","rz_query_type":"fee|finance"})";

TEST(StoredListsChain, AWriteOffIsARecordOfItsPageAndVoidingItOpensTheDocumentAgain)
{
    FakeService fake;
    ASSERT_EQ(
        Code(fake, "/api/verificationCollection",
             R"({"items":[{"bill_id":"95001","fee_type":"collect","amount":"250.5","payment_type":"cash",)"
             R"("remark":")" +
                 U8(u8"十二月到付") + R"("}]})"),
        "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryCollection", kCollectionRead), "95001")->GetChildValue("v_collect"),
              "650.50");

    // 核销记录 lists it after the eight of the days before, with the document and the amount.
    const char* recordList = R"({"offset":"0","rows":"40"})";
    const auto records = Ask(fake, "/api/queryRZVerification", recordList);
    ASSERT_EQ(records->GetChildValue("total"), "9");
    const CAPPParamItem* record = records->FindChild("items")->children.back().get();
    EXPECT_EQ(record->GetChildValue("bill_number"), "HZ2612150001");
    EXPECT_EQ(record->GetChildValue("bill_type"), "shipping_order");
    EXPECT_EQ(record->GetChildValue("bill_customer"), U8(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(record->GetChildValue("fee_type"), "collect");
    EXPECT_EQ(record->GetChildValue("amount"), "250.50");
    EXPECT_EQ(record->GetChildValue("in"), "250.50");
    EXPECT_EQ(record->GetChildValue("payment_type"), "cash");
    EXPECT_EQ(record->GetChildValue("remark"), U8(u8"十二月到付"));
    EXPECT_EQ(record->GetChildValue("is_invalid"), "0");
    // The other page of 核销记录 holds only its own records.
    EXPECT_EQ(Ask(fake, "/api/v1/verification/query", recordList)->GetChildValue("total"), "8");

    // Voided, the amount is open on the waybill again, in both its views; a second void is refused.
    const std::string id = record->GetChildValue("id");
    ASSERT_EQ(Code(fake, "/api/invalidRZVerification", Named(id)), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryCollection", kCollectionRead), "95001")->GetChildValue("v_collect"),
              "400.00");
    EXPECT_EQ(
        RowOf(*Ask(fake, "/api/queryRZSOrder", R"({"id":"95001","rz_query_type":"fee|finance|settlement"})"),
              "95001")
            ->GetChildValue("v_collect"),
        "400.00");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZVerification", recordList), id)->GetChildValue("is_invalid"),
              "1");
    EXPECT_EQ(Code(fake, "/api/invalidRZVerification", Named(id)), "409");
    // What was opened again can be written off again in full.
    EXPECT_EQ(Code(fake, "/api/verificationCollection",
                   R"({"items":[{"bill_id":"95001","fee_type":"collect","amount":"600"}]})"),
              "0");
}

} // namespace stored_lists_chain_test
