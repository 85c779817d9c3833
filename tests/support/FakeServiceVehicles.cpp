// A Hangzhou trucking branch's own vehicles: box trucks and tractors with Chinese plates, their
// drivers, due dates and positioning (LBS by the driver's SIM, GPS and G7 boxes), and the
// branch's location devices.

#include "tests/support/FakeServiceVehicles.h"

#include "src/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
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

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

VehicleRow Vehicle(const char* id, const char8_t* plate, const char* type, const char8_t* driver, const char* phone,
                   const char* inspect, const char* account, const char* serviceType, const char8_t* serviceName,
                   const char* device, const char* located)
{
    return {{"id", id},
            {"vehicle_number", U8(plate)},
            {"vehicle_type", type},
            {"veh_color", "yellow"},
            {"vehicle_business_type", "own"},
            {"is_trailer", "0"},
            {"engine_number", "WP10H336E"},
            {"frame_number", std::string("LZZ5CLSB7KA") + id},
            {"axle", "2"},
            {"max_weight", "18"},
            {"max_volume", "55"},
            {"oil_consumption", "28.5"},
            {"line", U8(u8"杭州-上海")},
            {"ownership", U8(u8"浙江杭州")},
            {"inspect_date", inspect},
            {"scrap_date", "2034-06-30"},
            {"cp_insurance_date", "2027-03-15"},
            {"cm_insurance_date", "2027-03-15"},
            {"vehicle_state", "working"},
            {"driver_name", U8(driver)},
            {"driver_phone", phone},
            {"driver_idnumber", "330106198503120417"},
            {"driving_license", "330106198503120417"},
            {"service_account_id", account},
            {"service_type", serviceType},
            {"service_name", U8(serviceName)},
            {"service_charge_type", account[0] == '\0' ? "" : "month"},
            {"device_id", device},
            {"is_location", located},
            {"temp_alert_low", account[0] == '\0' ? "" : "-18"},
            {"temp_alert_hig", account[0] == '\0' ? "" : "8"},
            {"department_id", "12"},
            {"department_name", U8(u8"杭州顺达物流")},
            {"vehicle_license_pic", "http://127.0.0.1:1/pictures/license.jpg"},
            {"created_time", "2026-03-02 09:12:40"}};
}

VehicleBook& Vehicles()
{
    static VehicleBook book;
    return book;
}

VehicleRow Account(const char* id, const char8_t* name, const char* type, const char* charge)
{
    return {{"id", id}, {"name", U8(name)}, {"service_name", U8(name)}, {"service_type", type},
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
    return {{"id", id}, {"device_id", device}, {"vehicle_number", U8(plate)}, {"device_state", state},
            {"remark", U8(remark)}, {"created_time", "2026-05-11 14:20:00"}, {"department_id", "12"}};
}

VehicleBook& Devices()
{
    static VehicleBook book;
    return book;
}

void FillBooks()
{
    Vehicles() = {{
        Vehicle("8101", u8"浙A3K821", "9.6m", u8"陈建国", "13867120051", "2027-01-05", "32", "GPS", u8"北斗GPS定位",
                "GPS860311", "1"),
        Vehicle("8102", u8"浙A7M305", "6.8m", u8"刘海波", "13906813372", "2027-04-18", "31", "LBS", u8"移动LBS定位",
                "", "0"),
        Vehicle("8103", u8"浙D2B617", "13m", u8"王志强", "15857566781", "2026-12-28", "", "", u8"", "", "0"),
        Vehicle("8104", u8"浙A9N117", "17.5m", u8"孙立军", "13588127764", "2027-08-09", "33", "G7", u8"G7智能挂车", "",
                "0"),
        Vehicle("8105", u8"浙G5T630", "4.2m", u8"周海涛", "13905798812", "2027-02-21", "", "", u8"", "", "0"),
    }, 8200};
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
    reply.AddChild("msg", U8(message));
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
}

std::string VehicleAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::lock_guard<std::mutex> lock(g_vehicleLock);
    if (path == "/api/queryVehicle") {
        // The vehicle list and the editor's pages; other pages' vehicle lookups are answered elsewhere.
        const std::string kind = params.GetChildValue("rz_query_type");
        const bool ours = kind == "driver|location" || kind == "location" ||
                          (kind.empty() && FindRow(Vehicles(), params.GetChildValue("id")) != nullptr);
        return ours ? Query(Vehicles(), params, {"driver_name", "vehicle_number"}) : std::string();
    }
    if (path == "/api/queryVehicleDriver" || path == "/api/queryVehicleQualification" ||
        path == "/api/queryVehicleInsurance" || path == "/api/queryVehicleLocation")
        return Query(Vehicles(), params, {});
    if (path == "/api/insertVehicle" || path == "/api/updateVehicle" || path == "/api/updateVehicleDriver")
        return Save(Vehicles(), params, {}, path == "/api/insertVehicle");
    if (path == "/api/updateVehicleLocation" || path == "/api/setVehicleLocation") {
        std::string answer = Save(Vehicles(), params, {}, false);
        // A chosen account names the service; the stand-in looks its type up as the service does.
        for (VehicleRow& row : Vehicles().rows)
            for (const VehicleRow& account : Accounts())
                if (row["service_account_id"] == account.at("id")) {
                    row["service_type"] = account.at("service_type");
                    row["service_name"] = account.at("service_name");
                }
        return answer;
    }
    if (path == "/api/bindLocationDevice")
        return Save(Vehicles(), params, {"device_id"}, false);
    if (path == "/api/stopVehicleLocation")
        return Change(Vehicles(), params.FindChild("items"),
                      {{"service_account_id", ""}, {"service_type", ""}, {"service_name", ""}, {"is_location", "0"}},
                      false);
    if (path == "/api/unbindLocationDevice")
        return Change(Vehicles(), params.FindChild("items"), {{"device_id", ""}}, false);
    if (path == "/api/deleteVehicle")
        return Change(Vehicles(), params.FindChild("items"), {}, true);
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
    return {};
}
