// The stand-in's drayage runs and vehicle dispatch bills on its one set of books: a run or a bill
// saved in its editor is the one its list shows, with the number the service gives it and lines
// showing their stored waybills; its steps move it and its lines together; a write-off on its
// write-off list changes the stored record its own list reads back; unknown records, missing
// fields and steps out of order are refused and change nothing.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceVehicleDispatch.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

namespace drayage_chain_test
{

// Reads a field straight from the record store, past the service's lists, so a test can tell what
// is stored from what an answer shows. A missing record gives "(none)", while a missing field
// gives an empty string; a test can therefore tell a deleted record from a field that was never
// set.
std::string Stored(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// The editor's save of a new pickup run of one waybill, as it sends it.
const char* kNewRun =
    R"({"items":[{"transport_type":"pickup","drayage_order_state":"loaded","driver_name":"Zhou",)"
    R"("vehicle_number":"A5T302","prepay":"150","total_fee":"150",)"
    R"("RZ_DRAYAGE_ORDER_RELATE_GOODS":[{"shipping_order_id":"64003","d_freight":"150"}]}]})";

// Takes one run through saving, listing, departure and the arrival of its line. The ids of the run
// and the line are known only from the answer to the save, so every later step depends on that
// answer.
TEST(FakeServiceDrayageChain, ARunSavedInItsEditorIsListedAndItsLinesFollowItsSteps)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/insertRZDrayageOrder", kNewRun);
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string run = FirstId(*saved);
    const CAPPParamItem* line =
        saved->FindChild("items")->children.front()->FindChild("RZ_DRAYAGE_ORDER_RELATE_GOODS");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->children.size(), 1u);
    // The line shows its waybill as the store holds it.
    const std::string lineId = line->children.front()->GetChildValue("id");
    // The editor sent only the waybill's id and the freight for this line, so the number can only
    // have been filled in from the stored waybill.
    EXPECT_EQ(line->children.front()->GetChildValue("number"),
              Stored(fake, kWaybillRecords, "64003", "number"));

    const auto listed = Ask(fake, "/api/queryRZDrayageOrder", R"({"offset":"0","rows":"40"})");
    ASSERT_NE(RowOf(*listed, run), nullptr);
    // kNewRun carries no number; the service assigns this one while saving.
    EXPECT_EQ(RowOf(*listed, run)->GetChildValue("number"), "TH2612190001");
    // The newest run first.
    EXPECT_EQ(FirstId(*listed), run);

    ASSERT_EQ(Ask(fake, "/api/departRZDrayageOrder",
                  R"({"items":[{"id":")" + run + R"(","dispatch_time":"2026-12-19 10:00:00"}]})")
                  ->GetChildValue("code"),
              "0");
    // The departure sends the time as dispatch_time, but a run keeps it as depart_time.
    EXPECT_EQ(Stored(fake, kDrayageOrderRecords, run, "depart_time"), "2026-12-19 10:00:00");
    // Lists the goods lines of this run only. Each line is expected to carry the run's state and,
    // as do_number, the run's number, so departing the run must reach its lines as well.
    const auto goods =
        Ask(fake, "/api/v1/queryRZDrayage",
            R"({"rz_query_type":"fee|sum","drayage_order_id":")" + run + R"(","offset":"0","rows":"40"})");
    ASSERT_NE(RowOf(*goods, lineId), nullptr);
    EXPECT_EQ(RowOf(*goods, lineId)->GetChildValue("drayage_order_state"), "working");
    EXPECT_EQ(RowOf(*goods, lineId)->GetChildValue("do_number"), "TH2612190001");

    // The line arrives alone; the run stays on the road.
    ASSERT_EQ(Ask(fake, "/api/v1/arrivedRZDrayage",
                  R"({"items":[{"id":")" + lineId + R"(","arrived_time":"2026-12-19 15:00:00"}]})")
                  ->GetChildValue("code"),
              "0");
    // Arrival is kept per line: the run stays working even though this is its only line.
    EXPECT_EQ(Stored(fake, kDrayageLineRecords, lineId, "drayage_order_state"), "arrived");
    EXPECT_EQ(Stored(fake, kDrayageOrderRecords, run, "drayage_order_state"), "working");
}

// The lines sent with an update replace the run's set. A line with an id is changed in place, one
// with only a waybill id is created, and a stored line that is not named is removed. Here 92001
// stays with a freight of 120, 92002 goes, and a line for 64004 with 80 is added, which makes up
// the 200 on the run.
TEST(FakeServiceDrayageChain, AnUpdateLeavesTheRunTheLinesItSends)
{
    FakeService fake;
    // 80101 carries 92001 and 92002; the update keeps the first and adds one.
    const auto updated =
        Ask(fake, "/api/updateRZDrayageOrder",
            R"({"items":[{"id":"80101","d_freight":"200","RZ_DRAYAGE_ORDER_RELATE_GOODS":[)"
            R"({"id":"92001","d_freight":"120"},{"shipping_order_id":"64004","d_freight":"80"}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0") << updated->ToJson();
    // The update sends no number, and the run must keep the one it had.
    EXPECT_EQ(Stored(fake, kDrayageOrderRecords, "80101", "number"), "TH2612180001");
    EXPECT_EQ(Stored(fake, kDrayageLineRecords, "92001", "d_freight"), "120");
    // "(none)" means that the line's record itself is gone, not merely unlinked from the run.
    EXPECT_EQ(Stored(fake, kDrayageLineRecords, "92002", "id"), "(none)");
    const auto reread = Ask(fake, "/api/queryRZDrayageOrder", R"({"id":"80101"})");
    const CAPPParamItem* lines =
        reread->FindChild("items")->children.front()->FindChild("RZ_DRAYAGE_ORDER_RELATE_GOODS");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    // The created line comes after the kept one, so the last line is the new one.
    EXPECT_EQ(lines->children.back()->GetChildValue("shipping_order_id"), "64004");
}

// Books 100 of the run's 150 prepay, then tries 50.01 against the 50 left. For a run too large an
// amount is refused with 400, where the collection write-off answers 409.
TEST(FakeServiceDrayageChain, ARunWrittenOffInPartShowsItsVerifiedAndOpenAmountsOnItsLists)
{
    FakeService fake;
    const std::string run = FirstId(*Ask(fake, "/api/insertRZDrayageOrder", kNewRun));
    const auto booked = Ask(fake, "/api/insertRZDrayageOrderVerification",
                            R"({"items":[{"bill_id":")" + run + R"(","fee_type":"prepay","amount":"100"}]})");
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    // The write-off list and the run list read the one stored run.
    const auto writeOffs =
        Ask(fake, "/api/queryRZDrayageOrder",
            R"({"rz_query_type":"fee|finance","query":[{"name":"is_closed","value":"0"}]})");
    ASSERT_NE(RowOf(*writeOffs, run), nullptr);
    // The verified amount is expected as it was sent, without decimals, and both lists must show
    // the same text.
    EXPECT_EQ(RowOf(*writeOffs, run)->GetChildValue("v_prepay"), "100");
    const auto runs = Ask(fake, "/api/queryRZDrayageOrder", R"({"offset":"0","rows":"40"})");
    EXPECT_EQ(RowOf(*runs, run)->GetChildValue("v_prepay"), "100");
    // What is still open: 50 of the 150.
    EXPECT_EQ(Ask(fake, "/api/insertRZDrayageOrderVerification",
                  R"({"items":[{"bill_id":")" + run + R"(","fee_type":"prepay","amount":"50.01"}]})")
                  ->GetChildValue("code"),
              "400");
}

// The batch write-off offers a run's fee while it is open, with what is open (a part written off
// leaves the rest offered), and drops the run once the fee is written off in full; a line of the
// run is offered by its own fee alike.
TEST(FakeServiceDrayageChain, ARunsOpenFeeIsOfferedToTheBatchWriteOffUntilItIsWrittenOff)
{
    FakeService fake;
    const std::string run = FirstId(*Ask(fake, "/api/insertRZDrayageOrder", kNewRun));
    // Asks a batch write-off list for records whose given fee is still open. For prepay the
    // condition becomes fee_type prepay with is_prepay_closed 0, so the fee name has to be spelled
    // as it is in the record's fields.
    const auto open = [&fake](const char* path, const char* fee) {
        const std::string condition =
            std::string(R"({"fee_type":")") + fee + R"(","is_)" + fee + R"(_closed":"0"})";
        return Ask(fake, path, R"({"rz_query_type":"fee|finance","condition":)" + condition + "}");
    };
    // Writes off part of the run's prepay and returns only the answer's code, so each caller
    // checks that the booking went through before reading the list again.
    const auto book = [&fake, &run](const char* amount) {
        return Ask(fake, "/api/insertRZDrayageOrderVerification",
                   R"({"items":[{"bill_id":")" + run + R"(","fee_type":"prepay","amount":")" + amount +
                       R"("}]})")
            ->GetChildValue("code");
    };
    const auto offered = open("/api/queryRZDrayageOrderUnpayFee", "prepay");
    ASSERT_NE(RowOf(*offered, run), nullptr) << offered->ToJson();
    // The open amount has two decimals, while the verified amount further down is plain 100. The
    // two are compared as text, so the difference matters.
    EXPECT_EQ(RowOf(*offered, run)->GetChildValue("n_prepay"), "150.00");
    ASSERT_EQ(book("100"), "0");
    const auto rest = open("/api/queryRZDrayageOrderUnpayFee", "prepay");
    ASSERT_NE(RowOf(*rest, run), nullptr) << rest->ToJson();
    // 150 less the 100 just booked leaves 50.00 on offer.
    EXPECT_EQ(RowOf(*rest, run)->GetChildValue("n_prepay"), "50.00");
    EXPECT_EQ(RowOf(*rest, run)->GetChildValue("v_prepay"), "100");
    ASSERT_EQ(book("50"), "0");
    // 100 and 50 make up the full 150, so nothing is open and the run is no longer offered.
    EXPECT_EQ(RowOf(*open("/api/queryRZDrayageOrderUnpayFee", "prepay"), run), nullptr);
    // The run's line owes its drayage freight, under the run's driver.
    const auto lines = open("/api/v1/queryRZDrayageUnpayFee", "d_freight");
    // The line's own id was not kept from the save, so its row is found by the run it belongs to.
    const CAPPParamItem* line = RowOf(*lines, "drayage_order_id", run);
    ASSERT_NE(line, nullptr) << lines->ToJson();
    // The run's prepay is written off in full by now, yet the line still owes all of its 150.00:
    // the two fees are settled separately.
    EXPECT_EQ(line->GetChildValue("n_d_freight"), "150.00");
    EXPECT_EQ(line->GetChildValue("driver_name"), "Zhou");
}

// A request the stand-in refuses, and a field of a record that stays as it was.
struct Refusal {
    // Shown when a case fails and also turned into the test's name, so it must stay unique once
    // spaces and punctuation are dropped.
    const char* name;
    const char* path;
    const char* json;
    const char* code;
    const StoreTable* table;
    // The record to look at afterwards. It need not be one the request names: a request for the
    // unknown 99999 is checked against a stored record that must not have moved.
    const char* id;
    const char* field;
    // What the field holds in the sample data and must still hold after the refusal.
    const char* value;
};

// GoogleTest finds this through the type's namespace and prints the name for a failing case;
// without it the parameter would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Refusal& c)
{
    return out << c.name;
}

const Refusal kRefusals[] = {
    {"a run the store does not hold", "/api/departRZDrayageOrder", R"({"items":[{"id":"99999"}]})", "404",
     &kDrayageOrderRecords, "80101", "drayage_order_state", "working"},
    {"an update of a run not held", "/api/updateRZDrayageOrder",
     R"({"items":[{"id":"99999","d_freight":"1"}]})", "404", &kDrayageOrderRecords, "80101",
     "drayage_order_state", "working"},
    {"a new run without its kind", "/api/insertRZDrayageOrder", R"({"items":[{"driver_name":"Zhou"}]})",
     "400", &kDrayageOrderRecords, "80101", "drayage_order_state", "working"},
    {"an update naming another run's line", "/api/updateRZDrayageOrder",
     R"({"items":[{"id":"80101","d_freight":"9","RZ_DRAYAGE_ORDER_RELATE_GOODS":[{"id":"92003"}]}]})", "404",
     &kDrayageOrderRecords, "80101", "d_freight", "120"},
    {"a departure of runs on the road, one loaded", "/api/departRZDrayageOrder",
     R"({"items":[{"id":"80101"},{"id":"80103"}]})", "409", &kDrayageOrderRecords, "80101",
     "drayage_order_state", "working"},
    {"a run deleted before it is invalid", "/api/deleteRZDrayageOrder", R"({"items":[{"id":"80102"}]})",
     "409", &kDrayageOrderRecords, "80102", "drayage_order_state", "working"},
    {"a line arrived twice", "/api/v1/arrivedRZDrayage", R"({"items":[{"id":"92003"},{"id":"92004"}]})",
     "409", &kDrayageLineRecords, "92003", "drayage_order_state", "working"},
    {"an unloading time without a time", "/api/setUnloadTime", R"({"items":[{"id":"92001"}]})", "400",
     &kDrayageLineRecords, "92001", "unload_time", ""},
    {"a bill the store does not hold", "/api/v1/tms/dispatch/depart", R"({"items":[{"id":"99999"}]})", "404",
     &kTmsDispatchRecords, "6202", "transport_state", "loaded"},
    {"a departure of a loaded and a departed bill", "/api/v1/tms/dispatch/depart",
     R"({"items":[{"id":"6202"},{"id":"6201"}]})", "409", &kTmsDispatchRecords, "6202", "transport_state",
     "loaded"},
    {"a bill's line arrived before it left", "/api/v1/tms/dispatch/cargo/arrived",
     R"({"items":[{"id":"930003"}]})", "409", &kTmsDispatchLineRecords, "930003", "transport_state",
     "loaded"},
    {"a new line without its waybill", "/api/v1/tms/dispatch/update",
     R"({"items":[{"id":"6202","RZ_TMS_DISPATCH_RELATE_GOODS":[{"r_piece":"2"}]}]})", "400",
     &kTmsDispatchLineRecords, "930003", "dispatch_id", "6202"},
    {"a bill invalidated twice", "/api/v1/tms/dispatch/invalid", R"({"items":[{"id":"6201"},{"id":"6207"}]})",
     "409", &kTmsDispatchRecords, "6201", "is_invalid", "0"},
};

class FakeServiceDrayageRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServiceDrayageRefusals, RefuseAndChangeNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
    // The value is not read before the request, so the row has to state the sample's own value. A
    // change to the sample data therefore fails here too.
    EXPECT_EQ(Stored(fake, *c.table, c.id, c.field), c.value);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceDrayageRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so the rest is dropped: "a line arrived twice" becomes
                             // alinearrivedtwice.
                             std::string name;
                             // The cast matters because isalnum is undefined for a negative char
                             // other than EOF.
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// Takes a bill of two waybills from its editor to the write-off list. Departing the bill moves
// both lines, while an arrival is sent for one line alone.
TEST(FakeServiceDrayageChain, ABillSavedInItsEditorIsListedDepartsWithItsLinesAndItsLineArrives)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/v1/tms/dispatch/insert",
                           R"({"items":[{"carrier_name":"Shunda","vehicle_number":"A3K281","monthly":"500",)"
                           R"("RZ_TMS_DISPATCH_RELATE_GOODS":[{"shipping_order_id":"64001","r_piece":"3"},)"
                           R"({"shipping_order_id":"64002","r_piece":"5"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string bill = FirstId(*saved);
    const auto listed = Ask(fake, "/api/v1/tms/dispatch/query", R"({"offset":"0","rows":"40"})");
    // The bill just saved is expected at the head of the list, as a new run is on its list.
    EXPECT_EQ(FirstId(*listed), bill);
    // Neither the number nor the state was sent: the service numbers the bill and starts it as
    // loaded.
    EXPECT_EQ(RowOf(*listed, bill)->GetChildValue("number"), "PC2612190001");
    EXPECT_EQ(RowOf(*listed, bill)->GetChildValue("transport_state"), "loaded");
    // Worked out from the lines, 3 and 5 pieces; the editor sent no total.
    EXPECT_EQ(RowOf(*listed, bill)->GetChildValue("total_piece"), "8");
    // The operations' pickers read the same bills.
    const auto picked =
        Ask(fake, "/api/v1/tms/dispatch/query", R"({"rz_query_type":"operation","vehicle_number":"A3K281"})");
    EXPECT_NE(RowOf(*picked, bill), nullptr);

    ASSERT_EQ(Ask(fake, "/api/v1/tms/dispatch/depart", R"({"items":[{"id":")" + bill + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    // Reads the bill again by its id to get its lines with their stored ids, which the arrival
    // below needs.
    const auto reread = Ask(fake, "/api/v1/tms/dispatch/query", R"({"id":")" + bill + R"("})");
    const CAPPParamItem* lines =
        reread->FindChild("items")->children.front()->FindChild("RZ_TMS_DISPATCH_RELATE_GOODS");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    const std::string first = lines->children.front()->GetChildValue("id");
    // Only the bill was sent to depart, so this state shows that the step was carried over to its
    // lines.
    EXPECT_EQ(lines->children.front()->GetChildValue("transport_state"), "working");
    EXPECT_EQ(lines->children.front()->GetChildValue("number"),
              Stored(fake, kWaybillRecords, "64001", "number"));
    ASSERT_EQ(Ask(fake, "/api/v1/tms/dispatch/cargo/arrived", R"({"items":[{"id":")" + first + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    // Read from the store, so it shows that the arrival was kept and not just answered with 0.
    EXPECT_EQ(Stored(fake, kTmsDispatchLineRecords, first, "transport_state"), "arrived");
    // Its write-off list lists it for its monthly fee.
    const auto writeOffs =
        Ask(fake, "/api/v1/tms/dispatch/query",
            R"({"rz_query_type":"fee|finance","query":[{"name":"is_closed","value":"0"}]})");
    ASSERT_NE(RowOf(*writeOffs, bill), nullptr);
    EXPECT_EQ(RowOf(*writeOffs, bill)->GetChildValue("monthly"), "500");
}

} // namespace drayage_chain_test
