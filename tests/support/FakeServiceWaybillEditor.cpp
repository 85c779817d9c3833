// The service's answers to the waybill editor: a saved waybill comes back whole with the id and
// number the service gave it, and a waybill asked for by id with its fees, tracking and goods
// (a waybill of the branch's list as the list has it).

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <atomic>
#include <string>

namespace
{

std::atomic<int> g_nextWaybill{1};

// The editor's own saves carry no "iseq" on the waybill; offline uploads do.
bool IsEditorSave(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* waybill = items != nullptr && !items->children.empty() ? items->children.front().get()
                                                                                : nullptr;
    return waybill != nullptr && waybill->GetChildValue("iseq").empty();
}

std::string SavedWaybill(const CAPPParamItem& params, bool insert)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& waybill : params.FindChild("items")->children) {
        CAPPParamItem* item = saved->AddObject("item");
        item->CopyFrom(waybill.get());
        item->name = "item";
        if (insert) {
            const int serial = g_nextWaybill++;
            item->SetChildValue("id", std::to_string(90000 + serial));
            item->SetChildValue("number", "HZ26121800" + std::to_string(10 + serial));
            item->SetChildValue("shipping_order_state", "waiting");
            item->SetChildValue("company_id", "1001");
        }
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::WaybillEditorAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertRZSOrder" || path == "/api/supplementRZSOrder") {
        if (!IsEditorSave(params))
            return {};
        return SavedWaybill(params, true);
    }
    if (path == "/api/updateRZSOrder") {
        if (params.FindChild("items") == nullptr)
            return R"({"code":"400","msg":"no waybill"})";
        return SavedWaybill(params, false);
    }
    // The editor's record query: the whole waybill of that id, when the sample has it.
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") &&
        params.GetChildValue("rz_query_type") == "fee|track|goods" && !params.GetChildValue("id").empty()) {
        // The waybills of the branch's list open as the list shows them.
        for (const char* fixture : {"waybill_editor_records.json", "api_queryRZSOrder_origin.json"}) {
            const std::string answer = PagedFixture(fixture, 0, 1, {{"id", params.GetChildValue("id")}});
            CAPPParamItem parsed;
            (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
            const CAPPParamItem* items = parsed.FindChild("items");
            if (items != nullptr && !items->children.empty())
                return answer;
        }
        return {};
    }
    return {};
}
