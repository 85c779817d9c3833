// The service's answers to the order support dialogs' saves: remarks and damage
// records come back with their ids and the insurer prices a policy by the account's rate.

#include "tests/support/FakeService.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

const CAPPParamItem* FirstSupportItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// The saved record echoed with the id the service gave it (its own when it had one).
std::string SavedSupportRecord(const CAPPParamItem& item, const char* newId)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* saved = reply.AddArray("items")->AddObject("item");
    saved->CopyFrom(&item);
    saved->name = "item";
    if (saved->GetChildValue("id").empty() || saved->GetChildValue("id") == "0")
        saved->SetChildValue("id", newId);
    return reply.ToJson();
}

// The insurer's trial: goods premiums by amount x rate, liability premiums by freight x rate.
std::string PricedPolicy(const CAPPParamItem& item)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* priced = reply.AddArray("items")->AddObject("item");
    priced->CopyFrom(&item);
    priced->name = "item";
    INT64 premium = 0;
    if (item.GetChildValue("service_type") == "LIABILITY")
        (void)FixedCheckedMul(ParseFixedPoint(item.GetChildValue("freight"), 4),
                              ParseFixedPoint(item.GetChildValue("rate"), 4), premium);
    else
        (void)FixedCheckedMul(ParseFixedPoint(item.GetChildValue("insured_amount"), 4),
                              ParseFixedPoint(item.GetChildValue("rate"), 6), premium);
    // The insurer knows the company's registered code for the holder and the insured.
    for (const char* field : {"holder_id", "insured_id"})
        priced->SetChildValue(field, "91330100MA2H3K5X7Q");
    for (const char* field : {"holder_id_type", "insured_id_type"})
        priced->SetChildValue(field, "credit_code");
    priced->SetChildValue("premium_amount",
                          FixedToString(premium, 10));
    return reply.ToJson();
}

} // namespace

std::string FakeService::SupportDialogAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The remark history of one type; a new remark comes back with the id the service gave it.
    if (path == "/api/queryRemarkHistory" && !params.GetChildValue("remark_type").empty())
        return PagedFixture("api_queryRemarkHistory.json", 0, 100,
                            {{"remark_type", params.GetChildValue("remark_type")}});
    if (path == "/api/deleteRemarkHistory") {
        const CAPPParamItem* item = FirstSupportItem(params);
        const std::string id = item != nullptr ? item->GetChildValue("id") : params.GetChildValue("id");
        if (id.empty())
            return R"({"code":"400","msg":"no remark"})";
        return R"({"code":"0","msg":"ok","items":[{"id":")" + id + R"("}]})";
    }
    if (path == "/api/updateRemarkHistory") {
        const CAPPParamItem* item = FirstSupportItem(params);
        return item != nullptr ? SavedSupportRecord(*item, "6190") : R"({"code":"400","msg":"no remark"})";
    }
    // One damage record by its id; a saved one comes back with the id the service gave it.
    if (path == "/api/queryRZDamaged" && !params.GetChildValue("id").empty())
        return PagedFixture("api_queryRZDamaged.json", 0, 1, {{"id", params.GetChildValue("id")}});
    if (path == "/api/insertRZDamaged" || path == "/api/updateRZDamaged") {
        const CAPPParamItem* item = FirstSupportItem(params);
        return item != nullptr ? SavedSupportRecord(*item, "7391") : R"({"code":"400","msg":"no damage"})";
    }
    // The waybill a new fee change is entered for (asked by id and branch only).
    if (path == "/api/queryRZSOrder" && !params.GetChildValue("id").empty() &&
        params.FindChild("department_id") != nullptr && params.FindChild("rz_query_type") == nullptr &&
        params.GetChildValue("rows") == "1")
        return PagedFixture("api_queryRZSOrder_origin.json", 0, 1, {{"id", params.GetChildValue("id")}});
    if (path == "/api/queryServiceAccount" &&
        params.GetChildValue("service_type").find("POLICY_ORDER") != std::string::npos) {
        // One type asked for (the balance of the policy account) gets that type's accounts only.
        const std::string type = params.GetChildValue("service_type");
        return PagedFixture("insurance_accounts.json", 0, 10,
                            {{"service_type", type.find('|') == std::string::npos ? type : std::string()}});
    }
    if (path == "/api/testZJXLInsurance") {
        const CAPPParamItem* item = FirstSupportItem(params);
        return item != nullptr ? PricedPolicy(*item) : R"({"code":"400","msg":"no policy"})";
    }
    return {};
}
