// The stand-in's warehouse rental: the company's rentable warehouses (free, rented out, stopped),
// leases entered and ended, and the rent collected for them as renewals that are verified and
// settled. A warehouse's state and a lease's end are the service's: renting out sets state "2",
// stopping it state "1". A command the account lacks the right for is refused.

#include "tests/support/FakeServiceRentals.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace
{

struct RentalBooks {
    masterbook::Rows warehouses;
    masterbook::Rows renewals;
    int nextId = 5200;
};

std::mutex g_rentalLock;

masterbook::Row SampleRentWarehouse(const char* id, const char* code, const char8_t* name, const char* state,
                                    const char8_t* address, const char8_t* contact, const char* phone,
                                    const char* size)
{
    return {{"id", id},
            {"department_id", "7"},
            {"code", code},
            {"name", masterbook::Text(name)},
            {"state", state},
            {"address", masterbook::Text(address)},
            {"contact", masterbook::Text(contact)},
            {"phone", phone},
            {"l", size},
            {"w", "30"},
            {"h", "9"},
            {"area", std::to_string(std::stoi(size) * 30)},
            {"is_invalid", "0"},
            {"is_disabled", "0"},
            {"op", "demo"},
            {"op_name", masterbook::Text(u8"演示账号")},
            {"created_time", "2026-03-02 09:30:00"}};
}

void LeaseTo(masterbook::Row& row, const char8_t* lessee, const char* begin, const char* end,
             const char* renew, const char* priceType, const char* price, const char* rent,
             const char* deposit)
{
    row["lessee"] = masterbook::Text(lessee);
    row["begin_date"] = begin;
    row["end_date"] = end;
    row["renew_date"] = renew;
    row["price_type"] = priceType;
    row["price"] = price;
    row["rent"] = rent;
    row["deposit"] = deposit;
}

masterbook::Row SampleRenewal(const char* id, const masterbook::Row& warehouse, const char* begin,
                              const char* end, const char* days, const char* rent, const char* verified,
                              const char* closed)
{
    masterbook::Row row{{"id", id},
                        {"department_id", "7"},
                        {"rw_id", masterbook::Field(warehouse, "id")},
                        {"is_invalid", "0"},
                        {"is_verified", verified},
                        {"is_closed", closed},
                        {"begin_date", begin},
                        {"end_date", end},
                        {"days", days},
                        {"rent", rent},
                        {"v_rent", verified[0] == '1' ? rent : "0.00"},
                        {"op", "demo"},
                        {"op_name", masterbook::Text(u8"演示账号")},
                        {"created_time", "2026-11-28 10:15:00"}};
    for (const char* field :
         {"code", "name", "address", "contact", "phone", "lessee", "area", "price_type", "price"})
        row[field] = masterbook::Field(warehouse, field);
    return row;
}

RentalBooks SampleRentalBooks()
{
    RentalBooks books;
    masterbook::Row linGang =
        SampleRentWarehouse("5101", "RW-001", u8"萧山临港一号库", "2", u8"杭州市萧山区临港路66号", u8"周建平",
                            "0571-82736451", "80");
    LeaseTo(linGang, u8"杭州鲜丰水果股份有限公司", "2026-01-01", "2027-12-31", "2027-01-01", "2", "18.00",
            "43200.00", "50000.00");
    masterbook::Row xiaSha =
        SampleRentWarehouse("5102", "RW-002", u8"下沙保税二号库", "1", u8"杭州市钱塘区下沙街道12号大街9号",
                            u8"陈晓燕", "13857162093", "60");
    masterbook::Row cangQian =
        SampleRentWarehouse("5103", "RW-003", u8"余杭仓前冷库", "3", u8"杭州市余杭区仓前街道文一西路1500号",
                            u8"吴国庆", "0571-88652210", "40");
    masterbook::Row binJiang =
        SampleRentWarehouse("5104", "RW-004", u8"滨江物联网仓", "2", u8"杭州市滨江区江南大道3880号",
                            u8"林海涛", "13906518827", "50");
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

RentalBooks& RentalBooksNow()
{
    static RentalBooks books = SampleRentalBooks();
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

// The field of the sent records set to the value on each row the test accepts.
std::string SetRentalField(masterbook::Rows& rows, const CAPPParamItem& params, const char* field,
                           const char* value, const std::function<bool(const masterbook::Row&)>& accept = {})
{
    return masterbook::Change(rows, params, [&](masterbook::Row& row) {
        if (accept && !accept(row))
            return false;
        row[field] = value;
        return true;
    });
}

std::string RentalQuery(const masterbook::Rows& rows, const CAPPParamItem& params)
{
    return masterbook::Query(rows, params, [&params](const masterbook::Row& row) {
        return masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "state") &&
               masterbook::Matches(row, params, "rw_id") && masterbook::Matches(row, params, "code", false) &&
               masterbook::Matches(row, params, "name", false) &&
               masterbook::Matches(row, params, "lessee", false);
    });
}

// The lease fields onto each sent warehouse (a new one when it has no stored id), now rented.
std::string RentOut(RentalBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    if (items == nullptr)
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& sent : items->children) {
        masterbook::Row* row = masterbook::Find(books.warehouses, sent->GetChildValue("id"));
        if (row == nullptr) {
            books.warehouses.push_back(
                {{"id", std::to_string(books.nextId++)}, {"is_invalid", "0"}, {"is_disabled", "0"}});
            row = &books.warehouses.back();
        }
        for (const auto& field : sent->children)
            if (field->name != "id" && field->children.empty())
                (*row)[field->name] = field->value;
        (*row)["state"] = "2";
        masterbook::AddRow(*saved, *row);
    }
    return reply.ToJson();
}

} // namespace

void ResetRentalBooks()
{
    std::lock_guard<std::mutex> lock(g_rentalLock);
    RentalBooksNow() = SampleRentalBooks();
}

std::string RentalAnswer(const FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kRentalGuards)
        if (path == guarded && service.RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    std::lock_guard<std::mutex> lock(g_rentalLock);
    RentalBooks& books = RentalBooksNow();
    if (path == "/api/queryRWarehouse")
        return RentalQuery(books.warehouses, params);
    if (path == "/api/queryRRenew")
        return RentalQuery(books.renewals, params);
    // A new warehouse is free to rent.
    if (path == "/api/insertRWarehouse" || path == "/api/updateRWarehouse")
        return masterbook::Save(books.warehouses, params, books.nextId, [](masterbook::Row& row) {
            row["state"] = "1";
            row["is_invalid"] = "0";
            row["is_disabled"] = "0";
        });
    // Renting out a warehouse that is not stored stores it first; either way it is rented.
    if (path == "/api/rentRWarehouse")
        return RentOut(books, params);
    if (path == "/api/unrentRWarehouse")
        return masterbook::Change(books.warehouses, params, [](masterbook::Row& row) {
            row["state"] = "1";
            for (const char* field : {"lessee", "begin_date", "end_date", "renew_date", "rent", "deposit"})
                row[field] = "";
            return true;
        });
    if (path == "/api/invalidRWarehouse")
        return SetRentalField(books.warehouses, params, "is_invalid", "1");
    if (path == "/api/enableRWarehouse")
        return SetRentalField(books.warehouses, params, "is_disabled", "0");
    if (path == "/api/disableRWarehouse")
        return SetRentalField(books.warehouses, params, "is_disabled", "1");
    if (path == "/api/deleteRWarehouse")
        return masterbook::Remove(books.warehouses, params);
    if (path == "/api/insertRRenew" || path == "/api/updateRRenew")
        return masterbook::Save(books.renewals, params, books.nextId, [](masterbook::Row& row) {
            for (const auto& [field, value] : {std::pair{"is_invalid", "0"}, std::pair{"is_verified", "0"},
                                               std::pair{"is_closed", "0"}, std::pair{"v_rent", "0.00"}})
                row[field] = value;
        });
    if (path == "/api/invalidRRenew")
        return SetRentalField(books.renewals, params, "is_invalid", "1");
    if (path == "/api/deleteRRenew")
        return masterbook::Remove(books.renewals, params);
    if (path == "/api/verifyRRenew" || path == "/api/unverifyRRenew")
        return SetRentalField(books.renewals, params, "is_verified", path == "/api/verifyRRenew" ? "1" : "0");
    if (path == "/api/closeRRenew" || path == "/api/uncloseRRenew")
        return SetRentalField(books.renewals, params, "is_closed", path == "/api/closeRRenew" ? "1" : "0");
    return {};
}
