// The stand-in's cash receipts and hand-over sheets on its one set of books: a receipt taken
// against a waybill moves what is open of its fee; a 收款交接单 takes the receipts not handed over
// yet and they follow it; unknown records, missing fields and steps out of order are refused and
// change nothing. And 批创建's statements, each of its customer's waybills.

#include "tests/support/FakeServiceCashChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceStatementChain.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cash_chain_test
{

// Keeps just the reply's code, compared as text with "0" for success. The reply itself is dropped,
// so a test that needs the returned rows or ids calls Ask directly.
std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// A waybill of the day, saved and accepted, its fee settled as named; its id.
std::string AcceptedWaybill(FakeService& fake, const std::string& consignor, const std::string& settlement,
                            const std::string& fee)
{
    // The settlement goes in twice, as the value of settlement_type and as the name of the field
    // holding the fee. "collect" and "200" give
    // "settlement_type":"collect","collect":"200","total_fee":"200".
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":")" + consignor +
                R"(","consignee_name":"Port","department_id":"12",)"
                R"("accept_date":"2026-12-19 08:30:00","settlement_type":")" +
                settlement + R"(",")" + settlement + R"(":")" + fee + R"(","total_fee":")" + fee + R"("}]})");
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    // The waybill can only be accepted by the id its save returned. A failed acceptance is
    // recorded but does not stop the helper, so the caller still gets the id.
    EXPECT_EQ(CodeOf(fake, "/api/acceptRZSOrder", Named(id)), "0");
    return id;
}

// A receipt as 收款信息 sends it: the fee left to the waybill's settlement when empty.
std::string ReceiptOf(const std::string& waybill, const std::string& amount, const std::string& fee = "")
{
    // The id is empty because the receipt is new. Amount and fee are pasted in as given, without
    // any check here, which lets the refusal cases send text such as "12,5" through the same
    // helper.
    return R"({"items":[{"id":"","order_id":")" + waybill + R"(","fee_code":")" + fee + R"(","amount":")" +
           amount + R"(","payment_type":"cash","account":"cash","receipt_date":"2026-12-19"}]})";
}

// Builds the body for a new sheet (empty id) and for a change of an existing one. Receipts are
// neither checked nor deduplicated, so naming one twice really sends two lines.
std::string SheetOf(const std::vector<std::string>& receipts, const std::string& id = "")
{
    std::string lines;
    // Lines are numbered from 1 in the order given: "9701" and "9707" become
    // {"cash_id":"9701","iseq":"1"},{"cash_id":"9707","iseq":"2"}. The text is empty only before
    // the first line, so that one alone gets no comma.
    int seq = 0;
    for (const std::string& receipt : receipts)
        lines += std::string(lines.empty() ? "" : ",") + R"({"cash_id":")" + receipt + R"(","iseq":")" +
                 std::to_string(++seq) + R"("})";
    return R"({"items":[{"id":")" + id + R"(","recipient":"zhaoht","amount":"0","RZ_HANDOVER_DETAIL":[)" +
           lines + "]}]}";
}

// Reads the record straight from the store, so it shows what was kept and not what a reply claims.
// An unknown record, an absent field and an empty field all give "", so an expected "" cannot tell
// them apart.
std::string Held(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto held = fake.RecordStore().Find(table, id);
    return held && held->count(field) != 0 ? held->at(field) : std::string();
}

// The receipts the user may still hand over, as a new sheet asks for them.
bool Free(FakeService& fake, const std::string& receipt)
{
    // The answer is judged from one page of at most 100 rows, so a store with more matching
    // receipts would need a larger page here.
    const auto free =
        Ask(fake, "/api/queryRZCash",
            R"({"cash_status":"waiting","rz_query_type":"handover","op":"demo","offset":"0","rows":"100"})");
    return RowOf(*free, receipt) != nullptr;
}

// One waybill is carried through every stage and each stage builds on the state left by the one
// before, so the steps cannot be reordered. Its fee of 200 is taken as 120 and 80, both receipts
// go on a sheet, and voiding the first at the end leaves 80 taken.
TEST(FakeServiceCashChain, AReceiptMovesWhatIsOpenOnItsWaybillAndItsHandOverCarriesIt)
{
    FakeService fake;
    const std::string waybill = AcceptedWaybill(fake, "ACME", "collect", "200");

    // The editor's waybill is the store's.
    const auto shown =
        Ask(fake, "/api/queryRZSOrder", R"({"id":")" + waybill + R"(","rz_query_type":"fee"})");
    // Asserted, not just expected, because the next line dereferences the row.
    ASSERT_NE(RowOf(*shown, waybill), nullptr);
    EXPECT_EQ(RowOf(*shown, waybill)->GetChildValue("collect"), "200");

    const auto first = Ask(fake, "/api/insertRZCash", ReceiptOf(waybill, "120"));
    ASSERT_EQ(first->GetChildValue("code"), "0");
    // Points into the reply, so it is valid only while first is alive.
    const CAPPParamItem* taken = first->FindChild("items")->children.front().get();
    const std::string receipt = taken->GetChildValue("id");
    EXPECT_EQ(taken->GetChildValue("cash_number"), "SK2612190001");
    // The request left the fee empty, so "collect" here comes from the waybill's settlement.
    EXPECT_EQ(taken->GetChildValue("fee_code"), "collect");
    // Money is compared as text: "120" was sent and comes back with two decimals.
    EXPECT_EQ(taken->GetChildValue("amount"), "120.00");
    EXPECT_EQ(taken->GetChildValue("cash_status"), "waiting");
    EXPECT_EQ(taken->GetChildValue("number"), "HZ2612190001");
    // The waybill keeps the sum taken so far, not the rest: 200 less 120 leaves 80 open for the
    // next receipts.
    EXPECT_EQ(Held(fake, kWaybillRecords, waybill, "cash_collect"), "120.00");

    // 80 is still open: 100 is refused and stores nothing, 80 is taken.
    const size_t before = fake.RecordStore().Query(kCashReceiptRecords, {}).size();
    EXPECT_EQ(CodeOf(fake, "/api/insertRZCash", ReceiptOf(waybill, "100")), "409");
    EXPECT_EQ(fake.RecordStore().Query(kCashReceiptRecords, {}).size(), before);
    // This time the fee is named outright. It is the one the first receipt fell back to, so both
    // add up in the same field: 120 + 80 = 200.
    const auto rest = Ask(fake, "/api/insertRZCash", ReceiptOf(waybill, "80", "collect"));
    ASSERT_EQ(rest->GetChildValue("code"), "0");
    const std::string second = rest->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Held(fake, kWaybillRecords, waybill, "cash_collect"), "200.00");
    const auto ofWaybill = Ask(fake, "/api/queryRZCash", R"({"order_id":")" + waybill + R"("})");
    EXPECT_EQ(ofWaybill->FindChild("items")->children.size(), 2U);

    // 交账: both go on a new sheet, which is handed over; they are on their way and no longer free.
    ASSERT_TRUE(Free(fake, receipt));
    ASSERT_TRUE(Free(fake, second));
    const auto sheet = Ask(fake, "/api/insertHandOver", SheetOf({receipt, second}));
    ASSERT_EQ(sheet->GetChildValue("code"), "0");
    const std::string sheetId = sheet->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Held(fake, kCashHandOverRecords, sheetId, "ho_number"), "JJ2612190001");
    // Saving a sheet only drafts it; handing over is the separate submit call below.
    EXPECT_EQ(Held(fake, kCashHandOverRecords, sheetId, "handover_status"), "draft");
    EXPECT_EQ(HandOverSheetReceipts(fake.RecordStore(), sheetId),
              (std::vector<std::string>{receipt, second}));
    ASSERT_EQ(CodeOf(fake, "/api/submitHandOver", Named(sheetId)), "0");
    // The same word means different things on the two records: a waiting sheet has been submitted,
    // while a waiting receipt has not been handed over and turns to working with its sheet.
    EXPECT_EQ(Held(fake, kCashHandOverRecords, sheetId, "handover_status"), "waiting");
    for (const std::string& each : {receipt, second}) {
        EXPECT_EQ(Held(fake, kCashReceiptRecords, each, "cash_status"), "working") << each;
        EXPECT_FALSE(Free(fake, each)) << each;
    }
    // The sheet reads back its rows with the receipts' money.
    const auto rows = Ask(fake, "/api/queryHandOverDetail", R"({"handover_id":")" + sheetId + R"("})");
    ASSERT_NE(RowOf(*rows, "cash_id", second), nullptr);
    // The sheet's lines were sent with only a receipt id and a sequence number, so this amount can
    // only come from the receipt itself.
    EXPECT_EQ(RowOf(*rows, "cash_id", second)->GetChildValue("amount"), "80.00");

    // Taken back, then voided: the receipts wait again, free; one voided gives its money back.
    ASSERT_EQ(CodeOf(fake, "/api/unsubmitHandOver", Named(sheetId)), "0");
    // Taking the sheet back resets the receipt's status but does not take it off the sheet. That
    // is why voiding the receipt is still refused next, and works only once the sheet has been
    // voided.
    EXPECT_EQ(Held(fake, kCashReceiptRecords, receipt, "cash_status"), "waiting");
    EXPECT_EQ(CodeOf(fake, "/api/invalidRZCash", Named(receipt)), "409") << "a receipt on a sheet";
    ASSERT_EQ(CodeOf(fake, "/api/invalidHandOver", Named(sheetId)), "0");
    EXPECT_TRUE(Free(fake, receipt));
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZCash", Named(receipt)), "0");
    // 200 less the voided 120; the second receipt still counts.
    EXPECT_EQ(Held(fake, kWaybillRecords, waybill, "cash_collect"), "80.00");
    EXPECT_FALSE(Free(fake, receipt));
}

TEST(FakeServiceCashChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    // Taken before any request, so that a record added or removed by a refused one shows up at the
    // end.
    const size_t receipts = store.Query(kCashReceiptRecords, {}).size();
    const size_t sheets = store.Query(kCashHandOverRecords, {}).size();
    const size_t lines = store.Query(kCashHandOverLineRecords, {}).size();
    // The expected codes follow one pattern. 400 is a missing or unusable field, such as an amount
    // of 0 or "12,5"; 404 is an id that is not held; 409 is a held record whose state or open
    // amount forbids the step, such as 0.01 on a fee already fully taken.
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } cases[] = {
        {"a receipt of no waybill held", "/api/insertRZCash", ReceiptOf("99999", "10"), "404"},
        {"a receipt without its waybill", "/api/insertRZCash", R"({"items":[{"id":"","amount":"10"}]})",
         "400"},
        {"a receipt without its amount", "/api/insertRZCash", R"({"items":[{"id":"","order_id":"61010"}]})",
         "400"},
        {"a receipt of nothing", "/api/insertRZCash", ReceiptOf("61010", "0"), "400"},
        {"a receipt that is no amount", "/api/insertRZCash", ReceiptOf("61010", "12,5"), "400"},
        // 9701 took the 120 prepaid on HZ2612170001.
        {"more than is open", "/api/insertRZCash", ReceiptOf("61001", "0.01", "prepay"), "409"},
        {"a fee the waybill does not carry", "/api/insertRZCash", ReceiptOf("61010", "5", "prepay"), "409"},
        {"a change of no receipt held", "/api/updateRZCash", Named("99999"), "404"},
        {"a change of a handed-over receipt", "/api/updateRZCash", Named("9703"), "409"},
        {"voiding a handed-over receipt", "/api/invalidRZCash", Named("9703"), "409"},
        {"voiding an unknown receipt", "/api/invalidRZCash", Named("99999"), "404"},
        {"deleting a receipt not voided", "/api/deleteRZCash", Named("9701"), "409"},
        {"a sheet of no receipt held", "/api/insertHandOver", SheetOf({"99999"}), "404"},
        {"a sheet row without its receipt", "/api/insertHandOver",
         R"({"items":[{"id":"","RZ_HANDOVER_DETAIL":[{"iseq":"1"}]}]})", "400"},
        {"a receipt handed over already", "/api/insertHandOver", SheetOf({"9703"}), "409"},
        {"a receipt on another sheet", "/api/insertHandOver", SheetOf({"9701", "9707"}), "409"},
        {"a receipt twice", "/api/insertHandOver", SheetOf({"9701", "9701"}), "409"},
        {"a change of no sheet held", "/api/updateHandOver", SheetOf({"9701"}, "79999"), "404"},
        {"a change of a closed sheet", "/api/updateHandOver", SheetOf({"9701"}, "7303"), "409"},
        {"handing over no sheet held", "/api/submitHandOver", Named("79999"), "404"},
        {"handing over without a sheet", "/api/submitHandOver", R"({"items":[]})", "400"},
        {"handing over twice", "/api/submitHandOver", Named("7302"), "409"},
        {"taking back a draft", "/api/unsubmitHandOver", Named("7301"), "409"},
        {"closing a draft", "/api/closeHandOver", Named("7301"), "409"},
        {"voiding a closed sheet", "/api/invalidHandOver", Named("7303"), "409"},
        {"deleting a live sheet", "/api/deleteHandOver", Named("7301"), "409"},
    };
    // Expectations do not stop the loop, so every case runs and the label tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf(fake, c.path, c.json), c.code) << c.label;
    EXPECT_EQ(store.Query(kCashReceiptRecords, {}).size(), receipts);
    EXPECT_EQ(store.Query(kCashHandOverRecords, {}).size(), sheets);
    EXPECT_EQ(store.Query(kCashHandOverLineRecords, {}).size(), lines);
    // Equal counts would miss a record altered in place, so the states of records the refused
    // steps aimed at are read as well.
    EXPECT_EQ(Held(fake, kCashHandOverRecords, "7301", "handover_status"), "draft");
    EXPECT_EQ(Held(fake, kCashHandOverRecords, "7302", "handover_status"), "waiting");
    EXPECT_EQ(Held(fake, kCashReceiptRecords, "9701", "cash_status"), "waiting");
    EXPECT_EQ(Held(fake, kCashReceiptRecords, "9701", "is_invalid"), "0");
    EXPECT_EQ(Held(fake, kCashReceiptRecords, "9703", "is_invalid"), "0");
    // Several refused receipts named this waybill; one that was booked after all could leave an
    // amount here.
    EXPECT_EQ(Held(fake, kWaybillRecords, "61010", "cash_collect"), "");
}

TEST(FakeServiceCashChain, BatchCreationStatesEachCustomersWaybillsOnItsOwnStatement)
{
    FakeService fake;
    FakeRecordStore& store = fake.RecordStore();
    const std::string first = AcceptedWaybill(fake, "ACME", "monthly", "150");
    const std::string second = AcceptedWaybill(fake, "ACME", "monthly", "80.5");
    // Accepted like the other two but left out of the batch, to show that a statement does not
    // pick up another customer's waybill.
    const std::string other = AcceptedWaybill(fake, "Zenith", "monthly", "60");
    const size_t held = store.Query(kCustomerStatementRecords, {}).size();
    const auto item = [](const std::string& customer, const char* end) {
        return R"({"is_batch":"1","customer_name":")" + customer +
               R"(","statement_start_date":"2026-12-01","statement_date":")" + end +
               R"(","department_id":"12"})";
    };

    // A batch item without its period refuses the batch: nothing is made.
    EXPECT_EQ(CodeOf(fake, "/api/insertRZSOrderStatement",
                     R"({"items":[)" + item("ACME", "2026-12-31") + "," + item("Nobody", "") + "]}"),
              "400");
    // The valid ACME item comes first in the batch, yet neither a statement nor a mark on its
    // waybill remains, so the batch is taken whole or not at all.
    EXPECT_EQ(store.Query(kCustomerStatementRecords, {}).size(), held);
    EXPECT_EQ(Held(fake, kWaybillRecords, first, "statement_number"), "");

    const auto made =
        Ask(fake, "/api/insertRZSOrderStatement",
            R"({"items":[)" + item("ACME", "2026-12-31") + "," + item("Nobody", "2026-12-31") + "]}");
    ASSERT_EQ(made->GetChildValue("code"), "0");
    // One statement per item, including the customer without waybills.
    ASSERT_EQ(made->FindChild("items")->children.size(), 2U);
    const CAPPParamItem* acme = RowOf(*made, "customer_name", "ACME");
    ASSERT_NE(acme, nullptr);
    // Still the first number, so the refused batch used none up.
    EXPECT_EQ(acme->GetChildValue("number"), "DZ2612190001");
    // 150 + 80.5 = 230.5, written with two decimals.
    EXPECT_EQ(acme->GetChildValue("receivable"), "230.50");
    EXPECT_EQ(acme->GetChildValue("total_orders"), "2");
    EXPECT_EQ(acme->GetChildValue("statement_state"), "waiting");
    const std::string id = acme->GetChildValue("id");
    for (const std::string& waybill : {first, second})
        EXPECT_EQ(Held(fake, kWaybillRecords, waybill, "statement_number"), "DZ2612190001") << waybill;
    EXPECT_EQ(Held(fake, kWaybillRecords, other, "statement_number"), "");
    const auto lines =
        Ask(fake, "/api/queryRZSOrderStatementItem", R"({"shipping_order_statement_id":")" + id + R"("})");
    ASSERT_EQ(lines->FindChild("items")->children.size(), 2U);
    EXPECT_NE(RowOf(*lines, "shipping_order_id", second), nullptr);
    // A customer with nothing to state gets an empty statement.
    const CAPPParamItem* nobody = RowOf(*made, "customer_name", "Nobody");
    ASSERT_NE(nobody, nullptr);
    EXPECT_EQ(nobody->GetChildValue("receivable"), "0.00");
    EXPECT_EQ(nobody->GetChildValue("total_orders"), "0");
    // The list holds both.
    const auto list = Ask(fake, "/api/queryRZSOrderStatement", R"({"customer_name":"ACME"})");
    EXPECT_NE(RowOf(*list, id), nullptr);
}

TEST(FakeServiceCashChain, ThePickerListsTheUsersStoredReceiptsAndTheAccountsAreTheStores)
{
    FakeService fake;
    // Unlike Free, this sends neither a status nor a query type, so receipts already handed over,
    // such as 9703, are listed too. The ids keep the reply's order, which the comparisons below
    // depend on.
    const auto Picked = [&fake] {
        const auto listed = Ask(fake, "/api/queryRZCash", R"({"op":"demo","offset":"0","rows":"100"})");
        std::vector<std::string> ids;
        for (const auto& item : listed->FindChild("items")->children)
            ids.push_back(item->GetChildValue("id"));
        return ids;
    };
    // The user's receipts not voided; another clerk's are not offered.
    EXPECT_EQ(Picked(), (std::vector<std::string>{"9701", "9702", "9703", "9705", "9706", "9708"}));
    const std::string waybill = AcceptedWaybill(fake, "ACME", "collect", "200");
    const auto taken = Ask(fake, "/api/insertRZCash", ReceiptOf(waybill, "200"));
    ASSERT_EQ(taken->GetChildValue("code"), "0");
    const std::string receipt = taken->FindChild("items")->children.front()->GetChildValue("id");
    // A new receipt is listed last; once voided it drops out and the six sample ones remain.
    EXPECT_EQ(Picked().back(), receipt);
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZCash", Named(receipt)), "0");
    EXPECT_EQ(Picked().size(), 6U);

    // The receiving accounts: a new one is listed; one already held, or without its name, is
    // refused; an unknown one is not deleted, a held one is.
    const auto Accounts = [&fake] {
        std::vector<std::string> names;
        const auto listed = Ask(fake, "/api/queryCashAccount", "{}");
        for (const auto& item : listed->FindChild("items")->children)
            names.push_back(item->GetChildValue("account"));
        return names;
    };
    // Kept to compare with the full list, names and order, after the added account is deleted
    // again.
    const std::vector<std::string> before = Accounts();
    ASSERT_EQ(before.size(), 4U);
    const auto added = Ask(fake, "/api/insertCashAccount", R"({"items":[{"account":"ABC Bank"}]})");
    ASSERT_EQ(added->GetChildValue("code"), "0");
    const std::string account = added->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(account, "901");
    EXPECT_EQ(Accounts().back(), "ABC Bank");
    EXPECT_EQ(CodeOf(fake, "/api/insertCashAccount", R"({"items":[{"account":"ABC Bank"}]})"), "409");
    EXPECT_EQ(CodeOf(fake, "/api/insertCashAccount", R"({"items":[{"account":""}]})"), "400");
    // The unknown id comes with a held one, 801. The whole call is refused, and the count of five
    // that follows shows 801 was not deleted on the way.
    EXPECT_EQ(CodeOf(fake, "/api/deleteCashAccount", R"({"items":[{"id":"79999"},{"id":"801"}]})"), "404");
    EXPECT_EQ(Accounts().size(), 5U);
    ASSERT_EQ(CodeOf(fake, "/api/deleteCashAccount", R"({"items":[{"id":")" + account + R"("}]})"), "0");
    EXPECT_EQ(Accounts(), before);
    // A new stand-in starts from the sample accounts again.
    {
        FakeService other;
        (void)Ask(other, "/api/deleteCashAccount", R"({"items":[{"id":"801"}]})");
    }
    FakeService fresh;
    EXPECT_EQ(Ask(fresh, "/api/queryCashAccount", "{}")->FindChild("items")->children.size(), 4U);
}

} // namespace cash_chain_test
