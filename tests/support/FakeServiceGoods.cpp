// The service's warehouse master data in the record store: goods and their categories,
// locations, warehouses and their staff, listed, saved, flagged and deleted as the goods pages
// ask; a request naming a record the store does not hold, or a new record without the field it
// needs, is refused whole.

#include "tests/support/FakeServiceGoods.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceWmsPlaces.h"
#include "tests/support/StoreReplies.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <string>

namespace
{

using store_replies::Field;
using Row = FakeRecordStore::Record;

// Ties one table name to its store table, its four request paths and the parameters its query
// filters by. An empty update path means the table has no update request.
struct TablePaths {
    const char* table; // as the program's requests and the tests name it
    const StoreTable* records;
    const char* query;
    const char* insert;
    const char* update;
    const char* remove;
    // Parameters compared whole, and those a record only has to contain.
    std::vector<std::string> exact;
    // These match by plain substring: a sent name "box" keeps a record whose name is "big box".
    std::vector<std::string> contains;
};

// The dispatcher and PathsOf both walk this list, so a new table gets its list, insert, update and
// delete answers from one more entry here.
const TablePaths kTables[] = {
    {"WMS_GOODS",
     &kWmsGoodsRecords,
     "/api/queryWMSGoods",
     "/api/insertWMSGoods",
     "/api/updateWMSGoods",
     "/api/deleteWMSGoods",
     {"id", "customer_id", "is_off", "is_hold"},
     {"customer_name", "name", "number"}},
    {"WMS_GOODS_CLASSIFY",
     &kWmsGoodsClassifyRecords,
     "/api/queryItemClassify",
     "/api/insertItemClassify",
     "/api/updateItemClassify",
     "/api/deleteItemClassify",
     {"id"},
     {}},
    {"WMS_LOCATION",
     &kWmsLocationRecords,
     "/api/queryWMSLocation",
     "/api/insertWMSLocation",
     "/api/updateWMSLocation",
     "/api/deleteWMSLocation",
     {"id", "warehouse_id", "is_empty", "locator_type"},
     {"code"}},
    {"WAREHOUSE",
     &kWarehouseRecords,
     "/api/queryWarehouse",
     "/api/insertWarehouse",
     "/api/updateWarehouse",
     "/api/deleteWarehouse",
     {"id", "warehouse_type"},
     {"name"}},
    {"WMS_WAREHOUSE_RELATE_USER",
     &kWarehouseUserRecords,
     "/api/queryWarehouseUser",
     "/api/addWarehouseUser",
     "",
     "/api/deleteWarehouseUser",
     {"warehouse_id"},
     {}},
};

// A request path that sets one fixed value in one field of the records it names; MasterSetFlag
// does the work with the values given here.
struct FlagPath {
    const char* path;
    const StoreTable* records;
    const char* field;
    const char* value;
};

// The paths come in pairs writing opposite values to the same field, so repeating a request leaves
// the field as it was.
const FlagPath kFlags[] = {
    {"/api/upperWMSGoods", &kWmsGoodsRecords, "is_off", "0"},
    {"/api/offWMSGoods", &kWmsGoodsRecords, "is_off", "1"},
    {"/api/holdWMSGoods", &kWmsGoodsRecords, "is_hold", "1"},
    {"/api/releaseWMSGoods", &kWmsGoodsRecords, "is_hold", "0"},
    {"/api/holdWMSLocation", &kWmsLocationRecords, "wms_location_state", "hold"},
    {"/api/releaseWMSLocation", &kWmsLocationRecords, "wms_location_state", "empty"},
    {"/api/disableWarehouse", &kWarehouseRecords, "is_deactive", "1"},
    {"/api/enableWarehouse", &kWarehouseRecords, "is_deactive", "0"},
};

// What a new record of the table starts with when the request leaves it out.
struct InsertDefault {
    // Compared by address with the table being inserted into, so it has to point at the same
    // StoreTable object that kTables uses.
    const StoreTable* records;
    const char* field;
    const char* value;
};

// A value the request does send wins: a location posted with is_empty "0" keeps it, one posted
// without it or with an empty one gets "1".
const InsertDefault kDefaults[] = {
    {&kWmsGoodsRecords, "is_off", "0"},
    {&kWmsGoodsRecords, "is_hold", "0"},
    {&kWmsLocationRecords, "wms_location_state", "empty"},
    {&kWmsLocationRecords, "is_empty", "1"},
    {&kWarehouseRecords, "is_deactive", "0"},
};

// Null for a name not in the list. The Master functions use the result unchecked because the
// dispatcher passes names taken from kTables itself; the lookups by name at the end of the file
// test it, as their callers choose the name.
const TablePaths* PathsOf(const std::string& table)
{
    for (const TablePaths& paths : kTables)
        if (table == paths.table)
            return &paths;
    return nullptr;
}

// Stock on it, goods promised to it or waiting to be picked from it.
bool LocationInUse(const Row& row)
{
    // Other states, such as "empty" and "hold", do not stop a location from being deleted.
    const std::string state = Field(row, "wms_location_state");
    return state == "stock" || state == "reserved" || state == "waiting_pickup";
}

// The service's refusal; the message is written in GBK here and goes out in UTF-8.
std::string MasterRefusal(const std::string& gbkMessage)
{
    // Callers that put a stored field into the message convert it from UTF-8 to GBK first, so the
    // whole text is in one encoding when it is converted here.
    return FakeRecordStore::Refusal("400", platform::GbkToUtf8String(gbkMessage));
}

// The plain fields of a posted record.
Row PlainFields(const CAPPParamItem& posted)
{
    // A node with children is a nested list and is left out; a childless node is kept even when
    // its value is empty. If a name comes twice, the later value stays.
    Row row;
    for (const auto& field : posted.children)
        if (field->children.empty())
            row[field->name] = field->value;
    return row;
}

// The reverse of PlainFields, needed because the store's Insert takes a parameter node and not a
// row.
void WriteFields(const Row& row, CAPPParamItem& node)
{
    for (const auto& [field, value] : row)
        node.AddChild(field, value);
}

// The employee an account works as: the staff member the account page bound it to, else the
// person the account itself names. Null for an account the service does not hold.
std::optional<std::string> EmployeeOf(FakeRecordStore& store, const std::string& username)
{
    // One row is enough, since the username identifies the account. An empty username gives null
    // whatever the query found.
    const std::vector<Row> accounts = store.Query(kAccountRecords, {{"username", {username}}}, 0, 1);
    if (username.empty() || accounts.empty())
        return std::nullopt;
    const std::string bound = Field(accounts.front(), "employee_name");
    return bound.empty() ? Field(accounts.front(), "name") : bound;
}

// Reads the whole table and filters it here, because the conditions mix whole and partial
// comparison. A row has to pass every condition the request sends.
std::string MasterQuery(FakeRecordStore& store, const std::string& table, const CAPPParamItem& params)
{
    const TablePaths* paths = PathsOf(table);
    std::vector<Row> kept;
    for (const Row& row : store.Query(*paths->records, {})) {
        bool keep = true;
        // The "2" exception covers just the names starting with "is_": is_off "2" lists goods of
        // both states, while customer_id "2" is still compared as an ordinary id.
        for (const std::string& field : paths->exact) {
            // An absent or empty parameter sets no condition, so a request without filters keeps
            // the whole table.
            const std::string wanted = params.GetChildValue(field.c_str());
            // "2" stands for both states of a flag.
            if (!wanted.empty() && !(wanted == "2" && field.rfind("is_", 0) == 0) &&
                Field(row, field.c_str()) != wanted)
                keep = false;
        }
        for (const std::string& field : paths->contains) {
            const std::string wanted = params.GetChildValue(field.c_str());
            if (!wanted.empty() && Field(row, field.c_str()).find(wanted) == std::string::npos)
                keep = false;
        }
        if (keep)
            kept.push_back(row);
    }
    return store_replies::ListOf(store, kept, params);
}

// Works in two passes: the first checks and completes the rows in memory, the second stores them.
// A refusal can come only from the first pass, so it leaves the store untouched.
std::string MasterInsert(FakeRecordStore& store, const std::string& table, const CAPPParamItem& params)
{
    const TablePaths* paths = PathsOf(table);
    const StoreTable& records = *paths->records;
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(records, "items");
    // Every posted item is one new record (a block of locations comes in one request); one
    // lacking what the record needs refuses them all.
    std::vector<Row> made;
    // With three posted locations of which the last lacks a required field, the function returns
    // here and the first two are not stored either.
    for (const auto& posted : items->children) {
        Row row = PlainFields(*posted);
        // A posted id is dropped so that the request cannot choose the id of a new record.
        row.erase("id");
        for (const char* field : records.required)
            if (Field(row, field).empty())
                return FakeRecordStore::MissingField(records, field);
        // Runs after the required check, so a default does not make up for a required field that
        // was left out.
        for (const InsertDefault& given : kDefaults)
            if (given.records == &records && Field(row, given.field).empty())
                row[given.field] = given.value;
        // Tables are told apart by the address of their StoreTable, not by name.
        if (&records == &kWarehouseUserRecords) {
            // The service names the warehouse and the account's employee in the new row.
            const std::optional<Row> warehouse = store.Find(kWarehouseRecords, Field(row, "warehouse_id"));
            if (!warehouse)
                return FakeRecordStore::UnknownRecord(kWarehouseRecords, Field(row, "warehouse_id"));
            const std::optional<std::string> employee = EmployeeOf(store, Field(row, "username"));
            if (!employee)
                return FakeRecordStore::UnknownRecord(kAccountRecords, Field(row, "username"));
            // Both names are taken from the warehouse and account records and replace whatever the
            // request sent for them.
            row["warehouse_name"] = Field(*warehouse, "name");
            row["employee_name"] = *employee;
        }
        made.push_back(std::move(row));
    }
    std::vector<Row> inserted;
    for (const Row& row : made) {
        CAPPParamItem node;
        WriteFields(row, node);
        // The row handed back by the store is used from here on, since it is the stored form; a
        // row for which Insert returns nothing is left out of the reply.
        if (std::optional<Row> stored = store.Insert(records, node)) {
            // Locations have a further record of their places, which is brought into line after a
            // location is inserted, updated or given a zone.
            if (&records == &kWmsLocationRecords)
                KeepLocationPlaces(store, *stored);
            inserted.push_back(std::move(*stored));
        }
    }
    return store_replies::ListOf(store, inserted, CAPPParamItem());
}

// Sets the region of several locations at once, each item carrying its own id and region.
std::string MasterSetZone(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kWmsLocationRecords, "items");
    // The ids are all looked up before the first update, so one unknown id refuses the request
    // with no location changed.
    for (const auto& item : items->children)
        if (!store.Find(kWmsLocationRecords, item->GetChildValue("id")))
            return FakeRecordStore::UnknownRecord(kWmsLocationRecords, item->GetChildValue("id"));
    std::vector<Row> changed;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        (void)store.Update(kWmsLocationRecords, id, Row{{"region", item->GetChildValue("region")}});
        // Read back after the update so the reply shows the record as stored. The dereference
        // relies on the id check above.
        changed.push_back(*store.Find(kWmsLocationRecords, id));
        KeepLocationPlaces(store, changed.back());
    }
    return store_replies::ListOf(store, changed, CAPPParamItem());
}

// Unlike insert, this changes one record per request: only the first posted item is read.
std::string MasterUpdate(FakeRecordStore& store, const std::string& table, const CAPPParamItem& params)
{
    const StoreTable& records = *PathsOf(table)->records;
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(records, "items");
    const std::string id = posted->GetChildValue("id");
    // The update doubles as the existence check; when it reports failure the id is answered as
    // unknown.
    if (!store.Update(records, id, PlainFields(*posted)))
        return FakeRecordStore::UnknownRecord(records, id);
    if (&records == &kWmsLocationRecords)
        KeepLocationPlaces(store, *store.Find(records, id));
    return store_replies::ListOf(store, {*store.Find(records, id)}, CAPPParamItem());
}

// Goes over the ids twice, first to look for a reason to refuse and then to delete, so a blocked
// record in the middle of the list leaves the earlier ones in place.
std::string MasterRemove(FakeRecordStore& store, const std::string& table, const CAPPParamItem& params)
{
    const StoreTable& records = *PathsOf(table)->records;
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(records, "items");
    // As the service does: a location that holds or awaits goods, or a warehouse that still has
    // locations, is not deleted, and then nothing of the request is.
    for (const std::string& id : store_replies::SentIds(params)) {
        // The record is fetched and not merely tested, because the refusal messages below quote
        // its code.
        const std::optional<Row> held = store.Find(records, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(records, id);
        if (&records == &kWmsLocationRecords && LocationInUse(*held))
            return MasterRefusal("库位" + platform::Utf8ToGbkString(Field(*held, "code")) +
                                 "上还有货物，不能删除");
        // One location is enough to block the warehouse, so the query asks for a single row.
        if (&records == &kWarehouseRecords &&
            !store.Query(kWmsLocationRecords, {{"warehouse_id", {id}}}, 0, 1).empty())
            return MasterRefusal("仓库" + platform::Utf8ToGbkString(Field(*held, "code")) +
                                 "下还有库位，不能删除");
    }
    std::vector<Row> removed;
    for (const std::string& id : store_replies::SentIds(params)) {
        // The service marks each deleted record, which is what takes its row off a list.
        if (store.Remove(records, id))
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::ListOf(store, removed, CAPPParamItem());
}

// Shared by the paths of kFlags. Holding goods 5 and 9 sets is_hold to "1" on both; if 9 is
// unknown, 5 stays as it was.
std::string MasterSetFlag(FakeRecordStore& store, const StoreTable& records, const CAPPParamItem& params,
                          const char* field, const char* value)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(records, "items");
    for (const std::string& id : ids)
        if (!store.Find(records, id))
            return FakeRecordStore::UnknownRecord(records, id);
    // Reached only when the ids have all been found, which is what makes the dereference of Find
    // below valid.
    std::vector<Row> changed;
    for (const std::string& id : ids) {
        (void)store.Update(records, id, Row{{field, value}});
        changed.push_back(*store.Find(records, id));
    }
    return store_replies::ListOf(store, changed, CAPPParamItem());
}

} // namespace

// Compares the path with the zone request, then the flags, then the tables, and passes the request
// to the first match. An empty string tells the caller that the path belongs to someone else.
std::string WmsMasterAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/setWMSLocationZone")
        return MasterSetZone(store, params);
    for (const FlagPath& flag : kFlags) {
        if (path == flag.path)
            return MasterSetFlag(store, *flag.records, params, flag.field, flag.value);
    }
    for (const TablePaths& table : kTables) {
        if (path == table.query)
            return MasterQuery(store, table.table, params);
        if (path == table.insert)
            return MasterInsert(store, table.table, params);
        // The staff table has an empty update path; the first test keeps an empty request path
        // from matching it.
        if (*table.update != '\0' && path == table.update)
            return MasterUpdate(store, table.table, params);
        if (path == table.remove)
            return MasterRemove(store, table.table, params);
    }
    return {};
}

// If the fixture text cannot be parsed or has no items, the goods table simply goes without these
// samples; no error is raised.
void SeedWmsMasterGoods(FakeRecordStore& store)
{
    // The goods master's samples sit beside the goods list's in the one table.
    const std::string text = FakeService::FixtureText("wms_goods_master.json");
    CAPPParamItem all;
    if (ParseJsonText(&all, text.c_str(), static_cast<int>(text.size())) == nullptr)
        return;
    if (const CAPPParamItem* items = all.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Adopt(kWmsGoodsRecords, *item);
}

// An unknown table and an unknown id look the same to the caller: both give an empty row.
Row WmsMasterRecord(FakeRecordStore& store, const std::string& table, const std::string& id)
{
    const TablePaths* paths = PathsOf(table);
    return paths != nullptr ? store.Find(*paths->records, id).value_or(Row{}) : Row{};
}

// Compares one field through the store's own query, without the flag and substring rules of
// MasterQuery. An unknown table gives an empty list.
std::vector<Row> WmsMasterRecords(FakeRecordStore& store, const std::string& table, const std::string& field,
                                  const std::string& value)
{
    const TablePaths* paths = PathsOf(table);
    return paths != nullptr ? store.Query(*paths->records, {{field, {value}}}) : std::vector<Row>{};
}

// Returns 0 for an unknown table as well as for an empty one, so a misspelt table name does not
// show up as an error.
size_t WmsMasterRecordCount(FakeRecordStore& store, const std::string& table)
{
    const TablePaths* paths = PathsOf(table);
    return paths != nullptr ? store.Query(*paths->records, {}, 0, 0, nullptr, {"id"}).size() : 0;
}

// Binds the free function to this service's own record store, so requests and the lookups above
// see the same records when given that store.
std::string FakeService::GoodsAnswer(const std::string& path, const CAPPParamItem& params)
{
    return WmsMasterAnswer(RecordStore(), path, params);
}
