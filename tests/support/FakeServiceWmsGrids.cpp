// The service's answers to the grids inside the warehouse order editors: the picks and unpicks
// of goods lines, the goods items and their shelf operations and the related T orders (the
// location and stock-in searches of typed lines are FakeServiceWmsPlaces.cpp's). The goods
// lines (FakeServiceStockOrders.cpp), the goods items and the relations of stored T orders to
// stored orders are the record store's; putting an item
// on raises the stock rows of the locations it is put on, taking it back lowers them again; a
// pick marks the stored line and leaves the stock to 出库.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceWmsShelving.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The service speaks UTF-8; the sources are compiled to code page 936.
#define U8(text) reinterpret_cast<const char*>(u8##text)

using Record = FakeRecordStore::Record;
using store_replies::Field;

// A shelf operation: the orders its items belong to, the flag it moves them from and to, the
// service's word for an item it cannot move, and what becomes of the stock.
struct ShelfStep {
    const char* path;
    const StoreTable* orders;
    const char* from; // an item with no flag yet is off the shelf ("0")
    const char* to;
    const char* refusal;
    int stockSign;  // +1: the lines raise the stock; -1: they lower it
    bool sentLines; // the lines come with the request; else those the item was moved with
    bool namedRows; // each line names its stock row, picked from the stock
};

// Put on raises the rows of the item's goods at the lines' locations, take-off lowers the rows
// its picker chose; each is taken back by the lines it was moved with. The order's stock-in or
// stock-out confirms what they moved (FakeServiceWmsShelving.h), so once it is done they are out
// of order until it is undone.
const ShelfStep kShelfSteps[] = {
    {"/api/v1/wms/goods/on", &kStockInOrderRecords, "0", "1", U8("商品已上架"), 1, true, false},
    {"/api/v1/wms/goods/unon", &kStockInOrderRecords, "1", "0", U8("商品未上架"), -1, false, false},
    {"/api/v1/wms/goods/off", &kStockOutOrderRecords, "0", "1", U8("商品已下架"), -1, true, true},
    {"/api/v1/wms/goods/unoff", &kStockOutOrderRecords, "1", "0", U8("商品未下架"), 1, false, true},
};

const ShelfStep* ShelfStepOf(const std::string& path)
{
    for (const ShelfStep& step : kShelfSteps)
        if (path == step.path)
            return &step;
    return nullptr;
}

std::string ShelfFlag(const Record& item)
{
    const std::string flag = Field(item, "is_off");
    return flag.empty() ? "0" : flag;
}

std::string ShelfQuantityText(INT64 value)
{
    std::string text = FixedToString(value, 6);
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// One location's share of an item put on: the stock row it raises, found by the goods, batch,
// customer and warehouse.
struct ShelfMove {
    Record goods;
    std::string location;
    INT64 quantity = 0;
    std::string rowId; // the stock row the line names; empty: found by the goods
};

std::vector<Record> StockRowsAt(FakeRecordStore& store, const ShelfMove& move)
{
    if (!move.rowId.empty()) {
        const auto row = store.Find(kStockRecords, move.rowId);
        return row ? std::vector<Record>{*row} : std::vector<Record>{};
    }
    return store.Query(kStockRecords,
                       {{"warehouse_id", {Field(move.goods, "warehouse_id")}},
                        {"customer_id", {Field(move.goods, "customer_id")}},
                        {"number", {Field(move.goods, "number")}},
                        {"batch", {Field(move.goods, "batch")}},
                        {"warehouse_location_code", {move.location}}},
                       0, 1);
}

// The lines an item is put on with, each at the line's warehouse (else its order's) and batch
// (else the item's); lines without a location or quantity put nothing on.
std::vector<ShelfMove> MovesOf(const Record& item, const Record& order, const CAPPParamItem* lines,
                               bool namedRows)
{
    std::vector<ShelfMove> moves;
    if (lines == nullptr)
        return moves;
    for (const auto& line : lines->children) {
        ShelfMove move;
        for (const char* field : {"number", "name", "spec", "unit", "stock_meter", "item_weight",
                                  "item_volume", "number_1", "batch"})
            move.goods[field] = Field(item, field);
        for (const char* field : {"warehouse_id", "warehouse_name", "customer_id", "customer_name"})
            move.goods[field] = Field(order, field);
        for (const char* field : {"warehouse_id", "batch", "quality"})
            if (!line->GetChildValue(field).empty())
                move.goods[field] = line->GetChildValue(field);
        move.location = line->GetChildValue("warehouse_location_code");
        move.quantity = ParseFixedPoint(line->GetChildValue("quantity"), 6);
        if (namedRows) {
            move.rowId = line->GetChildValue("wms_goods_stock_id");
            if (move.rowId.empty())
                move.rowId = line->GetChildValue("id");
        }
        if (!move.location.empty() && move.quantity > 0)
            moves.push_back(std::move(move));
    }
    return moves;
}

// The lines an item was put on with, as its put-on left them nested in it.
std::unique_ptr<CAPPParamItem> PutOnLines(FakeRecordStore& store, const Record& item)
{
    auto node = std::make_unique<CAPPParamItem>();
    store.WriteRecord(item, *node);
    return node;
}

std::string Shortfall(const ShelfMove& move)
{
    return FakeRecordStore::Refusal("409", std::string(U8("库存不足(")) + Field(move.goods, "number") + " " +
                                               move.location + ")");
}

// The goods items of an order; a new order, not saved yet, has none.
std::string GoodsItemsOf(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string order = params.GetChildValue("wms_order_id");
    if (order.empty())
        return store_replies::ListOf(store, {}, params);
    return store.ListReply(kWmsGoodsItemRecords, {{"wms_order_id", {order}}}, 0, 0);
}

// Every item must be stored under the order it is sent with and stand where the step starts;
// a refused item refuses the request whole. The items come back with their new flag.
std::string ShelfAnswer(FakeRecordStore& store, const ShelfStep& step, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kWmsGoodsItemRecords, "items");
    struct Planned {
        std::string id;
        std::vector<ShelfMove> moves;
        const CAPPParamItem* lines;
    };
    std::vector<Planned> planned;
    std::map<std::string, INT64> taken; // by stock row id, what the request takes out of it
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        const std::string orderId = sent->GetChildValue("wms_order_id");
        if (id.empty())
            return FakeRecordStore::MissingField(kWmsGoodsItemRecords, "id");
        if (orderId.empty())
            return FakeRecordStore::MissingField(kWmsGoodsItemRecords, "wms_order_id");
        const auto order = store.Find(*step.orders, orderId);
        if (!order)
            return FakeRecordStore::UnknownRecord(*step.orders, orderId);
        const auto item = store.Find(kWmsGoodsItemRecords, id);
        if (!item || Field(*item, "wms_order_id") != orderId)
            return FakeRecordStore::UnknownRecord(kWmsGoodsItemRecords, id);
        if (Field(*order, "wms_order_state") == "done")
            return FakeRecordStore::OutOfOrder(*step.orders, Field(*order, "note_number"));
        if (ShelfFlag(*item) != step.from)
            return FakeRecordStore::Refusal("409", step.refusal);
        Planned plan{id, {}, sent->FindChild("WMS_ORDER_GOODS_LIST")};
        // An item moved before the day brings no lines: its stock stays as it is.
        const auto kept = PutOnLines(store, *item);
        plan.moves =
            MovesOf(*item, *order, step.sentLines ? plan.lines : kept->FindChild("WMS_ORDER_GOODS_LIST"),
                    step.namedRows);
        for (const ShelfMove& move : plan.moves) {
            const std::vector<Record> rows = StockRowsAt(store, move);
            if (rows.empty() && !move.rowId.empty())
                return FakeRecordStore::UnknownRecord(kStockRecords, move.rowId);
            if (step.stockSign > 0)
                continue;
            if (rows.empty())
                return Shortfall(move);
            INT64& out = taken[Field(rows.front(), "id")];
            out += move.quantity;
            if (ParseFixedPoint(Field(rows.front(), "stock"), 6) < out)
                return Shortfall(move);
        }
        planned.push_back(std::move(plan));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const Planned& plan : planned) {
        for (const ShelfMove& move : plan.moves) {
            const std::vector<Record> rows = StockRowsAt(store, move);
            if (rows.empty()) {
                CAPPParamItem made;
                for (const auto& [field, value] : move.goods)
                    made.AddChild(field, value);
                made.AddChild("warehouse_location_code", move.location);
                for (const char* field : {"stock", "valid_stock"})
                    made.AddChild(field, ShelfQuantityText(move.quantity));
                for (const char* field : {"hold_stock", "is_hold", "is_init"})
                    made.AddChild(field, "0");
                (void)store.Insert(kStockRecords, made);
                continue;
            }
            const Record& row = rows.front();
            const INT64 stock = ParseFixedPoint(Field(row, "stock"), 6) + step.stockSign * move.quantity;
            Record set = {
                {"stock", ShelfQuantityText(stock)},
                {"valid_stock", ShelfQuantityText(stock - ParseFixedPoint(Field(row, "hold_stock"), 6))}};
            if (row.count("total_stock"))
                set["total_stock"] = set["stock"];
            (void)store.Update(kStockRecords, Field(row, "id"), set);
        }
        CAPPParamItem fields;
        fields.AddChild("is_off", step.to);
        CAPPParamItem* lines = fields.AddArray("WMS_ORDER_GOODS_LIST");
        if (step.sentLines && plan.lines != nullptr)
            for (const auto& line : plan.lines->children)
                lines->AppendCopy(line.get());
        (void)store.Update(kWmsGoodsItemRecords, plan.id, fields);
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", plan.id);
        row->AddChild("is_off", step.to);
    }
    return reply.ToJson();
}

// 拣货 marks a stored goods line of an order not yet stocked out as picked, with the quantity
// sent (else the line's own); 取消拣货 takes a picked line back. Every line is checked before any
// is marked, and the lines come back as kept.
std::string PickAnswer(FakeRecordStore& store, bool pick, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kStockOrderLineRecords, "items");
    std::vector<std::pair<std::string, Record>> marks;
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kStockOrderLineRecords, "id");
        const auto line = store.Find(kStockOrderLineRecords, id);
        const std::string orderId = sent->GetChildValue("wms_order_id");
        if (!line || Field(*line, "is_deleted") == "1" ||
            (!orderId.empty() && Field(*line, "wms_order_id") != orderId))
            return FakeRecordStore::UnknownRecord(kStockOrderLineRecords, id);
        const std::string held = Field(*line, "wms_order_id");
        const auto order = store.Find(kStockOutOrderRecords, held);
        if (!order)
            return FakeRecordStore::UnknownRecord(kStockOutOrderRecords, held);
        if (Field(*order, "wms_order_state") == "done" || Field(*order, "is_invalid") == "1" ||
            (Field(*line, "is_picked") == "1") == pick)
            return FakeRecordStore::OutOfOrder(kStockOrderLineRecords, Field(*line, "number"));
        const std::string quantity = sent->GetChildValue("picked_quantity");
        marks.emplace_back(
            id, pick ? Record{{"is_picked", "1"},
                              {"picked_quantity", quantity.empty() ? Field(*line, "quantity") : quantity}}
                     : Record{{"is_picked", "0"}, {"picked_quantity", "0"}});
    }
    std::vector<Record> rows;
    for (const auto& [id, mark] : marks) {
        (void)store.Update(kStockOrderLineRecords, id, mark);
        rows.push_back(*store.Find(kStockOrderLineRecords, id));
    }
    return store_replies::RecordsReply(store, rows);
}

// The warehouse order a relation names: a stored stock-in or stock-out order.
std::optional<Record> RelatedOrder(FakeRecordStore& store, const std::string& id, const StoreTable** orders)
{
    for (const StoreTable* table : {&kStockInOrderRecords, &kStockOutOrderRecords})
        if (auto order = store.Find(*table, id)) {
            *orders = table;
            return order;
        }
    return std::nullopt;
}

std::vector<Record> RelationsOf(FakeRecordStore& store, const std::string& orderId,
                                const std::string& tOrderId = {})
{
    std::vector<FakeRecordStore::Condition> where = {{"wms_order_id", {orderId}}};
    if (!tOrderId.empty())
        where.push_back({"order_id", {tOrderId}});
    std::vector<Record> relations = store.Query(kWmsOrderRelationRecords, where);
    std::stable_sort(relations.begin(), relations.end(), [](const Record& one, const Record& other) {
        return std::atoi(Field(one, "iseq").c_str()) < std::atoi(Field(other, "iseq").c_str());
    });
    return relations;
}

// A relation as the grid lists it: its T order as stored, by the T order's id, with the
// warehouse order and the place in the list it was related at.
std::string RelationRows(FakeRecordStore& store, const std::vector<Record>& relations)
{
    std::vector<Record> rows;
    for (const Record& relation : relations) {
        Record row = store.Find(kTOrderRecords, Field(relation, "order_id")).value_or(Record{});
        for (const char* field : {"order_id", "wms_order_id", "iseq"})
            row[field] = Field(relation, field);
        row["id"] = Field(relation, "order_id");
        rows.push_back(std::move(row));
    }
    return store_replies::ListOf(store, rows, CAPPParamItem());
}

// 添加订单 of a saved order relates stored T orders to it, 删除订单 takes a relation away; both
// only while the order is a draft or waits (as its buttons are), a T order once per order.
// Every item is checked before any relation changes.
std::string RelateAnswer(FakeRecordStore& store, bool relate, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kWmsOrderRelationRecords, "items");
    std::vector<std::pair<const CAPPParamItem*, Record>> checked; // the item and the relation it removes
    std::vector<std::string> named;
    for (const auto& sent : items->children) {
        const std::string tOrderId = sent->GetChildValue("id");
        const std::string orderId = sent->GetChildValue("wms_order_id");
        if (tOrderId.empty())
            return FakeRecordStore::MissingField(kWmsOrderRelationRecords, "id");
        if (orderId.empty())
            return FakeRecordStore::MissingField(kWmsOrderRelationRecords, "wms_order_id");
        const StoreTable* orders = nullptr;
        const std::optional<Record> order = RelatedOrder(store, orderId, &orders);
        if (!order)
            return FakeRecordStore::Refusal("404", std::string(U8("仓储订单不存在(")) + orderId + ")");
        const std::string state = Field(*order, "wms_order_state");
        if (state != "draft" && state != "waiting")
            return FakeRecordStore::OutOfOrder(*orders, Field(*order, "note_number"));
        const std::vector<Record> held = RelationsOf(store, orderId, tOrderId);
        const std::string key = orderId + "|" + tOrderId;
        if (!relate) {
            if (held.empty())
                return FakeRecordStore::UnknownRecord(kWmsOrderRelationRecords, tOrderId);
            checked.emplace_back(sent.get(), held.front());
            continue;
        }
        const std::optional<Record> tOrder = store.Find(kTOrderRecords, tOrderId);
        if (!tOrder)
            return FakeRecordStore::UnknownRecord(kTOrderRecords, tOrderId);
        if (!held.empty() || std::find(named.begin(), named.end(), key) != named.end())
            return FakeRecordStore::OutOfOrder(kWmsOrderRelationRecords, Field(*tOrder, "order_number"));
        named.push_back(key);
        checked.emplace_back(sent.get(), Record{});
    }
    if (!relate) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* removed = reply.AddArray("items");
        for (const auto& entry : checked) {
            const Record& relation = entry.second;
            (void)store.Remove(kWmsOrderRelationRecords, Field(relation, "id"));
            CAPPParamItem* row = removed->AddObject("item");
            row->AddChild("id", Field(relation, "order_id"));
            row->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    std::vector<Record> made;
    for (const auto& entry : checked) {
        const CAPPParamItem* sent = entry.first;
        CAPPParamItem relation;
        relation.AddChild("order_id", sent->GetChildValue("id"));
        relation.AddChild("wms_order_id", sent->GetChildValue("wms_order_id"));
        // A relation sent without its place goes after the order's others.
        std::string seq = sent->GetChildValue("iseq");
        if (seq.empty())
            seq = std::to_string(RelationsOf(store, sent->GetChildValue("wms_order_id")).size() + 1);
        relation.AddChild("iseq", seq);
        made.push_back(*store.Insert(kWmsOrderRelationRecords, relation));
    }
    return RelationRows(store, made);
}

} // namespace

std::vector<ShelvedStock> ShelvedStockOf(FakeRecordStore& store, const StoreTable& orders,
                                         const std::string& orderId)
{
    std::vector<ShelvedStock> shelved;
    const auto order = store.Find(orders, orderId);
    if (!order)
        return shelved;
    const bool takenOff = &orders == &kStockOutOrderRecords;
    for (const Record& item :
         store.Query(kWmsGoodsItemRecords, {{"wms_order_id", {orderId}}, {"is_off", {"1"}}})) {
        const auto kept = PutOnLines(store, item);
        for (const ShelfMove& move :
             MovesOf(item, *order, kept->FindChild("WMS_ORDER_GOODS_LIST"), takenOff)) {
            const std::vector<Record> rows = StockRowsAt(store, move);
            if (!rows.empty())
                shelved.push_back({Field(move.goods, "number"), Field(rows.front(), "id"), move.quantity});
        }
    }
    return shelved;
}

std::string FakeService::WmsGridAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/wms/in/item/query" || path == "/api/v1/wms/out/item/query")
        return GoodsItemsOf(RecordStore(), params);
    if (const ShelfStep* step = ShelfStepOf(path))
        return ShelfAnswer(RecordStore(), *step, params);
    if (path == "/api/v1/wms/order/relate/query")
        return RelationRows(RecordStore(), RelationsOf(RecordStore(), params.GetChildValue("id")));
    if (path == "/api/v1/wms/order/relate/insert" || path == "/api/v1/wms/order/relate/delete")
        return RelateAnswer(RecordStore(), path.ends_with("/insert"), params);
    if (path == "/api/v1/wms/goods/pick" || path == "/api/v1/wms/goods/unpick")
        return PickAnswer(RecordStore(), path == "/api/v1/wms/goods/pick", params);
    return {};
}

#undef U8
