// The service's SMS templates: one per message type and receiver, looked up by both, and
// replaced by a save from an account holding "rz_sms_temp_update", and restored to the samples by
// 恢复默认. An order's message is refused when its page's right is withheld; otherwise sending is
// answered with the tracking views' requests.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

struct SampleSmsTemplate {
    const char* type;
    const char* receiver;
    const char8_t* content;
};

// clang-format off
const SampleSmsTemplate kSampleSmsTemplates[] = {
    {"festival", "", u8"【客户名称】您好，值此佳节，【公司名称】祝您节日快乐，阖家幸福！"},
    {"move", "", u8"【客户名称】您好，【公司名称】已乔迁至新址，欢迎莅临指导。"},
    {"marketing", "", u8"【客户名称】您好，【公司名称】本月杭州至上海专线运价九折，欢迎来电咨询。"},
    {"arrival", "consignee", u8"【收货人】您好，您的货物（运单号【运单号】）已到达【到站】，请及时提货。"},
    {"arrival", "consignor", u8"【发货人】您好，您发往【到站】的货物（运单号【运单号】）已到达。"},
    {"delivery", "consignee", u8"【收货人】您好，您的货物（运单号【运单号】）今日送货上门，请保持电话畅通。"},
    {"abnormal", "both", u8"您好，运单【运单号】在途异常：【异常描述】，我们正在处理。"},
};
// clang-format on

// One record per message type and receiver; the customer types keep theirs under no receiver.
const StoreTable kSmsTemplateRecords = {"rz_sms_temp", "短信模板", nullptr,      nullptr, "",
                                        nullptr,       nullptr,    {"sms_type"}, 6101};

// The customer types have no receiver: whoever is named, their one template answers.
std::string StoredReceiver(const std::string& type, const std::string& receiver)
{
    const bool customerType = type == "festival" || type == "move" || type == "marketing";
    return customerType ? std::string() : receiver;
}

// The samples, kept the first time a template is asked for or saved (a kept demo's store has them).
void SeedSmsTemplates(FakeRecordStore& store)
{
    if (!store.Query(kSmsTemplateRecords, {}, 0, 1).empty())
        return;
    int id = 6101;
    for (const SampleSmsTemplate& sample : kSampleSmsTemplates) {
        CAPPParamItem record;
        record.AddChild("id", std::to_string(id++));
        record.AddChild("sms_type", sample.type);
        record.AddChild("sms_receiver", sample.receiver);
        record.AddChild("sms_content", reinterpret_cast<const char*>(sample.content));
        (void)store.Adopt(kSmsTemplateRecords, record);
    }
}

// 恢复默认 puts every template back as the samples have it: a changed one reads its sample again.
std::string RestoreSampleSmsTemplates(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (params.GetChildValue("department_id").empty())
        return FakeRecordStore::MissingField(kSmsTemplateRecords, "department_id");
    for (const FakeRecordStore::Record& held : store.Query(kSmsTemplateRecords, {}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kSmsTemplateRecords, held.at("id"));
    SeedSmsTemplates(store);
    return R"({"code":"0","items":[]})";
}

std::optional<FakeRecordStore::Record> StoredTemplate(FakeRecordStore& store, const std::string& type,
                                                      const std::string& receiver)
{
    const std::vector<FakeRecordStore::Record> held =
        store.Query(kSmsTemplateRecords,
                    {{"sms_type", {type}}, {"sms_receiver", {StoredReceiver(type, receiver)}}}, 0, 1);
    return held.empty() ? std::nullopt : std::optional<FakeRecordStore::Record>(held.front());
}

// An order's message is sent under the right of the page the order belongs to.
const char* SmsSendingRight(const std::string& orderType)
{
    if (orderType == "transport_order")
        return "rz_transport_order_mg";
    if (orderType == "transfer_order")
        return "rz_transfer_order_mg";
    if (orderType == "drayage_order")
        return "rz_drayage_order_mg";
    return nullptr;
}

} // namespace

std::string FakeService::SmsAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/sendRZSMS") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
        const char* right = item != nullptr ? SmsSendingRight(item->GetChildValue("order_type")) : nullptr;
        if (right != nullptr && RightWithheld(right))
            return R"({"code":"403","msg":")" +
                   std::string(reinterpret_cast<const char*>(u8"没有发送短信的权限")) + "\"}";
        // Sent: the tracking views' requests answer it.
        return {};
    }
    if (path == "/api/resetRZSMSTemp")
        return RestoreSampleSmsTemplates(RecordStore(), params);
    const bool query = path == "/api/queryRZSMSTemp";
    const bool update = path == "/api/updateRZSMSTemp";
    if (!query && !update)
        return {};
    if (update && RightWithheld("rz_sms_temp_update"))
        return R"({"code":"403","msg":")" +
               std::string(reinterpret_cast<const char*>(u8"没有修改短信模板的权限")) + "\"}";
    FakeRecordStore& store = RecordStore();
    SeedSmsTemplates(store);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (query) {
        const std::string type = params.GetChildValue("sms_type");
        const std::string receiver = params.GetChildValue("sms_receiver");
        if (const std::optional<FakeRecordStore::Record> found = StoredTemplate(store, type, receiver)) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("id", found->at("id"));
            row->AddChild("sms_type", type);
            row->AddChild("sms_receiver", receiver);
            row->AddChild("department_id", params.GetChildValue("department_id"));
            row->AddChild("sms_content", found->at("sms_content"));
        }
        return reply.ToJson();
    }
    const CAPPParamItem* saved = params.FindChild("items");
    saved = saved != nullptr ? saved->FindChild("item") : nullptr;
    if (saved == nullptr)
        return FakeRecordStore::MissingField(kSmsTemplateRecords, "items");
    const std::string type = saved->GetChildValue("sms_type");
    const std::string receiver = saved->GetChildValue("sms_receiver");
    if (type.empty())
        return FakeRecordStore::MissingField(kSmsTemplateRecords, "sms_type");
    CAPPParamItem kept;
    kept.AddChild("sms_type", type);
    kept.AddChild("sms_receiver", StoredReceiver(type, receiver));
    kept.AddChild("sms_content", saved->GetChildValue("sms_content"));
    std::string id;
    if (const std::optional<FakeRecordStore::Record> held = StoredTemplate(store, type, receiver)) {
        id = held->at("id");
        (void)store.Update(kSmsTemplateRecords, id, kept);
    } else {
        id = store.Insert(kSmsTemplateRecords, kept)->at("id");
    }
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", id);
    row->AddChild("sms_type", type);
    row->AddChild("sms_receiver", receiver);
    row->AddChild("sms_content", saved->GetChildValue("sms_content"));
    return reply.ToJson();
}
