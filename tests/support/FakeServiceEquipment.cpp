// The service's side of the special equipment: a catalogue of tail lifts, reefer units and
// forklifts in the head office and one branch, and the pieces two sample waybills carry.

#include "tests/support/FakeServiceEquipment.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace
{

using FleetPssRow = std::map<std::string, std::string>;

std::string FleetPssU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct FleetPssBooks {
    std::vector<FleetPssRow> equipment;
    // The pieces a waybill carries: waybill id, catalogue id and count, with the dispatch.
    std::vector<FleetPssRow> carried;
    int nextId = 4700;
};

std::mutex g_fleetPssLock;

FleetPssBooks SampleFleetPssBooks()
{
    FleetPssBooks books;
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
    for (const auto& piece : pieces)
        books.equipment.push_back({{"id", piece.id},
                                   {"department_id", piece.department},
                                   {"eq_name", FleetPssU8(piece.name)},
                                   {"eq_type", FleetPssU8(piece.type)},
                                   {"eq_model", FleetPssU8(piece.model)},
                                   {"created_time", "2026-11-02 09:30:00"}});
    const struct {
        const char* waybill;
        const char* number;
        const char* dispatch;
        const char8_t* driver;
        const char* phone;
        const char8_t* vehicle;
        const char* piece;
        const char* qty;
    } carried[] = {
        {"61002", "HZ2612170002", "PC2612180002", u8"刘海波", "13967145520", u8"浙A7M305", "4601", "1"},
        {"61002", "HZ2612170002", "PC2612180002", u8"刘海波", "13967145520", u8"浙A7M305", "4604", "6"},
        {"61005", "HZ2612170005", "PC2612160011", u8"孙立军", "13588061247", u8"浙A9N117", "4602", "1"},
    };
    int id = 4800;
    for (const auto& row : carried)
        books.carried.push_back({{"id", std::to_string(++id)},
                                 {"shipping_order_id", row.waybill},
                                 {"number", row.number},
                                 {"d_number", row.dispatch},
                                 {"driver_name", FleetPssU8(row.driver)},
                                 {"driver_phone", row.phone},
                                 {"vehicle_number", FleetPssU8(row.vehicle)},
                                 {"equipment_id", row.piece},
                                 {"qty", row.qty}});
    return books;
}

FleetPssBooks& FleetPssBooksNow()
{
    static FleetPssBooks books = SampleFleetPssBooks();
    return books;
}

std::string FleetPssRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", FleetPssU8(message));
    return reply.ToJson();
}

// The rows of one page, as the service pages a list.
std::string FleetPssRowsReply(const std::vector<const FleetPssRow*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count = rowsText.empty() ? 1000 : std::max(0, std::atoi(rowsText.c_str()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *rows[static_cast<size_t>(n)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

const CAPPParamItem* FleetPssFirstPosted(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string EquipmentQuery(const FleetPssBooks& books, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string department = params.GetChildValue("department_id");
    std::vector<const FleetPssRow*> rows;
    for (const FleetPssRow& row : books.equipment) {
        if (!id.empty() && row.at("id") != id)
            continue;
        // A piece is listed for its own department; looked up by id it is found anywhere.
        if (id.empty() && !department.empty() && row.at("department_id") != department)
            continue;
        bool matches = true;
        for (const char* field : {"eq_name", "eq_type", "eq_model"}) {
            const std::string wanted = params.GetChildValue(field);
            if (!wanted.empty() && row.at(field).find(wanted) == std::string::npos)
                matches = false;
        }
        if (matches)
            rows.push_back(&row);
    }
    return FleetPssRowsReply(rows, params);
}

std::string EquipmentSave(FleetPssBooks& books, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* sent = FleetPssFirstPosted(params);
    if (sent == nullptr)
        return FleetPssRefusal(u8"没有设备信息");
    FleetPssRow* row = nullptr;
    if (insert) {
        if (sent->GetChildValue("department_id").empty())
            return FleetPssRefusal(u8"所属网点不能为空");
        books.equipment.push_back({{"id", std::to_string(++books.nextId)}, {"created_time", "2026-12-28 10:00:00"}});
        row = &books.equipment.back();
        for (const char* field : {"department_id", "eq_name", "eq_type", "eq_model"})
            (*row)[field] = "";
    } else {
        for (FleetPssRow& piece : books.equipment)
            if (piece.at("id") == sent->GetChildValue("id"))
                row = &piece;
        if (row == nullptr)
            return FleetPssRefusal(u8"设备不存在");
    }
    for (const auto& field : sent->children)
        if (field->name != "id" && field->children.empty())
            (*row)[field->name] = field->value;
    std::vector<const FleetPssRow*> rows{row};
    CAPPParamItem all;
    return FleetPssRowsReply(rows, all);
}

std::string EquipmentDelete(FleetPssBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FleetPssRefusal(u8"没有要删除的设备");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* deleted = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto gone = std::remove_if(books.equipment.begin(), books.equipment.end(),
                                         [&id](const FleetPssRow& row) { return row.at("id") == id; });
        if (gone == books.equipment.end())
            continue;
        books.equipment.erase(gone, books.equipment.end());
        deleted->AddObject("item")->AddChild("id", id);
    }
    return reply.ToJson();
}

// A waybill's pieces with their catalogue name, type and model beside the dispatch.
std::string CarriedEquipment(const FleetPssBooks& books, const CAPPParamItem& params)
{
    const std::string waybill = params.GetChildValue("shipping_order_id");
    std::vector<FleetPssRow> joined;
    for (const FleetPssRow& row : books.carried) {
        if (waybill.empty() || row.at("shipping_order_id") != waybill)
            continue;
        FleetPssRow line = row;
        for (const FleetPssRow& piece : books.equipment)
            if (piece.at("id") == row.at("equipment_id"))
                for (const char* field : {"eq_name", "eq_type", "eq_model"})
                    line[field] = piece.at(field);
        joined.push_back(std::move(line));
    }
    std::vector<const FleetPssRow*> rows;
    for (const FleetPssRow& line : joined)
        rows.push_back(&line);
    return FleetPssRowsReply(rows, params);
}

} // namespace

void ResetEquipmentBooks()
{
    const std::lock_guard<std::mutex> lock(g_fleetPssLock);
    FleetPssBooksNow() = SampleFleetPssBooks();
}

std::string EquipmentAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::lock_guard<std::mutex> lock(g_fleetPssLock);
    FleetPssBooks& books = FleetPssBooksNow();
    if (path == "/api/queryEquipment")
        return EquipmentQuery(books, params);
    if (path == "/api/insertEquipment" || path == "/api/updateEquipment")
        return EquipmentSave(books, params, path == "/api/insertEquipment");
    if (path == "/api/deleteEquipment")
        return EquipmentDelete(books, params);
    if (path == "/api/queryRZSorderREquipment")
        return CarriedEquipment(books, params);
    return {};
}

std::string EquipmentField(const std::string& id, const std::string& field)
{
    const std::lock_guard<std::mutex> lock(g_fleetPssLock);
    for (const FleetPssRow& row : FleetPssBooksNow().equipment)
        if (row.at("id") == id) {
            const auto found = row.find(field);
            return found != row.end() ? found->second : std::string();
        }
    return {};
}

size_t EquipmentCount()
{
    const std::lock_guard<std::mutex> lock(g_fleetPssLock);
    return FleetPssBooksNow().equipment.size();
}
