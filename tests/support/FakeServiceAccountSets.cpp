// The service's side of the account sets: the head office's and a branch's bank accounts in
// use and an old, stopped one; the balance is the opening balance plus what the journal moved.

#include "tests/support/FakeServiceAccountSets.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{

using SetRow = std::map<std::string, std::string>;

std::mutex g_setBookLock;

std::string SetU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct SetBook {
    std::vector<SetRow> rows;
    std::vector<std::pair<std::string, std::string>> users; // set id, user name
    int nextId = 900;
};

SetBook SampleSets()
{
    SetBook book;
    const struct {
        const char* id;
        const char* number;
        const char8_t* name;
        const char* stopped;
        const char* initBalance;
        const char* balance;
        const char* start;
    } samples[] = {
        {"801", "ZT001", u8"杭州总部账套", "0", "200000.00", "286540.50", "2026-01-01"},
        {"802", "ZT002", u8"宁波分公司账套", "0", "50000.00", "61230.00", "2026-03-01"},
        {"803", "ZT003", u8"2019年旧账套", "1", "10000.00", "0.00", "2019-01-01"},
    };
    for (const auto& s : samples)
        book.rows.push_back({{"id", s.id},
                             {"account_set_id", s.id},
                             {"department_id", "12"},
                             {"department_name", SetU8(u8"杭州总部")},
                             {"number", s.number},
                             {"code", s.number},
                             {"name", SetU8(s.name)},
                             {"is_stoped", s.stopped},
                             {"init_balance", s.initBalance},
                             {"balance", s.balance},
                             {"start_date", s.start},
                             {"remark", ""},
                             {"op_name", SetU8(u8"王会计")}});
    return book;
}

SetBook& Sets()
{
    static SetBook book = SampleSets();
    return book;
}

std::string SetRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", SetU8(message));
    return reply.ToJson();
}

void AddSetItem(CAPPParamItem* items, const SetRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

SetRow* FindSet(const std::string& id)
{
    for (SetRow& row : Sets().rows)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

std::string ListSets(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string number = params.GetChildValue("number");
    const std::string stopped = params.GetChildValue("is_stoped");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int index = 0;
    {
        const std::lock_guard<std::mutex> lock(g_setBookLock);
        for (const SetRow& row : Sets().rows) {
            if (!id.empty() && row.at("id") != id)
                continue;
            if (!number.empty() && row.at("number") != number)
                continue;
            if (!stopped.empty() && row.at("is_stoped") != stopped)
                continue;
            if (index++ >= offset)
                AddSetItem(items, row);
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
    return reply.ToJson();
}

const CAPPParamItem* FirstPosted(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string SaveSet(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstPosted(params);
    if (posted == nullptr)
        return SetRefusal(u8"没有帐套信息");
    const std::string id = posted->GetChildValue("id");
    if (insert != (id.empty() || id == "0"))
        return SetRefusal(u8"帐套信息不符");
    const std::string number = posted->GetChildValue("number");
    if (number.empty() || posted->GetChildValue("name").empty())
        return SetRefusal(u8"帐套编号和名称不能为空");
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    for (const SetRow& other : Sets().rows)
        if (other.at("number") == number && other.at("id") != id)
            return SetRefusal(u8"帐套编号已存在");
    SetRow* row = nullptr;
    if (insert) {
        const std::string newId = std::to_string(++Sets().nextId);
        Sets().rows.push_back({{"id", newId}, {"account_set_id", newId}, {"balance", "0.00"}, {"is_stoped", "0"}});
        row = &Sets().rows.back();
    } else if ((row = FindSet(id)) == nullptr) {
        return SetRefusal(u8"记录不存在");
    }
    for (const auto& child : posted->children) {
        if (!child->children.empty() || child->name == "id" || child->name == "balance")
            continue;
        // The opening balance is the service's once the set exists.
        if (child->name == "init_balance" && !insert)
            continue;
        (*row)[child->name] = child->value;
    }
    if (insert)
        (*row)["balance"] = (*row)["init_balance"].empty() ? "0.00" : (*row)["init_balance"];
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddSetItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

// Start, stop, refresh or delete: each posted id, when the set allows it.
std::string ActOnSets(const CAPPParamItem& params, const std::string& path)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SetRefusal(u8"没有选择帐套");
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        SetRow* row = FindSet(id);
        if (row == nullptr)
            return SetRefusal(u8"记录不存在");
        if (path == "/api/deleteRZAccountSet") {
            if ((*row)["is_stoped"] != "1")
                return SetRefusal(u8"使用中的帐套不能删除");
            std::erase_if(Sets().rows, [&id](const SetRow& r) { return r.at("id") == id; });
            CAPPParamItem* item = changed->AddObject("item");
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        if (path == "/api/enableRZAccountSet")
            (*row)["is_stoped"] = "0";
        else if (path == "/api/disableRZAccountSet")
            (*row)["is_stoped"] = "1";
        AddSetItem(changed, *row);
    }
    return reply.ToJson();
}

std::string AssignSetUsers(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return SetRefusal(u8"没有选择用户");
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* added = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string set = posted->GetChildValue("account_set_id");
        const std::string user = posted->GetChildValue("username");
        if (FindSet(set) == nullptr || user.empty())
            return SetRefusal(u8"帐套或用户不存在");
        Sets().users.emplace_back(set, user);
        CAPPParamItem* item = added->AddObject("item");
        item->AddChild("id", std::to_string(++Sets().nextId));
        item->AddChild("account_set_id", set);
        item->AddChild("username", user);
    }
    return reply.ToJson();
}

} // namespace

std::string AccountSetAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZAccountSet")
        return ListSets(params);
    if (path == "/api/insertRZAccountSet")
        return SaveSet(params, true);
    if (path == "/api/updateRZAccountSet")
        return SaveSet(params, false);
    if (path == "/api/enableRZAccountSet" || path == "/api/disableRZAccountSet" ||
        path == "/api/refreshRZAccountSet" || path == "/api/deleteRZAccountSet")
        return ActOnSets(params, path);
    if (path == "/api/insertRZUserAccountSet")
        return AssignSetUsers(params);
    return {};
}

std::map<std::string, std::string> AccountSetRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    const SetRow* row = FindSet(id);
    return row != nullptr ? *row : SetRow{};
}

int AccountSetsNumbered(const std::string& number)
{
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    return static_cast<int>(
        std::count_if(Sets().rows.begin(), Sets().rows.end(), [&number](const SetRow& r) { return r.at("number") == number; }));
}

std::vector<std::string> AccountSetUsers(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    std::vector<std::string> users;
    for (const auto& [set, user] : Sets().users)
        if (set == id)
            users.push_back(user);
    return users;
}

void AccountSetBookReset()
{
    const std::lock_guard<std::mutex> lock(g_setBookLock);
    Sets() = SampleSets();
}
