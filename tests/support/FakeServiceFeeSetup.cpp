// The service's side of the fee set-up: the company's fee names (the sample names in use and two
// disabled ones), listed by type, group and state a page at a time, added, changed, enabled,
// disabled and deleted; the fees bound to the order types, listed by type, put in order, added,
// switched off and deleted; and the fee items of the expense types, listed, added and deleted.

#include "tests/support/FakeServiceFeeSetup.h"

#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

const StoreTable kFeeNameRecords = {
    "fee_name",    "费用名称", "api_queryFeeName.json",  nullptr, "",
    "is_deactive", "0",        {"fee_code", "fee_name"}, 1451,    "fee_names_disabled.json"};

const StoreTable kFeeItemRecords = {
    "fee_item",   "费用项目", "expense_fee_items.json", nullptr, "", nullptr, nullptr,
    {"fee_type"}, 1651,       "api_queryFeeItem.json"};

const StoreTable kOrderFeeConfigRecords = {"order_fee_config",
                                           "费用配置",
                                           "order_fee_config.json",
                                           nullptr,
                                           "",
                                           nullptr,
                                           nullptr,
                                           {"order_name_id", "fee_code"},
                                           1351};

namespace fee_setup
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// A name not yet disabled carries "0" or nothing.
const std::vector<StoreStep> kFeeNameSteps = {
    {"/api/activeFeeName", &kFeeNameRecords, {"1"}, "0", {{"deactive_time", ""}}},
    {"/api/deactiveFeeName", &kFeeNameRecords, {"0", ""}, "1", {{"deactive_time", "$now"}}},
};

// The list answer with the page's "sum" of every record meeting the conditions.
std::string PagedWithSum(const std::vector<Record>& rows, const CAPPParamItem& params)
{
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (size_t n = static_cast<size_t>(offset); n < rows.size() && sent < count; ++n, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : rows[n])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

std::vector<FakeRecordStore::Condition> SentConditions(const CAPPParamItem& params,
                                                       std::initializer_list<const char*> fields)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : fields)
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    return where;
}

// Each record the request names is held, or nothing is deleted.
std::string DeleteNamed(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids)
        if (id.empty() || !store.Find(table, id))
            return FakeRecordStore::UnknownRecord(table, id);
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        (void)store.Remove(table, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RowsReply(gone, 0, 0);
}

// A new name is in use; a changed one keeps its state, only its code, name and type change.
std::string SaveFeeName(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kFeeNameRecords, "items");
    Record fields;
    for (const char* field : {"fee_code", "fee_name", "fee_type"})
        if (const CAPPParamItem* value = sent->FindChild(field))
            fields[field] = value->value;
    if (insert) {
        fields["fee_group"] = "";
        fields["deactive_time"] = "";
        fields["created_time"] = GetNowString();
        std::string refusal;
        const std::optional<Record> made =
            store.Insert(kFeeNameRecords, *store_replies::NodeOf(fields), &refusal);
        return made ? store_replies::RowsReply({*made}, 0, 0) : refusal;
    }
    const std::string id = sent->GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kFeeNameRecords, "id");
    if (!store.Update(kFeeNameRecords, id, fields))
        return FakeRecordStore::UnknownRecord(kFeeNameRecords, id);
    return store_replies::RowsReply({*store.Find(kFeeNameRecords, id)}, 0, 0);
}

std::string StepFeeNames(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::string applied = store.Apply(step, params);
    if (applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    std::vector<Record> names;
    for (const std::string& id : store_replies::SentIds(params))
        names.push_back(*store.Find(kFeeNameRecords, id));
    return store_replies::RowsReply(names, 0, 0);
}

// The manager lists an expense type's items; asked without a type, every item of a type.
std::string ListFeeItems(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows =
        store.Query(kFeeItemRecords, SentConditions(params, {"expense_type_id", "id"}));
    if (params.GetChildValue("id").empty())
        std::erase_if(rows, [](const Record& row) { return Field(row, "expense_type_id").empty(); });
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string InsertFeeItem(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kFeeItemRecords, "items");
    Record fields;
    for (const char* field : {"department_id", "expense_type_id", "fee_type", "fee_name", "unit", "price"})
        fields[field] = sent->GetChildValue(field);
    std::string refusal;
    const std::optional<Record> made =
        store.Insert(kFeeItemRecords, *store_replies::NodeOf(fields), &refusal);
    return made ? store_replies::RowsReply({*made}, 0, 0) : refusal;
}

// Each order type's fees in their stored order.
std::string ListOrderFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> shown =
        store.Query(kOrderFeeConfigRecords, SentConditions(params, {"order_name_id", "id"}));
    std::stable_sort(shown.begin(), shown.end(), [](const Record& a, const Record& b) {
        return Field(a, "order_name_id") != Field(b, "order_name_id")
                   ? Field(a, "order_name_id") < Field(b, "order_name_id")
                   : std::atoi(Field(a, "iseq").c_str()) < std::atoi(Field(b, "iseq").c_str());
    });
    return PagedWithSum(shown, params);
}

// The order save (every fee of the list, with its place) and the editor's save of one fee; a new
// fee goes last of its type's. Every fee changed is held, or nothing is saved.
std::string SaveOrderFees(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kOrderFeeConfigRecords, "items");
    for (const CAPPParamItem* item : sent) {
        if (insert) {
            for (const char* field : kOrderFeeConfigRecords.required)
                if (item->GetChildValue(field).empty())
                    return FakeRecordStore::MissingField(kOrderFeeConfigRecords, field);
        } else if (item->GetChildValue("id").empty()) {
            return FakeRecordStore::MissingField(kOrderFeeConfigRecords, "id");
        } else if (!store.Find(kOrderFeeConfigRecords, item->GetChildValue("id"))) {
            return FakeRecordStore::UnknownRecord(kOrderFeeConfigRecords, item->GetChildValue("id"));
        }
    }
    std::vector<Record> saved;
    for (const CAPPParamItem* item : sent) {
        Record fields;
        for (const char* field : {"order_name_id", "order_name", "fee_code", "fee_name", "fee_qty_code",
                                  "fee_ctl_code", "is_deactive", "iseq"})
            if (const CAPPParamItem* value = item->FindChild(field))
                fields[field] = value->value;
        if (insert) {
            int last = 0;
            for (const Record& other : store.Query(
                     kOrderFeeConfigRecords, {{"order_name_id", {item->GetChildValue("order_name_id")}}}))
                last = std::max(last, std::atoi(Field(other, "iseq").c_str()));
            Record fresh = {{"is_deactive", "0"},
                            {"fee_qty_code", ""},
                            {"fee_ctl_code", ""},
                            {"created_time", GetNowString()},
                            {"iseq", std::to_string(last + 1)}};
            for (const auto& [field, value] : fields)
                if (field != "iseq")
                    fresh[field] = value;
            saved.push_back(*store.Insert(kOrderFeeConfigRecords, *store_replies::NodeOf(fresh)));
        } else {
            (void)store.Update(kOrderFeeConfigRecords, item->GetChildValue("id"), fields);
            saved.push_back(*store.Find(kOrderFeeConfigRecords, item->GetChildValue("id")));
        }
    }
    return store_replies::RowsReply(saved, 0, 0);
}

} // namespace fee_setup

std::string OrderFeeConfigAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace fee_setup;
    // The configuration page lists with the list page's conditions or by order type, and reads
    // one fee back by its id; the charge dialogs and the start-up ask differently.
    if (path == "/api/queryOrderRFee" &&
        (params.FindChild("order_name_id") != nullptr || params.FindChild("strict") != nullptr ||
         !params.GetChildValue("id").empty()))
        return ListOrderFees(store, params);
    if (path == "/api/insertOrderRFee")
        return SaveOrderFees(store, params, true);
    if (path == "/api/updateOrderRFee")
        return SaveOrderFees(store, params, false);
    if (path == "/api/deleteOrderRFee")
        return DeleteNamed(store, kOrderFeeConfigRecords, params);
    return {};
}

std::string FeeSetupAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace fee_setup;
    // The fee-name page's queries carry their hidden condition; the editor reads one by id.
    if (path == "/api/queryFeeName" &&
        (params.FindChild("shipping_order_state") != nullptr || !params.GetChildValue("id").empty()))
        return PagedWithSum(
            store.Query(kFeeNameRecords,
                        SentConditions(params, {"id", "fee_type", "fee_group", "is_deactive"})),
            params);
    if (path == "/api/insertFeeName")
        return SaveFeeName(store, params, true);
    if (path == "/api/updateFeeName")
        return SaveFeeName(store, params, false);
    if (const StoreStep* step = FakeRecordStore::StepOf(kFeeNameSteps, path))
        return StepFeeNames(store, *step, params);
    if (path == "/api/deleteFeeName")
        return DeleteNamed(store, kFeeNameRecords, params);
    // The expense sheets pick the items of their expense kind; the fee-item manager lists by
    // expense type id alone, and a changed row is read back by its id.
    if (path == "/api/queryFeeItem" && !params.GetChildValue("expense_type").empty())
        return store_replies::RowsReply(
            store.Query(kFeeItemRecords, {{"expense_type", {params.GetChildValue("expense_type")}}}),
            store_replies::NumberOf(params, "offset"), store_replies::NumberOf(params, "rows"));
    if (path == "/api/queryFeeItem" &&
        (params.FindChild("expense_type_id") != nullptr || !params.GetChildValue("id").empty()))
        return ListFeeItems(store, params);
    // Every other reader (the start-up, the claim forms) is offered the names in use and the items
    // of the claims' expense kinds ("expense_type"; an expense type's own items are its manager's),
    // a page at a time.
    if (path == "/api/queryFeeName") {
        // The state asked for, as sent (the start-up asks for "0"); asked for none, those not disabled.
        const CAPPParamItem* state = params.FindChild("is_deactive");
        return store.ListReply(kFeeNameRecords,
                               {{"is_deactive", state != nullptr ? std::vector<std::string>{state->value}
                                                                 : std::vector<std::string>{"0", ""}}},
                               store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (path == "/api/queryFeeItem") {
        std::vector<Record> rows = store.Query(kFeeItemRecords, {});
        std::erase_if(rows, [](const Record& row) { return Field(row, "expense_type").empty(); });
        return store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"),
                                        store_replies::NumberOf(params, "rows"));
    }
    if (path == "/api/insertFeeItem")
        return InsertFeeItem(store, params);
    if (path == "/api/deleteFeeItem")
        return DeleteNamed(store, kFeeItemRecords, params);
    return {};
}

std::vector<FakeRecordStore::Record> FeeNameRows(FakeRecordStore& store)
{
    return store.Query(kFeeNameRecords, {});
}

std::vector<FakeRecordStore::Record> OrderFeeRows(FakeRecordStore& store)
{
    return store.Query(kOrderFeeConfigRecords, {});
}

std::vector<FakeRecordStore::Record> FeeItemRows(FakeRecordStore& store)
{
    return store.Query(kFeeItemRecords, {});
}
