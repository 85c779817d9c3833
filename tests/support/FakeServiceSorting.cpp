#include "tests/support/FakeServiceSorting.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using SortRow = std::map<std::string, std::string>;

std::string SortText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

SortRow SortOrderOf(const char* id, const char* number, const char* state, const char* verified, const char* invalid,
                    const char* making, const char* done, const char* fee)
{
    return SortRow{{"id", id},
                   {"note_number", number},
                   {"order_type", "sort"},
                   {"department_id", "7"},
                   {"warehouse_id", "301"},
                   {"warehouse_name", SortText(u8"萧山一号仓")},
                   {"customer_id", "3001"},
                   {"customer_name", SortText(u8"杭州恒达纺织有限公司")},
                   {"customer_code", "HD001"},
                   {"contract_number", std::string("HT-FJ-") + (id + 2)},
                   {"making_time", making},
                   {"op_time", done},
                   {"wms_order_state", state},
                   {"is_verified", verified},
                   {"is_invalid", invalid},
                   {"bill_type", "A"},
                   {"wms_type", ""},
                   {"sorting_count", "120"},
                   {"sorting_rate", "0.5"},
                   {"sorting_fee", fee},
                   {"total_fee", fee},
                   {"settlement_type", "monthly"},
                   {"remark", ""},
                   {"created_time", making}};
}

std::vector<SortRow> SortingSeed()
{
    return {
        SortOrderOf("9101", "FJ2612180001", "waiting", "0", "0", "2026-12-18 09:00:00", "", "60.00"),
        SortOrderOf("9102", "FJ2612170001", "done", "0", "0", "2026-12-17 10:00:00", "2026-12-17 16:30:00", "45.00"),
        SortOrderOf("9103", "FJ2612160001", "done", "1", "0", "2026-12-16 08:30:00", "2026-12-16 15:00:00", "80.00"),
        SortOrderOf("9104", "FJ2612150001", "waiting", "0", "1", "2026-12-15 14:00:00", "", "0.00"),
    };
}

SortRow SortLineOf(const char* id, const char* order, const char* number, const char8_t* name, const char* quantity,
                   const char* location)
{
    return SortRow{{"id", id},
                   {"wms_order_id", order},
                   {"number", number},
                   {"name", SortText(name)},
                   {"spec", "150D/48F"},
                   {"quantity", quantity},
                   {"unit", SortText(u8"箱")},
                   {"stock_meter", "piece"},
                   {"piece", quantity},
                   {"weight", "65"},
                   {"volume", "0.6"},
                   {"weight_unit", "kg"},
                   {"volume_unit", "m3"},
                   {"batch", "20261201"},
                   {"warehouse_location_code", location}};
}

struct SortingBook {
    std::vector<SortRow> orders;
    std::vector<SortRow> outLines;
    std::vector<SortRow> items;
    std::vector<SortRow> inLines;
    int nextId = 9200;
};

SortingBook SortingBookSeed()
{
    SortingBook book;
    book.orders = SortingSeed();
    book.outLines = {SortLineOf("91011", "9101", "HD-DT150", u8"涤纶长丝150D", "10", "A-01-01"),
                     SortLineOf("91012", "9101", "HD-DT300", u8"涤纶长丝300D", "4", "A-01-02")};
    book.items = {SortLineOf("91021", "9101", "HD-DT150-S", u8"涤纶长丝150D小包", "40", "")};
    book.inLines = {SortLineOf("91031", "9101", "HD-DT150-S", u8"涤纶长丝150D小包", "40", "C-02-01")};
    return book;
}

std::mutex g_sortingLock;
SortingBook g_sorting;

void AddSortRow(CAPPParamItem& items, const SortRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

std::string SortReply(const std::vector<const SortRow*>& rows, int offset, int wanted, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + wanted; ++n)
        AddSortRow(*items, *rows[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    return reply.ToJson();
}

std::string SortList(const std::vector<SortRow>& rows, const CAPPParamItem& params, const char* key)
{
    const std::string wanted = params.GetChildValue(key);
    const std::string state = params.GetChildValue("sorting_status");
    std::vector<const SortRow*> passing;
    for (const SortRow& row : rows) {
        if (!wanted.empty() && row.at(key) != wanted)
            continue;
        if (!state.empty() && row.at("wms_order_state") != state)
            continue;
        passing.push_back(&row);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = static_cast<int>(passing.size());
    return SortReply(passing, offset, count, passing.size());
}

SortRow* FindSortOrder(const std::string& id)
{
    for (SortRow& row : g_sorting.orders) {
        if (row["id"] == id)
            return &row;
    }
    return nullptr;
}

// The posted orders that pass the test take the fields; the others stay and are not answered.
template <class Test>
std::string SortMove(const CAPPParamItem& params, Test test, std::initializer_list<std::pair<const char*, std::string>> to)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            SortRow* row = FindSortOrder(item->GetChildValue("id"));
            if (row == nullptr || !test(*row))
                continue;
            for (const auto& [name, value] : to)
                (*row)[name] = value;
            if (std::string when = item->GetChildValue("op_time"); !when.empty())
                (*row)["op_time"] = when;
            AddSortRow(*answered, *row);
        }
    }
    return reply.ToJson();
}

void KeepSortLines(std::vector<SortRow>& book, const CAPPParamItem* lines, const std::string& order)
{
    if (lines == nullptr)
        return;
    std::erase_if(book, [&](const SortRow& row) { return row.at("wms_order_id") == order; });
    for (const auto& line : lines->children) {
        SortRow row;
        for (const auto& field : line->children)
            row[field->name] = field->value;
        row["wms_order_id"] = order;
        if (row["id"].empty())
            row["id"] = std::to_string(g_sorting.nextId++);
        book.push_back(row);
    }
}

std::string SaveSorting(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr ? items->FindChild("item") : nullptr;
    if (posted == nullptr)
        return R"({"code":"400","msg":"no order"})";
    SortRow* row = nullptr;
    if (insert) {
        SortRow fresh;
        fresh["id"] = std::to_string(g_sorting.nextId++);
        char number[32];
        std::snprintf(number, sizeof number, "FJ2612%s", fresh["id"].c_str());
        fresh["note_number"] = number;
        fresh["is_verified"] = "0";
        fresh["is_invalid"] = "0";
        fresh["created_time"] = "2026-12-20 09:00:00";
        row = &g_sorting.orders.emplace_back(std::move(fresh));
    } else {
        row = FindSortOrder(posted->GetChildValue("id"));
        if (row == nullptr)
            return SortText(u8R"({"code":"1","msg":"分拣单不存在"})");
    }
    for (const auto& field : posted->children) {
        if (field->children.empty() && field->name != "id" && field->name != "note_number")
            (*row)[field->name] = field->value;
    }
    if ((*row)["wms_order_state"].empty())
        (*row)["wms_order_state"] = "waiting";
    (*row)["order_type"] = "sort";
    const std::string id = (*row)["id"];
    KeepSortLines(g_sorting.outLines, posted->FindChild("WMS_ORDER_OUT_GOODS_LIST"), id);
    KeepSortLines(g_sorting.items, posted->FindChild("WMS_ORDER_GOODS_ITEM"), id);
    KeepSortLines(g_sorting.inLines, posted->FindChild("WMS_ORDER_IN_GOODS_LIST"), id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddSortRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

// Invalidated orders go; the reply names them as deleted.
std::string DeleteSorting(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            const auto gone = std::erase_if(g_sorting.orders, [&](const SortRow& row) {
                return row.at("id") == id && row.at("is_invalid") == "1";
            });
            if (gone > 0) {
                CAPPParamItem* deleted = answered->AddObject("item");
                deleted->AddChild("id", id);
                deleted->AddChild("is_deleted", "1");
            }
        }
    }
    return reply.ToJson();
}

bool SortValid(const SortRow& row)
{
    return row.at("is_invalid") != "1";
}

} // namespace

void ResetSortingBook()
{
    std::lock_guard<std::mutex> lock(g_sortingLock);
    g_sorting = SortingBookSeed();
}

std::map<std::string, std::string> SortingOrderRow(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_sortingLock);
    const SortRow* row = FindSortOrder(id);
    return row != nullptr ? *row : SortRow{};
}

std::string SortingAnswer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_sortingLock);
    if (path == "/api/queryWMSSorting")
        return SortList(g_sorting.orders, params, "id");
    if (path == "/api/insertWMSSorting" || path == "/api/updateWMSSorting")
        return SaveSorting(params, path == "/api/insertWMSSorting");
    if (path == "/api/queryWMSSortingOutList")
        return SortList(g_sorting.outLines, params, "wms_order_id");
    if (path == "/api/queryWMSSortingGoodsItem")
        return SortList(g_sorting.items, params, "wms_order_id");
    if (path == "/api/queryWMSSortingInList")
        return SortList(g_sorting.inLines, params, "wms_order_id");
    if (path == "/api/doneWMSSorting")
        return SortMove(
            params, [](const SortRow& r) { return SortValid(r) && r.at("wms_order_state") == "waiting"; },
            {{"wms_order_state", "done"}});
    if (path == "/api/undoneWMSSorting")
        return SortMove(
            params,
            [](const SortRow& r) { return SortValid(r) && r.at("is_verified") != "1" && r.at("wms_order_state") == "done"; },
            {{"wms_order_state", "waiting"}, {"op_time", ""}});
    if (path == "/api/verifyWMSSorting")
        return SortMove(
            params, [](const SortRow& r) { return SortValid(r) && r.at("is_verified") != "1"; }, {{"is_verified", "1"}});
    if (path == "/api/unverifyWMSSorting")
        return SortMove(
            params, [](const SortRow& r) { return SortValid(r) && r.at("is_verified") == "1"; }, {{"is_verified", "0"}});
    if (path == "/api/invalidWMSSorting")
        return SortMove(
            params, [](const SortRow& r) { return SortValid(r) && r.at("is_verified") != "1"; }, {{"is_invalid", "1"}});
    if (path == "/api/deleteWMSSorting")
        return DeleteSorting(params);
    if (path == "/api/v1/wms/sorting/charge/calc")
        return SortMove(
            params, [](const SortRow& r) { return SortValid(r) && r.at("wms_order_state") == "done"; },
            {{"r_total_fee", "60.00"}});
    if (path == "/api/convertWMSSorting") {
        const std::string warehouse = params.GetChildValue("warehouse_id");
        if (warehouse.empty() || warehouse.find_first_not_of("0123456789") != std::string::npos)
            return R"({"code":"400","msg":"no warehouse"})";
        return R"({"code":"0","msg":"ok","items":[]})";
    }
    return {};
}
