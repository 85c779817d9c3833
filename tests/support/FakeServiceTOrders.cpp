// The service's answers to the T-order page beside the record store's (FakeServiceTOrderChain.cpp):
// the T-order expenses on the store (the editor's saves, 订单支出's list and the order's own
// expense list, their invalidation and deletion), the freight quotations the editor looks up (a
// table of the store: no page writes them), and the submit, which names only the department.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torder_expenses
{

using Record = FakeRecordStore::Record;

// The expenses a list asks for, in the order stored: by the order, the supplier and the order
// list's own conditions (each the whole value).
std::vector<FakeRecordStore::Condition> ExpenseConditions(const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const auto& [sent, kept] :
         {std::pair{"id", "id"}, std::pair{"order_id", "order_id"}, std::pair{"supplier", "supplier"},
          std::pair{"number", "order_number"}, std::pair{"order_number", "order_number"},
          std::pair{"customer_name", "customer_name"}, std::pair{"tos", "tos"},
          std::pair{"consignee_name", "consignee_name"}})
        if (const std::string value = params.GetChildValue(sent); !value.empty())
            where.push_back({kept, {value}});
    return where;
}

} // namespace torder_expenses

void JoinTOrderFields(FakeRecordStore& store, CAPPParamItem& expense)
{
    using Record = FakeRecordStore::Record;
    const std::optional<Record> order = store.Find(kTOrderRecords, expense.GetChildValue("order_id"));
    if (!order)
        return;
    for (const char* field : {"order_number", "order_type", "customer_name", "origin_address", "dest_address",
                              "goods_name", "piece", "weight", "volume"})
        if (expense.GetChildValue(field).empty() && !store_replies::Field(*order, field).empty())
            expense.SetChildValue(field, store_replies::Field(*order, field));
}

namespace torder_expenses
{

// Verifying is the write-off list's, which keeps the same records and answers first
// (FakeServiceWriteOffLists.cpp): what comes here names an expense the store does not hold, or
// none, and is refused.
const std::vector<StoreStep> kExpenseSteps = {
    {"/api/verifyRZTOrderExpense", &kTOrderExpenseRecords, {}, nullptr, {{"is_verified", "1"}}},
    {"/api/unverifyRZTOrderExpense", &kTOrderExpenseRecords, {}, nullptr, {{"is_verified", "0"}}},
};

// An expense is invalidated once and deleted only once invalid.
std::string InvalidOrDelete(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kTOrderExpenseRecords, "items");
    const bool remove = path == "/api/deleteRZTOrderExpense";
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kTOrderExpenseRecords, "id");
        const std::optional<Record> held = store.Find(kTOrderExpenseRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kTOrderExpenseRecords, id);
        if ((store_replies::Field(*held, "is_invalid") == "1") != remove)
            return FakeRecordStore::OutOfOrder(kTOrderExpenseRecords,
                                               store_replies::Field(*held, "order_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const std::string& id : ids) {
        if (remove)
            (void)store.Remove(kTOrderExpenseRecords, id);
        else
            (void)store.Update(kTOrderExpenseRecords, id, Record{{"is_invalid", "1"}});
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild(remove ? "is_deleted" : "is_invalid", "1");
    }
    return reply.ToJson();
}

// A submit names only its department: it takes the department's valid orders not submitted yet
// that are accepted, dispatched or done (the states the order actions move between; one still to
// be received or a draft is not the branch's to submit) and marks them submitted, as a reject by
// department takes them back. A department with none to take is refused, as a second submit is.
std::string SubmitDepartmentOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const std::string department = items != nullptr && !items->children.empty()
                                       ? items->children.front()->GetChildValue("department_id")
                                       : "";
    if (department.empty())
        return FakeRecordStore::MissingField(kTOrderRecords, "department_id");
    const std::vector<Record> taken = store.Query(kTOrderRecords, {{"department_id", {department}},
                                                                   {"tos", {"w", "d", "o"}},
                                                                   {"is_submit", {"0", ""}},
                                                                   {"is_invalid", {"0", ""}}});
    if (taken.empty())
        return FakeRecordStore::Refusal("409", reinterpret_cast<const char*>(u8"没有可提交的订单"));
    std::vector<Record> submitted;
    for (const Record& order : taken) {
        (void)store.Update(kTOrderRecords, order.at("id"), Record{{"is_submit", "1"}});
        submitted.push_back(*store.Find(kTOrderRecords, order.at("id")));
    }
    return store_replies::RecordsReply(store, submitted);
}

} // namespace torder_expenses

std::string FakeService::TOrderExpenseAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace torder_expenses;
    FakeRecordStore& store = RecordStore();
    if (path == "/api/insertRZTOrderExpense" || path == "/api/updateRZTOrderExpense") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return FakeRecordStore::MissingField(kTOrderExpenseRecords, "items");
        const bool insert = path == "/api/insertRZTOrderExpense";
        // An update names an expense the service holds. Every item is checked before any is stored.
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            if (insert && item->GetChildValue("order_id").empty())
                return FakeRecordStore::MissingField(kTOrderExpenseRecords, "order_id");
            if (insert)
                continue;
            if (id.empty())
                return FakeRecordStore::MissingField(kTOrderExpenseRecords, "id");
            if (!store.Find(kTOrderExpenseRecords, id))
                return FakeRecordStore::UnknownRecord(kTOrderExpenseRecords, id);
        }
        std::vector<Record> saved;
        for (const auto& item : items->children) {
            CAPPParamItem expense;
            expense.CopyFrom(item.get());
            expense.name = "item";
            std::string id = expense.GetChildValue("id");
            if (insert) {
                expense.RemoveChildren("id");
                JoinTOrderFields(store, expense);
                id = store.Insert(kTOrderExpenseRecords, expense)->at("id");
            } else {
                (void)store.Update(kTOrderExpenseRecords, id, expense);
            }
            saved.push_back(*store.Find(kTOrderExpenseRecords, id));
        }
        return store_replies::RecordsReply(store, saved);
    }
    if (path == "/api/invalidRZTOrderExpense" || path == "/api/deleteRZTOrderExpense")
        return InvalidOrDelete(store, path, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kExpenseSteps, path))
        return store.Apply(*step, params);
    if (path != "/api/queryRZTOrderExpense")
        return {};
    const auto [offset, rows] = store_replies::PageOf(params);
    return store.ListReply(kTOrderExpenseRecords, ExpenseConditions(params), offset, rows);
}

std::string FakeService::TOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string stored = TOrderStoreAnswer(*this, path, params); !stored.empty())
        return stored;
    if (std::string list = TOrderGoodsLineAnswer(path, params); !list.empty())
        return list;
    if (path.find("RZTOrderExpense") != std::string::npos && path.find("Unpay") == std::string::npos)
        return TOrderExpenseAnswer(path, params);
    // The freight quotations of a customer on one road, as the T-order editor asks for them.
    if (path == "/api/queryQuotation" && params.GetChildValue("business_type") == "freight") {
        std::vector<FakeRecordStore::Condition> road;
        for (const char* key : {"customer_name", "origin_station", "dest_station"})
            if (const std::string sent = params.GetChildValue(key); !sent.empty())
                road.push_back({key, {sent}});
        const auto [offset, rows] = store_replies::PageOf(params);
        return RecordStore().ListReply(kFreightQuotationRecords, road, offset, rows);
    }
    if (path == "/api/submitRZTOrder")
        return torder_expenses::SubmitDepartmentOrders(RecordStore(), params);
    return {};
}
