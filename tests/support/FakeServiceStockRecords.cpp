// The stand-in's stock record lists, kept in the record store: the lines of stock-in and
// stock-out orders (finished ones when asked so), moves between locations, modifications of
// counted stock with their invalidation and conversion by warehouse, the stock rows offered for
// counting, and unpacks with their invalidation. Each step changes the stock rows the stock
// pages list, or is refused as a whole.
//
// Rules the program's requests leave open, chosen plainly:
// - a move takes its quantity from the row it names (never more than is free of holds) and adds
//   it to the row of the same customer, warehouse, goods and batch at the target location, made
//   when there is none;
// - an unpack leaves the source item with its remainder's weight and puts the portions split
//   off it at the location they are stored in, as stock of the same goods and batch; its
//   invalidation takes the portions back (refused once they have gone out) and gives the source
//   its weight again;
// - a modification waits until its warehouse's modifications are converted: then the row it
//   counted takes the counted stock (a count finding goods where the store holds no row makes
//   one); a converted or invalidated modification is refused another step.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceStock.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace
{

using Row = FakeRecordStore::Record;
using stock_quantities::FieldOf;
using stock_quantities::SetStock;
using stock_quantities::Text;
using stock_quantities::Value;

// The message comes as a u8 literal, whose type is const char8_t*, while Refusal takes plain char
// text. The cast only views the same UTF-8 bytes as char, which the language allows.
std::string RecordRefusal(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, reinterpret_cast<const char*>(message));
}

// free is the caller's figure and not read from the row, because MoveStock and InvalidateUnpacks
// have already taken off what earlier entries of the same request claim.
std::string ShortOf(const Row& row, INT64 free, INT64 wanted)
{
    return FakeRecordStore::Refusal("409", store_replies::Wire("库存不足(") + FieldOf(row, "number") + " " +
                                               FieldOf(row, "warehouse_location_code") +
                                               store_replies::Wire("，可用") + Text(free) +
                                               store_replies::Wire("，需要") + Text(wanted) + ")");
}

// Exact fields, texts contained, and the state choices as the service reads them.
bool RecordPasses(const Row& row, const CAPPParamItem& params)
{
    // An id settles the match alone: the other filters, is_invalid among them, are not looked at
    // once one is given.
    const std::string id = params.GetChildValue("id");
    if (!id.empty())
        return FieldOf(row, "id") == id;
    // These fields must match as a whole, and a filter left empty rules nothing out.
    for (const char* field :
         {"number", "batch", "warehouse_id", "order_type", "wms_order_state", "wms_gs_id"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && FieldOf(row, field) != wanted)
            return false;
    }
    for (const char* field : {"customer_name", "name", "warehouse_location_code"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && FieldOf(row, field).find(wanted) == std::string::npos)
            return false;
    }
    // "0" lists every record, "1" only the invalidated ones.
    if (params.GetChildValue("is_invalid") == "1" && FieldOf(row, "is_invalid") != "1")
        return false;
    return true;
}

// The row of the same customer, warehouse, goods and batch as `like` at the location.
std::optional<Row> RowAt(FakeRecordStore& store, const Row& like, const std::string& warehouse,
                         const std::string& location)
{
    // The warehouse is a parameter of its own because a move may lead to another warehouse than
    // the one `like` lies in. When several rows match, the first one the store returns is used.
    const std::vector<Row> rows = store.Query(kStockRecords, {{"customer_id", {FieldOf(like, "customer_id")}},
                                                              {"warehouse_id", {warehouse}},
                                                              {"number", {FieldOf(like, "number")}},
                                                              {"batch", {FieldOf(like, "batch")}},
                                                              {"warehouse_location_code", {location}}});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// Adds the quantity to the row like `like` at the location, making it with the changed fields
// when the store holds none; answers its id.
std::string AddAt(FakeRecordStore& store, const Row& like, const std::string& warehouse,
                  const std::string& location, INT64 quantity, const Row& changed = {})
{
    // A row already there only has its stock raised, say from 5 by 3 to 8. The fields in `changed`
    // are not applied to it; they serve a newly made row alone.
    if (const std::optional<Row> row = RowAt(store, like, warehouse, location)) {
        SetStock(store, row->at("id"), Value(FieldOf(*row, "stock")) + quantity);
        return row->at("id");
    }
    CAPPParamItem made;
    // Everything but the id is copied, so the new row does not take the identity of the record it
    // is modelled on. `like` need not be a stock row: ConvertModifications passes a modification,
    // whose own fields then come along too.
    for (const auto& [field, value] : like)
        if (field != "id")
            made.AddChild(field, value);
    made.SetChildValue("warehouse_id", warehouse);
    made.SetChildValue("warehouse_location_code", location);
    // The changed fields go in after the copied ones and before the quantities, so they can
    // replace what came from `like` but not the stock figures set below.
    for (const auto& [field, value] : changed)
        made.SetChildValue(field, value);
    made.SetChildValue("stock", Text(quantity));
    // Holds belong to the row the goods came from. The new row starts without any, so its valid
    // stock equals its whole stock.
    made.SetChildValue("hold_stock", "0");
    made.SetChildValue("valid_stock", Text(quantity));
    made.SetChildValue("is_hold", "0");
    made.SetChildValue("is_init", "0");
    // The result is dereferenced at once, so `like` together with the changed fields must carry
    // whatever Insert demands of a stock record.
    return store.Insert(kStockRecords, made)->at("id");
}

// Held stock is not free to move.
INT64 FreeStockOf(const Row& row)
{
    // A row marked as held offers nothing, whatever its hold_stock says.
    if (FieldOf(row, "is_hold") == "1")
        return 0;
    // With a stock of 10 and 4 on hold, 6 are free.
    return Value(FieldOf(row, "stock")) - Value(FieldOf(row, "hold_stock"));
}

// Reads the records again by id, so the reply shows them after every update of the step. Each id
// must exist in the table, since the result of Find is dereferenced unchecked.
std::string Done(FakeRecordStore& store, const StoreTable& table, const std::vector<std::string>& ids)
{
    std::vector<Row> records;
    for (const std::string& id : ids)
        records.push_back(*store.Find(table, id));
    return store_replies::RecordsReply(store, records);
}

// Filters the rows, then writes one page of them. A null direction takes lines of either
// order_type; "in" or "out" narrows the list before the request's own filters are asked.
std::string ListRecords(FakeRecordStore& store, const std::vector<Row>& rows, const CAPPParamItem& params,
                        const char* direction)
{
    // The pointers reach into the caller's rows, which must stay alive and unchanged until the
    // reply is written.
    std::vector<const Row*> passing;
    for (const Row& row : rows) {
        if ((direction == nullptr || FieldOf(row, "order_type") == direction) && RecordPasses(row, params))
            passing.push_back(&row);
    }
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    // Here rows counts what this page holds and total all that passed. With 25 passing, an offset
    // of 20 and a page of 10, five records are sent: rows is 5 and total 25. An offset past the
    // end gives an empty page with the total still right.
    for (int n = offset; n < static_cast<int>(passing.size()) && sent < count; ++n, ++sent)
        store.WriteRecord(*passing[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(passing.size()));
    return reply.ToJson();
}

// Works in two passes: the first checks every item and changes nothing, the second moves the
// stock. Keep new refusals in the first pass, or a refused request would leave some of its items
// moved.
std::string MoveStock(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kStockMoveRecords, "items");
    // Every item is checked against the rows as the items before it leave them.
    std::map<std::string, INT64> taken;
    // taken sums up, for each stock row, what the items checked so far will take from it, since
    // the store itself is not changed until the second pass.
    for (const auto& item : items->children) {
        for (const char* field : kStockMoveRecords.required)
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kStockMoveRecords, field);
        const std::string rowId = item->GetChildValue("wms_goods_stock_id");
        const std::optional<Row> row = store.Find(kStockRecords, rowId);
        if (!row)
            return FakeRecordStore::UnknownRecord(kStockRecords, rowId);
        const INT64 quantity = Value(item->GetChildValue("quantity"));
        // A negative quantity must not get past this point: it would pass the check on free stock
        // and then raise the source while lowering the target.
        if (quantity <= 0)
            return FakeRecordStore::MissingField(kStockMoveRecords, "quantity");
        // With 10 free and two items of 6 and 5 from the same row, the second sees 10 - 6 = 4 and
        // the whole request is refused, though each item alone would fit.
        if (FreeStockOf(*row) - taken[rowId] < quantity)
            return ShortOf(*row, FreeStockOf(*row) - taken[rowId], quantity);
        taken[rowId] += quantity;
    }
    std::vector<std::string> made;
    for (const auto& item : items->children) {
        // The row is read afresh for every item because an earlier one may have lowered it. Moving
        // 6 and then 4 out of 10 has to write 4 and then 0; a copy kept from the first pass would
        // write 6 the second time.
        const Row row = *store.Find(kStockRecords, item->GetChildValue("wms_goods_stock_id"));
        const INT64 quantity = Value(item->GetChildValue("quantity"));
        // Without a warehouse in the item the goods stay in the warehouse of their row.
        const std::string warehouse = item->GetChildValue("warehouse_id").empty()
                                          ? FieldOf(row, "warehouse_id")
                                          : item->GetChildValue("warehouse_id");
        const std::string to = item->GetChildValue("to_warehouse_location_code");
        // The source is lowered before AddAt reads the target. Should both be the same row, a
        // stock of 10 goes to 6 and back to 10; in the other order this line would write a figure
        // worked out from the old stock over the addition.
        SetStock(store, row.at("id"), Value(FieldOf(row, "stock")) - quantity);
        (void)AddAt(store, row, warehouse, to, quantity);
        CAPPParamItem record;
        // The goods are described from the stock row first, so the record is complete even when
        // the request sends little more than ids and a quantity.
        for (const char* field :
             {"customer_id", "customer_name", "warehouse_id", "warehouse_name", "number", "name", "spec",
              "unit", "stock_meter", "batch", "warehouse_location_code", "quality"})
            record.AddChild(field, FieldOf(row, field));
        // What the request sends replaces the copied value, but a field sent empty does not wipe
        // out one the row has filled.
        for (const auto& sent : item->children)
            if (!sent->value.empty() || record.GetChildValue(sent->name).empty())
                record.SetChildValue(sent->name, sent->value);
        // The location left is taken from the row even if the request sent another. Any id sent
        // with the item is dropped below, so that it does not become the id of the new record.
        record.SetChildValue("warehouse_location_code", FieldOf(row, "warehouse_location_code"));
        record.RemoveChildren("id");
        // The time of the operation may come from the request; the time of creation is always the
        // present one.
        if (record.GetChildValue("op_time").empty())
            record.SetChildValue("op_time", store_replies::NowText());
        record.SetChildValue("created_time", store_replies::NowText());
        made.push_back(store.Insert(kStockMoveRecords, record)->at("id"));
    }
    return Done(store, kStockMoveRecords, made);
}

// Handles a single posted item. All checks and the insertion of the record come before the stock
// rows are touched, so a refusal leaves them as they were.
std::string Unpack(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kStockUnpackRecords, "items");
    for (const char* field : kStockUnpackRecords.required)
        if (posted->GetChildValue(field).empty())
            return FakeRecordStore::MissingField(kStockUnpackRecords, field);
    const std::string rowId = posted->GetChildValue("wms_goods_stock_id");
    const std::optional<Row> row = store.Find(kStockRecords, rowId);
    if (!row)
        return FakeRecordStore::UnknownRecord(kStockRecords, rowId);
    const INT64 portions = Value(posted->GetChildValue("quantity"));
    if (portions <= 0)
        return RecordRefusal("400", u8"拆出份数不能小于等于0");
    // One free item is enough, which is why the message asks for 1. The portions are not measured
    // against the free stock, as they are pieces split off: a single item may give 20 of them.
    if (FreeStockOf(*row) <= 0)
        return ShortOf(*row, FreeStockOf(*row), 1);
    // The record takes the source's item_weight as it is before the split, unless the request
    // sends its own. InvalidateUnpacks later writes this value back to the source.
    CAPPParamItem record;
    for (const char* field :
         {"customer_id", "customer_name", "warehouse_id", "warehouse_name", "number", "name", "spec", "unit",
          "stock_meter", "batch", "warehouse_location_code", "pallet_number", "item_weight", "item_volume"})
        record.AddChild(field, FieldOf(*row, field));
    for (const auto& sent : posted->children)
        if (!sent->value.empty() || record.GetChildValue(sent->name).empty())
            record.SetChildValue(sent->name, sent->value);
    record.RemoveChildren("id");
    if (record.GetChildValue("un_warehouse_location_code").empty())
        record.SetChildValue("un_warehouse_location_code", FieldOf(*row, "warehouse_location_code"));
    if (record.GetChildValue("op_time").empty())
        record.SetChildValue("op_time", store_replies::NowText());
    record.SetChildValue("created_time", store_replies::NowText());
    std::string refusal;
    // Insert can still refuse the record, with its reply placed in refusal. That is why the
    // weights and the portions are changed only afterwards.
    const std::optional<Row> stored = store.Insert(kStockUnpackRecords, record, &refusal);
    if (!stored)
        return refusal;
    // The source keeps its remainder's weight; the portions lie where they are stored.
    if (!record.GetChildValue("item_r_weight").empty())
        (void)store.Update(kStockRecords, rowId, Row{{"item_weight", record.GetChildValue("item_r_weight")}});
    // Only the weight and volume sent for a portion are put here. One left out stays as copied
    // from the source row when AddAt makes a new row.
    Row portion;
    if (!record.GetChildValue("item_un_weight").empty())
        portion["item_weight"] = record.GetChildValue("item_un_weight");
    if (!record.GetChildValue("item_un_volume").empty())
        portion["item_volume"] = record.GetChildValue("item_un_volume");
    // The id AddAt answers is written into the unpack record as un_wms_goods_stock_id, the link by
    // which InvalidateUnpacks finds the row to take the portions back from.
    const std::string portionRow =
        AddAt(store, *row, FieldOf(*row, "warehouse_id"), record.GetChildValue("un_warehouse_location_code"),
              portions, portion);
    (void)store.Update(kStockUnpackRecords, stored->at("id"), Row{{"un_wms_goods_stock_id", portionRow}});
    return Done(store, kStockUnpackRecords, {stored->at("id")});
}

// Checks all the ids before changing anything, so one unpack that cannot be undone keeps the
// others of the request from being undone as well.
std::string InvalidateUnpacks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kStockUnpackRecords, "id");
    std::map<std::string, INT64> taken;
    for (const std::string& id : ids) {
        const std::optional<Row> unpack = store.Find(kStockUnpackRecords, id);
        if (!unpack)
            return FakeRecordStore::UnknownRecord(kStockUnpackRecords, id);
        // Undoing an unpack a second time would take its portions out of the stock again.
        if (FieldOf(*unpack, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kStockUnpackRecords, id);
        const std::string portionRow = FieldOf(*unpack, "un_wms_goods_stock_id");
        // Where the row of the portions no longer exists there is nothing to count or take back,
        // and the unpack can still be invalidated.
        if (const std::optional<Row> row = store.Find(kStockRecords, portionRow)) {
            const INT64 portions = Value(FieldOf(*unpack, "quantity"));
            // Unpacks may share one row of portions, so their claims add up. With 8 free and
            // unpacks of 5 and 4, the second finds 8 - 5 = 3 and the request is refused.
            if (FreeStockOf(*row) - taken[portionRow] < portions)
                return ShortOf(*row, FreeStockOf(*row) - taken[portionRow], portions);
            taken[portionRow] += portions;
        }
    }
    for (const std::string& id : ids) {
        const Row unpack = *store.Find(kStockUnpackRecords, id);
        // Reading the row again lets several unpacks lower it in turn: a stock of 12 goes to 7
        // after one of 5 and to 3 after one of 4.
        if (const std::optional<Row> row =
                store.Find(kStockRecords, FieldOf(unpack, "un_wms_goods_stock_id")))
            SetStock(store, row->at("id"),
                     Value(FieldOf(*row, "stock")) - Value(FieldOf(unpack, "quantity")));
        const std::string source = FieldOf(unpack, "wms_goods_stock_id");
        // The weight goes back only if the source row still exists and the record holds one; an
        // empty value would erase the weight the row has.
        if (store.Find(kStockRecords, source) && !FieldOf(unpack, "item_weight").empty())
            (void)store.Update(kStockRecords, source, Row{{"item_weight", FieldOf(unpack, "item_weight")}});
        (void)store.Update(kStockUnpackRecords, id,
                           Row{{"is_invalid", "1"}, {"invalid_time", store_replies::NowText()}});
    }
    return Done(store, kStockUnpackRecords, ids);
}

// Only records the count. The stock row keeps its figure until ConvertModifications runs for the
// warehouse.
std::string AddModification(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted =
        items && items->children.size() == 1 ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return FakeRecordStore::Refusal("400", "one count at a time");
    const std::string rowId = posted->GetChildValue("wms_goods_stock_id");
    if (rowId.empty())
        return FakeRecordStore::MissingField(kStockModificationRecords, "wms_goods_stock_id");
    const std::optional<Row> row = store.Find(kStockRecords, rowId);
    if (!row)
        return FakeRecordStore::UnknownRecord(kStockRecords, rowId);
    // The text is tested for being empty, not its number for being zero, because a count of 0 is a
    // valid finding.
    if (posted->GetChildValue("new_stock").empty())
        return RecordRefusal("400", u8"盘点数量不能为空");
    // Besides describing the goods, these fields hold the customer, warehouse, number, batch and
    // location by which RowAt can look for the stock if the counted row is gone at conversion.
    CAPPParamItem record;
    for (const char* field :
         {"customer_id", "customer_name", "warehouse_id", "warehouse_name", "number", "name", "spec", "unit",
          "stock_meter", "batch", "warehouse_location_code", "pallet_number"})
        record.AddChild(field, FieldOf(*row, field));
    for (const auto& sent : posted->children)
        if (!sent->value.empty() || record.GetChildValue(sent->name).empty())
            record.SetChildValue(sent->name, sent->value);
    record.RemoveChildren("id");
    // Set after the sent fields so that the store's own figure wins over any stock the request
    // names. With 12 in stock and 9 counted, differ becomes -3.
    record.SetChildValue("stock", FieldOf(*row, "stock"));
    record.SetChildValue("differ",
                         Text(Value(posted->GetChildValue("new_stock")) - Value(FieldOf(*row, "stock"))));
    record.SetChildValue("is_invalid", "0");
    if (record.GetChildValue("op_time").empty())
        record.SetChildValue("op_time", store_replies::NowText());
    record.SetChildValue("created_time", store_replies::NowText());
    std::string refusal;
    const std::optional<Row> stored = store.Insert(kStockModificationRecords, record, &refusal);
    return stored ? Done(store, kStockModificationRecords, {stored->at("id")}) : refusal;
}

// Checks every id first and marks them afterwards, so the request succeeds or is refused as a
// whole.
std::string InvalidateModifications(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return RecordRefusal("400", u8"没有要作废的记录");
    for (const std::string& id : ids) {
        const std::optional<Row> modification = store.Find(kStockModificationRecords, id);
        if (!modification)
            return FakeRecordStore::UnknownRecord(kStockModificationRecords, id);
        // A converted modification has already set the stock, and marking it invalid would not
        // bring the earlier figure back.
        if (FieldOf(*modification, "is_invalid") == "1" || FieldOf(*modification, "is_converted") == "1")
            return FakeRecordStore::OutOfOrder(kStockModificationRecords, id);
    }
    for (const std::string& id : ids)
        (void)store.Update(kStockModificationRecords, id,
                           Row{{"is_invalid", "1"}, {"invalid_time", store_replies::NowText()}});
    return Done(store, kStockModificationRecords, ids);
}

std::string ConvertModifications(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Converting without a warehouse would reach every warehouse of the company.
    const std::string warehouse = params.GetChildValue("warehouse_id");
    if (warehouse.empty())
        return RecordRefusal("400", u8"仓库不能为空");
    // The empty text is accepted beside "0" because AddModification does not set is_converted
    // itself. Modifications once converted are not picked up again, so a repeated call does not
    // apply an old count over newer stock.
    for (const Row& modification : store.Query(
             kStockModificationRecords,
             {{"warehouse_id", {warehouse}}, {"is_invalid", {"", "0"}}, {"is_converted", {"", "0"}}})) {
        const INT64 counted = Value(FieldOf(modification, "new_stock"));
        const std::string rowId = FieldOf(modification, "wms_goods_stock_id");
        std::optional<Row> row = store.Find(kStockRecords, rowId);
        // The counted row may be gone by now; the same goods at the same location then take the
        // count instead.
        if (!row)
            row = RowAt(store, modification, warehouse, FieldOf(modification, "warehouse_location_code"));
        // The count replaces the stock outright and differ is not used: a row counted at 9 ends at
        // 9 even if it stood at 14 by now. With no row found, a count of 0 makes none, yet the
        // modification is still marked as converted.
        if (row)
            SetStock(store, row->at("id"), counted);
        else if (counted > 0)
            (void)AddAt(store, modification, warehouse, FieldOf(modification, "warehouse_location_code"),
                        counted, {{"in_time", FieldOf(modification, "op_time")}, {"state", "valid"}});
        (void)store.Update(kStockModificationRecords, modification.at("id"), Row{{"is_converted", "1"}});
    }
    // The answer carries no records and is the same when no modification was waiting.
    return R"({"code":"0","msg":"ok"})";
}

// Sums the stock rows into one entry for each customer and goods number, whatever their batch or
// location, and across warehouses when none is asked for.
std::string ListGoodsForSale(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string customerId = params.GetChildValue("customer_id");
    const std::string customerName = params.GetChildValue("customer_name");
    const std::string warehouse = params.GetChildValue("warehouse_id");
    // A customer named beside another customer's id is not the order's to pick from.
    if (!customerId.empty() && !customerName.empty()) {
        // A single row of this customer whose name does not contain the one sent is enough to
        // refuse. A customer without stock rows passes and gets an empty list.
        for (const Row& row : store.Query(kStockRecords, {})) {
            if (FieldOf(row, "customer_id") == customerId &&
                FieldOf(row, "customer_name").find(customerName) == std::string::npos)
                return RecordRefusal("403", u8"无权查看该客户的货品");
        }
    }
    std::vector<Row> goods;
    for (const Row& row : store.Query(kStockRecords, {})) {
        if (!warehouse.empty() && FieldOf(row, "warehouse_id") != warehouse)
            continue;
        if (!customerId.empty() && FieldOf(row, "customer_id") != customerId)
            continue;
        if (!customerName.empty() && FieldOf(row, "customer_name").find(customerName) == std::string::npos)
            continue;
        Row* same = nullptr;
        for (Row& listed : goods) {
            if (listed["customer_id"] == FieldOf(row, "customer_id") &&
                listed["number"] == FieldOf(row, "number"))
                same = &listed;
        }
        // The descriptive fields come from the first row met for the goods; later rows add only
        // their stock. Rows of 5 and 7 make one entry with 12.
        if (same == nullptr) {
            Row listed;
            for (const char* field : {"customer_id", "customer_name", "warehouse_id", "number", "name",
                                      "spec", "unit", "package_piece", "stock_meter", "op_time"})
                listed[field] = FieldOf(row, field);
            // The id is made from the entry's place in this list, 9601 for the first and 9602 for
            // the second. It is no stock row's id and may shift when the filters change.
            listed["id"] = std::to_string(9600 + goods.size() + 1);
            listed["stock"] = "0";
            goods.push_back(std::move(listed));
            // Taken only after push_back, which may move the whole vector and leave earlier
            // pointers dangling. For the same reason the pointer is looked up anew for each row.
            same = &goods.back();
        }
        (*same)["stock"] = Text(Value((*same)["stock"]) + Value(FieldOf(row, "stock")));
    }
    // Only the paging is handed on. With the full parameters RecordPasses would filter the summed
    // entries once more, and a sent id would be compared with the ids made up above.
    CAPPParamItem paging;
    paging.AddChild("offset", params.GetChildValue("offset"));
    paging.AddChild("rows", params.GetChildValue("rows"));
    return ListRecords(store, goods, paging, nullptr);
}

} // namespace

// Picks the step by the request's path, and for some paths by its parameters too, so one path can
// be answered here in one case and not in another.
std::string StockRecordAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const auto all = [&store](const StoreTable& table) { return store.Query(table, {}); };
    // Joins the lines of both tables into one list, stock-in first, so that the offset and total
    // of a page run over both together.
    const auto both = [&] {
        std::vector<Row> lines = all(kStockInLineRecords);
        for (Row& line : all(kStockOutLineRecords))
            lines.push_back(std::move(line));
        return lines;
    };
    // The order goods paths serve the editors too; only the stock page asks without an order.
    const bool stockLines = params.GetChildValue("wms_order_id").empty();
    if (path == "/api/queryWMSInList" || (stockLines && path == "/api/v1/wms/in/list/query"))
        return ListRecords(store, all(kStockInLineRecords), params, "in");
    if (path == "/api/queryWMSOutList" || (stockLines && path == "/api/v1/wms/out/list/query"))
        return ListRecords(store, all(kStockOutLineRecords), params, "out");
    if (path == "/api/v1/wms/order/goods/query")
        return ListRecords(store, both(), params, nullptr);
    // The goods items of every order, as the page across orders asks for them.
    if (stockLines && path == "/api/v1/wms/goods/item/query")
        return ListRecords(store, both(), params, nullptr);
    // Other query types on this path are not answered here and fall through to the empty result.
    if (path == "/api/queryWMSGoods" &&
        params.GetChildValue("rz_query_type").find("stock|select") != std::string::npos)
        return ListGoodsForSale(store, params);
    if (path == "/api/queryWMSMovementList")
        return ListRecords(store, all(kStockMoveRecords), params, nullptr);
    if (path == "/api/modifyStock")
        return AddModification(store, params);
    if (path == "/api/moveWarehouse")
        return MoveStock(store, params);
    if (path == "/api/queryWMSStockModifyList")
        return ListRecords(store, all(kStockModificationRecords), params, nullptr);
    if (path == "/api/invalidWMSStockModifyList")
        return InvalidateModifications(store, params);
    if (path == "/api/wms/stock/modify/convert")
        return ConvertModifications(store, params);
    if (path == "/api/queryWMSUnpackList")
        return ListRecords(store, all(kStockUnpackRecords), params, nullptr);
    if (path == "/api/unpackWMSInventory")
        return Unpack(store, params);
    if (path == "/api/invalidWMSUnpackList")
        return InvalidateUnpacks(store, params);
    if (path == "/api/queryWMSInventoryCount") {
        std::vector<Row> counted;
        const std::string id = params.GetChildValue("id");
        for (const Row& row : store.Query(kStockRecords, {})) {
            // With an id only that row is offered and the other filters are left aside; without
            // one StockRowPasses decides.
            if (id.empty() ? StockRowPasses(row, params) : FieldOf(row, "id") == id)
                counted.push_back(row);
        }
        // The rows are already chosen, so ListRecords gets the paging alone and does not apply its
        // own filters on top.
        CAPPParamItem paging;
        paging.AddChild("offset", params.GetChildValue("offset"));
        paging.AddChild("rows", params.GetChildValue("rows"));
        return ListRecords(store, counted, paging, nullptr);
    }
    // An empty text means the request is none of those answered here; it differs from an empty
    // list, which is still a full JSON reply.
    return {};
}
