// The service's side of a new accounting item: kept with an id of its own; a code the sample
// chart or an earlier addition already has is refused.

#include "tests/support/FakeServiceAccountingItems.h"

#include "src/ParamItem.h"

#include <algorithm>
#include <mutex>

namespace
{

std::mutex g_itemLock;

struct AddedItems {
    std::vector<std::string> codes;
    int nextId = 9100;
};

AddedItems& Added()
{
    static AddedItems added;
    return added;
}

std::string ItemRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", reinterpret_cast<const char*>(message));
    return reply.ToJson();
}

std::string InsertItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return ItemRefusal(u8"没有科目信息");
    const std::string code = posted->GetChildValue("code");
    const std::lock_guard<std::mutex> lock(g_itemLock);
    // The sample chart's own codes (the fixture of the query) count as taken.
    for (const char* taken : {"1001", "1002", "100201", "10020101", "6601", "660101", "66010101", "2202", "990101"})
        if (code == taken)
            return ItemRefusal(u8"科目代码已存在");
    if (std::find(Added().codes.begin(), Added().codes.end(), code) != Added().codes.end())
        return ItemRefusal(u8"科目代码已存在");
    Added().codes.push_back(code);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const auto& child : posted->children)
        if (child->children.empty() && child->name != "id")
            item->AddChild(child->name, child->value);
    item->AddChild("id", std::to_string(++Added().nextId));
    return reply.ToJson();
}

} // namespace

std::string AccountingItemAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertRZAccountingItem")
        return InsertItem(params);
    return {};
}

std::vector<std::string> AddedAccountingItemCodes()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    return Added().codes;
}

void AccountingItemsReset()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    Added() = AddedItems{};
}
