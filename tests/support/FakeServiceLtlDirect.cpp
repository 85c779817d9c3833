// The stand-in's stock answer for a new LTL direct dispatch note opened from a waybill: the
// waybill itself from the department's stock, asked for by its id with "wms" "throuth".

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

// The sample stock rows with the id asked for.
void AddLtlStockRows(const char* fixture, const std::string& id, CAPPParamItem* items)
{
    CAPPParamItem stock;
    const std::string text = FakeService::FixtureText(fixture);
    (void)ParseJsonText(&stock, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* rows = stock.FindChild("items"))
        for (const auto& row : rows->children)
            if (row->GetChildValue("id") == id) {
                CAPPParamItem* copy = items->AddObject("item");
                copy->CopyFrom(row.get());
                copy->name = "item";
            }
}

} // namespace

std::string FakeService::LtlDirectAnswer(const std::string& path, const CAPPParamItem& params)
{
    const bool stock = path == "/api/queryRZSOrderInventory" || path == "/api/queryDCSOrderInventory";
    if (!stock || params.GetChildValue("wms") != "throuth")
        return {};
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    // One of the other branch's sample stock; the store's own waybills are the transport-order
    // book's to answer.
    if (!id.empty())
        AddLtlStockRows("api_queryRZSOrderInventory.json", id, items);
    if (items->children.empty())
        return {};
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}
