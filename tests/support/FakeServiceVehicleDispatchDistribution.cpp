// The distribution records of the branch's centre (FakeServiceVehicleDispatchDistribution.cpp):
// the distribution list, one waybill's distribution fee, and verification of the fee rows.

#include "tests/support/FakeServiceVehicleDispatch.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

std::string DistributionReply(const CAPPParamItem* items)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        CAPPParamItem* copy = rows->AddObject("item");
        copy->CopyFrom(items->children[i].get());
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows->children.size()));
    reply.AddChild("total", std::to_string(rows->children.size()));
    return reply.ToJson();
}

// The sample records, as the list shows them.
void LoadDistributionRows(CAPPParamItem& parsed)
{
    const std::string text = FakeService::FixtureText("distribution_list.json");
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
}

// The centre's sample waybills, each with the delivery kind, state and branch the centre
// lists it with.
void LoadCentreWaybills(CAPPParamItem& rows)
{
    const std::string text = FakeService::FixtureText("api_queryRZSOrderInventory.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    const char* deliveryKinds[] = {"delivery", "pickup", "home_delivery"};
    const CAPPParamItem* items = parsed.FindChild("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->CopyFrom(items->children[i].get());
        row->name = "item";
        row->SetChildValue("delivery_type", deliveryKinds[i % 3]);
        row->SetChildValue("shipping_order_state", i % 4 == 3 ? "served" : "waiting");
        row->SetChildValue("department_id", i % 2 == 0 ? "7" : "9");
        row->SetChildValue("dispatch_station_name", reinterpret_cast<const char*>(u8"杭州总部"));
    }
}

} // namespace

std::string DistributionRecordAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZDistributionList") {
        CAPPParamItem parsed;
        LoadDistributionRows(parsed);
        CAPPParamItem* items = parsed.FindChild("items");
        const std::string number = params.GetChildValue("number");
        const std::string state = params.GetChildValue("shipping_order_state");
        CAPPParamItem kept;
        for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
            const CAPPParamItem* row = items->children[i].get();
            if ((!number.empty() && row->GetChildValue("number").find(number) == std::string::npos) ||
                (!state.empty() && row->GetChildValue("shipping_order_state") != state))
                continue;
            kept.AddObject("item")->CopyFrom(row);
        }
        return DistributionReply(&kept);
    }
    // One waybill's fees; the transport-order editor's own query names its order instead.
    if (path == "/api/queryRZDistribution" && params.GetChildValue("transport_order_id").empty()) {
        CAPPParamItem parsed;
        LoadDistributionRows(parsed);
        CAPPParamItem kept;
        const std::string waybill = params.GetChildValue("shipping_order_id");
        if (const CAPPParamItem* items = parsed.FindChild("items"))
            for (const auto& row : items->children)
                if (row->GetChildValue("shipping_order_id") == waybill)
                    kept.AddObject("item")->CopyFrom(row.get());
        return DistributionReply(&kept);
    }
    if (path == "/api/verifyRZDistribution" || path == "/api/unverifyRZDistribution") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有单据"})";
        CAPPParamItem changed;
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed.AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            row->AddChild("is_verified", path == "/api/verifyRZDistribution" ? "1" : "0");
        }
        return DistributionReply(&changed);
    }
    // The centre's waybills: the sample stock, received from other branches, by delivery kind.
    const bool centre = path == "/api/queryDCSOrder" || path == "/api/queryDCSOrderInventory";
    if (centre && params.GetChildValue("rz_query_type").rfind("receipt|fee", 0) == 0 &&
        params.FindChild("wms") == nullptr && params.GetChildValue("id").empty() &&
        params.GetChildValue("rz_query_type").find("goods") == std::string::npos) {
        const std::string kinds = "|" + params.GetChildValue("delivery_type") + "|";
        const std::string state = params.GetChildValue("shipping_order_state");
        CAPPParamItem centreRows;
        LoadCentreWaybills(centreRows);
        CAPPParamItem kept;
        for (const auto& row : centreRows.children) {
            if ((kinds != "||" && kinds.find("|" + row->GetChildValue("delivery_type") + "|") == std::string::npos) ||
                (!state.empty() && row->GetChildValue("shipping_order_state") != state))
                continue;
            kept.AddObject("item")->CopyFrom(row.get());
        }
        return DistributionReply(&kept);
    }
    // One of the centre's waybills by its id, as its stock: what a transfer of it starts from.
    if (path == "/api/queryDCSOrderInventory" && !params.GetChildValue("id").empty() &&
        params.FindChild("wms") == nullptr) {
        CAPPParamItem centreRows;
        LoadCentreWaybills(centreRows);
        CAPPParamItem kept;
        for (const auto& row : centreRows.children)
            if (row->GetChildValue("id") == params.GetChildValue("id"))
                kept.AddObject("item")->CopyFrom(row.get());
        if (!kept.children.empty())
            return DistributionReply(&kept);
    }
    return {};
}
