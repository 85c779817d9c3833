// The service's fleet: dispatch orders of a small trucking company with their vehicles, drivers
// and goods. Lists are paged by "offset" and "rows" and filtered as the query bar asks; the
// editor's saves come back with the id and number the service gave them, and invalidated,
// verified and deleted orders come back in their new state.

#include "tests/support/FakeServiceFleet.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeServiceFleetMaintenance.h"
#include "tests/support/FakeServiceFleetRecords.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    const char* department;
    const char* time;
};

// clang-format off
const SampleDispatch kSampleDispatches[] = {
    {"73001", "PC2612180001", "waiting", u8"杭州", u8"宁波", u8"浙江恒远纺织有限公司", u8"宁波港东仓储", u8"浙A3K821",
     u8"陈建国", "13857112233", "1800.00", "1200.00", u8"涤纶面料", "120", "8.5", "12", "2026-12-18 08:30:00"},
    {"73002", "PC2612180002", "to_departure", u8"杭州", u8"上海", u8"杭州万家电器有限公司", u8"上海虹桥商贸城",
     u8"浙A7M305", u8"刘海波", "13967145520", "2600.00", "1750.00", u8"小家电", "340", "6.2", "12", "2026-12-18 09:10:00"},
    {"73003", "PC2612170015", "arrived", u8"绍兴", u8"苏州", u8"绍兴柯桥印染厂", u8"苏州吴江服装厂", u8"浙D2B617",
     u8"王志强", "15857566781", "1450.00", "980.00", u8"印染布", "86", "11.0", "12", "2026-12-17 07:45:00"},
    {"73004", "PC2612160008", "invalid", u8"嘉兴", u8"南京", u8"嘉兴华腾五金", u8"南京江宁建材市场", u8"浙F8C092",
     u8"赵明", "13706735512", "2100.00", "1500.00", u8"五金配件", "52", "9.3", "12", "2026-12-16 14:00:00"},
    {"73005", "PC2612160011", "working", u8"杭州", u8"合肥", u8"杭州天禾电器有限公司", u8"合肥瑶海家电城", u8"浙A9N117",
     u8"孙立军", "13588061247", "3200.00", "2300.00", u8"空调外机", "64", "7.8", "12", "2026-12-16 16:20:00"},
    {"73006", "PC2612150004", "waiting", u8"义乌", u8"广州", u8"义乌市恒丰小商品贸易公司", u8"广州白云批发市场",
     u8"浙G5T630", u8"周海涛", "13905798812", "5600.00", "4100.00", u8"小商品", "420", "12.6", "15", "2026-12-15 10:05:00"},
    {"73007", "PC2612150002", "verified", u8"宁波", u8"武汉", u8"宁波港城五金制品厂", u8"武汉汉阳钢材市场",
     u8"浙B2C418", u8"吴国平", "13732189045", "4300.00", "3000.00", u8"不锈钢管", "30", "15.2", "12", "2026-12-15 06:50:00"},
    {"73008", "PC2612140009", "arrived", u8"温州", u8"福州", u8"温州瓯江鞋业有限公司", u8"福州仓山鞋城", u8"浙C6E205",
     u8"郑文斌", "13857790316", "1900.00", "1350.00", u8"皮鞋", "260", "4.1", "12", "2026-12-14 13:30:00"},
};
// clang-format on

// What the service did to the sample orders: their states after invalidations, verifications
// and deletions, so that a list queried again shows them.
std::mutex g_changesLock;
std::set<std::string> g_verified;
std::set<std::string> g_invalidated;
std::set<std::string> g_deleted;

std::string FleetText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

void AddGoodsLine(CAPPParamItem* goods, const SampleDispatch& sample)
{
    CAPPParamItem* line = goods->AddObject("item");
    line->AddChild("id", std::string(sample.id) + "1");
    line->AddChild("dispatch_id", sample.id);
    line->AddChild("iseq", "1");
    line->AddChild("goods_name", FleetText(sample.goods));
    line->AddChild("package_name", FleetText(u8"纸箱"));
    line->AddChild("piece", sample.piece);
    line->AddChild("weight", sample.weight);
    line->AddChild("freight", sample.freight);
}

void AddSample(CAPPParamItem* items, const SampleDispatch& sample, bool withGoods)
{
    const std::string state = sample.state;
    bool invalid = state == "invalid";
    bool verified = state == "verified" || state == "arrived";
    {
        const std::lock_guard<std::mutex> lock(g_changesLock);
        invalid = invalid || g_invalidated.count(sample.id) != 0;
        verified = verified || g_verified.count(sample.id) != 0;
    }
    CAPPParamItem* item = items->AddObject("item");
    item->AddChild("id", sample.id);
    item->AddChild("number", sample.number);
    item->AddChild("department_id", sample.department);
    item->AddChild("department_name", std::string(sample.department) == "12" ? FleetText(u8"杭州顺达物流") : FleetText(u8"义乌分部"));
    item->AddChild("dispatch_state", invalid ? "invalid" : state);
    item->AddChild("origin_station", FleetText(sample.origin));
    item->AddChild("dest_station", FleetText(sample.dest));
    item->AddChild("consignor_name", FleetText(sample.consignor));
    item->AddChild("consignee_name", FleetText(sample.consignee));
    item->AddChild("goods_name", FleetText(sample.goods));
    item->AddChild("package_name", FleetText(u8"纸箱"));
    item->AddChild("piece", sample.piece);
    item->AddChild("weight", sample.weight);
    item->AddChild("vehicle_source", "own");
    item->AddChild("vehicle_number", FleetText(sample.vehicle));
    item->AddChild("driver_name", FleetText(sample.driver));
    item->AddChild("driver_phone", sample.driverPhone);
    item->AddChild("settlement_type", "monthly");
    item->AddChild("monthly", sample.freight);
    item->AddChild("freight", sample.freight);
    item->AddChild("total_fee", sample.freight);
    item->AddChild("s_monthly", sample.freight);
    item->AddChild("r_freight", sample.driverFreight);
    item->AddChild("r_total_fee", sample.driverFreight);
    item->AddChild("dispatch_time", sample.time);
    item->AddChild("unit_of_weight", "t");
    item->AddChild("unit_of_volume", "m3");
    item->AddChild("is_invalid", invalid ? "1" : "0");
    item->AddChild("is_verified", verified ? "1" : "0");
    item->AddChild("note_count", "0");
    item->AddChild("update_count", "0");
    if (state == "arrived") {
        // A finished trip: closed, reconciled, written off, its receipt signed and recovered.
        item->AddChild("is_closed", "1");
        item->AddChild("rzs_is_reconciled", "1");
        item->AddChild("v_total_fee", sample.freight);
        item->AddChild("v_monthly", sample.freight);
        item->AddChild("is_monthly_closed", "1");
        item->AddChild("monthly_closed_name", FleetText(u8"王芳"));
        item->AddChild("monthly_closed_date", "2026-12-18");
        item->AddChild("receipt_state", "recved");
        item->AddChild("receipt_signer", FleetText(u8"李娜"));
        item->AddChild("receipt_signed_date", "2026-12-17");
        item->AddChild("number_of_signed", "1");
        item->AddChild("receipt_recved_date", "2026-12-18");
        item->AddChild("receipt_recved_op_name", FleetText(u8"王芳"));
        item->AddChild("number_of_recved", "1");
        item->AddChild("receipt_count", "3");
        item->AddChild("arrived_time", "2026-12-17 16:20:00");
        item->AddChild("done_time", "2026-12-17 17:05:00");
    }
    if (withGoods)
        AddGoodsLine(item->AddArray("DISPATCH_GOODS_INFO"), sample);
}

bool Deleted(const SampleDispatch& sample)
{
    const std::lock_guard<std::mutex> lock(g_changesLock);
    return g_deleted.count(sample.id) != 0;
}

// The samples the query asks for: one by id, else those the bar's fields match, paged.
std::string QueryOrders(const CAPPParamItem& params, bool goodsLines)
{
    const std::string id = params.GetChildValue("id");
    const std::string number = params.GetChildValue("number");
    const std::string state = params.GetChildValue("dispatch_state");
    // The shipping history's parties: an order matches when its party's name holds the text.
    const std::string consignor = params.GetChildValue("consignor_name");
    const std::string consignee = params.GetChildValue("consignee_name");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int rows = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    for (const SampleDispatch& sample : kSampleDispatches) {
        if (Deleted(sample) || (!id.empty() && id != sample.id) || (!number.empty() && number != sample.number) ||
            (!state.empty() && state != sample.state) ||
            (!consignor.empty() && FleetText(sample.consignor).find(consignor) == std::string::npos) ||
            (!consignee.empty() && FleetText(sample.consignee).find(consignee) == std::string::npos))
            continue;
        if (matched >= offset && matched < offset + rows) {
            if (goodsLines) {
                // The goods list shows one row per goods line, with its order's header.
                AddSample(items, sample, false);
                items->children.back()->SetChildValue("dispatch_id", sample.id);
                items->children.back()->SetChildValue("id", std::string(sample.id) + "1");
            } else {
                AddSample(items, sample, true);
            }
        }
        ++matched;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

// The dispatch orders an operating-expense claim covers, in the order they were added to it.
std::string ClaimOrders(FakeService& service, const CAPPParamItem& params)
{
    const std::string claim = params.GetChildValue("fleet_operation_id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : FleetClaimDispatchIds(service.RecordStore(), claim))
        for (const SampleDispatch& sample : kSampleDispatches)
            if (id == sample.id && !Deleted(sample)) {
                AddSample(items, sample, true);
                items->children.back()->SetChildValue("fleet_operation_id", claim);
            }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

// An order of the book, not deleted.
bool DispatchHeld(const std::string& id)
{
    for (const SampleDispatch& sample : kSampleDispatches)
        if (id == sample.id)
            return !Deleted(sample);
    return false;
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

// Each posted id comes back with the fields the action gave it.
std::string Changed(const CAPPParamItem& params, std::set<std::string>* into, bool remove,
                    const std::vector<std::pair<const char*, const char*>>& fields)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有派车单"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& order : items->children) {
        const std::string id = order->GetChildValue("id");
        {
            const std::lock_guard<std::mutex> lock(g_changesLock);
            if (into != nullptr) {
                if (remove)
                    into->erase(id);
                else
                    into->insert(id);
            }
        }
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        for (const auto& [name, value] : fields)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// The commands the service itself guards, by the right each needs.
const std::pair<const char*, const char*> kFleetGuards[] = {
    {"/api/authDriverCertify", "driver_certify_auth"},
    {"/api/deleteDriverCertify", "driver_certify_delete"},
    {"/api/passWMSOrderOut", "guard_wms_out_pass"},
    {"/api/v1/Tyre/in", "tyre_in"},
    {"/api/v1/Tyre/put", "tyre_put"},
    {"/api/v1/Tyre/sale", "tyre_sale"},
    {"/api/v1/Tyre/remove", "tyre_remove"},
    {"/api/v1/Tyre/return", "tyre_return"},
    {"/api/v1/Tyre/unreturn", "tyre_unreturn"},
    {"/api/v1/Tyre/scrap", "tyre_scrap"},
    {"/api/v1/Tyre/unscrap", "tyre_unscrap"},
    {"/api/v1/Tyre/delete", "tyre_delete"},
    {"/api/deleteViolation", "fleet_violation_delete"},
    {"/api/deleteAccident", "fleet_accident_delete"},
    {"/api/v1/VehicleBrand/delete", "vehicle_brand_delete"},
    {"/api/v1/VehicleFaultCode/delete", "vehicle_fault_code_delete"},
    {"/api/v1/VehicleMaintenanceClassify/delete", "vehicle_maintenance_classify_delete"},
    {"/api/v1/VehicleMaintenanceItem/delete", "vehicle_maintenance_item_delete"},
    {"/api/v1/VehicleModel/delete", "vehicle_model_delete"},
    {"/api/v1/VehiclePartsClassify/delete", "vehicle_parts_classify_delete"},
    {"/api/v1/VehicleParts/delete", "vehicle_parts_delete"},
};

std::string RightRefused()
{
    CAPPParamItem reply;
    reply.AddChild("code", "403");
    reply.AddChild("msg", FleetText(kFleetRightRefusal));
    return reply.ToJson();
}

} // namespace

void ResetFleetDispatchBook()
{
    const std::lock_guard<std::mutex> lock(g_changesLock);
    g_verified.clear();
    g_invalidated.clear();
    g_deleted.clear();
    g_nextDispatch = 1;
}

std::string FleetAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kFleetGuards)
        if (path == guarded && service.RightWithheld(right))
            return RightRefused();
    if (path == "/api/insertDispatch")
        return Saved(params, true);
    if (path == "/api/updateDispatch")
        return Saved(params, false);
    if (path == "/api/invalidDispatch")
        return Changed(params, &g_invalidated, false, {{"dispatch_state", "invalid"}, {"is_invalid", "1"}});
    if (path == "/api/verifyDispatch")
        return Changed(params, &g_verified, false, {{"dispatch_state", "verified"}, {"is_verified", "1"}});
    if (path == "/api/unverifyDispatch")
        return Changed(params, &g_verified, true, {{"dispatch_state", "waiting"}, {"is_verified", "0"}});
    if (path == "/api/deleteDispatch")
        return Changed(params, &g_deleted, false, {{"is_deleted", "1"}});
    if (path == "/api/queryDispatch" && !params.GetChildValue("fleet_operation_id").empty())
        return ClaimOrders(service, params);
    if (path == "/api/queryDispatch")
        return QueryOrders(params, false);
    if (path == "/api/queryDispatchGoods")
        return QueryOrders(params, true);
    if (path == "/api/queryDispatchDriver") {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const SampleDispatch& sample : kSampleDispatches) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("driver_name", FleetText(sample.driver));
            item->AddChild("driver_phone", sample.driverPhone);
        }
        return reply.ToJson();
    }
    // The accidents are on the record store, after the rights above.
    if (std::string accident = FleetAccidentAnswer(service, path, params); !accident.empty())
        return accident;
    if (std::string claim = FleetClaimChainAnswer(service, path, params, &DispatchHeld); !claim.empty())
        return claim;
    if (std::string record = FleetRecordAnswer(path, params); !record.empty())
        return record;
    if (std::string receipt = FleetReceiptAnswer(path, params); !receipt.empty())
        return receipt;
    return FleetMaintenanceAnswer(path, params);
}

