// The waybill's dialogs on the stand-in's one store: a waybill entered at 开单 is the one its
// detail view, its editor, the cargo tracking window, 查货's search and the fee change's lookup
// show, with its own fields and none of the samples' history; the management page's batch
// changes, the remark history, the damage records and the service accounts are the store's
// records, and each refusal changes nothing.

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace waybill_dialogs_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Sends one request and keeps only the answer's code; the rest of the reply is dropped here. Steps
// whose reply matters, for its rows or for a failure message, call Ask themselves.
std::string Code(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// The first item of the answer, copied; an empty one when there is none.
std::unique_ptr<CAPPParamItem> FirstOf(const CAPPParamItem& reply)
{
    // A copy, because callers mostly pass a reply that is a temporary, as in FirstOf(*Ask(...)): a
    // pointer into its children would dangle once that statement ends. Starting from an empty item
    // also means the result is never null, so callers read fields without a check.
    auto first = std::make_unique<CAPPParamItem>();
    const CAPPParamItem* items = reply.FindChild("items");
    // Both halves are needed: a reply may have no items child at all, and front() on an empty
    // vector is undefined.
    if (items != nullptr && !items->children.empty())
        first->CopyFrom(items->children.front().get());
    return first;
}

// A waybill entered at 开单 as the editor saves it; its stored record.
std::unique_ptr<CAPPParamItem> Entered(FakeService& fake)
{
    // No id, number, receipt state, fleet or counter payment is sent, so whatever a test later
    // finds in those fields comes from the store. The goods name and the 12 pieces are sent in the
    // goods line only, not in the header. The tests below compare against these very values, so a
    // change here has to be made there too.
    const auto saved = Ask(fake, "/api/insertRZSOrder",
                           R"({"items":[{"department_id":"12","consignor_name":")" + U8(u8"嘉兴禾丰米业") +
                               R"(","consignor_phone":"0573-82001111","consignee_name":")" +
                               U8(u8"温州瓯江粮油") + R"(","dest_station":")" + U8(u8"温州") +
                               R"(","settlement_type":"collect","collect":"180.00","total_fee":"180.00",)"
                               R"("RZ_SHIPPING_ORDER_GOODS_LIST":[{"goods_name":")" +
                               U8(u8"大米") + R"(","package_name":")" + U8(u8"编织袋") +
                               R"(","piece":"12","weight":"600","volume":"0.9"}]}]})");
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one. The run therefore goes on after a failed entry, and the caller
    // may get an empty record.
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    return FirstOf(*saved);
}

// Each dialog's query of one waybill, as its page sends it ("$id" the waybill's id, "$number"
// its number).
struct DialogQuery {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* path;
    // A template, not yet valid to send: Filled puts the entered waybill's id or number in place
    // of the marks, since neither is known until the waybill is saved.
    const char* json;
};

// The rows differ in path, in whether they ask by id or by number, and in the parts named by
// rz_query_type, which two of them leave out. All must show the same basic fields, since one test
// body checks every row. A dialog added here is tested without further code.
const DialogQuery kDialogQueries[] = {
    {"DetailById", "/api/queryRZSOrder",
     R"({"id":"$id","department_id":"12","rz_query_type":"receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement"})"},
    {"DetailByNumber", "/api/queryRZSOrder",
     R"({"number":"$number","department_id":"12","rz_query_type":"receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement"})"},
    {"Editor", "/api/queryRZSOrder", R"({"id":"$id","rz_query_type":"fee|track|goods"})"},
    {"CargoTracking", "/api/queryRZSOrder",
     R"({"id":"$id","department_id":"12","rz_query_type":"receipt|fee|finance|rpc|goods|transport"})"},
    {"CargoSearch", "/api/queryRZShippingOrder",
     R"({"number":"$number","department_id":"12","offset":"0","rows":"40"})"},
    {"FeeChangeWaybill", "/api/queryRZSOrder",
     R"({"id":"$id","department_id":"12","offset":"0","rows":"1"})"},
    {"Pickup", "/api/queryRZSOrder", R"({"id":"$id","department_id":"12","rz_query_type":"fee|receipt"})"},
};

// Takes the template by value and edits that copy, so the table stays as it is for other cases.
// With id 61001, {"id":"$id"} becomes {"id":"61001"}; a mark that does not occur is simply passed
// over.
std::string Filled(std::string json, const std::string& id, const std::string& number)
{
    // The first pair spells out its type because a bare braced list gives the compiler nothing to
    // deduce the element type from. Each search starts again from the beginning, so a value
    // containing its own mark would loop forever; ids and numbers must not hold one.
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"$id", id}, {"$number", number}})
        for (size_t at = json.find(mark); at != std::string::npos; at = json.find(mark))
            json.replace(at, mark.size(), value);
    return json;
}

// Empty on purpose: it only ties the parameter type to the suite. Each case makes its own
// FakeService, so no waybill entered by one case is seen by another.
class WaybillDialog : public testing::TestWithParam<DialogQuery>
{
};

// Enters one waybill, asks for it as the dialog would, and compares the row with what Entered
// sent.
TEST_P(WaybillDialog, ShowsTheWaybillEnteredWithItsOwnFields)
{
    const DialogQuery& c = GetParam();
    FakeService fake;
    const auto entered = Entered(fake);
    const std::string id = entered->GetChildValue("id");
    const std::string number = entered->GetChildValue("number");
    // Entered cannot stop the test itself, so a failed save is caught here, before an empty id is
    // put into the query.
    ASSERT_FALSE(id.empty());
    const auto reply = Ask(fake, c.path, Filled(c.json, id, number));
    ASSERT_EQ(reply->GetChildValue("code"), "0") << reply->ToJson();
    const CAPPParamItem* items = reply->FindChild("items");
    // Exactly one row, not at least one: the sample waybills are in the same store, so a query
    // that ignored its id or number would bring them along.
    ASSERT_TRUE(items != nullptr && items->children.size() == 1) << reply->ToJson();
    const CAPPParamItem& shown = *items->children.front();
    EXPECT_EQ(shown.GetChildValue("id"), id);
    EXPECT_EQ(shown.GetChildValue("number"), number);
    EXPECT_EQ(shown.GetChildValue("consignor_name"), U8(u8"嘉兴禾丰米业"));
    EXPECT_EQ(shown.GetChildValue("consignee_name"), U8(u8"温州瓯江粮油"));
    EXPECT_EQ(shown.GetChildValue("dest_station"), U8(u8"温州"));
    // The name and the pieces were sent only inside the goods line, so finding them on the waybill
    // itself shows that the store fills the header from the lines.
    EXPECT_EQ(shown.GetChildValue("goods_name"), U8(u8"大米"));
    EXPECT_EQ(shown.GetChildValue("piece"), "12");
    // Its own fees and none of a sample's history: no counter payment, no statement, no legs.
    EXPECT_EQ(shown.GetChildValue("collect"), "180.00");
    EXPECT_EQ(shown.GetChildValue("prepay"), "");
    EXPECT_EQ(shown.GetChildValue("statement_number"), "");
    // The list must be absent, not merely empty, even for the queries that ask for transport.
    EXPECT_EQ(shown.FindChild("TRANSPORT_LIST"), nullptr) << reply->ToJson();
}

// The lambda names each case after its row, giving for example
// Dialogs/WaybillDialog.ShowsTheWaybillEnteredWithItsOwnFields/DetailById, which can be used as a
// filter.
INSTANTIATE_TEST_SUITE_P(Dialogs, WaybillDialog, testing::ValuesIn(kDialogQueries),
                         [](const auto& info) { return std::string(info.param.name); });

// Two separate requests change the one waybill, a signing and a renaming, and both views must then
// show both changes. This fails if a view reads a copy made at entry, or if the second change
// overwrites the first.
TEST(WaybillDialogsChain, TheDetailAndTheTrackingWindowShowTheReceiptAsSignedAndAConsignorChanged)
{
    FakeService fake;
    const auto entered = Entered(fake);
    const std::string id = entered->GetChildValue("id");
    const std::string detail =
        R"({"id":")" + id +
        R"(","rz_query_type":"receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement"})";
    const std::string tracking =
        R"({"id":")" + id + R"(","rz_query_type":"receipt|fee|finance|rpc|goods|transport"})";
    // The entry sent nothing about a receipt, so this state is the store's own. It also proves
    // that the signed state checked below comes from the signing.
    EXPECT_EQ(FirstOf(*Ask(fake, "/api/queryRZSOrder", detail))->GetChildValue("receipt_state"), "waiting");

    ASSERT_EQ(Code(fake, "/api/signedRZSOrderReceipt",
                   R"({"items":[{"id":")" + id + R"(","receipt_signer":")" + U8(u8"钱多") +
                       R"(","number_of_op":"1"}]})"),
              "0");
    ASSERT_EQ(
        Code(fake, "/api/updateRZSOrderConsignorName",
             R"({"items":[{"id":")" + id + R"(","consignor_name":")" + U8(u8"嘉兴禾丰粮油") + R"("}]})"),
        "0");
    for (const std::string& json : {detail, tracking}) {
        const auto shown = FirstOf(*Ask(fake, "/api/queryRZSOrder", json));
        EXPECT_EQ(shown->GetChildValue("receipt_state"), "signed") << json;
        EXPECT_EQ(shown->GetChildValue("receipt_signer"), U8(u8"钱多")) << json;
        // The signing sent this count as number_of_op; the waybill shows it under another name.
        EXPECT_EQ(shown->GetChildValue("number_of_signed"), "1") << json;
        EXPECT_EQ(shown->GetChildValue("consignor_name"), U8(u8"嘉兴禾丰粮油")) << json;
    }
    // 查货 finds it by a part of the new name, and by its phone.
    for (const std::string& search : {R"({"consignor_all":")" + U8(u8"禾丰粮") + R"("})",
                                      std::string(R"({"consignor_phone":"82001111"})")})
        EXPECT_EQ(Listed(*Ask(fake, "/api/queryRZShippingOrder", search), "id"), std::vector<std::string>{id})
            << search;
}

// Assigns a fleet, takes it off again, then changes the site, reading the waybill back after each
// step.
TEST(WaybillDialogsChain, TheManagementPagesBatchChangesAreTheStoredWaybills)
{
    FakeService fake;
    const auto entered = Entered(fake);
    const std::string id = entered->GetChildValue("id");
    // Asks the store anew at every call, so each check sees the record as it stands and not the
    // reply to the change before it.
    const auto listed = [&] {
        return FirstOf(*Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})"));
    };
    // 32 is a stored fleet: its name comes with it.
    ASSERT_EQ(Code(fake, "/api/assignRZSOrder", R"({"items":[{"id":")" + id + R"(","fleet_id":"32"}]})"),
              "0");
    EXPECT_EQ(listed()->GetChildValue("fleet_id"), "32");
    EXPECT_EQ(listed()->GetChildValue("fleet_name"), U8(u8"宁波快运车队"));
    // Here the reply of the change itself is checked first, and the stored record after it.
    const auto unassigned = FirstOf(*Ask(fake, "/api/unassignRZSOrder", Named(id)));
    EXPECT_EQ(unassigned->GetChildValue("fleet_id"), "0");
    // The name must be present and blank. Its presence is checked apart from its value, because
    // comparing with an empty string alone would not tell a blank field from a missing one.
    ASSERT_NE(unassigned->FindChild("fleet_name"), nullptr) << unassigned->ToJson();
    EXPECT_EQ(unassigned->GetChildValue("fleet_name"), "");
    EXPECT_EQ(listed()->GetChildValue("fleet_id"), "0");
    EXPECT_EQ(listed()->GetChildValue("fleet_name"), "");

    // The request carries branch 7 while the waybill was entered with 12; only the site may
    // change.
    ASSERT_EQ(Code(fake, "/api/setRZSOrderWarehouse",
                   R"({"items":[{"id":")" + id + R"(","site_type":"dest","department_id":"7"}]})"),
              "0");
    EXPECT_EQ(listed()->GetChildValue("site_type"), "dest");
    // The sender's branch is not the waybill's.
    EXPECT_EQ(listed()->GetChildValue("department_id"), "12");
}

// Reads sample 60003 through the editor's query and the list's query, then changes it by id and
// reads it back by number, so all these ways must lead to one record.
TEST(WaybillDialogsChain, ASampleWaybillOpensAsItsListsAndItsEditorHoldIt)
{
    FakeService fake;
    // 60003 is listed on 运单管理 and opened whole in the editor: one record, the editor's.
    const auto opened =
        FirstOf(*Ask(fake, "/api/queryRZSOrder", R"({"id":"60003","rz_query_type":"fee|track|goods"})"));
    const auto listed = FirstOf(*Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":"60003"})"));
    for (const char* field : {"consignor_name", "piece", "need_pickup", "total_fee"})
        EXPECT_EQ(listed->GetChildValue(field), opened->GetChildValue(field)) << field;
    // The loop above would also pass if both answers were blank; this pins one of the fields to a
    // real value.
    EXPECT_EQ(opened->GetChildValue("need_pickup"), "1");
    // The list's own column stays beside the whole record's fields.
    EXPECT_FALSE(listed->GetChildValue("dest_station_name").empty());
    const CAPPParamItem* lines = opened->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_TRUE(lines != nullptr && !lines->children.empty());
    // A change in the editor is what the detail view shows next.
    ASSERT_EQ(Code(fake, "/api/updateRZSOrder",
                   R"({"items":[{"id":"60003","remark":")" + U8(u8"下午送") + R"("}]})"),
              "0");
    EXPECT_EQ(
        FirstOf(
            *Ask(
                fake, "/api/queryRZSOrder",
                R"({"number":"HZ2612130003","rz_query_type":"receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement"})"))
            ->GetChildValue("remark"),
        U8(u8"下午送"));
}

// Adds a remark, looks for it under its own kind and under another, and deletes it again.
TEST(WaybillDialogsChain, ARemarkAddedIsTheHistoryOfItsKindUntilDeleted)
{
    FakeService fake;
    const char* waybillRemarks =
        R"({"remark_type":"shipping_order","department_id":"12","offset":"0","rows":"100"})";
    const char* requests = R"({"remark_type":"spec_req","department_id":"12","offset":"0","rows":"100"})";
    // Taken before the change, so the test holds however many sample remarks there are.
    const std::vector<std::string> before =
        Listed(*Ask(fake, "/api/queryRemarkHistory", waybillRemarks), "remark");
    // Sent without an id, the update request makes a new record and answers with its id. With an
    // id the store does not hold it is refused, as ChangingAnUnknownRemark below shows.
    const auto saved = FirstOf(*Ask(fake, "/api/updateRemarkHistory",
                                    R"({"items":[{"department_id":"12","remark":")" + U8(u8"到付现金") +
                                        R"(","remark_type":"shipping_order"}]})"));
    const std::string id = saved->GetChildValue("id");
    ASSERT_FALSE(id.empty());
    std::vector<std::string> after = before;
    // The vectors are compared in order, so the new remark has to come last in the list.
    after.push_back(U8(u8"到付现金"));
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryRemarkHistory", waybillRemarks), "remark"), after);
    // Of its kind only, whichever branch asks.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRemarkHistory", requests), id), nullptr);
    EXPECT_NE(RowOf(*Ask(fake, "/api/queryRemarkHistory",
                         R"({"remark_type":"shipping_order","department_id":"7"})"),
                    id),
              nullptr);
    ASSERT_EQ(Code(fake, "/api/deleteRemarkHistory", Named(id)), "0");
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryRemarkHistory", waybillRemarks), "remark"), before);
}

// Takes one claim record through its whole life: saved, changed, verified, claimed, then both
// steps undone in reverse, invalidated and deleted.
TEST(WaybillDialogsChain, ADamageRecordSavedOpensByItsIdAndGoesThroughItsProcess)
{
    FakeService fake;
    const auto saved = FirstOf(
        *Ask(fake, "/api/insertRZDamaged",
             R"({"items":[{"id":"0","number":"HZ2612170004","damaged_piece":"2","damaged_process":"claim",)"
             R"("damaged_type":")" +
                 U8(u8"严重") + R"(","department_id":"12"}]})"));
    const std::string id = saved->GetChildValue("id");
    ASSERT_FALSE(id.empty());
    // The request sent id 0, which must not be kept: the store gives the new record an id of its
    // own.
    EXPECT_NE(id, "0");
    const std::string byId = R"({"id":")" + id + R"(","department_id":"12"})";
    const auto opened = [&] { return FirstOf(*Ask(fake, "/api/queryRZDamaged", byId)); };
    EXPECT_EQ(opened()->GetChildValue("number"), "HZ2612170004");
    EXPECT_EQ(opened()->GetChildValue("damaged_type"), U8(u8"严重"));
    // The state was not sent; a new record starts as waiting.
    EXPECT_EQ(opened()->GetChildValue("damaged_state"), "waiting");
    ASSERT_EQ(Code(fake, "/api/updateRZDamaged", R"({"items":[{"id":")" + id + R"(","damaged_piece":"3"}]})"),
              "0");
    EXPECT_EQ(opened()->GetChildValue("damaged_piece"), "3");

    // Verified before the repair is tried, so that the refusal below is due to the record's
    // process, claim, and not to a missing verification.
    ASSERT_EQ(Code(fake, "/api/verifyRZDamaged", Named(id)), "0");
    EXPECT_EQ(opened()->GetChildValue("is_verified"), "1");
    // A claim is claimed, not repaired.
    EXPECT_EQ(Code(fake, "/api/repairRZDamaged", Named(id)), "409");
    ASSERT_EQ(Code(fake, "/api/claimRZDamaged", Named(id)), "0");
    EXPECT_EQ(opened()->GetChildValue("damaged_state"), "done");
    ASSERT_EQ(Code(fake, "/api/unclaimRZDamaged", Named(id)), "0");
    ASSERT_EQ(Code(fake, "/api/unverifyRZDamaged", Named(id)), "0");
    ASSERT_EQ(Code(fake, "/api/invalidRZDamaged", Named(id)), "0");
    EXPECT_EQ(opened()->GetChildValue("is_invalid"), "1");
    // Works only after the invalidation above: a record still valid is refused with 409, as
    // DeletingAValidDamage below shows.
    ASSERT_EQ(Code(fake, "/api/deleteRZDamaged", Named(id)), "0");
    // The total is asked for rather than the first item, because FirstOf gives an empty item for
    // no rows and would not show plainly that the record is gone.
    EXPECT_EQ(Ask(fake, "/api/queryRZDamaged", byId)->GetChildValue("total"), "0");
}

TEST(WaybillDialogsChain, ThePolicysAccountsAreThoseOfTheTypesAsked)
{
    FakeService fake;
    // Several types are joined with a bar in one string. The result lists the type of each account
    // returned, so an account of a type not asked for, or a second one of the same type, makes the
    // comparison fail.
    const auto of = [&](const char* types) {
        return Listed(
            *Ask(fake, "/api/queryServiceAccount", std::string(R"({"service_type":")") + types + R"("})"),
            "service_type");
    };
    EXPECT_EQ(of("POLICY_ORDER"), std::vector<std::string>{"POLICY_ORDER"});
    // Order counts too: the accounts must come as POLICY_ORDER, then LIABILITY.
    EXPECT_EQ(of("POLICY_ORDER|LIABILITY"), (std::vector<std::string>{"POLICY_ORDER", "LIABILITY"}));
}

using DialogRefusal = StoreRefusal;

// 7301 is a waiting damage record, 7302 a verified one to be repaired, 7305 a repaired one, 7308
// an invalidated one; 61004 a stored waybill.
const DialogRefusal kDialogRefusals[] = {
    {"VerifyingAnUnknownDamage", "/api/verifyRZDamaged", R"({"items":[{"id":"7399"}]})", "404", "7399"},
    {"ChangingAnUnknownDamage", "/api/updateRZDamaged", R"({"items":[{"id":"7399","damaged_piece":"1"}]})",
     "404", "7399"},
    {"ADamageOfNoWaybill", "/api/insertRZDamaged", R"({"items":[{"damaged_piece":"1"}]})", "400"},
    {"VerifyingAVerifiedDamage", "/api/verifyRZDamaged", R"({"items":[{"id":"7301"},{"id":"7302"}]})", "409"},
    {"VerifyingAnInvalidatedDamage", "/api/verifyRZDamaged", R"({"items":[{"id":"7308"}]})", "409"},
    {"ReturningARepairToTheFactory", "/api/backRZDamaged", R"({"items":[{"id":"7302"}]})", "409"},
    {"RepairingARepairedDamage", "/api/repairRZDamaged", R"({"items":[{"id":"7305"}]})", "409"},
    {"DeletingAValidDamage", "/api/deleteRZDamaged", R"({"items":[{"id":"7308"},{"id":"7301"}]})", "409"},
    {"DeletingAnUnknownRemark", "/api/deleteRemarkHistory", R"({"items":[{"id":"6199"}]})", "404", "6199"},
    {"ChangingAnUnknownRemark", "/api/updateRemarkHistory", R"({"items":[{"id":"6199","remark":"x"}]})",
     "404", "6199"},
    {"ARemarkOfNoKind", "/api/updateRemarkHistory", R"({"items":[{"remark":"x"}]})", "400"},
    {"AssigningAnUnknownWaybill", "/api/assignRZSOrder",
     R"({"items":[{"id":"61004","fleet_id":"31"},{"id":"69999","fleet_id":"31"}]})", "404", "69999"},
    {"AssigningAnUnknownFleet", "/api/assignRZSOrder",
     R"({"items":[{"id":"61004","fleet_id":"31"},{"id":"61004","fleet_id":"49"}]})", "404", "49"},
    {"RenamingNoWaybill", "/api/updateRZSOrderConsignorName", R"({"items":[]})", "400"},
    {"SettingTheStateOfAWaybillWithoutItsId", "/api/setRZSOrderState",
     R"({"items":[{"shipping_order_state":"waiting"}]})", "400"},
};

// What the dialogs show: each damage record, each remark and each waybill with the fields the
// refused requests would change.
const std::vector<ShownList>& DialogLists()
{
    // Each entry is a path, the query sent to it and the columns to compare. A refusal case that
    // could change some other field needs that column added here, or the change would go
    // unnoticed. The 100 rows asked for leave room for all the sample waybills. The list is built
    // once, at the first call, and shared by reference.
    static const std::vector<ShownList> lists = {
        {"/api/queryRZDamaged",
         R"({"offset":"0","rows":"100"})",
         {"id", "damaged_state", "is_verified", "is_invalid", "damaged_piece"}},
        {"/api/queryRemarkHistory", R"({"remark_type":"shipping_order"})", {"id", "remark"}},
        {"/api/queryRZSOrder",
         R"({"site_type":"origin","offset":"0","rows":"100"})",
         {"id", "fleet_id", "fleet_name", "consignor_name", "shipping_order_state"}}};
    return lists;
}

// A suite of its own, since a fixture takes one parameter type and WaybillDialog is already bound
// to DialogQuery.
class WaybillDialogRefusal : public testing::TestWithParam<DialogRefusal>
{
};

TEST_P(WaybillDialogRefusal, IsInTheServicesMannerAndChangesNothing)
{
    // Some cases put a good item before the bad one: 61004 gets fleet 31, then unknown waybill
    // 69999 follows. The whole batch must be refused, and a first item already applied would show
    // in the fleet_id column of the waybill list.
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), DialogLists());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaybillDialogRefusal, testing::ValuesIn(kDialogRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace waybill_dialogs_chain_test
