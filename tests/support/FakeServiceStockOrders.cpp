// The stand-in's stock-in and stock-out orders in the record store, with their goods lines and
// the stock rows they move.
//
// Rules the program's requests leave open, chosen plainly:
// - a stock row is one customer's goods of one batch at one location of one warehouse; 入库
//   adds each line's quantity to the row of its line (a new row when there is none, a line
//   without a location makes a row without one), 出库 takes each line's quantity from the row
//   the picker chose for it ("wms_goods_stock_id"), or else from the matching rows, oldest
//   stock-in first; a line that would take a row below zero refuses the whole request;
// - 入库 and 出库 stamp the order's stock-in or stock-out time (the time sent, or the time of
//   the request when the list sends none) into its "op_time" as well;
// - 上架 and 下架 move the stock of the locations (FakeServiceWmsGrids.cpp); 入库 and 出库 of
//   an order whose items went on or off the shelf confirm what those moved, goods by goods, on
//   the rows they moved, and move only what of a line is left beyond it;
// - 取消入库 takes back from the stock what its 入库 added, 取消出库 puts back what its 出库
//   took (what the shelf moved stays until its own cancel); rows the sample orders stand for
//   are left alone;
// - a save never moves the order's state: only the life-cycle steps do;
// - 进出库费 lists the orders of both kinds whose goods went in or out ("done"), with the fees
//   they carry, in the settlement period by the day they did ("op_time"); its 审核 and 结清 are
//   the write-off lists' steps on these same orders (FakeServiceWriteOffLists.cpp).

#include "tests/support/FakeServiceStockOrders.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceWmsShelving.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace
{

using StockRecord = FakeRecordStore::Record;

// The service speaks UTF-8; the sources are compiled to code page 936.
std::string StockUtf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

constexpr const char* kStockLinesField = "WMS_ORDER_GOODS_LIST";

// The life cycle of the orders: which state a path takes an order from and to, and what it
// stamps. The stock each step moves follows in MoveStockRows.
const std::vector<StoreStep> kStockOrderSteps = {
    {"/api/v1/wms/in/in",
     &kStockInOrderRecords,
     {"waiting"},
     "done",
     {{"in_time", "$sent:in_time"}, {"op_time", "$sent:in_time"}}},
    {"/api/v1/wms/batch/in",
     &kStockInOrderRecords,
     {"waiting"},
     "done",
     {{"in_time", "$now"}, {"op_time", "$now"}}},
    {"/api/v1/wms/in/unin", &kStockInOrderRecords, {"done"}, "waiting", {{"in_time", ""}, {"op_time", ""}}},
    {"/api/v1/wms/in/time/modify",
     &kStockInOrderRecords,
     {"done"},
     nullptr,
     {{"in_time", "$sent:op_time"}, {"op_time", "$sent:op_time"}}},
    {"/api/v1/wms/in/break", &kStockInOrderRecords, {"waiting"}, "break"},
    {"/api/v1/wms/in/unbreak", &kStockInOrderRecords, {"break"}, "waiting"},
    {"/api/v1/wms/out/out",
     &kStockOutOrderRecords,
     {"waiting"},
     "done",
     {{"out_time", "$sent:out_time"}, {"op_time", "$sent:out_time"}}},
    {"/api/v1/wms/out/unout",
     &kStockOutOrderRecords,
     {"done"},
     "waiting",
     {{"out_time", ""}, {"op_time", ""}}},
    {"/api/v1/wms/out/break", &kStockOutOrderRecords, {"waiting"}, "break"},
    {"/api/v1/wms/out/unbreak", &kStockOutOrderRecords, {"break"}, "waiting"},
};

// 补全入库单 brings a warehouse's orders under way (入库中) in as 入库 does.
const StoreStep kCompleteStockIn = {"/api/completeWMSOrderIn",
                                    &kStockInOrderRecords,
                                    {"working"},
                                    "done",
                                    {{"in_time", "$now"}, {"op_time", "$now"}}};

enum class StockMoveKind { None, In, UndoIn, Out, UndoOut };

StockMoveKind StockMoveOf(const std::string& path)
{
    if (path == "/api/v1/wms/in/in" || path == "/api/v1/wms/batch/in" || path == kCompleteStockIn.path)
        return StockMoveKind::In;
    if (path == "/api/v1/wms/in/unin")
        return StockMoveKind::UndoIn;
    if (path == "/api/v1/wms/out/out")
        return StockMoveKind::Out;
    if (path == "/api/v1/wms/out/unout")
        return StockMoveKind::UndoOut;
    return StockMoveKind::None;
}

const StoreTable* StockOrdersOf(const std::string& path)
{
    if (path.rfind("/api/v1/wms/in/", 0) == 0)
        return &kStockInOrderRecords;
    if (path.rfind("/api/v1/wms/out/", 0) == 0)
        return &kStockOutOrderRecords;
    return nullptr;
}

std::string StockField(const StockRecord& record, const char* name)
{
    const auto found = record.find(name);
    return found == record.end() ? std::string() : found->second;
}

INT64 StockQuantity(const std::string& text)
{
    return stock_quantities::Value(text);
}

// The service writes whole quantities without decimals.
std::string StockQuantityText(INT64 value)
{
    return stock_quantities::Text(value);
}

bool IsStockOrderId(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text != "0";
}

int StockOrderNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The goods lines of an order that have not been deleted.
std::vector<StockRecord> StockOrderLines(FakeRecordStore& store, const std::string& orderId)
{
    return store.Query(kStockOrderLineRecords, {{"wms_order_id", {orderId}}, {"is_deleted", {"", "0"}}});
}

std::vector<std::string> StockOrderIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    else if (!params.GetChildValue("id").empty())
        ids.push_back(params.GetChildValue("id"));
    return ids;
}

// ---- the lists and the saves ------------------------------------------------------------

std::string ListStockOrders(FakeRecordStore& store, const StoreTable& orders, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    // The lists ask for the orders of the warehouse the account works in.
    for (const char* field : {"id", "note_number", "wms_order_state", "customer_id", "customer_name",
                              "bill_type", "warehouse_id"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty())
            where.push_back({field, {wanted}});
    }
    return store.ListReply(orders, where, StockOrderNumber(params, "offset"),
                           StockOrderNumber(params, "rows"));
}

// 进出库费's orders of the warehouse and customer asked, by id. The customer box sends the
// customer's id under its name.
std::string ListOrderFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    const std::string customer = params.GetChildValue("customer_name");
    std::vector<FakeRecordStore::Condition> where = {{"wms_order_state", {"done"}}};
    for (const char* field : {"id", "warehouse_id"})
        if (const std::string wanted = params.GetChildValue(field); !wanted.empty())
            where.push_back({field, {wanted}});
    std::vector<StockRecord> listed;
    for (const auto& [orders, kind] :
         {std::pair{&kStockInOrderRecords, "in"}, std::pair{&kStockOutOrderRecords, "out"}})
        for (StockRecord& order : store.Query(*orders, where)) {
            const std::string day = StockField(order, "op_time").substr(0, 10);
            if ((!from.empty() && day < from) || (!to.empty() && day > to))
                continue;
            if (!customer.empty() && StockField(order, "customer_id") != customer &&
                StockField(order, "customer_name") != customer)
                continue;
            if (StockField(order, "order_type").empty())
                order["order_type"] = kind;
            listed.push_back(std::move(order));
        }
    std::stable_sort(listed.begin(), listed.end(), [](const StockRecord& one, const StockRecord& other) {
        return std::atoll(StockField(one, "id").c_str()) < std::atoll(StockField(other, "id").c_str());
    });
    return store_replies::ListOf(store, listed, params);
}

std::string StockOrderReply(FakeRecordStore& store, const StockRecord& record)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    store.WriteRecord(record, *reply.AddArray("items")->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}

// The order's totals the lists show, summed over its goods lines as they are stored now: a total
// no line carries a value for stays as the order had it.
void TotalStockOrderLines(FakeRecordStore& store, const StoreTable& orders, const std::string& id)
{
    const std::vector<StockRecord> lines = StockOrderLines(store, id);
    StockRecord totals;
    for (const auto& [total, field] :
         {std::pair{"quantity", "quantity"}, std::pair{"p_quantity", "p_quantity"},
          std::pair{"total_piece", "piece"}, std::pair{"total_weight", "weight"},
          std::pair{"total_volume", "volume"}}) {
        INT64 sum = 0;
        bool carried = false;
        for (const StockRecord& line : lines)
            if (const std::string value = StockField(line, field); !value.empty()) {
                sum += StockQuantity(value);
                carried = true;
            }
        if (carried)
            totals[total] = StockQuantityText(sum);
    }
    if (!totals.empty())
        (void)store.Update(orders, id, totals);
}

// A save of the editor: the order's own fields, and its goods lines kept as records of their
// own under the order's id. Every line is checked before anything is written.
std::string SaveStockOrder(FakeRecordStore& store, const StoreTable& orders, const CAPPParamItem& params,
                           bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return FakeRecordStore::MissingField(orders, "items");
    CAPPParamItem order;
    order.CopyFrom(posted);
    std::unique_ptr<CAPPParamItem> lines;
    if (CAPPParamItem* sent = order.FindChild(kStockLinesField)) {
        order.DetachChild(sent);
        lines.reset(sent);
    }
    if (lines)
        for (const auto& line : lines->children) {
            if (line->GetChildValue("number").empty())
                return FakeRecordStore::MissingField(kStockOrderLineRecords, "number");
            if (StockQuantity(line->GetChildValue("quantity")) <= 0)
                return FakeRecordStore::MissingField(kStockOrderLineRecords, "quantity");
        }
    std::string id = order.GetChildValue("id");
    // The state is the life cycle's, whatever the form holds.
    order.RemoveChildren(orders.stateField);
    if (insert || !IsStockOrderId(id)) {
        // The path says which kind of order it is: the editor's form does not carry it.
        order.SetChildValue("order_type", &orders == &kStockOutOrderRecords ? "out" : "in");
        std::string refusal;
        const std::optional<StockRecord> stored = store.Insert(orders, order, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
    } else if (!store.Update(orders, id, order)) {
        return FakeRecordStore::UnknownRecord(orders, id);
    }
    if (lines)
        for (const auto& line : lines->children) {
            line->SetChildValue("wms_order_id", id);
            const std::string lineId = line->GetChildValue("id");
            if (IsStockOrderId(lineId) && store.Update(kStockOrderLineRecords, lineId, *line))
                continue;
            line->RemoveChildren("id");
            (void)store.Insert(kStockOrderLineRecords, *line);
        }
    TotalStockOrderLines(store, orders, id);
    return StockOrderReply(store, *store.Find(orders, id));
}

std::string DeleteStockOrderLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = StockOrderIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kStockOrderLineRecords, "id");
    for (const std::string& id : ids)
        if (!store.Find(kStockOrderLineRecords, id))
            return FakeRecordStore::UnknownRecord(kStockOrderLineRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    std::vector<std::string> orderIds;
    for (const std::string& id : ids) {
        orderIds.push_back(StockField(*store.Find(kStockOrderLineRecords, id), "wms_order_id"));
        (void)store.Update(kStockOrderLineRecords, id, StockRecord{{"is_deleted", "1"}});
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    for (const std::string& orderId : orderIds)
        for (const StoreTable* orders : {&kStockInOrderRecords, &kStockOutOrderRecords})
            if (store.Find(*orders, orderId))
                TotalStockOrderLines(store, *orders, orderId);
    return reply.ToJson();
}

// ---- the stock the steps move -------------------------------------------------------------

// One change of a stock row's quantity planned by a step; a row of no id is made. A share the
// shelf moved already is only confirmed on its row.
struct PlannedStockChange {
    std::string rowId;
    StockRecord newRow;
    INT64 delta = 0;
    std::string lineId;
    INT64 confirmed = 0;
};

// The note on a goods line of the rows a step moved ("row:quantity;..."), which its undoing
// step moves back, and of those the shelf had moved, which it leaves.
const char* MovesNoteOf(bool in)
{
    return in ? "in_stock_moves" : "out_stock_moves";
}

const char* ShelvedNoteOf(bool in)
{
    return in ? "in_stock_shelved" : "out_stock_shelved";
}

std::string StockShortage(const StockRecord& line, INT64 held, INT64 wanted)
{
    return FakeRecordStore::Refusal("1", StockUtf8Text(u8"商品") + StockField(line, "number") +
                                             StockUtf8Text(u8"(批号") + StockField(line, "batch") +
                                             StockUtf8Text(u8")库存不足，现有") + StockQuantityText(held) +
                                             StockUtf8Text(u8"，出库") + StockQuantityText(wanted));
}

// The stock rows of the order's customer, warehouse and goods that a line without a chosen row
// may take from: its batch and location when it names them, oldest stock-in first.
std::vector<StockRecord> StockRowsFor(FakeRecordStore& store, const StockRecord& order,
                                      const StockRecord& line)
{
    std::vector<FakeRecordStore::Condition> where = {{"customer_id", {StockField(order, "customer_id")}},
                                                     {"warehouse_id", {StockField(order, "warehouse_id")}},
                                                     {"number", {StockField(line, "number")}},
                                                     {"is_hold", {"", "0"}}};
    for (const char* field : {"batch", "warehouse_location_code"})
        if (!StockField(line, field).empty())
            where.push_back({field, {StockField(line, field)}});
    std::vector<StockRecord> rows = store.Query(kStockRecords, where);
    std::stable_sort(rows.begin(), rows.end(), [](const StockRecord& a, const StockRecord& b) {
        return StockField(a, "in_time") < StockField(b, "in_time");
    });
    return rows;
}

// The row a stock-in line goes to: the same customer, warehouse, goods, batch and location.
std::optional<StockRecord> StockRowOfLine(FakeRecordStore& store, const StockRecord& order,
                                          const StockRecord& line)
{
    const std::vector<StockRecord> rows = store.Query(
        kStockRecords, {{"customer_id", {StockField(order, "customer_id")}},
                        {"warehouse_id", {StockField(order, "warehouse_id")}},
                        {"number", {StockField(line, "number")}},
                        {"batch", {StockField(line, "batch")}},
                        {"warehouse_location_code", {StockField(line, "warehouse_location_code")}}});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

StockRecord NewStockRowOf(const StockRecord& order, const StockRecord& line, const std::string& time)
{
    StockRecord row;
    // The row keeps the number of the stock-in order that made it: the stock pages show it as 入库单号.
    for (const char* field :
         {"customer_id", "customer_name", "warehouse_id", "warehouse_name", "contract_number", "note_number"})
        row[field] = StockField(order, field);
    for (const char* field : {"number", "name", "spec", "unit", "batch", "warehouse_location_code",
                              "package_piece", "stock_meter", "production_date", "expiry_date", "item_weight",
                              "item_volume", "weight_unit", "volume_unit", "pallet_number"})
        row[field] = StockField(line, field);
    row["is_bonded"] = StockField(line, "is_bonded").empty() ? "0" : StockField(line, "is_bonded");
    row["in_time"] = time;
    row["op_time"] = time;
    row["hold_stock"] = "0";
    row["is_hold"] = "0";
    row["is_init"] = "0";
    row["state"] = "valid";
    row["stock"] = "0";
    row["valid_stock"] = "0";
    return row;
}

// What the step does to the stock, or the refusal that stops it. Rows are read as the changes
// planned so far leave them, so two lines of one row add up.
std::string PlanStockMoves(FakeRecordStore& store, StockMoveKind move, const StoreTable& orders,
                           const std::vector<std::string>& ids, const std::string& time,
                           std::vector<PlannedStockChange>& plan)
{
    std::map<std::string, INT64> planned; // row id -> its stock after the planned changes
    const auto held = [&](const StockRecord& row) {
        const auto found = planned.find(StockField(row, "id"));
        return found != planned.end() ? found->second : StockQuantity(StockField(row, "stock"));
    };
    const auto change = [&](const std::string& rowId, INT64 now, INT64 delta, const std::string& lineId) {
        planned[rowId] = now + delta;
        plan.push_back({rowId, {}, delta, lineId});
    };
    for (const std::string& id : ids) {
        const StockRecord order = *store.Find(orders, id);
        std::map<std::string, std::vector<ShelvedStock>> shelved; // by goods
        if (move == StockMoveKind::In || move == StockMoveKind::Out)
            for (ShelvedStock& share : ShelvedStockOf(store, orders, id))
                shelved[share.number].push_back(std::move(share));
        for (const StockRecord& line : StockOrderLines(store, id)) {
            INT64 quantity = StockQuantity(StockField(line, "quantity"));
            const std::string lineId = StockField(line, "id");
            std::vector<ShelvedStock>& shares = shelved[StockField(line, "number")];
            while (quantity > 0 && !shares.empty()) {
                const INT64 confirmed = std::min(quantity, shares.front().quantity);
                plan.push_back({shares.front().rowId, {}, 0, lineId, confirmed});
                quantity -= confirmed;
                shares.front().quantity -= confirmed;
                if (shares.front().quantity <= 0)
                    shares.erase(shares.begin());
            }
            if (quantity <= 0 && (move == StockMoveKind::In || move == StockMoveKind::Out))
                continue;
            if (move == StockMoveKind::In) {
                const std::optional<StockRecord> row = StockRowOfLine(store, order, line);
                if (row) {
                    change(StockField(*row, "id"), held(*row), quantity, lineId);
                    continue;
                }
                // Lines of one row not made yet go to the one row (MoveStockRows makes it once).
                plan.push_back({{}, NewStockRowOf(order, line, time), quantity, lineId});
                continue;
            }
            if (move == StockMoveKind::UndoIn || move == StockMoveKind::UndoOut) {
                // Only what the step itself moved is moved back.
                const std::string taken = StockField(line, MovesNoteOf(move == StockMoveKind::UndoIn));
                size_t at = 0;
                while (at < taken.size()) {
                    const size_t end = std::min(taken.find(';', at), taken.size());
                    const std::string part = taken.substr(at, end - at);
                    at = end + 1;
                    const size_t colon = part.find(':');
                    if (colon == std::string::npos)
                        continue;
                    const std::string rowId = part.substr(0, colon);
                    const INT64 amount = StockQuantity(part.substr(colon + 1));
                    const std::optional<StockRecord> row = store.Find(kStockRecords, rowId);
                    if (!row)
                        continue;
                    const INT64 now = held(*row);
                    if (move == StockMoveKind::UndoIn && now < amount)
                        return FakeRecordStore::Refusal("1", StockUtf8Text(u8"商品") +
                                                                 StockField(line, "number") +
                                                                 StockUtf8Text(u8"已有出库，不能取消入库"));
                    change(rowId, now, move == StockMoveKind::UndoIn ? -amount : amount, lineId);
                }
                continue;
            }
            // Stock-out: the chosen row, or the matching rows oldest first.
            const std::string chosen = StockField(line, "wms_goods_stock_id");
            if (IsStockOrderId(chosen)) {
                const std::optional<StockRecord> row = store.Find(kStockRecords, chosen);
                if (!row)
                    return FakeRecordStore::UnknownRecord(kStockRecords, chosen);
                if (held(*row) < quantity)
                    return StockShortage(line, held(*row), quantity);
                change(chosen, held(*row), -quantity, lineId);
                continue;
            }
            INT64 rest = quantity;
            INT64 available = 0;
            for (const StockRecord& row : StockRowsFor(store, order, line))
                available += std::max<INT64>(held(row), 0);
            if (available < quantity)
                return StockShortage(line, available, quantity);
            for (const StockRecord& row : StockRowsFor(store, order, line)) {
                const INT64 take = std::min(rest, held(row));
                if (take <= 0)
                    continue;
                change(StockField(row, "id"), held(row), -take, lineId);
                rest -= take;
                if (rest == 0)
                    break;
            }
        }
    }
    return {};
}

// Carries the planned changes out and notes on each line which rows it moved, so that the
// undoing step moves them back.
void MoveStockRows(FakeRecordStore& store, StockMoveKind move, const std::vector<PlannedStockChange>& plan)
{
    std::map<std::string, std::string> madeRows; // key of a made row -> its id
    std::map<std::string, std::string> moves;    // line id -> "row:quantity;..."
    std::map<std::string, std::string> shelved;  // line id -> "row:quantity;..." the shelf moved
    for (const PlannedStockChange& change : plan) {
        if (change.confirmed > 0) {
            std::string& noted = shelved[change.lineId];
            noted += (noted.empty() ? "" : ";") + change.rowId + ":" + StockQuantityText(change.confirmed);
            continue;
        }
        std::string rowId = change.rowId;
        if (rowId.empty()) {
            const std::string key =
                StockField(change.newRow, "customer_id") + "|" + StockField(change.newRow, "warehouse_id") +
                "|" + StockField(change.newRow, "number") + "|" + StockField(change.newRow, "batch") + "|" +
                StockField(change.newRow, "warehouse_location_code");
            if (madeRows.count(key) == 0) {
                CAPPParamItem node;
                for (const auto& [field, value] : change.newRow)
                    node.AddChild(field, value);
                madeRows[key] = store.Insert(kStockRecords, node)->at("id");
            }
            rowId = madeRows[key];
        }
        const StockRecord row = *store.Find(kStockRecords, rowId);
        const INT64 stock = StockQuantity(StockField(row, "stock")) + change.delta;
        const INT64 hold = StockQuantity(StockField(row, "hold_stock"));
        (void)store.Update(kStockRecords, rowId,
                           StockRecord{{"stock", StockQuantityText(stock)},
                                       {"valid_stock", StockQuantityText(stock - hold)}});
        std::string& noted = moves[change.lineId];
        noted += (noted.empty() ? "" : ";") + rowId + ":" +
                 StockQuantityText(change.delta < 0 ? -change.delta : change.delta);
    }
    const bool doing = move == StockMoveKind::In || move == StockMoveKind::Out;
    const bool in = move == StockMoveKind::In || move == StockMoveKind::UndoIn;
    for (const auto& [lineId, noted] : moves)
        (void)store.Update(kStockOrderLineRecords, lineId,
                           StockRecord{{MovesNoteOf(in), doing ? noted : std::string()}});
    for (const auto& [lineId, noted] : shelved)
        (void)store.Update(kStockOrderLineRecords, lineId, StockRecord{{ShelvedNoteOf(in), noted}});
}

// The stock page's line records of the orders a step stocked in or out: one for each stock row
// a line moved or confirmed, with the row's batch, location and the stock left on it; the
// undoing step takes them away again, and the notes of what the shelf had moved with them.
void RecordStockLines(FakeRecordStore& store, StockMoveKind move, const StoreTable& orders,
                      const std::vector<std::string>& ids, const std::string& time)
{
    const bool in = move == StockMoveKind::In || move == StockMoveKind::UndoIn;
    const StoreTable& records = in ? kStockInLineRecords : kStockOutLineRecords;
    for (const std::string& id : ids) {
        if (move == StockMoveKind::UndoIn || move == StockMoveKind::UndoOut) {
            for (const StockRecord& record : store.Query(records, {{"wms_order_id", {id}}}))
                (void)store.Remove(records, record.at("id"));
            for (const StockRecord& line : StockOrderLines(store, id))
                if (!StockField(line, ShelvedNoteOf(in)).empty())
                    (void)store.Update(kStockOrderLineRecords, StockField(line, "id"),
                                       StockRecord{{ShelvedNoteOf(in), std::string()}});
            continue;
        }
        const StockRecord order = *store.Find(orders, id);
        const std::vector<StockRecord> lines = StockOrderLines(store, id);
        // The stock page's order form shows each record with its order's totals.
        INT64 total = 0;
        for (const StockRecord& line : lines)
            total += StockQuantity(StockField(line, "quantity"));
        for (const StockRecord& line : lines) {
            const std::string moved = StockField(line, ShelvedNoteOf(in)) +
                                      (StockField(line, ShelvedNoteOf(in)).empty() ? "" : ";") +
                                      StockField(line, MovesNoteOf(in));
            size_t at = 0;
            while (at < moved.size()) {
                const size_t end = std::min(moved.find(';', at), moved.size());
                const std::string part = moved.substr(at, end - at);
                at = end + 1;
                const size_t colon = part.find(':');
                const std::optional<StockRecord> row = colon == std::string::npos
                                                           ? std::nullopt
                                                           : store.Find(kStockRecords, part.substr(0, colon));
                if (!row)
                    continue;
                CAPPParamItem record;
                for (const char* field : {"customer_id", "customer_name", "warehouse_id", "warehouse_name",
                                          "note_number", "making_time", "bill_type", "department_id"})
                    record.AddChild(field, StockField(order, field));
                for (const char* field : {"number", "name", "spec", "unit", "stock_meter", "pallet_number",
                                          "production_date", "expiry_date"})
                    record.AddChild(field, StockField(line, field));
                record.AddChild("batch", StockField(*row, "batch"));
                record.AddChild("warehouse_location_code", StockField(*row, "warehouse_location_code"));
                const std::string quantity = part.substr(colon + 1);
                record.AddChild("quantity", quantity);
                record.AddChild(in ? "quantity_in" : "quantity_out", quantity);
                record.AddChild("rest_stock", StockField(*row, "stock"));
                record.AddChild("total_quantity", StockQuantityText(total));
                record.AddChild("order_type", in ? "in" : "out");
                record.AddChild("wms_order_state", "done");
                record.AddChild(in ? "in_time" : "out_time", time);
                record.AddChild("op_time", time);
                record.AddChild("created_time", time);
                record.AddChild("wms_order_id", id);
                record.AddChild("wms_order_goods_list_id", StockField(line, "id"));
                (void)store.Insert(records, record);
            }
        }
    }
}

// A life-cycle step of the orders the request names, with the stock it moves: refused as a
// whole (an unknown order, an order out of order, too little stock) or done as a whole.
std::string StockOrderStep(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const StoreTable& orders = *step.table;
    const std::vector<std::string> ids = StockOrderIds(params);
    if (ids.empty() || std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return id.empty(); }))
        return FakeRecordStore::MissingField(orders, "id");
    for (const std::string& id : ids) {
        const std::optional<StockRecord> order = store.Find(orders, id);
        if (!order)
            return FakeRecordStore::UnknownRecord(orders, id);
        // Stock is a customer's in a warehouse: an order without them moves none.
        if (StockMoveOf(step.path) != StockMoveKind::None)
            for (const char* field : {"customer_id", "warehouse_id"})
                if (StockField(*order, field).empty())
                    return FakeRecordStore::MissingField(orders, field);
        const std::string state = StockField(*order, orders.stateField);
        if (std::none_of(step.from.begin(), step.from.end(), [&](const char* from) { return state == from; }))
            return FakeRecordStore::OutOfOrder(orders, StockField(*order, "note_number"));
    }
    const StockMoveKind move = StockMoveOf(step.path);
    // The time sent is the time of the step; a time left empty, or none (the list's batch
    // stock-in), is the time of the request.
    CAPPParamItem stamped;
    stamped.CopyFrom(&params);
    std::vector<CAPPParamItem*> sent;
    if (CAPPParamItem* items = stamped.FindChild("items"); items != nullptr && !items->children.empty())
        for (const auto& item : items->children)
            sent.push_back(item.get());
    else
        sent.push_back(&stamped);
    std::string time;
    for (CAPPParamItem* item : sent)
        for (const auto& [field, rule] : step.sets) {
            const std::string from = rule;
            if (from.rfind("$sent:", 0) != 0 || item->children.empty())
                continue;
            if (item->GetChildValue(from.substr(6)).empty())
                item->SetChildValue(from.substr(6), store_replies::NowText());
            if (time.empty())
                time = item->GetChildValue(from.substr(6));
        }
    if (time.empty())
        time = store_replies::NowText();
    std::vector<PlannedStockChange> plan;
    if (move != StockMoveKind::None)
        if (std::string refusal = PlanStockMoves(store, move, orders, ids, time, plan); !refusal.empty())
            return refusal;
    const std::string reply = store.Apply(step, stamped);
    CAPPParamItem answered;
    (void)ParseJsonText(&answered, reply.c_str(), static_cast<int>(reply.size()));
    if (answered.GetChildValue("code") != "0")
        return reply;
    MoveStockRows(store, move, plan);
    if (move != StockMoveKind::None)
        RecordStockLines(store, move, orders, ids, time);
    // The rows come back whole, so that a list or an editor shows the order as it stands now.
    CAPPParamItem whole;
    whole.AddChild("code", "0");
    whole.AddChild("msg", "ok");
    CAPPParamItem* items = whole.AddArray("items");
    for (const std::string& id : ids)
        store.WriteRecord(*store.Find(orders, id), *items->AddObject("item"));
    return whole.ToJson();
}

std::mutex g_stockOrderMutex;

} // namespace

std::string CompleteStockInOrders(FakeService& service, const std::vector<std::string>& ids)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    for (const std::string& id : ids)
        items->AddObject("item")->AddChild("id", id);
    std::lock_guard<std::mutex> lock(g_stockOrderMutex);
    return StockOrderStep(service.RecordStore(), kCompleteStockIn, params);
}

std::string StockOrderAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    // One step at a time: a step plans on the stock as it stands and then moves it.
    std::lock_guard<std::mutex> lock(g_stockOrderMutex);
    if (const StoreStep* step = FakeRecordStore::StepOf(kStockOrderSteps, path))
        return StockOrderStep(store, *step, params);
    if (path == "/api/v1/wms/order/fee/query")
        return ListOrderFees(store, params);
    const StoreTable* orders = StockOrdersOf(path);
    if (orders == nullptr)
        return {};
    const std::string kind = orders == &kStockInOrderRecords ? "in" : "out";
    if (path == "/api/v1/wms/" + kind + "/query")
        return ListStockOrders(store, *orders, params);
    if (path == "/api/v1/wms/" + kind + "/insert" || path == "/api/v1/wms/" + kind + "/update")
        return SaveStockOrder(store, *orders, params, path.ends_with("/insert"));
    // The stock page asks for the lines of every order: the stock records answer it.
    if (path == "/api/v1/wms/" + kind + "/list/query" && !params.GetChildValue("wms_order_id").empty())
        return store.ListReply(
            kStockOrderLineRecords,
            {{"wms_order_id", {params.GetChildValue("wms_order_id")}}, {"is_deleted", {"", "0"}}},
            StockOrderNumber(params, "offset"), StockOrderNumber(params, "rows"));
    if (path == "/api/v1/wms/" + kind + "/list/delete")
        return DeleteStockOrderLines(store, params);
    return {};
}
