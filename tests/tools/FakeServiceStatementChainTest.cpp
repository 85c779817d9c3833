// The stand-in's customer statement on its one set of books: a statement made of chosen waybills
// gets its number, lines and totals and is listed; its waybills leave the picker; write-offs move
// its verified and open amounts; steps out of order, unknown waybills and missing fields are
// refused and change nothing.

#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeServicePayables.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace statement_chain_test
{

// A waybill of the month settled monthly, saved and accepted; its id.
std::string AcceptedWaybill(FakeService& fake, const std::string& monthly)
{
    const auto saved =
        Ask(fake, "/api/insertRZSOrder",
            R"({"items":[{"consignor_name":"ACME","consignee_name":"Port","department_id":"12",)"
            R"("accept_date":"2026-12-19 08:30:00","settlement_type":"monthly","monthly":")" +
                monthly + R"(","total_fee":")" + monthly + R"("}]})");
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(id))->GetChildValue("code"), "0");
    return id;
}

// 选择运单 as the statement editor's picker asks for it.
std::unique_ptr<CAPPParamItem> Offered(FakeService& fake)
{
    return Ask(fake, "/api/queryRZSOrder",
               R"({"rz_query_type":"finance|fee|receipt|statement|settlement","department_id":"12",)"
               R"("rz_start_date":"2026-12-01","rz_stop_date":"2026-12-31","offset":"0","rows":"80"})");
}

std::string StatementOf(const std::vector<std::string>& waybills, const std::string& customer = "ACME")
{
    std::string lines;
    for (const std::string& waybill : waybills)
        lines += std::string(lines.empty() ? "" : ",") + R"({"id":"","shipping_order_id":")" + waybill +
                 R"(","ssi_type":"","iseq":"1"})";
    return R"({"items":[{"customer_name":")" + customer +
           R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31","department_id":"12",)"
           R"("receivable":"999","RZ_SHIPPING_ORDER_STATEMENT_ITEM":[)" +
           lines + "]}]}";
}

std::unique_ptr<CAPPParamItem> Statement(FakeService& fake, const std::string& id)
{
    return Ask(fake, "/api/queryRZSOrderStatement",
               R"({"id":")" + id + R"(","rz_query_type":"verification"})");
}

std::string FieldOf(FakeService& fake, const std::string& id, const std::string& field)
{
    const auto reply = Statement(fake, id);
    const CAPPParamItem* row = RowOf(*reply, "id", id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

std::string WriteOff(const std::string& id, const std::string& amount)
{
    return R"({"items":[{"id":")" + id + R"(","nv_receivable":")" + amount +
           R"(","payment_type":"bank","remark":"Dec","department_id":"12"}]})";
}

TEST(FakeServiceStatementChain, AStatementOfChosenWaybillsIsNumberedTotalledListedAndTakesThemOffThePicker)
{
    FakeService fake;
    const std::string first = AcceptedWaybill(fake, "150");
    const std::string second = AcceptedWaybill(fake, "80.5");
    ASSERT_NE(RowOf(*Offered(fake), "id", first), nullptr);
    ASSERT_NE(RowOf(*Offered(fake), "id", second), nullptr);

    const auto saved = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({first, second}));
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem* made = saved->FindChild("items")->children.front().get();
    const std::string id = made->GetChildValue("id");
    // The service's number and totals, whatever the form sent as its receivable.
    EXPECT_EQ(made->GetChildValue("number"), "DZ2612190001");
    EXPECT_EQ(made->GetChildValue("statement_state"), "waiting");
    EXPECT_EQ(made->GetChildValue("receivable"), "230.50");
    EXPECT_EQ(made->GetChildValue("v_receivable"), "0.00");
    EXPECT_EQ(made->GetChildValue("c_v_receivable"), "230.50");
    EXPECT_EQ(made->GetChildValue("total_orders"), "2");

    // The list holds it on top, before the samples, stamped with who made it and when; its
    // lines name the waybills with their fees.
    const auto list = Ask(fake, "/api/queryRZSOrderStatement", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* listed = RowOf(*list, "number", "DZ2612190001");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(list->FindChild("items")->children.front()->GetChildValue("id"), id);
    EXPECT_EQ(listed->GetChildValue("op"), "demo");
    EXPECT_FALSE(listed->GetChildValue("op_name").empty());
    EXPECT_FALSE(listed->GetChildValue("created_time").empty());
    const auto lines = Ask(fake, "/api/queryRZSOrderStatementItem",
                           R"({"shipping_order_statement_id":")" + id + R"(","offset":"0","rows":"100"})");
    ASSERT_EQ(lines->FindChild("items")->children.size(), 2U);
    const CAPPParamItem* line = RowOf(*lines, "shipping_order_id", first);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetChildValue("number"), "HZ2612190001");
    EXPECT_EQ(line->GetChildValue("monthly"), "150");
    EXPECT_EQ(line->GetChildValue("consignor_name"), "ACME");

    // On a statement now, neither waybill is offered again.
    EXPECT_EQ(RowOf(*Offered(fake), "id", first), nullptr);
    EXPECT_EQ(RowOf(*Offered(fake), "id", second), nullptr);

    // A line taken off frees its waybill and the totals follow.
    ASSERT_EQ(Ask(fake, "/api/deleteRZSOrderStatementItem", Named(line->GetChildValue("id")))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(FieldOf(fake, id, "receivable"), "80.50");
    EXPECT_EQ(FieldOf(fake, id, "total_orders"), "1");
    EXPECT_NE(RowOf(*Offered(fake), "id", first), nullptr);
}

TEST(FakeServiceStatementChain, ThePickerOffersTheAskedConsignorsWaybillsOnlyEachNamingItsBranch)
{
    FakeService fake;
    const std::string ours = AcceptedWaybill(fake, "150");
    const auto all = Offered(fake);
    size_t others = 0;
    for (const auto& item : all->FindChild("items")->children)
        others += item->GetChildValue("consignor_name") != "ACME" ? 1 : 0;
    ASSERT_GT(others, 0U);
    const auto asked =
        Ask(fake, "/api/queryRZSOrder",
            R"({"rz_query_type":"finance|fee|receipt|statement|settlement","department_id":"12",)"
            R"("consignor_name":"ACME","rz_start_date":"2026-12-01","rz_stop_date":"2026-12-31"})");
    ASSERT_EQ(asked->FindChild("items")->children.size(), 1U) << asked->ToJson();
    const CAPPParamItem& row = *asked->FindChild("items")->children.front();
    EXPECT_EQ(row.GetChildValue("id"), ours);
    // The branch by the name the department list gives its id 12.
    EXPECT_EQ(row.GetChildValue("department_name"), reinterpret_cast<const char*>(u8"杭州总部"));
}

TEST(FakeServiceStatementChain, EachWriteOffMovesTheVerifiedAndOpenAmountsWithinWhatIsOpen)
{
    FakeService fake;
    const std::string waybill = AcceptedWaybill(fake, "150");
    const auto saved = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({waybill}));
    const std::string made = saved->FindChild("items")->children.front()->GetChildValue("id");
    struct Case {
        const char* name;
        std::string id;
        const char* amount;
        const char* code;
        const char* verified; // after the request
        const char* open;
    };
    const Case cases[] = {
        {"a part", made, "100", "0", "100.00", "50.00"},
        {"more than is open", made, "50.01", "409", "100.00", "50.00"},
        {"nothing", made, "0", "400", "100.00", "50.00"},
        {"not an amount", made, "5,0", "400", "100.00", "50.00"},
        {"the rest", made, "50", "0", "150.00", "0.00"},
        {"once all is verified", made, "0.01", "409", "150.00", "0.00"},
        // A sample statement of the month: its open 919.80 written off whole.
        {"a sample's open part", "61009", "919.8", "0", "1533.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Ask(fake, "/api/verificationRZSOrderStatement", WriteOff(c.id, c.amount));
        EXPECT_EQ(answer->GetChildValue("code"), c.code);
        EXPECT_EQ(FieldOf(fake, c.id, "v_receivable"), c.verified);
        EXPECT_EQ(FieldOf(fake, c.id, "c_v_receivable"), c.open);
        EXPECT_EQ(FieldOf(fake, c.id, "nv_receivable"), c.open);
    }
    // The list shows the sample as the write-off left it.
    const auto list = Ask(fake, "/api/queryRZSOrderStatement", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* row = RowOf(*list, "id", "61009");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("v_receivable"), "1533.00");
}

TEST(FakeServiceStatementChain, RefusalsOfEveryKindChangeNothing)
{
    FakeService fake;
    const std::string waybill = AcceptedWaybill(fake, "150");
    const auto saved = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({waybill}));
    const std::string made = saved->FindChild("items")->children.front()->GetChildValue("id");
    const std::string waiting = AcceptedWaybill(fake, "60");
    const StoreRefusal cases[] = {
        {"a line of a waybill the service does not hold", "/api/insertRZSOrderStatement",
         StatementOf({"99999"}), "404"},
        {"a statement without its customer", "/api/insertRZSOrderStatement", StatementOf({waiting}, ""),
         "400"},
        {"a line without its waybill", "/api/insertRZSOrderStatement", StatementOf({""}), "400"},
        {"a waybill on another statement", "/api/insertRZSOrderStatement", StatementOf({waiting, waybill}),
         "409"},
        {"the same waybill twice", "/api/insertRZSOrderStatement", StatementOf({waiting, waiting}), "409"},
        {"submitting a statement not verified", "/api/submitRZSOrderStatement", Named(made), "409"},
        {"taking back a submission never made", "/api/unsubmitRZSOrderStatement", Named(made), "409"},
        {"taking back an approval never given", "/api/unapproveRZSOrderStatement", Named(made), "409"},
        {"agreeing a statement not verified", "/api/doneRZSOrderStatement", Named(made), "409"},
        {"a step naming a statement the store does not hold", "/api/verifyRZSOrderStatement",
         R"({"items":[{"id":")" + made + R"("},{"id":"99999"}]})", "404"},
        {"a write-off of an unknown statement beside a held one", "/api/verificationRZSOrderStatement",
         R"({"items":[{"id":"99999","nv_receivable":"1"},{"id":")" + made + R"("}]})", "404"},
    };
    for (const StoreRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
        EXPECT_EQ(FieldOf(fake, made, "statement_state"), "waiting");
        EXPECT_EQ(FieldOf(fake, made, "total_orders"), "1");
        EXPECT_EQ(FieldOf(fake, made, "v_receivable"), "0.00");
    }
    // Nothing was stored by the refused saves: the second waybill is still offered, and the
    // statement numbers go on from the one made.
    EXPECT_NE(RowOf(*Offered(fake), "id", waiting), nullptr);
    const auto next = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({waiting}));
    EXPECT_EQ(next->FindChild("items")->children.front()->GetChildValue("number"), "DZ2612190002");
}

TEST(FakeServiceStatementChain, AVerifiedStatementIsApprovedOnceSubmittedAndThenTakesNoNewLines)
{
    FakeService fake;
    const std::string waybill = AcceptedWaybill(fake, "150");
    const auto saved = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({waybill}));
    const std::string made = saved->FindChild("items")->children.front()->GetChildValue("id");
    struct Step {
        const char* path;
        const char* code;
        const char* state; // after the step
    };
    const Step steps[] = {
        {"/api/verifyRZSOrderStatement", "0", "verified"},
        // Verified, it is submitted before it is approved or rejected.
        {"/api/approveRZSOrderStatement", "409", "verified"},
        {"/api/rejectRZSOrderStatement", "409", "verified"},
        {"/api/submitRZSOrderStatement", "0", "w_approve"},
        // Submitted once: not submitted again.
        {"/api/submitRZSOrderStatement", "409", "w_approve"},
        {"/api/approveRZSOrderStatement", "0", "approved"},
        // Approved once: neither approved nor rejected again.
        {"/api/approveRZSOrderStatement", "409", "approved"},
        {"/api/rejectRZSOrderStatement", "409", "approved"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        EXPECT_EQ(Ask(fake, step.path, Named(made))->GetChildValue("code"), step.code);
        EXPECT_EQ(FieldOf(fake, made, "statement_state"), step.state);
    }
    // Agreed, it takes no other waybill.
    const std::string later = AcceptedWaybill(fake, "60");
    const std::string update = R"({"items":[{"id":")" + made +
                               R"(","RZ_SHIPPING_ORDER_STATEMENT_ITEM":[{"shipping_order_id":")" + later +
                               R"("}]}]})";
    EXPECT_EQ(Ask(fake, "/api/updateRZSOrderStatement", update)->GetChildValue("code"), "409");
    EXPECT_EQ(FieldOf(fake, made, "total_orders"), "1");
    EXPECT_NE(RowOf(*Offered(fake), "id", later), nullptr);
}

// The money books outlive one stand-in; each new one starts them from their samples, so that a
// test never reads what an earlier one booked.
TEST(FakeServiceStatementChain, EveryNewStandInStartsTheMoneyBooksFromTheirSamples)
{
    size_t invoices = 0;
    size_t payables = 0;
    {
        FakeService first;
        invoices = first.RecordStore().Query(kInvoiceRecords, {}).size();
        payables = first.RecordStore().Query(kPayableRecords, {}).size();
        const auto saved = Ask(first, "/api/insertRZInvoice",
                               R"({"items":[{"id":"","order_id":"61001","order_type":"SST","inv_amt":"10",)"
                               R"("inv_type":"zp","inv_number":"FP1"}]})");
        ASSERT_EQ(saved->GetChildValue("code"), "0");
        ASSERT_EQ(first.RecordStore().Query(kInvoiceRecords, {}).size(), invoices + 1);
        // A statement written off under the first stand-in.
        ASSERT_EQ(
            Ask(first, "/api/verificationRZSOrderStatement", WriteOff("61009", "100"))->GetChildValue("code"),
            "0");
    }
    FakeService second;
    EXPECT_EQ(second.RecordStore().Query(kInvoiceRecords, {}).size(), invoices);
    EXPECT_EQ(second.RecordStore().Query(kPayableRecords, {}).size(), payables);
    EXPECT_EQ(FieldOf(second, "61009", "v_receivable"), "613.20");
}

// 开票 of a statement: the statement must be one the store holds, the amount above zero and within
// what the statement carries; a refused invoice is not recorded. The invoice is the store's.
TEST(FakeServiceStatementChain, AnInvoiceNamesAStatementHeldAndStaysWithinWhatItCarries)
{
    FakeService fake;
    const std::string waybill = AcceptedWaybill(fake, "150");
    const auto saved = Ask(fake, "/api/insertRZSOrderStatement", StatementOf({waybill}));
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    const auto invoice = [](const std::string& statement, const std::string& amount) {
        return R"({"items":[{"id":"","order_id":")" + statement + R"(","order_type":"SST",)" +
               (amount.empty() ? std::string() : R"("inv_amt":")" + amount + R"(",)") +
               R"("inv_type":"zp","inv_no":"FP9"}]})";
    };
    const size_t before = fake.RecordStore().Query(kInvoiceRecords, {}).size();
    const struct {
        const char* label;
        std::string json;
        const char* code;
    } refused[] = {
        {"no statement held", invoice("69999", "10"), "404"},
        {"no amount", invoice(id, ""), "400"},
        {"nothing", invoice(id, "0"), "400"},
        {"no amount at all", invoice(id, "abc"), "400"},
        {"more than the statement carries", invoice(id, "150.01"), "409"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(Ask(fake, "/api/insertRZInvoice", c.json)->GetChildValue("code"), c.code) << c.label;
    EXPECT_EQ(fake.RecordStore().Query(kInvoiceRecords, {}).size(), before);
    // Its whole amount is taken and listed with the statement.
    ASSERT_EQ(Ask(fake, "/api/insertRZInvoice", invoice(id, "150"))->GetChildValue("code"), "0");
    const auto listed =
        Ask(fake, "/api/queryRZInvoice", R"({"order_id":")" + id + R"(","order_type":"SST"})");
    ASSERT_NE(RowOf(*listed, "inv_no", "FP9"), nullptr);
    EXPECT_EQ(RowOf(*listed, "inv_no", "FP9")->GetChildValue("inv_amt"), "150");
    // Under the statement's number, the first invoice of the statement as every later one.
    EXPECT_EQ(RowOf(*listed, "inv_no", "FP9")->GetChildValue("bill_no"), "DZ2612190001");
    // What its invoices carry together stays within it: once taken whole, a cent more is refused,
    // as is a change that raises an invoice past it; a lower one is taken and leaves only the rest.
    const std::string made = RowOf(*listed, "inv_no", "FP9")->GetChildValue("id");
    const size_t taken = fake.RecordStore().Query(kInvoiceRecords, {}).size();
    EXPECT_EQ(Ask(fake, "/api/insertRZInvoice", invoice(id, "0.01"))->GetChildValue("code"), "409");
    EXPECT_EQ(fake.RecordStore().Query(kInvoiceRecords, {}).size(), taken);
    const auto changed = [&made](const char* amount) {
        return R"({"items":[{"id":")" + made + R"(","inv_amt":")" + amount + R"("}]})";
    };
    EXPECT_EQ(Ask(fake, "/api/updateRZInvoice", changed("150.01"))->GetChildValue("code"), "409");
    EXPECT_EQ(fake.RecordStore().Find(kInvoiceRecords, made)->at("inv_amt"), "150");
    EXPECT_EQ(Ask(fake, "/api/updateRZInvoice", changed("100"))->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/insertRZInvoice", invoice(id, "50.01"))->GetChildValue("code"), "409");
    EXPECT_EQ(fake.RecordStore().Query(kInvoiceRecords, {}).size(), taken);

    // The invoice pages' steps on the store: a change of an unknown or voided invoice, voiding a
    // voided one and deleting one not voided are refused and change nothing.
    const struct {
        const char* label;
        const char* path;
        std::string json;
        const char* code;
    } steps[] = {
        {"a change of no invoice held", "/api/updateRZInvoice", Named("99999"), "404"},
        {"a change of a voided invoice", "/api/updateRZInvoice", Named("9703"), "409"},
        {"voiding a voided invoice", "/api/invalidRZInvoice", Named("9703"), "409"},
        {"voiding no invoice held", "/api/invalidRZInvoice", Named("99999"), "404"},
        {"deleting an invoice not voided", "/api/deleteRZInvoice", Named(made), "409"},
    };
    for (const auto& c : steps)
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code) << c.label;
    ASSERT_NE(fake.RecordStore().Find(kInvoiceRecords, made), std::nullopt);
    EXPECT_EQ(fake.RecordStore().Find(kInvoiceRecords, made)->at("is_invalid"), "0");
    // Voided, then deleted: the list no longer holds it.
    ASSERT_EQ(Ask(fake, "/api/invalidRZInvoice", Named(made))->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/deleteRZInvoice", Named(made))->GetChildValue("code"), "0");
    const auto left = Ask(fake, "/api/queryRZInvoice", R"({"order_id":")" + id + R"(","order_type":"SST"})");
    EXPECT_EQ(RowOf(*left, "inv_no", "FP9"), nullptr);
}

// The list's flag steps (作废, 停用, 冻结, 结清 and their undoing) and its state steps are steps of
// the stored statement: one named that the store does not hold, a request naming none, and a step
// from the wrong state or of a voided statement are refused, and a batch with one such statement
// moves none of it. Sample statements: 61001 waiting, 61002 verified, 61003 agreed and closed,
// 61007 waiting but voided; 61001 is in use and not frozen here, 61002 frozen and stopped.
TEST(FakeServiceStatementChain, TheListsStepsAreRefusedOutOfTheirStatesAndABatchMovesWholeOrNotAtAll)
{
    FakeService fake;
    ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, "61001",
                                          FakeRecordStore::Record{{"is_hold", "0"}, {"is_deactive", "0"}}));
    ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, "61002",
                                          FakeRecordStore::Record{{"is_hold", "1"}, {"is_deactive", "1"}}));
    const char* const watched[] = {"61001", "61002", "61003", "61007"};
    const char* const fields[] = {"statement_state", "is_invalid",  "is_closed",
                                  "is_hold",         "is_deactive", "closed_remark"};
    const auto snapshot = [&] {
        std::vector<std::string> held;
        for (const char* id : watched)
            for (const char* field : fields)
                held.push_back(FieldOf(fake, id, field));
        return held;
    };
    const std::vector<std::string> before = snapshot();
    const auto both = [](const char* first, const char* second) {
        return std::string(R"({"items":[{"id":")") + first + R"(","closed_remark":"x"},{"id":")" + second +
               R"("}]})";
    };
    const StoreRefusal cases[] = {
        {"a step naming no statement", "/api/freezeRZSOrderStatement", R"({"items":[]})", "400"},
        {"an item without its id", "/api/closeRZSOrderStatement", R"({"items":[{"id":""}]})", "400"},
        {"only a statement the store does not hold", "/api/enableRZSOrderStatement", Named("99999"), "404"},
        {"approving a statement never submitted", "/api/approveRZSOrderStatement", Named("61002"), "409"},
        {"closing a closed statement", "/api/closeRZSOrderStatement", Named("61003"), "409"},
        {"reopening an open statement", "/api/uncloseRZSOrderStatement", Named("61001"), "409"},
        {"freezing a frozen statement", "/api/freezeRZSOrderStatement", Named("61002"), "409"},
        {"unfreezing one not frozen", "/api/unfreezeRZSOrderStatement", Named("61001"), "409"},
        {"enabling one in use", "/api/enableRZSOrderStatement", Named("61001"), "409"},
        {"stopping a stopped one", "/api/deactivateRZSOrderStatement", Named("61002"), "409"},
        {"restoring one not voided", "/api/uninvalidRZSOrderStatement", Named("61001"), "409"},
        {"voiding a voided one", "/api/invalidRZSOrderStatement", Named("61007"), "409"},
        {"verifying a voided one", "/api/verifyRZSOrderStatement", Named("61007"), "409"},
        {"a batch with a closed statement", "/api/closeRZSOrderStatement", both("61001", "61003"), "409"},
        {"a batch with an unknown statement", "/api/freezeRZSOrderStatement", both("61001", "99999"), "404"},
    };
    for (const StoreRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
        EXPECT_EQ(snapshot(), before);
    }
    // From their states they are taken, and the answer is the statement as now held.
    const auto closed = Ask(fake, "/api/closeRZSOrderStatement", both("61001", "61013"));
    ASSERT_EQ(closed->GetChildValue("code"), "0");
    const CAPPParamItem* row = RowOf(*closed, "61001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("is_closed"), "1");
    EXPECT_EQ(row->GetChildValue("closed_remark"), "x");
    EXPECT_EQ(row->GetChildValue("number"), "DZ2026120001");
    EXPECT_EQ(FieldOf(fake, "61013", "is_closed"), "1");
    EXPECT_EQ(Ask(fake, "/api/unfreezeRZSOrderStatement", Named("61002"))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, "61002", "is_hold"), "0");
    EXPECT_EQ(Ask(fake, "/api/uninvalidRZSOrderStatement", Named("61007"))->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/verifyRZSOrderStatement", Named("61007"))->GetChildValue("code"), "0");
    EXPECT_EQ(FieldOf(fake, "61007", "statement_state"), "verified");
}

// 结清 on the statement list closes the statement 对账单核销 writes off: closed, it takes no
// write-off; reopened, it does, and the list reads the amounts it moved.
TEST(FakeServiceStatementChain, AStatementClosedOnTheListTakesNoWriteOffUntilReopened)
{
    FakeService fake;
    const std::string open = FieldOf(fake, "61009", "c_v_receivable");
    ASSERT_EQ(Ask(fake, "/api/closeRZSOrderStatement", Named("61009"))->GetChildValue("code"), "0");
    EXPECT_EQ(
        Ask(fake, "/api/verificationRZSOrderStatement", WriteOff("61009", "100"))->GetChildValue("code"),
        "409");
    EXPECT_EQ(FieldOf(fake, "61009", "c_v_receivable"), open);
    ASSERT_EQ(Ask(fake, "/api/uncloseRZSOrderStatement", Named("61009"))->GetChildValue("code"), "0");
    ASSERT_EQ(
        Ask(fake, "/api/verificationRZSOrderStatement", WriteOff("61009", "100"))->GetChildValue("code"),
        "0");
    const auto listed =
        Ask(fake, "/api/queryRZSOrderStatement", R"({"number":"DZ2026120009","offset":"0","rows":"40"})");
    ASSERT_NE(RowOf(*listed, "61009"), nullptr);
    EXPECT_EQ(RowOf(*listed, "61009")->GetChildValue("v_receivable"), "713.20");
    EXPECT_EQ(RowOf(*listed, "61009")->GetChildValue("is_closed"), "0");
}

} // namespace statement_chain_test
