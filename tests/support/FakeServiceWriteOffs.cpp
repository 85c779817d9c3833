// The service's answers to the write-off pages: fees and whole documents closed and reopened,
// deposits returned, each item back by its id with the flags the service set.

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <functional>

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

std::string FakeService::UnpaidDocuments(const std::string& fixture, const CAPPParamItem& params)
{
    const std::string text = FixtureText(fixture);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    // The fee of the query's hidden condition, wherever the condition carries it.
    std::string fee;
    std::function<void(const CAPPParamItem&)> find = [&](const CAPPParamItem& node) {
        for (const auto& child : node.children) {
            if (!fee.empty())
                return;
            if (child->name == "fee_type" && !child->value.empty())
                fee = child->value;
            else if (child->GetChildValue("name") == "fee_type")
                fee = child->GetChildValue("value");
            else
                find(*child);
        }
    };
    find(params);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (CAPPParamItem* items = reply.FindChild("items")) {
        auto& rows = items->children;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const auto& row) {
                                      return m_writeOffBookings.count(row->GetChildValue("id") + "|" + fee) != 0;
                                  }),
                   rows.end());
    }
    return reply.ToJson();
}
