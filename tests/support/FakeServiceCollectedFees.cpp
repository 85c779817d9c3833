// The service's stand-in for two more finance lists: the fees the distribution centre collects
// on waybills (到付 and 代收货款, the fixture "finance_collected_fee_waybills.json"), listed for
// their write-off and closed or reopened fee by fee; and the other fees booked against
// documents (增减款, "finance_other_fees.json"), listed, invalidated, deleted, verified and
// unverified. Requests that name no record of this book are left to the other answers.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FakeService::CollectedFeesBook
{
  public:
    CollectedFeesBook()
    {
        Load("finance_collected_fee_waybills.json", m_waybills);
        Load("finance_other_fees.json", m_otherFees);
    }

    std::string Answer(const std::string& path, const CAPPParamItem& params)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (path == "/api/queryDCSOrder" && IsCollectedFeeQuery(params))
            return List(m_waybills, params, {"number"}, {"consignee_name", "department_id"}, "accept_date");
        if (path == "/api/closeFee" || path == "/api/uncloseFee")
            return CloseFees(params, path == "/api/closeFee");
        if (path == "/api/queryOtherFee")
            return List(m_otherFees, params, {"number"}, {"order_type", "fee_type", "fee_name", "department_id"},
                        "op_date");
        if (path == "/api/invalidOtherFee")
            return ChangeOtherFees(params, "is_invalid", "1", u8"已审核的增减款不能作废");
        if (path == "/api/verifyOtherFee")
            return ChangeOtherFees(params, "is_verified", "1", u8"已作废的增减款不能审核");
        if (path == "/api/unverifyOtherFee")
            return ChangeOtherFees(params, "is_verified", "0", nullptr);
        if (path == "/api/deleteOtherFee")
            return DeleteOtherFees(params);
        return {};
    }

  private:
    using Records = std::vector<std::unique_ptr<CAPPParamItem>>;

    static void Load(const char* fixture, Records& into)
    {
        const std::string text = FakeService::FixtureText(fixture);
        CAPPParamItem all;
        (void)ParseJsonText(&all, text.c_str(), static_cast<int>(text.size()));
        if (CAPPParamItem* items = all.FindChild("items")) {
            for (auto& item : items->children)
                into.push_back(std::move(item));
        }
    }

    // The write-off words of a waybill list asked at the waybills' origin.
    static bool IsCollectedFeeQuery(const CAPPParamItem& params)
    {
        return params.GetChildValue("rz_query_type").rfind("fee|finance", 0) == 0 &&
               params.GetChildValue("site_type") == "origin" && params.GetChildValue("id").empty();
    }

    // A condition of a list query, in either of the shapes the pages send it.
    static std::string Condition(const CAPPParamItem& node, const std::string& name)
    {
        for (const auto& child : node.children) {
            if (child->name == name && !child->value.empty())
                return child->value;
            if (child->GetChildValue("name") == name)
                return child->GetChildValue("value");
            if (std::string inner = Condition(*child, name); !inner.empty())
                return inner;
        }
        return {};
    }

    static std::string List(const Records& records, const CAPPParamItem& params,
                            std::initializer_list<const char*> partial, std::initializer_list<const char*> exact,
                            const char* dateField)
    {
        const std::string from = Condition(params, "rz_start_date").substr(0, 10);
        const std::string to = Condition(params, "rz_stop_date").substr(0, 10);
        std::vector<const CAPPParamItem*> chosen;
        for (const auto& record : records) {
            if (record->GetChildValue("is_deleted") == "1")
                continue;
            bool keep = true;
            for (const char* name : partial) {
                const std::string wanted = Condition(params, name);
                keep = keep && (wanted.empty() || record->GetChildValue(name).find(wanted) != std::string::npos);
            }
            for (const char* name : exact) {
                const std::string wanted = Condition(params, name);
                keep = keep && (wanted.empty() || record->GetChildValue(name) == wanted);
            }
            const std::string date = record->GetChildValue(dateField).substr(0, 10);
            keep = keep && (from.empty() || date >= from) && (to.empty() || date <= to);
            if (keep)
                chosen.push_back(record.get());
        }
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
        const int count = std::atoi(params.GetChildValue("rows").c_str());
        for (size_t n = offset; n < chosen.size() && (count <= 0 || n < offset + static_cast<size_t>(count)); ++n)
            items->AppendCopy(chosen[n]);
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("total", std::to_string(chosen.size()));
        return reply.ToJson();
    }

    static CAPPParamItem* Find(Records& records, const std::string& id)
    {
        for (auto& record : records) {
            if (!id.empty() && record->GetChildValue("id") == id && record->GetChildValue("is_deleted") != "1")
                return record.get();
        }
        return nullptr;
    }

    static const CAPPParamItem* Items(const CAPPParamItem& params)
    {
        const CAPPParamItem* items = params.FindChild("items");
        return items != nullptr && !items->children.empty() ? items : nullptr;
    }

    // A fee of a collected waybill closed or reopened on each waybill named, with its remark.
    std::string CloseFees(const CAPPParamItem& params, bool close)
    {
        const CAPPParamItem* items = Items(params);
        if (items == nullptr || Find(m_waybills, items->children.front()->GetChildValue("id")) == nullptr)
            return {};
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* waybill = Find(m_waybills, item->GetChildValue("id"));
            const std::string fee = item->GetChildValue("fee_type");
            if (waybill == nullptr || fee.empty() || waybill->FindChild(fee) == nullptr)
                return R"({"code":"400","msg":"\u8fd0\u5355\u6ca1\u6709\u8be5\u8d39\u7528"})";
            waybill->SetChildValue("is_" + fee + "_closed", close ? "1" : "0");
            waybill->SetChildValue(fee + "_closed_remark", close ? item->GetChildValue("closed_remark") : "");
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", waybill->GetChildValue("id"));
            row->AddChild("is_" + fee + "_closed", close ? "1" : "0");
        }
        return reply.ToJson();
    }

    // A flag set on every other fee named; one the rule refuses stops the whole request.
    std::string ChangeOtherFees(const CAPPParamItem& params, const char* flag, const char* value,
                                const char8_t* refusal)
    {
        const CAPPParamItem* items = Items(params);
        if (items == nullptr)
            return R"({"code":"400","msg":"\u6ca1\u6709\u9009\u62e9\u8bb0\u5f55"})";
        std::vector<CAPPParamItem*> named;
        for (const auto& item : items->children) {
            CAPPParamItem* fee = Find(m_otherFees, item->GetChildValue("id"));
            if (fee == nullptr)
                return R"({"code":"404","msg":"\u589e\u51cf\u6b3e\u4e0d\u5b58\u5728"})";
            // Invalidating asks for an unverified fee, verifying for a valid one.
            const char* blocker = std::string(flag) == "is_invalid" ? "is_verified" : "is_invalid";
            if (refusal != nullptr && fee->GetChildValue(blocker) == "1") {
                CAPPParamItem reply;
                reply.AddChild("code", "400");
                reply.AddChild("msg", reinterpret_cast<const char*>(refusal));
                return reply.ToJson();
            }
            named.push_back(fee);
        }
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (CAPPParamItem* fee : named) {
            fee->SetChildValue(flag, value);
            if (std::string(flag) == "is_verified") {
                fee->SetChildValue("verifier", value == std::string("1") ? "demo" : "");
                fee->SetChildValue("verified_date", value == std::string("1") ? "2026-12-28 10:00:00" : "");
            }
            changed->AppendCopy(fee);
        }
        return reply.ToJson();
    }

    // Only invalidated fees go; any other named refuses the request and nothing goes.
    std::string DeleteOtherFees(const CAPPParamItem& params)
    {
        const CAPPParamItem* items = Items(params);
        if (items == nullptr)
            return R"({"code":"400","msg":"\u6ca1\u6709\u9009\u62e9\u8bb0\u5f55"})";
        std::vector<CAPPParamItem*> named;
        for (const auto& item : items->children) {
            CAPPParamItem* fee = Find(m_otherFees, item->GetChildValue("id"));
            if (fee == nullptr || fee->GetChildValue("is_invalid") != "1")
                return R"({"code":"400","msg":"\u53ea\u80fd\u5220\u9664\u5df2\u4f5c\u5e9f\u7684\u8bb0\u5f55"})";
            named.push_back(fee);
        }
        for (CAPPParamItem* fee : named)
            fee->SetChildValue("is_deleted", "1");
        return R"({"code":"0"})";
    }

    std::mutex m_mutex;
    Records m_waybills;
    Records m_otherFees;
};

FakeService::CollectedFeesBook& FakeService::CollectedFees()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_collectedFees)
        m_collectedFees = std::make_shared<CollectedFeesBook>();
    return *m_collectedFees;
}

std::string FakeService::CollectedFeesAnswer(const std::string& path, const CAPPParamItem& params)
{
    static const std::set<std::string> kPaths = {
        "/api/queryDCSOrder",    "/api/closeFee",        "/api/uncloseFee",      "/api/queryOtherFee",
        "/api/invalidOtherFee", "/api/verifyOtherFee", "/api/unverifyOtherFee", "/api/deleteOtherFee"};
    if (kPaths.count(path) == 0)
        return {};
    return CollectedFees().Answer(path, params);
}
