// A Hangzhou trucking branch's own vehicles: box trucks and tractors with Chinese plates, their
// drivers, due dates and positioning (LBS by the driver's SIM, GPS and G7 boxes), the branch's
// location devices; its fuel cards are the store's, behind the same rights.

#include "tests/support/FakeServiceVehicles.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceOilCards.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

using VehicleRow = std::map<std::string, std::string>;

struct VehicleBook {
    std::vector<VehicleRow> rows;
    int nextId = 0;
};

std::mutex g_vehicleLock;

std::set<std::string>& WithheldRights()
{
    static std::set<std::string> rights;
    return rights;
}

// The right each guarded command needs; the service checks it whatever the client shows.
const std::map<std::string, std::string>& GuardedPaths()
{
    static const std::map<std::string, std::string> paths = {
        {"/api/stopVehicleLocation", "vehicle_location_stop"}, {"/api/bindLocationDevice", "location_device_bind"},
        {"/api/unbindLocationDevice", "location_device_unbind"}, {"/api/deleteVehicle", "vehicle_delete"},
        {"/api/deleteLocationDevice", "location_device_delete"}, {"/api/enableLocationDevice", "location_device_enable"},
        {"/api/disableLocationDevice", "location_device_disable"}, {"/api/deleteOilCard", "oil_card_delete"},
        {"/api/disableOilCard", "oil_card_disable"}, {"/api/enableOilCard", "oil_card_enable"},
        {"/api/useOilCard", "oil_card_use"}, {"/api/lostOilCard", "oil_card_lost"},
        {"/api/unlostOilCard", "oil_card_unlost"}, {"/api/returnOilCard", "oil_card_return"},
        {"/api/unreturnOilCard", "oil_card_unreturn"}, {"/api/backOilCard", "oil_card_back"},
        {"/api/rechargeOilCard", "oil_card_recharge"}, {"/api/refundOilCard", "oil_card_refund"},
        {"/api/fuelOilCard", "oil_card_fuel"},
        {"/api/invalidOilCardOp", "oil_card_invalid"}, {"/api/deleteFuelList", "fuel_list_delete"},
        {"/api/invalidFuelList", "fuel_list_invalid"},
    };
    return paths;
}

std::string VehicleBookText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

VehicleRow Account(const char* id, const char8_t* name, const char* type, const char* charge)
{
    return {{"id", id}, {"name", VehicleBookText(name)}, {"service_name", VehicleBookText(name)}, {"service_type", type},
            {"service_charge_type", charge}, {"service_main_type", "LOCATION"}};
}

const std::vector<VehicleRow>& Accounts()
{
    static const std::vector<VehicleRow> accounts = {
        Account("31", u8"移动LBS定位", "LBS", "times"),
        Account("32", u8"北斗GPS定位", "GPS", "month"),
        Account("33", u8"G7智能挂车", "G7", "year"),
    };
    return accounts;
}

VehicleRow Device(const char* id, const char* device, const char8_t* plate, const char* state, const char8_t* remark)
{
    return {{"id", id}, {"device_id", device}, {"vehicle_number", VehicleBookText(plate)}, {"device_state", state},
            {"remark", VehicleBookText(remark)}, {"created_time", "2026-05-11 14:20:00"}, {"department_id", "12"}};
}

VehicleBook& Devices()
{
    static VehicleBook book;
    return book;
}

void FillBooks()
{
    Devices() = {{
        Device("9501", "GPS860311", u8"浙A3K821", "enabled", u8"车载北斗终端"),
        Device("9502", "GPS860312", u8"", "enabled", u8"备用终端"),
        Device("9503", "GPS860298", u8"", "disabled", u8"天线损坏，待返修"),
    }, 9600};
}

bool Matches(const VehicleRow& row, const CAPPParamItem& params, std::initializer_list<const char*> fields)
{
    for (const char* field : fields) {
        const std::string wanted = params.GetChildValue(field);
        if (wanted.empty())
            continue;
        const auto value = row.find(field);
        if (value == row.end() || value->second.find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

std::string Page(const std::vector<const VehicleRow*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *rows[n])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

std::string Query(VehicleBook& book, const CAPPParamItem& params, std::initializer_list<const char*> fields)
{
    std::vector<const VehicleRow*> rows;
    const std::string id = params.GetChildValue("id");
    for (const VehicleRow& row : book.rows)
        if ((id.empty() || row.at("id") == id) && Matches(row, params, fields))
            rows.push_back(&row);
    return Page(rows, params);
}

VehicleRow* FindRow(VehicleBook& book, const std::string& id)
{
    const auto row = std::find_if(book.rows.begin(), book.rows.end(), [&id](const VehicleRow& r) { return r.at("id") == id; });
    return row == book.rows.end() ? nullptr : &*row;
}

std::string Refused(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", VehicleBookText(message));
    return reply.ToJson();
}

// Each posted record (or only its listed fields) written into its row; a record without a
// stored id becomes a new row. The rows go back as the service stores them.
std::string Save(VehicleBook& book, const CAPPParamItem& params, const std::vector<std::string>& onlyFields,
                 bool inserts)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refused(u8"没有提交记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& posted : items->children) {
        std::string id = posted->GetChildValue("id");
        if (id.empty())
            id = posted->GetChildValue("vehicle_id");
        VehicleRow* row = FindRow(book, id);
        if (row == nullptr) {
            if (!inserts)
                return Refused(u8"记录不存在");
            const std::string newId = std::to_string(++book.nextId);
            book.rows.insert(book.rows.begin(), VehicleRow{{"id", newId}, {"department_id", "12"},
                                                           {"created_time", "2026-12-19 10:00:00"}});
            row = &book.rows.front();
        }
        for (const auto& field : posted->children) {
            if (field->name == "id" || field->name == "vehicle_id")
                continue;
            if (!onlyFields.empty() && std::find(onlyFields.begin(), onlyFields.end(), field->name) == onlyFields.end())
                continue;
            (*row)[field->name] = field->value;
        }
        CAPPParamItem* item = saved->AddObject("item");
        for (const auto& [name, value] : *row)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// Each posted id takes the fields, or leaves the book; unknown ids are refused.
std::string Change(VehicleBook& book, const CAPPParamItem* items, const VehicleRow& fields, bool remove)
{
    if (items == nullptr || items->children.empty())
        return Refused(u8"没有选择记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        VehicleRow* row = FindRow(book, id);
        if (row == nullptr)
            return Refused(u8"记录不存在");
        CAPPParamItem* item = changed->AddObject("item");
        if (remove) {
            book.rows.erase(book.rows.begin() + (row - book.rows.data()));
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        for (const auto& [name, value] : fields)
            (*row)[name] = value;
        for (const auto& [name, value] : *row)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

std::string Accounts(const CAPPParamItem& params)
{
    if (params.GetChildValue("service_main_type") != "LOCATION")
        return Refused(u8"服务类型错误");
    std::vector<const VehicleRow*> rows;
    for (const VehicleRow& row : Accounts())
        rows.push_back(&row);
    return Page(rows, params);
}

} // namespace

void ResetVehicleBooks()
{
    const std::lock_guard<std::mutex> lock(g_vehicleLock);
    FillBooks();
    WithheldRights().clear();
}

void WithholdVehicleRight(const std::string& right)
{
    const std::lock_guard<std::mutex> lock(g_vehicleLock);
    WithheldRights().insert(right);
}

std::string VehicleAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    const std::lock_guard<std::mutex> lock(g_vehicleLock);
    if (const auto guarded = GuardedPaths().find(path);
        guarded != GuardedPaths().end() && WithheldRights().count(guarded->second) != 0)
        return Refused(kVehicleRightRefusal);
    if (path == "/api/queryVehicle") {
        // The vehicle list, the editor's pages and every page's vehicle picker read the register.
        // A picker's typed plate comes as "number". The register tells the branch's own vehicles
        // from the carriers' trucks ("outside"); a line or distribution vehicle may be either.
        CAPPParamItem asked;
        asked.CopyFrom(&params);
        if (const std::string typed = params.GetChildValue("number"); !typed.empty())
            asked.SetChildValue("vehicle_number", typed);
        const std::string business = params.GetChildValue("vehicle_business_type");
        if (business == "own" || business == "outside")
            return FleetStoreQuery(store, kVehicleRecords, asked,
                                   {"driver_name", "vehicle_number", "is_trailer", "vehicle_business_type"});
        return FleetStoreQuery(store, kVehicleRecords, asked, {"driver_name", "vehicle_number", "is_trailer"});
    }
    // The editor's pages ask by the vehicle's id; other pages' driver lookups come from the sample files.
    if ((path == "/api/queryVehicleDriver" || path == "/api/queryVehicleQualification" ||
         path == "/api/queryVehicleInsurance" || path == "/api/queryVehicleLocation") &&
        store.Find(kVehicleRecords, params.GetChildValue("id")))
        return FleetStoreQuery(store, kVehicleRecords, params, {});
    if (path == "/api/insertVehicle") {
        // A vehicle entered belongs to the branch of the user who entered it: every account of
        // the stand-in signs in to 杭州顺达物流.
        CAPPParamItem entered;
        entered.CopyFrom(&params);
        if (CAPPParamItem* items = entered.FindChild("items"))
            for (const auto& item : items->children) {
                if (item->GetChildValue("department_id").empty())
                    item->SetChildValue("department_id", "12");
                if (item->GetChildValue("department_id") == "12" && item->GetChildValue("department_name").empty())
                    item->SetChildValue("department_name", VehicleBookText(u8"杭州顺达物流"));
            }
        return FleetStoreSave(store, kVehicleRecords, entered, {}, true);
    }
    if (path == "/api/updateVehicle" || path == "/api/updateVehicleDriver")
        return FleetStoreSave(store, kVehicleRecords, params, {}, false);
    if (path == "/api/updateVehicleLocation" || path == "/api/setVehicleLocation") {
        std::string answer = FleetStoreSave(store, kVehicleRecords, params, {}, false);
        // A chosen account names the service; the stand-in looks its type up as the service does.
        for (const FakeRecordStore::Record& row : store.Query(kVehicleRecords, {}))
            for (const VehicleRow& account : Accounts())
                if (row.count("service_account_id") != 0 && row.at("service_account_id") == account.at("id"))
                    (void)store.Update(kVehicleRecords, row.at("id"),
                                       FakeRecordStore::Record{{"service_type", account.at("service_type")},
                                                               {"service_name", account.at("service_name")}});
        return answer;
    }
    if (path == "/api/bindLocationDevice")
        return FleetStoreSave(store, kVehicleRecords, params, {"device_id"}, false);
    if (path == "/api/stopVehicleLocation")
        return FleetStoreChange(store, kVehicleRecords, params,
                                {{"service_account_id", ""}, {"service_type", ""}, {"service_name", ""}, {"is_location", "0"}},
                                false);
    if (path == "/api/unbindLocationDevice")
        return FleetStoreChange(store, kVehicleRecords, params, {{"device_id", ""}}, false);
    if (path == "/api/deleteVehicle")
        return FleetStoreChange(store, kVehicleRecords, params, {}, true);
    if (path == "/api/queryServiceAccount")
        return Accounts(params);
    if (path == "/api/queryLocationDevice")
        return Query(Devices(), params, {"device_id", "vehicle_number", "device_state"});
    if (path == "/api/insertLocationDevice" || path == "/api/updateLocationDevice") {
        const bool insert = path == "/api/insertLocationDevice";
        std::string answer = Save(Devices(), params, {"device_id", "remark"}, insert);
        if (insert && Devices().rows.front().find("device_state") == Devices().rows.front().end())
            Devices().rows.front()["device_state"] = "enabled";
        return answer;
    }
    if (path == "/api/enableLocationDevice")
        return Change(Devices(), params.FindChild("items"), {{"device_state", "enabled"}}, false);
    if (path == "/api/disableLocationDevice")
        return Change(Devices(), params.FindChild("items"), {{"device_state", "disabled"}}, false);
    if (path == "/api/deleteLocationDevice")
        return Change(Devices(), params.FindChild("items"), {}, true);
    if (std::string card = OilCardAnswer(store, path, params); !card.empty())
        return card;
    return FleetFuelAnswer(service, path, params);
}
