// A Hangzhou trucking branch's own vehicles: box trucks and tractors with Chinese plates, their
// drivers, due dates and positioning (LBS by the driver's SIM, GPS and G7 boxes), the branch's
// location devices; its fuel cards are the store's, behind the same rights.

#include "tests/support/FakeServiceVehicles.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceOilCards.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <map>
#include <string>
#include <vector>

const StoreTable kLocationDeviceRecords = {"rz_location_device", "定位设备", nullptr,       nullptr, "",
                                           "device_state",       "enabled",  {"device_id"}, 9601};

const StoreTable kServiceAccountRecords = {"service_account", "定位服务账户", nullptr, nullptr, "",
                                           nullptr,           nullptr,        {},      0};

// A named namespace: the support files are compiled in unity batches.
namespace vehicle_books
{

using Record = FakeRecordStore::Record;

// The right each guarded command needs; the service checks it whatever the client shows.
const std::map<std::string, std::string>& GuardedPaths()
{
    static const std::map<std::string, std::string> paths = {
        {"/api/stopVehicleLocation", "vehicle_location_stop"},
        {"/api/bindLocationDevice", "location_device_bind"},
        {"/api/unbindLocationDevice", "location_device_unbind"},
        {"/api/deleteVehicle", "vehicle_delete"},
        {"/api/deleteLocationDevice", "location_device_delete"},
        {"/api/enableLocationDevice", "location_device_enable"},
        {"/api/disableLocationDevice", "location_device_disable"},
        {"/api/deleteOilCard", "oil_card_delete"},
        {"/api/disableOilCard", "oil_card_disable"},
        {"/api/enableOilCard", "oil_card_enable"},
        {"/api/useOilCard", "oil_card_use"},
        {"/api/lostOilCard", "oil_card_lost"},
        {"/api/unlostOilCard", "oil_card_unlost"},
        {"/api/returnOilCard", "oil_card_return"},
        {"/api/unreturnOilCard", "oil_card_unreturn"},
        {"/api/backOilCard", "oil_card_back"},
        {"/api/rechargeOilCard", "oil_card_recharge"},
        {"/api/refundOilCard", "oil_card_refund"},
        {"/api/fuelOilCard", "oil_card_fuel"},
        {"/api/invalidOilCardOp", "oil_card_invalid"},
        {"/api/deleteFuelList", "fuel_list_delete"},
        {"/api/invalidFuelList", "fuel_list_invalid"},
    };
    return paths;
}

// A device is taken out of use and back; enabling an enabled one is out of order.
const std::vector<StoreStep> kDeviceSteps = {
    {"/api/enableLocationDevice", &kLocationDeviceRecords, {"disabled"}, "enabled"},
    {"/api/disableLocationDevice", &kLocationDeviceRecords, {"enabled"}, "disabled"},
};

std::string Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string Refused(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", Text(message));
}

Record Account(const char* id, const char8_t* name, const char* type, const char* charge)
{
    return {{"id", id},
            {"name", Text(name)},
            {"service_name", Text(name)},
            {"service_type", type},
            {"service_charge_type", charge},
            {"service_main_type", "LOCATION"}};
}

Record Device(const char* id, const char* device, const char8_t* plate, const char* state,
              const char8_t* remark)
{
    return {{"id", id},
            {"device_id", device},
            {"vehicle_number", Text(plate)},
            {"device_state", state},
            {"remark", Text(remark)},
            {"created_time", "2026-05-11 14:20:00"},
            {"department_id", "12"}};
}

// A device entered belongs to the branch of the user who entered it.
std::string SaveDevice(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    CAPPParamItem entered;
    entered.CopyFrom(&params);
    if (CAPPParamItem* items = entered.FindChild("items"))
        for (const auto& item : items->children)
            item->SetChildValue("department_id", "12");
    return FleetStoreSave(store, kLocationDeviceRecords, entered,
                          insert ? std::vector<std::string>{"device_id", "remark", "department_id"}
                                 : std::vector<std::string>{"device_id", "remark"},
                          insert);
}

} // namespace vehicle_books

void SeedVehicleBooks(FakeRecordStore& store)
{
    using namespace vehicle_books;
    store_replies::Adopt(store, kServiceAccountRecords,
                         {Account("31", u8"移动LBS定位", "LBS", "times"),
                          Account("32", u8"北斗GPS定位", "GPS", "month"),
                          Account("33", u8"G7智能挂车", "G7", "year")});
    store_replies::Adopt(store, kLocationDeviceRecords,
                         {Device("9501", "GPS860311", u8"浙A3K821", "enabled", u8"车载北斗终端"),
                          Device("9502", "GPS860312", u8"", "enabled", u8"备用终端"),
                          Device("9503", "GPS860298", u8"", "disabled", u8"天线损坏，待返修")});
}

std::string VehicleAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace vehicle_books;
    FakeRecordStore& store = service.RecordStore();
    if (const auto guarded = GuardedPaths().find(path);
        guarded != GuardedPaths().end() && service.RightWithheld(guarded->second))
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
        return FleetStoreQuery(store, kVehicleRecords, asked,
                               {"driver_name", "vehicle_number", "is_trailer"});
    }
    // The editor's pages ask by the vehicle's id; other pages' driver lookups are the drivers' table's.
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
                if (item->GetChildValue("department_id") == "12" &&
                    item->GetChildValue("department_name").empty())
                    item->SetChildValue("department_name", Text(u8"杭州顺达物流"));
            }
        return FleetStoreSave(store, kVehicleRecords, entered, {}, true);
    }
    if (path == "/api/updateVehicle" || path == "/api/updateVehicleDriver")
        return FleetStoreSave(store, kVehicleRecords, params, {}, false);
    if (path == "/api/updateVehicleLocation" || path == "/api/setVehicleLocation") {
        std::string answer = FleetStoreSave(store, kVehicleRecords, params, {}, false);
        // A chosen account names the service; the stand-in looks its type up as the service does.
        for (const Record& row : store.Query(kVehicleRecords, {}))
            if (const std::string chosen = store_replies::Field(row, "service_account_id"); !chosen.empty())
                if (const auto account = store.Find(kServiceAccountRecords, chosen))
                    (void)store.Update(kVehicleRecords, row.at("id"),
                                       Record{{"service_type", account->at("service_type")},
                                              {"service_name", account->at("service_name")}});
        return answer;
    }
    if (path == "/api/bindLocationDevice")
        return FleetStoreSave(store, kVehicleRecords, params, {"device_id"}, false);
    if (path == "/api/stopVehicleLocation")
        return FleetStoreChange(
            store, kVehicleRecords, params,
            {{"service_account_id", ""}, {"service_type", ""}, {"service_name", ""}, {"is_location", "0"}},
            false);
    if (path == "/api/unbindLocationDevice")
        return FleetStoreChange(store, kVehicleRecords, params, {{"device_id", ""}}, false);
    if (path == "/api/deleteVehicle")
        return FleetStoreChange(store, kVehicleRecords, params, {}, true);
    if (path == "/api/queryServiceAccount") {
        if (params.GetChildValue("service_main_type") != "LOCATION")
            return Refused(u8"服务类型错误");
        return FleetStoreQuery(store, kServiceAccountRecords, params, {"service_main_type"});
    }
    if (path == "/api/queryLocationDevice")
        return FleetStoreQuery(store, kLocationDeviceRecords, params,
                               {"device_id", "vehicle_number", "device_state"});
    if (path == "/api/insertLocationDevice" || path == "/api/updateLocationDevice")
        return SaveDevice(store, params, path == "/api/insertLocationDevice");
    if (const StoreStep* step = FakeRecordStore::StepOf(kDeviceSteps, path))
        return store.Apply(*step, params);
    if (path == "/api/deleteLocationDevice")
        return FleetStoreChange(store, kLocationDeviceRecords, params, {}, true);
    if (std::string card = OilCardAnswer(store, path, params); !card.empty())
        return card;
    return FleetFuelAnswer(service, path, params);
}
