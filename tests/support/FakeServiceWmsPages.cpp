// The service's answers to the batch actions of the stock-in and stock-out order lists: each
// posted order comes back by its id with the state the service gave it.

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

struct WmsAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the action sets
};

const WmsAction kWmsActions[] = {
    {"/api/v1/wms/in/break", {{"wms_order_state", "break"}}},
    {"/api/v1/wms/out/break", {{"wms_order_state", "break"}}},
    {"/api/v1/wms/in/unbreak", {{"wms_order_state", "waiting"}}},
    {"/api/v1/wms/out/unbreak", {{"wms_order_state", "waiting"}}},
    {"/api/v1/wms/in/charge/calc", {{"r_total_fee", "186.50"}}},
    {"/api/v1/wms/out/charge/calc", {{"r_total_fee", "142.00"}}},
    {"/api/v1/wms/sorting/charge/calc", {{"r_total_fee", "60.00"}}},
    {"/api/v1/wms/in/storage/calc", {{"storage_fee", "35.20"}}},
    {"/api/v1/wms/in/uninvalid", {{"is_invalid", "0"}, {"wms_order_state", "waiting"}}},
    {"/api/v1/wms/out/uninvalid", {{"is_invalid", "0"}, {"wms_order_state", "waiting"}}},
    {"/api/clearWMSOrderIFError", {{"if_err", "0"}}},
    {"/api/clearWMSOrderIFExpress", {{"is_express", "0"}}},
    {"/api/donePurchaseOrder", {{"wms_order_state", "done"}}},
    {"/api/undonePurchaseOrder", {{"wms_order_state", "working"}}},
};

} // namespace

std::string FakeService::WmsPageAction(const std::string& path, const CAPPParamItem& params)
{
    for (const WmsAction& action : kWmsActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"no order"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            for (const auto& [field, value] : action.fields)
                row->AddChild(field, value);
        }
        return reply.ToJson();
    }
    return {};
}
