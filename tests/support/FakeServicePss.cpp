// The service's purchase-sales-stock goods and purchase orders (FakeServicePss.h): goods of the
// record store listed, saved, flagged and deleted; the purchase orders answered by their chain,
// and the lines in and out of stock listed.

#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePssOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace
{

// The stand-in's texts are UTF-8, whatever the narrow literals of this file are compiled to.
const char* PssU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const char* const kPssRefusal = PssU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");

using PssRow = FakeRecordStore::Record;

std::string PssField(const PssRow& row, const std::string& field)
{
    const auto found = row.find(field);
    return found != row.end() ? found->second : std::string();
}

int PssNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

void PssAddRow(CAPPParamItem& items, const PssRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string PssReply(const std::vector<PssRow>& rows, int offset, size_t total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const PssRow& row : rows)
        PssAddRow(*items, row);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The plain fields of a posted item (its lists left out).
PssRow PssPlainFields(const CAPPParamItem& posted)
{
    PssRow row;
    for (const auto& field : posted.children) {
        if (field->children.empty() && field->type != "list" && field->type != "table")
            row[field->name] = field->value;
    }
    return row;
}

std::vector<PssRow> PssPage(const std::vector<PssRow>& kept, const CAPPParamItem& params)
{
    const int offset = std::max(0, PssNumber(params, "offset"));
    const int rows = PssNumber(params, "rows") > 0 ? PssNumber(params, "rows") : 40;
    std::vector<PssRow> page;
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && page.size() < static_cast<size_t>(rows);
         ++n)
        page.push_back(kept[n]);
    return page;
}

// A flag filter: "2" (全部) and an empty value take every row.
bool PssFlagMatches(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || wanted == "2" || PssField(row, field) == wanted;
}

bool PssContains(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || PssField(row, field).find(wanted) != std::string::npos;
}

bool PssExact(const PssRow& row, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    return wanted.empty() || PssField(row, field) == wanted;
}

std::string PssQueryGoods(FakeService& service, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    std::vector<PssRow> kept;
    for (const PssRow& row : store.Query(kPssGoodsRecords, {})) {
        if (PssExact(row, params, "id") && PssExact(row, params, "supplier_id") &&
            PssFlagMatches(row, params, "is_off") && PssFlagMatches(row, params, "is_hold") &&
            PssContains(row, params, "supplier_name") && PssContains(row, params, "name") &&
            PssContains(row, params, "number"))
            kept.push_back(row);
    }
    return store_replies::ListOf(store, kept, params);
}

std::string PssSaveGoods(FakeService& service, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有要保存的商品"})");
    FakeRecordStore& store = service.RecordStore();
    PssRow posted = PssPlainFields(*items->children.front());
    const CAPPParamItem none;
    if (insert) {
        // The id and the time are the service's; a new goods item is on the shelf and free.
        posted.erase("id");
        if (PssField(posted, "is_off").empty())
            posted["is_off"] = "0";
        if (PssField(posted, "is_hold").empty())
            posted["is_hold"] = "0";
        posted["created_time"] = store_replies::NowText();
        CAPPParamItem record;
        for (const auto& [field, value] : posted)
            record.AddChild(field, value);
        std::string refusal;
        const std::optional<PssRow> stored = store.Insert(kPssGoodsRecords, record, &refusal);
        if (!stored)
            return refusal;
        return store_replies::ListOf(store, {*stored}, none);
    }
    const std::string id = PssField(posted, "id");
    if (!store.Update(kPssGoodsRecords, id, posted))
        return FakeRecordStore::UnknownRecord(kPssGoodsRecords, id);
    return store_replies::ListOf(store, {*store.Find(kPssGoodsRecords, id)}, none);
}

std::string PssFlagGoods(FakeService& service, const CAPPParamItem& params, const char* field,
                         const char* value)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择商品"})");
    FakeRecordStore& store = service.RecordStore();
    // Every goods item is found before any is flagged.
    for (const std::string& id : store_replies::SentIds(params))
        if (!store.Find(kPssGoodsRecords, id))
            return FakeRecordStore::UnknownRecord(kPssGoodsRecords, id);
    std::vector<PssRow> changed;
    for (const std::string& id : store_replies::SentIds(params)) {
        (void)store.Update(kPssGoodsRecords, id, PssRow{{field, value}});
        changed.push_back(*store.Find(kPssGoodsRecords, id));
    }
    return store_replies::ListOf(store, changed, CAPPParamItem());
}

std::string PssDeleteGoods(FakeService& service, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return PssU8(u8R"({"code":"400","msg":"没有选择商品"})");
    FakeRecordStore& store = service.RecordStore();
    // Only goods off the shelf may go, all of them or none.
    for (const std::string& id : store_replies::SentIds(params)) {
        const std::optional<PssRow> held = store.Find(kPssGoodsRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kPssGoodsRecords, id);
        if (PssField(*held, "is_off") != "1")
            return FakeRecordStore::Refusal("409", PssU8(u8"商品") + PssField(*held, "number") +
                                                       PssU8(u8"还在上架，不能删除"));
    }
    std::vector<PssRow> removed;
    for (const std::string& id : store_replies::SentIds(params)) {
        (void)store.Remove(kPssGoodsRecords, id);
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return PssReply(removed, 0, removed.size());
}

// The lines of the orders in stock (a purchase) or out of it (a sale), each with its order's
// number, partner, times and warehouse, as the stock page's detail tabs list them.
std::vector<PssRow> MovedLines(const PssOrderChain& orders, const std::vector<std::string>& states,
                               const CAPPParamItem& params, std::initializer_list<const char*> orderFields,
                               std::initializer_list<const char*> searched)
{
    std::vector<PssRow> kept;
    for (const auto& [order, lines] : orders.OrdersIn(states)) {
        for (PssRow line : lines) {
            for (const char* field : orderFields)
                line[field] = PssField(order, field);
            if (std::all_of(searched.begin(), searched.end(),
                            [&](const char* field) { return PssContains(line, params, field); }))
                kept.push_back(std::move(line));
        }
    }
    return kept;
}

std::string PssStockedLines(FakeService& service, const CAPPParamItem& params)
{
    const std::vector<PssRow> kept =
        MovedLines(PssOrderChain(service, kPssPurchaseSide), {"4", "7"}, params,
                   {"order_number", "supplier_name", "in_time", "making_time", "warehouse_name"},
                   {"number", "name", "supplier_name", "batch", "lc"});
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

std::string PssShippedLines(FakeService& service, const CAPPParamItem& params)
{
    const PssOrderChain sales(service, kPssSalesSide);
    const std::vector<PssRow> kept = MovedLines(
        sales, {"5", "7"}, params,
        {"order_number", "customer_name", "out_time", "making_time", "warehouse_name"}, {"number", "name"});
    return PssReply(PssPage(kept, params), PssNumber(params, "offset"), kept.size());
}

} // namespace

std::string PssGoodsAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    struct Flag {
        const char* path;
        const char* field;
        const char* value;
    };
    static constexpr Flag kFlags[] = {
        {"/api/upperPSSGoods", "is_off", "0"},
        {"/api/offPSSGoods", "is_off", "1"},
        {"/api/holdPSSGoods", "is_hold", "1"},
        {"/api/releasePSSGoods", "is_hold", "0"},
    };
    if (path == "/api/queryPSSGoods")
        return PssQueryGoods(service, params);
    if (path == "/api/insertPSSGoods" || path == "/api/updatePSSGoods") {
        const bool insert = path == "/api/insertPSSGoods";
        if (service.RightWithheld(insert ? "pss_goods_new" : "pss_goods_update"))
            return kPssRefusal;
        return PssSaveGoods(service, params, insert);
    }
    for (const Flag& flag : kFlags) {
        if (path == flag.path)
            return PssFlagGoods(service, params, flag.field, flag.value);
    }
    if (path == "/api/deletePSSGoods")
        return PssDeleteGoods(service, params);
    if (path == "/api/v1/pss/in/list/query")
        return PssStockedLines(service, params);
    if (path == "/api/v1/pss/out/list/query")
        return PssShippedLines(service, params);
    return PssOrderChain(service, kPssPurchaseSide).Answer(path, params);
}
