// The service's answers to the waybill management page's batch operations that change a
// waybill's fleet, consignor, state or warehouse, each posted waybill coming back by its id with
// what the operation set (an assigned fleet with its name); the list and the life-cycle actions
// are the record store's (FakeServiceWaybillChain.cpp). The fleets are FakeServiceFleetList.cpp's.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

struct WaybillAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the operation sets
    bool echo;                                               // the posted values come back too
};

const WaybillAction kWaybillActions[] = {
    {"/api/assignRZSOrder", {}, true},
    {"/api/unassignRZSOrder", {{"fleet_id", "0"}, {"fleet_name", ""}}, false},
    {"/api/updateRZSOrderConsignorName", {}, true},
    {"/api/setRZSOrderState", {}, true},
    {"/api/setRZSOrderWarehouse", {}, true},
};

// The name of a sample fleet, as the service fills it in beside an assigned fleet's id.
std::string SampleFleetName(const std::string& id)
{
    const std::string answer = FakeService::PagedFixture("api_queryFleet.json", 0, 1, {{"id", id}});
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("fleet_name")
                                                        : std::string();
}

} // namespace

std::string FakeService::WaybillPageAnswer(const std::string& path, const CAPPParamItem& params)
{
    for (const WaybillAction& action : kWaybillActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有运单"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            if (action.echo) {
                for (const auto& field : item->children) {
                    if (field->name != "id" && field->name != "department_id")
                        row->AddChild(field->name, field->value);
                }
            }
            for (const auto& [field, value] : action.fields)
                row->AddChild(field, value);
            if (path == "/api/assignRZSOrder")
                row->AddChild("fleet_name", SampleFleetName(item->GetChildValue("fleet_id")));
        }
        return reply.ToJson();
    }
    return {};
}
