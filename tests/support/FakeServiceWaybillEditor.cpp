// The service's answer to the waybill editor's record query: the stored waybill of that id with
// its fees, tracking and goods, whether a sample (whole, or a row of a list) or saved at 开单.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceWaybillChain.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>

namespace
{

// A list's row carries its goods only as the header's summary; the whole waybill has them as its
// goods lines, so a waybill without lines gets the one line its summary tells.
void AddGoodsLineOfSummary(CAPPParamItem& record)
{
    if (record.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") != nullptr ||
        record.GetChildValue("goods_name").empty())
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
    if ((path != "/api/queryRZSOrder" && path != "/api/queryDCSOrder") ||
        params.GetChildValue("rz_query_type") != "fee|track|goods" || params.GetChildValue("id").empty())
        return {};
    const std::optional<FakeRecordStore::Record> held = RequestedWaybill(RecordStore(), params);
    if (!held)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", "1");
    CAPPParamItem* record = reply.AddArray("items")->AddObject("item");
    RecordStore().WriteRecord(*held, *record);
    // The whole record names the company, the delivery kind and the units, which a list's rows
    // leave out.
    if (record->GetChildValue("company_id").empty())
        record->SetChildValue("company_id", "1001");
    for (const auto& [field, value] : {std::pair<const char*, const char*>{"delivery_type", "delivery"},
                                       {"unit_of_weight", "kg"},
                                       {"unit_of_volume", "m3"}}) {
        if (record->GetChildValue(field).empty())
            record->SetChildValue(field, value);
    }
    AddGoodsLineOfSummary(*record);
    return reply.ToJson();
}
