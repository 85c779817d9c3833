#include "tests/support/FakeServiceCustomerOrders.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Record = std::unique_ptr<CAPPParamItem>;

struct CustomerOrderShelf {
    std::mutex mutex;
    bool seeded = false;
    std::vector<std::string> orderIds; // in list order, newest last
    std::map<std::string, Record> orders;
    std::vector<std::string> expenseIds;
    std::map<std::string, Record> expenses;
    int nextOrderId = 66101;
    int nextExpenseId = 55101;
};

CustomerOrderShelf& Shelf()
{
    static CustomerOrderShelf shelf;
    return shelf;
}

const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

void Load(const char* fixture, std::vector<std::string>& ids, std::map<std::string, Record>& records)
{
    const std::string text = FakeService::FixtureText(fixture);
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        auto record = std::make_unique<CAPPParamItem>();
        record->CopyFrom(items->children[i].get());
        record->name = "item";
        const std::string id = record->GetChildValue("id");
        ids.push_back(id);
        records[id] = std::move(record);
    }
}

void Seed(CustomerOrderShelf& shelf)
{
    if (shelf.seeded)
        return;
    shelf.seeded = true;
    Load("api_queryRZOrder.json", shelf.orderIds, shelf.orders);
    Load("api_queryRZOrderExpense.json", shelf.expenseIds, shelf.expenses);
}

const char* const kOrderFees[] = {
    "freight",      "pickup_fee",   "delivery_fee",   "loading_fee", "package_fee", "upstairs_fee",
    "warehouse_in_fee", "agent_fee", "customs_fee",   "manage_fee",  "ferry_fee",   "port_fee",
    "labor_fee",    "storage_fee",  "lift_fee",       "point_fee",   "terminal_fee", "lighterage",
    "check_fee",    "sign_fee",     "forklift_fee",   "delay_fee",   "fuel_fee",    "bridge_fee",
    "driver_subsidy", "hotel_fee",  "fixed_fee",      "subsidy",     "total_fee"};

// What the service keeps for itself on an order: no editor writes it.
const std::set<std::string> kOrderReadOnly = {"is_verified", "is_closed", "is_invalid", "is_done",
                                              "statement_number", "verifier", "verified_date", "is_deleted"};

// The fields an expense save may carry.
bool IsExpenseField(const std::string& name)
{
    static const std::set<std::string> own = {"id", "order_id", "department_id", "supplier", "incurred_date"};
    return own.count(name) != 0 || name.rfind("r_", 0) == 0;
}

std::string Refusal(const std::string& field)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", std::string(U8(u8"不能保存字段【")) + field + U8(u8"】"));
    return reply.ToJson();
}

std::string Answer(const std::vector<const CAPPParamItem*>& rows, int offset, int count, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    const size_t first = static_cast<size_t>(std::max(offset, 0));
    const size_t last = count > 0 ? std::min(rows.size(), first + static_cast<size_t>(count)) : rows.size();
    for (size_t i = first; i < last; ++i)
        items->AppendCopy(rows[i]);
    // As the service pages lists: where the slice starts and how many rows it holds.
    reply.AddChild("offset", std::to_string(first));
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

bool Matches(const CAPPParamItem& record, const CAPPParamItem& params, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const std::string wanted = params.GetChildValue(key);
        if (!wanted.empty() && record.GetChildValue(key).find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

// The order's expenses as the service lists them with an order.
void AttachExpenses(CustomerOrderShelf& shelf, CAPPParamItem& order)
{
    CAPPParamItem* list = order.AddArray("RZ_ORDER_EXPENSE");
    for (const std::string& id : shelf.expenseIds) {
        const CAPPParamItem& expense = *shelf.expenses[id];
        if (expense.GetChildValue("order_id") == order.GetChildValue("id"))
            list->AppendCopy(&expense);
    }
}

std::string QueryOrders(CustomerOrderShelf& shelf, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (!id.empty()) {
        auto found = shelf.orders.find(id);
        if (found == shelf.orders.end())
            return Answer({}, 0, 0, 0);
        CAPPParamItem order;
        order.CopyFrom(found->second.get());
        order.name = "item";
        if (params.GetChildValue("rz_query_type").find("expense") != std::string::npos)
            AttachExpenses(shelf, order);
        return Answer({&order}, 0, 1, 1);
    }
    std::vector<const CAPPParamItem*> listed;
    for (auto it = shelf.orderIds.rbegin(); it != shelf.orderIds.rend(); ++it) {
        const CAPPParamItem& order = *shelf.orders[*it];
        if (order.GetChildValue("is_deleted") == "1")
            continue;
        if (!Matches(order, params, {"number", "customer_name"}))
            continue;
        const std::string state = params.GetChildValue("order_state");
        const std::string type = params.GetChildValue("order_type");
        if ((!state.empty() && order.GetChildValue("order_state") != state) ||
            (!type.empty() && order.GetChildValue("order_type") != type))
            continue;
        listed.push_back(&order);
    }
    return Answer(listed, offset, rows, listed.size());
}

std::string SaveOrders(CustomerOrderShelf& shelf, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no order"})";
    const bool insert = path == "/api/insertRZOrder";
    for (const auto& item : items->children)
        for (const auto& field : item->children)
            if (kOrderReadOnly.count(field->name) != 0)
                return Refusal(field->name);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        std::string id = item->GetChildValue("id");
        if (!insert && shelf.orders.count(id) == 0)
            return R"({"code":"404","msg":"no such order"})";
        if (insert) {
            id = std::to_string(shelf.nextOrderId++);
            auto order = std::make_unique<CAPPParamItem>();
            order->name = "item";
            order->SetChildValue("order_state", "waiting_accept");
            order->SetChildValue("is_verified", "0");
            order->SetChildValue("is_invalid", "0");
            shelf.orderIds.push_back(id);
            shelf.orders[id] = std::move(order);
        }
        CAPPParamItem& order = *shelf.orders[id];
        for (const auto& field : item->children)
            order.SetChildValue(field->name, field->value);
        order.SetChildValue("id", id);
        if (order.GetChildValue("number").empty())
            order.SetChildValue("number", "DD261218" + id.substr(id.size() - 3));
        if (!insert)
            order.SetChildValue("update_count",
                                std::to_string(std::atoi(order.GetChildValue("update_count").c_str()) + 1));
        saved->AppendCopy(&order);
    }
    return reply.ToJson();
}

std::string SaveOrderFees(CustomerOrderShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no order"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        auto found = shelf.orders.find(item->GetChildValue("id"));
        if (found == shelf.orders.end())
            return R"({"code":"404","msg":"no such order"})";
        // Only the fees change; the header travels with them as shown.
        for (const char* fee : kOrderFees)
            if (const CAPPParamItem* value = item->FindChild(fee))
                found->second->SetChildValue(fee, value->value);
        saved->AppendCopy(found->second.get());
    }
    return reply.ToJson();
}

struct OrderAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> sets;
};

const OrderAction kOrderActions[] = {
    {"/api/acceptRZOrder", {{"order_state", "accepted"}}},
    {"/api/unacceptRZOrder", {{"order_state", "waiting_accept"}}},
    {"/api/rejectRZOrder", {{"order_state", "rejected"}}},
    {"/api/doneRZOrder", {{"order_state", "done"}, {"is_done", "1"}}},
    {"/api/undoneRZOrder", {{"order_state", "accepted"}, {"is_done", "0"}}},
    {"/api/verifyRZOrder", {{"is_verified", "1"}}},
    {"/api/unverifyRZOrder", {{"is_verified", "0"}}},
    {"/api/closeRZOrder", {{"is_closed", "1"}}},
    {"/api/uncloseRZOrder", {{"is_closed", "0"}, {"closed_remark", ""}}},
    {"/api/invalidRZOrder", {{"is_invalid", "1"}}},
    {"/api/uninvalidRZOrder", {{"is_invalid", "0"}}},
    {"/api/deleteRZOrder", {{"is_deleted", "1"}}},
    {"/api/translateRZOrder", {{"order_state", "doing"}}},
    {"/api/invalidRZOrderExpense", {{"is_invalid", "1"}}},
    {"/api/deleteRZOrderExpense", {{"is_deleted", "1"}}},
    {"/api/verifyRZOrderExpense", {{"is_verified", "1"}}},
    {"/api/unverifyRZOrderExpense", {{"is_verified", "0"}}},
};

std::string RunAction(CustomerOrderShelf& shelf, const OrderAction& action, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no item"})";
    const bool expenses = std::string(action.path).find("Expense") != std::string::npos;
    auto& records = expenses ? shelf.expenses : shelf.orders;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        auto found = records.find(item->GetChildValue("id"));
        if (found == records.end())
            return R"({"code":"404","msg":"no such record"})";
        CAPPParamItem& record = *found->second;
        for (const auto& [name, value] : action.sets)
            record.SetChildValue(name, value);
        if (std::string(action.path) == "/api/closeRZOrder")
            record.SetChildValue("closed_remark", item->GetChildValue("closed_remark"));
        if (std::string(action.path) == "/api/translateRZOrder") {
            record.SetChildValue("batch_count", std::to_string(std::atoi(record.GetChildValue("batch_count").c_str()) + 1));
            record.SetChildValue("s_order_number", "YD2612" + record.GetChildValue("id").substr(1));
        }
        changed->AppendCopy(&record);
    }
    return reply.ToJson();
}

std::string QueryExpenses(CustomerOrderShelf& shelf, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string orderId = params.GetChildValue("order_id");
    std::vector<const CAPPParamItem*> listed;
    for (auto it = shelf.expenseIds.rbegin(); it != shelf.expenseIds.rend(); ++it) {
        const CAPPParamItem& expense = *shelf.expenses[*it];
        if (expense.GetChildValue("is_deleted") == "1")
            continue;
        if ((!id.empty() && expense.GetChildValue("id") != id) ||
            (!orderId.empty() && expense.GetChildValue("order_id") != orderId))
            continue;
        if (!Matches(expense, params, {"number", "customer_name", "supplier"}))
            continue;
        listed.push_back(&expense);
    }
    return Answer(listed, std::atoi(params.GetChildValue("offset").c_str()),
                  std::atoi(params.GetChildValue("rows").c_str()), listed.size());
}

std::string SaveExpenses(CustomerOrderShelf& shelf, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no expense"})";
    const bool insert = path == "/api/insertRZOrderExpense";
    for (const auto& item : items->children)
        for (const auto& field : item->children)
            if (!IsExpenseField(field->name) || (insert && field->name == "id"))
                return Refusal(field->name);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        std::string id = item->GetChildValue("id");
        if (insert) {
            auto order = shelf.orders.find(item->GetChildValue("order_id"));
            if (order == shelf.orders.end())
                return R"({"code":"404","msg":"no such order"})";
            id = std::to_string(shelf.nextExpenseId++);
            auto expense = std::make_unique<CAPPParamItem>();
            expense->name = "item";
            // The service lists an expense with its order's columns.
            for (const char* field : {"number", "order_type", "order_state", "customer_name", "origin_station",
                                      "dest_station", "goods_name", "piece", "weight", "volume"})
                expense->SetChildValue(field, order->second->GetChildValue(field));
            expense->SetChildValue("is_invalid", "0");
            expense->SetChildValue("is_verified", "0");
            shelf.expenseIds.push_back(id);
            shelf.expenses[id] = std::move(expense);
        } else if (shelf.expenses.count(id) == 0) {
            return R"({"code":"404","msg":"no such expense"})";
        }
        CAPPParamItem& expense = *shelf.expenses[id];
        for (const auto& field : item->children)
            expense.SetChildValue(field->name, field->value);
        expense.SetChildValue("id", id);
        saved->AppendCopy(&expense);
    }
    return reply.ToJson();
}

} // namespace

void ResetCustomerOrders()
{
    CustomerOrderShelf& shelf = Shelf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    shelf.seeded = false;
    shelf.orderIds.clear();
    shelf.orders.clear();
    shelf.expenseIds.clear();
    shelf.expenses.clear();
    shelf.nextOrderId = 66101;
    shelf.nextExpenseId = 55101;
}

std::string CustomerOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    CustomerOrderShelf& shelf = Shelf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (path == "/api/queryRZOrder" || path == "/api/insertRZOrder" || path == "/api/updateRZOrder" ||
        path == "/api/updateRZOrderFee" || path.find("RZOrderExpense") != std::string::npos)
        Seed(shelf);
    if (path == "/api/queryRZOrder")
        return QueryOrders(shelf, params);
    if (path == "/api/insertRZOrder" || path == "/api/updateRZOrder")
        return SaveOrders(shelf, path, params);
    if (path == "/api/updateRZOrderFee")
        return SaveOrderFees(shelf, params);
    if (path == "/api/queryRZOrderExpense")
        return QueryExpenses(shelf, params);
    if (path == "/api/insertRZOrderExpense" || path == "/api/updateRZOrderExpense")
        return SaveExpenses(shelf, path, params);
    for (const OrderAction& action : kOrderActions) {
        if (path == action.path) {
            Seed(shelf);
            return RunAction(shelf, action, params);
        }
    }
    return {};
}
