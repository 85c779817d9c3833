// The order tasks (发包) on the record store. The task editor offers the T orders the store holds
// in stock for the task's leg, saves a task whose lines each carry one of them (a T order the
// store does not hold, or one a task or transport carries on that leg already, is refused), and
// reads it back with its lines joined to their T orders. 发包记录 lists the stored tasks and moves
// them as the steps below allow; each T order's leg state follows the task that carries it, so
// 订单管理 shows where the order is.
//
// Rules chosen where the program does not say (also in the closing note):
// - a T order is in stock for a leg when it is of the states the request names ("tos"), not
//   invalidated, its leg still waiting (empty or "wt") and no transport holds it
//   ("transport_id" empty or 0); the supplier and department the request names do not narrow
//   it, as T orders name neither a supplier nor, for every sample, the asking department;
// - a task's row in 发包记录 shows its T orders: their numbers joined by ",", the first one's
//   goods, parties and stations, and the sums of the lines' pieces, weight and volume;
// - the task's freight and other fee are the sums of its lines' where the form sends none, and
//   its 费用合计 is the sum of every fee the row shows (the fees the page adds up);
// - an update's lines are the task's lines: a saved line the editor no longer sends was taken
//   off, and its T order waits again;
// - the leg states follow the T-order chain's (main haul 已装车 → 在途 → 已到达, pickup 提货中 →
//   已提货, delivery 配送中 → 已送达); a cancelled or refused task leaves its orders waiting;
// - a task is deleted only once invalidated, as the page offers 删除 for invalidated rows;
// - the sample tasks on their way name their T order's number but carry no line: the sample T
//   orders' legs do not say they are on a truck, so only the finished samples carry theirs.
// - a saved task pays its supplier through one T-order expense the service books for it, on the
//   first T order it carries, with the task's supplier and fees; the task names it by
//   "order_expense_id" (a double click on its row opens it), and each later save of the task's
//   fees writes them on it again. A task carrying no T order (fees typed for a whole truck) pays
//   against no order and gets none.

#include "tests/support/FakeServiceOrderTaskChain.h"
#include "tests/support/TOrderLegs.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"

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

// The form marks the supplier as needed, but the editor sends the combo's entry, empty where the
// entries had not come: no header field is required of a task, each line its T order.
const StoreTable kOrderTaskRecords = {
    "rz_t_order_task", "发包单", "rz_t_order_task.json", "t_number", "FB", "t_s", "working", {}, 81001};

// A named namespace: the support files are compiled in unity batches.
namespace order_task_chain
{

using Record = FakeRecordStore::Record;
using Condition = FakeRecordStore::Condition;

// The lines as the editor sends them, and as the service answers them joined to their T orders.
constexpr const char* kSentLines = "RZ_T_ORDER_TASK";
constexpr const char* kShownLines = "RZ_T_ORDER";

// The fees a task's row adds up to its 费用合计, as the page adds them.
constexpr const char* kTaskFees[] = {
    "r_freight",       "r_pickup_fee",       "r_delivery_fee", "r_package_fee",     "r_point_fee",
    "r_insurance",     "r_warehouse_in_fee", "r_storage_fee",  "r_upstairs_fee",    "r_enter_door_fee",
    "r_advanced_fee",  "r_loading_fee",      "r_forklift_fee", "r_customs_fee",     "r_pallet_fee",
    "r_road_fee",      "r_sorting_fee",      "r_packing_fee",  "r_palletizing_fee", "r_process_fee",
    "r_materials_fee", "r_in_fee",           "r_out_fee",      "r_labeling_fee",    "r_unstuffing_fee",
    "r_manage_fee",    "r_express_fee",      "r_other_fee"};

// The first T order's fields the task's row shows.
constexpr const char* kOrderOnTask[] = {
    "order_time",      "customer_name",  "consignor_name", "consignee_name", "consignee_contact",
    "consignee_phone", "origin_station", "dest_station",   "goods_name",     "package_name"};

std::string Field(const Record& record, const char* field)
{
    const auto found = record.find(field);
    return found != record.end() ? found->second : std::string();
}

// An amount as the service writes it: up to three decimals, no trailing zeros.
std::string Amount(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string written = text;
    while (written.back() == '0')
        written.pop_back();
    if (written.back() == '.')
        written.pop_back();
    return written == "-0" ? "0" : written;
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

// ---- Legs ----------------------------------------------------------------------------------

using torder_legs::Leg;
using torder_legs::LegOf;
using torder_legs::LegStateFor;

// True while a run carries the order on the leg, loaded or on its way.
bool CarriedOnLeg(const Record& order, const Leg& leg)
{
    const std::string state = Field(order, leg.field);
    return state == leg.loaded || state == leg.working;
}

// ---- Lines ---------------------------------------------------------------------------------

// The lines the task holds, as stored.
std::vector<Record> LinesOf(FakeRecordStore& store, const Record& task)
{
    CAPPParamItem node;
    store.WriteRecord(task, node);
    std::vector<Record> lines;
    if (const CAPPParamItem* list = node.FindChild(kSentLines))
        for (const auto& item : list->children) {
            Record line;
            for (const auto& field : item->children)
                line[field->name] = field->value;
            lines.push_back(std::move(line));
        }
    return lines;
}

// Moves the T order of each line to the leg's state for the task's state.
void FollowTask(FakeRecordStore& store, const std::string& kind, const std::vector<Record>& lines,
                const std::string& state)
{
    const Leg* leg = LegOf(kind);
    if (leg == nullptr)
        return;
    for (const Record& line : lines) {
        const std::string order = Field(line, "order_id");
        const std::optional<Record> held = store.Find(kTOrderRecords, order);
        if (!held)
            continue;
        Record moved{{leg->field, LegStateFor(*leg, state)}};
        // A waiting order taken into a task is in hand.
        if (Field(*held, "tos") == "w" && state != "cancelled" && state != "rejected" && state != "removed")
            moved["tos"] = "d";
        (void)store.Update(kTOrderRecords, order, moved);
    }
}

// The task as the service answers it: its fields, and its lines under "RZ_T_ORDER", each the T
// order it carries with the line's own id, quantities and fees over the order's fields.
void WriteTask(FakeRecordStore& store, const Record& task, CAPPParamItem& node)
{
    store.WriteRecord(task, node);
    node.RemoveChildren(kSentLines);
    CAPPParamItem* shown = node.AddArray(kShownLines);
    for (const Record& line : LinesOf(store, task)) {
        CAPPParamItem* out = shown->AddObject("item");
        if (const std::optional<Record> order = store.Find(kTOrderRecords, Field(line, "order_id")))
            for (const auto& [field, value] : *order)
                if (field != "id" && field.rfind("rz_", 0) != 0 && !value.empty())
                    out->SetChildValue(field, value);
        for (const auto& [field, value] : line)
            out->SetChildValue(field, value);
        // The task's number is not the line's: deleting a line names no number.
        for (const char* field : {"supplier", "t_t", "b_t"})
            out->SetChildValue(field, Field(task, field));
        out->SetChildValue("t_s", Field(task, "t_s"));
        out->SetChildValue("transport_state", Field(task, "t_s"));
    }
}

std::string TasksReply(FakeRecordStore& store, const std::vector<Record>& tasks, int offset, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(tasks.size()));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& task : tasks)
        WriteTask(store, task, *items->AddObject("item"));
    return reply.ToJson();
}

// The row's fields made of its lines and their T orders, and its fees added up.
Record TaskSums(FakeRecordStore& store, const Record& task)
{
    const std::vector<Record> lines = LinesOf(store, task);
    Record sums;
    std::string numbers;
    double piece = 0;
    double weight = 0;
    double volume = 0;
    double freight = 0;
    double other = 0;
    for (const Record& line : lines) {
        const std::optional<Record> order = store.Find(kTOrderRecords, Field(line, "order_id"));
        if (order) {
            numbers += (numbers.empty() ? "" : ",") + Field(*order, "order_number");
            if (&line == &lines.front())
                for (const char* field : kOrderOnTask)
                    sums[field] = Field(*order, field);
        }
        piece += std::atof(Field(line, "r_piece").c_str());
        weight += std::atof(Field(line, "r_weight").c_str());
        volume += std::atof(Field(line, "r_volume").c_str());
        freight += std::atof(Field(line, "r_freight").c_str());
        other += std::atof(Field(line, "r_other_fee").c_str());
    }
    if (!lines.empty()) {
        sums["order_number"] = numbers;
        sums["r_piece"] = Amount(piece);
        sums["r_weight"] = Amount(weight);
        sums["r_volume"] = Amount(volume);
        if (Field(task, "r_freight").empty())
            sums["r_freight"] = Amount(freight);
        if (Field(task, "r_other_fee").empty() && other != 0)
            sums["r_other_fee"] = Amount(other);
    }
    double total = 0;
    for (const char* fee : kTaskFees) {
        const auto summed = sums.find(fee);
        total += std::atof((summed != sums.end() ? summed->second : Field(task, fee)).c_str());
    }
    sums["r_total_fee"] = Amount(total);
    return sums;
}

// Books the task's payment to its supplier as the expense it names, or writes the task's
// supplier and fees on the expense it names already.
void BookExpense(FakeRecordStore& store, const std::string& taskId)
{
    const Record task = *store.Find(kOrderTaskRecords, taskId);
    const std::vector<Record> lines = LinesOf(store, task);
    if (lines.empty())
        return;
    CAPPParamItem expense;
    expense.name = "item";
    expense.AddChild("order_id", Field(lines.front(), "order_id"));
    for (const char* field : {"supplier", "t_number", "b_t", "department_id", "r_total_fee"})
        expense.AddChild(field, Field(task, field));
    for (const char* fee : kTaskFees)
        if (const std::string amount = Field(task, fee); !amount.empty())
            expense.AddChild(fee, amount);
    expense.AddChild("incurred_date", Field(task, "making_time").substr(0, 10));
    JoinTOrderFields(store, expense);
    const std::string booked = Field(task, "order_expense_id");
    if (!booked.empty() && store.Update(kTOrderExpenseRecords, booked, expense))
        return;
    const std::optional<Record> stored = store.Insert(kTOrderExpenseRecords, expense);
    if (stored)
        (void)store.Update(kOrderTaskRecords, taskId, Record{{"order_expense_id", stored->at("id")}});
}

// Refuses a new line whose T order is missing, unknown or carried on the leg already; empty when
// it may go.
std::string CheckNewLine(FakeRecordStore& store, const CAPPParamItem& line, const Leg* leg)
{
    const std::string order = line.GetChildValue("order_id");
    if (order.empty())
        return FakeRecordStore::MissingField(kOrderTaskRecords, "order_id");
    const std::optional<Record> held = store.Find(kTOrderRecords, order);
    if (!held)
        return FakeRecordStore::UnknownRecord(kTOrderRecords, order);
    if (leg != nullptr && (CarriedOnLeg(*held, *leg) || OrderTaskCarriesOnLeg(store, order, leg->kind)))
        return FakeRecordStore::OutOfOrder(kTOrderRecords, Field(*held, "order_number"));
    return {};
}

std::string SaveTask(FakeRecordStore& store, bool insert, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kOrderTaskRecords, "items");
    std::string id = sent->GetChildValue("id");
    std::optional<Record> held;
    std::vector<Record> heldLines;
    if (!insert) {
        if (id.empty())
            return FakeRecordStore::MissingField(kOrderTaskRecords, "id");
        held = store.Find(kOrderTaskRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kOrderTaskRecords, id);
        heldLines = LinesOf(store, *held);
    }
    const std::string kind =
        !insert && sent->GetChildValue("t_t").empty() ? Field(*held, "t_t") : sent->GetChildValue("t_t");
    const Leg* leg = LegOf(kind);
    const auto heldLine = [&](const std::string& lineId) {
        return std::find_if(heldLines.begin(), heldLines.end(),
                            [&](const Record& line) { return Field(line, "id") == lineId; });
    };
    // Every line is checked before anything is written: a refused save changes nothing.
    const CAPPParamItem* lines = sent->FindChild(kSentLines);
    std::set<std::string> orders;
    if (lines != nullptr)
        for (const auto& line : lines->children) {
            const std::string lineId = line->GetChildValue("id");
            if (!lineId.empty() && heldLine(lineId) == heldLines.end())
                return FakeRecordStore::UnknownRecord(kOrderTaskRecords, lineId);
            if (lineId.empty())
                if (const std::string refusal = CheckNewLine(store, *line, leg); !refusal.empty())
                    return refusal;
            // One task carries a T order once.
            if (!orders.insert(line->GetChildValue("order_id")).second)
                return FakeRecordStore::OutOfOrder(kTOrderRecords, line->GetChildValue("order_id"));
        }
    CAPPParamItem header;
    header.CopyFrom(sent);
    header.name = "item";
    header.RemoveChildren(kSentLines);
    if (insert) {
        header.RemoveChildren("id");
        // Saved on its way, it set off when it was made.
        if (header.GetChildValue("disp_time").empty() && !header.GetChildValue("making_time").empty())
            header.SetChildValue("disp_time", header.GetChildValue("making_time"));
        std::string refusal;
        const std::optional<Record> stored = store.Insert(kOrderTaskRecords, header, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
    }
    // The number, the state and the expense are the service's: the editor sends them empty on a
    // new task.
    for (const char* own : {"t_number", "t_s", "order_expense_id"})
        header.RemoveChildren(own);
    // The lines keep their ids or get the next of the task's (its id and a two-digit serial).
    long long next = std::atoll(id.c_str()) * 100 + 1;
    for (const Record& line : heldLines)
        next = std::max(next, std::atoll(Field(line, "id").c_str()) + 1);
    CAPPParamItem* kept = header.AddArray(kSentLines);
    std::vector<Record> added;
    std::vector<Record> takenOff = heldLines;
    if (lines != nullptr)
        for (const auto& sentLine : lines->children) {
            CAPPParamItem* line = kept->AddObject("item");
            const std::string lineId = sentLine->GetChildValue("id");
            if (const auto old = heldLine(lineId); !lineId.empty() && old != heldLines.end()) {
                for (const auto& [field, value] : *old)
                    line->SetChildValue(field, value);
                takenOff.erase(std::find_if(takenOff.begin(), takenOff.end(),
                                            [&](const Record& gone) { return Field(gone, "id") == lineId; }));
            }
            for (const auto& field : sentLine->children)
                line->SetChildValue(field->name, field->value);
            if (lineId.empty()) {
                line->SetChildValue("id", std::to_string(next++));
                Record fresh;
                fresh["order_id"] = line->GetChildValue("order_id");
                added.push_back(std::move(fresh));
            }
        }
    (void)store.Update(kOrderTaskRecords, id, header);
    const Record task = *store.Find(kOrderTaskRecords, id);
    (void)store.Update(kOrderTaskRecords, id, TaskSums(store, task));
    BookExpense(store, id);
    FollowTask(store, kind, takenOff, "removed");
    FollowTask(store, kind, added, Field(task, "t_s"));
    return TasksReply(store, {*store.Find(kOrderTaskRecords, id)}, 0, 1);
}

// The T orders in stock for the editor's leg.
std::string StockOrders(FakeRecordStore& store, const CAPPParamItem& params, const Leg& leg)
{
    std::vector<Condition> where = ConditionsOf(params, {"tos"});
    where.push_back({"is_invalid", {"0", ""}});
    where.push_back({leg.field, {"", "wt"}});
    where.push_back({"transport_id", {"", "0"}});
    int total = 0;
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const std::vector<Record> orders =
        store.Query(kTOrderRecords, where, offset, std::atoi(params.GetChildValue("rows").c_str()), &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(orders.size()));
    reply.AddChild("total", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& order : orders)
        store.WriteRecord(order, *items->AddObject("item"));
    return reply.ToJson();
}

// The tasks' actions: the states each may leave, the state it takes, the fields it sets.
const std::vector<StoreStep> kTaskSteps = {
    {"/api/v1/OrderTask/depart",
     &kOrderTaskRecords,
     {"loaded"},
     "working",
     {{"disp_time", "$sent:dispatch_time"}}},
    {"/api/v1/OrderTask/undepart", &kOrderTaskRecords, {"working"}, "loaded", {{"disp_time", ""}}},
    {"/api/v1/OrderTask/arrived",
     &kOrderTaskRecords,
     {"working"},
     "arrived",
     {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/v1/OrderTask/unarrived", &kOrderTaskRecords, {"arrived"}, "working", {{"arrived_time", ""}}},
    {"/api/v1/OrderTask/reject", &kOrderTaskRecords, {"working"}, "rejected"},
    {"/api/v1/OrderTask/unreject", &kOrderTaskRecords, {"rejected"}, "working"},
    {"/api/v1/OrderTask/cancel", &kOrderTaskRecords, {"working"}, "cancelled"},
    {"/api/v1/OrderTask/uncancel", &kOrderTaskRecords, {"cancelled"}, "working"},
    {"/api/v1/OrderTask/verify", &kOrderTaskRecords, {}, nullptr, {{"is_verified", "1"}}},
    {"/api/v1/OrderTask/unverify", &kOrderTaskRecords, {}, nullptr, {{"is_verified", "0"}}},
    {"/api/v1/OrderTask/invalid", &kOrderTaskRecords, {}, nullptr, {{"is_invalid", "1"}}},
};

std::vector<std::string> SentIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    if (ids.empty() && !params.GetChildValue("id").empty())
        ids.push_back(params.GetChildValue("id"));
    return ids;
}

bool Succeeded(const std::string& reply)
{
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, reply.c_str(), static_cast<int>(reply.size()));
    return parsed.GetChildValue("code") == "0";
}

std::string MoveTasks(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    const std::string reply = store.Apply(step, params);
    if (step.to == nullptr || !Succeeded(reply))
        return reply;
    for (const std::string& id : ids) {
        const Record task = *store.Find(kOrderTaskRecords, id);
        FollowTask(store, Field(task, "t_t"), LinesOf(store, task), step.to);
    }
    return reply;
}

std::string DeleteTasks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kOrderTaskRecords, "items");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kOrderTaskRecords, "id");
        const std::optional<Record> held = store.Find(kOrderTaskRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kOrderTaskRecords, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kOrderTaskRecords, Field(*held, "t_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        const Record task = *store.Find(kOrderTaskRecords, id);
        FollowTask(store, Field(task, "t_t"), LinesOf(store, task), "removed");
        (void)store.Remove(kOrderTaskRecords, id);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The fees typed into 发包记录's grid: kept on the task, its 费用合计 added up again.
std::string SaveFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kOrderTaskRecords, "items");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kOrderTaskRecords, "id");
        if (!store.Find(kOrderTaskRecords, id))
            return FakeRecordStore::UnknownRecord(kOrderTaskRecords, id);
    }
    std::vector<Record> changed;
    for (const auto& item : params.FindChild("items")->children) {
        CAPPParamItem fees;
        fees.CopyFrom(item.get());
        fees.name = "item";
        for (const char* own : {"t_s", "t_number", "r_total_fee", "order_expense_id"})
            fees.RemoveChildren(own);
        const std::string id = item->GetChildValue("id");
        (void)store.Update(kOrderTaskRecords, id, fees);
        (void)store.Update(kOrderTaskRecords, id, TaskSums(store, *store.Find(kOrderTaskRecords, id)));
        BookExpense(store, id);
        changed.push_back(*store.Find(kOrderTaskRecords, id));
    }
    return TasksReply(store, changed, 0, static_cast<int>(changed.size()));
}

} // namespace order_task_chain

bool OrderTaskCarriesOnLeg(FakeRecordStore& store, const std::string& orderId, const std::string& leg)
{
    using namespace order_task_chain;
    for (const Record& task : store.Query(
             kOrderTaskRecords, {{"t_t", {leg}}, {"t_s", {"loaded", "working"}}, {"is_invalid", {"0", ""}}}))
        for (const Record& line : LinesOf(store, task))
            if (Field(line, "order_id") == orderId)
                return true;
    return false;
}

std::string OrderTaskStoreAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace order_task_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type") == "change_id") {
        const std::string kind = params.GetChildValue("m_state") == "stock"   ? "m"
                                 : params.GetChildValue("p_state") == "stock" ? "p"
                                                                              : "";
        const Leg* leg = LegOf(kind);
        return leg != nullptr ? StockOrders(store, params, *leg) : std::string();
    }
    const std::string prefix = "/api/v1/OrderTask/";
    if (path.rfind(prefix, 0) != 0)
        return {};
    if (path == "/api/v1/OrderTask/insert" || path == "/api/v1/OrderTask/update")
        return SaveTask(store, path == "/api/v1/OrderTask/insert", params);
    if (path == "/api/v1/OrderTask/query") {
        // A batch's tasks are the tracking window's, answered from its samples.
        if (!params.GetChildValue("batch_number").empty())
            return {};
        const std::string id = params.GetChildValue("id");
        if (!id.empty()) {
            const std::optional<Record> task = store.Find(kOrderTaskRecords, id);
            return task ? TasksReply(store, {*task}, 0, 1) : std::string();
        }
        const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        int total = 0;
        const std::vector<Record> tasks =
            store.Query(kOrderTaskRecords,
                        ConditionsOf(params, {"t_s", "t_t", "b_t", "supplier", "t_number", "vehicle_number",
                                              "order_number"}),
                        offset, rows > 0 ? rows : 40, &total);
        return TasksReply(store, tasks, offset, total);
    }
    if (path == "/api/v1/OrderTask/delete")
        return DeleteTasks(store, params);
    if (path == "/api/v1/OrderTask/fee/update")
        return SaveFees(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kTaskSteps, path))
        return MoveTasks(store, *step, params);
    return {};
}
