#pragma once
// The words SMS templates and order messages share: the template table, its paths, the message
// types offered for customers and the receivers of order messages.

#include <cstring>

inline constexpr const char* kSmsTemplateTable = "RZ_SMS_TEMP";
inline constexpr const char* kSmsTemplateQueryPath = "/api/queryRZSMSTemp";
inline constexpr const char* kSmsTemplateUpdatePath = "/api/updateRZSMSTemp";
inline constexpr const char* kSmsSendPath = "/api/sendRZSMS";
// Template replies come back under the name of the edit they fill.
inline constexpr const char* kSmsContentItem = "sms_content";

struct SmsChoice {
    const char* code;
    const char* caption;
};

// The message types for customers, in the order offered.
inline constexpr SmsChoice kFixedSmsTypes[] = {
    {"festival", "节日祝贺"}, {"move", "乔迁通知"}, {"marketing", "营销短信"}};
// Who receives an order message, in the order offered.
inline constexpr SmsChoice kSmsReceivers[] = {
    {"consignor", "发货人"}, {"consignee", "收货人"}, {"both", "收货人/发货人"}};

[[nodiscard]] inline bool IsFixedSmsType(const char* type)
{
    for (const SmsChoice& fixed : kFixedSmsTypes)
        if (type != nullptr && std::strcmp(type, fixed.code) == 0)
            return true;
    return false;
}
