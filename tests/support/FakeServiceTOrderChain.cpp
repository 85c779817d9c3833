// The dispatcher's chain on the record store. A T order saved in its editor is stored with the
// number the service gives it; 订单管理's list, its re-reads and the editor's record query read the
// stored orders, and the order actions move them as the steps below allow. 派单 (and 提货, 送货)
// save a transport whose lines carry T orders: an order is refused for a leg while a transport
// carries it there, loaded or on its way, and its leg state follows the transport, saved,
// arrived or taken back, so 订单管理 shows where each order is. 运输管理 and its lines page list and move the
// same transports and lines.
//
// Rules chosen where the program does not say (also in the closing note):
// - a transport saved from its editor is on its way ("working"), departed when it was made: the
//   editor offers 到货确认 for its lines at once, and 运输管理's 发车 is for the transports loaded
//   without one;
// - the leg a transport serves ("t_t") moves the T order's state of that leg: main haul
//   "m_state" 已装车 loaded, 在途 working, 已到达 arrived; pickup "p_state" 提货中 until 已提货;
//   delivery "d_state" 配送中 until 已送达; a cancelled or refused run, or a line taken off, leaves
//   the order's leg 待安排 again;
// - a transport of the 3PL workspace (it names a project type or an out type) carries that
//   workspace's orders, which are kept in its own book: they are not T orders of this store;
// - a T order saved without its pieces, weight and volume (the editor sends them only on its goods
//   lines) takes their sums, and its goods and package from the first line;
// - a waiting T order ("w") taken into a transport is in hand ("d");
// - a T order is deleted only once invalidated, as the page offers 删除 for invalidated rows.

#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/TOrderLegs.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceOrderTaskChain.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

const StoreTable kTOrderRecords = {
    "rz_t_order", "订单", "api_queryRZTOrder_list.json", "order_number", "TO", "tos", nullptr, {}, 88301};

const StoreTable kTransportRecords = {
    "rz_transport", "运输单", "rz_transport.json", "t_number", "YS", "t_s", "working", {}, 86101};

const StoreTable kTransportLineRecords = {"rz_transport_relate_order",
                                          "运输明细",
                                          "rz_transport_relate_order.json",
                                          nullptr,
                                          "",
                                          "t_s",
                                          "working",
                                          {"order_id"},
                                          87101};

// A named namespace: the support files are compiled in unity batches.
namespace torder_chain
{

using Record = FakeRecordStore::Record;
using Condition = FakeRecordStore::Condition;

constexpr const char* kCargoLines = "RZ_T_ORDER_CARGO_LIST";
constexpr const char* kTransportLines = "RZ_TRANSPORT_RELATE_ORDER";

int ListNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The request's conditions on the fields; "a|b" asks for either value.
std::vector<Condition> ConditionsOf(const CAPPParamItem& params, std::initializer_list<const char*> keys)
{
    std::vector<Condition> where;
    for (const char* key : keys) {
        const std::string value = params.GetChildValue(key);
        if (value.empty())
            continue;
        Condition condition{key, {}};
        size_t start = 0;
        for (size_t bar = value.find('|');; bar = value.find('|', start)) {
            condition.values.push_back(value.substr(start, bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        where.push_back(std::move(condition));
    }
    return where;
}

std::string Field(const Record& record, const char* field)
{
    const auto found = record.find(field);
    return found != record.end() ? found->second : std::string();
}

// The record as the service sends it: every field it holds, the empty ones too (a re-read
// clears what the page held of a field emptied since), and its nested lists.
void WriteWhole(FakeRecordStore& store, const Record& record, CAPPParamItem& node)
{
    store.WriteRecord(record, node);
    for (const auto& [field, value] : record)
        if (value.empty() && node.FindChild(field) == nullptr)
            node.AddChild(field, "");
}

// One page of the records meeting the conditions, as the service lists them.
std::string ListWhole(FakeRecordStore& store, const StoreTable& table, const std::vector<Condition>& where,
                      int offset, int rows)
{
    int total = 0;
    const std::vector<Record> records = store.Query(table, where, offset, rows, &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", std::to_string(offset > 0 ? offset : 0));
    reply.AddChild("rows", std::to_string(records.size()));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        WriteWhole(store, record, *items->AddObject("item"));
    return reply.ToJson();
}

// The answer holding the records, each with its nested lists.
std::string RecordsReply(FakeRecordStore& store, const std::vector<Record>& records)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(records.size()));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        WriteWhole(store, record, *items->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(records.size()));
    return reply.ToJson();
}

// ---- T orders ------------------------------------------------------------------------------

// Lines marked deleted go; the others keep their ids or get the next of their order's (the
// order's id followed by a two-digit serial), and name their order.
void NumberCargoLines(CAPPParamItem& order, const std::string& id)
{
    CAPPParamItem* lines = order.FindChild(kCargoLines);
    if (lines == nullptr)
        return;
    while (lines->RemoveChildWhere("is_deleted", "1")) {
    }
    long long next = std::atoll(id.c_str()) * 100 + 1;
    for (const auto& line : lines->children)
        next = std::max(next, std::atoll(line->GetChildValue("id").c_str()) + 1);
    for (const auto& line : lines->children) {
        if (std::atoll(line->GetChildValue("id").c_str()) <= 0)
            line->SetChildValue("id", std::to_string(next++));
        line->SetChildValue("order_id", id);
    }
}

// A quantity as the service writes it: up to three decimals, no trailing zeros.
std::string Quantity(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string written = text;
    while (written.back() == '0')
        written.pop_back();
    if (written.back() == '.')
        written.pop_back();
    return written;
}

// The editor sends the goods only as lines: the order's pieces, weight and volume are their
// sums, and its goods and package those of the first line, where the order names none.
void TotalCargo(CAPPParamItem& order)
{
    const CAPPParamItem* lines = order.FindChild(kCargoLines);
    if (lines == nullptr || lines->children.empty())
        return;
    for (const char* field : {"piece", "weight", "volume"}) {
        if (!order.GetChildValue(field).empty())
            continue;
        double sum = 0;
        for (const auto& line : lines->children)
            sum += std::atof(line->GetChildValue(field).c_str());
        order.SetChildValue(field, Quantity(sum));
    }
    for (const char* field : {"goods_name", "package_name"})
        if (order.GetChildValue(field).empty())
            order.SetChildValue(field, lines->children.front()->GetChildValue(field));
}

std::string SaveTOrders(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kTOrderRecords, "items");
    const bool insert = path == "/api/insertRZTOrder";
    // Every order is checked before any is written.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (!insert && id.empty())
            return FakeRecordStore::MissingField(kTOrderRecords, "id");
        if (!insert && !store.Find(kTOrderRecords, id))
            return FakeRecordStore::UnknownRecord(kTOrderRecords, id);
    }
    std::vector<Record> saved;
    for (const auto& item : items->children) {
        CAPPParamItem order;
        order.CopyFrom(item.get());
        order.name = "item";
        std::string id = order.GetChildValue("id");
        TotalCargo(order);
        if (insert) {
            if (order.GetChildValue("tos").empty())
                order.SetChildValue("tos", "w");
            // The service files a new order under the company of the login.
            if (order.GetChildValue("company_id").empty())
                order.SetChildValue("company_id", "1001");
            order.RemoveChildren("id");
            std::string refusal;
            const std::optional<Record> stored = store.Insert(kTOrderRecords, order, &refusal);
            if (!stored)
                return refusal;
            id = stored->at("id");
            // The goods lines take ids of the order's once it has one.
            NumberCargoLines(order, id);
            if (const CAPPParamItem* lines = order.FindChild(kCargoLines)) {
                CAPPParamItem cargo;
                cargo.AppendCopy(lines);
                (void)store.Update(kTOrderRecords, id, cargo);
            }
        } else {
            NumberCargoLines(order, id);
            // The number and state are the service's: a save does not change them.
            order.RemoveChildren("order_number");
            order.RemoveChildren("tos");
            (void)store.Update(kTOrderRecords, id, order);
        }
        saved.push_back(*store.Find(kTOrderRecords, id));
    }
    return RecordsReply(store, saved);
}

// The goods lines of a sample order, as the service keeps them: the order's goods in one line
// and a sample piece of them in a second.
void AddSampleCargo(CAPPParamItem& order)
{
    if (order.FindChild(kCargoLines) != nullptr)
        return;
    CAPPParamItem* lines = order.AddArray(kCargoLines);
    const std::string id = order.GetChildValue("id");
    for (const bool sample : {false, true}) {
        const std::string suffix = sample ? "2" : "1";
        CAPPParamItem* line = lines->AddObject("item");
        line->AddChild("id", id + suffix);
        line->AddChild("order_id", id);
        line->AddChild("goods_code", "SKU-" + id + "-" + suffix);
        line->AddChild("goods_name", order.GetChildValue("goods_name") +
                                         (sample ? reinterpret_cast<const char*>(u8"样品") : ""));
        line->AddChild("package_name", order.GetChildValue("package_name"));
        line->AddChild("piece", sample ? "1" : order.GetChildValue("piece"));
        line->AddChild("weight", sample ? "0" : order.GetChildValue("weight"));
        line->AddChild("volume", sample ? "0" : order.GetChildValue("volume"));
        line->AddChild("goods_remark", "");
    }
}

// The stored order of that id whole, its goods lines among its fields (the sample orders' made
// up as they were kept).
void WriteTOrderWithCargo(FakeRecordStore& store, const Record& held, const std::string& id,
                          CAPPParamItem& order)
{
    WriteWhole(store, held, order);
    if (std::atoll(id.c_str()) < kTOrderRecords.firstId)
        AddSampleCargo(order);
}

// The order of that id with its goods lines.
std::string TOrderWithCargo(FakeRecordStore& store, const std::string& id)
{
    const std::optional<Record> held = store.Find(kTOrderRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", held ? "1" : "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (held) {
        CAPPParamItem* order = items->AddObject("item");
        WriteTOrderWithCargo(store, *held, id, *order);
        // The id its goods lines are asked for by (layout t2 reads them apart).
        if (order->FindChild("order_id") == nullptr)
            order->AddChild("order_id", id);
    }
    return reply.ToJson();
}

// The goods lines of the order of that id alone, as the editor of layout t2 reads them after it.
std::string TOrderCargoOf(FakeRecordStore& store, const std::string& id)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", "0");
    CAPPParamItem* items = reply.AddArray("items");
    size_t count = 0;
    if (const std::optional<Record> held = store.Find(kTOrderRecords, id)) {
        CAPPParamItem order;
        WriteTOrderWithCargo(store, *held, id, order);
        if (CAPPParamItem* lines = order.FindChild(kCargoLines)) {
            while (CAPPParamItem* line = lines->PopFirstChild()) {
                line->name = "item";
                items->AppendChild(line);
                ++count;
            }
        }
    }
    reply.AddChild("rows", std::to_string(count));
    return reply.ToJson();
}

// The list query and its re-reads carry these words first, the editor's record query "fee|track".
bool IsListQuery(const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    return words.rfind("income|cargo", 0) == 0 || words.rfind("fee|track", 0) == 0;
}

// The order actions: the states each may leave, the state it takes, the flags it sets. Where
// the program does not say, an action leaves the state its undoing action gives.
const std::vector<StoreStep> kTOrderSteps = {
    {"/api/acceptRZTOrder", &kTOrderRecords, {"r"}, "w"},
    {"/api/doneRZTOrder", &kTOrderRecords, {"w", "d"}, "o"},
    {"/api/undoneRZTOrder", &kTOrderRecords, {"o"}, "d"},
    {"/api/invalidRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_invalid", "1"}}},
    {"/api/uninvalidRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_invalid", "0"}}},
    {"/api/verifyRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_verified", "1"}}},
    {"/api/unverifyRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_verified", "0"}}},
    {"/api/markRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_marked", "1"}}},
    {"/api/unmarkRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_marked", "0"}}},
    {"/api/rejectRZTOrder", &kTOrderRecords, {}, nullptr, {{"is_submit", "0"}}},
    {"/api/updateRZTOrderWeight", &kTOrderRecords, {}, nullptr, {{"f_weight", "$sent:f_weight"}}},
};

// A reject that names only a department takes that department's submitted, valid orders.
std::string RejectDepartmentOrders(FakeRecordStore& store, const std::string& department)
{
    if (department.empty())
        return FakeRecordStore::MissingField(kTOrderRecords, "department_id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const Record& order :
         store.Query(kTOrderRecords,
                     {{"department_id", {department}}, {"is_submit", {"1"}}, {"is_invalid", {"0", ""}}})) {
        (void)store.Update(kTOrderRecords, order.at("id"), Record{{"is_submit", "0"}});
        CAPPParamItem* out = changed->AddObject("item");
        out->AddChild("id", order.at("id"));
        out->AddChild("is_submit", "0");
    }
    return reply.ToJson();
}

// Only invalidated orders are deleted; a batch with another is refused whole.
std::string DeleteTOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kTOrderRecords, "id");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const std::optional<Record> held = store.Find(kTOrderRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kTOrderRecords, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kTOrderRecords, Field(*held, "order_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        (void)store.Remove(kTOrderRecords, item->GetChildValue("id"));
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", item->GetChildValue("id"));
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// ---- Transports ----------------------------------------------------------------------------

using torder_legs::Leg;
using torder_legs::LegOf;
using torder_legs::LegStateFor;

// A run of the 3PL workspace carries that workspace's orders.
bool IsProjectRun(const CAPPParamItem& transport)
{
    return !transport.GetChildValue("project_type").empty() || !transport.GetChildValue("out_type").empty();
}

bool IsProjectRun(const Record& transport)
{
    return !Field(transport, "project_type").empty() || !Field(transport, "out_type").empty();
}

// Moves the T order of the line to the leg's state for the line's transport state.
void FollowLine(FakeRecordStore& store, const Record& line, const std::string& state)
{
    const Leg* leg = LegOf(Field(line, "t_t"));
    const std::string order = Field(line, "order_id");
    if (leg == nullptr || order.empty() || !store.Find(kTOrderRecords, order))
        return;
    Record moved{{leg->field, LegStateFor(*leg, state)}};
    if (state == "cancelled" || state == "rejected" || state == "removed")
        moved["transport_id"] = "0";
    else
        moved["transport_id"] = Field(line, "transport_id");
    (void)store.Update(kTOrderRecords, order, moved);
}

// True while a transport or an order task of the store carries the order on the leg, loaded or
// on its way.
bool CarriedOnLeg(FakeRecordStore& store, const std::string& order, const Leg& leg)
{
    return !store
                .Query(kTransportLineRecords,
                       {{"order_id", {order}}, {"t_t", {leg.kind}}, {"t_s", {"loaded", "working"}}}, 0, 1)
                .empty() ||
           OrderTaskCarriesOnLeg(store, order, leg.kind);
}

// Refuses a new line whose T order is unknown or is carried on the leg already; empty when it
// may go.
std::string CheckNewLine(FakeRecordStore& store, const CAPPParamItem& line, const Leg* leg, bool projectRun)
{
    const std::string order = line.GetChildValue("order_id");
    if (order.empty())
        return FakeRecordStore::MissingField(kTransportLineRecords, "order_id");
    if (projectRun || leg == nullptr)
        return {};
    const std::optional<Record> held = store.Find(kTOrderRecords, order);
    if (!held)
        return FakeRecordStore::UnknownRecord(kTOrderRecords, order);
    if (CarriedOnLeg(store, order, *leg))
        return FakeRecordStore::OutOfOrder(kTOrderRecords, Field(*held, "order_number"));
    return {};
}

// The transport's fields each of its lines shows beside the T order's.
constexpr const char* kHeaderOnLines[] = {"t_number",       "t_t",          "b_t",         "supplier",
                                          "vehicle_number", "vehicle_type", "driver_name", "driver_phone",
                                          "batch_number",   "disp_time"};
// The T order's fields a line shows when it was sent without them.
constexpr const char* kOrderOnLines[] = {"order_number",      "order_time",      "tos",
                                         "customer_name",     "consignor_name",  "consignee_name",
                                         "consignee_contact", "consignee_phone", "origin_station",
                                         "dest_station",      "goods_name",      "package_name"};

void StoreNewLine(FakeRecordStore& store, CAPPParamItem& line, const Record& transport)
{
    line.RemoveChildren("id");
    line.SetChildValue("transport_id", transport.at("id"));
    for (const char* field : kHeaderOnLines)
        line.SetChildValue(field, Field(transport, field));
    if (const std::optional<Record> order = store.Find(kTOrderRecords, line.GetChildValue("order_id")))
        for (const char* field : kOrderOnLines)
            if (line.GetChildValue(field).empty())
                line.SetChildValue(field, Field(*order, field));
    const std::optional<Record> stored = store.Insert(kTransportLineRecords, line);
    if (!stored)
        return;
    const std::string state = Field(transport, "t_s");
    (void)store.Update(kTransportLineRecords, stored->at("id"),
                       Record{{"t_s", state}, {"transport_state", state}});
    FollowLine(store, *store.Find(kTransportLineRecords, stored->at("id")), state);
    // A waiting order taken into a transport is in hand.
    const std::string order = line.GetChildValue("order_id");
    if (const std::optional<Record> held = store.Find(kTOrderRecords, order);
        held && Field(*held, "tos") == "w")
        (void)store.Update(kTOrderRecords, order, Record{{"tos", "d"}});
}

// The transport with the lines it carries, as the editor and the claim form read it back.
std::string OneTransport(FakeRecordStore& store, const std::string& id)
{
    const std::optional<Record> transport = store.Find(kTransportRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    WriteWhole(store, *transport, *item);
    CAPPParamItem* lines = item->AddArray(kTransportLines);
    for (const Record& line : store.Query(kTransportLineRecords, {{"transport_id", {id}}}))
        WriteWhole(store, line, *lines->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}

std::string SaveTransport(FakeRecordStore& store, bool insert, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kTransportRecords, "items");
    std::string id = sent->GetChildValue("id");
    std::optional<Record> held;
    if (!insert) {
        if (id.empty())
            return FakeRecordStore::MissingField(kTransportRecords, "id");
        held = store.Find(kTransportRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kTransportRecords, id);
    }
    const std::string kind =
        !insert && sent->GetChildValue("t_t").empty() ? Field(*held, "t_t") : sent->GetChildValue("t_t");
    const Leg* leg = LegOf(kind);
    const bool projectRun = IsProjectRun(*sent) || (held && IsProjectRun(*held));
    // Every line is checked before anything is written: a refused save changes nothing.
    const CAPPParamItem* lines = sent->FindChild(kTransportLines);
    if (lines != nullptr)
        for (const auto& line : lines->children) {
            const std::string lineId = line->GetChildValue("id");
            if (std::atoll(lineId.c_str()) > 0) {
                if (!store.Find(kTransportLineRecords, lineId))
                    return FakeRecordStore::UnknownRecord(kTransportLineRecords, lineId);
                continue;
            }
            if (const std::string refusal = CheckNewLine(store, *line, leg, projectRun); !refusal.empty())
                return refusal;
        }
    CAPPParamItem header;
    header.CopyFrom(sent);
    header.name = "item";
    header.RemoveChildren(kTransportLines);
    if (insert) {
        header.RemoveChildren("id");
        // Saved on its way, it departed when it was made.
        if (header.GetChildValue("disp_time").empty() && !header.GetChildValue("making_time").empty())
            header.SetChildValue("disp_time", header.GetChildValue("making_time"));
        std::string refusal;
        const std::optional<Record> stored = store.Insert(kTransportRecords, header, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
    } else {
        // The number and the state are the service's.
        header.RemoveChildren("t_number");
        header.RemoveChildren("t_s");
        (void)store.Update(kTransportRecords, id, header);
    }
    const Record transport = *store.Find(kTransportRecords, id);
    // The editor sends the lines it still shows: a stored line the save leaves out was removed
    // from the transport.
    if (!insert && lines != nullptr) {
        std::set<std::string> kept;
        for (const auto& line : lines->children)
            kept.insert(line->GetChildValue("id"));
        for (const Record& stored : store.Query(kTransportLineRecords, {{"transport_id", {id}}}))
            if (kept.count(stored.at("id")) == 0) {
                (void)store.Remove(kTransportLineRecords, stored.at("id"));
                FollowLine(store, stored, "removed");
            }
    }
    if (lines != nullptr)
        for (const auto& sentLine : lines->children) {
            CAPPParamItem line;
            line.CopyFrom(sentLine.get());
            line.name = "item";
            const std::string lineId = line.GetChildValue("id");
            if (std::atoll(lineId.c_str()) <= 0) {
                StoreNewLine(store, line, transport);
            } else if (line.GetChildValue("is_deleted") == "1") {
                const Record gone = *store.Find(kTransportLineRecords, lineId);
                (void)store.Remove(kTransportLineRecords, lineId);
                FollowLine(store, gone, "removed");
            } else {
                line.RemoveChildren("t_s");
                (void)store.Update(kTransportLineRecords, lineId, line);
            }
        }
    return OneTransport(store, id);
}

// The transports' actions: the states each may leave and the state it takes; the lines still in
// a state the action leaves go with their transport, and their T orders follow.
const std::vector<StoreStep> kTransportSteps = {
    {"/api/v1/transport/depart",
     &kTransportRecords,
     {"loaded"},
     "working",
     {{"disp_time", "$sent:dispatch_time"}}},
    {"/api/v1/transport/undepart", &kTransportRecords, {"working"}, "loaded", {{"disp_time", ""}}},
    {"/api/v1/transport/arrived",
     &kTransportRecords,
     {"working"},
     "arrived",
     {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/v1/transport/unarrived", &kTransportRecords, {"arrived"}, "working", {{"arrived_time", ""}}},
    {"/api/v1/transport/reject", &kTransportRecords, {"working"}, "rejected"},
    {"/api/v1/transport/unreject", &kTransportRecords, {"rejected"}, "working"},
    {"/api/v1/transport/cancel", &kTransportRecords, {"working"}, "cancelled"},
    {"/api/v1/transport/uncancel", &kTransportRecords, {"cancelled"}, "working"},
    {"/api/v1/transport/verify", &kTransportRecords, {}, nullptr, {{"is_verified", "1"}}},
    {"/api/v1/transport/unverify", &kTransportRecords, {}, nullptr, {{"is_verified", "0"}}},
    {"/api/v1/transport/invalid", &kTransportRecords, {}, nullptr, {{"is_invalid", "1"}}},
};

// The lines' own actions in the transport editor; the T order of each follows its line.
const std::vector<StoreStep> kTransportLineSteps = {
    {"/api/v1/transport/order/arrived",
     &kTransportLineRecords,
     {"working"},
     "arrived",
     {{"transport_state", "arrived"}}},
    {"/api/v1/transport/order/unarrived",
     &kTransportLineRecords,
     {"arrived"},
     "working",
     {{"transport_state", "working"}}},
    {"/api/v1/transport/order/cancel",
     &kTransportLineRecords,
     {"working", "arrived"},
     "cancelled",
     {{"transport_state", "cancelled"}}},
    {"/api/v1/transport/order/uncancel",
     &kTransportLineRecords,
     {"cancelled"},
     "working",
     {{"transport_state", "working"}}},
    {"/api/v1/transport/order/reject",
     &kTransportLineRecords,
     {"working", "arrived"},
     "rejected",
     {{"transport_state", "rejected"}, {"reject_remark", "$sent:reject_remark"}}},
    {"/api/v1/transport/order/unreject",
     &kTransportLineRecords,
     {"rejected"},
     "working",
     {{"transport_state", "working"}}},
};

bool Succeeded(const std::string& reply)
{
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, reply.c_str(), static_cast<int>(reply.size()));
    return parsed.GetChildValue("code") == "0";
}

std::vector<std::string> SentIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// True when the store holds any of the records the request names (the others' books hold none).
bool HoldsAny(FakeRecordStore& store, const StoreTable& table, const std::vector<std::string>& ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
        return !id.empty() && store.Find(table, id).has_value();
    });
}

std::string MoveTransports(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!HoldsAny(store, kTransportRecords, ids))
        return {};
    const std::string reply = store.Apply(step, params);
    if (step.to == nullptr || !Succeeded(reply))
        return reply;
    for (const std::string& id : ids)
        for (const Record& line : store.Query(kTransportLineRecords, {{"transport_id", {id}}})) {
            const std::string state = Field(line, "t_s");
            if (std::none_of(step.from.begin(), step.from.end(),
                             [&](const char* from) { return state == from; }))
                continue;
            (void)store.Update(kTransportLineRecords, line.at("id"),
                               Record{{"t_s", step.to}, {"transport_state", step.to}});
            FollowLine(store, line, step.to);
        }
    return reply;
}

std::string DeleteTransports(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (!HoldsAny(store, kTransportRecords, ids))
        return {};
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kTransportRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kTransportRecords, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::Refusal("409", reinterpret_cast<const char*>(u8"只能删除已作废的运输单"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        for (const Record& line : store.Query(kTransportLineRecords, {{"transport_id", {id}}})) {
            (void)store.Remove(kTransportLineRecords, line.at("id"));
            FollowLine(store, line, "removed");
        }
        (void)store.Remove(kTransportRecords, id);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The carrier fees typed into the lines' grid, kept as sent.
std::string SaveLineFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kTransportLineRecords, "id");
    for (const auto& item : items->children)
        if (item->GetChildValue("id").empty())
            return FakeRecordStore::MissingField(kTransportLineRecords, "id");
        else if (!store.Find(kTransportLineRecords, item->GetChildValue("id")))
            return FakeRecordStore::UnknownRecord(kTransportLineRecords, item->GetChildValue("id"));
    std::vector<Record> changed;
    for (const auto& item : items->children) {
        CAPPParamItem fees;
        fees.CopyFrom(item.get());
        fees.RemoveChildren("t_s");
        (void)store.Update(kTransportLineRecords, item->GetChildValue("id"), fees);
        changed.push_back(*store.Find(kTransportLineRecords, item->GetChildValue("id")));
    }
    return RecordsReply(store, changed);
}

std::string MoveLines(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::string reply = store.Apply(step, params);
    if (!Succeeded(reply))
        return reply;
    for (const std::string& id : SentIds(params))
        if (const std::optional<Record> line = store.Find(kTransportLineRecords, id))
            FollowLine(store, *line, step.to);
    return reply;
}

} // namespace torder_chain

std::string TOrderStoreAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace torder_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/insertRZTOrder" || path == "/api/updateRZTOrder")
        return SaveTOrders(store, path, params);
    if (path == "/api/queryRZTOrderCargo" && !params.GetChildValue("order_id").empty() &&
        params.GetChildValue("consignor_name").empty() &&
        params.GetChildValue("rz_query_type") != "cargo|order")
        return TOrderCargoOf(store, params.GetChildValue("order_id"));
    if (path == "/api/queryRZTOrder") {
        const std::string id = params.GetChildValue("id");
        const std::string words = params.GetChildValue("rz_query_type");
        // The editor's record query, and an order asked for by its id alone (the expense
        // editor's summary).
        if (!id.empty() && words == "fee|track|cargo")
            return TOrderWithCargo(store, id);
        // An id the store does not hold is no order: an empty list, as the service answers.
        if (!id.empty() && words.empty())
            return store.Find(kTOrderRecords, id)
                       ? TOrderWithCargo(store, id)
                       : std::string(R"({"code":"0","offset":"0","rows":"0","items":[]})");
        if (IsListQuery(params) || words == "fee") {
            std::vector<Condition> where = ConditionsOf(
                params, {"id", "transport_id", "tos", "order_number", "customer_name", "consignee_name"});
            // The income list's bar sends the order's number as "number".
            if (const std::string number = params.GetChildValue("number"); !number.empty())
                where.push_back({"order_number", {number}});
            return ListWhole(store, kTOrderRecords, where, ListNumber(params, "offset"),
                             ListNumber(params, "rows"));
        }
        return {};
    }
    // The new-order poll: the orders sent to the branch that it has not accepted yet.
    if (path == "/api/queryRZTOrderNew")
        return ListWhole(store, kTOrderRecords, {{"tos", {"r"}}}, ListNumber(params, "offset"),
                         ListNumber(params, "rows"));
    if (path == "/api/deleteRZTOrder")
        return DeleteTOrders(store, params);
    if (path == "/api/rejectRZTOrder") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items != nullptr && items->children.size() == 1 &&
            items->children.front()->FindChild("id") == nullptr)
            return RejectDepartmentOrders(store, items->children.front()->GetChildValue("department_id"));
    }
    if (const StoreStep* step = FakeRecordStore::StepOf(kTOrderSteps, path))
        return store.Apply(*step, params);
    return {};
}

std::string TransportStoreAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params,
                                 bool projectAccount)
{
    using namespace torder_chain;
    FakeRecordStore& store = service.RecordStore();
    // The transport editor's first line and its picker ask for T orders with a leg's stock or
    // "tos"; the order of that id is not offered while a transport carries it on the leg.
    const std::string words = params.GetChildValue("rz_query_type");
    if (path == "/api/queryRZTOrder" && (words == "fee" || words == "fee|order") &&
        (params.FindChild("tos") != nullptr || params.FindChild("stock") != nullptr)) {
        const std::string id = params.GetChildValue("id");
        const Leg* leg = LegOf(params.GetChildValue("stock").substr(0, 1));
        if (leg != nullptr && !id.empty() && CarriedOnLeg(store, id, *leg))
            return ListWhole(store, kTOrderRecords, {{"id", {""}}}, 0, 0);
        return ListWhole(store, kTOrderRecords, ConditionsOf(params, {"id"}), ListNumber(params, "offset"),
                         ListNumber(params, "rows"));
    }
    if (path == "/api/v1/transport/insert" || path == "/api/v1/transport/update")
        return SaveTransport(store, path == "/api/v1/transport/insert", params);
    if (path == "/api/v1/transport/query") {
        const std::string id = params.GetChildValue("id");
        if (!id.empty())
            return store.Find(kTransportRecords, id) ? OneTransport(store, id) : std::string();
        if (projectAccount || !params.GetChildValue("batch_number").empty())
            return {};
        return ListWhole(store, kTransportRecords,
                         ConditionsOf(params, {"t_s", "b_t", "supplier", "t_number"}),
                         ListNumber(params, "offset"), ListNumber(params, "rows"));
    }
    if (path == "/api/v1/transport/order/query")
        return ListWhole(store, kTransportLineRecords,
                         ConditionsOf(params, {"t_s", "t_t", "supplier", "t_number", "vehicle_number"}),
                         ListNumber(params, "offset"), ListNumber(params, "rows"));
    if (path == "/api/v1/transport/fee/update")
        return SaveLineFees(store, params);
    if (path == "/api/v1/transport/delete")
        return DeleteTransports(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kTransportSteps, path))
        return MoveTransports(store, *step, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kTransportLineSteps, path))
        return MoveLines(store, *step, params);
    return {};
}
