#pragma once
// The list reply the JSON benchmarks read: code, message, paging and about `bytes` of waybill
// records as the server sends them (ids, numbers as text and bare, Chinese places, escapes,
// booleans, nulls, a small array and a nested object in every record).

#include <cstdio>
#include <map>
#include <string>

namespace reply_text
{

inline std::string MakeReplyText(size_t bytes)
{
    const std::string city = reinterpret_cast<const char*>(u8"上海市浦东新区");
    const std::string goods = reinterpret_cast<const char*>(u8R"(电子配件\/易碎 \"小心\")");
    std::string s = R"({"code":"0","msg":"","offset":0,"rows":20,"sum":{"total_fee":"1234.5"},"items":[)";
    // Sized once, so that building the text leaves no peak of its own in the resident size.
    s.reserve(bytes + 1024);
    for (int i = 0; s.size() < bytes; ++i) {
        if (i > 0)
            s += ',';
        char record[1024];
        std::snprintf(record, sizeof record,
                      R"({"id":%d,"order_no":"SO2024%08d","consignor":"%s","consignee":"%s %d",)"
                      R"("goods_name":"%s","pieces":%d,"weight":"%d.%03d","volume":%d.%02d,)"
                      R"("fee":"%d.50","is_verified":%s,"remark":null,"created_time":)"
                      R"("2024-03-%02d 10:%02d:00","state":"waiting","tags":["a","b"],)"
                      R"("route":{"from":"%s","to":"WH-%d"}})",
                      i, i, city.c_str(), city.c_str(), i % 97, goods.c_str(), i % 50, i % 1000, i % 1000,
                      i % 30, i % 100, i * 3, i % 2 ? "true" : "false", i % 28 + 1, i % 60, city.c_str(),
                      i % 17);
        s += record;
    }
    s += "]}";
    return s;
}

// The reply of about that many megabytes, made once per process.
inline const std::string& ReplyTextOf(int megabytes)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(megabytes);
    if (found == texts.end())
        found = texts.emplace(megabytes, MakeReplyText(static_cast<size_t>(megabytes) << 20)).first;
    return found->second;
}

} // namespace reply_text
