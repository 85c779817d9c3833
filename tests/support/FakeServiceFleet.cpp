// The service's fleet: dispatch orders of a small trucking company with their vehicles, drivers
// and goods. The editor's saves come back with the id and number the service gave them, and an
// invalidated order comes back in its new state.

#include "tests/support/FakeServiceFleet.h"

#include "src/ParamItem.h"

#include <atomic>
#include <string>

namespace
{

std::atomic<int> g_nextDispatch{1};

struct SampleDispatch {
    const char* id;
    const char* number;
    const char* state;
    const char8_t* origin;
    const char8_t* dest;
    const char8_t* consignor;
    const char8_t* consignee;
    const char8_t* vehicle;
    const char8_t* driver;
    const char* driverPhone;
    const char* freight;
    const char* driverFreight;
    const char8_t* goods;
    const char* piece;
    const char* weight;
};

// clang-format off
const SampleDispatch kSampleDispatches[] = {
    {"73001", "PC2612180001", "waiting", u8"杭州", u8"宁波", u8"浙江恒远纺织有限公司", u8"宁波港东仓储", u8"浙A3K821",
     u8"陈建国", "13857112233", "1800.00", "1200.00", u8"涤纶面料", "120", "8.5"},
    {"73002", "PC2612180002", "to_departure", u8"杭州", u8"上海", u8"杭州万家电器有限公司", u8"上海虹桥商贸城",
     u8"浙A7M305", u8"刘海波", "13967145520", "2600.00", "1750.00", u8"小家电", "340", "6.2"},
    {"73003", "PC2612170015", "arrived", u8"绍兴", u8"苏州", u8"绍兴柯桥印染厂", u8"苏州吴江服装厂", u8"浙D2B617",
     u8"王志强", "15857566781", "1450.00", "980.00", u8"印染布", "86", "11.0"},
    {"73004", "PC2612160008", "invalid", u8"嘉兴", u8"南京", u8"嘉兴华腾五金", u8"南京江宁建材市场", u8"浙F8C092",
     u8"赵明", "13706735512", "2100.00", "1500.00", u8"五金配件", "52", "9.3"},
};
// clang-format on

std::string Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

void AddSample(CAPPParamItem* items, const SampleDispatch& sample)
{
    CAPPParamItem* item = items->AddObject("item");
    item->AddChild("id", sample.id);
    item->AddChild("number", sample.number);
    item->AddChild("department_id", "12");
    item->AddChild("dispatch_state", sample.state);
    item->AddChild("origin_station", Text(sample.origin));
    item->AddChild("dest_station", Text(sample.dest));
    item->AddChild("consignor_name", Text(sample.consignor));
    item->AddChild("consignee_name", Text(sample.consignee));
    item->AddChild("vehicle_source", "own");
    item->AddChild("vehicle_number", Text(sample.vehicle));
    item->AddChild("driver_name", Text(sample.driver));
    item->AddChild("driver_phone", sample.driverPhone);
    item->AddChild("settlement_type", "monthly");
    item->AddChild("monthly", sample.freight);
    item->AddChild("freight", sample.freight);
    item->AddChild("total_fee", sample.freight);
    item->AddChild("r_freight", sample.driverFreight);
    item->AddChild("r_total_fee", sample.driverFreight);
    item->AddChild("dispatch_time", "2026-12-18 08:30:00");
    item->AddChild("unit_of_weight", "t");
    item->AddChild("unit_of_volume", "m3");
    item->AddChild("is_invalid", std::string(sample.state) == "invalid" ? "1" : "0");
    if (std::string(sample.state) == "arrived") {
        // A finished trip: closed, verified, reconciled, written off, its receipt signed.
        item->AddChild("is_closed", "1");
        item->AddChild("is_verified", "1");
        item->AddChild("rzs_is_reconciled", "1");
        item->AddChild("v_monthly", sample.freight);
        item->AddChild("is_monthly_closed", "1");
        item->AddChild("receipt_state", "signed");
        item->AddChild("receipt_signer", Text(u8"李娜"));
        item->AddChild("arrived_time", "2026-12-17 16:20:00");
        item->AddChild("done_time", "2026-12-17 17:05:00");
    }
    CAPPParamItem* goods = item->AddArray("DISPATCH_GOODS_INFO");
    CAPPParamItem* line = goods->AddObject("item");
    line->AddChild("id", std::string(sample.id) + "1");
    line->AddChild("iseq", "1");
    line->AddChild("goods_name", Text(sample.goods));
    line->AddChild("package_name", Text(u8"纸箱"));
    line->AddChild("piece", sample.piece);
    line->AddChild("weight", sample.weight);
    line->AddChild("freight", sample.freight);
}

std::string Saved(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有派车单"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& order : items->children) {
        CAPPParamItem* item = saved->AddObject("item");
        item->CopyFrom(order.get());
        item->name = "item";
        if (insert) {
            const int serial = g_nextDispatch++;
            item->SetChildValue("id", std::to_string(74000 + serial));
            item->SetChildValue("number", "PC26121800" + std::to_string(50 + serial));
            item->SetChildValue("dispatch_state", "waiting");
        }
    }
    return reply.ToJson();
}

} // namespace

std::string FleetAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertDispatch")
        return Saved(params, true);
    if (path == "/api/updateDispatch")
        return Saved(params, false);
    if (path == "/api/invalidDispatch") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有派车单"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& order : items->children) {
            CAPPParamItem* item = changed->AddObject("item");
            item->AddChild("id", order->GetChildValue("id"));
            item->AddChild("dispatch_state", "invalid");
            item->AddChild("is_invalid", "1");
        }
        return reply.ToJson();
    }
    if (path == "/api/queryDispatch") {
        const std::string id = params.GetChildValue("id");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const SampleDispatch& sample : kSampleDispatches) {
            if (id.empty() || id == sample.id)
                AddSample(items, sample);
        }
        reply.AddChild("total", std::to_string(items->children.size()));
        return reply.ToJson();
    }
    return {};
}
