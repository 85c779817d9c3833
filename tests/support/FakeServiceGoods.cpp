// The service's warehouse master data (FakeGoodsShelf.h): goods and their categories, listed,
// saved, flagged and deleted as the goods pages ask.

#include "tests/support/FakeGoodsShelf.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

struct TablePaths {
    const char* table;
    const char* query;
    const char* insert;
    const char* update;
    const char* remove;
    // Parameters compared whole, and those a record only has to contain.
    std::vector<std::string> exact;
    std::vector<std::string> contains;
};

const TablePaths kTables[] = {
    {"WMS_GOODS", "/api/queryWMSGoods", "/api/insertWMSGoods", "/api/updateWMSGoods", "/api/deleteWMSGoods",
     {"id", "customer_id", "is_off", "is_hold"}, {"customer_name", "name", "number"}},
    {"WMS_GOODS_CLASSIFY", "/api/queryItemClassify", "/api/insertItemClassify", "/api/updateItemClassify",
     "/api/deleteItemClassify", {"id"}, {}},
    {"WMS_LOCATION", "/api/queryWMSLocation", "/api/insertWMSLocation", "/api/updateWMSLocation",
     "/api/deleteWMSLocation", {"id", "warehouse_id", "is_empty", "locator_type"}, {"code"}},
    {"WAREHOUSE", "/api/queryWarehouse", "/api/insertWarehouse", "/api/updateWarehouse", "/api/deleteWarehouse",
     {"id", "warehouse_type"}, {"name"}},
    {"WMS_WAREHOUSE_RELATE_USER", "/api/queryWarehouseUser", "/api/addWarehouseUser", "",
     "/api/deleteWarehouseUser", {"warehouse_id"}, {}},
};

struct FlagPath {
    const char* path;
    const char* table;
    const char* field;
    const char* value;
};

constexpr FlagPath kFlags[] = {
    {"/api/upperWMSGoods", "WMS_GOODS", "is_off", "0"},
    {"/api/offWMSGoods", "WMS_GOODS", "is_off", "1"},
    {"/api/holdWMSGoods", "WMS_GOODS", "is_hold", "1"},
    {"/api/releaseWMSGoods", "WMS_GOODS", "is_hold", "0"},
    {"/api/holdWMSLocation", "WMS_LOCATION", "wms_location_state", "hold"},
    {"/api/releaseWMSLocation", "WMS_LOCATION", "wms_location_state", "empty"},
    {"/api/disableWarehouse", "WAREHOUSE", "is_deactive", "1"},
    {"/api/enableWarehouse", "WAREHOUSE", "is_deactive", "0"},
};

int NumberParam(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return nullptr;
    return items->children.front().get();
}

void AddRow(CAPPParamItem& items, const FakeService::GoodsShelf::Row& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string Reply(const std::vector<FakeService::GoodsShelf::Row>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& row : rows)
        AddRow(*items, row);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

std::string FieldOf(const FakeService::GoodsShelf::Row& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

// Stock on it, goods promised to it or waiting to be picked from it.
bool LocationInUse(const FakeService::GoodsShelf::Row& row)
{
    const std::string state = FieldOf(row, "wms_location_state");
    return state == "stock" || state == "reserved" || state == "waiting_pickup";
}

bool HasLocations(const std::vector<FakeService::GoodsShelf::Row>& locations, const std::string& warehouseId)
{
    return std::any_of(locations.begin(), locations.end(),
                       [&](const FakeService::GoodsShelf::Row& row) { return FieldOf(row, "warehouse_id") == warehouseId; });
}

// The service's refusal; the message is written in GBK here and goes out in UTF-8.
std::string Refusal(const std::string& gbkMessage)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", platform::GbkToUtf8String(gbkMessage));
    return reply.ToJson();
}

} // namespace

FakeService::GoodsShelf::GoodsShelf()
{
    Load("WMS_GOODS", "api_queryWMSGoods.json");
    Load("WMS_GOODS", "wms_goods_master.json");
    Load("WMS_GOODS_CLASSIFY", "api_queryItemClassify.json");
    Load("WMS_LOCATION", "wms_locations.json");
    Load("WAREHOUSE", "wms_warehouses.json");
    Load("WMS_WAREHOUSE_RELATE_USER", "wms_warehouse_users.json");
    Load("ACCOUNT", "api_queryAccount.json");
}

void FakeService::GoodsShelf::Load(const std::string& table, const std::string& fixture)
{
    const std::string text = FakeService::FixtureText(fixture);
    CAPPParamItem all;
    if (!ParseJsonText(&all, text.c_str(), static_cast<int>(text.size())))
        return;
    const CAPPParamItem* items = all.FindChild("items");
    if (items == nullptr)
        return;
    for (const auto& item : items->children) {
        Row row;
        for (const auto& field : item->children)
            row[field->name] = field->value;
        m_tables[table].push_back(std::move(row));
    }
}

std::string FakeService::GoodsShelf::Answer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path == "/api/setWMSLocationZone")
        return SetZone(params);
    for (const FlagPath& flag : kFlags) {
        if (path == flag.path)
            return SetFlag(flag.table, params, flag.field, flag.value);
    }
    for (const TablePaths& table : kTables) {
        if (path == table.query)
            return Query(table.table, params);
        if (path == table.insert)
            return Insert(table.table, params);
        if (*table.update != '\0' && path == table.update)
            return Update(table.table, params);
        if (path == table.remove)
            return Remove(table.table, params);
    }
    return {};
}

std::string FakeService::GoodsShelf::Query(const std::string& table, const CAPPParamItem& params) const
{
    const TablePaths* paths = nullptr;
    for (const TablePaths& candidate : kTables) {
        if (table == candidate.table)
            paths = &candidate;
    }
    const auto found = m_tables.find(table);
    std::vector<Row> kept;
    if (found != m_tables.end() && paths != nullptr) {
        for (const Row& row : found->second) {
            bool keep = true;
            for (const std::string& field : paths->exact) {
                const std::string wanted = params.GetChildValue(field.c_str());
                // "2" stands for both states of a flag.
                if (!wanted.empty() && !(wanted == "2" && field.rfind("is_", 0) == 0) && FieldOf(row, field) != wanted)
                    keep = false;
            }
            for (const std::string& field : paths->contains) {
                const std::string wanted = params.GetChildValue(field.c_str());
                if (!wanted.empty() && FieldOf(row, field).find(wanted) == std::string::npos)
                    keep = false;
            }
            if (keep)
                kept.push_back(row);
        }
    }
    const int offset = std::max(0, NumberParam(params, "offset"));
    const int rows = NumberParam(params, "rows") > 0 ? NumberParam(params, "rows") : 40;
    std::vector<Row> page;
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows); ++n)
        page.push_back(kept[n]);
    return Reply(page, offset, kept.size());
}

std::string FakeService::GoodsShelf::Insert(const std::string& table, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"nothing to save"})";
    // Every posted item is one new record (a block of locations comes in one request).
    std::vector<Row> inserted;
    for (const auto& posted : items->children) {
        Row row;
        for (const auto& field : posted->children) {
            if (field->children.empty())
                row[field->name] = field->value;
        }
        row["id"] = std::to_string(m_nextId++);
        if (table == "WMS_GOODS") {
            row.emplace("is_off", "0");
            row.emplace("is_hold", "0");
        } else if (table == "WMS_LOCATION") {
            row.emplace("wms_location_state", "empty");
            row.emplace("is_empty", "1");
        } else if (table == "WAREHOUSE") {
            row.emplace("is_deactive", "0");
        } else if (table == "WMS_WAREHOUSE_RELATE_USER") {
            // The service names the warehouse and the account's employee in the new row.
            for (const Row& warehouse : m_tables["WAREHOUSE"]) {
                if (FieldOf(warehouse, "id") == FieldOf(row, "warehouse_id"))
                    row["warehouse_name"] = FieldOf(warehouse, "name");
            }
            for (const Row& account : m_tables["ACCOUNT"]) {
                if (FieldOf(account, "username") == FieldOf(row, "username"))
                    row["employee_name"] = FieldOf(account, "name");
            }
        }
        m_tables[table].push_back(row);
        inserted.push_back(std::move(row));
    }
    return Reply(inserted, 0, inserted.size());
}

std::string FakeService::GoodsShelf::SetZone(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no location"})";
    std::vector<Row> changed;
    for (const auto& item : items->children) {
        for (Row& row : m_tables["WMS_LOCATION"]) {
            if (FieldOf(row, "id") != item->GetChildValue("id"))
                continue;
            row["region"] = item->GetChildValue("region");
            changed.push_back(row);
        }
    }
    return Reply(changed, 0, changed.size());
}

std::string FakeService::GoodsShelf::Update(const std::string& table, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = FirstItem(params);
    if (posted == nullptr)
        return R"({"code":"400","msg":"nothing to save"})";
    const std::string id = posted->GetChildValue("id");
    for (Row& row : m_tables[table]) {
        if (FieldOf(row, "id") != id)
            continue;
        for (const auto& field : posted->children) {
            if (field->children.empty())
                row[field->name] = field->value;
        }
        return Reply({row}, 0, 1);
    }
    return R"({"code":"404","msg":"no such record"})";
}

std::string FakeService::GoodsShelf::Remove(const std::string& table, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"nothing to delete"})";
    std::vector<Row>& rows = m_tables[table];
    // As the service does: a location that holds or awaits goods, or a warehouse that still has
    // locations, is not deleted, and then nothing of the request is.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return FieldOf(row, "id") == id; });
        if (found == rows.end())
            continue;
        if (table == "WMS_LOCATION" && LocationInUse(*found))
            return Refusal("库位" + FieldOf(*found, "code") + "上还有货物，不能删除");
        if (table == "WAREHOUSE" && HasLocations(m_tables["WMS_LOCATION"], id))
            return Refusal("仓库" + FieldOf(*found, "code") + "下还有库位，不能删除");
    }
    std::vector<Row> removed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return FieldOf(row, "id") == id; });
        if (found == rows.end())
            continue;
        // The service marks each deleted record, which is what takes its row off a list.
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
        rows.erase(found);
    }
    return Reply(removed, 0, removed.size());
}

std::string FakeService::GoodsShelf::SetFlag(const std::string& table, const CAPPParamItem& params,
                                             const char* field, const char* value)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no goods"})";
    std::vector<Row> changed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        for (Row& row : m_tables[table]) {
            if (FieldOf(row, "id") != id)
                continue;
            row[field] = value;
            changed.push_back(row);
        }
    }
    return Reply(changed, 0, changed.size());
}

FakeService::GoodsShelf::Row FakeService::GoodsShelf::Find(const std::string& table, const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tables.find(table);
    if (found != m_tables.end()) {
        for (const Row& row : found->second) {
            if (FieldOf(row, "id") == id)
                return row;
        }
    }
    return {};
}

std::vector<FakeService::GoodsShelf::Row> FakeService::GoodsShelf::FindAll(const std::string& table,
                                                                           const std::string& field,
                                                                           const std::string& value) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Row> rows;
    const auto found = m_tables.find(table);
    if (found != m_tables.end()) {
        for (const Row& row : found->second) {
            if (FieldOf(row, field) == value)
                rows.push_back(row);
        }
    }
    return rows;
}

size_t FakeService::GoodsShelf::Count(const std::string& table) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tables.find(table);
    return found != m_tables.end() ? found->second.size() : 0;
}

FakeService::GoodsShelf& FakeService::Goods()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_goodsShelf)
        m_goodsShelf = std::make_shared<GoodsShelf>();
    return *m_goodsShelf;
}

std::string FakeService::GoodsAnswer(const std::string& path, const CAPPParamItem& params)
{
    return Goods().Answer(path, params);
}
