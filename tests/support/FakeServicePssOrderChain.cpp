// The purchase-sales-stock orders' chain (FakeServicePssOrderChain.h): orders kept in the record
// store with their lines nested, their steps as data, their stock moves against the stock rows.

#include "tests/support/FakeServicePssOrderChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace
{

// The stand-in's texts are UTF-8, whatever the narrow literals of this file are compiled to.
const char* OrderU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The same answer serves the fixed paths in Answer and the table-driven ones in Step.
const char* const kRightRefusal = OrderU8(u8R"({"code":"403","msg":"您没有该操作的权限"})");

} // namespace

// One step of an order's life cycle: the field it moves and the moves it allows.
struct PssOrderStep {
    // The path is the key Step searches by, so it has to be unique within a side's list: the first
    // match is taken.
    const char* path;
    const char* right;
    // In both tables this is pss_state, is_verified or is_invalid. Step reads the old value from
    // this field and writes the new one back to it, leaving the order's other fields out of the
    // update.
    const char* field;
    // Accepted value -> new value pairs, "|"-separated: "1>2"; "*" accepts any.
    const char* moves;
    // The stock the step gives back: the reverse of the side's stock move, or none.
    bool reversesStock = false;
};

// All that differs between purchase and sales is held here, so that one set of PssOrderChain
// methods serves both. The two tables below fill it by position: a field added in the middle
// shifts each value after it, and many neighbours share a type, so the compiler may not notice.
struct PssOrderSide {
    const StoreTable* orders;
    // The name of the nested line list, used both to read it from a request and to find it in the
    // stored order.
    const char* linesNode;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    const char* deleteLinesPath;
    const char* deletePath;
    const char* stockPath;
    const char* newRight;
    // This right also guards the removal of single lines, since that is a change to the order.
    const char* updateRight;
    const char* deleteRight;
    const char* stockRight;
    const char* orderType; // what a new order is stamped with; null: as sent
    // A floor for line numbers: NextLineId starts one below it, so the first line ever numbered
    // gets exactly this value.
    int firstLineId;
    // The stock move: +1 puts the lines into stock, -1 takes them out.
    int stockSign;
    // Read from each posted item as the time of the move, and written to the order under the same
    // name.
    const char* stockTimeField;
    // The taking-back step must accept this state as its starting value, as "4>3" does for
    // purchases and "5>3" for sales; otherwise a stocked order could not be taken back.
    const char* stockedState;
    const char* stockRefusal;  // the order may not move stock in its state
    const char* lockedRefusal; // the order may no longer be changed
    const char* shortRefusal;  // "库存不足" after the goods' number
    std::vector<const char*> lockedStates;
    std::vector<PssOrderStep> steps;
};

// The state runs 1, 2, 3 by submitting and approving, then 4 by the stock-in, and each of these
// moves has a step back. Stock accepts states 3 and 6, the two that "4>3|7>6" leads to, so an
// order taken back can be stocked in again. Only the address of the record table is stored, so it
// does not matter which of the two objects is initialised first.
const PssOrderSide kPssPurchaseSide = {
    &kPssPurchaseOrderRecords,
    "PSS_P_ORDER_GOODS_LIST",
    "/api/queryPSSPOrder",
    "/api/insertPSSPOrder",
    "/api/updatePSSPOrder",
    "/api/deletePSSPOrderGoodsList",
    "/api/deletePSSPOrder",
    "/api/inPSSPOrder",
    "pss_p_order_new",
    "pss_p_order_update",
    "pss_p_order_delete",
    "pss_p_order_in",
    nullptr,
    63001,
    +1,
    "in_time",
    "4",
    OrderU8(u8"该订单当前状态不能入库"),
    OrderU8(u8"订单已审核或已入库，不能修改"),
    OrderU8(u8"库存不足，不能取消入库"),
    {"4", "7"},
    {
        {"/api/submitPSSPOrder", "pss_p_order_submit", "pss_state", "1>2"},
        {"/api/unsubmitPSSPOrder", "pss_p_order_unsubmit", "pss_state", "2>1"},
        {"/api/approvePSSPOrder", "pss_p_order_approve", "pss_state", "2>3"},
        {"/api/unapprovePSSPOrder", "pss_p_order_unapprove", "pss_state", "3>2"},
        {"/api/uninPSSPOrder", "pss_p_order_unin", "pss_state", "4>3|7>6", true},
        {"/api/verifyPSSPOrder", "pss_p_order_verify", "is_verified", "*>1"},
        {"/api/unverifyPSSPOrder", "pss_p_order_unverify", "is_verified", "*>0"},
        {"/api/invalidPSSPOrder", "pss_p_order_invalid", "is_invalid", "*>1"},
    },
};

// The same life cycle with the goods going out: the sign is -1, the stocked state is 5 instead of
// 4, and new orders are stamped "sales" whatever the request says.
const PssOrderSide kPssSalesSide = {
    &kPssSalesOrderRecords,
    "PSS_S_ORDER_GOODS_LIST",
    "/api/queryPSSSOrder",
    "/api/insertPSSSOrder",
    "/api/updatePSSSOrder",
    "/api/deletePSSSOrderGoodsList",
    "/api/deletePSSSOrder",
    "/api/outPSSSOrder",
    "pss_s_order_new",
    "pss_s_order_update",
    "pss_s_order_delete",
    "pss_s_order_out",
    "sales",
    83011,
    -1,
    "out_time",
    "5",
    OrderU8(u8"该订单未审批，不能出库"),
    OrderU8(u8"订单已审核或已出库，不能修改"),
    OrderU8(u8"库存不足，不能出库"),
    {"5", "7"},
    {
        {"/api/submitPSSSOrder", "pss_s_order_submit", "pss_state", "1>2"},
        {"/api/unsubmitPSSSOrder", "pss_s_order_unsubmit", "pss_state", "2>1"},
        {"/api/approvePSSSOrder", "pss_s_order_approve", "pss_state", "2>3"},
        {"/api/unapprovePSSSOrder", "pss_s_order_unapprove", "pss_state", "3>2"},
        {"/api/unoutPSSSOrder", "pss_s_order_unout", "pss_state", "5>3|7>6", true},
        {"/api/verifyPSSSOrder", "pss_s_order_verify", "is_verified", "*>1"},
        {"/api/unverifyPSSSOrder", "pss_s_order_unverify", "is_verified", "*>0"},
        {"/api/invalidPSSSOrder", "pss_s_order_invalid", "is_invalid", "*>1"},
    },
};

namespace
{

using Row = PssOrderChain::Row;

using store_replies::Field;
using store_replies::NumberOf;

// Containers are skipped by type as well as by having children, so an empty line list does not
// turn into a plain field with an empty value. If a name occurs twice, the later value wins.
Row OrderPlainFields(const CAPPParamItem& node)
{
    Row row;
    for (const auto& field : node.children)
        if (field->children.empty() && field->type != "array" && field->type != "object" &&
            field->type != "list" && field->type != "table")
            row[field->name] = field->value;
    return row;
}

void WriteRow(const Row& row, CAPPParamItem& node)
{
    for (const auto& [field, value] : row)
        node.SetChildValue(field, value);
}

// The new value of the field for an order holding the value, or empty when the step refuses it.
std::string StepResult(const PssOrderStep& step, const std::string& value)
{
    // With "4>3|7>6" and the value "7", the first pair does not match, the search goes on behind
    // the bar, and "7>6" gives "6". The value "5" matches neither pair and gives an empty text.
    const std::string moves = step.moves;
    size_t start = 0;
    while (start <= moves.size()) {
        // The last pair has no bar after it, so find gives npos and min turns that into the
        // length. Start then becomes length + 1, which ends the loop.
        const size_t end = std::min(moves.find('|', start), moves.size());
        const std::string move = moves.substr(start, end - start);
        const size_t arrow = move.find('>');
        const std::string from = move.substr(0, arrow);
        // The star also matches an empty value, so a verify step works on an order whose flag was
        // never set.
        if (from == "*" || from == value)
            return move.substr(arrow + 1);
        start = end + 1;
    }
    // Callers read an empty text as a refusal, so a table must not hold a move whose new value is
    // empty.
    return {};
}

// A verified or invalidated order, or one in a state the side locks, may no longer change.
bool Locked(const PssOrderSide& side, const Row& order)
{
    // State 3 is in neither side's locked list, so approval alone does not lock an order. The
    // stock move does, through state 4 for purchases and 5 for sales.
    const std::string state = Field(order, "pss_state");
    return Field(order, "is_verified") == "1" || Field(order, "is_invalid") == "1" ||
           std::any_of(side.lockedStates.begin(), side.lockedStates.end(),
                       [&](const char* locked) { return state == locked; });
}

// A quantity as the stock rows hold it: no trailing zeros.
std::string StockText(INT64 value)
{
    std::string text = FixedToString(value, 6);
    // The test for a point protects whole numbers: without it "100" would be cut to "1". With a
    // point, "12.500000" becomes "12.5", and "12.000000" becomes "12." and then loses the point
    // too.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

// What a line moves: the quantity received or sold, or the quantity planned while none is given.
INT64 LineQuantity(const Row& line)
{
    // Only an empty quantity falls back to the planned one. A quantity of "0" counts as given, and
    // the line then moves nothing.
    const std::string quantity = Field(line, "quantity");
    return stock_quantities::Value(quantity.empty() ? Field(line, "p_quantity") : quantity);
}

// The stock moves of a request, worked out whole before any row is written.
struct StockPlan {
    // A stored row as first read for this request. The stock changes line by line while the plan
    // is made; the hold stays as read and is needed only to work out valid_stock at the end.
    struct Held {
        std::string id;
        INT64 stock;
        INT64 hold;
    };
    std::map<std::string, Held> rows;               // by row key
    std::map<std::string, Row> made;                // new rows by key, with their stock
    std::vector<std::vector<std::string>> lineRows; // per order, per line: the key of its row ("" none)
};

// Rows still to be made get keys that begin with "new:", so the prefix keeps the two kinds apart
// where their keys meet, in lineRows and in the map CommitStock returns.
std::string HeldKey(const std::string& id)
{
    return "row:" + id;
}

// The row a line names: one of the purchase-sales-stock rows 库存管理 lists (a warehouse row is
// another book's, never this side's to move).
std::optional<StockPlan::Held> NamedRow(FakeRecordStore& store, const std::string& id)
{
    if (const std::optional<FakeRecordStore::Record> row = store.Find(kPssStockRecords, id))
        return StockPlan::Held{id, stock_quantities::Value(Field(*row, "stock")),
                               stock_quantities::Value(Field(*row, "hold_stock"))};
    return std::nullopt;
}

} // namespace

PssOrderChain::PssOrderChain(FakeService& service, const PssOrderSide& side)
    : m_service(service), m_side(side)
{
}

// Rights are checked before the request's content is looked at, so an account without the right
// gets the 403 even for an empty request. Queries ask for no right. A path that is none of the
// side's fixed ones goes on to Step, which answers with an empty text if it does not know it
// either.
std::string PssOrderChain::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == m_side.queryPath)
        return Query(params);
    if (path == m_side.insertPath || path == m_side.updatePath) {
        const bool insert = path == m_side.insertPath;
        if (m_service.RightWithheld(insert ? m_side.newRight : m_side.updateRight))
            return kRightRefusal;
        return Save(params, insert);
    }
    if (path == m_side.deleteLinesPath) {
        if (m_service.RightWithheld(m_side.updateRight))
            return kRightRefusal;
        return DeleteLines(params);
    }
    if (path == m_side.deletePath) {
        if (m_service.RightWithheld(m_side.deleteRight))
            return kRightRefusal;
        return DeleteOrders(params);
    }
    if (path == m_side.stockPath) {
        if (m_service.RightWithheld(m_side.stockRight))
            return kRightRefusal;
        return Stock(params);
    }
    return Step(path, params);
}

PssOrderChain::Row PssOrderChain::Order(const std::string& id) const
{
    // An unknown id gives an empty row. Stock, Step and DeleteOrders rely on this and treat an
    // empty order as one that does not exist.
    const std::optional<FakeRecordStore::Record> held = m_service.RecordStore().Find(*m_side.orders, id);
    if (!held)
        return {};
    CAPPParamItem node;
    m_service.RecordStore().WriteRecord(*held, node);
    return OrderPlainFields(node);
}

std::vector<PssOrderChain::Row> PssOrderChain::Lines(const std::string& orderId) const
{
    std::vector<Row> lines;
    const std::optional<FakeRecordStore::Record> held = m_service.RecordStore().Find(*m_side.orders, orderId);
    if (!held)
        return lines;
    CAPPParamItem node;
    m_service.RecordStore().WriteRecord(*held, node);
    // An unknown order and an order without a line list both give an empty result here; a caller
    // that must tell them apart has to ask Order as well.
    if (const CAPPParamItem* list = node.FindChild(m_side.linesNode))
        for (const auto& line : list->children)
            lines.push_back(OrderPlainFields(*line));
    return lines;
}

std::vector<PssOrderChain::Row> PssOrderChain::OrdersWhere(const std::string& field,
                                                           const std::string& value) const
{
    std::vector<Row> found;
    // The rows hold the orders' plain fields only. The nested lines are dropped by
    // OrderPlainFields and have to be fetched with Lines.
    for (const FakeRecordStore::Record& held :
         m_service.RecordStore().Query(*m_side.orders, {{field, {value}}})) {
        CAPPParamItem node;
        m_service.RecordStore().WriteRecord(held, node);
        found.push_back(OrderPlainFields(node));
    }
    return found;
}

std::vector<std::pair<PssOrderChain::Row, std::vector<PssOrderChain::Row>>>
PssOrderChain::OrdersIn(const std::vector<std::string>& states) const
{
    std::vector<std::pair<Row, std::vector<Row>>> found;
    // The query only finds the orders. Order and Lines then look each one up again by its id to
    // split it into plain fields and lines.
    for (const FakeRecordStore::Record& held :
         m_service.RecordStore().Query(*m_side.orders, {{"pss_state", states}}))
        found.emplace_back(Order(Field(held, "id")), Lines(Field(held, "id")));
    return found;
}

std::string PssOrderChain::OrderReply(const std::string& id) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // An unknown id is not an error here: the reply has code 0, no items and counts of 0. Save and
    // Stock also answer through this after writing, so they show the order as it was stored.
    const std::optional<FakeRecordStore::Record> held = m_service.RecordStore().Find(*m_side.orders, id);
    if (held) {
        CAPPParamItem* item = items->AddObject("item");
        m_service.RecordStore().WriteRecord(*held, *item);
        // An order stored without lines still gets an empty list, so a reader finds the node in
        // the reply of a single order in either case.
        if (item->FindChild(m_side.linesNode) == nullptr)
            (void)item->AddArray(m_side.linesNode);
    }
    const char* count = held ? "1" : "0";
    reply.AddChild("offset", "0");
    reply.AddChild("rows", count);
    reply.AddChild("total", count);
    return reply.ToJson();
}

std::string PssOrderChain::Query(const CAPPParamItem& params) const
{
    // An id answers at once with that one order and its lines, and the other filters are not
    // looked at. The search below lists plain fields without lines.
    const std::string id = params.GetChildValue("id");
    if (!id.empty())
        return OrderReply(id);
    const std::string state = params.GetChildValue("pss_state");
    std::vector<FakeRecordStore::Condition> where;
    if (!state.empty())
        where.push_back({"pss_state", {state}});
    // The number and the supplier are searched for within the field.
    const auto contains = [&](const Row& order, const char* field) {
        // A filter that was not sent lets each order through. Otherwise the match is a
        // case-sensitive part of the field, so "02" finds an order number holding "02" anywhere.
        const std::string wanted = params.GetChildValue(field);
        return wanted.empty() || Field(order, field).find(wanted) != std::string::npos;
    };
    // All matches are gathered before the page is cut, because total has to count them all and the
    // text filters run here and not in the store.
    std::vector<Row> kept;
    for (const FakeRecordStore::Record& held : m_service.RecordStore().Query(*m_side.orders, where)) {
        CAPPParamItem node;
        m_service.RecordStore().WriteRecord(held, node);
        Row order = OrderPlainFields(node);
        if (contains(order, "order_number") && contains(order, "supplier_name"))
            kept.push_back(std::move(order));
    }
    // A negative offset becomes 0, and a page size that is not above 0 becomes 40. With 45
    // matches, offset 40 and 40 rows, the loop lists 5 and the reply says rows 5, total 45. An
    // offset past the end lists nothing but still gives the total.
    const int offset = std::max(0, NumberOf(params, "offset"));
    const int rows = NumberOf(params, "rows") > 0 ? NumberOf(params, "rows") : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int listed = 0;
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && listed < rows; ++n, ++listed)
        WriteRow(kept[n], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(listed));
    reply.AddChild("total", std::to_string(kept.size()));
    return reply.ToJson();
}

std::string PssOrderChain::NextLineId() const
{
    // The lines of all the side's orders are searched, since DeleteLines finds a line by its
    // number alone and needs numbers unique across orders. With no lines on the purchase side,
    // 63000 + 1 gives 63001. A line id that is not a number reads as 0 and does not raise the
    // highest.
    long long highest = m_side.firstLineId - 1;
    for (const FakeRecordStore::Record& held : m_service.RecordStore().Query(*m_side.orders, {}))
        for (const Row& line : Lines(Field(held, "id")))
            highest = std::max(highest, std::atoll(Field(line, "id").c_str()));
    return std::to_string(highest + 1);
}

std::string PssOrderChain::Save(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return OrderU8(u8R"({"code":"400","msg":"没有要保存的订单"})");
    // One request saves one order: only the first item is read.
    const CAPPParamItem& posted = *items->children.front();
    FakeRecordStore& store = m_service.RecordStore();
    Row fields = OrderPlainFields(posted);
    std::vector<Row> lines;
    if (!insert) {
        const std::optional<FakeRecordStore::Record> held = store.Find(*m_side.orders, Field(fields, "id"));
        if (!held)
            return FakeRecordStore::UnknownRecord(*m_side.orders, Field(fields, "id"));
        if (Locked(m_side, Order(Field(fields, "id"))))
            return FakeRecordStore::Refusal("409", m_side.lockedRefusal);
        // The stored lines are the starting point and the sent ones are merged into them. A line
        // missing from the request therefore stays on the order; removing it takes DeleteLines.
        lines = Lines(Field(fields, "id"));
        // The number, the state and the stock times are the service's own: a save keeps them.
        for (const char* own : {"order_number", "io_number", "pss_state", "is_verified", "is_invalid",
                                "in_time", "out_time", "created_time"})
            fields.erase(own);
    }
    // When the request has no line list at all, an update keeps the stored lines as they are and a
    // new order starts with none.
    if (const CAPPParamItem* sent = posted.FindChild(m_side.linesNode)) {
        // The number is asked for once and then counted up here. The new lines are not stored yet,
        // so asking again would return the same number for each. If the highest is 63007, two new
        // lines get 63008 and 63009.
        long long nextLine = std::atoll(NextLineId().c_str());
        for (const auto& node : sent->children) {
            Row line = OrderPlainFields(*node);
            // A blank line (no goods) is not a line of the order.
            if (Field(line, "number").empty())
                continue;
            const std::string lineId = Field(line, "id");
            // An empty id must not match anything, so a line without one is always taken as new.
            const auto kept = std::find_if(lines.begin(), lines.end(), [&](const Row& held) {
                return !lineId.empty() && Field(held, "id") == lineId;
            });
            if (kept != lines.end()) {
                // Only the sent fields are overwritten. Others keep their stored value, such as
                // the pss_goods_stock_id that Stock left on the line.
                for (const auto& [field, value] : line)
                    (*kept)[field] = value;
                continue;
            }
            // An id that matched no line of this order is replaced by a fresh number, so a request
            // cannot bring in a number of its own.
            line["id"] = std::to_string(nextLine++);
            lines.push_back(std::move(line));
        }
    }
    // The record carries the complete line list, merged and untouched lines together, because the
    // list is written as one field of the order.
    CAPPParamItem record;
    WriteRow(fields, record);
    CAPPParamItem* list = record.AddArray(m_side.linesNode);
    for (const Row& line : lines)
        WriteRow(line, *list->AddObject("item"));
    if (!insert) {
        (void)store.Update(*m_side.orders, Field(fields, "id"), record);
        return OrderReply(Field(fields, "id"));
    }
    // These values are set after the posted fields were copied in, so they override whatever the
    // request sent for them.
    record.SetChildValue("created_time", store_replies::NowText());
    record.SetChildValue("is_verified", "0");
    record.SetChildValue("is_invalid", "0");
    if (m_side.orderType != nullptr)
        record.SetChildValue("order_type", m_side.orderType);
    // Numbers and stock times sent with a new order are dropped. The times are written later by
    // Stock.
    for (const char* own : {"order_number", "io_number", "in_time", "out_time"})
        record.RemoveChildren(own);
    std::string refusal;
    const std::optional<FakeRecordStore::Record> stored = store.Insert(*m_side.orders, record, &refusal);
    if (!stored)
        return refusal;
    // The order number is known only from the stored record, so copying it to io_number needs this
    // second write after the insert.
    const std::string id = Field(*stored, "id");
    (void)store.Update(*m_side.orders, id,
                       FakeRecordStore::Record{{"io_number", Field(*stored, "order_number")}});
    return OrderReply(id);
}

std::string PssOrderChain::DeleteLines(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return OrderU8(u8R"({"code":"400","msg":"没有选择货物"})");
    FakeRecordStore& store = m_service.RecordStore();
    // Each line is found on its order, and its order may still change, before any goes.
    std::map<std::string, std::vector<Row>> kept; // by order id
    // This loop only works on copies in kept. A refusal at any item returns before the first
    // write, so the request removes all of its lines or none.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        bool found = false;
        // The request names lines and not their orders, so the side's orders are searched until
        // one holds the line.
        for (const FakeRecordStore::Record& held : store.Query(*m_side.orders, {})) {
            const std::string orderId = Field(held, "id");
            // When an earlier item already took a line from this order, the working copy is used.
            // Starting from the stored lines again would bring that earlier line back. It also
            // means that the same id sent twice is not found the second time, and the whole
            // request is refused.
            std::vector<Row> lines = kept.count(orderId) ? kept[orderId] : Lines(orderId);
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const Row& row) {
                return !id.empty() && Field(row, "id") == id;
            });
            if (line == lines.end())
                continue;
            // The lock is tested only on the order that holds the line; other locked orders passed
            // on the way do not matter.
            if (Locked(m_side, Order(orderId)))
                return FakeRecordStore::Refusal("409", m_side.lockedRefusal);
            lines.erase(line);
            kept[orderId] = std::move(lines);
            found = true;
            break;
        }
        if (!found)
            return FakeRecordStore::UnknownRecord(*m_side.orders, id);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children)
        WriteRow({{"id", item->GetChildValue("id")}, {"is_deleted", "1"}}, *removed->AddObject("item"));
    // Each touched order is written once, with the lines that remain, even when several of its
    // lines went. If none remain, an empty list is written.
    for (const auto& [orderId, lines] : kept) {
        CAPPParamItem record;
        CAPPParamItem* list = record.AddArray(m_side.linesNode);
        for (const Row& line : lines)
            WriteRow(line, *list->AddObject("item"));
        (void)store.Update(*m_side.orders, orderId, record);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string PssOrderChain::DeleteOrders(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return OrderU8(u8R"({"code":"400","msg":"没有选择订单"})");
    FakeRecordStore& store = m_service.RecordStore();
    // Only invalidated orders may go, all or none.
    for (const auto& item : items->children) {
        // This first loop only checks. The removal loop below starts once each posted order is
        // known to exist and to be invalidated, and its refusal names the order by number, not by
        // id.
        const std::string id = item->GetChildValue("id");
        const Row order = Order(id);
        if (order.empty())
            return FakeRecordStore::UnknownRecord(*m_side.orders, id);
        if (Field(order, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(*m_side.orders, Field(order, "order_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        (void)store.Remove(*m_side.orders, item->GetChildValue("id"));
        WriteRow({{"id", item->GetChildValue("id")}, {"is_deleted", "1"}}, *removed->AddObject("item"));
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

namespace
{

// The stock rows after each order's lines move by sign (+1 into stock, -1 out of it), or the
// refusal. A line naming no row makes one at a purchase stock-in (the order's warehouse, the
// line's goods, location and batch; a row holding those takes the line instead), is refused at a
// sales stock move, and is left at the taking back of a stock-in (an order stocked in before the
// day names no row: its goods are in the samples' rows under their own batches).
enum class UnnamedLine { Refused, MakesItsRow, Left };

// Fills the plan and only reads the store; an empty return means the plan is complete. On a
// refusal the plan may be half filled, so the caller must drop it and not commit it.
std::string PlanStock(FakeRecordStore& store, const PssOrderSide& side,
                      const std::vector<std::pair<Row, std::vector<Row>>>& orders, int sign,
                      UnnamedLine unnamed, StockPlan& plan)
{
    for (const auto& [order, lines] : orders) {
        // One list per order and one key per line, in the order given, so that Stock can find a
        // line's row by the same two indexes. The reference stays valid because the outer vector
        // grows only at the next order.
        std::vector<std::string>& keys = plan.lineRows.emplace_back();
        for (const Row& line : lines) {
            // A sale of 3 moves -3 when it goes out and +3 when it is taken back; a purchase does
            // the reverse.
            const INT64 moved = sign * LineQuantity(line);
            std::string key;
            const std::string named = Field(line, "pss_goods_stock_id");
            if (!named.empty()) {
                std::optional<StockPlan::Held> held = NamedRow(store, named);
                if (!held)
                    return FakeRecordStore::UnknownRecord(kPssStockRecords, named);
                key = HeldKey(named);
                // Emplace leaves a row that is already in the plan alone, so the stock worked out
                // by earlier lines is kept. With 10 in stock and two lines of 6 going out, the
                // first leaves 4 and the second reaches -2 and is refused.
                plan.rows.emplace(key, *held);
            } else if (unnamed == UnnamedLine::MakesItsRow) {
                // A stored row fits only if goods number, location, batch and the order's
                // warehouse all match; the limit of 1 takes the first such row.
                const std::vector<FakeRecordStore::Record> found =
                    store.Query(kPssStockRecords,
                                {{"number", {Field(line, "number")}},
                                 {"lc", {Field(line, "lc")}},
                                 {"batch", {Field(line, "batch")}},
                                 {"warehouse_id", {Field(order, "warehouse_id")}}},
                                0, 1);
                if (!found.empty()) {
                    const std::string id = Field(found.front(), "id");
                    // The key is the one a line naming this row would get, so both kinds of line
                    // add to the same running stock.
                    key = HeldKey(id);
                    plan.rows.emplace(key, *NamedRow(store, id));
                } else {
                    // The key is built from the same four fields as the search above, so a second
                    // line alike in all four, even from another order, adds to the same new row
                    // instead of making a twin.
                    key = "new:" + Field(line, "number") + "|" + Field(line, "lc") + "|" +
                          Field(line, "batch") + "|" + Field(order, "warehouse_id");
                    // Only the line that first needs the row describes it. Later lines with the
                    // same key just add their quantity, so supplier and order number come from the
                    // first order.
                    if (plan.made.count(key) == 0) {
                        Row& made = plan.made[key];
                        for (const char* field : {"pss_goods_id", "number", "name", "spec", "unit", "lc",
                                                  "batch", "production_date", "expiry_date"})
                            if (!Field(line, field).empty())
                                made[field] = Field(line, field);
                        made["warehouse_location_code"] = Field(line, "lc");
                        for (const char* field : {"supplier_id", "supplier_name", "warehouse_id",
                                                  "warehouse_name", "order_number"})
                            made[field] = Field(order, field);
                        // The row starts at zero and the common step below adds the quantity, for
                        // this first line too.
                        made["stock"] = "0";
                    }
                }
            } else if (unnamed == UnnamedLine::Refused) {
                return FakeRecordStore::MissingField(kPssStockRecords, "pss_goods_stock_id");
            }
            // The key is stored even when empty, as for a line that is left alone. Skipping it
            // would shift the keys of the lines after it.
            keys.push_back(key);
            if (key.empty())
                continue;
            // A new row keeps its running stock as text, because it is written to the store as
            // plain fields. Each line reads it, adds and writes it back: "0" plus 5 gives "5", and
            // a further 2.5 gives "7.5".
            if (plan.made.count(key)) {
                const INT64 now = stock_quantities::Value(plan.made[key]["stock"]) + moved;
                plan.made[key]["stock"] = StockText(now);
                continue;
            }
            // Both branches that give a "row:" key put the row into the plan first, so at finds
            // it. The stock is tested after each line, and the refusal can name the goods of the
            // line that ran short.
            plan.rows.at(key).stock += moved;
            if (plan.rows.at(key).stock < 0)
                return FakeRecordStore::Refusal("409", OrderU8(u8"商品") + Field(line, "number") +
                                                           side.shortRefusal);
        }
    }
    return {};
}

// Writes the planned rows; the id of each row by its key, the new rows' too.
std::map<std::string, std::string> CommitStock(FakeRecordStore& store, const StockPlan& plan,
                                               const std::string& when)
{
    std::map<std::string, std::string> ids;
    // The plan holds the final stock and not a difference, so each row is written once however
    // many lines touched it. A stock of 10 with 3 on hold gives a valid_stock of 7.
    for (const auto& [key, held] : plan.rows) {
        (void)store.Update(kPssStockRecords, held.id,
                           FakeRecordStore::Record{{"stock", StockText(held.stock)},
                                                   {"valid_stock", StockText(held.stock - held.hold)}});
        ids[key] = held.id;
    }
    // Nothing is on hold in a new row, so its valid_stock equals its stock. Step passes an empty
    // time, which does no harm because taking goods back makes no new rows.
    for (const auto& [key, made] : plan.made) {
        CAPPParamItem row;
        WriteRow(made, row);
        row.SetChildValue("valid_stock", Field(made, "stock"));
        for (const char* zero : {"hold_stock", "r_stock", "is_hold", "is_init", "is_expired"})
            row.SetChildValue(zero, "0");
        row.SetChildValue("in_time", when);
        // A row the store refuses gets no entry in ids, so callers have to test for the key before
        // reading it.
        if (const std::optional<FakeRecordStore::Record> stored = store.Insert(kPssStockRecords, row))
            ids[key] = Field(*stored, "id");
    }
    return ids;
}

} // namespace

std::string PssOrderChain::Stock(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return OrderU8(u8R"({"code":"400","msg":"没有选择订单"})");
    FakeRecordStore& store = m_service.RecordStore();
    // Every order is checked, and its goods moved on paper, before any row or order is written.
    std::vector<std::pair<Row, std::vector<Row>>> orders;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const Row order = Order(id);
        if (order.empty())
            return FakeRecordStore::UnknownRecord(*m_side.orders, id);
        // Only an approved or partly moved order goes into or out of stock.
        const std::string state = Field(order, "pss_state");
        // A verified or invalidated order is refused even in state 3 or 6, because Locked looks at
        // those flags as well as at the state.
        if (Locked(m_side, order) || (state != "3" && state != "6"))
            return FakeRecordStore::Refusal("409", m_side.stockRefusal);
        orders.emplace_back(order, Lines(id));
    }
    StockPlan plan;
    // Goods coming in may need a row that does not exist yet, but goods can only go out of a row
    // the line names.
    const UnnamedLine unnamed = m_side.stockSign > 0 ? UnnamedLine::MakesItsRow : UnnamedLine::Refused;
    if (std::string refused = PlanStock(store, m_side, orders, m_side.stockSign, unnamed, plan);
        !refused.empty())
        return refused;
    // Orders has one entry per posted item, since an item that fails ends the request, so the same
    // index n fits both.
    const auto timeOf = [&](size_t n) {
        const std::string sent = items->children[n]->GetChildValue(m_side.stockTimeField);
        return sent.empty() ? store_replies::NowText() : sent;
    };
    // The stock of all orders is written in one go, so the rows made here carry the time of the
    // first order. The orders themselves get their own times below.
    const std::map<std::string, std::string> rowIds = CommitStock(store, plan, timeOf(0));
    for (size_t n = 0; n < orders.size(); ++n) {
        CAPPParamItem fields;
        fields.SetChildValue("pss_state", m_side.stockedState);
        fields.SetChildValue(m_side.stockTimeField, timeOf(n));
        // Each line keeps the row it went into, so that taking it back takes from that row.
        CAPPParamItem* list = fields.AddArray(m_side.linesNode);
        // The list is written whole, so each line is copied with all its fields and only the row's
        // id is added or replaced.
        for (size_t line = 0; line < orders[n].second.size(); ++line) {
            Row kept = orders[n].second[line];
            const std::string& key = plan.lineRows[n][line];
            // A line with no key, or one whose new row was not stored, keeps the row id it had.
            if (!key.empty() && rowIds.count(key))
                kept["pss_goods_stock_id"] = rowIds.at(key);
            WriteRow(kept, *list->AddObject("item"));
        }
        (void)store.Update(*m_side.orders, Field(orders[n].first, "id"), fields);
    }
    // One order is answered with its lines; several are listed with their plain fields only.
    if (orders.size() == 1)
        return OrderReply(Field(orders.front().first, "id"));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    // The orders are read again, since the copies in orders still hold the state from before the
    // move.
    for (const auto& [order, lines] : orders)
        WriteRow(Order(Field(order, "id")), *changed->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(orders.size()));
    reply.AddChild("total", std::to_string(orders.size()));
    return reply.ToJson();
}

std::string PssOrderChain::Step(const std::string& path, const CAPPParamItem& params)
{
    // Steps are pure data, so a new one needs only an entry in the side's table. A path found in
    // no entry gives an empty answer before any right is checked.
    const auto step = std::find_if(m_side.steps.begin(), m_side.steps.end(),
                                   [&](const PssOrderStep& candidate) { return path == candidate.path; });
    if (step == m_side.steps.end())
        return {};
    if (m_service.RightWithheld(step->right))
        return kRightRefusal;
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return OrderU8(u8R"({"code":"400","msg":"没有选择订单"})");
    FakeRecordStore& store = m_service.RecordStore();
    // Every order is checked before any moves; a stock move taken back gives its goods back.
    std::vector<std::pair<Row, std::vector<Row>>> orders;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const Row order = Order(id);
        if (order.empty())
            return FakeRecordStore::UnknownRecord(*m_side.orders, id);
        // An empty result means that the step does not start from this value: submitting with
        // "1>2" is refused for an order in state 3.
        if (StepResult(*step, Field(order, step->field)).empty())
            return OrderU8(u8R"({"code":"409","msg":"订单当前状态不能进行该操作"})");
        orders.emplace_back(order, Lines(id));
    }
    // The goods are moved back before any order changes its state. If the stock does not suffice,
    // the request ends here with both stock and orders as they were.
    if (step->reversesStock) {
        StockPlan plan;
        // A purchase line without a row is passed over, so its order can still step back without
        // moving stock for it. A sales line without a row refuses the whole request.
        const UnnamedLine unnamed = m_side.stockSign > 0 ? UnnamedLine::Left : UnnamedLine::Refused;
        // The sign is turned round: a purchase that brought in 5 now takes 5 out, and is refused
        // if fewer than 5 are left in the row.
        if (std::string refused = PlanStock(store, m_side, orders, -m_side.stockSign, unnamed, plan);
            !refused.empty())
            return refused;
        (void)CommitStock(store, plan, {});
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    // The new value is worked out again from the copy read before the step, so it is the one the
    // check above accepted. Lines are not written, so they keep their row ids and a later stock
    // move uses the same rows.
    for (const auto& [order, lines] : orders) {
        const std::string id = Field(order, "id");
        (void)store.Update(
            *m_side.orders, id,
            FakeRecordStore::Record{{step->field, StepResult(*step, Field(order, step->field))}});
        WriteRow(Order(id), *changed->AddObject("item"));
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(orders.size()));
    reply.AddChild("total", std::to_string(orders.size()));
    return reply.ToJson();
}
