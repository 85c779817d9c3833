// The customer orders and their expenses on the record store: the sample orders and expenses,
// then what the order editor, the fee editor, the expense editor and the list steps wrote. A new
// order takes the next id and its number, waits to be accepted and is neither verified, closed
// nor invalidated; a step moves the orders it names only from the states it may leave, all of
// them or none; an order or expense the store does not hold, a save without the fields the record
// needs, or a change of a verified or voided order is refused, and a refused request changes
// nothing.

#include "tests/support/FakeServiceCustomerOrders.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace customer_orders
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

const char* const kOrderFees[] = {
    "freight",          "pickup_fee",  "delivery_fee", "loading_fee", "package_fee",  "upstairs_fee",
    "warehouse_in_fee", "agent_fee",   "customs_fee",  "manage_fee",  "ferry_fee",    "port_fee",
    "labor_fee",        "storage_fee", "lift_fee",     "point_fee",   "terminal_fee", "lighterage",
    "check_fee",        "sign_fee",    "forklift_fee", "delay_fee",   "fuel_fee",     "bridge_fee",
    "driver_subsidy",   "hotel_fee",   "fixed_fee",    "subsidy",     "total_fee"};

// What the service keeps for itself on an order: no editor writes it.
const std::set<std::string> kOrderReadOnly = {"is_verified",      "is_closed", "is_invalid",   "is_done",
                                              "statement_number", "verifier",  "verified_date"};

// The order's columns an expense is listed with, as the order holds them now.
const char* const kOrderColumnsOnExpense[] = {
    "number",       "order_type", "order_state", "customer_name", "origin_station",
    "dest_station", "goods_name", "piece",       "weight",        "volume"};

// The fields an expense save may carry.
bool IsExpenseField(const std::string& name)
{
    static const std::set<std::string> own = {"id", "order_id", "department_id", "supplier", "incurred_date"};
    return own.count(name) != 0 || name.rfind("r_", 0) == 0;
}

std::string FieldRefused(const std::string& field)
{
    return FakeRecordStore::Refusal("400", std::string(store_replies::U8(u8"不能保存字段【")) + field +
                                               store_replies::U8(u8"】"));
}

// A list answer as the order pages read it: the page's rows (every row when the request names
// no count), where the page starts and how many it holds, and the count of all.
std::string PageReply(FakeRecordStore& store, const std::vector<Record>& rows, const CAPPParamItem& params)
{
    const int total = static_cast<int>(rows.size());
    const int from = std::min(total, std::max(0, store_replies::NumberOf(params, "offset")));
    const int count = store_replies::NumberOf(params, "rows");
    const int to = count > 0 ? std::min(total, from + count) : total;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = from; n < to; ++n)
        store.WriteRecord(rows[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(from));
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// Rule chosen: the lists show the newest first, the day's new records above the samples, as the
// list showed them before the day began.
std::vector<Record> NewestFirst(std::vector<Record> rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// An expense as the service lists it: with its order's columns as the order holds them now.
Record ListedExpense(FakeRecordStore& store, Record expense)
{
    if (const std::optional<Record> order = store.Find(kCustomerOrderRecords, Field(expense, "order_id")))
        for (const char* column : kOrderColumnsOnExpense)
            expense[column] = Field(*order, column);
    return expense;
}

std::vector<Record> ExpensesOf(FakeRecordStore& store, const std::string& orderId)
{
    std::vector<Record> expenses;
    for (Record& expense : store.Query(kCustomerOrderExpenseInvalidations, {{"order_id", {orderId}}}))
        expenses.push_back(ListedExpense(store, std::move(expense)));
    return expenses;
}

std::string QueryOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        std::optional<Record> order = store.Find(kCustomerOrderRecords, id);
        if (!order)
            return PageReply(store, {}, params);
        if (params.GetChildValue("rz_query_type").find("expense") != std::string::npos) {
            CAPPParamItem node;
            store.WriteRecord(*order, node);
            CAPPParamItem* list = node.AddArray("RZ_ORDER_EXPENSE");
            for (const Record& expense : ExpensesOf(store, id))
                store.WriteRecord(expense, *list->AddObject("item"));
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            reply.AddChild("total", "1");
            reply.AddArray("items")->AppendCopy(&node);
            reply.AddChild("offset", "0");
            reply.AddChild("rows", "1");
            return reply.ToJson();
        }
        return PageReply(store, {*order}, params);
    }
    std::vector<FakeRecordStore::Condition> where;
    for (const char* exact : {"order_state", "order_type"})
        if (const std::string sent = params.GetChildValue(exact); !sent.empty())
            where.push_back({exact, {sent}});
    std::vector<Record> listed;
    for (Record& order : store.Query(kCustomerOrderRecords, where))
        if (store_replies::Matches(order, params, "number", false) &&
            store_replies::Matches(order, params, "customer_name", false))
            listed.push_back(std::move(order));
    return PageReply(store, NewestFirst(std::move(listed)), params);
}

// A verified or voided order is the books' as it stands: neither its header nor its fees change.
std::string ChangeRefusal(const Record& held)
{
    if (Field(held, "is_verified") == "1" || Field(held, "is_invalid") == "1")
        return FakeRecordStore::OutOfOrder(kCustomerOrderRecords, Field(held, "number"));
    return {};
}

// Every sent order is checked before any is written. An insert takes the service's id, number
// and first state whatever the form carried; a change keeps the order's state (the editor sends
// the record whole, its state as it read it: the steps alone move it) and counts the change.
std::string SaveOrders(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kCustomerOrderRecords, "items");
    for (const CAPPParamItem* item : sent) {
        for (const auto& field : item->children)
            if (kOrderReadOnly.count(field->name) != 0)
                return FieldRefused(field->name);
        if (insert) {
            for (const char* field : kCustomerOrderRecords.required)
                if (item->GetChildValue(field).empty())
                    return FakeRecordStore::MissingField(kCustomerOrderRecords, field);
            continue;
        }
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kCustomerOrderRecords, "id");
        const std::optional<Record> held = store.Find(kCustomerOrderRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kCustomerOrderRecords, id);
        if (const CAPPParamItem* customer = item->FindChild("customer_name");
            customer != nullptr && customer->value.empty())
            return FakeRecordStore::MissingField(kCustomerOrderRecords, "customer_name");
        if (std::string refused = ChangeRefusal(*held); !refused.empty())
            return refused;
    }
    std::vector<Record> saved;
    for (const CAPPParamItem* item : sent) {
        Record fields = store_replies::FieldsOf(*item);
        if (insert) {
            fields.erase("id");
            for (const char* flag : {"is_verified", "is_closed", "is_invalid", "is_done"})
                fields[flag] = "0";
            fields["update_count"] = "0";
            if (std::optional<Record> stored =
                    store.Insert(kCustomerOrderRecords, *store_replies::NodeOf(fields)))
                saved.push_back(std::move(*stored));
            continue;
        }
        const std::string id = fields["id"];
        const Record held = *store.Find(kCustomerOrderRecords, id);
        fields.erase("order_state");
        if (Field(fields, "number").empty())
            fields.erase("number");
        fields["update_count"] = std::to_string(std::atoi(Field(held, "update_count").c_str()) + 1);
        (void)store.Update(kCustomerOrderRecords, id, fields);
        saved.push_back(*store.Find(kCustomerOrderRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

// Only the fees change; the header travels with them as shown.
std::string SaveOrderFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kCustomerOrderRecords, "items");
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kCustomerOrderRecords, "id");
        const std::optional<Record> held = store.Find(kCustomerOrderRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kCustomerOrderRecords, id);
        if (std::string refused = ChangeRefusal(*held); !refused.empty())
            return refused;
    }
    std::vector<Record> saved;
    for (const CAPPParamItem* item : sent) {
        Record fees;
        for (const char* fee : kOrderFees)
            if (const CAPPParamItem* value = item->FindChild(fee))
                fees[fee] = value->value;
        const std::string id = item->GetChildValue("id");
        (void)store.Update(kCustomerOrderRecords, id, fees);
        saved.push_back(*store.Find(kCustomerOrderRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

const StoreGuard kValid = {"is_invalid", "1", false};
const StoreGuard kUnverified = {"is_verified", "1", false};

// The steps of the orders and expenses: the states each may leave (as the order list offers
// them), the state it takes and what it sets. Rules chosen where the program leaves them open: a
// verified order is no longer accepted back, undone or voided (it is unverified first); only an
// accepted, doing or done order is verified; an expense is verified while valid and voided while
// unverified.
const std::vector<GuardedStep> kSteps = {
    {{"/api/acceptRZOrder",
      &kCustomerOrderRecords,
      {"waiting_accept"},
      "accepted",
      {{"accept_date", "$now"}}},
     {kValid}},
    {{"/api/unacceptRZOrder", &kCustomerOrderRecords, {"accepted"}, "waiting_accept"}, {kValid, kUnverified}},
    {{"/api/rejectRZOrder", &kCustomerOrderRecords, {"waiting_accept"}, "rejected"}, {kValid}},
    {{"/api/doneRZOrder", &kCustomerOrderRecords, {"accepted", "doing"}, "done", {{"is_done", "1"}}},
     {kValid}},
    {{"/api/undoneRZOrder", &kCustomerOrderRecords, {"done"}, "accepted", {{"is_done", "0"}}},
     {kValid, kUnverified}},
    {{"/api/translateRZOrder", &kCustomerOrderRecords, {"accepted", "doing"}, "doing"}, {kValid}},
    {{"/api/verifyRZOrder",
      &kCustomerOrderVerifications,
      {"0", ""},
      "1",
      {{"verifier", store_replies::U8(u8"演示账户")}, {"verified_date", "$now"}}},
     {kValid, {"order_state", "waiting_accept", false}, {"order_state", "rejected", false}}},
    {{"/api/unverifyRZOrder",
      &kCustomerOrderVerifications,
      {"1"},
      "0",
      {{"verifier", ""}, {"verified_date", ""}}}},
    {{"/api/closeRZOrder",
      &kCustomerOrderClosings,
      {"0", ""},
      "1",
      {{"closed_remark", "$sent:closed_remark"}}}},
    {{"/api/uncloseRZOrder", &kCustomerOrderClosings, {"1"}, "0", {{"closed_remark", ""}}}},
    {{"/api/invalidRZOrder", &kCustomerOrderInvalidations, {"0", ""}, "1"}, {kUnverified}},
    {{"/api/uninvalidRZOrder", &kCustomerOrderInvalidations, {"1"}, "0"}},
    {{"/api/verifyRZOrderExpense", &kCustomerOrderExpenseVerifications, {"0", ""}, "1"}, {kValid}},
    {{"/api/unverifyRZOrderExpense", &kCustomerOrderExpenseVerifications, {"1"}, "0"}},
    {{"/api/invalidRZOrderExpense", &kCustomerOrderExpenseInvalidations, {"0", ""}, "1"}, {kUnverified}},
};

// A translation makes one more batch of waybills of each order, the last one's number kept on it.
void CountTranslation(FakeRecordStore& store, const CAPPParamItem& params)
{
    for (const std::string& id : store_replies::SentIds(params)) {
        const Record order = *store.Find(kCustomerOrderRecords, id);
        (void)store.Update(
            kCustomerOrderRecords, id,
            Record{{"batch_count", std::to_string(std::atoi(Field(order, "batch_count").c_str()) + 1)},
                   {"s_order_number", "YD2612" + id.substr(1)}});
    }
}

std::string RunStep(FakeRecordStore& store, const GuardedStep& step, const CAPPParamItem& params)
{
    if (store_replies::SentIds(params).empty())
        return FakeRecordStore::MissingField(*step.step.table, "items");
    const std::string applied = ApplyGuarded(store, step, params);
    if (applied.find(R"("code":"0")") == std::string::npos ||
        std::string(step.step.path) != "/api/translateRZOrder")
        return applied;
    CountTranslation(store, params);
    std::vector<Record> rows;
    for (const std::string& id : store_replies::SentIds(params))
        rows.push_back(*store.Find(kCustomerOrderRecords, id));
    return store_replies::RecordsReply(store, rows);
}

// The records the request names leave the books, all of them or none: an order only once voided
// (as the list offers it), with its expenses; an expense not once verified.
std::string DeleteRecords(FakeRecordStore& store, const CAPPParamItem& params, bool orders)
{
    const StoreTable& table = orders ? kCustomerOrderInvalidations : kCustomerOrderExpenseInvalidations;
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "items");
    std::vector<Record> deleted;
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (orders ? Field(*held, "is_invalid") != "1" : Field(*held, "is_verified") == "1")
            return FakeRecordStore::OutOfOrder(table, Field(*held, "number"));
        deleted.push_back(std::move(*held));
    }
    for (const std::string& id : ids) {
        if (orders)
            for (const Record& expense :
                 store.Query(kCustomerOrderExpenseInvalidations, {{"order_id", {id}}}))
                (void)store.Remove(kCustomerOrderExpenseInvalidations, Field(expense, "id"));
        (void)store.Remove(table, id);
    }
    for (Record& record : deleted)
        record["is_deleted"] = "1";
    return store_replies::RecordsReply(store, deleted);
}

std::string QueryExpenses(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* exact : {"id", "order_id"})
        if (const std::string sent = params.GetChildValue(exact); !sent.empty())
            where.push_back({exact, {sent}});
    std::vector<Record> listed;
    for (Record& stored : store.Query(kCustomerOrderExpenseInvalidations, where)) {
        Record expense = ListedExpense(store, std::move(stored));
        if (store_replies::Matches(expense, params, "number", false) &&
            store_replies::Matches(expense, params, "customer_name", false) &&
            store_replies::Matches(expense, params, "supplier", false))
            listed.push_back(std::move(expense));
    }
    return PageReply(store, NewestFirst(std::move(listed)), params);
}

// An expense is entered on a held order, which must still take expenses (valid and unverified);
// a change names a held, unverified expense.
std::string SaveExpenses(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const StoreTable& table = kCustomerOrderExpenseInvalidations;
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(table, "items");
    for (const CAPPParamItem* item : sent) {
        for (const auto& field : item->children)
            if (!IsExpenseField(field->name) || (insert && field->name == "id"))
                return FieldRefused(field->name);
        if (insert) {
            const std::string orderId = item->GetChildValue("order_id");
            if (orderId.empty())
                return FakeRecordStore::MissingField(table, "order_id");
            const std::optional<Record> order = store.Find(kCustomerOrderRecords, orderId);
            if (!order)
                return FakeRecordStore::UnknownRecord(kCustomerOrderRecords, orderId);
            if (std::string refused = ChangeRefusal(*order); !refused.empty())
                return refused;
            continue;
        }
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (Field(*held, "is_verified") == "1" || Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(table, Field(*held, "number"));
    }
    std::vector<Record> saved;
    for (const CAPPParamItem* item : sent) {
        Record fields = store_replies::FieldsOf(*item);
        std::string id = Field(fields, "id");
        if (insert) {
            const Record order = *store.Find(kCustomerOrderRecords, Field(fields, "order_id"));
            for (const char* column : kOrderColumnsOnExpense)
                fields[column] = Field(order, column);
            fields["is_verified"] = "0";
            id = Field(*store.Insert(table, *store_replies::NodeOf(fields)), "id");
        } else {
            fields.erase("order_id"); // an expense stays with the order it was paid for
            (void)store.Update(table, id, fields);
        }
        saved.push_back(ListedExpense(store, *store.Find(table, id)));
    }
    return store_replies::RecordsReply(store, saved);
}

} // namespace customer_orders

std::string CustomerOrderAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace customer_orders;
    if (path == "/api/queryRZOrder")
        return QueryOrders(store, params);
    if (path == "/api/insertRZOrder" || path == "/api/updateRZOrder")
        return SaveOrders(store, params, path == "/api/insertRZOrder");
    if (path == "/api/updateRZOrderFee")
        return SaveOrderFees(store, params);
    if (path == "/api/deleteRZOrder" || path == "/api/deleteRZOrderExpense")
        return DeleteRecords(store, params, path == "/api/deleteRZOrder");
    if (path == "/api/queryRZOrderExpense")
        return QueryExpenses(store, params);
    if (path == "/api/insertRZOrderExpense" || path == "/api/updateRZOrderExpense")
        return SaveExpenses(store, params, path == "/api/insertRZOrderExpense");
    for (const GuardedStep& step : kSteps)
        if (path == step.step.path)
            return RunStep(store, step, params);
    return {};
}
