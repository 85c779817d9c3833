// The stand-in's insurance on the record store: the insurer's products and plans of a product
// code, its provinces and cities, the policies bought and the file of each. A policy bought is
// stored as done with the bill number the service gives ("BD" + yymmdd + serial), the insurer's
// policy number made from it and the insurer's order number from its id, and gets its file in the
// insurer's folder; so the policy bill list and the policy's file read what the purchase wrote.

#include "tests/support/FakeServiceInsurance.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace insurance_books
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kPolicyFileSample = "api_getInsurancePolicyFile.json";
constexpr const char* kRegionSample = "api_queryZJXLProvince.json";

const std::vector<StoreLookupList> kInsuranceLists = {
    {"/api/queryInsuranceProducts", &kInsuranceProductRecords, {"id", "product_code", "schemeCode"}},
    {"/api/queryZJXLInsurancePlan", &kInsurancePlanRecords, {"id", "product_code", "schemeCode"}},
    {"/api/queryZJXLProvince", &kInsuranceRegionRecords, {"code", "p_code"}},
    {"/api/queryPolicyBill",
     &kPolicyBillRecords,
     {"id", "policy_bill_state", "order_id", "order_type", "service_type", "product_code"},
     {"number", "policy_number", "order_number", "holder_name", "insured_name", "vehicle_number"}},
};

void Parse(const std::string& text, CAPPParamItem& parsed)
{
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
}

// The regions come without ids: each is kept under its code.
void SeedRegions(FakeRecordStore& store)
{
    CAPPParamItem sample;
    Parse(FakeService::FixtureText(kRegionSample), sample);
    if (const CAPPParamItem* items = sample.FindChild("items"))
        for (const auto& region : items->children) {
            CAPPParamItem kept;
            kept.CopyFrom(region.get());
            kept.SetChildValue("id", region->GetChildValue("code"));
            (void)store.Adopt(kInsuranceRegionRecords, kept);
        }
}

// The sample policy's file, as the insurer named it; its folder holds the files of the policies
// bought.
struct PolicyFileSample {
    std::string policy;
    std::string product;
    std::string url;
    std::string folder;
};

PolicyFileSample SamplePolicyFile()
{
    CAPPParamItem sample;
    Parse(FakeService::FixtureText(kPolicyFileSample), sample);
    PolicyFileSample file;
    file.policy = sample.GetChildValue("policy_number");
    file.product = sample.GetChildValue("product_code");
    if (const CAPPParamItem* items = sample.FindChild("items"); items != nullptr && !items->children.empty())
        file.url = items->children.front()->GetChildValue("policy_file_url");
    file.folder = file.url.substr(0, file.url.rfind('/') + 1);
    return file;
}

void SeedPolicyFile(FakeRecordStore& store, const PolicyFileSample& sample)
{
    CAPPParamItem kept;
    kept.AddChild("id", "1");
    kept.AddChild("policy_number", sample.policy);
    kept.AddChild("product_code", sample.product);
    kept.AddChild("policy_file_url", sample.url);
    (void)store.Adopt(kPolicyFileRecords, kept);
}

// A purchase stores a new policy; a policy already held was bought once and is not bought again.
std::string Buy(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kPolicyBillRecords, "items");
    if (const std::string id = sent->GetChildValue("id"); !id.empty() && id != "0") {
        const std::optional<Record> held = store.Find(kPolicyBillRecords, id);
        return held ? FakeRecordStore::OutOfOrder(kPolicyBillRecords, Field(*held, "number"))
                    : FakeRecordStore::UnknownRecord(kPolicyBillRecords, id);
    }
    CAPPParamItem policy;
    policy.CopyFrom(sent);
    policy.RemoveChildren("id");
    std::string refusal;
    const std::optional<Record> stored = store.Insert(kPolicyBillRecords, policy, &refusal);
    if (!stored)
        return refusal;
    const std::string id = Field(*stored, "id");
    // The insurer's numbers: its policy after the bill's number, its order after the bill's id.
    const std::string policyNumber = "PZJ20" + Field(*stored, "number").substr(2);
    (void)store.Update(kPolicyBillRecords, id,
                       Record{{"policy_number", policyNumber}, {"order_number", "ZJXL-" + id}});
    const PolicyFileSample sample = SamplePolicyFile();
    SeedPolicyFile(store, sample);
    CAPPParamItem file;
    file.AddChild("policy_number", policyNumber);
    file.AddChild("product_code", Field(*stored, "product_code"));
    file.AddChild("policy_file_url", sample.folder + policyNumber + ".pdf");
    (void)store.Insert(kPolicyFileRecords, file);
    return store_replies::RecordsReply(store, {*store.Find(kPolicyBillRecords, id)});
}

std::string PolicyFile(FakeRecordStore& store, const CAPPParamItem& params)
{
    SeedPolicyFile(store, SamplePolicyFile());
    const std::string policy = params.GetChildValue("policy_number");
    if (policy.empty())
        return FakeRecordStore::MissingField(kPolicyFileRecords, "policy_number");
    const std::vector<Record> files = store.Query(kPolicyFileRecords, {{"policy_number", {policy}}});
    if (files.empty())
        return FakeRecordStore::UnknownRecord(kPolicyBillRecords, policy);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    reply.AddChild("policy_number", policy);
    reply.AddChild("product_code", Field(files.front(), "product_code"));
    reply.AddArray("items")->AddObject("item")->AddChild("policy_file_url",
                                                         Field(files.front(), "policy_file_url"));
    return reply.ToJson();
}

} // namespace insurance_books

std::string InsuranceAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace insurance_books;
    if (path == "/api/queryZJXLProvince")
        SeedRegions(store);
    if (std::string listed = store_lookups::Answer(store, kInsuranceLists, path, params); !listed.empty())
        return listed;
    if (path == "/api/buyInsurance")
        return Buy(store, params);
    if (path == "/api/getInsurancePolicyFile")
        return PolicyFile(store, params);
    return {};
}
