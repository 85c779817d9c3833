// The service's side of the special equipment on the record store: a catalogue of tail lifts,
// reefer units and forklifts in the head office and one branch, and the pieces two sample
// waybills carry, listed with their catalogue entry as it is held now. A new piece needs its
// branch; a change or a deletion names a piece the store holds, or the whole request is refused.
// A deleted piece a waybill carries stays on the waybill without its name: the service keeps
// what a dispatch took.

#include "tests/support/FakeServiceEquipment.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

const StoreTable kEquipmentRecords = {"equipment", "设备",  nullptr,           nullptr, "",
                                      nullptr,     nullptr, {"department_id"}, 4701};
const StoreTable kCarriedEquipmentRecords = {"rz_sorder_r_equipment",
                                             "运单设备",
                                             nullptr,
                                             nullptr,
                                             "",
                                             nullptr,
                                             nullptr,
                                             {"shipping_order_id", "equipment_id"},
                                             4901};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_equipment
{

using Record = FakeRecordStore::Record;
using master_store::Utf8;
using store_replies::Field;

constexpr const char* kCatalogueFields[] = {"eq_name", "eq_type", "eq_model"};

std::vector<Record> SampleCatalogue()
{
    const struct {
        const char* id;
        const char* department;
        const char8_t* name;
        const char8_t* type;
        const char8_t* model;
    } pieces[] = {
        {"4601", "7", u8"液压尾板", u8"装卸设备", u8"QB-1500"},
        {"4602", "7", u8"冷藏机组", u8"温控设备", u8"开利 Supra 950"},
        {"4603", "7", u8"电动叉车", u8"装卸设备", u8"杭叉 CPD20"},
        {"4604", "7", u8"绑带紧固器", u8"固定装置", u8"50mm×10m"},
        {"4605", "9", u8"温度记录仪", u8"温控设备", u8"精创 RC-5"},
    };
    std::vector<Record> rows;
    for (const auto& piece : pieces)
        rows.push_back({{"id", piece.id},
                        {"department_id", piece.department},
                        {"eq_name", Utf8(piece.name)},
                        {"eq_type", Utf8(piece.type)},
                        {"eq_model", Utf8(piece.model)},
                        {"created_time", "2026-11-02 09:30:00"}});
    return rows;
}

std::vector<Record> SampleCarried()
{
    const struct {
        const char* id;
        const char* waybill;
        const char* number;
        const char* dispatch;
        const char8_t* driver;
        const char* phone;
        const char8_t* vehicle;
        const char* piece;
        const char* qty;
    } carried[] = {
        {"4801", "61002", "HZ2612170002", "PC2612180002", u8"刘海波", "13967145520", u8"浙A7M305", "4601",
         "1"},
        {"4802", "61002", "HZ2612170002", "PC2612180002", u8"刘海波", "13967145520", u8"浙A7M305", "4604",
         "6"},
        {"4803", "61005", "HZ2612170005", "PC2612160011", u8"孙立军", "13588061247", u8"浙A9N117", "4602",
         "1"},
    };
    std::vector<Record> rows;
    for (const auto& row : carried)
        rows.push_back({{"id", row.id},
                        {"shipping_order_id", row.waybill},
                        {"number", row.number},
                        {"d_number", row.dispatch},
                        {"driver_name", Utf8(row.driver)},
                        {"driver_phone", row.phone},
                        {"vehicle_number", Utf8(row.vehicle)},
                        {"equipment_id", row.piece},
                        {"qty", row.qty}});
    return rows;
}

// The page the request asks for; a request naming no rows gets every row.
std::string Page(const std::vector<Record>& rows, const CAPPParamItem& params)
{
    const std::string count = params.GetChildValue("rows");
    return store_replies::RowsReply(rows, std::atoi(params.GetChildValue("offset").c_str()),
                                    count.empty() ? 0 : std::max(1, std::atoi(count.c_str())));
}

std::string Catalogue(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    // A piece is listed for its own department; looked up by id it is found anywhere.
    std::vector<FakeRecordStore::Condition> where;
    if (!id.empty())
        where.push_back({"id", {id}});
    else if (const std::string department = params.GetChildValue("department_id"); !department.empty())
        where.push_back({"department_id", {department}});
    std::vector<Record> rows;
    for (Record& row : store.Query(kEquipmentRecords, where)) {
        bool matches = true;
        for (const char* field : kCatalogueFields)
            matches = matches && store_replies::Matches(row, params, field, false);
        if (matches)
            rows.push_back(std::move(row));
    }
    return Page(rows, params);
}

// A waybill's pieces with their catalogue name, type and model beside the dispatch.
std::string Carried(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string waybill = params.GetChildValue("shipping_order_id");
    if (waybill.empty())
        return FakeRecordStore::MissingField(kCarriedEquipmentRecords, "shipping_order_id");
    std::vector<Record> rows = store.Query(kCarriedEquipmentRecords, {{"shipping_order_id", {waybill}}});
    for (Record& line : rows)
        if (const std::optional<Record> piece = store.Find(kEquipmentRecords, Field(line, "equipment_id")))
            for (const char* field : kCatalogueFields)
                line[field] = Field(*piece, field);
    return Page(rows, params);
}

} // namespace fleet_equipment

void SeedEquipment(FakeRecordStore& store)
{
    master_store::Adopt(store, kEquipmentRecords, fleet_equipment::SampleCatalogue());
    master_store::Adopt(store, kCarriedEquipmentRecords, fleet_equipment::SampleCarried());
}

std::string EquipmentAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_equipment;
    if (path == "/api/queryEquipment")
        return Catalogue(store, params);
    // A new piece starts with every catalogue field, empty unless sent, and the time it came.
    if (path == "/api/insertEquipment")
        return store_saves::Insert(
            store, kEquipmentRecords, params,
            {{"eq_name", ""}, {"eq_type", ""}, {"eq_model", ""}, {"created_time", store_replies::NowText()}});
    if (path == "/api/updateEquipment")
        return store_saves::Update(store, kEquipmentRecords, params);
    if (path == "/api/deleteEquipment")
        return master_store::RemoveAll(store, kEquipmentRecords, params);
    if (path == "/api/queryRZSorderREquipment")
        return Carried(store, params);
    return {};
}

std::string EquipmentField(FakeRecordStore& store, const std::string& id, const std::string& field)
{
    const std::optional<FakeRecordStore::Record> piece = store.Find(kEquipmentRecords, id);
    return piece ? store_replies::Field(*piece, field) : std::string();
}

size_t EquipmentCount(FakeRecordStore& store)
{
    return store.Query(kEquipmentRecords, {}).size();
}
