// The service's SMS templates: one per message type and receiver, looked up by both, and
// replaced by a save from an account holding "rz_sms_temp_update". An order's message is refused
// when its page's right is withheld; otherwise sending is answered with the tracking views' requests.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>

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

// The customer types have no receiver: whoever is named, their one template answers.
std::string SmsKey(const std::string& type, const std::string& receiver)
{
    const bool customerType = type == "festival" || type == "move" || type == "marketing";
    return type + "|" + (customerType ? std::string() : receiver);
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
            return R"({"code":"403","msg":")" + std::string(reinterpret_cast<const char*>(u8"没有发送短信的权限")) + "\"}";
        // Sent: the tracking views' requests answer it.
        return {};
    }
    const bool query = path == "/api/queryRZSMSTemp";
    const bool update = path == "/api/updateRZSMSTemp";
    if (!query && !update)
        return {};
    if (update && RightWithheld("rz_sms_temp_update"))
        return R"({"code":"403","msg":")" + std::string(reinterpret_cast<const char*>(u8"没有修改短信模板的权限")) + "\"}";
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_smsTemplates.empty()) {
        int id = 6101;
        for (const SampleSmsTemplate& sample : kSampleSmsTemplates)
            m_smsTemplates[SmsKey(sample.type, sample.receiver)] = {std::to_string(id++),
                                                                   reinterpret_cast<const char*>(sample.content)};
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (query) {
        const std::string type = params.GetChildValue("sms_type");
        const std::string receiver = params.GetChildValue("sms_receiver");
        const auto found = m_smsTemplates.find(SmsKey(type, receiver));
        if (found != m_smsTemplates.end()) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("id", found->second.first);
            row->AddChild("sms_type", type);
            row->AddChild("sms_receiver", receiver);
            row->AddChild("department_id", params.GetChildValue("department_id"));
            row->AddChild("sms_content", found->second.second);
        }
        return reply.ToJson();
    }
    const CAPPParamItem* saved = params.FindChild("items");
    saved = saved != nullptr ? saved->FindChild("item") : nullptr;
    if (saved == nullptr)
        return R"({"code":"500","msg":"no item"})";
    const std::string type = saved->GetChildValue("sms_type");
    const std::string receiver = saved->GetChildValue("sms_receiver");
    auto& entry = m_smsTemplates[SmsKey(type, receiver)];
    if (entry.first.empty())
        entry.first = std::to_string(6101 + static_cast<int>(m_smsTemplates.size()));
    entry.second = saved->GetChildValue("sms_content");
    CAPPParamItem* row = items->AddObject("item");
    row->AddChild("id", entry.first);
    row->AddChild("sms_type", type);
    row->AddChild("sms_receiver", receiver);
    row->AddChild("sms_content", entry.second);
    return reply.ToJson();
}
