// The service's answers to the alarm settings' save: a setting comes back stored with its id,
// unless it lacks its document, content or time. The alarms themselves and their cancel are
// records of the store (FakeServiceFinanceLookups.cpp).

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>

namespace
{

// A setting is kept for a document, with a content and a time; a new one gets the next id.
std::string SaveOrderAlarm(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (sent == nullptr)
        return R"({"code":"400","msg":"没有告警设置"})";
    if (sent->GetChildValue("order_id").empty() || sent->GetChildValue("descr").empty() ||
        sent->GetChildValue("alarm_time").empty())
        return R"({"code":"400","msg":"告警设置不完整"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* stored = reply.AddArray("items")->AddObject("item");
    stored->CopyFrom(sent);
    stored->name = "item";
    if (stored->GetChildValue("id").empty() || stored->GetChildValue("id") == "0")
        stored->SetChildValue("id", "9311");
    stored->SetChildValue("type", "order");
    stored->SetChildValue("is_deleted", "0");
    return reply.ToJson();
}

} // namespace

std::string FakeService::OrderAlarmsAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertOrderAlarm" || path == "/api/updateOrderAlarm")
        return SaveOrderAlarm(params);
    return {};
}
