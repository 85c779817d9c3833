// The service's answers to the batch actions of the stock-in and stock-out order lists that
// leave the orders' life cycle alone (fees, weights, interface marks): each posted order comes
// back by its id with what the service worked out. The steps of the life cycle are the record
// store's (FakeServiceStockOrders.cpp).

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceReferenceLookups.h"

#include "src/params/ParamItem.h"

#include <initializer_list>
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
    {"/api/calcWMSOrderInPWV", {{"total_weight", "151.25"}}},
    {"/api/v1/wms/out/sorder", {{"is_sorder", "1"}}},
    {"/api/calcWMSOrderOutPWV", {{"total_weight", "149.80"}}},
    {"/api/v1/wms/off", {{"is_off", "1"}}},
    {"/api/v1/wms/unoff", {{"is_off", "0"}}},
    {"/api/approveWMSOrderOutPass", {{"veh_status", "AP"}}},
};

// Jobs over a whole warehouse: the plain ones answer at once, the storage fees run as a long
// job whose progress the client polls.
const char* const kWarehouseJobs[] = {"/api/completeWMSOrderIn", "/api/v1/wms/in/to/asn"};
const char* const kWarehouseLongJobs[] = {"/api/v1/wms/in/storage/calc", "/api/v1/wms/out/storage/calc"};

bool IsOneOf(const std::string& path, std::initializer_list<const char*> paths)
{
    for (const char* candidate : paths) {
        if (path == candidate)
            return true;
    }
    return false;
}

} // namespace

std::string FakeService::WmsPageAction(const FakeCall& call, const CAPPParamItem& params) const
{
    const std::string& path = call.path;
    if (params.FindChild("items") == nullptr && params.FindChild("warehouse_id") != nullptr) {
        const std::string warehouse = params.GetChildValue("warehouse_id");
        const bool plain = IsOneOf(path, {kWarehouseJobs[0], kWarehouseJobs[1]});
        const bool job = IsOneOf(path, {kWarehouseLongJobs[0], kWarehouseLongJobs[1]});
        if (!plain && !job)
            return {};
        // The client shows the plain jobs to company accounts only; the service decides, not
        // the hidden buttons.
        if (plain && AccountType(call.userName) != "company")
            return R"({"code":"403","msg":"no right for warehouse jobs"})";
        if (warehouse.empty() || warehouse.find_first_not_of("0123456789") != std::string::npos)
            return R"({"code":"400","msg":"no warehouse"})";
        if (plain)
            return R"({"code":"0","msg":"ok"})";
        return StartLongJob(*m_records, "wms-storage-" + warehouse, "35");
    }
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
