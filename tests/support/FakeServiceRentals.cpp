// The stand-in's warehouse rental on the record store: the company's rentable warehouses (free,
// rented out, stopped), leases entered and ended, and the rent collected for them as renewals
// that are verified and settled. A warehouse's state and a lease's end are the service's: renting
// out sets state "2", stopping it state "1". A command the account lacks the right for is
// refused; so is a record the store does not hold, a renewal for no held warehouse, a lease
// without its lessee, and a step the record has taken already (renting a rented warehouse,
// settling a settled renewal), the whole request with it.

#include "tests/support/FakeServiceRentals.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

// New warehouses and renewals are numbered on above the samples.
const StoreTable kRentWarehouseRecords = {"r_warehouse", "仓库",  nullptr, nullptr, "",
                                          "state",       nullptr, {},      5201};
const StoreTable kRentRenewalRecords = {"r_renew", "续租记录", nullptr,   nullptr, "",
                                        nullptr,   nullptr,    {"rw_id"}, 5401};

namespace
{

using Row = FakeRecordStore::Record;
using master_store::Utf8;
using store_replies::Field;
using store_replies::Matches;

// The sample records the store starts with.
struct RentalSamples {
    std::vector<Row> warehouses;
    std::vector<Row> renewals;
};

Row SampleRentWarehouse(const char* id, const char* code, const char8_t* name, const char* state,
                        const char8_t* address, const char8_t* contact, const char* phone, const char* size)
{
    return {{"id", id},
            {"department_id", "7"},
            {"code", code},
            {"name", Utf8(name)},
            {"state", state},
            {"address", Utf8(address)},
            {"contact", Utf8(contact)},
            {"phone", phone},
            {"l", size},
            {"w", "30"},
            {"h", "9"},
            {"area", std::to_string(std::stoi(size) * 30)},
            {"is_invalid", "0"},
            {"is_disabled", "0"},
            {"op", "demo"},
            {"op_name", Utf8(u8"演示账号")},
            {"created_time", "2026-03-02 09:30:00"}};
}

void LeaseTo(Row& row, const char8_t* lessee, const char* begin, const char* end, const char* renew,
             const char* priceType, const char* price, const char* rent, const char* deposit)
{
    row["lessee"] = Utf8(lessee);
    row["begin_date"] = begin;
    row["end_date"] = end;
    row["renew_date"] = renew;
    row["price_type"] = priceType;
    row["price"] = price;
    row["rent"] = rent;
    row["deposit"] = deposit;
}

Row SampleRenewal(const char* id, const Row& warehouse, const char* begin, const char* end, const char* days,
                  const char* rent, const char* verified, const char* closed)
{
    Row row{{"id", id},
            {"department_id", "7"},
            {"rw_id", Field(warehouse, "id")},
            {"is_invalid", "0"},
            {"is_verified", verified},
            {"is_closed", closed},
            {"begin_date", begin},
            {"end_date", end},
            {"days", days},
            {"rent", rent},
            {"v_rent", verified[0] == '1' ? rent : "0.00"},
            {"op", "demo"},
            {"op_name", Utf8(u8"演示账号")},
            {"created_time", "2026-11-28 10:15:00"}};
    for (const char* field :
         {"code", "name", "address", "contact", "phone", "lessee", "area", "price_type", "price"})
        row[field] = Field(warehouse, field);
    return row;
}

RentalSamples SampleRentals()
{
    RentalSamples books;
    Row linGang = SampleRentWarehouse("5101", "RW-001", u8"萧山临港一号库", "2", u8"杭州市萧山区临港路66号",
                                      u8"周建平", "0571-82736451", "80");
    LeaseTo(linGang, u8"杭州鲜丰水果股份有限公司", "2026-01-01", "2027-12-31", "2027-01-01", "2", "18.00",
            "43200.00", "50000.00");
    Row xiaSha = SampleRentWarehouse("5102", "RW-002", u8"下沙保税二号库", "1",
                                     u8"杭州市钱塘区下沙街道12号大街9号", u8"陈晓燕", "13857162093", "60");
    Row cangQian =
        SampleRentWarehouse("5103", "RW-003", u8"余杭仓前冷库", "3", u8"杭州市余杭区仓前街道文一西路1500号",
                            u8"吴国庆", "0571-88652210", "40");
    Row binJiang = SampleRentWarehouse("5104", "RW-004", u8"滨江物联网仓", "2",
                                       u8"杭州市滨江区江南大道3880号", u8"林海涛", "13906518827", "50");
    LeaseTo(binJiang, u8"浙江云集供应链管理有限公司", "2026-07-01", "2027-06-30", "2026-12-31", "3", "216.00",
            "324000.00", "80000.00");
    books.renewals = {
        SampleRenewal("5301", linGang, "2026-01-01", "2026-06-30", "181", "259200.00", "1", "1"),
        SampleRenewal("5302", linGang, "2026-07-01", "2026-12-31", "184", "259200.00", "1", "0"),
        SampleRenewal("5303", binJiang, "2026-07-01", "2026-12-31", "184", "162000.00", "0", "0"),
    };
    books.warehouses = {linGang, xiaSha, cangQian, binJiang};
    return books;
}

const std::pair<const char*, const char*> kRentalGuards[] = {
    {"/api/insertRWarehouse", "rent_warehouse_new"},
    {"/api/invalidRWarehouse", "rent_warehouse_invalid"},
    {"/api/deleteRWarehouse", "rent_warehouse_delete"},
    {"/api/enableRWarehouse", "rent_warehouse_enable"},
    {"/api/disableRWarehouse", "rent_warehouse_disable"},
    {"/api/rentRWarehouse", "rent_warehouse_rent"},
    {"/api/unrentRWarehouse", "rent_warehouse_unrent"},
    {"/api/insertRRenew", "rent_renew_new"},
    {"/api/invalidRRenew", "rent_renew_invalid"},
    {"/api/deleteRRenew", "rent_renew_delete"},
    {"/api/verifyRRenew", "rent_renew_verify"},
    {"/api/unverifyRRenew", "rent_renew_unverify"},
    {"/api/closeRRenew", "rent_renew_close"},
    {"/api/uncloseRRenew", "rent_renew_unclose"},
};

// What a new warehouse starts with: free, in force.
const Row kNewWarehouse = {{"state", "1"}, {"is_invalid", "0"}, {"is_disabled", "0"}};

// The sent records without a state, into copy: the state is the service's to give.
const CAPPParamItem& WithoutState(const CAPPParamItem& params, CAPPParamItem& copy)
{
    CAPPParamItem* items = copy.AddArray("items");
    if (const CAPPParamItem* sent = params.FindChild("items"))
        for (const auto& record : sent->children) {
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& field : record->children)
                if (field->children.empty() && field->name != "state")
                    item->AddChild(field->name, field->value);
        }
    return copy;
}

// A flag step: each named record must hold `from` in the field, and takes `to`.
std::string SetFlag(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                    const char* field, const char* from, const char* to)
{
    return master_store::ChangeAll(
        store, table, params,
        [&](const Row&, const CAPPParamItem&) {
            return Row{{field, to}};
        },
        [&](const Row& held) {
            return Field(held, field) == from ? std::string() : master_store::OutOfOrder(table, held);
        });
}

std::string RentalQuery(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    return master_store::List(store, table, params, [&params](const Row& row) {
        return Matches(row, params, "id") && Matches(row, params, "state") && Matches(row, params, "rw_id") &&
               Matches(row, params, "code", false) && Matches(row, params, "name", false) &&
               Matches(row, params, "lessee", false);
    });
}

// The lease fields onto each sent warehouse (a new one when it has no stored id), now rented; a
// warehouse rented out already is let again only once its lease is stopped.
std::string RentOut(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kRentWarehouseRecords, "items");
    for (const auto& sent : items->children) {
        if (sent->GetChildValue("lessee").empty())
            return FakeRecordStore::MissingField(kRentWarehouseRecords, "lessee");
        const std::string id = sent->GetChildValue("id");
        if (id.empty())
            continue;
        const std::optional<Row> held = store.Find(kRentWarehouseRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kRentWarehouseRecords, id);
        if (Field(*held, "state") == "2")
            return master_store::OutOfOrder(kRentWarehouseRecords, *held);
    }
    CAPPParamItem rented;
    CAPPParamItem* rentedItems = rented.AddArray("items");
    for (const auto& sent : items->children) {
        CAPPParamItem* item = rentedItems->AddObject("item");
        for (const auto& field : sent->children)
            if (field->children.empty())
                item->AddChild(field->name, field->value);
        item->SetChildValue("state", "2");
    }
    return master_store::Save(store, kRentWarehouseRecords, rented, kNewWarehouse);
}

} // namespace

void SeedRentals(FakeRecordStore& store)
{
    const RentalSamples samples = SampleRentals();
    master_store::Adopt(store, kRentWarehouseRecords, samples.warehouses);
    master_store::Adopt(store, kRentRenewalRecords, samples.renewals);
}

std::string RentalAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kRentalGuards)
        if (path == guarded && service.RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryRWarehouse")
        return RentalQuery(store, kRentWarehouseRecords, params);
    if (path == "/api/queryRRenew")
        return RentalQuery(store, kRentRenewalRecords, params);
    // A new warehouse is free to rent; a change keeps the state the service gave it.
    if (path == "/api/insertRWarehouse" || path == "/api/updateRWarehouse") {
        CAPPParamItem stateless;
        return master_store::Save(store, kRentWarehouseRecords, WithoutState(params, stateless),
                                  kNewWarehouse);
    }
    // Renting out a warehouse that is not stored stores it first; either way it is rented.
    if (path == "/api/rentRWarehouse")
        return RentOut(store, params);
    if (path == "/api/unrentRWarehouse")
        return master_store::ChangeAll(
            store, kRentWarehouseRecords, params,
            [](const Row&, const CAPPParamItem&) {
                Row freed{{"state", "1"}};
                for (const char* field :
                     {"lessee", "begin_date", "end_date", "renew_date", "rent", "deposit"})
                    freed[field] = "";
                return freed;
            },
            [](const Row& held) {
                return Field(held, "state") == "2" ? std::string()
                                                   : master_store::OutOfOrder(kRentWarehouseRecords, held);
            });
    if (path == "/api/invalidRWarehouse")
        return SetFlag(store, kRentWarehouseRecords, params, "is_invalid", "0", "1");
    if (path == "/api/enableRWarehouse")
        return SetFlag(store, kRentWarehouseRecords, params, "is_disabled", "1", "0");
    if (path == "/api/disableRWarehouse")
        return SetFlag(store, kRentWarehouseRecords, params, "is_disabled", "0", "1");
    if (path == "/api/deleteRWarehouse")
        return master_store::RemoveAll(store, kRentWarehouseRecords, params);
    if (path == "/api/insertRRenew" || path == "/api/updateRRenew") {
        // A renewal is the rent of a warehouse the store holds.
        if (const CAPPParamItem* items = params.FindChild("items"))
            for (const auto& sent : items->children)
                if (const std::string warehouse = sent->GetChildValue("rw_id");
                    !warehouse.empty() && !store.Find(kRentWarehouseRecords, warehouse))
                    return FakeRecordStore::UnknownRecord(kRentWarehouseRecords, warehouse);
        return master_store::Save(
            store, kRentRenewalRecords, params,
            {{"is_invalid", "0"}, {"is_verified", "0"}, {"is_closed", "0"}, {"v_rent", "0.00"}});
    }
    if (path == "/api/invalidRRenew")
        return SetFlag(store, kRentRenewalRecords, params, "is_invalid", "0", "1");
    if (path == "/api/deleteRRenew")
        return master_store::RemoveAll(store, kRentRenewalRecords, params);
    if (path == "/api/verifyRRenew")
        return SetFlag(store, kRentRenewalRecords, params, "is_verified", "0", "1");
    if (path == "/api/unverifyRRenew")
        return SetFlag(store, kRentRenewalRecords, params, "is_verified", "1", "0");
    if (path == "/api/closeRRenew")
        return SetFlag(store, kRentRenewalRecords, params, "is_closed", "0", "1");
    if (path == "/api/uncloseRRenew")
        return SetFlag(store, kRentRenewalRecords, params, "is_closed", "1", "0");
    return {};
}
