#include "tests/support/FakeServiceFrontWarehouses.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

// The service's own refusal of a save it cannot take (a code held already, a kind mismatch).
std::string FrontRefused(const char* message)
{
    return FakeRecordStore::Refusal("1", Wire(message));
}

// The stored records whose fields hold what the query asks (exact for ids and codes of a kind, a
// part of the text for the others), one page of them.
std::string FrontListAnswer(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                            std::initializer_list<const char*> exact,
                            std::initializer_list<const char*> partial)
{
    std::vector<Record> passing;
    for (const Record& row : store.Query(table, {})) {
        bool passes = true;
        for (const char* field : exact)
            passes = passes && store_replies::Matches(row, params, field);
        for (const char* field : partial)
            passes = passes && store_replies::Matches(row, params, field, false);
        if (passes)
            passing.push_back(row);
    }
    return store_replies::ListOf(store, passing, params);
}

Record FrontFieldsOf(const CAPPParamItem& item)
{
    Record row;
    for (const auto& field : item.children)
        if (field->children.empty())
            row[field->name] = field->value;
    return row;
}

std::unique_ptr<CAPPParamItem> FrontNodeOf(const Record& row)
{
    auto node = std::make_unique<CAPPParamItem>();
    for (const auto& [field, value] : row)
        node->AddChild(field, value);
    return node;
}

bool FrontHolds(FakeRecordStore& store, const StoreTable& table, const char* field, const std::string& value)
{
    return !value.empty() && !store.Query(table, {{field, {value}}}, 0, 1).empty();
}

bool FrontIsImport(const CAPPParamItem& params)
{
    const CAPPParamItem* first = store_replies::FirstItem(params);
    return first != nullptr && first->GetChildValue("is_import") == "1";
}

// Rows of an Excel import join the list; each is answered by its "iseq". A row whose key the
// store holds already, or that lacks a field the record needs, is refused with the message.
std::string FrontImportRows(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                            const char* key, const char* duplicate)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answers = reply.AddArray("items");
    for (const auto& posted : params.FindChild("items")->children) {
        Record row = FrontFieldsOf(*posted);
        CAPPParamItem* answer = answers->AddObject("item");
        answer->AddChild("iseq", Field(row, "iseq"));
        for (const char* importOnly : {"iseq", "is_import", "import_batch", "id"})
            row.erase(importOnly);
        std::string refusal;
        if (key != nullptr && FrontHolds(store, table, key, Field(row, key))) {
            answer->AddChild("error_code", "1");
            answer->AddChild("msg", Wire(duplicate));
            continue;
        }
        const auto stored = store.Insert(table, *FrontNodeOf(row), &refusal);
        if (!stored) {
            CAPPParamItem refused;
            (void)ParseJsonText(&refused, refusal.c_str(), static_cast<int>(refusal.size()));
            answer->AddChild("error_code", "1");
            answer->AddChild("msg", refused.GetChildValue("msg"));
            continue;
        }
        answer->AddChild("error_code", "0");
        answer->AddChild("id", Field(*stored, "id"));
    }
    return reply.ToJson();
}

// The form's fields are written; the state and the time it was made stay the service's. A code
// held by another front warehouse is refused.
std::string SaveFront(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kWmsFrontRecords, "items");
    Record fields = FrontFieldsOf(*posted);
    const std::string id = Field(fields, "id");
    for (const char* kept : {"id", "wms_front_state", "created_time"})
        fields.erase(kept);
    for (const char* needed : {"front_number", "front_name"})
        if (Field(fields, needed).empty())
            return FakeRecordStore::MissingField(kWmsFrontRecords, needed);
    const std::vector<Record> same =
        store.Query(kWmsFrontRecords, {{"front_number", {Field(fields, "front_number")}}});
    if (insert) {
        if (!same.empty())
            return FrontRefused("前置仓编码已存在");
        fields["created_time"] = "2026-12-20 09:00:00";
        std::string refusal;
        const auto stored = store.Insert(kWmsFrontRecords, *FrontNodeOf(fields), &refusal);
        return stored ? store_replies::RecordsReply(store, {*stored}) : refusal;
    }
    if (!store.Find(kWmsFrontRecords, id))
        return FakeRecordStore::UnknownRecord(kWmsFrontRecords, id);
    if (!same.empty() && Field(same.front(), "id") != id)
        return FrontRefused("前置仓编码已存在");
    (void)store.Update(kWmsFrontRecords, id, fields);
    return store_replies::RecordsReply(store, {*store.Find(kWmsFrontRecords, id)});
}

// The ids named go, all of them or none: an unknown one, or one the rule keeps, refuses the
// request. The reply names them as deleted.
template <class MayGo>
std::string FrontDeleteRows(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                            MayGo mayGo)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids) {
        const auto held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (!mayGo(*held))
            return FakeRecordStore::OutOfOrder(table, id);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const std::string& id : ids) {
        (void)store.Remove(table, id);
        CAPPParamItem* deleted = answered->AddObject("item");
        deleted->AddChild("id", id);
        deleted->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

struct PalletKind {
    const char* path;
    const char* word;
    const char* code;
};

constexpr PalletKind kPalletKinds[] = {
    {"/api/inWMSPallet", "in", "1"},         {"/api/outWMSPallet", "out", "2"},
    {"/api/returnWMSPallet", "return", "3"}, {"/api/sellWMSPallet", "sell", "4"},
    {"/api/scrapWMSPallet", "scrap", "5"},
};

bool FrontIsWholePositive(const std::string& text)
{
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos &&
           std::atoi(text.c_str()) > 0;
}

// One pallet operation recorded: the warehouse's pallets change by its quantity. The answer
// carries no record, as the service's does not.
std::string FrontRecordPalletOp(FakeRecordStore& store, const PalletKind& kind, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kWmsPalletOpRecords, "items");
    if (posted->GetChildValue("op_type") != kind.word)
        return FrontRefused("操作类型不符");
    const std::string quantity = posted->GetChildValue("quantity");
    if (!FrontIsWholePositive(quantity))
        return FrontRefused("托盘数量必须大于0");
    const std::string warehouse = posted->GetChildValue("warehouse_id");
    if (!FrontIsWholePositive(warehouse))
        return FrontRefused("请选择仓库");
    const Record op{{"op_date", "2026-12-20"},
                    {"warehouse_id", warehouse},
                    {"warehouse_name", posted->GetChildValue("warehouse_name")},
                    {"order_number", ""},
                    {"op_type", kind.code},
                    {"quantity", quantity},
                    {"op_name", Wire("王晓明")},
                    {"remark", ""},
                    {"created_time", "2026-12-20 10:00:00"}};
    std::string refusal;
    return store.Insert(kWmsPalletOpRecords, *FrontNodeOf(op), &refusal) ? R"({"code":"0","msg":"ok"})"
                                                                         : refusal;
}

std::string FrontListPalletOps(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    const std::string warehouse = params.GetChildValue("warehouse_name");
    CAPPParamItem filters;
    for (const char* name : {"id", "op_type"})
        filters.AddChild(name, params.GetChildValue(name));
    filters.AddChild("order_number", params.GetChildValue("number"));
    std::vector<Record> rows;
    for (const Record& row : store.Query(kWmsPalletOpRecords, {})) {
        const std::string date = Field(row, "op_date");
        if (!from.empty() && date < from.substr(0, 10))
            continue;
        if (!to.empty() && date > to.substr(0, 10))
            continue;
        // The warehouse combo sends the warehouse's id under its name.
        if (!warehouse.empty() && Field(row, "warehouse_id") != warehouse &&
            Field(row, "warehouse_name") != warehouse)
            continue;
        if (store_replies::Matches(row, filters, "id") && store_replies::Matches(row, filters, "op_type") &&
            store_replies::Matches(row, filters, "order_number", false))
            rows.push_back(row);
    }
    return store_replies::ListOf(store, rows, params);
}

// The daily settlement stock worked out again from a day on: the service wants a date.
std::string FrontRefreshDayStock(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    const std::string start = posted != nullptr ? posted->GetChildValue("rz_start_date") : std::string();
    if (start.size() != 10 || start[4] != '-' || start[7] != '-')
        return FrontRefused("请选择起始日期");
    std::string refusal;
    return store.Insert(kWmsDayStockRefreshRecords, *FrontNodeOf({{"rz_start_date", start}}), &refusal)
               ? R"({"code":"0","msg":"ok"})"
               : refusal;
}

// One stock row by its id, as the unpack dialog reads its source.
std::string FrontStockRowById(FakeRecordStore& store, const std::string& id)
{
    const auto row = store.Find(kStockRecords, id);
    const CAPPParamItem wholePage;
    return store_replies::ListOf(store, row ? std::vector<Record>{*row} : std::vector<Record>{}, wholePage);
}

} // namespace

FrontWarehouseRow WmsFrontRow(FakeRecordStore& store, const std::string& frontNumber)
{
    const std::vector<Record> rows = store.Query(kWmsFrontRecords, {{"front_number", {frontNumber}}}, 0, 1);
    return rows.empty() ? FrontWarehouseRow{} : rows.front();
}

std::vector<FrontWarehouseRow> WmsFrontRows(FakeRecordStore& store)
{
    return store.Query(kWmsFrontRecords, {});
}

std::vector<FrontWarehouseRow> WmsPalletOpRows(FakeRecordStore& store)
{
    return store.Query(kWmsPalletOpRecords, {});
}

std::vector<std::string> WmsDayStockRefreshes(FakeRecordStore& store)
{
    std::vector<std::string> days;
    for (const Record& row : store.Query(kWmsDayStockRefreshRecords, {}))
        days.push_back(Field(row, "rz_start_date"));
    return days;
}

std::string FrontWarehousesAnswer(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    if (path == "/api/queryWMSLocationStock") {
        const std::string id = params.GetChildValue("id");
        return FrontIsWholePositive(id) ? FrontStockRowById(store, id) : std::string();
    }
    if (path == "/api/queryWMSFront")
        return FrontListAnswer(store, kWmsFrontRecords, params, {"id"},
                               {"front_number", "front_name", "head"});
    if (path == "/api/insertWMSFront" && FrontIsImport(params))
        return FrontImportRows(store, kWmsFrontRecords, params, "front_number", "前置仓编码已存在");
    if (path == "/api/insertWMSFront" || path == "/api/updateWMSFront")
        return SaveFront(store, params, path == "/api/insertWMSFront");
    if (path == "/api/deleteWMSFront")
        return FrontDeleteRows(store, kWmsFrontRecords, params,
                               [](const Record& row) { return Field(row, "wms_front_state") != "enabled"; });
    if (path == "/api/queryWMSFrontStock")
        return FrontListAnswer(store, kWmsFrontStockRecords, params, {"id"},
                               {"front_name", "front_number", "name", "number"});
    if (path == "/api/insertWMSFrontStock" && FrontIsImport(params))
        return FrontImportRows(store, kWmsFrontStockRecords, params, nullptr, "");
    for (const PalletKind& kind : kPalletKinds)
        if (path == kind.path)
            return FrontRecordPalletOp(store, kind, params);
    if (path == "/api/queryWMSPalletOp")
        return FrontListPalletOps(store, params);
    if (path == "/api/invalidWMSPalletOp") {
        static const StoreStep invalidation{"/api/invalidWMSPalletOp", &kWmsPalletOpRecords, {"0"}, "1"};
        return store.Apply(invalidation, params);
    }
    if (path == "/api/deleteWMSPalletOp")
        return FrontDeleteRows(store, kWmsPalletOpRecords, params, [](const Record&) { return true; });
    if (path == "/api/queryWMSSalesOrder")
        return FrontListAnswer(store, kWmsSalesOrderRecords, params,
                               {"id", "warehouse_id", "wms_sales_order_state"}, {});
    if (path == "/api/updateDayStock")
        return FrontRefreshDayStock(store, params);
    return {};
}
