// The branch's fleets as the service keeps them: the sample fleets, then what the fleet list
// saved and deleted. A new fleet gets the next id, a changed one keeps its id, and the list's
// next query shows both; a deleted fleet is gone from it.

#include "tests/support/FakeServiceFleetList.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace
{

using FleetRecord = std::map<std::string, std::string>;

struct FleetShelf {
    std::mutex mutex;
    bool loaded = false;
    std::vector<FleetRecord> fleets;
    int nextId = 41;
};

FleetShelf& FleetShelfOf()
{
    static FleetShelf shelf;
    return shelf;
}

// The sample fleets, the first time the shelf is used; the lock is held.
void LoadFleets(FleetShelf& shelf)
{
    if (shelf.loaded)
        return;
    shelf.loaded = true;
    const std::string text = FakeService::FixtureText("api_queryFleet.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items")) {
        for (const auto& item : items->children) {
            FleetRecord& fleet = shelf.fleets.emplace_back();
            for (const auto& field : item->children)
                fleet[field->name] = field->value;
        }
    }
}

void AddFleet(CAPPParamItem* items, const FleetRecord& fleet)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : fleet)
        item->AddChild(name, value);
}

int FleetNumberOf(const CAPPParamItem& params, const char* name)
{
    const std::string text = params.GetChildValue(name);
    return text.empty() ? 0 : std::atoi(text.c_str());
}

std::string QueryFleets(FleetShelf& shelf, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string name = params.GetChildValue("fleet_name");
    std::vector<const FleetRecord*> found;
    for (const FleetRecord& fleet : shelf.fleets) {
        if (!id.empty() && fleet.at("id") != id)
            continue;
        if (!name.empty() && fleet.count("fleet_name") != 0 && fleet.at("fleet_name").find(name) == std::string::npos)
            continue;
        found.push_back(&fleet);
    }
    const size_t offset = static_cast<size_t>(std::max(0, FleetNumberOf(params, "offset")));
    const int rows = FleetNumberOf(params, "rows");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t i = offset; i < found.size() && (rows <= 0 || i < offset + static_cast<size_t>(rows)); ++i)
        AddFleet(items, *found[i]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(found.size()));
    return reply.ToJson();
}

} // namespace

std::string FleetListAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryFleet" && path != "/api/insertFleet" && path != "/api/updateFleet" &&
        path != "/api/deleteFleet")
        return {};
    FleetShelf& shelf = FleetShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    LoadFleets(shelf);
    if (path == "/api/queryFleet")
        return QueryFleets(shelf, params);
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return R"({"code":"400","msg":"没有车队信息"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& item : posted->children) {
        const std::string id = item->GetChildValue("id");
        const auto same = [&id](const FleetRecord& fleet) { return fleet.at("id") == id; };
        if (path == "/api/deleteFleet") {
            std::erase_if(shelf.fleets, same);
            CAPPParamItem* gone = items->AddObject("item");
            gone->AddChild("id", id);
            gone->AddChild("is_deleted", "1");
            continue;
        }
        FleetRecord fleet;
        for (const auto& field : item->children)
            fleet[field->name] = field->value;
        if (path == "/api/insertFleet") {
            fleet["id"] = std::to_string(shelf.nextId++);
            shelf.fleets.push_back(fleet);
        } else {
            const auto found = std::find_if(shelf.fleets.begin(), shelf.fleets.end(), same);
            if (found == shelf.fleets.end())
                return R"({"code":"1","msg":"车队不存在"})";
            for (const auto& [name, value] : fleet)
                (*found)[name] = value;
            fleet = *found;
        }
        AddFleet(items, fleet);
    }
    return reply.ToJson();
}
