// The transport list pages' steps on the stand-in's one set of books: each moves its stored
// record and the next page's query reads what it did; a request naming no record, an unknown
// one, or one out of its state is refused and changes nothing.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace transport_page_steps_test
{

// Every path of the transport pages' departure, arrival, pickup, fee and freight steps.
const char* const kStepPaths[] = {
    "/api/departRZTransportOrder",
    "/api/undepartRZTransportOrder",
    "/api/arrivedRZTransportOrder",
    "/api/unarrivedRZTransportOrder",
    "/api/arrivedInboundRZTransportOrder",
    "/api/unarrivedInboundRZTransportOrder",
    "/api/arrivedRZTransferOrder",
    "/api/unarrivedRZTransferOrder",
    "/api/departRZDrayageOrder",
    "/api/undepartRZDrayageOrder",
    "/api/arrivedRZDrayageOrder",
    "/api/unarrivedRZDrayageOrder",
    "/api/v1/arrivedRZDrayage",
    "/api/v1/unarrivedRZDrayage",
    "/api/v1/tms/dispatch/depart",
    "/api/v1/tms/dispatch/undepart",
    "/api/v1/tms/dispatch/arrived",
    "/api/v1/tms/dispatch/unarrived",
    "/api/v1/transport/depart",
    "/api/v1/transport/undepart",
    "/api/v1/transport/arrived",
    "/api/v1/transport/unarrived",
    "/api/takeRZSOrder",
    "/api/untakeRZSOrder",
    "/api/calcRZSOrderFreight",
    "/api/setRZDistributionDirect",
    "/api/updateRZTransferOrder",
    "/api/updateRZDistributionFee",
    "/api/updateRZTOrderWeight",
    "/api/v1/transport/fee/update",
};

TEST(FakeServiceTransportPageSteps, ARequestNamingNoRecordOrAnUnknownOneIsRefused)
{
    FakeService fake;
    for (const char* path : kStepPaths) {
        // The checks in the loop do not stop it, so the trace is what tells which path a failure
        // belongs to.
        SCOPED_TRACE(path);
        // The same body goes to all paths; is_direct is there for the direct-delivery step, whose
        // items carry it.
        const auto unknown = Ask(fake, path, R"({"items":[{"id":"999999","is_direct":"1"}]})");
        EXPECT_EQ(unknown->GetChildValue("code"), "404");
        // The message has to name the id, so that in a batch the user can tell which record was
        // not found.
        EXPECT_NE(unknown->GetChildValue("msg").find("999999"), std::string::npos)
            << unknown->GetChildValue("msg");
        // Two ways of naming nothing: an item with no id, and no item at all. Both are a malformed
        // request, 400, as opposed to the 404 for an id that nobody holds.
        for (const char* nameless : {R"({"items":[{"department_id":"12"}]})", R"({"items":[]})"})
            EXPECT_EQ(Ask(fake, path, nameless)->GetChildValue("code"), "400") << nameless;
    }
}

// A row pairs a request with one stored field that must survive it. Where the body names a single
// record, as with 60002 for untakeRZSOrder, that record is itself the one looked at.
struct RefusedBatch {
    const char* name;
    const char* path;
    const char* body; // a record the step fits first, then one it does not
    const char* code;
    const StoreTable* table;
    const char* fits; // the record the step fits, and its field as held before
    const char* field;
    // Has to differ from what the step would have stored, or the row proves nothing. For 60002 the
    // total is 295.00 and would be 480.00 once its freight of 185.00 was worked out.
    const char* held;
};

// 60001 and 60002 wait, 60003 waits for its pickup, 60008 is voided; the 3PL transport 8601 is
// loaded, 8602 on its way; the fee row 78001 is not direct, 78003 is; the transfer order 75002 is
// on its way, 75004 arrived.
const RefusedBatch kRefusedBatches[] = {
    {"FetchingAWaybillNotWaiting", "/api/takeRZSOrder", R"({"items":[{"id":"60001"},{"id":"60003"}]})", "409",
     &kWaybillRecords, "60001", "shipping_order_state", "waiting"},
    {"TakingBackAFetchNeverMade", "/api/untakeRZSOrder", R"({"items":[{"id":"60002"}]})", "409",
     &kWaybillRecords, "60002", "shipping_order_state", "waiting"},
    {"WorkingOutAVoidedWaybill", "/api/calcRZSOrderFreight", R"({"items":[{"id":"60002"},{"id":"60008"}]})",
     "409", &kWaybillRecords, "60002", "total_fee", "295.00"},
    {"WorkingOutAnUnknownWaybill", "/api/calcRZSOrderFreight",
     R"({"items":[{"id":"60002"},{"id":"999999"}]})", "404", &kWaybillRecords, "60002", "total_fee",
     "295.00"},
    {"SettingADirectRowDirect", "/api/setRZDistributionDirect",
     R"({"items":[{"id":"78001","is_direct":"1"},{"id":"78003","is_direct":"1"}]})", "409",
     &kDistributionFeeListRecords, "78001", "is_direct", "0"},
    {"DepartingADeparted3PLTransport", "/api/v1/transport/depart",
     R"({"items":[{"id":"8601"},{"id":"8602"}]})", "409", &kThreePLTransportRecords, "8601", "t_s", "loaded"},
    {"UndoingTheArrivalOfA3PLTransportOnItsWay", "/api/v1/transport/unarrived",
     R"({"items":[{"id":"8602"}]})", "409", &kThreePLTransportRecords, "8602", "t_s", "working"},
    {"ArrivingAnArrivedTransferOrder", "/api/arrivedRZTransferOrder",
     R"({"items":[{"id":"75002"},{"id":"75004"}]})", "409", &kTransferOrderRecords, "75002",
     "transfer_order_state", "working"},
    {"DepartingATransportOrderAndAnUnknownOne", "/api/departRZTransportOrder",
     R"({"items":[{"id":"71001"},{"id":"999999"}]})", "404", &kTransportOrderRecords, "71001",
     "transport_order_state", "loaded"},
};

// Gives the rows of kRefusedBatches a suite of their own, apart from the plain tests above and
// below.
class FakeServiceRefusedBatch : public testing::TestWithParam<RefusedBatch>
{
};

// Shows that a batch is taken whole or not at all. With 60001 waiting and 60003 not, takeRZSOrder
// must leave 60001 waiting too, though it comes first and would be accepted alone.
TEST_P(FakeServiceRefusedBatch, IsRefusedWholeAndChangesNothing)
{
    const RefusedBatch& c = GetParam();
    FakeService fake;
    const auto reply = Ask(fake, c.path, c.body);
    EXPECT_EQ(reply->GetChildValue("code"), c.code) << reply->GetChildValue("msg");
    // Reads the record from the store itself, so the result does not depend on how a list query
    // filters or shapes its rows.
    const auto held = fake.RecordStore().Find(*c.table, c.fits);
    ASSERT_TRUE(held);
    // at() throws if the record lacks the field, so a misspelt field name in a row fails instead
    // of passing unnoticed.
    EXPECT_EQ(held->at(c.field), c.held);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceRefusedBatch, testing::ValuesIn(kRefusedBatches),
                         [](const auto& info) { return std::string(info.param.name); });

// The waybill as 运单管理 reads it again.
const CAPPParamItem* Waybill(FakeService& fake, const std::string& id, std::unique_ptr<CAPPParamItem>& reply)
{
    // The caller's reply owns the tree that the returned row points into. Asking again with the
    // same variable frees the former tree, so a row from an earlier call must not be used after
    // that.
    reply = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})");
    return RowOf(*reply, id);
}

TEST(FakeServiceTransportPageSteps,
     AFetchedWaybillLeavesTheWarehouseSignedAndComesBackWhenTheFetchIsTakenBack)
{
    FakeService fake;
    // 64001 waits in the departure warehouse; 61001 waits with its receipt not yet signed.
    const auto stock = [&] {
        // Asks anew at each call. The reply lives only to the end of the statement that uses it,
        // which is why the rows found in it below are just compared with nullptr and never kept.
        return Ask(
            fake, "/api/queryRZSOrderInventory",
            R"({"wms":"depart","site_type":"origin","rz_query_type":"fee|receipt","offset":"0","rows":"200"})");
    };
    ASSERT_NE(RowOf(*stock(), "64001"), nullptr);
    // One request fetches two waybills with different details: 64001 brings a signer, a count and
    // a collected sum, 61001 only a remark.
    const auto taken = Ask(fake, "/api/takeRZSOrder",
                           R"({"items":[{"id":"64001","department_id":"12","op_date":"2026-12-19",)"
                           R"("number_of_op":"2","receipt_signer":"林晓燕","r_c_collect":"120"},)"
                           R"({"id":"61001","department_id":"12","remark":"放门卫"}]})");
    ASSERT_EQ(taken->GetChildValue("code"), "0") << taken->GetChildValue("msg");
    EXPECT_EQ(RowOf(*taken, "64001")->GetChildValue("shipping_order_state"), "served");

    std::unique_ptr<CAPPParamItem> reply;
    const CAPPParamItem* waybill = Waybill(fake, "64001", reply);
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->GetChildValue("shipping_order_state"), "served");
    EXPECT_EQ(waybill->GetChildValue("op_date"), "2026-12-19");
    EXPECT_EQ(waybill->GetChildValue("number_of_op"), "2");
    EXPECT_EQ(waybill->GetChildValue("receipt_signer"), "林晓燕");
    EXPECT_EQ(waybill->GetChildValue("r_c_collect"), "120");
    EXPECT_EQ(RowOf(*stock(), "64001"), nullptr);
    // Replaces the reply, so the fields of 64001 had to be read before this line.
    waybill = Waybill(fake, "61001", reply);
    EXPECT_EQ(waybill->GetChildValue("shipping_order_state"), "served");
    EXPECT_EQ(waybill->GetChildValue("remark"), "放门卫");
    // The item for 61001 named no signer, yet the fetch alone marks its receipt signed.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrderReceipt", R"({"id":"61001"})"), "61001")
                  ->GetChildValue("receipt_state"),
              "signed");
    // Fetched once, it is not fetched again.
    EXPECT_EQ(Ask(fake, "/api/takeRZSOrder", R"({"items":[{"id":"64001"}]})")->GetChildValue("code"), "409");

    ASSERT_EQ(
        Ask(fake, "/api/untakeRZSOrder", R"({"items":[{"id":"64001","department_id":"12"},{"id":"61001"}]})")
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(Waybill(fake, "64001", reply)->GetChildValue("shipping_order_state"), "waiting");
    EXPECT_NE(RowOf(*stock(), "64001"), nullptr);
    // Taking the fetch back undoes its effect on the receipt as well as on the waybill's state.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryRZSOrderReceipt", R"({"id":"61001"})"), "61001")
                  ->GetChildValue("receipt_state"),
              "waiting");
}

TEST(FakeServiceTransportPageSteps, TheFreightWorkedOutAgainAndTheDirectDeliveryAreReadBackByTheirLists)
{
    FakeService fake;
    // 92.5 kg at 2.00 a kilogram; 60002's total, of no freight before, grows by the freight.
    const auto worked = Ask(fake, "/api/calcRZSOrderFreight", R"({"items":[{"id":"60001"},{"id":"60002"}]})");
    ASSERT_EQ(worked->GetChildValue("code"), "0") << worked->GetChildValue("msg");
    // 92.5 x 2.00 = 185.00, given in the reply before any list is asked.
    EXPECT_EQ(RowOf(*worked, "60002")->GetChildValue("freight"), "185.00");
    std::unique_ptr<CAPPParamItem> reply;
    EXPECT_EQ(Waybill(fake, "60001", reply)->GetChildValue("freight"), "160.00");
    EXPECT_EQ(Waybill(fake, "60002", reply)->GetChildValue("freight"), "185.00");
    // 295.00 before plus the new freight of 185.00.
    EXPECT_EQ(Waybill(fake, "60002", reply)->GetChildValue("total_fee"), "480.00");
    // Worked out again, the freight is the same and the total does not grow.
    (void)Ask(fake, "/api/calcRZSOrderFreight", R"({"items":[{"id":"60002"}]})");
    // Only the change in freight goes into the total: 185.00 replaces 185.00, so nothing is added.
    // Adding the whole freight at each run would give 665.00 here.
    EXPECT_EQ(Waybill(fake, "60002", reply)->GetChildValue("total_fee"), "480.00");

    // Turns one row on and the other off in a single request, so each item's own value has to be
    // applied.
    ASSERT_EQ(Ask(fake, "/api/setRZDistributionDirect",
                  R"({"items":[{"id":"78001","is_direct":"1"},{"id":"78003","is_direct":"0"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto fees = Ask(fake, "/api/queryRZDistributionFee", R"({"offset":"0","rows":"50"})");
    EXPECT_EQ(RowOf(*fees, "78001")->GetChildValue("is_direct"), "1");
    EXPECT_EQ(RowOf(*fees, "78003")->GetChildValue("is_direct"), "0");
    // Not named in the request, so it shows that the step leaves other rows alone.
    EXPECT_EQ(RowOf(*fees, "78002")->GetChildValue("is_direct"), "0");
}

// The steps must run in this order, as each starts from the state the one before it left: loaded,
// working, arrived, then back again.
TEST(FakeServiceTransportPageSteps, A3PLTransportDepartsAndArrivesAsTheWorkspaceKeepsIt)
{
    FakeService fake;
    // Puts the state and both times into one string, so that a single comparison also catches a
    // time that should not have changed.
    const auto held = [&](const char* id) {
        const auto transport = fake.RecordStore().Find(kThreePLTransportRecords, id);
        // The record may have no arrived_time, and at() would throw on a missing field, so its
        // presence is checked first and an empty text stands in.
        return transport->at("t_s") + " " + transport->at("disp_time") + " " +
               (transport->count("arrived_time") != 0 ? transport->at("arrived_time") : std::string());
    };
    const auto step = [&](const char* path, const char* body) {
        return Ask(fake, path, body)->GetChildValue("code");
    };
    // The request calls the time dispatch_time, while the record keeps it as disp_time, which is
    // the field held reads.
    ASSERT_EQ(step("/api/v1/transport/depart",
                   R"({"items":[{"id":"8606","dispatch_time":"2026-12-19 08:30:00"}]})"),
              "0");
    // The space at the end stands before the arrival time, which is still empty.
    EXPECT_EQ(held("8606"), "working 2026-12-19 08:30:00 ");
    ASSERT_EQ(step("/api/v1/transport/arrived",
                   R"({"items":[{"id":"8606","arrived_time":"2026-12-19 16:00:00"}]})"),
              "0");
    // Arriving adds its own time and leaves the departure's as it was.
    EXPECT_EQ(held("8606"), "arrived 2026-12-19 08:30:00 2026-12-19 16:00:00");
    // The arrival is undone first: a transport on its way has no arrival to undo, and
    // kRefusedBatches expects 409 for that.
    ASSERT_EQ(step("/api/v1/transport/unarrived", R"({"items":[{"id":"8606"}]})"), "0");
    ASSERT_EQ(step("/api/v1/transport/undepart", R"({"items":[{"id":"8606"}]})"), "0");
    // Two spaces with nothing after them: undoing both steps has emptied both times, not just
    // moved the state back.
    EXPECT_EQ(held("8606"), "loaded  ");
}

} // namespace transport_page_steps_test
