// The service's side of the remembered inputs and of the branch's own vehicle types.
//
// The look-ups of the order forms ("/api/queryHistory") read one table of the store for each kind
// they ask for, starting from the kind's samples; a waybill the service stores adds the parties
// and stations it named to the kinds that offer them, so the next form offers them too. The
// values 记忆维护 keeps ("/api/queryMemory") are one table under document table and kind; the
// waybill's goods, packages and warehouses start as those the start-up reads into the local
// histories (the typed memory fixtures), so that forgetting one here names the same row there,
// and a stored waybill adds the goods and packages of its lines.

#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace
{

using MemoryRow = FakeRecordStore::Record;
using store_replies::Field;

std::mutex g_memoryBookLock;

std::string MemoryU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

MemoryRow MemoryRowOf(const char* id, std::initializer_list<std::pair<const char*, std::string>> fields)
{
    MemoryRow row{{"id", id}, {"company_id", "1001"}, {"department_id", "7"}};
    for (const auto& [field, value] : fields)
        row[field] = value;
    return row;
}

std::vector<MemoryRow> FixtureRows(const std::string& name)
{
    const std::string text = FakeService::FixtureText(name);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    std::vector<MemoryRow> rows;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            rows.push_back(store_replies::FieldsOf(*item));
    return rows;
}

// ---- The values 记忆维护 keeps ----

// Each kind's samples under its document table.
std::vector<std::pair<std::pair<const char*, const char*>, std::vector<MemoryRow>>> SampleMemory()
{
    std::vector<std::pair<std::pair<const char*, const char*>, std::vector<MemoryRow>>> book;
    for (const auto& [type, fixture] : {std::pair{"goods_name", "api_queryMemory_goods_name.json"},
                                        std::pair{"package_name", "api_queryMemory_package_name.json"},
                                        std::pair{"warehouse_name", "api_queryMemory_warehouse_name.json"}})
        book.push_back({{"RZ_SHIPPING_ORDER", type}, FixtureRows(fixture)});
    book.push_back(
        {{"RZ_SHIPPING_ORDER", "consignor_name"},
         {
             MemoryRowOf("15101", {{"consignor_name", MemoryU8(u8"杭州华通电器有限公司")},
                                   {"consignor_contact", MemoryU8(u8"陈建国")},
                                   {"consignor_phone", "0571-86012345"},
                                   {"consignor_address", MemoryU8(u8"杭州市余杭区良渚街道通运路18号")},
                                   {"customer_name", MemoryU8(u8"杭州华通电器有限公司")}}),
             MemoryRowOf("15102", {{"consignor_name", MemoryU8(u8"宁波东升纺织品有限公司")},
                                   {"consignor_contact", MemoryU8(u8"李梅")},
                                   {"consignor_phone", "0574-87654321"},
                                   {"consignor_address", MemoryU8(u8"宁波市鄞州区首南街道天童南路588号")},
                                   {"customer_name", MemoryU8(u8"宁波东升纺织品有限公司")}}),
             MemoryRowOf("15103", {{"consignor_name", MemoryU8(u8"义乌小商品城百货商行")},
                                   {"consignor_contact", MemoryU8(u8"王芳")},
                                   {"consignor_phone", "13905791234"},
                                   {"consignor_address", MemoryU8(u8"义乌市福田街道国际商贸城二区")},
                                   {"customer_name", MemoryU8(u8"义乌小商品城百货商行")}}),
         }});
    book.push_back({{"RZ_SHIPPING_ORDER", "origin_station"},
                    {MemoryRowOf("16101", {{"name", MemoryU8(u8"杭州")}}),
                     MemoryRowOf("16102", {{"name", MemoryU8(u8"义乌")}})}});
    book.push_back({{"RZ_SHIPPING_ORDER", "dest_station"},
                    {MemoryRowOf("16201", {{"name", MemoryU8(u8"广州")}}),
                     MemoryRowOf("16202", {{"name", MemoryU8(u8"成都")}}),
                     MemoryRowOf("16203", {{"name", MemoryU8(u8"武汉")}})}});
    book.push_back(
        {{"RZ_T_ORDER", "consignee_name"},
         {MemoryRowOf("17101", {{"consignee_name", MemoryU8(u8"广州白云物流园")},
                                {"consignee_contact", MemoryU8(u8"黄志强")},
                                {"consignee_phone", "020-36201234"},
                                {"consignee_address", MemoryU8(u8"广州市白云区太和镇物流大道1号")}})}});
    book.push_back({{"RZ_TRANSPORT_ORDER", "dest_station_name"},
                    {MemoryRowOf("18101", {{"name", MemoryU8(u8"成都分拨中心")}}),
                     MemoryRowOf("18102", {{"name", MemoryU8(u8"武汉分拨中心")}})}});
    return book;
}

std::vector<MemoryRow> RememberedRows(FakeRecordStore& store, const std::string& table,
                                      const std::string& type)
{
    return store.Query(kMemoryRecords, {{"table_name", {table}}, {"type", {type}}});
}

// ---- The look-ups' kinds ----

// What a stored waybill adds to a kind: the fields of the row it makes (the waybill's own field
// names), and the one without which it makes none.
struct WaybillParty {
    std::vector<const char*> fields;
    const char* key;
};

const WaybillParty kConsignee = {{"consignor_id", "consignor_name", "consignee_name", "consignee_contact",
                                  "consignee_phone", "consignee_address"},
                                 "consignee_name"};
const WaybillParty kConsignor = {
    {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"}, "consignor_name"};

struct HistoryKind {
    const char* type;
    const WaybillParty* party; // null: a station, the waybill's field of the kind's name as "name"
    bool fromWaybills;         // false: a stored waybill adds nothing (the carriers' kinds)
};

const HistoryKind kHistoryKinds[] = {
    {"consignee_name", &kConsignee, true},    {"consignee_all", &kConsignee, true},
    {"consignee_contact", &kConsignee, true}, {"consignee_phone", &kConsignee, true},
    {"consignee_address", &kConsignee, true}, {"consignor_name", &kConsignor, true},
    {"consignor_other", &kConsignor, true},   {"consignor_phone", &kConsignor, true},
    {"dest_station", nullptr, true},          {"origin_station", nullptr, true},
    {"via_station", nullptr, true},           {"carrier_name", nullptr, false},
    {"carrier_origin", nullptr, false},       {"carrier_dest", nullptr, false},
};

const StoreTable* HistoryTableOf(const std::string& type)
{
    const std::string name = "rz_history_" + type;
    for (const StoreTable& table : kHistoryRecords)
        if (name == table.name)
            return &table;
    return nullptr;
}

const HistoryKind* HistoryKindOf(const std::string& type)
{
    for (const HistoryKind& kind : kHistoryKinds)
        if (type == kind.type)
            return &kind;
    return nullptr;
}

// The row a waybill makes for the kind; empty when it names nothing of it.
MemoryRow HistoryRowOf(const HistoryKind& kind, const MemoryRow& waybill)
{
    MemoryRow row;
    if (kind.party == nullptr) {
        if (!Field(waybill, kind.type).empty())
            row = {{"name", Field(waybill, kind.type)}, {"department_id", Field(waybill, "department_id")}};
        return row;
    }
    if (Field(waybill, kind.party->key).empty())
        return row;
    for (const char* field : kind.party->fields)
        if (!Field(waybill, field).empty())
            row[field] = Field(waybill, field);
    return row;
}

// The row is held when a held row has every field of it alike.
bool Holds(const std::vector<MemoryRow>& held, const MemoryRow& row)
{
    return std::any_of(held.begin(), held.end(), [&row](const MemoryRow& kept) {
        return std::all_of(row.begin(), row.end(),
                           [&kept](const auto& field) { return Field(kept, field.first) == field.second; });
    });
}

void Remember(FakeRecordStore& store, const StoreTable& table, const MemoryRow& row)
{
    if (row.empty() || Holds(store.Query(table, {}), row))
        return;
    (void)store.Insert(table, *store_replies::NodeOf(row));
}

// The goods and packages of a waybill's lines, or of its header when it has none.
void RememberGoods(FakeRecordStore& store, const MemoryRow& waybill)
{
    CAPPParamItem node;
    store.WriteRecord(waybill, node);
    std::vector<MemoryRow> named;
    if (const CAPPParamItem* lines = node.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        lines != nullptr && !lines->children.empty())
        for (const auto& line : lines->children)
            named.push_back(store_replies::FieldsOf(*line));
    else
        named.push_back(waybill);
    for (const char* type : {"goods_name", "package_name"})
        for (const MemoryRow& line : named) {
            const std::string name = Field(line, type);
            if (name.empty())
                continue;
            const std::vector<MemoryRow> held = RememberedRows(store, "RZ_SHIPPING_ORDER", type);
            if (std::any_of(held.begin(), held.end(),
                            [&name](const MemoryRow& row) { return Field(row, "name") == name; }))
                continue;
            (void)store.Insert(kMemoryRecords,
                               *store_replies::NodeOf({{"table_name", "RZ_SHIPPING_ORDER"},
                                                       {"type", type},
                                                       {"name", name},
                                                       {"company_id", "1001"},
                                                       {"department_id", Field(waybill, "department_id")}}));
        }
}

// Every waybill the store numbered since the samples and has not read yet adds what it named: the
// service remembers the inputs of the waybills it keeps (read once, as they were first stored).
void RememberStoredWaybills(FakeRecordStore& store)
{
    for (const MemoryRow& listed : store.Query(kWaybillRecords, {}, 0, 0, nullptr, {"id"})) {
        const std::string id = Field(listed, "id");
        if (std::atoll(id.c_str()) < kWaybillRecords.firstId || store.Find(kHistorySourceRecords, id))
            continue;
        const std::optional<MemoryRow> waybill = store.Find(kWaybillRecords, id);
        (void)store.Adopt(kHistorySourceRecords, *store_replies::NodeOf({{"id", id}}));
        if (!waybill)
            continue;
        for (const HistoryKind& kind : kHistoryKinds)
            if (kind.fromWaybills)
                if (const StoreTable* table = HistoryTableOf(kind.type))
                    Remember(store, *table, HistoryRowOf(kind, *waybill));
        RememberGoods(store, *waybill);
    }
}

// What narrows a kind's rows: the text typed into the kind's own box, held within the row's
// field of that name (a station's "name"), and the consignor a row was remembered for. The other
// fields a look-up sends (the city, the other party's name) are the service's to weigh; they do
// not narrow here.
bool Wanted(const HistoryKind& kind, const MemoryRow& row, const CAPPParamItem& params)
{
    const std::string typed = params.GetChildValue(kind.type);
    const std::string field = row.count(kind.type) != 0 ? kind.type : "name";
    if (!typed.empty() && Field(row, field).find(typed) == std::string::npos)
        return false;
    const std::string consignor = params.GetChildValue("consignor_id");
    if (!consignor.empty() && row.count("consignor_id") != 0 && Field(row, "consignor_id") != consignor)
        return false;
    // A carrier's stations are those of the carrier asked for, and those of no carrier.
    const std::string carrier = params.GetChildValue("carrier_name");
    return kind.type == std::string("carrier_name") || carrier.empty() ||
           Field(row, "carrier_name").empty() || Field(row, "carrier_name") == carrier;
}

// The consignors a typed name finds, as the waybill editor's 发货单位 offers them: the customers
// whose name holds it (a customer entered today among them), then the remembered consignors that
// are no customer. A customer's mobile is the number a waybill names.
std::vector<MemoryRow> ConsignorsTyped(FakeRecordStore& store, std::vector<MemoryRow> remembered,
                                       const std::string& typed)
{
    std::vector<MemoryRow> found;
    for (const MemoryRow& customer : store.Query(kCustomerRecords, {}))
        if (Field(customer, "name").find(typed) != std::string::npos)
            found.push_back({{"id", Field(customer, "id")},
                             {"consignor_name", Field(customer, "name")},
                             {"consignor_contact", Field(customer, "contact")},
                             {"consignor_phone", Field(customer, "mobile")},
                             {"consignor_address", Field(customer, "address")}});
    const size_t customers = found.size();
    for (MemoryRow& row : remembered) {
        const std::string name = Field(row, "consignor_name");
        if (std::none_of(
                found.begin(), found.begin() + static_cast<std::ptrdiff_t>(customers),
                [&name](const MemoryRow& customer) { return Field(customer, "consignor_name") == name; }))
            found.push_back(std::move(row));
    }
    return found;
}

std::string HistoryAnswer(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string type = params.GetChildValue("type");
    const HistoryKind* kind = HistoryKindOf(type);
    const StoreTable* table = HistoryTableOf(type);
    if (kind == nullptr || table == nullptr)
        return {};
    RememberStoredWaybills(store);
    std::vector<MemoryRow> rows;
    for (MemoryRow& row : store.Query(*table, {}))
        if (Wanted(*kind, row, params))
            rows.push_back(std::move(row));
    if (type == "consignor_name" && !params.GetChildValue("consignor_name").empty())
        rows = ConsignorsTyped(store, std::move(rows), params.GetChildValue("consignor_name"));
    return store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"),
                                    store_replies::NumberOf(params, "rows"));
}

// ---- The branch's own vehicle types ----

std::string MemoryRefusal(const char8_t* message)
{
    return store_replies::Declined(MemoryU8(message));
}

std::string MemoryPage(const std::vector<MemoryRow>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const size_t first = static_cast<size_t>(std::max(offset, 0));
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : rows.size();
    size_t given = 0;
    for (size_t i = first; i < rows.size() && given < wanted; ++i, ++given) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : rows[i])
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(first));
    reply.AddChild("rows", std::to_string(given));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

std::string MemoryAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryMemory") {
        // Without a document table the waybill's are meant, as the typed histories are.
        std::string table = params.GetChildValue("table_name");
        if (table.empty())
            table = "RZ_SHIPPING_ORDER";
        const std::string type = params.GetChildValue("type");
        if (type.empty())
            return MemoryRefusal(u8"记忆类型不能为空");
        RememberStoredWaybills(store);
        std::vector<MemoryRow> rows = RememberedRows(store, table, type);
        for (MemoryRow& row : rows) {
            row.erase("table_name");
            row.erase("type");
        }
        return MemoryPage(rows, store_replies::NumberOf(params, "offset"),
                          store_replies::NumberOf(params, "rows"));
    }
    if (path == "/api/deleteMemory") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MemoryRefusal(u8"没有记录");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* removed = reply.AddArray("items");
        // An id the kind does not hold (forgotten already) is passed over, as the service does.
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const std::optional<MemoryRow> held = store.Find(kMemoryRecords, id);
            if (!held || Field(*held, "table_name") != item->GetChildValue("table_name") ||
                Field(*held, "type") != item->GetChildValue("type") || !store.Remove(kMemoryRecords, id))
                continue;
            CAPPParamItem* row = removed->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    return {};
}

// What makes a sent list of the branch's types unfit to store: no branch, no list, a type without
// its name or one the service's vehicle types do not hold. Rule chosen: a branch keeps the types
// of the service's list it chose, so a name outside that list is an unknown record.
std::string OwnTypesRefusal(FakeRecordStore& store, const CAPPParamItem* item)
{
    if (item == nullptr)
        return FakeRecordStore::MissingField(kOwnVehicleTypeRecords, "items");
    if (item->GetChildValue("department_id").empty())
        return FakeRecordStore::MissingField(kOwnVehicleTypeRecords, "department_id");
    const CAPPParamItem* types = item->FindChild("vehicle_types");
    if (types == nullptr)
        return FakeRecordStore::MissingField(kOwnVehicleTypeRecords, "vehicle_types");
    for (const auto& type : types->children) {
        const std::string name = type->GetChildValue("vehicle_type");
        if (name.empty())
            return FakeRecordStore::MissingField(kOwnVehicleTypeRecords, "vehicle_type");
        if (store.Query(kVehicleTypeRecords, {{"vehicle_type", {name}}}).empty())
            return FakeRecordStore::UnknownRecord(kVehicleTypeRecords, name);
    }
    return {};
}

std::string OwnVehicleTypeAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryMyVehicleType") {
        std::vector<FakeRecordStore::Condition> where;
        if (std::string department = params.GetChildValue("department_id"); !department.empty())
            where.push_back({"department_id", {department}});
        std::vector<MemoryRow> rows = store.Query(kOwnVehicleTypeRecords, where);
        return MemoryPage(rows, store_replies::NumberOf(params, "offset"),
                          store_replies::NumberOf(params, "rows"));
    }
    // The branch's list replaced by the one sent, in the order of its "seq"; every type is
    // checked before the stored list is touched.
    if (path == "/api/updateMyVehicleType") {
        const CAPPParamItem* item = store_replies::FirstItem(params);
        if (std::string refusal = OwnTypesRefusal(store, item); !refusal.empty())
            return refusal;
        const std::string department = item->GetChildValue("department_id");
        std::vector<std::pair<int, MemoryRow>> sent;
        for (const auto& type : item->FindChild("vehicle_types")->children) {
            MemoryRow row = store_replies::FieldsOf(*type);
            row.erase("id");
            row["department_id"] = department;
            sent.emplace_back(std::atoi(row["seq"].c_str()), row);
        }
        std::stable_sort(sent.begin(), sent.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const MemoryRow& kept : store.Query(kOwnVehicleTypeRecords, {{"department_id", {department}}}))
            (void)store.Remove(kOwnVehicleTypeRecords, kept.at("id"));
        for (const auto& [seq, row] : sent)
            (void)store.Insert(kOwnVehicleTypeRecords, *store_replies::NodeOf(row));
        return R"({"code":"0","msg":"ok"})";
    }
    return {};
}

} // namespace

void SeedRememberedInputs(FakeRecordStore& store)
{
    for (const auto& [kind, rows] : SampleMemory())
        for (MemoryRow row : rows) {
            row["table_name"] = kind.first;
            row["type"] = kind.second;
            (void)store.Adopt(kMemoryRecords, *store_replies::NodeOf(row));
        }
}

std::vector<std::string> OwnVehicleTypeCodes(FakeRecordStore& store, const std::string& department)
{
    std::vector<std::string> codes;
    for (const MemoryRow& row : store.Query(kOwnVehicleTypeRecords, {{"department_id", {department}}}))
        codes.push_back(Field(row, "vehicle_type"));
    return codes;
}

std::vector<std::string> RememberedIds(FakeRecordStore& store, const std::string& table,
                                       const std::string& type)
{
    std::vector<std::string> ids;
    for (const MemoryRow& row : RememberedRows(store, table, type))
        ids.push_back(Field(row, "id"));
    return ids;
}

std::string RememberedInputsAnswer(FakeRecordStore& store, const std::string& path,
                                   const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_memoryBookLock);
    if (path == "/api/queryHistory")
        return HistoryAnswer(store, params);
    if (std::string memory = MemoryAnswer(store, path, params); !memory.empty())
        return memory;
    return OwnVehicleTypeAnswer(store, path, params);
}
