#pragma once
// A user's list reply as the service sends it: names, addresses and remarks of 24 to 60 GBK bytes
// (a third of the remarks empty), money partly empty, dates and states, in the sizes a user's
// query returns. The end-to-end and JSON benchmarks read it, so that they measure the texts a
// user's list holds rather than a few repeated bytes a field.

#include "bench/WaybillTexts.h"

#include <cstdio>
#include <map>
#include <string>

namespace user_reply
{

inline const char* const kFields[] = {
    "id",         "order_no", "consignor_name", "consignee_name", "consignee_address",
    "goods_name", "pieces",   "weight",         "total_fee",      "accept_date",
    "remark",     "state"};

// Appends `text` as a JSON string; the user's texts hold no quote or backslash.
inline void AppendField(std::string& s, const char* name, const std::string& text, bool first = false)
{
    if (!first)
        s += ',';
    s += '"';
    s += name;
    s += "\":\"";
    s += text;
    s += '"';
}

// A user's list as the service sends it, of about `bytes`: names, addresses and remarks of
// 24 to 60 GBK bytes (a third of the remarks empty), money partly empty, dates and states.
inline std::string MakeUserReply(size_t bytes)
{
    std::string s = R"({"code":"0","msg":"","offset":0,"items":[)";
    s.reserve(bytes + 1024);
    char number[64];
    for (int i = 0; s.size() < bytes; ++i) {
        s += i > 0 ? ",{" : "{";
        std::snprintf(number, sizeof number, "%d", 100000 + i);
        AppendField(s, "id", number, true);
        std::snprintf(number, sizeof number, "HZ2612%06d", i);
        AppendField(s, "order_no", number);
        AppendField(s, "consignor_name", waybill_texts::FieldText("consignor_name", i));
        AppendField(s, "consignee_name", waybill_texts::FieldText("consignee_contact", i));
        AppendField(s, "consignee_address", waybill_texts::FieldText("consignee_address", i));
        AppendField(s, "goods_name", waybill_texts::FieldText("goods_name", i));
        std::snprintf(number, sizeof number, "%d", i % 50 + 1);
        AppendField(s, "pieces", number);
        std::snprintf(number, sizeof number, "%d.%d", i % 900 + 1, i % 10);
        AppendField(s, "weight", number);
        if (i % 4 == 3)
            number[0] = '\0';
        else
            std::snprintf(number, sizeof number, "%d.%02d", i % 3000 + 10, i % 100);
        AppendField(s, "total_fee", number);
        std::snprintf(number, sizeof number, "2026-12-%02d %02d:%02d:00", i % 28 + 1, i % 24, i % 60);
        AppendField(s, "accept_date", number);
        AppendField(s, "remark", waybill_texts::FieldText("remark", i));
        AppendField(s, "state", waybill_texts::U8(i % 3 == 0 ? u8"已签收" : u8"在途"));
        s += '}';
    }
    return s + "]}";
}

// The sizes a user's query returns (the API workers take at most 8 MiB - 1): 100 KB, 1 MB, 8 MB.
inline constexpr int kReplyKilobytes[] = {100, 1000, 8000};

// The reply of about that many kilobytes, made once per process.
inline const std::string& ReplyText(int kilobytes)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(kilobytes);
    if (found == texts.end())
        found = texts.emplace(kilobytes, MakeUserReply(static_cast<size_t>(kilobytes) * 1000)).first;
    return found->second;
}

} // namespace user_reply
