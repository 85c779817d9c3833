#pragma once
// What the stand-in's chains on the record store share in reading a request and answering it: a
// stored record's field, the records a request names, the fields a request sends, the filters of
// a list and its reply, paged as the service pages lists, and the samples a chain starts from.

#include "tests/support/FakeRecordStore.h"

#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace store_replies
{

using Record = FakeRecordStore::Record;

// A text of the source (GBK at run time) as the wire carries it.
inline std::string Wire(const char* text)
{
    return platform::GbkToUtf8String(text);
}

// A UTF-8 literal of the source (u8"..."): the service speaks UTF-8 whatever the other literals
// compile to.
inline const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

inline std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

// The local time now, as the service stamps what it records ("2026-12-19 10:00:00").
inline std::string NowText()
{
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

inline std::string Field(const Record& record, const std::string& name)
{
    const auto found = record.find(name);
    return found != record.end() ? found->second : std::string();
}

// The first record a request sends under "items"; null when it sends none.
inline const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// The records a request sends under "items", in their order.
inline std::vector<const CAPPParamItem*> ItemsOf(const CAPPParamItem& params)
{
    std::vector<const CAPPParamItem*> items;
    if (const CAPPParamItem* list = params.FindChild("items"))
        for (const auto& child : list->children)
            items.push_back(child.get());
    return items;
}

// The plain fields of a sent record; its lists (even empty ones) are not among them.
inline Record FieldsOf(const CAPPParamItem& node)
{
    Record fields;
    for (const auto& child : node.children)
        if (child->children.empty() && child->type != "array" && child->type != "object")
            fields[child->name] = child->value;
    return fields;
}

// The fields as a record node, as the store takes a record.
inline std::unique_ptr<CAPPParamItem> NodeOf(const Record& fields)
{
    auto node = std::make_unique<CAPPParamItem>();
    for (const auto& [name, value] : fields)
        node->AddChild(name, value);
    return node;
}

// A number the request sends; 0 when it sends none.
inline int NumberOf(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The ids of the records a request sends under "items", in their order.
inline std::vector<std::string> SentIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// The sent filter is empty or the record's field holds it (exactly, or as a part of the text).
inline bool Matches(const Record& record, const CAPPParamItem& params, const char* field, bool exact = true)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const std::string value = Field(record, field);
    return exact ? value == wanted : value.find(wanted) != std::string::npos;
}

// The answer naming the records, as a save or a step answers.
inline std::string RecordsReply(FakeRecordStore& store, const std::vector<Record>& records)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        store.WriteRecord(record, *items->AddObject("item"));
    return reply.ToJson();
}

// The page a list request asks for: from its offset, its rows (40 when it names none).
struct RequestedPage {
    int offset = 0;
    int count = 40;
};

inline RequestedPage PageOf(const CAPPParamItem& params)
{
    RequestedPage page;
    page.offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows > 0)
        page.count = rows;
    return page;
}

// The list answer of the records, paged as asked (40 rows when the request names none).
inline std::string ListOf(FakeRecordStore& store, const std::vector<Record>& records,
                          const CAPPParamItem& params)
{
    const auto [offset, count] = PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(records.size()) && n < offset + count; ++n)
        store.WriteRecord(records[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(records.size()));
    return reply.ToJson();
}

// A step the service declines, answered with code "1" and the words the editors show as they are.
inline std::string Declined(const std::string& message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "1");
    reply.AddChild("msg", message);
    return reply.ToJson();
}

// The rows from offset on (count of them; 0 all), each with every field it holds, as a save, a
// step or a list answers them.
inline std::string RowsReply(const std::vector<Record>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const int total = static_cast<int>(rows.size());
    const int from = std::max(0, offset);
    const int to = count > 0 ? std::min(total, from + count) : total;
    for (int i = from; i < to; ++i) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : rows[static_cast<size_t>(i)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(from));
    reply.AddChild("rows", std::to_string(std::max(0, to - from)));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The sample records under their own ids, as the service held them before the day began.
inline void Adopt(FakeRecordStore& store, const StoreTable& table, const std::vector<Record>& rows)
{
    for (const Record& row : rows) {
        CAPPParamItem node;
        for (const auto& [field, value] : row)
            node.AddChild(field, value);
        (void)store.Adopt(table, node);
    }
}

// The sample documents of a fixture's "items" under their own ids, each document's lines (under
// linesKey) kept apart in their own table with the document's id in parentKey, as the service
// keeps a head and its lines.
inline void AdoptWithLines(FakeRecordStore& store, const std::string& fixtureText, const StoreTable& heads,
                           const char* linesKey, const StoreTable& lines, const char* parentKey)
{
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, fixtureText.c_str(), static_cast<int>(fixtureText.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        CAPPParamItem head;
        head.CopyFrom(items->children[i].get());
        if (const CAPPParamItem* held = head.FindChild(linesKey))
            for (const auto& line : held->children) {
                CAPPParamItem kept;
                kept.CopyFrom(line.get());
                kept.SetChildValue(parentKey, head.GetChildValue("id"));
                (void)store.Adopt(lines, kept);
            }
        head.RemoveChildren(linesKey);
        (void)store.Adopt(heads, head);
    }
}

} // namespace store_replies
