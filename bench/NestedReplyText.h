#pragma once
// A second list reply, unlike the user's flat one: each record nests its parties, goods, fees and
// track three and four objects deep, holds long texts (company names, full addresses and remarks
// of 60 to 300 bytes, some with escapes) and many bare numbers (integers, money, weights and
// coordinates), and carries arrays of goods lines and track stops that the list does not show.
// The list's columns are paths into each record ("consignee.contact.address.detail").

#include "bench/WaybillTexts.h"

#include <cstdio>
#include <map>
#include <string>

namespace nested_reply
{

inline const char* const kColumns[] = {"id",
                                       "order_no",
                                       "consignor.name",
                                       "consignor.contact.phone",
                                       "consignee.name",
                                       "consignee.contact.address.detail",
                                       "goods.name",
                                       "goods.pieces",
                                       "goods.weight",
                                       "fees.total",
                                       "track.created",
                                       "remark"};

inline void Text(std::string& s, const char* name, const std::string& text)
{
    s += '"';
    s += name;
    s += "\":\"";
    s += text;
    s += '"';
}

inline void Number(std::string& s, const char* name, const char* format, double a, double b = 0)
{
    char number[64];
    std::snprintf(number, sizeof number, format, a, b);
    s += '"';
    s += name;
    s += "\":";
    s += number;
}

// A party of a record: its company, and a contact whose address is one more object down.
inline void Party(std::string& s, const char* name, int key)
{
    using waybill_texts::FieldText;
    s += '"';
    s += name;
    s += "\":{";
    Text(s, "name",
         FieldText("consignor_name", key) + FieldText("goods_name", key + 1) + waybill_texts::U8(u8"事业部"));
    s += ",\"contact\":{";
    Text(s, "person", FieldText("consignee_contact", key));
    s += ',';
    Text(s, "phone", FieldText("consignee_phone", key));
    s += ",\"address\":{";
    Text(s, "province", waybill_texts::Pick(waybill_texts::kProvinces, key));
    s += ',';
    Text(s, "detail", FieldText("consignee_address", key) + FieldText("consignee_address", key + 3));
    s += ',';
    Number(s, "zip", "%.0f", 100000 + key % 900000);
    s += "}}}";
}

inline std::string MakeNestedReply(size_t bytes)
{
    using waybill_texts::FieldText;
    std::string s = R"({"code":"0","msg":"","offset":0,"total":0,"items":[)";
    s.reserve(bytes + 4096);
    char text[64];
    for (int i = 0; s.size() < bytes; ++i) {
        s += i > 0 ? ",{" : "{";
        Number(s, "id", "%.0f", 1000000 + i);
        s += ',';
        std::snprintf(text, sizeof text, "HZ2612%08d", i);
        Text(s, "order_no", text);
        s += ',';
        Number(s, "version", "%.0f", i % 7 + 1);
        s += ',';
        Party(s, "consignor", i);
        s += ',';
        Party(s, "consignee", i * 7 + 3);
        s += R"(,"goods":{)";
        Text(s, "name", FieldText("goods_name", i) + "\\/" + FieldText("goods_name", i + 5));
        s += ',';
        Number(s, "pieces", "%.0f", i % 50 + 1);
        s += ',';
        Number(s, "weight", "%.3f", (i % 9000 + 1) / 7.0);
        s += ',';
        Number(s, "volume", "%.2f", (i % 300 + 1) / 13.0);
        s += R"(,"lines":[)";
        for (int line = 0; line < 3; ++line) {
            s += line > 0 ? ",{" : "{";
            std::snprintf(text, sizeof text, "SKU-%05d-%d", (i * 3 + line) % 100000, line);
            Text(s, "sku", text);
            s += ',';
            Number(s, "qty", "%.0f", (i + line) % 20 + 1);
            s += ',';
            Number(s, "price", "%.2f", (i * 13 + line) % 100000 / 100.0);
            s += '}';
        }
        s += R"(]},"fees":{)";
        const double freight = (i % 3000 + 10) + (i % 100) / 100.0;
        Number(s, "freight", "%.2f", freight);
        s += ',';
        Number(s, "insurance", "%.2f", freight / 200);
        s += ',';
        Number(s, "delivery", "%.0f", i % 5 * 10);
        s += ',';
        Number(s, "total", "%.2f", freight * 1.005 + i % 5 * 10);
        s += ',';
        Number(s, "paid", "%.0f", i % 2);
        s += R"(},"track":{)";
        std::snprintf(text, sizeof text, "2026-12-%02d %02d:%02d:00", i % 28 + 1, i % 24, i % 60);
        Text(s, "created", text);
        s += R"(,"stops":[)";
        for (int stop = 0; stop < 2; ++stop) {
            s += stop > 0 ? ",{" : "{";
            Text(s, "at", FieldText("station", i + stop));
            s += ',';
            Number(s, "lat", "%.6f", 22 + (i * 31 + stop) % 1900 / 100.0);
            s += ',';
            Number(s, "lng", "%.6f", 103 + (i * 17 + stop) % 1900 / 100.0);
            s += '}';
        }
        s += "]},";
        // Long remarks, a third of them empty, some quoting the customer.
        std::string remark = FieldText("remark", i);
        if (!remark.empty())
            remark +=
                (i % 5 == 0 ? "\\\"" + FieldText("remark", i + 1) + "\\\"" : FieldText("remark", i + 3)) +
                FieldText("consignee_address", i);
        Text(s, "remark", remark);
        s += '}';
    }
    return s + "]}";
}

// The reply of about that many kilobytes, made once per process.
inline const std::string& NestedReplyText(int kilobytes)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(kilobytes);
    if (found == texts.end())
        found = texts.emplace(kilobytes, MakeNestedReply(static_cast<size_t>(kilobytes) * 1000)).first;
    return found->second;
}

} // namespace nested_reply
