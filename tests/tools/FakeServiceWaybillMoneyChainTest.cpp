// The stand-in's waybill money hand-over on its one set of books: a new 交账单 gathers the day's
// waybills the store holds, a saved sheet reads back its waybills and leaves them gathered by no
// other sheet until it is voided; unknown records, missing fields and steps out of order are
// refused and change nothing; every new stand-in starts the sheets from their samples.

#include "tests/support/FakeServiceWaybillMoneyChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace waybill_money_chain_test
{

// Sends sheet requests as JSON through Ask and judges them by the reply's code and by what the
// record store holds afterwards. Small helpers build the bodies, so a test reads as a list of
// steps. A sheet goes from draft to waiting when submitted, back to draft when taken back or on to
// done when closed, and it has to be voided before it can be deleted. The tests share no state, as
// each makes its own FakeService; literal ids such as 7401 hold only for the order of saves
// written here.
std::string NamedInBranch(const std::string& id)
{
    return R"({"items":[{"department_id":"7","id":")" + id + R"("}]})";
}

// Keeps only the code and drops the reply, for steps where nothing else in the answer is read. The
// code is text, so success is "0" and not a number.
std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// Has to be a date without a time of day: PrepaidWaybill appends 08:30:00 to it, and Offered sends
// it as both ends of the period.
std::string Today()
{
    return GetDateAfterDays(0);
}

// A waybill of today saved at 开单, its freight paid at shipment; its id.
std::string PrepaidWaybill(FakeService& fake, const std::string& prepay)
{
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"ACME","consignee_name":"Port","department_id":"7",)"
            R"("accept_date":")" +
                Today() + R"( 08:30:00","settlement_type":"prepay","prepay":")" + prepay +
                R"(","total_fee":")" + prepay + R"("}]})");
    // Relies on the save having succeeded: the reply must hold an item, whose id the request did
    // not send.
    return saved->FindChild("items")->children.front()->GetChildValue("id");
}

// What a new sheet of today offers, as the sheet asks for it.
std::vector<std::string> Offered(FakeService& fake, bool onlyPrepay = false)
{
    // is_hand_over 0 asks for waybills on no sheet yet. The optional only_prepay fragment brings
    // its own trailing comma, so the JSON stays well formed with or without it.
    const auto offered = Ask(fake, "/api/queryRZSOrder",
                             R"({"department_id":"7","rz_start_date":")" + Today() + R"(","rz_stop_date":")" +
                                 Today() + R"(",)" + (onlyPrepay ? R"("only_prepay":"1",)" : "") +
                                 R"("is_hand_over":"0","op":"demo","rz_query_type":"fee|hand_over"})");
    // Ids stay in the reply's order, which the tests compare too; a reply without rows gives an
    // empty list.
    std::vector<std::string> ids;
    for (const auto& item : offered->FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    return ids;
}

// Builds the body of both a new sheet and a change: an empty id stands for a new sheet, one such
// as 7105 names the sheet to change. The rows carry no line id of their own. For {"61001"} the row
// list is one object with shipping_order_id 61001 and iseq 1.
std::string SheetOf(const std::vector<std::string>& waybills, const std::string& id = "",
                    const std::string& approver = "zhangkj")
{
    std::string rows;
    int seq = 0;
    // The comma goes in front of a row only when rows already holds one, and iseq is raised before
    // use, so two waybills get 1 and 2 with a single comma between them.
    for (const std::string& waybill : waybills)
        rows += std::string(rows.empty() ? "" : ",") + R"({"shipping_order_id":")" + waybill +
                R"(","iseq":")" + std::to_string(++seq) + R"("})";
    return R"({"items":[{"id":")" + id + R"(","department_id":"7","approver":")" + approver +
           R"(","amount":"0","RZ_HAND_OVER_RELATE_SHIPPING_ORDER":[)" + rows + "]}]}";
}

// Reads the store directly, so a step is checked by what was kept and not by its own reply. A
// missing record and a missing field both give "(none)", which tells them from a field held with
// an empty value.
std::string Held(FakeService& fake, const std::string& sheet, const char* field)
{
    const auto held = fake.RecordStore().Find(kWaybillMoneySheetRecords, sheet);
    return held && held->count(field) != 0 ? held->at(field) : std::string("(none)");
}

TEST(FakeServiceWaybillMoneyChain, TheDaysWaybillIsGatheredSavedOnASheetAndFreeAgainOnceTheSheetIsVoided)
{
    FakeService fake;
    const std::string cash = PrepaidWaybill(fake, "88.00");
    const std::string later = PrepaidWaybill(fake, "12.50");
    // The samples are of earlier days: only the day's waybills are gathered.
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{cash, later}));
    // Both waybills are prepaid, so the extra condition drops neither.
    EXPECT_EQ(Offered(fake, true), (std::vector<std::string>{cash, later}));

    const auto saved = Ask(fake, "/api/insertRZHandOver", SheetOf({cash, later}));
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* sheet = saved->FindChild("items")->children.front().get();
    const std::string id = sheet->GetChildValue("id");
    EXPECT_EQ(sheet->GetChildValue("number"), "JZ2612190001");
    EXPECT_EQ(sheet->GetChildValue("hand_over_state"), "draft");
    EXPECT_EQ(sheet->GetChildValue("approver"), "zhangkj");
    EXPECT_EQ(sheet->GetChildValue("op"), "demo");
    // Whole records are compared in order, so an extra field or swapped rows would fail too. The
    // rows were sent without ids and got 7401 and 7402 on saving.
    EXPECT_EQ(WaybillMoneySheetLines(fake.RecordStore(), id),
              (std::vector<FakeRecordStore::Record>{
                  {{"id", "7401"}, {"shipping_order_id", cash}, {"iseq", "1"}},
                  {{"id", "7402"}, {"shipping_order_id", later}, {"iseq", "2"}}}));
    // Gathered by no other sheet now.
    EXPECT_TRUE(Offered(fake).empty());
    // The body is well formed and the waybill exists, so what refuses it is the sheet saved above.
    EXPECT_EQ(CodeOf(fake, "/api/insertRZHandOver", SheetOf({cash})), "409");

    // The list and the sheet's rows read back what was saved, each row with its waybill's money.
    const auto listed = Ask(fake, "/api/queryRZHandOver", R"({"number":"JZ2612190001"})");
    ASSERT_NE(RowOf(*listed, id), nullptr);
    EXPECT_EQ(listed->FindChild("items")->children.size(), 1U);
    const auto rows = Ask(fake, "/api/queryRZHandOverShippingOrder", R"({"hand_over_id":")" + id + R"("})");
    ASSERT_EQ(rows->FindChild("items")->children.size(), 2U);
    // Looked up by waybill, because a row's own id is that of the sheet's line and not of the
    // waybill.
    const CAPPParamItem* first = RowOf(*rows, "shipping_order_id", cash);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetChildValue("id"), "7401");
    EXPECT_EQ(first->GetChildValue("number"), "HZ2612190001");
    EXPECT_EQ(first->GetChildValue("prepay"), "88.00");
    EXPECT_EQ(first->GetChildValue("hand_over_id"), id);

    // A save of the sheet's rows is its whole set: the later waybill taken off is gathered again.
    const std::string kept = R"({"items":[{"id":")" + id +
                             R"(","approver":"zhangkj","RZ_HAND_OVER_RELATE_SHIPPING_ORDER":[{"id":"7401",)"
                             R"("shipping_order_id":")" +
                             cash + R"(","iseq":"1"}]}]})";
    ASSERT_EQ(CodeOf(fake, "/api/updateRZHandOver", kept), "0");
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{later}));

    // Handed over, taken back, voided: its waybill is free for another sheet.
    ASSERT_EQ(CodeOf(fake, "/api/submitRZHandOver", NamedInBranch(id)), "0");
    EXPECT_EQ(Held(fake, id, "hand_over_state"), "waiting");
    EXPECT_EQ(CodeOf(fake, "/api/updateRZHandOver", kept), "409") << "a sheet handed over keeps its rows";
    ASSERT_EQ(CodeOf(fake, "/api/unsubmitRZHandOver", NamedInBranch(id)), "0");
    EXPECT_EQ(Held(fake, id, "hand_over_state"), "draft");
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZHandOver", NamedInBranch(id)), "0");
    EXPECT_EQ(Held(fake, id, "is_invalid"), "1");
    // Back in the order they were saved, not the order they were freed: the later waybill came off
    // first.
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{cash, later}));
    ASSERT_EQ(CodeOf(fake, "/api/deleteRZHandOver", NamedInBranch(id)), "0");
    EXPECT_EQ(Held(fake, id, "number"), "(none)");
    // Deleting the sheet takes its lines with it, so none is left pointing at a sheet that is
    // gone.
    EXPECT_TRUE(WaybillMoneySheetLines(fake.RecordStore(), id).empty());
}

TEST(FakeServiceWaybillMoneyChain, TheReceiverClosesAWaitingSheetWithItsWriteOffOnce)
{
    FakeService fake;
    // 林芳's sheet waits for the demo clerk.
    const std::string close =
        R"({"items":[{"department_id":"7","id":"7102","accounting_voucher":"JZ-1229","remark":"ok"}]})";
    ASSERT_EQ(CodeOf(fake, "/api/closeRZHandOver", close), "0");
    EXPECT_EQ(Held(fake, "7102", "hand_over_state"), "done");
    EXPECT_EQ(Held(fake, "7102", "accounting_voucher"), "JZ-1229");
    // Sent as remark but held as approval_remark.
    EXPECT_EQ(Held(fake, "7102", "approval_remark"), "ok");
    EXPECT_EQ(CodeOf(fake, "/api/closeRZHandOver", close), "409") << "closing twice";
    // The clerk's own sheet waiting for another receiver is not his to close.
    EXPECT_EQ(CodeOf(fake, "/api/closeRZHandOver", NamedInBranch("7103")), "403");
    EXPECT_EQ(Held(fake, "7103", "hand_over_state"), "waiting");
}

TEST(FakeServiceWaybillMoneyChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    const auto sheets = store.Query(kWaybillMoneySheetRecords, {});
    const auto lines = store.Query(kWaybillMoneyLineRecords, {});
    // The codes fall into four kinds: 404 for a record not held, 400 for a missing field, 409 for
    // a step the state forbids, 403 for another clerk's sheet. Among the samples 7101 and 7106 are
    // drafts, 7102 and 7103 wait, 7104 is voided and 7105 closed.
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"a row of no waybill held", "/api/insertRZHandOver", SheetOf({"69999"}), "404"},
        {"a change of no sheet held", "/api/updateRZHandOver", SheetOf({"61001"}, "79999"), "404"},
        {"handing over no sheet held", "/api/submitRZHandOver", NamedInBranch("79999"), "404"},
        {"deleting no sheet held", "/api/deleteRZHandOver", NamedInBranch("79999"), "404"},
        {"a sheet without its receiver", "/api/insertRZHandOver", SheetOf({"61001"}, "", ""), "400"},
        {"a row without its waybill", "/api/insertRZHandOver",
         R"({"items":[{"id":"","approver":"zhangkj","RZ_HAND_OVER_RELATE_SHIPPING_ORDER":[{"iseq":"1"}]}]})",
         "400"},
        {"handing over without a sheet", "/api/submitRZHandOver", R"({"items":[]})", "400"},
        {"a waybill twice", "/api/insertRZHandOver", SheetOf({"61001", "61001"}), "409"},
        {"a waybill on another live sheet", "/api/insertRZHandOver", SheetOf({"61009"}), "409"},
        {"handing over twice", "/api/submitRZHandOver", NamedInBranch("7103"), "409"},
        {"taking back a draft", "/api/unsubmitRZHandOver", NamedInBranch("7101"), "409"},
        {"closing a draft", "/api/closeRZHandOver", NamedInBranch("7106"), "409"},
        {"voiding a closed sheet", "/api/invalidRZHandOver", NamedInBranch("7105"), "409"},
        {"handing over a voided sheet", "/api/submitRZHandOver", NamedInBranch("7104"), "409"},
        {"a change of a closed sheet", "/api/updateRZHandOver", SheetOf({"61001"}, "7105"), "409"},
        {"deleting a live sheet", "/api/deleteRZHandOver", NamedInBranch("7101"), "409"},
        {"deleting a live sheet beside a voided one", "/api/deleteRZHandOver",
         R"({"items":[{"id":"7104"},{"id":"7101"}]})", "409"},
        {"taking back another clerk's sheet", "/api/unsubmitRZHandOver", NamedInBranch("7102"), "403"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf(fake, c.path, c.json), c.code) << c.label;
    // The case naming voided 7104 beside live 7101 matters here: 7104 alone could be deleted, yet
    // it must still be held, since a request is refused as a whole.
    EXPECT_EQ(store.Query(kWaybillMoneySheetRecords, {}), sheets);
    EXPECT_EQ(store.Query(kWaybillMoneyLineRecords, {}), lines);
}

TEST(FakeServiceWaybillMoneyChain, EveryNewStandInStartsTheSheetsFromTheirSamples)
{
    {
        FakeService fake;
        // Voided first, because a live sheet cannot be deleted.
        ASSERT_EQ(CodeOf(fake, "/api/invalidRZHandOver", NamedInBranch("7101")), "0");
        ASSERT_EQ(CodeOf(fake, "/api/deleteRZHandOver", NamedInBranch("7101")), "0");
        ASSERT_EQ(CodeOf(fake, "/api/insertRZHandOver", SheetOf({"61001"})), "0");
    }
    FakeService fresh;
    const auto listed = Ask(fresh, "/api/queryRZHandOver", "{}");
    EXPECT_EQ(listed->FindChild("items")->children.size(), 6U);
    EXPECT_EQ(Held(fresh, "7101", "hand_over_state"), "draft");
    EXPECT_EQ(WaybillMoneySheetLines(fresh.RecordStore(), "7101").size(), 2U);
    EXPECT_EQ(Held(fresh, "7301", "number"), "(none)");
    // The sample waybills name their clerks and what was paid at shipment.
    const auto held = fresh.RecordStore().Find(kWaybillRecords, "61007");
    // The lines below dereference the record, so the test has to stop here if the sample is
    // missing.
    ASSERT_TRUE(held);
    EXPECT_EQ(held->at("op"), "demo");
    EXPECT_EQ(held->at("prepay_alipay"), "300.00");
    EXPECT_EQ(held->at("rebate"), "12.50");
}

} // namespace waybill_money_chain_test
