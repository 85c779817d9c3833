// The service's side of the accounting items: the branch's chart, starting as the sample chart
// (children listed before their parents, and one item whose parent is gone), listed in chunks;
// a new item keeps an id of its own and a code the chart already has is refused; items are
// deleted by id, and the reset puts the default chart in place and answers with it.

#include "tests/support/FakeServiceAccountingItems.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

namespace
{

using ChartRow = std::map<std::string, std::string>;

std::mutex g_itemLock;

std::string ChartU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct ChartBook {
    std::vector<ChartRow> rows;
    std::vector<std::string> addedCodes;
    std::vector<std::string> deletedIds;
    int resets = 0;
    int nextId = 9100;
};

std::vector<ChartRow> SampleChart()
{
    std::vector<ChartRow> rows;
    CAPPParamItem sample;
    const std::string text = FakeService::FixtureText("api_queryRZAccountingItem.json");
    if (!ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size())))
        return rows;
    if (const CAPPParamItem* items = sample.FindChild("items"))
        for (const auto& item : items->children) {
            ChartRow row;
            for (const auto& field : item->children)
                row[field->name] = field->value;
            rows.push_back(std::move(row));
        }
    return rows;
}

// The chart the service restores: the common top-level items and a few children.
std::vector<ChartRow> DefaultChart()
{
    const struct {
        const char* code;
        const char* parent;
        const char8_t* name;
        const char* dir;
    } defaults[] = {
        {"1001", "", u8"库存现金", "in"},       {"1002", "", u8"银行存款", "in"},
        {"100201", "1002", u8"基本户", "in"},   {"100202", "1002", u8"一般户", "in"},
        {"1122", "", u8"应收账款", "in"},       {"112201", "1122", u8"运费收入", "in"},
        {"112202", "1122", u8"仓储收入", "in"}, {"2202", "", u8"应付账款", "out"},
        {"220201", "2202", u8"承运商运费", "out"}, {"6601", "", u8"销售费用", "out"},
        {"660101", "6601", u8"运输费", "out"},  {"660102", "6601", u8"燃油费", "out"},
        {"660103", "6601", u8"路桥费", "out"},  {"6602", "", u8"管理费用", "out"},
        {"660201", "6602", u8"办公费", "out"},
    };
    std::vector<ChartRow> rows;
    int id = 9500;
    for (const auto& d : defaults)
        rows.push_back({{"id", std::to_string(++id)},
                        {"code", d.code},
                        {"parent_code", d.parent},
                        {"name", ChartU8(d.name)},
                        {"dir", d.dir},
                        {"department_id", "12"}});
    return rows;
}

ChartBook& Chart()
{
    static ChartBook book{SampleChart()};
    return book;
}

std::string ItemRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", ChartU8(message));
    return reply.ToJson();
}

void AddChartItem(CAPPParamItem* items, const ChartRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

std::string ListChart(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    {
        const std::lock_guard<std::mutex> lock(g_itemLock);
        for (const ChartRow& row : Chart().rows) {
            if (!id.empty() && row.at("id") != id)
                continue;
            if (index++ >= offset && static_cast<int>(items->children.size()) < rows)
                AddChartItem(items, row);
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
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
    ChartBook& chart = Chart();
    if (std::any_of(chart.rows.begin(), chart.rows.end(), [&code](const ChartRow& row) { return row.at("code") == code; }))
        return ItemRefusal(u8"科目代码已存在");
    chart.addedCodes.push_back(code);
    ChartRow stored;
    for (const auto& child : posted->children)
        if (child->children.empty() && child->name != "id")
            stored[child->name] = child->value;
    stored["id"] = std::to_string(++chart.nextId);
    chart.rows.push_back(stored);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddChartItem(reply.AddArray("items"), stored);
    return reply.ToJson();
}

std::string DeleteItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* deleted = reply.AddArray("items");
    if (items == nullptr)
        return ItemRefusal(u8"没有可删除的科目");
    const std::lock_guard<std::mutex> lock(g_itemLock);
    ChartBook& chart = Chart();
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found =
            std::find_if(chart.rows.begin(), chart.rows.end(), [&id](const ChartRow& row) { return row.at("id") == id; });
        if (found == chart.rows.end())
            continue;
        chart.rows.erase(found);
        chart.deletedIds.push_back(id);
        CAPPParamItem* gone = deleted->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    if (deleted->children.empty())
        return ItemRefusal(u8"没有可删除的科目");
    return reply.ToJson();
}

std::string ResetChart()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_itemLock);
    ChartBook& chart = Chart();
    chart.rows = DefaultChart();
    ++chart.resets;
    for (const ChartRow& row : chart.rows)
        AddChartItem(items, row);
    return reply.ToJson();
}

} // namespace

std::string AccountingItemAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZAccountingItem")
        return ListChart(params);
    if (path == "/api/insertRZAccountingItem")
        return InsertItem(params);
    if (path == "/api/deleteRZAccountingItem")
        return DeleteItems(params);
    if (path == "/api/resetRZAccountingItem")
        return ResetChart();
    return {};
}

std::vector<std::string> AddedAccountingItemCodes()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    return Chart().addedCodes;
}

std::vector<std::string> DeletedAccountingItemIds()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    return Chart().deletedIds;
}

int AccountingItemResets()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    return Chart().resets;
}

void SetAccountingItemChart(const std::vector<std::map<std::string, std::string>>& rows)
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    Chart().rows = rows;
}

void AccountingItemsReset()
{
    const std::lock_guard<std::mutex> lock(g_itemLock);
    Chart() = ChartBook{SampleChart()};
}
