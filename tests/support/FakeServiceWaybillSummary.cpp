// The service's answers to the waybill side pages: the waybill summary (运单汇总), the goods
// master records (货物信息), the transport exceptions (异常记录) with their record actions, a
// waybill's fee changes and other expenses, the dedicated lines (专线管理), and the customer
// statements' drill-down into one consignor's waybills. The distribution quotations are the
// record store's (FakeServiceQuotationSaves.cpp).

#include "tests/support/FakeService.h"

#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{

// What each record action sets on the rows it names; null leaves the field.
struct WaybillSideAction {
    const char* path;
    const char* field;
    const char* value;
    const char* stateField;
    const char* state;
};

constexpr WaybillSideAction kWaybillSideActions[] = {
    {"/api/verifyCargo", "is_verified", "1", nullptr, nullptr},
    {"/api/unverifyCargo", "is_verified", "0", nullptr, nullptr},
    {"/api/invalidCargo", "is_invalid", "1", nullptr, nullptr},
    {"/api/deleteCargo", "is_deleted", "1", nullptr, nullptr},
    {"/api/verifyRZException", "is_verified", "1", "exp_state", "verified"},
    {"/api/unverifyRZException", "is_verified", "0", "exp_state", "waiting"},
    {"/api/invalidRZException", "is_invalid", "1", nullptr, nullptr},
    {"/api/deleteRZException", "is_deleted", "1", nullptr, nullptr},
    {"/api/invalidSOrderExpense", "is_invalid", "1", nullptr, nullptr},
    {"/api/invalidSOrderChange", "is_invalid", "1", nullptr, nullptr},
    {"/api/deleteLine", "is_deleted", "1", nullptr, nullptr},
};

// Saves: the rows come back as sent, a new one with the id the service gives it.
struct WaybillSideSave {
    const char* path;
    const char* firstNewId;
};

constexpr WaybillSideSave kWaybillSideSaves[] = {
    {"/api/insertCargo", "5301"},
    {"/api/updateCargo", nullptr},
    {"/api/insertRZException", "7501"},
    {"/api/updateRZException", nullptr},
    {"/api/insertSOrderExpense", "7651"},
    {"/api/updateSOrderExpense", nullptr},
};

// One consignor's waybills with what of their fees is still open, for the statements' drill-down.
struct DrillDownWaybill {
    const char8_t* consignor;
    const char* id;
    const char* number;
    int daysAgo;
    const char* totalFee;
    const char* monthly;
    const char* verifiedMonthly;
    const char8_t* goods;
};

const DrillDownWaybill kDrillDownWaybills[] = {
    {u8"杭州华联电器有限公司", "62201", "HZ2612180012", 1, "560.00", "560.00", "0.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62202", "HZ2612170020", 2, "320.00", "320.00", "320.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62203", "HZ2612160008", 3, "410.00", "410.00", "200.00", u8"小家电"},
    {u8"宁波舜宇光电科技", "62211", "HZ2612170031", 2, "235.00", "235.00", "0.00", u8"光学镜头"},
    {u8"宁波舜宇光电科技", "62212", "HZ2612150019", 4, "670.00", "670.00", "670.00", u8"模组"},
    {u8"浙江新和成贸易有限公司", "62221", "HZ2612150007", 4, "4150.00", "4150.00", "0.00", u8"化工原料"},
};

std::string WaybillSideText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

std::string ChangedRows(const CAPPParamItem& params, const WaybillSideAction& action)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", item->GetChildValue("id"));
        row->AddChild(action.field, action.value);
        if (action.stateField != nullptr)
            row->AddChild(action.stateField, action.state);
    }
    return reply.ToJson();
}

std::string SavedRows(const CAPPParamItem& params, const WaybillSideSave& save)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    int nextId = save.firstNewId != nullptr ? std::atoi(save.firstNewId) : 0;
    for (const auto& item : items->children) {
        CAPPParamItem row;
        row.CopyFrom(item.get());
        row.name = "item";
        if (save.firstNewId != nullptr)
            row.SetChildValue("id", std::to_string(nextId++));
        saved->AppendCopy(&row);
    }
    return reply.ToJson();
}

void AddDrillDownRow(CAPPParamItem* items, const DrillDownWaybill& w)
{
    CAPPParamItem* row = items->AddObject("item");
    for (const auto& [field, value] :
         {std::pair<const char*, std::string>{"id", w.id}, {"number", w.number}, {"accept_date", DaysAgo(w.daysAgo)},
          {"shipping_order_state", "arrived"}, {"origin_station", WaybillSideText(u8"杭州")},
          {"dest_station", WaybillSideText(u8"上海")}, {"goods_name", WaybillSideText(w.goods)},
          {"package_name", WaybillSideText(u8"纸箱")}, {"total_fee", w.totalFee}, {"settlement_type", "monthly"},
          {"monthly", w.monthly}, {"v_monthly", w.verifiedMonthly}, {"freight", w.totalFee}, {"piece", "6"},
          {"weight", "120.0"}, {"volume", "1.80"}, {"consignor_name", WaybillSideText(w.consignor)},
          {"consignor_contact", WaybillSideText(u8"周敏")}, {"consignor_phone", "13906521234"},
          {"consignee_name", WaybillSideText(u8"上海百联仓储有限公司")}, {"department_id", "12"}})
        row->AddChild(field, value);
}

// One waybill of the drill-down by its id, as the waybill editor reads it; empty for others.
std::string DrillDownWaybillById(const std::string& id)
{
    for (const DrillDownWaybill& w : kDrillDownWaybills) {
        if (id != w.id)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        AddDrillDownRow(reply.AddArray("items"), w);
        reply.AddObject("sum")->AddChild("total_rows", "1");
        return reply.ToJson();
    }
    return {};
}

std::string DrillDownWaybills(const CAPPParamItem& params, bool unpaidOnly)
{
    const std::string consignor = params.GetChildValue("consignor_name");
    const std::string start = params.GetChildValue("rz_start_date");
    const std::string stop = params.GetChildValue("rz_stop_date");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int total = 0;
    for (const DrillDownWaybill& w : kDrillDownWaybills) {
        const std::string day = DaysAgo(w.daysAgo);
        if (WaybillSideText(w.consignor) != consignor || (!start.empty() && day < start) ||
            (!stop.empty() && day > stop))
            continue;
        const bool open = std::string(w.monthly) != w.verifiedMonthly;
        if (unpaidOnly && !open)
            continue;
        AddDrillDownRow(items, w);
        ++total;
    }
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

int WaybillSideParam(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The sample list of the fixture, narrowed by the query bar's exact conditions.
std::string BookList(const char* fixture, const CAPPParamItem& params, std::initializer_list<const char*> keys)
{
    FakeService::FixtureFilter filter;
    for (const char* key : keys)
        filter.emplace_back(key, params.GetChildValue(key));
    return FakeService::PagedFixture(fixture, WaybillSideParam(params, "offset"), WaybillSideParam(params, "rows"),
                                     filter);
}

} // namespace

std::string FakeService::WaybillSummaryAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The drill-down asks for one consignor strictly, with the finance words.
    if ((path == "/api/queryRZSOrderUnpayFee" || path == "/api/queryRZSOrder") &&
        params.GetChildValue("rz_query_type") == "fee|finance" && params.GetChildValue("strict") == "1" &&
        params.FindChild("consignor_name") != nullptr && params.FindChild("is_closed") == nullptr)
        return DrillDownWaybills(params, path == "/api/queryRZSOrderUnpayFee");
    if (path == "/api/queryRZSOrder") {
        const std::string id = params.GetChildValue("id");
        if (std::string waybill = DrillDownWaybillById(id); !waybill.empty())
            return waybill;
        // A summary row's waybill, as the waybill view reads it.
        if (!id.empty()) {
            const std::string summary = PagedFixture("api_querySOrderSummary.json", 0, 1, {{"id", id}});
            if (summary.find("\"number\"") != std::string::npos)
                return summary;
        }
    }
    if (path == "/api/querySOrderSummary")
        return BookList("api_querySOrderSummary.json", params,
                             {"id", "consignor_name", "shipping_order_state", "dest_station"});
    if (path == "/api/queryCargo")
        return BookList("api_queryCargo.json", params, {"id", "customer_name", "serial", "is_disabled"});
    // A waybill's fee changes as its list asks for them; one change by id is the editor's sample.
    if (path == "/api/querySOrderChange" && params.GetChildValue("id").empty() &&
        !params.GetChildValue("shipping_order_id").empty())
        return BookList("api_querySOrderChange.json", params, {"shipping_order_id"});
    if (path == "/api/querySOrderExpense")
        return BookList("api_querySOrderExpense.json", params, {"id", "shipping_order_id"});
    if (path == "/api/queryLine")
        return BookList("api_queryLine.json", params, {"id", "origin", "dest"});
    if (path == "/api/queryRZException")
        return BookList("api_queryRZException.json", params, {"id", "number", "carrier_name", "s_number"});
    for (const WaybillSideAction& action : kWaybillSideActions)
        if (path == action.path)
            return ChangedRows(params, action);
    for (const WaybillSideSave& save : kWaybillSideSaves)
        if (path == save.path)
            return SavedRows(params, save);
    return {};
}
