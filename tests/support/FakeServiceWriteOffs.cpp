// The service's answers to the write-off pages: fees and whole documents closed and reopened,
// deposits returned, each item back by its id with the flags the service set.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <cstdlib>
#include <vector>

#include <string>

namespace
{

enum class Flag { Fee, Document, Deposit, ConsumableDeposit };

struct WriteOffPath {
    const char* path;
    Flag flag;
    const char* value;
};

const WriteOffPath kWriteOffPaths[] = {
    {"/api/closeFee", Flag::Fee, "1"},
    {"/api/uncloseFee", Flag::Fee, "0"},
    {"/api/closeRCollect", Flag::Fee, "1"},
    {"/api/uncloseRCollect", Flag::Fee, "0"},
    {"/api/closeRZShippingOrder", Flag::Document, "1"},
    {"/api/uncloseRZShippingOrder", Flag::Document, "0"},
    {"/api/closeRZTransportOrder", Flag::Document, "1"},
    {"/api/uncloseRZTransportOrder", Flag::Document, "0"},
    {"/api/closeRZDistributionFee", Flag::Document, "1"},
    {"/api/uncloseRZDistributionFee", Flag::Document, "0"},
    {"/api/closeRZTransportOrderDeposit", Flag::Deposit, "1"},
    {"/api/uncloseRZTransportOrderDeposit", Flag::Deposit, "0"},
    {"/api/closeRZTransportOrderMDeposit", Flag::ConsumableDeposit, "1"},
    {"/api/uncloseRZTransportOrderMDeposit", Flag::ConsumableDeposit, "0"},
};

} // namespace

std::string FakeService::WriteOffAction(const std::string& path, const CAPPParamItem& params)
{
    for (const WriteOffPath& entry : kWriteOffPaths) {
        if (path != entry.path)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        // Closing documents that are all closed already sends no items; the service answers
        // with none changed.
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                CAPPParamItem* row = changed->AddObject("item");
                row->AddChild("id", item->GetChildValue("id"));
                switch (entry.flag) {
                case Flag::Fee:
                    row->AddChild("is_" + item->GetChildValue("fee_type") + "_closed", entry.value);
                    break;
                case Flag::Document:
                    row->AddChild("is_closed", entry.value);
                    break;
                case Flag::Deposit:
                    row->AddChild("is_deposit_closed", entry.value);
                    break;
                case Flag::ConsumableDeposit:
                    row->AddChild("is_consumable_deposit_closed", entry.value);
                    break;
                }
            }
        }
        return reply.ToJson();
    }
    return {};
}

std::map<std::string, int> FakeService::WriteOffBookings() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_writeOffBookings;
}

std::string FakeService::BookWriteOff(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有核销单据"})";
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // A document whose fee was written off already has nothing outstanding: the whole request
    // is refused and nothing is booked twice.
    for (const auto& item : items->children) {
        const std::string key = item->GetChildValue("bill_id") + "|" + item->GetChildValue("fee_type");
        if (m_writeOffBookings.count(key) != 0)
            return R"({"code":"400","msg":"单据已核销"})";
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* booked = reply.AddArray("items");
    for (const auto& item : items->children) {
        ++m_writeOffBookings[item->GetChildValue("bill_id") + "|" + item->GetChildValue("fee_type")];
        CAPPParamItem* row = booked->AddObject("item");
        row->AddChild("id", item->GetChildValue("bill_id"));
        row->AddChild("n_" + item->GetChildValue("fee_type"), "0.00");
        row->AddChild("v_" + item->GetChildValue("fee_type"), item->GetChildValue("amount"));
    }
    return reply.ToJson();
}

namespace
{

// A condition of a list query, wherever the query carries it; empty when it is not there.
std::string QueryCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = QueryCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

struct RecordPaths {
    const char* query;
    const char* invalid;
    const char* fixture;
};

const RecordPaths kRecordPaths[] = {
    {"/api/queryRZVerification", "/api/invalidRZVerification", "api_queryRZVerification.json"},
    {"/api/v1/verification/query", "/api/v1/verification/invalid", "api_v1_verification_query.json"},
};

} // namespace

std::string FakeService::WriteOffDocumentAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A whole document closed or reopened by the single write-off: booked once like a fee.
    if (const CAPPParamItem* items = params.FindChild("items");
        path.find("close") != std::string::npos && items != nullptr && !items->children.empty()) {
        const CAPPParamItem& item = *items->children.front();
        const std::string kind = item.GetChildValue("fee_type");
        if (kind == "closed" || kind == "unclosed") {
            const std::string key = item.GetChildValue("bill_id") + "|" + kind;
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (m_writeOffBookings.count(key) != 0)
                return kind == "closed" ? R"({"code":"417","msg":"该单据已经被关闭"})" : R"({"code":"400","msg":"单据未结清"})";
            ++m_writeOffBookings[key];
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
            row->AddChild("id", item.GetChildValue("bill_id"));
            row->AddChild("is_closed", kind == "closed" ? "1" : "0");
            return reply.ToJson();
        }
    }
    const std::string id = params.GetChildValue("id");
    if (id.empty() || params.GetChildValue("rz_query_type").empty())
        return {};
    const std::string text = FixtureText("writeoff_documents.json");
    CAPPParamItem documents;
    (void)ParseJsonText(&documents, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = documents.FindChild("items");
    if (items == nullptr)
        return {};
    for (const auto& document : items->children) {
        if (document->GetChildValue("_path") != path || document->GetChildValue("id") != id)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
        std::lock_guard<std::mutex> lock(m_stateMutex);
        for (const auto& field : document->children) {
            if (field->name == "_path")
                continue;
            std::string value = field->value;
            // A fee booked here is written off in full when the document is read again.
            if (field->name.rfind("v_", 0) == 0 && m_writeOffBookings.count(id + "|" + field->name.substr(2)) != 0)
                value = document->GetChildValue(field->name.substr(2));
            row->AddChild(field->name, value);
        }
        return reply.ToJson();
    }
    return {};
}

std::string FakeService::WriteOffRecordAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string document = WriteOffDocumentAnswer(path, params); !document.empty())
        return document;
    for (const RecordPaths& entry : kRecordPaths) {
        if (path == entry.invalid) {
            const CAPPParamItem* items = params.FindChild("items");
            if (items == nullptr || items->children.empty())
                return R"({"code":"400","msg":"没有核销记录"})";
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* changed = reply.AddArray("items");
            std::lock_guard<std::mutex> lock(m_stateMutex);
            for (const auto& item : items->children) {
                const std::string id = item->GetChildValue("id");
                m_invalidRecords.insert(id);
                CAPPParamItem* row = changed->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("is_invalid", "1");
            }
            return reply.ToJson();
        }
        if (path != entry.query)
            continue;
        const std::string all = PagedFixture(entry.fixture, 0, 0);
        CAPPParamItem reply;
        (void)ParseJsonText(&reply, all.c_str(), static_cast<int>(all.size()));
        const std::string state = QueryCondition(params, "is_invalid");
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (CAPPParamItem* items = reply.FindChild("items")) {
            auto& rows = items->children;
            for (auto& row : rows) {
                if (m_invalidRecords.count(row->GetChildValue("id")) != 0)
                    row->SetChildValue("is_invalid", "1");
            }
            if (!state.empty())
                erase_if(rows, [&](const auto& row) { return row->GetChildValue("is_invalid") != state; });
            const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
            const int count = std::atoi(params.GetChildValue("rows").c_str());
            reply.SetChildValue("total", std::to_string(rows.size()));
            CAPPParamItem::ItemList page;
            for (size_t i = static_cast<size_t>(offset); i < rows.size() && (count <= 0 || page.size() < static_cast<size_t>(count)); ++i)
                page.push_back(std::move(rows[i]));
            rows.swap(page);
        }
        return reply.ToJson();
    }
    return {};
}
