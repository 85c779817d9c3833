// The service's answers to the waybill editor's record query of a sample waybill: the whole
// waybill of that id with its fees, tracking and goods (a waybill of the branch's list as the
// list has it). Saved waybills are the record store's (FakeServiceWaybillChain.cpp).

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>

namespace
{

// A list's row carries its goods only as the header's summary; the whole waybill has them as its
// goods lines, so a waybill without lines gets the one line its summary tells.
void AddGoodsLineOfSummary(CAPPParamItem& record)
{
    if (record.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") != nullptr || record.GetChildValue("goods_name").empty())
        return;
    CAPPParamItem* line = record.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST")->AddObject("item");
    line->AddChild("id", record.GetChildValue("id") + "1");
    line->AddChild("shipping_order_id", record.GetChildValue("id"));
    for (const char* field : {"goods_name", "package_name", "piece", "weight", "volume"})
        line->AddChild(field, record.GetChildValue(field));
}

} // namespace

std::string FakeService::WaybillEditorAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The editor's record query: the whole waybill of that id, when the sample has it.
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") &&
        params.GetChildValue("rz_query_type") == "fee|track|goods" && !params.GetChildValue("id").empty()) {
        // The waybills of the branch's list open as the list shows them.
        for (const char* fixture : {"waybill_editor_records.json", "api_queryRZSOrder_origin.json"}) {
            const std::string answer = PagedFixture(fixture, 0, 1, {{"id", params.GetChildValue("id")}});
            CAPPParamItem parsed;
            (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
            CAPPParamItem* items = parsed.FindChild("items");
            if (items == nullptr || items->children.empty())
                continue;
            // The whole record names the company, the delivery kind and the units, which the list's
            // rows leave out.
            CAPPParamItem* record = items->children.front().get();
            if (record->GetChildValue("company_id").empty())
                record->SetChildValue("company_id", "1001");
            for (const auto& [field, value] : {std::pair<const char*, const char*>{"delivery_type", "delivery"},
                                               {"unit_of_weight", "kg"},
                                               {"unit_of_volume", "m3"}}) {
                if (record->GetChildValue(field).empty())
                    record->SetChildValue(field, value);
            }
            AddGoodsLineOfSummary(*record);
            return parsed.ToJson();
        }
        return {};
    }
    return {};
}
