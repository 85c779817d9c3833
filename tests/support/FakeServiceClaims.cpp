// The service's side of the expense types: travel, fuel, toll and repair costs of a trucking
// branch, each booked under its accounting item.

#include "tests/support/FakeServiceClaims.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{

using TypeRow = std::map<std::string, std::string>;

std::mutex g_typeBookLock;

std::string TypeU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct TypeBook {
    std::vector<TypeRow> rows;
    int nextId = 7400;
};

TypeBook SampleTypes()
{
    TypeBook book;
    const struct {
        const char* id;
        const char8_t* name;
        const char* kind;
        const char* code;
        const char8_t* item;
    } samples[] = {
        {"7301", u8"差旅费", "travel", "660201", u8"差旅费用"},
        {"7302", u8"油费", "fuel", "660102", u8"燃料费"},
        {"7303", u8"过路过桥费", "toll", "660103", u8"路桥费"},
        {"7304", u8"维修费", "repair", "660104", u8"车辆维修费"},
        // Type "3" claims refer to the dispatch orders they were spent on.
        {"7305", u8"派车费用", "3", "660105", u8"运输成本"},
    };
    for (const auto& s : samples)
        book.rows.push_back({{"id", s.id},
                             {"name", TypeU8(s.name)},
                             {"expense_type", s.kind},
                             {"accounting_item_code", s.code},
                             {"accounting_item_name", TypeU8(s.item)},
                             {"dir", "out"},
                             {"department_id", "7"}});
    return book;
}

TypeBook& Types()
{
    static TypeBook book = SampleTypes();
    return book;
}

std::string TypeRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", TypeU8(message));
    return reply.ToJson();
}

void AddTypeItem(CAPPParamItem* items, const TypeRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

std::string ListTypes(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int index = 0;
    {
        const std::lock_guard<std::mutex> lock(g_typeBookLock);
        for (const TypeRow& row : Types().rows)
            if ((id.empty() || row.at("id") == id) && index++ >= offset)
                AddTypeItem(items, row);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
    return reply.ToJson();
}

std::string SaveType(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return TypeRefusal(u8"没有报销类型");
    const std::string id = posted->GetChildValue("id");
    if (insert != (id.empty() || id == "0"))
        return TypeRefusal(u8"报销类型不符");
    if (posted->GetChildValue("name").empty())
        return TypeRefusal(u8"报销类型名称不能为空");
    const std::lock_guard<std::mutex> lock(g_typeBookLock);
    TypeRow* row = nullptr;
    if (insert) {
        Types().rows.push_back({{"id", std::to_string(++Types().nextId)}});
        row = &Types().rows.back();
    } else {
        for (TypeRow& stored : Types().rows)
            if (stored["id"] == id)
                row = &stored;
        if (row == nullptr)
            return TypeRefusal(u8"记录不存在");
    }
    for (const auto& child : posted->children)
        if (child->children.empty() && child->name != "id")
            (*row)[child->name] = child->value;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddTypeItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

std::string DeleteTypes(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return TypeRefusal(u8"没有选择记录");
    const std::lock_guard<std::mutex> lock(g_typeBookLock);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        std::erase_if(Types().rows, [&id](const TypeRow& r) { return r.at("id") == id; });
        CAPPParamItem* item = removed->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace

std::string ExpenseTypeAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryExpenseType")
        return ListTypes(params);
    if (path == "/api/insertExpenseType")
        return SaveType(params, true);
    if (path == "/api/updateExpenseType")
        return SaveType(params, false);
    if (path == "/api/deleteExpenseType")
        return DeleteTypes(params);
    return {};
}

std::map<std::string, std::string> ExpenseTypeRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_typeBookLock);
    for (const TypeRow& row : Types().rows)
        if (row.at("id") == id)
            return row;
    return {};
}

void ExpenseTypeBookReset()
{
    const std::lock_guard<std::mutex> lock(g_typeBookLock);
    Types() = SampleTypes();
}
