// The service's answers to the waybill editor: a saved waybill comes back whole with the id and
// number the service gave it, and a waybill asked for by id with its fees, tracking and goods
// (a waybill of the branch's list as the list has it). Saved waybills are kept: asked for by id
// (the list's re-read after a save, the editor's record query) they come back as saved.

#include "tests/support/FakeServiceWaybillEditor.h"
#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace
{

std::atomic<int> g_nextWaybill{1};

// The waybills the editor saved, by id, as the service keeps them.
struct KeptWaybills {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> byId;
};

KeptWaybills& Kept()
{
    static KeptWaybills kept;
    return kept;
}

void Keep(const CAPPParamItem& saved)
{
    const std::string id = saved.GetChildValue("id");
    if (id.empty())
        return;
    KeptWaybills& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.mutex);
    std::unique_ptr<CAPPParamItem>& held = kept.byId[id];
    if (!held) {
        held = std::make_unique<CAPPParamItem>();
        held->name = "item";
    }
    // A changed waybill keeps what the change did not send.
    for (const auto& field : saved.children) {
        held->RemoveChildren(field->name);
        held->AppendCopy(field.get());
    }
}

// The answer to a query by id of a kept waybill: the list's row (when the sample has one) with
// what was saved over it; empty when the waybill is not a kept one.
std::string KeptWaybillAnswer(const std::string& id, const char* fixture)
{
    KeptWaybills& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.mutex);
    const auto found = kept.byId.find(id);
    if (found == kept.byId.end())
        return {};
    const std::string sample = FakeService::PagedFixture(fixture, 0, 1, {{"id", id}});
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, sample.c_str(), static_cast<int>(sample.size()));
    CAPPParamItem* items = reply.FindChild("items");
    if (items == nullptr)
        items = reply.AddArray("items");
    if (items->children.empty())
        items->AddObject("item");
    CAPPParamItem* row = items->children.front().get();
    for (const auto& field : found->second->children) {
        row->RemoveChildren(field->name);
        row->AppendCopy(field.get());
    }
    reply.SetChildValue("code", "0");
    reply.SetChildValue("total", "1");
    return reply.ToJson();
}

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
        Keep(*item);
    }
    return reply.ToJson();
}

} // namespace

void ResetEditorWaybills()
{
    KeptWaybills& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.byId.clear();
}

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
    // A kept waybill, re-read by the list or opened in the editor.
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") && !params.GetChildValue("id").empty()) {
        if (std::string kept = KeptWaybillAnswer(params.GetChildValue("id"), "api_queryRZSOrder_origin.json");
            !kept.empty())
            return kept;
    }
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
            return parsed.ToJson();
        }
        return {};
    }
    return {};
}
