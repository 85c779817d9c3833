// The stand-in's stock views and actions, over the stock rows of the record store (the sample
// rows, and those that stock-in orders made): location stock filtered as the service filters
// it, totals by goods (split by batch on request), holds and releases, quality and remark
// changes, deletion of initial stock, and the quality records of a row.

#include "tests/support/FakeServiceStock.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace
{

using Row = FakeRecordStore::Record;

// Texts of the service are UTF-8; this file's narrow literals are not.
std::string FakeStockUtf8(const char8_t* text)
{
    // Only the pointer type changes, the bytes stay as they are. Reading any object through a
    // const char* is allowed, and the text must end in a null, as a u8 literal does.
    return reinterpret_cast<const char*>(text);
}

// Quantities are summed and compared as integers scaled to six decimals, so adding many rows
// gathers no floating-point error. FakeStockText must use the same six, or each sum would be off
// by a power of ten.
INT64 FakeStockValue(const std::string& text)
{
    return ParseFixedPoint(text, 6);
}

std::string FakeStockText(INT64 value)
{
    // The service writes whole quantities without decimals.
    std::string text = FixedToString(value, 6);
    // The trimming below is right only after a decimal point: without this return "100" would
    // shrink to "1".
    if (text.find('.') == std::string::npos)
        return text;
    // "12.500000" becomes "12.5" here, while "100.000000" becomes "100." and loses its point in
    // the next step. The loop stops at the point at the latest, so zeros of the whole part stay.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// A field the row lacks reads as empty text. Using find instead of operator[] keeps the row const
// and adds no blank fields to it.
std::string StockFieldOf(const Row& row, const char* name)
{
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

void AddRowTo(CAPPParamItem& items, const Row& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

// Cuts one page out of rows that are already filtered, and writes the reply around it. With 95
// rows, offset 80 and rows 40 it sends 15 items and reports rows 15, total 95. An offset past the
// end gives an empty items array with the total unchanged.
std::string PagedAnswer(const std::vector<Row>& rows, const CAPPParamItem& params)
{
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int asked = std::atoi(params.GetChildValue("rows").c_str());
    // atoi gives 0 for empty or non-numeric text, so a request without a usable page size gets 40
    // rows.
    const int count = asked > 0 ? asked : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = offset; n < static_cast<int>(rows.size()) && sent < count; ++n, ++sent)
        AddRowTo(*items, rows[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

std::vector<Row> StockRows(FakeRecordStore& store)
{
    return store.Query(kStockRecords, {});
}

} // namespace

// Each filter can only reject, so a row passes when it meets all of those sent, and a filter sent
// empty is no filter. Location stock, totals and history share this test, so a change here moves
// all three.
bool StockRowPasses(const Row& row, const CAPPParamItem& params)
{
    // These fields must match as a whole, unlike the customer and goods names below, where any
    // part of the name is enough. A row without the field fails as soon as a value is asked for.
    for (const char* field :
         {"customer_id", "number", "batch", "warehouse_id", "is_hold", "warehouse_location_code"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && StockFieldOf(row, field) != wanted)
            return false;
    }
    const std::string customer = params.GetChildValue("customer_name");
    if (!customer.empty() && StockFieldOf(row, "customer_name").find(customer) == std::string::npos)
        return false;
    const std::string name = params.GetChildValue("name");
    if (!name.empty() && StockFieldOf(row, "name").find(name) == std::string::npos)
        return false;
    // Held stock, and a row that stock-outs emptied, are never offered for shipping out.
    if (params.GetChildValue("rz_query_type") == "valid_stock" &&
        (StockFieldOf(row, "is_hold") == "1" || FakeStockValue(StockFieldOf(row, "stock")) <= 0))
        return false;
    const std::string alarm = params.GetChildValue("alarm_stock");
    // A row with no total_stock is judged by its own stock. The limits are compared with this one
    // row's figure, not with a sum over several rows.
    const INT64 total =
        FakeStockValue(StockFieldOf(row, "total_stock").empty() ? StockFieldOf(row, "stock")
                                                                : StockFieldOf(row, "total_stock"));
    const INT64 low = FakeStockValue(StockFieldOf(row, "alarm_stock_l"));
    const INT64 high = FakeStockValue(StockFieldOf(row, "alarm_stock_h"));
    // The limit itself already raises the alarm: with a low limit of 10, a total of 10 passes and
    // 10.5 does not. A limit of zero or below counts as not set, so such a row is left out of an
    // alarm query.
    if (alarm == "l" && !(low > 0 && total <= low))
        return false;
    if (alarm == "h" && !(high > 0 && total >= high))
        return false;
    const std::string expires = params.GetChildValue("expires");
    // A missing expires field reads as 0, so such a row is dropped for "1" and kept for "0". Any
    // other value of the parameter leaves the rows unfiltered.
    if (expires == "1" && std::atoi(StockFieldOf(row, "expires").c_str()) <= 0)
        return false;
    if (expires == "0" && std::atoi(StockFieldOf(row, "expires").c_str()) > 0)
        return false;
    return true;
}

namespace
{

std::string ListLocationStock(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Row> rows;
    for (const Row& row : StockRows(store)) {
        if (StockRowPasses(row, params))
            rows.push_back(row);
    }
    return PagedAnswer(rows, params);
}

// Merges the passing rows into one per customer and goods number, or per batch too when asked.
// Groups come out in the order their first row was met, and paging happens after the merging, so
// the total counts groups, not stock rows.
std::string StockTotals(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Any query type that contains "batch" asks for the split, so the exact wording does not
    // matter.
    const bool byBatch = params.GetChildValue("rz_query_type").find("batch") != std::string::npos;
    std::vector<Row> totals;
    std::map<std::string, size_t> at;
    for (const Row& row : StockRows(store)) {
        if (!StockRowPasses(row, params))
            continue;
        // The separator keeps the parts apart: customer 1 with number 23 and customer 12 with
        // number 3 would otherwise share the key "123".
        std::string key = StockFieldOf(row, "customer_id") + "|" + StockFieldOf(row, "number");
        if (byBatch)
            key += "|" + StockFieldOf(row, "batch");
        auto found = at.find(key);
        if (found == at.end()) {
            // The group starts as a copy of its first row, which supplies the names and other
            // descriptive fields. What belongs to a single location or batch is then removed,
            // since the merged row no longer stands for one.
            Row total = row;
            for (const char* field : {"id", "warehouse_location_code", "expiry_date", "expires", "remark"})
                total.erase(field);
            if (!byBatch)
                total.erase("batch");
            // The id is made up from the group's position, 91000 for the first and 91001 for the
            // next. It is not a key of the stock table and may differ when other filters change
            // the groups.
            total["id"] = std::to_string(91000 + totals.size());
            // The copied amounts must be cleared, because the first row is added below like the
            // others. Rows of 30 and 20 give 0 + 30 + 20 = 50; without the reset the first would
            // count twice and give 80.
            total["stock"] = "0";
            total["hold_stock"] = "0";
            at[key] = totals.size();
            totals.push_back(total);
            found = at.find(key);
        }
        // The reference is taken after the push_back above, which may move the vector's rows to
        // new memory. For the same reason the map holds indexes and not pointers.
        Row& total = totals[found->second];
        total["stock"] =
            FakeStockText(FakeStockValue(total["stock"]) + FakeStockValue(StockFieldOf(row, "stock")));
        total["hold_stock"] = FakeStockText(FakeStockValue(total["hold_stock"]) +
                                            FakeStockValue(StockFieldOf(row, "hold_stock")));
        // Rewritten after each row, so it ends as the sum of the group and replaces the figure
        // copied from the first row.
        total["total_stock"] = total["stock"];
    }
    return PagedAnswer(totals, params);
}

std::string StockQualities(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string row = params.GetChildValue("wms_gs_id");
    if (row.empty())
        return FakeRecordStore::MissingField(kStockQualityRecords, "wms_gs_id");
    return PagedAnswer(store.Query(kStockQualityRecords, {{"wms_gs_id", {row}}}), params);
}

// Serves four paths: hold, release, quality and, in the last branch, remark. It checks the whole
// request first and changes rows in a second pass, so a refusal by these checks leaves the stock
// as it was. The caller must hold the stock lock between the two.
std::string ChangeStockRows(FakeRecordStore& store, const CAPPParamItem& params, const std::string& path)
{
    const bool holding = path == "/api/holdInventory";
    const bool releasing = path == "/api/releaseInventory";
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kStockRecords, "items");
    if (path == "/api/setGoodsQuality")
        for (const auto& item : params.FindChild("items")->children)
            if (item->GetChildValue("quality").empty())
                return FakeRecordStore::MissingField(kStockQualityRecords, "quality");
    // Every row is checked before any changes: a hold of held stock is out of order.
    for (const std::string& id : ids) {
        const std::optional<Row> row = store.Find(kStockRecords, id);
        if (!row)
            return FakeRecordStore::UnknownRecord(kStockRecords, id);
        const bool held = StockFieldOf(*row, "is_hold") == "1";
        // Only hold and release depend on the row's state; quality and remark may change on held
        // stock as well. The refusal names the goods number and location of the first row that
        // does not fit.
        if ((holding && held) || (releasing && !held))
            return FakeRecordStore::OutOfOrder(kStockRecords,
                                               StockFieldOf(*row, "number") + " " +
                                                   StockFieldOf(*row, "warehouse_location_code"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const auto& item : params.FindChild("items")->children) {
        const std::string id = item->GetChildValue("id");
        // The row is read again rather than kept from the checks, so an id sent twice builds on
        // its first change. Dereferencing without a test relies on the check pass having found the
        // id.
        Row row = *store.Find(kStockRecords, id);
        if (holding || releasing) {
            // A hold takes the whole row, never part of it: with stock 30 it sets hold_stock 30
            // and valid_stock 0, and a release sets them to 0 and 30. The stock field itself stays
            // the same.
            row["is_hold"] = holding ? "1" : "0";
            row["hold_stock"] = holding ? StockFieldOf(row, "stock") : "0";
            row["valid_stock"] = holding ? "0" : StockFieldOf(row, "stock");
        } else if (path == "/api/setGoodsQuality") {
            CAPPParamItem change;
            change.AddChild("wms_gs_id", id);
            change.AddChild("created_time", store_replies::NowText());
            for (const char* field : {"customer_name", "number", "name", "batch", "warehouse_location_code"})
                change.AddChild(field, StockFieldOf(row, field));
            // Taken before the row's quality is overwritten below; afterwards the old value would
            // be lost.
            change.AddChild("from_quality", StockFieldOf(row, "quality"));
            change.AddChild("quality", item->GetChildValue("quality"));
            change.AddChild("op_name", FakeStockUtf8(u8"王晓明"));
            std::string refusal;
            // The record goes in before the row is updated, so when the insert is refused this row
            // keeps its old quality.
            if (!store.Insert(kStockQualityRecords, change, &refusal))
                return refusal;
            row["quality"] = item->GetChildValue("quality");
        } else {
            row["remark"] = item->GetChildValue("remark");
        }
        (void)store.Update(kStockRecords, id, row);
        // Sends the row back as it is after the change.
        AddRowTo(*answered, row);
    }
    return reply.ToJson();
}

std::string DeleteInitialStock(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    // A request without items has nothing to delete and is answered as a success.
    if (items == nullptr)
        return R"({"code":"0","msg":"ok"})";
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const std::optional<Row> row = store.Find(kStockRecords, id);
        // An id that is already gone is skipped without an error, so repeating a deletion still
        // answers ok.
        if (!row)
            continue;
        // Only initial stock can be deleted; the service refuses the rest.
        if (StockFieldOf(*row, "is_init") != "1")
            return R"({"code":"1","msg":")" + FakeStockUtf8(u8"只能删除初始库存") + R"("})";
        (void)store.Remove(kStockRecords, id);
    }
    return R"({"code":"0","msg":"ok"})";
}

// The history the service held as the day began, once into the store.
void SeedStockHistory(FakeRecordStore& store)
{
    // Existing history rows are the sign that seeding is done. The check and the inserts need the
    // caller's lock, or two first requests could both find the table empty and load the history
    // twice.
    if (!store.Query(kStockHistoryRecords, {}, 0, 1).empty())
        return;
    const std::string text = FakeService::FixtureText("wms_stock_history.json");
    CAPPParamItem all;
    (void)ParseJsonText(&all, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = all.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Insert(kStockHistoryRecords, *item);
}

// The goods lines stocked in or out since the day began (the records 入库 and 出库 wrote, which
// name the order's goods line) up to the day asked for, as rows of the history: each adds what it
// moved to what came in or went out and to the stock. Rule chosen: a line moves the quantity
// only; its pieces, weight and volume stay those of the history.
std::vector<Row> MovedSince(FakeRecordStore& store, const std::string& day)
{
    std::vector<Row> moved;
    for (const auto& [table, in] :
         {std::pair{&kStockInLineRecords, true}, std::pair{&kStockOutLineRecords, false}})
        for (const Row& line : store.Query(*table, {})) {
            // Dates are compared as text, which gives the right order only for a fixed-width form
            // with the year first. Cutting both to ten characters drops the time, so a move late
            // on the asked day still counts. With no day sent, moves of any date are taken.
            if (StockFieldOf(line, "wms_order_goods_list_id").empty() ||
                (!day.empty() && StockFieldOf(line, "op_time").substr(0, 10) > day.substr(0, 10)))
                continue;
            Row row;
            for (const char* field : {"warehouse_id", "warehouse_name", "customer_id", "customer_name",
                                      "number", "name", "spec", "unit", "batch"})
                row[field] = StockFieldOf(line, field);
            const INT64 quantity = FakeStockValue(StockFieldOf(line, "quantity"));
            row["init_stock"] = FakeStockText(0);
            row["quantity_in"] = FakeStockText(in ? quantity : 0);
            row["quantity_out"] = FakeStockText(in ? 0 : quantity);
            // The signed change of stock. An outgoing 5 gives quantity_in 0, quantity_out 5 and
            // quantity -5, so adding this row to the history lowers the stock by 5.
            row["quantity"] = FakeStockText(in ? quantity : -quantity);
            moved.push_back(std::move(row));
        }
    return moved;
}

// Puts the seeded history and the later moves in one list, then filters and merges both alike. A
// history row with quantity 100, an incoming 20 and an outgoing 5 come out as one row with
// quantity 115. Goods with moves but no history get a row of their own.
std::string StockHistory(FakeRecordStore& store, const CAPPParamItem& params)
{
    SeedStockHistory(store);
    std::vector<Row> held = store.Query(kStockHistoryRecords, {});
    // Moves are appended after the history, so where both exist the history row comes first and
    // becomes the one that is kept, along with its descriptive fields.
    for (Row& row : MovedSince(store, params.GetChildValue("query_date")))
        held.push_back(std::move(row));
    std::vector<Row> rows;
    const bool byBatch = params.GetChildValue("rz_query_type").find("batch") != std::string::npos;
    std::map<std::string, size_t> at;
    for (Row& row : held) {
        // The stored id is dropped because the answered row may stand for several records.
        row.erase("id");
        if (!StockRowPasses(row, params))
            continue;
        // The day asked for is written on each row as a label; seeded rows are not filtered by it.
        row["day"] = params.GetChildValue("query_date");
        // Without the batch split one row stands for every batch of the goods.
        const std::string key = StockFieldOf(row, "customer_id") + "|" + StockFieldOf(row, "number") +
                                (byBatch ? "|" + StockFieldOf(row, "batch") : std::string());
        const auto found = at.find(key);
        if (found == at.end()) {
            // Both the erase and the index must come before the move below, which leaves the row's
            // content unspecified and makes the list longer.
            if (!byBatch)
                row.erase("batch");
            at[key] = rows.size();
            rows.push_back(std::move(row));
            continue;
        }
        // From the second row of a key on, only the listed amounts are added; names, unit and
        // other texts stay those of the first.
        Row& kept = rows[found->second];
        for (const char* field : {"init_stock", "quantity_in", "quantity_out", "quantity", "init_piece",
                                  "in_piece", "out_piece", "piece", "init_weight", "in_weight", "out_weight",
                                  "weight", "init_volume", "in_volume", "out_volume", "volume"})
            kept[field] =
                FakeStockText(FakeStockValue(kept[field]) + FakeStockValue(StockFieldOf(row, field)));
    }
    return PagedAnswer(rows, params);
}

// Lists each goods number once, for completing a number while it is typed. Here customer_name must
// match as a whole, while StockRowPasses accepts a part of it.
std::string SearchStockGoods(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string typed = params.GetChildValue("number");
    const std::string customer = params.GetChildValue("customer_name");
    std::vector<Row> goods;
    std::map<std::string, bool> seen;
    for (const Row& row : StockRows(store)) {
        const std::string number = StockFieldOf(row, "number");
        // rfind with position 0 looks only at the start, so this tests a prefix: "A1" finds "A10"
        // but not "BA1". Empty input matches all numbers.
        if (number.rfind(typed, 0) != 0 || seen[number])
            continue;
        // A customer's own account finds only its own goods.
        if ((!customer.empty() && StockFieldOf(row, "customer_name") != customer) ||
            (!params.GetChildValue("customer_id").empty() &&
             StockFieldOf(row, "customer_id") != params.GetChildValue("customer_id")))
            continue;
        // Marked only after the customer check. Marking earlier would let another customer's row
        // with the same number hide the goods from the one who asks.
        seen[number] = true;
        goods.push_back({{"number", number},
                         {"name", StockFieldOf(row, "name")},
                         {"customer_id", StockFieldOf(row, "customer_id")}});
    }
    return PagedAnswer(goods, params);
}

// One request at a time: a step checks the rows as they stand and then changes them.
std::mutex g_stockMutex;

} // namespace

std::string StockRowsAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // Held for the whole request, as the functions called below do not lock for themselves. The
    // mutex is not recursive, so none of them may call back into this function.
    std::lock_guard<std::mutex> lock(g_stockMutex);
    if (path == "/api/queryWMSInventoryHistory")
        return StockHistory(store, params);
    if (path == "/api/searchWMSGoods")
        return SearchStockGoods(store, params);
    if (path == "/api/queryWMSLocationStock")
        return ListLocationStock(store, params);
    if (path == "/api/queryWMSStock")
        return StockTotals(store, params);
    if (path == "/api/queryWMSQuality")
        return StockQualities(store, params);
    if (path == "/api/holdInventory" || path == "/api/releaseInventory" || path == "/api/setGoodsQuality" ||
        path == "/api/updateStockRemark")
        return ChangeStockRows(store, params, path);
    // An empty answer means the path was not handled there, and the search goes on.
    if (std::string records = StockRecordAnswer(store, path, params); !records.empty())
        return records;
    if (path == "/api/deleteWMSInitInventory")
        return DeleteInitialStock(store, params);
    // Empty text tells the caller that the path is none of the stock paths; handled requests
    // answer with JSON.
    return {};
}

std::string FakeService::StockAnswer(const std::string& path, const CAPPParamItem& params)
{
    return StockRowsAnswer(RecordStore(), path, params);
}
