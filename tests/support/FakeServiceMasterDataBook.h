#pragma once
// A small record book for the stand-in's master data: rows as field maps, the list reply the
// service sends (offset, rows, total), saves that come back with their ids, changes of the sent
// records and removals echoed as deleted.

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace masterbook
{

using Row = std::map<std::string, std::string>;
using Rows = std::vector<Row>;

inline std::string Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

inline std::string Refusal(const char* code, const char8_t* message)
{
    return std::string(R"({"code":")") + code + R"(","msg":")" + Text(message) + R"("})";
}

inline std::string Field(const Row& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

// The sent filter is empty or the row's field holds it (exactly, or as a part of the text).
inline bool Matches(const Row& row, const CAPPParamItem& params, const char* field, bool exact = true)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const std::string value = Field(row, field);
    return exact ? value == wanted : value.find(wanted) != std::string::npos;
}

inline void AddRow(CAPPParamItem& items, const Row& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

inline std::string ListReply(const std::vector<const Row*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        AddRow(*items, *rows[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

inline std::string Query(const Rows& rows, const CAPPParamItem& params, const std::function<bool(const Row&)>& keep)
{
    std::vector<const Row*> kept;
    for (const Row& row : rows)
        if (keep(row))
            kept.push_back(&row);
    return ListReply(kept, params);
}

inline Row* Find(Rows& rows, const std::string& id)
{
    for (Row& row : rows)
        if (!id.empty() && Field(row, "id") == id)
            return &row;
    return nullptr;
}

inline const CAPPParamItem* SentItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items : nullptr;
}

// Inserts a record without a stored id, updates one with; each saved row comes back.
inline std::string Save(Rows& rows, const CAPPParamItem& params, int& nextId,
                        const std::function<void(Row&)>& completeNew = {})
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& sent : items->children) {
        Row* row = Find(rows, sent->GetChildValue("id"));
        if (row == nullptr) {
            rows.push_back({{"id", std::to_string(nextId++)}});
            row = &rows.back();
            if (completeNew)
                completeNew(*row);
        }
        for (const auto& field : sent->children)
            if (field->name != "id" && field->children.empty())
                (*row)[field->name] = field->value;
        AddRow(*saved, *row);
    }
    return reply.ToJson();
}

// Each sent record's row changed when accept takes it; the changed rows come back.
inline std::string Change(Rows& rows, const CAPPParamItem& params, const std::function<bool(Row&)>& accept)
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        Row* row = Find(rows, item->GetChildValue("id"));
        if (row != nullptr && accept(*row))
            AddRow(*changed, *row);
    }
    return reply.ToJson();
}

// The sent records removed (those keep refuses stay); each removed id comes back deleted.
inline std::string Remove(Rows& rows, const CAPPParamItem& params, const std::function<bool(const Row&)>& removable = {})
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return R"({"code":"400","msg":"no record"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto gone = std::find_if(rows.begin(), rows.end(), [&id](const Row& row) { return Field(row, "id") == id; });
        if (gone == rows.end() || (removable && !removable(*gone)))
            continue;
        rows.erase(gone);
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace masterbook
