// The service's answers to the order support dialogs on the record store: the remark history of
// a kind (a remark added or deleted there is the history's next answer), the damage records
// saved and opened by their ids, the waybill a fee change is entered for, the service accounts a
// policy is bought on, and the insurer's price of a policy by the account's rate.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/FakeServiceVehicles.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace
{

const CAPPParamItem* FirstSupportItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// The remarks of the kind asked for. Rule chosen: the history is the company's, whichever branch
// asks (the program keeps a branch's copy only to fill its own drop-downs).
std::string RemarkHistory(FakeRecordStore& store, const CAPPParamItem& params)
{
    return store.ListReply(kRemarkHistoryRecords, {{"remark_type", {params.GetChildValue("remark_type")}}},
                           store_replies::NumberOf(params, "offset"),
                           store_replies::NumberOf(params, "rows"));
}

// The one save path of the remark manager: a remark sent without an id (or "0") is a new one.
std::string SaveRemarks(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem sent;
    sent.CopyFrom(&params);
    if (CAPPParamItem* items = sent.FindChild("items"))
        for (const auto& item : items->children)
            if (item->GetChildValue("id") == "0")
                item->RemoveChildren("id");
    return master_store::Save(store, kRemarkHistoryRecords, sent);
}

// The remark manager deletes the remark it names under "items", or by "id" alone.
std::string DeleteRemarks(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (FirstSupportItem(params) != nullptr || params.GetChildValue("id").empty())
        return master_store::RemoveAll(store, kRemarkHistoryRecords, params);
    CAPPParamItem named;
    named.AddArray("items")->AddObject("item")->AddChild("id", params.GetChildValue("id"));
    return master_store::RemoveAll(store, kRemarkHistoryRecords, named);
}

// The service accounts of the types asked for ("A|B" asks for both). The policy accounts are
// records of the service's accounts beside the location ones (FakeServiceVehicles.cpp), taken
// in from their samples when first asked for (a held account is kept as it is).
std::string ServiceAccounts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string samples = FakeService::FixtureText("insurance_accounts.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, samples.c_str(), static_cast<int>(samples.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items"))
        for (const auto& account : items->children)
            (void)store.Adopt(kServiceAccountRecords, *account);
    FakeRecordStore::Condition types{"service_type", {}};
    const std::string sent = params.GetChildValue("service_type");
    for (size_t from = 0; from <= sent.size();) {
        const size_t bar = sent.find('|', from);
        const size_t to = bar == std::string::npos ? sent.size() : bar;
        if (to > from)
            types.values.push_back(sent.substr(from, to - from));
        from = to + 1;
    }
    return store.ListReply(kServiceAccountRecords, {types}, store_replies::NumberOf(params, "offset"),
                           store_replies::NumberOf(params, "rows"));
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
    priced->SetChildValue("premium_amount", FixedToString(premium, 10));
    return reply.ToJson();
}

} // namespace

std::string FakeService::SupportDialogAnswer(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = RecordStore();
    if (path == "/api/queryRemarkHistory" && !params.GetChildValue("remark_type").empty())
        return RemarkHistory(store, params);
    if (path == "/api/updateRemarkHistory")
        return SaveRemarks(store, params);
    if (path == "/api/deleteRemarkHistory")
        return DeleteRemarks(store, params);
    // A damage record opened by its id is the list's (FakeServiceSampleLists.cpp); a saved one is
    // stored, a new one whatever id the form carried.
    if (path == "/api/insertRZDamaged") {
        // A damage is of a waybill (its number) or of an order (a transport line's).
        for (const CAPPParamItem* sent : store_replies::ItemsOf(params))
            if (sent->GetChildValue("number").empty() && sent->GetChildValue("order_id").empty())
                return FakeRecordStore::MissingField(kDamageRecords, "number");
        return store_saves::Insert(store, kDamageRecords, params,
                                   {{"is_invalid", "0"}, {"is_verified", "0"}});
    }
    if (path == "/api/updateRZDamaged")
        return store_saves::Update(store, kDamageRecords, params);
    // The waybill a new fee change is entered for (asked by id and branch only), as stored.
    if (path == "/api/queryRZSOrder" && !params.GetChildValue("id").empty() &&
        params.FindChild("department_id") != nullptr && params.FindChild("rz_query_type") == nullptr &&
        params.GetChildValue("rows") == "1")
        return store.ListReply(kWaybillRecords, {{"id", {params.GetChildValue("id")}}}, 0, 1);
    if (path == "/api/queryServiceAccount" &&
        params.GetChildValue("service_type").find("POLICY_ORDER") != std::string::npos)
        return ServiceAccounts(store, params);
    if (path == "/api/testZJXLInsurance") {
        const CAPPParamItem* item = FirstSupportItem(params);
        return item != nullptr ? PricedPolicy(*item) : R"({"code":"400","msg":"no policy"})";
    }
    return {};
}
