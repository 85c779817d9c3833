#include "tests/support/FakeServiceDrayageGoods.h"

#include "tests/support/FakeServiceDrayage.h"

#include "src/params/ParamItem.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// The run's fields a goods row carries beside the line's own.
constexpr const char* kGoodsRunFields[] = {"dispatch_time", "department_name", "vehicle_number",
                                           "driver_name",   "transport_type",  "carrier_name",
                                           "is_reconciled"};

// A line as the lists show it: the line, its run's vehicle, driver, kind and number, and the
// run's verification and invalidation unless the line has its own.
std::unique_ptr<CAPPParamItem> GoodsRow(const CAPPParamItem& run, const CAPPParamItem& line)
{
    auto row = std::make_unique<CAPPParamItem>();
    row->CopyFrom(&line);
    row->name = "item";
    row->SetChildValue("drayage_order_id", run.GetChildValue("id"));
    row->SetChildValue("do_number", run.GetChildValue("number"));
    for (const char* field : kGoodsRunFields)
        row->SetChildValue(field, run.GetChildValue(field));
    for (const char* flag : {"is_verified", "is_invalid"}) {
        if (line.GetChildValue(flag).empty())
            row->SetChildValue(flag, run.GetChildValue(flag).empty() ? "0" : run.GetChildValue(flag));
    }
    row->SetChildValue("collect_freight", line.GetChildValue("c_collect"));
    row->SetChildValue("collection_fee", line.GetChildValue("c_collection_fee"));
    return row;
}

std::string GoodsReply(const std::vector<std::unique_ptr<CAPPParamItem>>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row.get());
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

bool IsDeliveryKind(const std::string& kind)
{
    return kind.rfind("delivery", 0) == 0;
}

// The lines the query's conditions allow; the centre lists the lines of its delivery runs.
std::string ListGoods(const CAPPParamItem& params, bool centre)
{
    const std::string id = params.GetChildValue("id");
    const std::string run = params.GetChildValue("drayage_order_id");
    const std::string number = params.GetChildValue("number");
    const std::string state = params.GetChildValue("drayage_order_state");
    const std::string driver = params.GetChildValue("driver_name");
    std::vector<std::unique_ptr<CAPPParamItem>> rows;
    VisitDrayageLines([&](const CAPPParamItem& owner, CAPPParamItem& line) {
        if (centre && !IsDeliveryKind(owner.GetChildValue("transport_type")))
            return;
        if ((!id.empty() && line.GetChildValue("id") != id) ||
            (!run.empty() && owner.GetChildValue("id") != run))
            return;
        if (!number.empty() && line.GetChildValue("number").find(number) == std::string::npos)
            return;
        if (!state.empty() && line.GetChildValue("drayage_order_state") != state)
            return;
        if (!driver.empty() && owner.GetChildValue("driver_name") != driver &&
            owner.GetChildValue("driver_id") != driver)
            return;
        rows.push_back(GoodsRow(owner, line));
    });
    return GoodsReply(rows);
}

// The v1 model's actions on single lines: the field each sets and to what.
struct GoodsLineChange {
    const char* path;
    const char* field;
    const char* value; // null: the posted item's own value of the field
    const char* stamp; // the posted time the line keeps, if any
};
constexpr GoodsLineChange kGoodsLineChanges[] = {
    {"/api/v1/cancelRZDrayage", "drayage_order_state", "cancelled", nullptr},
    {"/api/v1/uncancelRZDrayage", "drayage_order_state", "working", nullptr},
    {"/api/v1/rejectRZDrayage", "drayage_order_state", "rejected", nullptr},
    {"/api/v1/unrejectRZDrayage", "drayage_order_state", "working", nullptr},
    {"/api/v1/arrivedRZDrayage", "drayage_order_state", "arrived", "arrived_time"},
    {"/api/v1/unarrivedRZDrayage", "drayage_order_state", "working", nullptr},
    {"/api/v1/verifyRZDrayage", "is_verified", "1", nullptr},
    {"/api/v1/unverifyRZDrayage", "is_verified", "0", nullptr},
    {"/api/setUnloadTime", "unload_time", nullptr, nullptr},
};

std::string ChangeGoods(const GoodsLineChange& change, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有单据"})";
    std::vector<std::unique_ptr<CAPPParamItem>> rows;
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        VisitDrayageLines([&](const CAPPParamItem& owner, CAPPParamItem& line) {
            if (id.empty() || line.GetChildValue("id") != id)
                return;
            line.SetChildValue(change.field,
                               change.value != nullptr ? change.value : posted->GetChildValue(change.field));
            if (change.stamp != nullptr && !posted->GetChildValue(change.stamp).empty())
                line.SetChildValue(change.stamp, posted->GetChildValue(change.stamp));
            rows.push_back(GoodsRow(owner, line));
        });
    }
    // Lines the service does not keep are someone else's (the write-off lists' samples).
    return rows.empty() ? std::string() : GoodsReply(rows);
}

} // namespace

std::string DrayageGoodsAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    if ((path == "/api/queryRZDrayageOrderRelateGoods" || path == "/api/queryDCDrayageOrderRelateGoods") &&
        words == "s_order|fee|d_order")
        return ListGoods(params, path == "/api/queryDCDrayageOrderRelateGoods");
    if (path == "/api/v1/queryRZDrayage" && words.rfind("fee|sum", 0) == 0)
        return ListGoods(params, false);
    for (const GoodsLineChange& change : kGoodsLineChanges)
        if (path == change.path)
            return ChangeGoods(change, params);
    return {};
}
