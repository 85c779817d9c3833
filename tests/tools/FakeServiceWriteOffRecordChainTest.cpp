// Every write-off is a record of 核销记录: one made on a write-off list (运单核销, 派车核销, the
// drayage goods) or on a statement (a customer statement, a customer bill, a transfer statement, a
// drayage statement) is listed on its family's 核销记录 page with the document, the fee, the amount
// and what the clerk gave with it; voided there, the document's list shows it as it was before,
// and the amount can be written off again.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace write_off_record_chain_test
{

using chain_replies::U8;

const char* kRecordList = R"({"offset":"0","rows":"100"})";

struct RecordCase {
    const char* name;
    const char* path;
    std::string body;    // the write-off as its page sends it
    const char* records; // the 核销记录 page's query path
    const char* read;    // the document's list, as its page asks
    const char* readBody;
    const char* id;
    const char* numberField;        // the document's number as its list shows it
    std::vector<const char*> moved; // the document's amounts the write-off moves, the verified one first
    const char* billType;
    const char* fee;
    const char* amount;
    bool received; // money in, or out
};

// What the clerk gives with every write-off on the form.
const std::string kGiven = R"("payment_type":"bank","account_set_id":"801","receiver_name":")" +
                           U8(u8"李会计") + R"(","remark":")" + U8(u8"月末核销") + R"(")";

std::string OnDocument(const char* id, const char* fee, const char* amount)
{
    return std::string(R"({"items":[{"bill_id":")") + id + R"(","fee_type":")" + fee + R"(","amount":")" +
           amount + R"(",)" + kGiven + "}]}";
}

std::string OnStatement(const char* id, const char* field, const char* amount)
{
    return std::string(R"({"items":[{"id":")") + id + R"(",")" + field + R"(":")" + amount + R"(",)" +
           kGiven + "}]}";
}

const RecordCase kCases[] = {
    {"WaybillList",
     "/api/insertRZSOrderVerification",
     OnDocument("61302", "collect", "300"),
     "/api/queryRZVerification",
     "/api/queryRZSOrder",
     R"({"id":"61302","rz_query_type":"fee|finance"})",
     "61302",
     "number",
     {"v_collect", "v_amount"},
     "shipping_order",
     "collect",
     "300.00",
     true},
    {"DispatchList",
     "/api/insertDispatchVerification",
     OnDocument("73101", "prepay", "110.5"),
     "/api/queryRZVerification",
     "/api/queryDispatch",
     R"({"id":"73101","rz_query_type":"fee|finance"})",
     "73101",
     "number",
     {"v_prepay", "v_amount", "r_amount"},
     "dispatch",
     "prepay",
     "110.50",
     false},
    {"DrayageGoodsList",
     "/api/v1/insertRZDrayageVerification",
     OnDocument("96911", "d_freight", "80"),
     "/api/v1/verification/query",
     "/api/v1/queryRZDrayage",
     R"({"id":"96911","rz_query_type":"fee|finance"})",
     "96911",
     "number",
     {"v_d_freight", "v_amount"},
     "drayage_order_relate_goods",
     "d_freight",
     "80.00",
     false},
    {"CustomerStatement",
     "/api/verificationRZSOrderStatement",
     OnStatement("61009", "nv_receivable", "100"),
     "/api/queryRZVerification",
     "/api/queryRZSOrderStatement",
     R"({"id":"61009"})",
     "61009",
     "number",
     {"v_receivable", "nv_receivable", "c_v_receivable"},
     "shipping_order_statement",
     "receivable",
     "100.00",
     true},
    {"CustomerBill",
     "/api/verificationCustomerBill",
     OnStatement("76103", "nv_receivable", "12.5"),
     "/api/queryRZVerification",
     "/api/queryCustomerBill",
     "{}",
     "76103",
     "order_number",
     {"v_receivable", "nv_receivable"},
     "customer_bill",
     "receivable",
     "12.50",
     true},
    {"TransferStatement",
     "/api/verificationRZTransferOrderStatement",
     OnStatement("82004", "nv_payable", "12.5"),
     "/api/queryRZVerification",
     "/api/queryRZTransferOrderStatement",
     "{}",
     "82004",
     "number",
     {"v_payable", "nv_payable"},
     "transfer_order_statement",
     "payable",
     "12.50",
     false},
    {"DrayageStatement",
     "/api/v1/verificationRZDrayageStatement",
     OnStatement("85002", "nv_payable", "10"),
     "/api/v1/verification/query",
     "/api/v1/queryRZDrayageStatement",
     R"({"id":"85002"})",
     "85002",
     "number",
     {"v_payable", "nv_payable"},
     "drayage_statement",
     "payable",
     "10.00",
     false},
};

void PrintTo(const RecordCase& c, std::ostream* out)
{
    *out << c.name;
}

// The document's row as its list shows it; it must be there.
const CAPPParamItem& DocumentRow(FakeService& fake, const RecordCase& c,
                                 std::unique_ptr<CAPPParamItem>& reply)
{
    reply = Ask(fake, c.read, c.readBody);
    const CAPPParamItem* row = RowOf(*reply, c.id);
    if (row == nullptr)
        ADD_FAILURE() << c.read << " lists no " << c.id << ": " << reply->ToJson();
    static const CAPPParamItem none;
    return row != nullptr ? *row : none;
}

std::vector<double> Amounts(FakeService& fake, const RecordCase& c)
{
    std::unique_ptr<CAPPParamItem> reply;
    const CAPPParamItem& row = DocumentRow(fake, c, reply);
    std::vector<double> amounts;
    for (const char* field : c.moved)
        amounts.push_back(std::atof(row.GetChildValue(field).c_str()));
    return amounts;
}

class WriteOffRecordChain : public testing::TestWithParam<RecordCase>
{
};

TEST_P(WriteOffRecordChain, IsListedOnTheRecordsPageAndVoidedThereTheDocumentIsOpenAgain)
{
    const RecordCase& c = GetParam();
    FakeService fake;
    std::unique_ptr<CAPPParamItem> first;
    const std::string number = DocumentRow(fake, c, first).GetChildValue(c.numberField);
    ASSERT_FALSE(number.empty());
    const std::vector<double> before = Amounts(fake, c);
    const int held = std::atoi(Ask(fake, c.records, kRecordList)->GetChildValue("total").c_str());

    const auto booked = Ask(fake, c.path, c.body);
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    const std::vector<double> written = Amounts(fake, c);
    EXPECT_DOUBLE_EQ(written.front(), before.front() + std::atof(c.amount));

    // 核销记录 lists one record more: the document, the fee, the amount and what the clerk gave.
    const auto records = Ask(fake, c.records, kRecordList);
    ASSERT_EQ(records->GetChildValue("total"), std::to_string(held + 1)) << records->ToJson();
    const CAPPParamItem& record = *records->FindChild("items")->children.back();
    EXPECT_EQ(record.GetChildValue("bill_number"), number);
    EXPECT_EQ(record.GetChildValue("bill_type"), c.billType);
    EXPECT_FALSE(record.GetChildValue("bill_customer").empty());
    EXPECT_EQ(record.GetChildValue("fee_type"), c.fee);
    EXPECT_FALSE(record.GetChildValue("fee_name").empty());
    EXPECT_EQ(record.GetChildValue("amount"), c.amount);
    EXPECT_EQ(record.GetChildValue("in"), c.received ? c.amount : "0.00");
    EXPECT_EQ(record.GetChildValue("out"), c.received ? "0.00" : c.amount);
    EXPECT_EQ(record.GetChildValue("accounting_dir"), c.received ? "in" : "out");
    EXPECT_EQ(record.GetChildValue("payment_type"), "bank");
    EXPECT_EQ(record.GetChildValue("account_set_name"), U8(u8"杭州总部账套"));
    EXPECT_EQ(record.GetChildValue("receiver_name"), U8(u8"李会计"));
    EXPECT_EQ(record.GetChildValue("remark"), U8(u8"月末核销"));
    EXPECT_EQ(record.GetChildValue("is_invalid"), "0");
    // The other family's page holds none of it.
    const char* other = std::string(c.records) == "/api/queryRZVerification" ? "/api/v1/verification/query"
                                                                             : "/api/queryRZVerification";
    EXPECT_EQ(RowOf(*Ask(fake, other, kRecordList), "bill_number", number), nullptr);

    // Voided on 核销记录, the document's list shows every amount as it was; a second void is refused.
    const std::string id = record.GetChildValue("id");
    const std::string voidPath = std::string(c.records) == "/api/queryRZVerification"
                                     ? "/api/invalidRZVerification"
                                     : "/api/v1/verification/invalid";
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    ASSERT_EQ(Ask(fake, voidPath, named)->GetChildValue("code"), "0");
    const std::vector<double> after = Amounts(fake, c);
    for (size_t n = 0; n < before.size(); ++n)
        EXPECT_DOUBLE_EQ(after[n], before[n]) << c.moved[n];
    EXPECT_EQ(RowOf(*Ask(fake, c.records, kRecordList), id)->GetChildValue("is_invalid"), "1");
    EXPECT_EQ(Ask(fake, voidPath, named)->GetChildValue("code"), "409");
    // What was given back can be written off again.
    EXPECT_EQ(Ask(fake, c.path, c.body)->GetChildValue("code"), "0");
    EXPECT_EQ(Amounts(fake, c), written);
}

INSTANTIATE_TEST_SUITE_P(Pages, WriteOffRecordChain, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A batch on 运单核销 writes off two fees of one waybill: two records, and voiding one gives back
// only its fee.
TEST(WriteOffRecordChain, EachFeeOfABatchIsItsOwnRecordAndVoidingOneGivesBackOnlyThatFee)
{
    FakeService fake;
    const auto booked =
        Ask(fake, "/api/insertRZSOrderVerification",
            R"({"items":[{"bill_id":"61302","fee_type":"collect","amount":"300","target":")" +
                U8(u8"宁波收货方") + R"("},{"bill_id":"61302","fee_type":"collection_fee","amount":"20"}]})");
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    const auto records = Ask(fake, "/api/queryRZVerification", kRecordList);
    const auto& items = records->FindChild("items")->children;
    ASSERT_GE(items.size(), 2U);
    const CAPPParamItem& collect = *items[items.size() - 2];
    const CAPPParamItem& collection = *items.back();
    EXPECT_EQ(collect.GetChildValue("fee_type"), "collect");
    EXPECT_EQ(collect.GetChildValue("fee_name"), U8(u8"到付"));
    EXPECT_EQ(collect.GetChildValue("amount"), "300.00");
    // The booking target given is whom the record names.
    EXPECT_EQ(collect.GetChildValue("bill_customer"), U8(u8"宁波收货方"));
    EXPECT_EQ(collection.GetChildValue("fee_type"), "collection_fee");
    EXPECT_EQ(collection.GetChildValue("amount"), "20.00");

    ASSERT_EQ(Ask(fake, "/api/invalidRZVerification",
                  R"({"items":[{"id":")" + collection.GetChildValue("id") + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    const auto waybill = Ask(fake, "/api/queryRZSOrder", R"({"id":"61302","rz_query_type":"fee|finance"})");
    const CAPPParamItem* row = RowOf(*waybill, "61302");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(std::atof(row->GetChildValue("v_collect").c_str()), 300);
    EXPECT_DOUBLE_EQ(std::atof(row->GetChildValue("v_collection_fee").c_str()), 0);
    EXPECT_DOUBLE_EQ(std::atof(row->GetChildValue("v_amount").c_str()), 300);
}

// 查看核销记录 of one document (an order's by its id, a statement's by its statement id, with the
// table the page names) lists the records its own write-offs made and nothing else: not the
// samples, not another document's, not a document of another kind under the same id.
TEST(WriteOffRecordChain, OneDocumentsRecordsListOnlyItsOwn)
{
    FakeService fake;
    struct Booked {
        const char* path;
        std::string body;
        const char* fee;
    };
    const Booked booked[] = {
        {"/api/insertRZSOrderVerification", OnDocument("61302", "collect", "300"), "collect"},
        {"/api/insertDispatchVerification", OnDocument("73101", "prepay", "110.5"), "prepay"},
        {"/api/verificationRZSOrderStatement", OnStatement("61009", "nv_receivable", "100"), "receivable"},
    };
    for (const Booked& b : booked)
        ASSERT_EQ(Ask(fake, b.path, b.body)->GetChildValue("code"), "0") << b.path;
    struct OwnCase {
        const char* key;
        const char* id;
        const char* orderType;
        const char* fee; // null: none listed
    };
    const OwnCase cases[] = {
        {"order_id", "61302", "RZ_SHIPPING_ORDER", "collect"},
        {"order_id", "73101", "RZ_DISPATCH", "prepay"},
        {"statement_order_id", "61009", "RZ_SHIPPING_ORDER_STATEMENT", "receivable"},
        // The statement's id named as a waybill's: the waybill 61009 wrote nothing off.
        {"order_id", "61009", "RZ_SHIPPING_ORDER", nullptr},
        // A sample record's document: its record alone.
        {"order_id", "71101", "RZ_TRANSPORT_ORDER", "oil_card"},
    };
    for (const OwnCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.id);
        const auto listed = Ask(fake, "/api/queryRZVerification",
                                std::string(R"({"offset":"0","rows":"100",")") + c.key + R"(":")" + c.id +
                                    R"(","order_type":")" + c.orderType + R"("})");
        const CAPPParamItem* items = listed->FindChild("items");
        ASSERT_NE(items, nullptr) << listed->ToJson();
        ASSERT_EQ(items->children.size(), c.fee != nullptr ? 1U : 0U) << listed->ToJson();
        EXPECT_EQ(listed->GetChildValue("total"), c.fee != nullptr ? "1" : "0");
        if (c.fee == nullptr)
            continue;
        EXPECT_EQ(items->children.front()->GetChildValue("bill_id"), c.id);
        EXPECT_EQ(items->children.front()->GetChildValue("fee_type"), c.fee);
    }
}

} // namespace write_off_record_chain_test
