// The customer statements of customer orders on the record store (FakeServiceStatementOrders.h).

#include "tests/support/FakeServiceStatementOrders.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// Answers customer statement requests from two linked tables, one of statement heads and one of
// their lines. OrderStatementAnswer picks a handler by path; the saving and deleting handlers
// check the request before they store anything, so a refused one leaves the records as they were.
// Totals are kept on the head and worked out again from the lines after a change. Code that
// changes lines must therefore take the amount written off against the statement itself
// beforehand, with WrittenOnStatement, and hand it to Total afterwards.
const StoreTable kOrderStatementRecords = {"rz_order_statement",
                                           "对账单",
                                           "api_queryRZOrderStatement.json",
                                           "number",
                                           "KD",
                                           "statement_state",
                                           "waiting",
                                           {"customer_name"},
                                           62101};
// A line has no number or state of its own, hence the nulls; whether it may be changed is decided
// from the head that its order_statement_id names.
const StoreTable kOrderStatementLineRecords = {"rz_order_statement_item",
                                               "对账明细",
                                               "api_queryRZOrderStatementItem.json",
                                               nullptr,
                                               "",
                                               nullptr,
                                               nullptr,
                                               {"order_statement_id", "order_id"},
                                               83101};

namespace
{

using Record = FakeRecordStore::Record;
using store_amounts::Cents;
using store_amounts::Money;
using store_replies::Field;
using store_replies::Wire;

constexpr const char* kOrderLinesList = "RZ_ORDER_STATEMENT_ITEM";
constexpr const char* kStatementKey = "order_statement_id";

// Voiding sets is_invalid and names no new state, so a voided statement can still read "waiting";
// without this guard the state check alone would let it be verified.
const StoreGuard kOrderNotVoided = {"is_invalid", "1", false};

// The list's steps; a voided statement takes none.
const std::vector<GuardedStep> kOrderStatementSteps = {
    {{"/api/verifyRZOrderStatement", &kOrderStatementRecords, {"waiting"}, "verified"}, {kOrderNotVoided}},
    {{"/api/unverifyRZOrderStatement", &kOrderStatementRecords, {"verified"}, "waiting"}, {kOrderNotVoided}},
    {{"/api/doneRZOrderStatement", &kOrderStatementRecords, {"verified"}, "done"}, {kOrderNotVoided}},
    {{"/api/undoneRZOrderStatement", &kOrderStatementRecords, {"done"}, "verified"}, {kOrderNotVoided}},
    {{"/api/invalidRZOrderStatement", &kOrderStatementRecords, {"waiting"}, nullptr, {{"is_invalid", "1"}}},
     {kOrderNotVoided}},
};

// What a line shows of its order.
constexpr const char* kOrderLineFields[] = {
    "number",       "po_time",    "customer_name", "order_type",    "s_business_type",
    "freight",      "pickup_fee", "delivery_fee",  "loading_fee",   "package_fee",
    "upstairs_fee", "other_fee",  "total_fee",     "department_id", "remark",
};

// Voided lines are included, so callers that add up amounts must leave them out themselves.
std::vector<Record> OrderLinesOf(FakeRecordStore& store, const std::string& statementId)
{
    return store.Query(kOrderStatementLineRecords, {{kStatementKey, {statementId}}});
}

// Adds up in whole cents, so no rounding creeps in. Lines with 30.00 and 20.00 written off and a
// voided one with 5.00 give 5000.
long long WrittenOnLines(const std::vector<Record>& lines)
{
    long long written = 0;
    for (const Record& line : lines)
        if (Field(line, "is_invalid") != "1")
            written += Cents(Field(line, "v_total_fee"));
    return written;
}

// The statement's totals from its lines, keeping what was written off against the statement itself.
void Total(FakeRecordStore& store, const std::string& statementId, long long writtenOnStatement)
{
    // For example, two lines of 300.00 and 200.00 with 50.00 written off on them, and 100.00
    // written off on the statement, store receivable 500.00, v_receivable 150.00, c_v_receivable
    // 350.00 and total_orders 2.
    long long receivable = 0;
    int count = 0;
    const std::vector<Record> lines = OrderLinesOf(store, statementId);
    for (const Record& line : lines) {
        if (Field(line, "is_invalid") == "1")
            continue;
        ++count;
        receivable += Cents(Field(line, "total_fee"));
    }
    const long long written = WrittenOnLines(lines) + writtenOnStatement;
    (void)store.Update(kOrderStatementRecords, statementId,
                       Record{{"receivable", Money(receivable)},
                              {"v_receivable", Money(written)},
                              {"c_v_receivable", Money(receivable - written)},
                              {"total_orders", std::to_string(count)}});
}

// The part written off against the statement itself is not stored; it is what the head's
// v_receivable holds beyond its lines: 150.00 less 50.00 on the lines gives 100.00. Call it before
// lines are removed, or their written-off part would be counted as the statement's own.
long long WrittenOnStatement(FakeRecordStore& store, const Record& statement)
{
    return Cents(Field(statement, "v_receivable")) -
           WrittenOnLines(OrderLinesOf(store, Field(statement, "id")));
}

// Why the order cannot go onto the statement; empty when it may.
std::string OrderLineRefusal(FakeRecordStore& store, const std::string& orderId,
                             const std::string& statementId)
{
    if (orderId.empty())
        return FakeRecordStore::MissingField(kOrderStatementLineRecords, "order_id");
    const std::optional<Record> order = store.Find(kCustomerOrderRecords, orderId);
    if (!order)
        return FakeRecordStore::Refusal("404", Wire("订单不存在(") + orderId + ")");
    for (const Record& line : store.Query(kOrderStatementLineRecords, {{"order_id", {orderId}}})) {
        const std::string on = Field(line, kStatementKey);
        // A line on the statement being saved is no obstacle, since a line sent without its id may
        // replace the held one for the same order. Nor is a line whose statement is gone.
        const std::optional<Record> other =
            on == statementId ? std::nullopt : store.Find(kOrderStatementRecords, on);
        // Voiding a statement frees its orders for another one, although its lines stay in the
        // table.
        if (other && Field(*other, "is_invalid") != "1")
            return FakeRecordStore::Refusal("409", Wire("订单") + Field(*order, "number") +
                                                       Wire("已在对账单") + Field(*other, "number") +
                                                       Wire("中"));
    }
    return {};
}

// The lines sent, each checked before anything is stored: the ones naming a held line of the
// statement stay as they are, the others are new orders.
std::string CheckOrderLines(FakeRecordStore& store, const CAPPParamItem* lines,
                            const std::string& statementId)
{
    // Catches one order sent twice in the same request, which the store cannot show because
    // neither line is stored yet.
    std::set<std::string> seen;
    // Without a list in the request the loop does not run and the check passes.
    for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n) {
        const CAPPParamItem& line = *lines->children[n];
        const std::string lineId = line.GetChildValue("id");
        if (!lineId.empty()) {
            const std::optional<Record> held = store.Find(kOrderStatementLineRecords, lineId);
            // On an insert statementId is still empty, so naming a line that belongs to another
            // statement is refused as unknown.
            if (!held || Field(*held, kStatementKey) != statementId)
                return FakeRecordStore::UnknownRecord(kOrderStatementLineRecords, lineId);
            continue;
        }
        const std::string orderId = line.GetChildValue("order_id");
        if (std::string refusal = OrderLineRefusal(store, orderId, statementId); !refusal.empty())
            return refusal;
        if (!seen.insert(orderId).second)
            return FakeRecordStore::Refusal("409", Wire("订单重复(") + orderId + ")");
    }
    return {};
}

// Copies the order's fields onto the line, and the totals are later added up from this copy rather
// than from the order. Empty fields are left off.
void PutOnStatement(FakeRecordStore& store, const std::string& statementId, const CAPPParamItem& sent)
{
    const std::string orderId = sent.GetChildValue("order_id");
    // Read without a test because CheckOrderLines has already refused orders that the store does
    // not hold; it must run first.
    const Record order = *store.Find(kCustomerOrderRecords, orderId);
    CAPPParamItem line;
    for (const char* field : kOrderLineFields)
        if (!Field(order, field).empty())
            line.AddChild(field, Field(order, field));
    line.AddChild(kStatementKey, statementId);
    line.AddChild("order_id", orderId);
    line.AddChild("ssi_type", sent.GetChildValue("ssi_type"));
    line.AddChild("iseq", sent.GetChildValue("iseq"));
    // A new line starts with nothing written off, so adding it raises the receivable and leaves
    // the written-off sum alone.
    line.AddChild("v_total_fee", "0.00");
    line.AddChild("is_invalid", "0");
    line.AddChild("is_closed", "0");
    (void)store.Insert(kOrderStatementLineRecords, line);
}

// The head's own fields as sent: the number, state and amounts stay the service's.
void OrderHeadOf(const CAPPParamItem& item, CAPPParamItem& head)
{
    // These names are dropped from the request, so a save can neither move a statement past its
    // steps nor overwrite the amounts that Total works out.
    static const std::set<std::string> own = {"id",           "number",         "statement_state",
                                              "is_invalid",   "is_closed",      "receivable",
                                              "v_receivable", "c_v_receivable", "total_orders"};
    for (const auto& [name, value] : store_replies::FieldsOf(item))
        if (own.count(name) == 0)
            head.AddChild(name, value);
    // The first ten characters are the day, so "2024-05-01 00:00:00" and "2024-05-31 00:00:00"
    // give "2024-05-01至2024-05-31". The text is built only when the request carries both dates.
    const std::string from = head.GetChildValue("statement_start_date").substr(0, 10);
    const std::string to = head.GetChildValue("statement_date").substr(0, 10);
    if (!from.empty() && !to.empty())
        head.SetChildValue("begin_end_date", from + Wire("至") + to);
}

// Reads the record again so that the reply shows the totals just stored; the id must name a held
// statement.
std::string StatementReply(FakeRecordStore& store, const std::string& id)
{
    return store_replies::RecordsReply(store, {*store.Find(kOrderStatementRecords, id)});
}

// Insert and update share one path: check the head, check the lines, store the head, bring the
// lines into step, then total. Lines need the head's id, and the totals need the final lines.
std::string Save(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kOrderStatementRecords, "items");
    // Null means that the request has no list, which an update treats differently from an empty
    // list.
    const CAPPParamItem* lines = item->FindChild(kOrderLinesList);
    std::string id;
    long long writtenOnStatement = 0;
    if (!insert) {
        id = item->GetChildValue("id");
        const std::optional<Record> held = store.Find(kOrderStatementRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kOrderStatementRecords, id);
        // Both tests are needed, as a voided statement can still be in the waiting state.
        if (Field(*held, "is_invalid") == "1" || Field(*held, "statement_state") != "waiting")
            return FakeRecordStore::OutOfOrder(kOrderStatementRecords, Field(*held, "number"));
        // Must be taken here, while the head's v_receivable and its lines still agree.
        writtenOnStatement = WrittenOnStatement(store, *held);
    }
    // Runs before the head is stored, so a refused line does not leave behind a new statement
    // without its lines.
    if (std::string refusal = CheckOrderLines(store, lines, id); !refusal.empty())
        return refusal;
    CAPPParamItem head;
    OrderHeadOf(*item, head);
    if (insert) {
        // OrderHeadOf drops these fields from the request, so a new head gets its starting values
        // here.
        head.AddChild("v_receivable", "0.00");
        head.AddChild("is_invalid", "0");
        head.AddChild("is_closed", "0");
        std::string refusal;
        const std::optional<Record> made = store.Insert(kOrderStatementRecords, head, &refusal);
        if (!made)
            return refusal;
        id = Field(*made, "id");
    } else {
        (void)store.Update(kOrderStatementRecords, id, head);
    }
    // An update without a list leaves the held lines alone, while one with an empty list removes
    // them all.
    if (lines != nullptr || insert) {
        // The lines sent are the statement's whole set: the held ones not sent come off it.
        std::set<std::string> kept;
        // New lines add an empty id to the set, which matches no held line.
        for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n)
            kept.insert(lines->children[n]->GetChildValue("id"));
        // Removal must come before the new lines are put on: their fresh ids are not in the kept
        // set, so they would be removed again. With lines A and B held, sending A and a new order
        // removes B, keeps A and adds one.
        for (const Record& line : OrderLinesOf(store, id))
            if (kept.count(Field(line, "id")) == 0)
                (void)store.Remove(kOrderStatementLineRecords, Field(line, "id"));
        for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n) {
            const CAPPParamItem& line = *lines->children[n];
            // A held line takes only its new position from the request; its amounts and order
            // fields stay as stored.
            if (line.GetChildValue("id").empty())
                PutOnStatement(store, id, line);
            else
                (void)store.Update(kOrderStatementLineRecords, line.GetChildValue("id"),
                                   Record{{"iseq", line.GetChildValue("iseq")}});
        }
    }
    // Also needed when no lines were sent, as a new statement then gets its zero amounts and count
    // here.
    Total(store, id, writtenOnStatement);
    return StatementReply(store, id);
}

std::string DeleteOrderLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kOrderStatementLineRecords, "id");
    std::vector<Record> lines;
    // All ids are checked before any line is removed, so one bad id leaves every line in place.
    for (const std::string& id : ids) {
        const std::optional<Record> line = store.Find(kOrderStatementLineRecords, id);
        if (!line)
            return FakeRecordStore::UnknownRecord(kOrderStatementLineRecords, id);
        const std::optional<Record> statement =
            store.Find(kOrderStatementRecords, Field(*line, kStatementKey));
        // A line whose statement is no longer held can still be deleted.
        if (statement &&
            (Field(*statement, "statement_state") != "waiting" || Field(*statement, "is_invalid") == "1"))
            return FakeRecordStore::OutOfOrder(kOrderStatementRecords, Field(*statement, "number"));
        lines.push_back(*line);
    }
    std::vector<Record> gone;
    for (const Record& line : lines) {
        const std::string statementId = Field(line, kStatementKey);
        // The head is read again for each line because Total has rewritten it. With 150.00 written
        // off, of which 20.00 and 30.00 on two lines, the statement's own part is 100.00; after
        // the first removal the head says 130.00, and 130.00 less 30.00 is again 100.00. The old
        // head would give 120.00.
        const std::optional<Record> statement = store.Find(kOrderStatementRecords, statementId);
        const long long writtenOnStatement = statement ? WrittenOnStatement(store, *statement) : 0;
        (void)store.Remove(kOrderStatementLineRecords, Field(line, "id"));
        if (statement)
            Total(store, statementId, writtenOnStatement);
        gone.push_back({{"id", Field(line, "id")}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, gone);
}

// Deleting takes the waiting statements named, with their lines, off the books.
std::string DeleteStatements(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kOrderStatementRecords, "id");
    // Checks every statement before the first is removed, so the request succeeds or fails as a
    // whole.
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kOrderStatementRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kOrderStatementRecords, id);
        // Only the state counts here, so a voided statement that is still waiting can be deleted.
        if (Field(*held, "statement_state") != "waiting")
            return FakeRecordStore::OutOfOrder(kOrderStatementRecords, Field(*held, "number"));
    }
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        for (const Record& line : OrderLinesOf(store, id))
            (void)store.Remove(kOrderStatementLineRecords, Field(line, "id"));
        (void)store.Remove(kOrderStatementRecords, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, gone);
}

// The list: by number (a part of it), customer, state and settlement, paged as asked; one
// statement by its id.
std::string ListOrderStatements(FakeRecordStore& store, const CAPPParamItem& params)
{
    // An id overrides the other conditions, and an unknown one is refused rather than answered
    // with an empty list.
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        if (!store.Find(kOrderStatementRecords, id))
            return FakeRecordStore::UnknownRecord(kOrderStatementRecords, id);
        return store.ListReply(kOrderStatementRecords, {{"id", {id}}}, 0, 1);
    }
    std::vector<Record> rows;
    for (Record& statement : store.Query(kOrderStatementRecords, {})) {
        // Values other than "0" and "1", including none, do not filter on settlement.
        const std::string closed = params.GetChildValue("is_closed");
        if (!store_replies::Matches(statement, params, "number", false) ||
            !store_replies::Matches(statement, params, "customer_name") ||
            !store_replies::Matches(statement, params, "statement_state") ||
            ((closed == "0" || closed == "1") && Field(statement, "is_closed") != closed))
            continue;
        rows.push_back(std::move(statement));
    }
    return store_replies::ListOf(store, rows, params);
}

std::string ListOrderLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string statement = params.GetChildValue(kStatementKey);
    if (statement.empty())
        return FakeRecordStore::MissingField(kOrderStatementLineRecords, kStatementKey);
    // Tells an unknown statement, which is refused, from a held one without lines, which gives an
    // empty list.
    if (!store.Find(kOrderStatementRecords, statement))
        return FakeRecordStore::UnknownRecord(kOrderStatementRecords, statement);
    return store_replies::ListOf(store, OrderLinesOf(store, statement), params);
}

// The customers of the period: those of the customer orders of the period that no live statement
// holds, each once.
std::string OrderPeriodCustomers(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Days are compared as text, which follows the calendar for year-month-day dates. Both ends
    // count: an order of "2024-05-31 18:00:00" falls within a stop date of 2024-05-31. An empty
    // end leaves that side open.
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    std::vector<Record> customers;
    std::set<std::string> seen;
    // The customers are named in the order they ordered.
    for (const Record& order : store.Query(kCustomerOrderRecords, {})) {
        const std::string name = Field(order, "customer_name");
        const std::string day = Field(order, "po_time").substr(0, 10);
        // The insert into seen must stay last. A customer whose first order is already on a
        // statement would otherwise be marked as seen and dropped, even with a later order still
        // free. The empty statement id exempts no statement from the check.
        if (name.empty() || (!from.empty() && day < from) || (!to.empty() && day > to) ||
            !OrderLineRefusal(store, Field(order, "id"), {}).empty() || !seen.insert(name).second)
            continue;
        // The name doubles as the id, and the phone comes from the customer's first order that
        // passes.
        customers.push_back({{"id", name}, {"name", name}, {"phone", Field(order, "consignor_phone")}});
    }
    return store_replies::ListOf(store, customers, params);
}

} // namespace

std::string OrderStatementAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // This path does not contain "RZOrderStatement", so it must be tested before the filter below
    // turns it away. Requests with another table_name get an empty answer.
    if (path == "/api/queryStatementConsignor" && params.GetChildValue("table_name") == "order")
        return OrderPeriodCustomers(store, params);
    if (path.find("RZOrderStatement") == std::string::npos)
        return {};
    // A query in export mode starts a long job; it reads no statement.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return {};
    // Paths are compared whole, so the query for lines, which begins with this same text, does not
    // end up in the statement list.
    if (path == "/api/queryRZOrderStatement")
        return ListOrderStatements(store, params);
    if (path == "/api/queryRZOrderStatementItem")
        return ListOrderLines(store, params);
    if (path == "/api/insertRZOrderStatement")
        return Save(store, params, true);
    if (path == "/api/updateRZOrderStatement")
        return Save(store, params, false);
    if (path == "/api/deleteRZOrderStatementItem")
        return DeleteOrderLines(store, params);
    if (path == "/api/deleteRZOrderStatement")
        return DeleteStatements(store, params);
    // The remaining paths are the life cycle steps; one that is not in the table gets the empty
    // answer.
    for (const GuardedStep& step : kOrderStatementSteps)
        if (path == step.step.path)
            return ApplyGuarded(store, step, params);
    return {};
}
