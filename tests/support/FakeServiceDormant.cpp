// The service as the dormant dialogs meet it: the embedded warehouse order form asks for its
// customer's rates in force with exactly these fields, and gets the rate lines the order editors
// get; the task dialogs find the handheld device accounts of an order, assign tasks to them, list
// the tasks and cancel a waiting one; the allocation list lists its orders and moves them on.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstring>
#include <set>
#include <string>

namespace
{

// The field names of the request, paging aside.
std::set<std::string> DormantFieldNames(const CAPPParamItem& params)
{
    std::set<std::string> names;
    for (const auto& child : params.children) {
        if (child->name != "offset" && child->name != "rows")
            names.insert(child->name);
    }
    return names;
}

const char* const kTaskDevices =
    R"({"code":"0","offset":"0","rows":"3","items":[)"
    R"({"username":"pda01","device_name":"\u4e00\u53f7\u624b\u6301\u673a"},)"
    R"({"username":"pda02","device_name":"\u4e8c\u53f7\u624b\u6301\u673a"},)"
    R"({"username":"pda03","device_name":"\u4e09\u53f7\u53c9\u8f66\u7ec8\u7aef"}]})";

// The accounts of a warehouse that names its handhelds' users in Chinese.
const char* const kNamedTaskDevices =
    R"({"code":"0","offset":"0","rows":"2","items":[)"
    R"({"username":"\u4ed3\u7ba1\u5f20\u4f1f","device_name":"\u4e00\u53f7\u624b\u6301\u673a"},)"
    R"({"username":"\u53c9\u8f66\u674e\u5f3a","device_name":"\u53c9\u8f66\u7ec8\u7aef"}]})";

const char* const kTasks =
    R"({"code":"0","offset":"0","rows":"3","items":[)"
    R"({"id":"9101","number":"RW20261228001","wms_task_type":"putaway","wms_task_state":"waiting",)"
    R"("order_number":"RK202612170002","username":"pda01","device_name":"\u4e00\u53f7\u624b\u6301\u673a",)"
    R"("dispatch_time":"2026-12-28 09:12:00","done_time":""},)"
    R"({"id":"9102","number":"RW20261228002","wms_task_type":"picking","wms_task_state":"done",)"
    R"("order_number":"CK202612170005","username":"pda02","device_name":"\u4e8c\u53f7\u624b\u6301\u673a",)"
    R"("dispatch_time":"2026-12-28 09:30:00","done_time":"2026-12-28 10:05:00"},)"
    R"({"id":"9103","number":"RW20261228003","wms_task_type":"putaway","wms_task_state":"waiting",)"
    R"("order_number":"RK202612170002","username":"pda03","device_name":"\u4e09\u53f7\u53c9\u8f66\u7ec8\u7aef",)"
    R"("dispatch_time":"2026-12-28 10:40:00","done_time":""}]})";

const char* const kAllocationOrders =
    R"({"code":"0","offset":"0","rows":"4","items":[)"
    R"({"id":"8101","number":"DB202612280001","io_number":"RK202612280011","making_time":"2026-12-28 08:30:00",)"
    R"("warehouse_name":"\u8427\u5c71\u4e00\u53f7\u4ed3","order_type":"allc","wms_order_state":"waiting",)"
    R"("customer_name":"\u676d\u5dde\u6052\u8fbe\u7eba\u7ec7\u6709\u9650\u516c\u53f8","is_invalid":"0","is_verified":"0"},)"
    R"({"id":"8102","number":"DB202612280002","io_number":"RK202612280012","making_time":"2026-12-28 09:10:00",)"
    R"("warehouse_name":"\u8427\u5c71\u4e00\u53f7\u4ed3","order_type":"allc","wms_order_state":"done",)"
    R"("customer_name":"\u676d\u5dde\u6052\u8fbe\u7eba\u7ec7\u6709\u9650\u516c\u53f8","is_invalid":"0","is_verified":"0"},)"
    R"({"id":"8103","number":"DB202612270005","io_number":"","making_time":"2026-12-27 15:20:00",)"
    R"("warehouse_name":"\u4e49\u4e4c\u56fd\u9645\u5546\u8d38\u4ed3","order_type":"allc","wms_order_state":"done",)"
    R"("customer_name":"\u4e49\u4e4c\u5c0f\u5546\u54c1\u57ce","is_invalid":"0","is_verified":"1"},)"
    R"({"id":"8104","number":"DB202612260003","io_number":"","making_time":"2026-12-26 11:00:00",)"
    R"("warehouse_name":"\u4e49\u4e4c\u56fd\u9645\u5546\u8d38\u4ed3","order_type":"allc","wms_order_state":"waiting",)"
    R"("customer_name":"\u4e49\u4e4c\u5c0f\u5546\u54c1\u57ce","is_invalid":"1","is_verified":"0"}]})";

// A write of the task dialogs: as many rows as items sent.
std::string DormantWritten(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return R"({"code":"0","msg":"ok","rows":")" + std::to_string(items ? items->children.size() : 0) + R"("})";
}

// The allocation orders' stock-in is cancelled through the stock-in path: a done allocation
// order the list holds goes back to waiting; any other id is the stock-in orders' own.
std::string CancelAllocationStockIn(const CAPPParamItem& params)
{
    CAPPParamItem orders;
    (void)ParseJsonText(&orders, kAllocationOrders, static_cast<int>(std::strlen(kAllocationOrders)));
    const CAPPParamItem* sent = params.FindChild("items");
    const CAPPParamItem* held = orders.FindChild("items");
    if (sent == nullptr || sent->children.empty() || held == nullptr)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* moved = reply.AddArray("items");
    for (const auto& item : sent->children) {
        const CAPPParamItem* order = held->FindChildWhere("id", item->GetChildValue("id"));
        if (order == nullptr || order->GetChildValue("wms_order_state") != "done")
            return {};
        CAPPParamItem* row = moved->AddObject("item");
        row->AddChild("id", order->GetChildValue("id"));
        row->AddChild("wms_order_state", "waiting");
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::DormantAnswer(const std::string& path, const CAPPParamItem& params)
{
    static const std::set<std::string> kCustomerRateFields = {"customer_name", "t", "is_disabled", "department_id"};
    if (path == "/api/queryWMSRate" && params.GetChildValue("t") == "1" &&
        DormantFieldNames(params) == kCustomerRateFields)
        return WmsEditorAnswer(path, params);
    if (path == "/api/queryWMSTaskDevice")
        return params.GetChildValue("order_id") == "71003" ? kNamedTaskDevices : kTaskDevices;
    if (path == "/api/queryWMSTask")
        return kTasks;
    if (path == "/api/insertWMSTask" || path == "/api/invalidWMSTask")
        return DormantWritten(params);
    if (path == "/api/v1/wms/allc/query")
        return kAllocationOrders;
    if (path == "/api/v1/wms/in/unin")
        return CancelAllocationStockIn(params);
    if (path == "/api/v1/wms/allc/invalid" || path == "/api/v1/wms/allc/delete" ||
        path == "/api/v1/wms/allc/verify" || path == "/api/v1/wms/allc/unverify")
        return DormantWritten(params);
    return {};
}
