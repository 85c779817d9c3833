// The service's answers to the actions of the transport list pages: each posted item comes back
// by its id with the state the service gave the document, or with the values it stored.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

struct TmsAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the action sets
    bool echo;                                               // the stored values come back too
};

const TmsAction kTmsActions[] = {
    {"/api/departRZTransportOrder", {{"transport_order_state", "working"}}, false},
    {"/api/undepartRZTransportOrder", {{"transport_order_state", "loaded"}}, false},
    {"/api/arrivedRZTransportOrder", {{"transport_order_state", "arrived"}}, false},
    {"/api/unarrivedRZTransportOrder", {{"transport_order_state", "working"}}, false},
    {"/api/arrivedInboundRZTransportOrder", {{"transport_order_state", "arrived"}}, false},
    {"/api/unarrivedInboundRZTransportOrder", {{"transport_order_state", "working"}}, false},
    {"/api/arrivedRZTransferOrder", {{"transfer_order_state", "arrived"}}, false},
    {"/api/unarrivedRZTransferOrder", {{"transfer_order_state", "working"}}, false},
    {"/api/departRZDrayageOrder", {{"drayage_order_state", "working"}}, false},
    {"/api/undepartRZDrayageOrder", {{"drayage_order_state", "loaded"}}, false},
    {"/api/arrivedRZDrayageOrder", {{"drayage_order_state", "arrived"}}, false},
    {"/api/unarrivedRZDrayageOrder", {{"drayage_order_state", "working"}}, false},
    {"/api/v1/arrivedRZDrayage", {{"drayage_order_state", "arrived"}}, false},
    {"/api/v1/unarrivedRZDrayage", {{"drayage_order_state", "working"}}, false},
    {"/api/v1/tms/dispatch/depart", {{"transport_state", "working"}}, false},
    {"/api/v1/tms/dispatch/undepart", {{"transport_state", "loaded"}}, false},
    {"/api/v1/tms/dispatch/arrived", {{"transport_state", "arrived"}}, false},
    {"/api/v1/tms/dispatch/unarrived", {{"transport_state", "working"}}, false},
    {"/api/v1/transport/depart", {{"t_s", "working"}}, false},
    {"/api/v1/transport/undepart", {{"t_s", "loaded"}}, false},
    {"/api/v1/transport/arrived", {{"t_s", "arrived"}}, false},
    {"/api/v1/transport/unarrived", {{"t_s", "working"}}, false},
    {"/api/takeRZSOrder", {{"shipping_order_state", "pickup"}}, false},
    {"/api/untakeRZSOrder", {{"shipping_order_state", "waiting"}}, false},
    {"/api/calcRZSOrderFreight", {{"freight", "168.00"}, {"total_fee", "198.00"}}, false},
    {"/api/setRZDistributionDirect", {}, true},
    {"/api/updateRZTransferOrder", {}, true},
    {"/api/updateRZDistributionFee", {}, true},
    {"/api/updateRZTOrderWeight", {}, true},
    {"/api/v1/transport/fee/update", {}, true},
};

} // namespace

std::string FakeService::TmsPageAction(const std::string& path, const CAPPParamItem& params)
{
    for (const TmsAction& action : kTmsActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有单据"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            if (action.echo) {
                for (const auto& field : item->children) {
                    if (field->name != "id")
                        row->AddChild(field->name, field->value);
                }
            }
            for (const auto& [field, value] : action.fields)
                row->AddChild(field, value);
        }
        return reply.ToJson();
    }
    return {};
}
