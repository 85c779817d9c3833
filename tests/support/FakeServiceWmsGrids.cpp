// The service's answers to the grids inside the warehouse order editors: the picks and unpicks
// of goods lines, the goods items and their shelf operations and the related T orders (the
// location and stock-in searches of typed lines are FakeServiceWmsPlaces.cpp's). The goods
// lines (FakeServiceStockOrders.cpp) and the goods items are the record store's; putting an item
// on raises the stock rows of the locations it is put on, taking it back lowers them again; a
// pick marks the stored line and leaves the stock to 出库.

#include "tests/support/FakeService.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceWmsShelving.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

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

using Fields = std::vector<std::pair<const char*, const char*>>;

// The T orders related to the sample stock-out order 72001.
const Fields kRelatedTOrders[] = {
    {{"id", "77001"}, {"order_id", "77001"}, {"wms_order_id", "72001"}, {"number", "TD2612170001"},
     {"order_number", "DD-0001"}, {"customer_name", U8("杭州恒达纺织有限公司")}, {"goods_name", U8("涤纶长丝")},
     {"piece", "20"}, {"weight", "12.5"}, {"volume", "1.2"}, {"consignee_name", U8("绍兴柯桥布业")},
     {"consignee_contact", U8("王经理")}, {"consignee_phone", "13805750001"},
     {"consignee_address", U8("绍兴市柯桥区轻纺城大道1号")}},
    {{"id", "77002"}, {"order_id", "77002"}, {"wms_order_id", "72001"}, {"number", "TD2612170002"},
     {"order_number", "DD-0002"}, {"customer_name", U8("杭州恒达纺织有限公司")}, {"goods_name", U8("涤纶长丝")},
     {"piece", "8"}, {"weight", "4.2"}, {"volume", "0.5"}, {"consignee_name", U8("嘉兴秀洲纺织")}},
};

std::string Rows(const std::vector<const Fields*>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields* row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *row)
            item->AddChild(name, value);
    }
    const std::string count = std::to_string(rows.size());
    reply.AddChild("offset", "0");
    reply.AddChild("rows", count);
    reply.AddChild("total", count);
    return reply.ToJson();
}

template <size_t N>
std::string RowsOfOrder(const Fields (&table)[N], const char* key, const std::string& orderId)
{
    std::vector<const Fields*> rows;
    for (const Fields& line : table) {
        for (const auto& [name, value] : line) {
            if (std::string(name) == key && orderId == value)
                rows.push_back(&line);
        }
    }
    return Rows(rows);
}

// Each posted item comes back by its id with the fields the action set.
std::string EchoItems(const CAPPParamItem& params, const Fields& set)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no item"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id == "0")
            return R"({"code":"400","msg":"bad id"})";
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        for (const auto& [field, value] : set)
            row->AddChild(field, value);
    }
    return reply.ToJson();
}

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
    int stockSign;   // +1: the lines raise the stock; -1: they lower it
    bool sentLines;  // the lines come with the request; else those the item was moved with
    bool namedRows;  // each line names its stock row, picked from the stock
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
    return store.Query(kStockRecords, {{"warehouse_id", {Field(move.goods, "warehouse_id")}},
                                       {"customer_id", {Field(move.goods, "customer_id")}},
                                       {"number", {Field(move.goods, "number")}},
                                       {"batch", {Field(move.goods, "batch")}},
                                       {"warehouse_location_code", {move.location}}},
                       0, 1);
}

// The lines an item is put on with, each at the line's warehouse (else its order's) and batch
// (else the item's); lines without a location or quantity put nothing on.
std::vector<ShelfMove> MovesOf(const Record& item, const Record& order, const CAPPParamItem* lines, bool namedRows)
{
    std::vector<ShelfMove> moves;
    if (lines == nullptr)
        return moves;
    for (const auto& line : lines->children) {
        ShelfMove move;
        for (const char* field : {"number", "name", "spec", "unit", "stock_meter", "item_weight", "item_volume",
                                  "number_1", "batch"})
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
        plan.moves = MovesOf(*item, *order, step.sentLines ? plan.lines : kept->FindChild("WMS_ORDER_GOODS_LIST"),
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
            Record set = {{"stock", ShelfQuantityText(stock)},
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
        if (!line || Field(*line, "is_deleted") == "1" || (!orderId.empty() && Field(*line, "wms_order_id") != orderId))
            return FakeRecordStore::UnknownRecord(kStockOrderLineRecords, id);
        const std::string held = Field(*line, "wms_order_id");
        const auto order = store.Find(kStockOutOrderRecords, held);
        if (!order)
            return FakeRecordStore::UnknownRecord(kStockOutOrderRecords, held);
        if (Field(*order, "wms_order_state") == "done" || Field(*order, "is_invalid") == "1" ||
            (Field(*line, "is_picked") == "1") == pick)
            return FakeRecordStore::OutOfOrder(kStockOrderLineRecords, Field(*line, "number"));
        const std::string quantity = sent->GetChildValue("picked_quantity");
        marks.emplace_back(id, pick ? Record{{"is_picked", "1"},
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

} // namespace

std::vector<ShelvedStock> ShelvedStockOf(FakeRecordStore& store, const StoreTable& orders, const std::string& orderId)
{
    std::vector<ShelvedStock> shelved;
    const auto order = store.Find(orders, orderId);
    if (!order)
        return shelved;
    const bool takenOff = &orders == &kStockOutOrderRecords;
    for (const Record& item : store.Query(kWmsGoodsItemRecords, {{"wms_order_id", {orderId}}, {"is_off", {"1"}}})) {
        const auto kept = PutOnLines(store, item);
        for (const ShelfMove& move : MovesOf(item, *order, kept->FindChild("WMS_ORDER_GOODS_LIST"), takenOff)) {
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
        return RowsOfOrder(kRelatedTOrders, "wms_order_id", params.GetChildValue("id"));
    if (path == "/api/v1/wms/order/relate/insert")
        return EchoItems(params, {});
    if (path == "/api/v1/wms/order/relate/delete")
        return EchoItems(params, {{"is_deleted", "1"}});
    if (path == "/api/v1/wms/goods/pick" || path == "/api/v1/wms/goods/unpick")
        return PickAnswer(RecordStore(), path == "/api/v1/wms/goods/pick", params);
    return {};
}

#undef U8
