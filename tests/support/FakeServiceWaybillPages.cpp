// The service's answers to the waybill management page: the branch's sample waybills for its
// list query (and for the re-reads by waybill or by transport, transfer and drayage document)
// and the batch operations, each posted waybill coming back by its id with what the operation
// set (an assigned fleet with its name). The fleets themselves are FakeServiceFleetList.cpp's.

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <cstdlib>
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
    {"/api/acceptRZSOrder", {{"shipping_order_state", "waiting"}}, false},
    {"/api/unacceptRZSOrder", {{"shipping_order_state", "waiting_accept"}}, false},
    {"/api/rejectRZSOrder", {{"shipping_order_state", "rejected"}}, false},
    {"/api/lockRZSOrder", {{"is_locked", "1"}}, false},
    {"/api/unlockRZSOrder", {{"is_locked", "0"}}, false},
    {"/api/markRZSOrder", {{"is_marked", "1"}}, false},
    {"/api/unmarkRZSOrder", {{"is_marked", "0"}}, false},
    {"/api/assignRZSOrder", {}, true},
    {"/api/unassignRZSOrder", {{"fleet_id", "0"}, {"fleet_name", ""}}, false},
    {"/api/updateRZSOrderConsignorName", {}, true},
    {"/api/setRZSOrderState", {}, true},
    {"/api/setRZSOrderWarehouse", {}, true},
    {"/api/clearSOrderIFError", {{"if_err", "0"}}, false},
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

// The document keys of the event re-reads.
constexpr const char* kDocumentKeys[] = {"id", "transport_order_id", "transfer_order_id", "drayage_order_id"};

} // namespace

std::string FakeService::WaybillPageAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZSOrder" && params.GetChildValue("site_type") == "origin") {
        FixtureFilter filter;
        for (const char* key : kDocumentKeys) {
            const std::string value = params.GetChildValue(key);
            if (!value.empty())
                filter.emplace_back(key, value);
        }
        return PagedFixture("api_queryRZSOrder_origin.json",
                            std::atoi(params.GetChildValue("offset").c_str()),
                            std::atoi(params.GetChildValue("rows").c_str()), filter);
    }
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
