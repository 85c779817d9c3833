// The waybill side pages' records on the stand-in's one store: a goods record, an exception, a
// waybill's expense and fee change and a dedicated line are saved, listed, moved by their list
// pages' actions and listed again in their new state; each kind of refusal changes nothing.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace waybill_side_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Takes side records through their life by request and reads them back through the list queries
// their pages use, so a step counts only once a later list shows it. Code serves steps judged by
// their code alone, SavedId saves a record and hands its id to the following steps, and ListedRow
// fetches its current row. The two kinds of waybill cost run through one parameterised test, and
// the refusals through another that compares the lists before and after. Order matters within a
// test: a goods record or an exception, for instance, can be deleted only once it is invalidated.
std::string Code(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// Uses EXPECT because ASSERT needs a function that returns void. A failed save is therefore
// reported here but the test runs on, with an empty id if the reply holds no item.
std::string SavedId(FakeService& fake, const std::string& path, const std::string& json)
{
    const auto saved = Ask(fake, path, json);
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* items = saved->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id")
                                                        : std::string();
}

// The listed row of the id, as the page's list query gets it; an empty row when it is not listed.
std::unique_ptr<CAPPParamItem> ListedRow(FakeService& fake, const std::string& path, const std::string& query,
                                         const std::string& id)
{
    // The row is copied because the one RowOf finds belongs to the reply, which is released on
    // return. The result is never null, so callers can read a field from it straight away.
    auto row = std::make_unique<CAPPParamItem>();
    const auto reply = Ask(fake, path, query);
    if (const CAPPParamItem* found = RowOf(*reply, id))
        row->CopyFrom(found);
    return row;
}

// The page of 40 has to hold the samples and the new record together: 8 goods records and one more
// here. On a smaller page a saved record could be missing from the reply although it is stored.
const char* kCargoList = R"({"department_id":"12","offset":"0","rows":"40"})";
const char* kExceptionList = R"({"department_id":"12","offset":"0","rows":"40"})";
// Narrowed to waybill 61004, the one the cost tests save for.
const char* kWaybillCosts = R"({"shipping_order_id":"61004","department_id":"12","offset":"0","rows":"40"})";

TEST(WaybillSideChain, AGoodsRecordIsListedVerifiedInvalidatedAndThenDeleted)
{
    FakeService fake;
    const std::string id = SavedId(fake, "/api/insertCargo",
                                   R"({"items":[{"id":"0","customer_name":")" + U8(u8"温州瑞丰鞋业") +
                                       R"(","serial":"RF-5001","goods_name":")" + U8(u8"运动鞋") +
                                       R"(","department_id":"12","length":""}]})");
    ASSERT_FALSE(id.empty());
    // The request sent id 0 for a new record; the reply has to name the id really given, or the
    // steps below would address nothing.
    EXPECT_NE(id, "0");
    auto row = ListedRow(fake, "/api/queryCargo", kCargoList, id);
    EXPECT_EQ(row->GetChildValue("serial"), "RF-5001");
    EXPECT_EQ(row->GetChildValue("goods_name"), U8(u8"运动鞋"));
    // Neither flag was sent: a new record starts unverified and valid.
    EXPECT_EQ(row->GetChildValue("is_verified"), "0");
    EXPECT_EQ(row->GetChildValue("is_invalid"), "0");
    // The query bar's material code finds it alone.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryCargo", R"({"serial":"RF-5001","offset":"0","rows":"40"})"), "id"),
              std::vector<std::string>{id});

    // Names only the id and the model. The model is read back after the verification, so this also
    // shows that verifying leaves other fields alone.
    ASSERT_EQ(Code(fake, "/api/updateCargo", R"({"items":[{"id":")" + id + R"(","model":"R-42"}]})"), "0");
    ASSERT_EQ(Code(fake, "/api/verifyCargo", Named(id)), "0");
    row = ListedRow(fake, "/api/queryCargo", kCargoList, id);
    EXPECT_EQ(row->GetChildValue("is_verified"), "1");
    EXPECT_EQ(row->GetChildValue("model"), "R-42");
    ASSERT_EQ(Code(fake, "/api/unverifyCargo", Named(id)), "0");
    EXPECT_EQ(ListedRow(fake, "/api/queryCargo", kCargoList, id)->GetChildValue("is_verified"), "0");

    ASSERT_EQ(Code(fake, "/api/invalidCargo", Named(id)), "0");
    // An invalidated record stays in the plain list with its flag set; only deleting takes it out.
    EXPECT_EQ(ListedRow(fake, "/api/queryCargo", kCargoList, id)->GetChildValue("is_invalid"), "1");
    // Accepted because the record was invalidated just before; a valid one gets 409.
    ASSERT_EQ(Code(fake, "/api/deleteCargo", Named(id)), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryCargo", kCargoList), id), nullptr);
    // Back to the 8 samples, so nothing else was added or lost on the way.
    EXPECT_EQ(Ask(fake, "/api/queryCargo", kCargoList)->GetChildValue("total"), "8");
}

// Rows marked is_import are judged one by one: the first is saved although the second lacks its
// serial, and the outcome stands in each row's error_code. An ordinary save without a serial is
// refused with 400 for the whole request.
TEST(WaybillSideChain, ImportedGoodsRecordsAreThePagesRecordsAndARowWithoutItsCodeIsRefused)
{
    FakeService fake;
    const auto answer = Ask(fake, "/api/insertCargo",
                            R"({"items":[{"iseq":"1","is_import":"1","customer_name":")" +
                                U8(u8"温州瑞丰鞋业") + R"(","serial":"RF-7001","goods_name":")" +
                                U8(u8"拖鞋") + R"("},{"iseq":"2","is_import":"1","customer_name":")" +
                                U8(u8"温州瑞丰鞋业") + R"(","goods_name":")" + U8(u8"凉鞋") + R"("}]})");
    const CAPPParamItem* rows = answer->FindChild("items");
    // The two rows are indexed below, so the test stops here unless both are answered.
    ASSERT_TRUE(rows != nullptr && rows->children.size() == 2) << answer->ToJson();
    EXPECT_EQ(rows->children[0]->GetChildValue("error_code"), "0") << answer->ToJson();
    EXPECT_NE(rows->children[1]->GetChildValue("error_code"), "0") << answer->ToJson();
    const auto listed = Ask(fake, "/api/queryCargo", kCargoList);
    // 8 samples and the one accepted row; 10 would mean the refused row was stored as well.
    EXPECT_EQ(listed->GetChildValue("total"), "9");
    // Found by serial first, so that the id in the import's answer can then be checked against the
    // listed one.
    const CAPPParamItem* row = RowOf(*listed, "serial", "RF-7001");
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("id"), rows->children[0]->GetChildValue("id"));
    EXPECT_EQ(row->GetChildValue("goods_name"), U8(u8"拖鞋"));
    EXPECT_EQ(row->GetChildValue("is_verified"), "0");
    EXPECT_EQ(row->GetChildValue("is_invalid"), "0");
}

// The number is sent empty and has to come back as the next of the day, 0007 after 0006. The
// record is then changed, verified, unverified, invalidated and deleted, and its row is read again
// after the steps that move it.
TEST(WaybillSideChain, AnExceptionIsNumberedOnFromTheDaysLastAndGoesThroughItsVerification)
{
    FakeService fake;
    const std::string id =
        SavedId(fake, "/api/insertRZException",
                R"({"items":[{"number":"","feedback":")" + U8(u8"赵丽") +
                    R"(","s_number":"HZ2612170004","carrier_name":")" + U8(u8"上海申通物流") +
                    R"(","exp_type":"damaged","exp_amount":"60.00","department_id":"12"}]})");
    auto row = ListedRow(fake, "/api/queryRZException", kExceptionList, id);
    // The samples hold EX2612190006 of the service's day.
    EXPECT_EQ(row->GetChildValue("number"), "EX2612190007");
    // Not sent with the request: a new exception starts out waiting.
    EXPECT_EQ(row->GetChildValue("exp_state"), "waiting");
    EXPECT_EQ(row->GetChildValue("feedback"), U8(u8"赵丽"));
    EXPECT_EQ(row->GetChildValue("exp_amount"), "60.00");
    // The carrier box finds it by a part of the name, with the two samples of that carrier.
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/queryRZException", R"({"carrier_name":")" + U8(u8"申通") + R"("})"), "id"),
        (std::vector<std::string>{"7401", "7406", id}));

    ASSERT_EQ(Code(fake, "/api/updateRZException",
                   R"({"items":[{"id":")" + id + R"(","exp_result":")" + U8(u8"已赔付") + R"("}]})"),
              "0");
    ASSERT_EQ(Code(fake, "/api/verifyRZException", Named(id)), "0");
    row = ListedRow(fake, "/api/queryRZException", kExceptionList, id);
    // Verifying moves two fields together, exp_state and is_verified, and unverifying has to move
    // both back; a list filtered by one would otherwise disagree with the other.
    EXPECT_EQ(row->GetChildValue("exp_state"), "verified");
    EXPECT_EQ(row->GetChildValue("is_verified"), "1");
    EXPECT_EQ(row->GetChildValue("exp_result"), U8(u8"已赔付"));
    ASSERT_EQ(Code(fake, "/api/unverifyRZException", Named(id)), "0");
    row = ListedRow(fake, "/api/queryRZException", kExceptionList, id);
    EXPECT_EQ(row->GetChildValue("exp_state"), "waiting");
    EXPECT_EQ(row->GetChildValue("is_verified"), "0");

    ASSERT_EQ(Code(fake, "/api/invalidRZException", Named(id)), "0");
    // Asked with is_invalid 1, so this also checks that the condition finds the record.
    EXPECT_EQ(
        ListedRow(fake, "/api/queryRZException", R"({"is_invalid":"1"})", id)->GetChildValue("is_invalid"),
        "1");
    ASSERT_EQ(Code(fake, "/api/deleteRZException", Named(id)), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZException", kExceptionList), id), nullptr);
}

// A waybill's expense and fee change: saved for the stored waybill 61004 (HZ2612170004), listed
// with that waybill's fields, changed, then invalidated.
struct WaybillCostKind {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    const char* insertPath;
    const char* updatePath;
    const char* listPath;
    const char* invalidPath;
    // Bare JSON members without braces or a comma at either end, since the test puts them between
    // its own opening members and the closing braces.
    const char* fields; // the record's own, beside its waybill
    // Has to be a member that the list shows too, because the new value is read back from there.
    const char* field;  // one of them, changed by the update
    const char* changedTo;
};

// A further kind of cost needs only a row here, provided its paths take the same steps and its
// invalidated records refuse a change with 409.
const WaybillCostKind kWaybillCostKinds[] = {
    {"Expense", "/api/insertSOrderExpense", "/api/updateSOrderExpense", "/api/querySOrderExpense",
     "/api/invalidSOrderExpense", R"("fee_name":"装卸费","fee_value":"45.00","op_date":"2026-12-31")",
     "fee_value", "50.00"},
    {"FeeChange", "/api/insertSOrderChange", "/api/updateSOrderChange", "/api/querySOrderChange",
     "/api/invalidSOrderChange", R"("fee_type":"increase","charge_qty":"2","charge_rate":"5","amount":"10")",
     "amount", "12"},
};

// Empty on purpose: it only carries the parameter type that TEST_P needs.
class WaybillCostChain : public testing::TestWithParam<WaybillCostKind>
{
};

TEST_P(WaybillCostChain, IsListedWithItsStoredWaybillChangedAndInvalidated)
{
    const WaybillCostKind& c = GetParam();
    FakeService fake;
    // Counted first because the samples may already hold costs of this waybill, as fee change 7302
    // does; the check is then for one more and not for a fixed number.
    const size_t before = Listed(*Ask(fake, c.listPath, kWaybillCosts), "id").size();
    const std::string id =
        SavedId(fake, c.insertPath,
                std::string(R"({"items":[{"id":"0","shipping_order_id":"61004","department_id":"12",)") +
                    c.fields + "}]}");
    const auto listed = Ask(fake, c.listPath, kWaybillCosts);
    EXPECT_EQ(Listed(*listed, "id").size(), before + 1);
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("shipping_order_id"), "61004");
    // Neither the number nor the consignor was sent. They come from the stored waybill, which
    // shows that the record is joined to it by shipping_order_id.
    EXPECT_EQ(row->GetChildValue("number"), "HZ2612170004");
    EXPECT_EQ(row->GetChildValue("consignor_name"), U8(u8"义乌小商品城三区"));
    EXPECT_EQ(row->GetChildValue("is_invalid"), "0");
    // Another waybill's list does not hold it.
    EXPECT_EQ(RowOf(*Ask(fake, c.listPath, R"({"shipping_order_id":"61001"})"), id), nullptr);

    ASSERT_EQ(Code(fake, c.updatePath,
                   R"({"items":[{"id":")" + id + R"(",")" + c.field + R"(":")" + c.changedTo + R"("}]})"),
              "0");
    EXPECT_EQ(ListedRow(fake, c.listPath, kWaybillCosts, id)->GetChildValue(c.field), c.changedTo);
    // The changed value is read before this step, because afterwards the record is closed to
    // updates.
    ASSERT_EQ(Code(fake, c.invalidPath, Named(id)), "0");
    EXPECT_EQ(ListedRow(fake, c.listPath, kWaybillCosts, id)->GetChildValue("is_invalid"), "1");
    // Invalidated, it takes no change.
    EXPECT_EQ(Code(fake, c.updatePath, R"({"items":[{"id":")" + id + R"(",")" + c.field + R"(":"1"}]})"),
              "409");
}

// Names the cases Expense and FeeChange instead of by index, so a failure tells which kind broke.
INSTANTIATE_TEST_SUITE_P(Kinds, WaybillCostChain, testing::ValuesIn(kWaybillCostKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Asked by id, the reply nests the waybill under RZ_SHIPPING_ORDER inside the row, where the list
// test above reads the waybill's fields from the row itself.
TEST(WaybillSideChain, AFeeChangeOpenedByItsIdCarriesItsWaybillsSummary)
{
    FakeService fake;
    const auto change = Ask(fake, "/api/querySOrderChange", R"({"id":"7302","department_id":"12"})");
    const CAPPParamItem* row = RowOf(*change, "7302");
    ASSERT_NE(row, nullptr) << change->ToJson();
    EXPECT_EQ(row->GetChildValue("is_verified"), "1");
    const CAPPParamItem* summary = row->FindChild("RZ_SHIPPING_ORDER");
    // Exactly one child, since a fee change belongs to one waybill; this also guards the front
    // calls below.
    ASSERT_TRUE(summary != nullptr && summary->children.size() == 1) << change->ToJson();
    EXPECT_EQ(summary->children.front()->GetChildValue("number"), "HZ2612170004");
    EXPECT_EQ(summary->children.front()->GetChildValue("consignor_name"), U8(u8"义乌小商品城三区"));
}

TEST(WaybillSideChain, ASavedLineIsListedByItsRoadAndDeleted)
{
    FakeService fake;
    const std::string id =
        SavedId(fake, "/api/insertLine",
                R"({"items":[{"origin":")" + U8(u8"杭州") + R"(","dest":")" + U8(u8"武汉") +
                    R"(","distance":"760","contact":")" + U8(u8"何平") + R"(","mobile":"13907140001"}]})");
    const std::string toWuhan = R"({"origin":")" + U8(u8"杭州") + R"(","dest":")" + U8(u8"武汉") + R"("})";
    // The whole list is compared, so this holds only while no sample runs on the same road.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryLine", toWuhan), "id"), std::vector<std::string>{id});
    const auto row = ListedRow(fake, "/api/queryLine", R"({"offset":"0","rows":"40"})", id);
    EXPECT_EQ(row->GetChildValue("distance"), "760");
    EXPECT_EQ(row->GetChildValue("contact"), U8(u8"何平"));
    // A line needs no invalidation first, unlike a goods record or an exception.
    ASSERT_EQ(Code(fake, "/api/deleteLine", Named(id)), "0");
    EXPECT_TRUE(Listed(*Ask(fake, "/api/queryLine", toWuhan), "id").empty());
}

using SideRefusal = StoreRefusal;

// 5201 is a verified goods record, 5202 an unverified one, 5207 an invalidated one; 7401 is a
// waiting exception, 7402 a verified one; 7302 a verified fee change, 7303 an invalidated one.
const SideRefusal kSideRefusals[] = {
    {"VerifyingAnUnknownGoodsRecord", "/api/verifyCargo", R"({"items":[{"id":"5999"}]})", "404", "5999"},
    {"SavingGoodsWithoutTheirMaterialCode", "/api/insertCargo", R"({"items":[{"customer_name":"x"}]})",
     "400"},
    {"VerifyingAVerifiedGoodsRecord", "/api/verifyCargo", R"({"items":[{"id":"5202"},{"id":"5201"}]})",
     "409"},
    {"VerifyingAnInvalidatedGoodsRecord", "/api/verifyCargo", R"({"items":[{"id":"5207"}]})", "409"},
    {"UnverifyingAnUnverifiedGoodsRecord", "/api/unverifyCargo", R"({"items":[{"id":"5202"}]})", "409"},
    {"DeletingAValidGoodsRecord", "/api/deleteCargo", R"({"items":[{"id":"5207"},{"id":"5202"}]})", "409"},
    {"ChangingAnUnknownException", "/api/updateRZException", R"({"items":[{"id":"7499","feedback":"x"}]})",
     "404", "7499"},
    {"ChangingAnExceptionWithoutItsId", "/api/updateRZException", R"({"items":[{"feedback":"x"}]})", "400"},
    {"VerifyingAVerifiedException", "/api/verifyRZException", R"({"items":[{"id":"7402"}]})", "409"},
    {"UnverifyingAWaitingException", "/api/unverifyRZException", R"({"items":[{"id":"7401"}]})", "409"},
    {"DeletingAValidException", "/api/deleteRZException", R"({"items":[{"id":"7401"}]})", "409"},
    {"AnExpenseOfAnUnknownWaybill", "/api/insertSOrderExpense",
     R"({"items":[{"shipping_order_id":"69999","fee_name":"x","fee_value":"1"}]})", "404", "69999"},
    {"AnExpenseOfNoWaybill", "/api/insertSOrderExpense", R"({"items":[{"fee_name":"x","fee_value":"1"}]})",
     "400"},
    {"InvalidatingAnUnknownExpense", "/api/invalidSOrderExpense", R"({"items":[{"id":"7699"}]})", "404",
     "7699"},
    {"AFeeChangeWithoutItsType", "/api/insertSOrderChange", R"({"items":[{"shipping_order_id":"61004"}]})",
     "400"},
    {"ChangingAVerifiedFeeChange", "/api/updateSOrderChange", R"({"items":[{"id":"7302","amount":"1"}]})",
     "409"},
    {"InvalidatingAnInvalidatedFeeChange", "/api/invalidSOrderChange", R"({"items":[{"id":"7303"}]})", "409"},
    {"DeletingAnUnknownLine", "/api/deleteLine", R"({"items":[{"id":"3399"}]})", "404", "3399"},
};

// What the waybill side's lists show: each record's id and the fields its steps move.
const std::vector<ShownList>& SideLists()
{
    // Offset 0 and 100 rows are meant to show a list whole; a change to a record beyond the page
    // would go unseen.
    static const char* const all = R"({"offset":"0","rows":"100"})";
    // Built on the first call and kept, so the returned reference stays valid for all the cases.
    // The fields are those a refused step would have moved: the update of 7302 to amount 1, for
    // example, would show in amount.
    static const std::vector<ShownList> lists = {
        {"/api/queryCargo", all, {"id", "is_verified", "is_invalid", "serial"}},
        {"/api/queryRZException", all, {"id", "exp_state", "is_verified", "is_invalid", "feedback"}},
        {"/api/querySOrderExpense", all, {"id", "is_invalid", "fee_value"}},
        {"/api/querySOrderChange", all, {"id", "is_invalid", "amount"}},
        {"/api/queryLine", all, {"id", "origin", "dest"}}};
    return lists;
}

// A type of its own beside WaybillCostChain, which lets both suites be instantiated under the same
// prefix, Kinds.
class WaybillSideRefusal : public testing::TestWithParam<SideRefusal>
{
};

// Some cases put a record that could take the step before one that cannot, such as unverified 5202
// before verified 5201. 5202 must still be listed as unverified afterwards, so a refusal covers
// the whole request and not just the rows from the bad one on.
TEST_P(WaybillSideRefusal, IsInTheServicesMannerAndChangesNothing)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), SideLists());
}

// Takes the case's name from the table, so names there must be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, WaybillSideRefusal, testing::ValuesIn(kSideRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace waybill_side_chain_test
