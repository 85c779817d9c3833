// The stand-in's write-off lists on its one set of books: the waybill page lists the store's
// waybills, one saved at 开单 once it is accepted, and a transport order, a T order, its expense, a
// transfer order, a dispatch bill, a stock-in order and a transport order's distribution fee saved
// on their own pages are listed on theirs, and a distribution fee saved again keeps what was
// written off; a write-off changes what the document's fee has verified, what the document has
// verified in all and what is still open, and the list and the document read back the stored
// figure; the lists' whole-document steps follow the documents' life cycle; unknown documents,
// missing fields and steps out of order are refused and change nothing; every new stand-in starts
// the documents from their samples.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceWriteOffLists.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace write_off_list_chain_test
{

// The list of the waybill write-off page, as the page asks for its open documents.
// The page of 运单核销, one long enough for every waybill the store holds.
std::unique_ptr<CAPPParamItem> OpenWaybills(FakeService& fake)
{
    return Ask(fake, "/api/queryRZSOrder",
               R"({"rz_query_type":"fee|finance|receipt|settlement","offset":"0","rows":"100",)"
               R"("query":[{"name":"is_closed","value":"0"}]})");
}

std::string WriteOff(const std::string& id, const std::string& fee, const std::string& amount)
{
    return R"({"items":[{"bill_id":")" + id + R"(","fee_type":")" + fee + R"(","amount":")" + amount +
           R"("}]})";
}

TEST(FakeServiceWriteOffListChain, AWriteOffChangesTheFeesVerifiedAndOpenPartsAsTheListReadsThem)
{
    FakeService fake;
    // 61302 owes 480 of freight collected at delivery, none of it verified.
    const auto before = OpenWaybills(fake);
    ASSERT_NE(RowOf(*before, "61302"), nullptr);
    EXPECT_EQ(RowOf(*before, "61302")->GetChildValue("v_collect"), "0.00");

    const auto first = Ask(fake, "/api/insertRZSOrderVerification", WriteOff("61302", "collect", "300"));
    ASSERT_EQ(first->GetChildValue("code"), "0");
    // The answer carries the new figure, so the list shows it without asking again.
    EXPECT_EQ(RowOf(*first, "61302")->GetChildValue("v_collect"), "300");
    const auto second = Ask(fake, "/api/insertRZSOrderVerification", WriteOff("61302", "collect", "180"));
    ASSERT_EQ(second->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*second, "61302")->GetChildValue("v_collect"), "480");

    // The list and the document read the stored figure; nothing is left open to write off.
    EXPECT_EQ(RowOf(*OpenWaybills(fake), "61302")->GetChildValue("v_collect"), "480");
    const auto document = Ask(fake, "/api/queryRZSOrder", R"({"id":"61302","rz_query_type":"fee|finance"})");
    EXPECT_EQ(RowOf(*document, "61302")->GetChildValue("v_collect"), "480");
    EXPECT_EQ(Ask(fake, "/api/insertRZSOrderVerification", WriteOff("61302", "collect", "0.01"))
                  ->GetChildValue("code"),
              "400");
    EXPECT_EQ(WriteOffDocumentField(fake.RecordStore(), "61302", "v_collect"), "480");
}

TEST(FakeServiceWriteOffListChain, AWriteOffAddsToTheDocumentsVerifiedTotalAndTakesItOffWhatIsLeftOpen)
{
    FakeService fake;
    // A waybill keeps no balance: its 已核金额 is what its fees have verified, from nothing.
    const auto first = Ask(fake, "/api/insertRZSOrderVerification",
                           R"({"items":[{"bill_id":"61302","fee_type":"collect","amount":"300"},)"
                           R"({"bill_id":"61302","fee_type":"collection_fee","amount":"20"}]})");
    ASSERT_EQ(first->GetChildValue("code"), "0");
    EXPECT_EQ(first->FindChild("items")->children.back()->GetChildValue("v_amount"), "320");
    ASSERT_EQ(Ask(fake, "/api/insertRZSOrderVerification", WriteOff("61302", "collect", "180"))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(RowOf(*OpenWaybills(fake), "61302")->GetChildValue("v_amount"), "500");
    EXPECT_EQ(fake.RecordStore().Find(kWaybillRecords, "61302")->count("r_amount"), 0u);
    // A delivery bill of 1380 open: its 结余 goes down by what is written off.
    const auto bill = Ask(fake, "/api/insertDispatchVerification", WriteOff("96701", "prepay", "110"));
    ASSERT_EQ(bill->GetChildValue("code"), "0");
    EXPECT_EQ(WriteOffDocumentField(fake.RecordStore(), "96701", "v_amount"), "110");
    EXPECT_EQ(WriteOffDocumentField(fake.RecordStore(), "96701", "r_amount"), "1270");
}

// 开单's save of a waybill paid at shipment, as the editor sends it.
const char* kNewWaybill =
    R"({"items":[{"consignor_name":"TestConsignor","consignee_name":"TestConsignee","dest_station":"NB",)"
    R"("settlement_type":"prepay","prepay":"120","total_fee":"120","department_id":"12"}]})";

TEST(FakeServiceWriteOffListChain,
     AWaybillSavedAtTheCounterIsListedOnceAcceptedAndItsWriteOffIsTheStoredWaybills)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/insertRZSOrder", kNewWaybill);
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    // The sample waybills lie below the store's first id: the day's first waybill takes it.
    ASSERT_NE(RowOf(*saved, "90001"), nullptr);
    // Waiting to be accepted, it has no fee to write off yet.
    EXPECT_EQ(RowOf(*OpenWaybills(fake), "90001"), nullptr);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named("90001"))->GetChildValue("code"), "0");
    const auto listed = OpenWaybills(fake);
    const CAPPParamItem* row = RowOf(*listed, "90001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("number"), "HZ2612190001");
    EXPECT_EQ(row->GetChildValue("prepay"), "120");
    // Accepted, rejected and cancelled sample waybills: only the first is the page's.
    EXPECT_NE(RowOf(*listed, "61001"), nullptr);
    EXPECT_EQ(RowOf(*listed, "61007"), nullptr);
    EXPECT_EQ(RowOf(*listed, "61006"), nullptr);
    EXPECT_EQ(listed->GetChildValue("total"), std::to_string(listed->FindChild("items")->children.size()));

    const auto booked = Ask(fake, "/api/insertRZSOrderVerification", WriteOff("90001", "prepay", "120"));
    ASSERT_EQ(booked->GetChildValue("code"), "0");
    // The waybill itself carries what was verified: 运单管理, the editor and 运单核销 read one record.
    const std::optional<FakeRecordStore::Record> waybill = fake.RecordStore().Find(kWaybillRecords, "90001");
    ASSERT_TRUE(waybill);
    EXPECT_EQ(waybill->at("v_prepay"), "120");
    EXPECT_EQ(waybill->at("shipping_order_state"), "waiting");
    EXPECT_EQ(RowOf(*OpenWaybills(fake), "90001")->GetChildValue("v_prepay"), "120");
    EXPECT_EQ(Ask(fake, "/api/insertRZSOrderVerification", WriteOff("90001", "prepay", "0.01"))
                  ->GetChildValue("code"),
              "400");
    // The editor still reads the waybill as its own, not as a write-off document.
    const auto opened = Ask(fake, "/api/queryRZSOrder", R"({"id":"90001"})");
    ASSERT_NE(RowOf(*opened, "90001"), nullptr);
    EXPECT_EQ(RowOf(*opened, "90001")->GetChildValue("company_id"), "1001");
}

TEST(FakeServiceWriteOffListChain, ClosingMovesADocumentBetweenTheOpenAndTheClosedList)
{
    FakeService fake;
    const auto closed =
        Ask(fake, "/api/closeRZSOrder", R"({"items":[{"id":"61301","closed_remark":"month end"}]})");
    ASSERT_EQ(closed->GetChildValue("code"), "0");
    EXPECT_EQ(OpenWaybills(fake)->FindChild("items")->FindChildWhere("id", "61301"), nullptr);
    const auto closedList = Ask(
        fake, "/api/queryRZSOrder",
        R"({"rz_query_type":"fee|finance|receipt|settlement","query":[{"name":"is_closed","value":"1"}]})");
    ASSERT_NE(RowOf(*closedList, "61301"), nullptr);
    EXPECT_EQ(RowOf(*closedList, "61301")->GetChildValue("closed_remark"), "month end");

    ASSERT_EQ(Ask(fake, "/api/uncloseRZSOrder", Named("61301"))->GetChildValue("code"), "0");
    ASSERT_NE(RowOf(*OpenWaybills(fake), "61301"), nullptr);
    EXPECT_EQ(WriteOffDocumentField(fake.RecordStore(), "61301", "closed_remark"), "");
}

// The bar's consignor and settlement narrow the waybills to those holding them, and every page of
// the list carries the count of all it holds, from which the page bar counts its pages.
TEST(FakeServiceWriteOffListChain, TheBarsConsignorAndSettlementNarrowTheWaybillsAndEachPageCountsThemAll)
{
    FakeService fake;
    const auto all = OpenWaybills(fake);
    const CAPPParamItem* rows = all->FindChild("items");
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->children.size(), 2u);
    // The first waybill's consignor and settlement, as the bar offers them.
    const std::string consignor = rows->children.front()->GetChildValue("consignor_name");
    const std::string settlement = rows->children.front()->GetChildValue("settlement_type");
    ASSERT_FALSE(consignor.empty());
    ASSERT_FALSE(settlement.empty());
    struct Narrowing {
        const char* label;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const Narrowing cases[] = {
        {"consignor", {{"consignor_name", consignor}}},
        {"settlement", {{"settlement_type", settlement}}},
        {"both", {{"consignor_name", consignor}, {"settlement_type", settlement}}},
    };
    for (const Narrowing& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> expected;
        for (const auto& row : rows->children) {
            bool holds = true;
            for (const auto& [field, value] : c.fields)
                holds = holds && row->GetChildValue(field) == value;
            if (holds)
                expected.push_back(row->GetChildValue("id"));
        }
        std::string conditions;
        for (const auto& [field, value] : c.fields)
            conditions += R"(,")" + field + R"(":")" + value + R"(")";
        // A page of one row still counts every waybill the conditions keep.
        const auto first =
            Ask(fake, "/api/queryRZSOrder",
                R"({"rz_query_type":"fee|finance|receipt|settlement","strict":"1","offset":"0",)"
                R"("rows":"1","is_closed":"2")" +
                    conditions + "}");
        ASSERT_EQ(first->GetChildValue("code"), "0");
        ASSERT_NE(first->FindChild("sum"), nullptr);
        EXPECT_EQ(first->FindChild("sum")->GetChildValue("total_rows"), std::to_string(expected.size()));
        ASSERT_EQ(first->FindChild("items")->children.size(), 1u);
        EXPECT_EQ(first->FindChild("items")->children.front()->GetChildValue("id"), expected.front());
        const auto whole =
            Ask(fake, "/api/queryRZSOrder",
                R"({"rz_query_type":"fee|finance|receipt|settlement","strict":"1","offset":"0",)"
                R"("rows":"100","is_closed":"2")" +
                    conditions + "}");
        std::vector<std::string> listed;
        for (const auto& row : whole->FindChild("items")->children)
            listed.push_back(row->GetChildValue("id"));
        EXPECT_EQ(listed, expected);
        EXPECT_LT(listed.size(), rows->children.size());
    }
}

// A record entered on its own page, found on its write-off page and written off there.
struct EnteredRecord {
    const char* name;
    const char* savePath; // the page's save, as its editor sends it
    const char8_t* saveJson;
    const StoreTable* table; // where the store keeps it
    const char* numberField; // the number it is listed under, as the store gave it or it carries
    const char* listPath;    // the write-off page's list
    const char* fee;         // the fee written off, and the amount it owes
    const char* amount;
    const char* writeOffPath;
    const char* readPath; // how its own page reads it back ("$id": the saved record's)
    const char* readJson;
};

const EnteredRecord kEnteredRecords[] = {
    {"a transport order saved at the dispatch desk", "/api/insertRZTransportOrder",
     u8R"({"items":[{"vehicle_number":"浙A5T302","driver_name":"周立","department_id":"7","transport_type":"ltll",)"
     u8R"("loading_time":"2026-12-19 09:00:00","freight":"800","prepay":"800","settlement_type":"prepay"}]})",
     &kTransportOrderRecords, "number", "/api/queryRZTransportOrder", "prepay", "800",
     "/api/insertRZTransportOrderVerification", "/api/queryRZTransportOrder",
     R"({"id":"$id","rz_query_type":"fee|goods|s_order|s_fee"})"},
    {"a dispatch bill saved at the fleet desk", "/api/insertDispatch",
     u8R"({"items":[{"id":"","department_id":"12","vehicle_number":"浙A8K615","origin_station":"萧山",)"
     u8R"("dest_station":"合肥","consignor_name":"杭州天禾电器有限公司","settlement_type":"monthly","monthly":"3200",)"
     u8R"("number_of_receipt":"1","DISPATCH_GOODS_INFO":[{"iseq":"1","goods_name":"空调外机","piece":"64"}]}]})",
     &kFleetDispatchRecords, "number", "/api/queryDispatch", "monthly", "3200",
     "/api/insertDispatchVerification", "/api/queryDispatch", R"({"offset":"0","rows":"100"})"},
    {"a stock-in order entered on its page", "/api/v1/wms/in/insert",
     u8R"({"items":[{"customer_name":"杭州恒达纺织有限公司","warehouse_id":"21","total_fee":"420",)"
     u8R"("WMS_ORDER_GOODS_LIST":[{"number":"SP-1001","quantity":"5"}]}]})",
     &kStockInOrderRecords, "note_number", "/api/v1/wms/order/query", "total_fee", "420",
     "/api/v1/wms/order/verification", "/api/v1/wms/in/query", R"({"offset":"0","rows":"100"})"},
    {"a T order's expense entered on its page", "/api/insertRZTOrderExpense",
     u8R"({"items":[{"order_id":"88101","order_number":"TO2612100101","supplier":"宁波顺达物流",)"
     u8R"("incurred_date":"2026-12-19","r_freight":"300","r_total_fee":"300"}]})",
     &kTOrderExpenseRecords, "order_number", "/api/queryRZTOrderExpense", "r_total_fee", "300",
     "/api/verificationRZTOrderExpense", "/api/queryRZTOrderExpense", R"({"id":"$id"})"},
    {"a T order saved in its editor", "/api/insertRZTOrder",
     u8R"({"items":[{"department_id":"7","customer_name":"杭州恒达纺织有限公司","consignor_name":"杭州恒达纺织有限公司",)"
     u8R"("origin_station":"杭州","dest_station":"宁波","freight":"1250","total_fee":"1250","settlement_type":"monthly"}]})",
     &kTOrderRecords, "order_number", "/api/queryRZTOrder", "total_fee", "1250", "/api/verificationRZTOrder",
     "/api/queryRZTOrder", R"({"id":"$id","rz_query_type":"fee|track|cargo"})"},
    {"a transfer order saved at the transfer desk", "/api/insertRZTransferOrder",
     u8R"({"items":[{"department_id":"7","carrier_name":"顺达物流","shipping_order_id":"60001","freight":"360",)"
     u8R"("total_fee":"360","prepay":"360","settlement_type":"prepay"}]})",
     &kTransferOrderRecords, "number", "/api/queryRZTransferOrder", "prepay", "360",
     "/api/insertRZTransferOrderVerification", "/api/queryRZTransferOrder", R"({"id":"$id"})"},
};

void PrintTo(const EnteredRecord& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceWriteOffListEntered : public ::testing::TestWithParam<EnteredRecord>
{
};

std::string WithId(std::string text, const std::string& id)
{
    if (const size_t at = text.find("$id"); at != std::string::npos)
        text.replace(at, 3, id);
    return text;
}

TEST_P(FakeServiceWriteOffListEntered, IsListedOnItsWriteOffPageWhoseWriteOffItsOwnPageReadsBack)
{
    const EnteredRecord& c = GetParam();
    FakeService fake;
    const auto saved = Ask(fake, c.savePath, reinterpret_cast<const char*>(c.saveJson));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_TRUE(fake.RecordStore().Find(*c.table, id)) << c.name;

    const std::string openList = R"({"rz_query_type":"fee|finance","offset":"0","rows":"100",)"
                                 R"("query":[{"name":"is_closed","value":"0"}]})";
    const auto listed = Ask(fake, c.listPath, openList);
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr) << c.name << ": " << listed->ToJson();
    EXPECT_EQ(row->GetChildValue(c.fee), c.amount);
    EXPECT_EQ(row->GetChildValue("number"), fake.RecordStore().Find(*c.table, id)->at(c.numberField));

    const auto booked = Ask(fake, c.writeOffPath, WriteOff(id, c.fee, c.amount));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    const std::string verified = std::string("v_") + c.fee;
    // The stored record carries the figure: the write-off list and the record's own page read it.
    EXPECT_EQ(fake.RecordStore().Find(*c.table, id)->at(verified), c.amount);
    EXPECT_EQ(fake.RecordStore().Find(*c.table, id)->at("v_amount"), c.amount);
    EXPECT_EQ(RowOf(*Ask(fake, c.listPath, openList), id)->GetChildValue(verified), c.amount);
    const auto own = Ask(fake, c.readPath, WithId(c.readJson, id));
    ASSERT_NE(RowOf(*own, id), nullptr) << c.name << ": " << own->ToJson();
    EXPECT_EQ(RowOf(*own, id)->GetChildValue(verified), c.amount);
    // Nothing is left to write off.
    EXPECT_EQ(Ask(fake, c.writeOffPath, WriteOff(id, c.fee, "0.01"))->GetChildValue("code"), "400");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceWriteOffListEntered, ::testing::ValuesIn(kEnteredRecords),
                         [](const ::testing::TestParamInfo<EnteredRecord>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A distribution fee stored for a waybill loaded on a transport order is the write-off page's
// document, under the waybill's id; its write-off is what the order's distribution rows read.
TEST(FakeServiceWriteOffListChain, ADistributionFeeStoredWithItsTransportOrderIsWrittenOffAndReadBackThere)
{
    FakeService fake;
    const auto waybill =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港","piece":"6",)"
            R"("department_id":"7","weight":"300"}]})");
    const std::string waybillId = waybill->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybillId))->GetChildValue("code"), "0");
    const auto order = Ask(fake, "/api/insertRZTransportOrder",
                           R"({"items":[{"vehicle_number":"浙A5T302","department_id":"7",)"
                           R"("transport_order_state":"loaded","transport_type":"ltll"}]})");
    const std::string orderId = order->FindChild("items")->children.front()->GetChildValue("id");
    const std::string line =
        R"({"transport_order_id":")" + orderId + R"(","shipping_order_id":")" + waybillId + R"(")";
    ASSERT_EQ(
        Ask(fake, "/api/insertRZTransportOrderRelateGoods", R"({"items":[)" + line + R"(,"iseq":"1"}]})")
            ->GetChildValue("code"),
        "0");
    ASSERT_EQ(Ask(fake, "/api/updateRZDistribution", R"({"items":[)" + line + R"(,"r_total_fee":"75"}]})")
                  ->GetChildValue("code"),
              "0");

    const std::string openList = R"({"rz_query_type":"fee|finance","offset":"0","rows":"100",)"
                                 R"("query":[{"name":"is_closed","value":"0"}]})";
    const auto listed = Ask(fake, "/api/queryRZDistributionFinance", openList);
    const CAPPParamItem* row = RowOf(*listed, waybillId);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("r_total_fee"), "75");
    const auto booked =
        Ask(fake, "/api/insertRZDistributionVerification", WriteOff(waybillId, "r_total_fee", "75"));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();

    const auto rows =
        Ask(fake, "/api/queryRZDistribution", R"({"transport_order_id":")" + orderId + R"(","offset":"0"})");
    const CAPPParamItem* fee = RowOf(*rows, "shipping_order_id", waybillId);
    ASSERT_NE(fee, nullptr) << rows->ToJson();
    EXPECT_EQ(fee->GetChildValue("v_r_total_fee"), "75");
    EXPECT_EQ(fee->GetChildValue("v_amount"), "75");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZDistributionFinance", openList), waybillId)
                  ->GetChildValue("v_r_total_fee"),
              "75");
    EXPECT_EQ(Ask(fake, "/api/insertRZDistributionVerification", WriteOff(waybillId, "r_total_fee", "0.01"))
                  ->GetChildValue("code"),
              "400");
}

// The order's distribution page saves its rows again after a write-off (a remark changed): the
// fee keeps what was written off, on the write-off list and on the order's rows.
TEST(FakeServiceWriteOffListChain, ADistributionFeeSavedAgainKeepsWhatWasWrittenOff)
{
    FakeService fake;
    const auto waybill =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港","piece":"6",)"
            R"("department_id":"7","weight":"300"}]})");
    const std::string waybillId = waybill->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybillId))->GetChildValue("code"), "0");
    const auto order = Ask(fake, "/api/insertRZTransportOrder",
                           R"({"items":[{"vehicle_number":"浙A5T302","department_id":"7",)"
                           R"("transport_order_state":"loaded","transport_type":"ltll"}]})");
    const std::string orderId = order->FindChild("items")->children.front()->GetChildValue("id");
    const std::string line =
        R"({"transport_order_id":")" + orderId + R"(","shipping_order_id":")" + waybillId + R"(")";
    ASSERT_EQ(
        Ask(fake, "/api/insertRZTransportOrderRelateGoods", R"({"items":[)" + line + R"(,"iseq":"1"}]})")
            ->GetChildValue("code"),
        "0");
    ASSERT_EQ(Ask(fake, "/api/updateRZDistribution", R"({"items":[)" + line + R"(,"r_total_fee":"75"}]})")
                  ->GetChildValue("code"),
              "0");
    ASSERT_EQ(Ask(fake, "/api/insertRZDistributionVerification", WriteOff(waybillId, "r_total_fee", "30"))
                  ->GetChildValue("code"),
              "0");

    ASSERT_EQ(Ask(fake, "/api/updateRZDistribution",
                  R"({"items":[)" + line + R"(,"r_total_fee":"75","r_remark":"改派","iseq":"1"}]})")
                  ->GetChildValue("code"),
              "0");

    const std::string openList = R"({"rz_query_type":"fee|finance","offset":"0","rows":"100",)"
                                 R"("query":[{"name":"is_closed","value":"0"}]})";
    const auto listed = Ask(fake, "/api/queryRZDistributionFinance", openList);
    const CAPPParamItem* row = RowOf(*listed, waybillId);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("v_r_total_fee"), "30");
    EXPECT_EQ(row->GetChildValue("v_amount"), "30");
    EXPECT_EQ(row->GetChildValue("r_remark"), "改派");
    const auto rows =
        Ask(fake, "/api/queryRZDistribution", R"({"transport_order_id":")" + orderId + R"(","offset":"0"})");
    const CAPPParamItem* fee = RowOf(*rows, "shipping_order_id", waybillId);
    ASSERT_NE(fee, nullptr) << rows->ToJson();
    EXPECT_EQ(fee->GetChildValue("v_r_total_fee"), "30");
    // What is still open is what the first write-off left: 45, not the whole fee again.
    EXPECT_EQ(Ask(fake, "/api/insertRZDistributionVerification", WriteOff(waybillId, "r_total_fee", "45.01"))
                  ->GetChildValue("code"),
              "400");
    EXPECT_EQ(Ask(fake, "/api/insertRZDistributionVerification", WriteOff(waybillId, "r_total_fee", "45"))
                  ->GetChildValue("code"),
              "0");
}

struct Refusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
    const char* unchangedId; // a document of the request that must keep its figures
    const char* field;
    const char* value;
};

const Refusal kRefusals[] = {
    // Unknown records: a document of the request the store does not hold.
    {"a write-off of a document not held", "/api/insertRZSOrderVerification",
     R"({"items":[{"bill_id":"61302","fee_type":"collect","amount":"10"},{"bill_id":"99999","fee_type":"collect","amount":"10"}]})",
     "404", "61302", "v_collect", "0.00"},
    {"a verify naming a document not held", "/api/verifyRZTransportOrder",
     R"({"items":[{"id":"71101"},{"id":"99999"}]})", "404", "71101", "is_verified", "0"},
    // Missing fields.
    {"a write-off without its amount", "/api/insertRZSOrderVerification",
     R"({"items":[{"bill_id":"61302","fee_type":"collect"}]})", "400", "61302", "v_collect", "0.00"},
    {"a write-off without its fee", "/api/insertRZSOrderVerification",
     R"({"items":[{"bill_id":"61302","amount":"10"}]})", "400", "61302", "v_collect", "0.00"},
    {"a fee closed without naming it", "/api/closeFee", R"({"items":[{"id":"61302"}]})", "400", "61302",
     "is_collect_closed", ""},
    {"a verify of a row without its id", "/api/verifyRZTransportOrder",
     R"({"items":[{"id":"71101"},{"remark":"x"}]})", "400", "71101", "is_verified", "0"},
    // Beyond what is open.
    {"a write-off beyond what the fee owes", "/api/insertRZSOrderVerification",
     R"({"items":[{"bill_id":"61302","fee_type":"collect","amount":"480.01"}]})", "400", "61302", "v_collect",
     "0.00"},
    // Out of order: the step's starting state, a voided document, a fee closed twice.
    {"verifying a verified document", "/api/verifyRZTransportOrder",
     R"({"items":[{"id":"71101"},{"id":"71102"}]})", "409", "71101", "is_verified", "0"},
    {"taking back an audit never made", "/api/unverifyRZTransportOrder", R"({"items":[{"id":"71101"}]})",
     "409", "71101", "is_verified", "0"},
    {"closing a closed document", "/api/closeRZTransportOrder",
     R"({"items":[{"id":"71101"},{"id":"71103"}]})", "409", "71101", "is_closed", "0"},
    {"reopening an open document", "/api/uncloseRZTransportOrder",
     R"({"items":[{"id":"71103"},{"id":"71101"}]})", "409", "71103", "is_closed", "1"},
    {"reopening a voided closed document", "/api/uncloseRZTransportOrder",
     R"({"items":[{"id":"71103"},{"id":"71107"}]})", "409", "71103", "is_closed", "1"},
    {"verifying a voided document", "/api/verifyRZSOrder", R"({"items":[{"id":"61301"},{"id":"61306"}]})",
     "409", "61301", "is_verified", "0"},
    {"reopening a fee never closed", "/api/uncloseFee", R"({"items":[{"id":"61302","fee_type":"collect"}]})",
     "409", "61302", "is_collect_closed", ""},
    // The T orders 订单管理 keeps: 88101 owes 122.40, 88106 is audited.
    {"a T order write-off naming an order not held", "/api/verificationRZTOrder",
     R"({"items":[{"bill_id":"88101","fee_type":"total_fee","amount":"10"},{"bill_id":"99999","fee_type":"total_fee","amount":"10"}]})",
     "404", "88101", "v_total_fee", ""},
    {"a T order write-off without its fee", "/api/verificationRZTOrder",
     R"({"items":[{"bill_id":"88101","amount":"10"}]})", "400", "88101", "v_total_fee", ""},
    {"a T order write-off beyond what is open", "/api/verificationRZTOrder",
     R"({"items":[{"bill_id":"88101","fee_type":"total_fee","amount":"122.41"}]})", "400", "88101",
     "v_total_fee", ""},
    {"auditing an audited T order", "/api/verifyRZTOrder", R"({"items":[{"id":"88105"},{"id":"88106"}]})",
     "409", "88105", "is_verified", "0"},
    // The transfer orders 中转管理 keeps: 75001 owes 355 prepaid, 75003 is audited.
    {"a transfer write-off naming an order not held", "/api/insertRZTransferOrderVerification",
     R"({"items":[{"bill_id":"75001","fee_type":"prepay","amount":"10"},{"bill_id":"99999","fee_type":"prepay","amount":"10"}]})",
     "404", "75001", "v_prepay", ""},
    {"a transfer write-off beyond what is open", "/api/insertRZTransferOrderVerification",
     R"({"items":[{"bill_id":"75001","fee_type":"prepay","amount":"355.01"}]})", "400", "75001", "v_prepay",
     ""},
    {"auditing an audited transfer order", "/api/verifyRZTransferOrder",
     R"({"items":[{"id":"75001"},{"id":"75003"}]})", "409", "75001", "is_verified", "0"},
};

// The case by its name, in the test's listing.
void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceWriteOffListRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServiceWriteOffListRefusals, RefuseAndChangeNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code) << c.name;
    EXPECT_EQ(WriteOffDocumentField(fake.RecordStore(), c.unchangedId, c.field), c.value) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceWriteOffListRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(FakeServiceWriteOffListChain, EveryNewStandInStartsTheDocumentsFromTheirSamples)
{
    {
        FakeService fake;
        ASSERT_EQ(Ask(fake, "/api/insertRZSOrderVerification", WriteOff("61302", "collect", "480"))
                      ->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(fake, "/api/deleteRZDistributionFee", Named("96951"))->GetChildValue("code"), "0");
        EXPECT_FALSE(HoldsWriteOffDocument(fake.RecordStore(), "96951"));
    }
    FakeService fresh;
    EXPECT_EQ(WriteOffDocumentField(fresh.RecordStore(), "61302", "v_collect"), "0.00");
    EXPECT_TRUE(HoldsWriteOffDocument(fresh.RecordStore(), "96951"));
    // The pages' 33 samples beside the store's own samples of their kinds: 56 waybills (8 of them
    // the departure warehouse's stock, 8 the waybill list's, 6 the statements' drill-down's, 4 on
    // the sample trucks), 8 transport orders and the loading yard's morning truck,
    // the 6 trucks of another branch coming in, 14 T orders and 9 of their expenses (those the sample order
    // tasks pay among them), 6 transfer orders, 8 fleet dispatch bills and 8 vehicle dispatch bills (the
    // loading yard's morning bill among them), 14 drayage runs (5 of them the drayage statements', 3 the v1
    // drayage statements') with 21 goods lines, 45 stock-in and 45 stock-out orders.
    size_t held = 0;
    for (const StoreTable* table : WriteOffListTables())
        held += fresh.RecordStore().Query(*table, {}).size();
    EXPECT_EQ(held, 33u + 56u + 9u + 6u + 14u + 9u + 6u + 8u + 8u + 14u + 21u + 45u + 45u);
}

} // namespace write_off_list_chain_test
