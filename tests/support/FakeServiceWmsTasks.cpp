/*
 * Lists the warehouses' counting and moving tasks, moves them between states and carries the stock
 * along. WmsTaskAnswer tries the path against the lists, then the commands, then the saves and
 * deletes, and the handler found works on the record store it is given. A command checks the
 * records named, gathers the stock changes and tests them together for shortage before it writes,
 * so a refusal by these checks leaves the store as it was. Details are linked to their task by
 * task_id; stock rows are found by goods and location.
 */
#include "tests/support/FakeServiceWmsTasks.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

const StoreTable* const kTaskTables[] = {&kWmsCountTaskRecords, &kWmsCountDetailRecords,
                                         &kWmsMovingTaskRecords, &kWmsMovingDetailRecords};

// What a command does to the stock beside moving its records.
enum class StockEffect { None, PutAway, TakeBack, Adjust, Unadjust };

struct TaskCommand {
    StoreStep step;
    StockEffect effect = StockEffect::None;
};

const std::vector<TaskCommand>& TaskCommands()
{
    // Count tasks go WT, CI, DN, CS and can step back from CS to DN and CI; moving tasks go PK,
    // DN, CS, step back the same way, and return from PK to WT by the unpick. Adjusting works on
    // the count's detail rows instead, between WA and AD. The first entry with the path runs, so
    // each path belongs here once.
    static const std::vector<TaskCommand> commands = {
        {{"/api/startWMSCountTask", &kWmsCountTaskRecords, {"WT"}, "CI", {{"op_time", "$now"}}}},
        {{"/api/doneWMSCountTask", &kWmsCountTaskRecords, {"CI"}, "DN"}},
        {{"/api/undoneWMSCountTask", &kWmsCountTaskRecords, {"DN"}, "CI"}},
        {{"/api/closeWMSCountTask", &kWmsCountTaskRecords, {"DN"}, "CS"}},
        {{"/api/uncloseWMSCountTask", &kWmsCountTaskRecords, {"CS"}, "DN"}},
        {{"/api/adjustWMSStock", &kWmsCountDetailRecords, {"WA"}, "AD"}, StockEffect::Adjust},
        {{"/api/unadjustWMSStock", &kWmsCountDetailRecords, {"AD"}, "WA"}, StockEffect::Unadjust},
        {{"/api/doneWMSMovingTask", &kWmsMovingTaskRecords, {"PK"}, "DN", {{"op_time", "$now"}}},
         StockEffect::PutAway},
        {{"/api/undoneWMSMovingTask", &kWmsMovingTaskRecords, {"DN"}, "PK"}, StockEffect::TakeBack},
        {{"/api/closeWMSMovingTask", &kWmsMovingTaskRecords, {"DN"}, "CS"}},
        {{"/api/uncloseWMSMovingTask", &kWmsMovingTaskRecords, {"CS"}, "DN"}},
        {{"/api/unpickWMSMovingTask",
          &kWmsMovingTaskRecords,
          {"PK"},
          "WT",
          {{"picked_qty", "0"}, {"pp_qty", "0"}}}},
    };
    return commands;
}

// A list of the kind: the table, the task it shows the state of, and the filters it takes.
struct TaskList {
    const char* path;
    const StoreTable* table;
    const StoreTable* task; // a detail list shows its task's state; null for a task list
    // Name of the state field copied from the task onto the detail row; null whenever task is
    // null.
    const char* taskState;
    // The array behind this list lasts as long as the program because kTaskLists is initialised at
    // namespace scope. A TaskList built as a local and then copied out would be left pointing at a
    // dead array.
    std::initializer_list<const char*> filters;
};

// A count detail is filtered by its own count_status, a moving detail by its task's moving_status.
// ListOf finds an entry by its table, so a table is listed once.
const TaskList kTaskLists[] = {
    {"/api/queryWMSCountTask",
     &kWmsCountTaskRecords,
     nullptr,
     nullptr,
     {"id", "task_number", "customer_name", "task_status"}},
    {"/api/queryWMSCountTaskDetail",
     &kWmsCountDetailRecords,
     &kWmsCountTaskRecords,
     "task_status",
     {"id", "task_number", "customer_name", "count_status"}},
    {"/api/queryWMSMovingTask",
     &kWmsMovingTaskRecords,
     nullptr,
     nullptr,
     {"id", "moving_number", "customer_name", "moving_status"}},
    {"/api/queryWMSMovingTaskDetail",
     &kWmsMovingDetailRecords,
     &kWmsMovingTaskRecords,
     "moving_status",
     {"id", "moving_number", "customer_name", "moving_status"}},
};

// The service writes whole quantities without decimals.
std::string QuantityText(INT64 value)
{
    std::string text = FixedToString(value, 6);
    // Without a point the zeros belong to the number: stripping them would turn 100 into 1.
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    // 12.000000 has come down to 12. by now and loses its point here, while 5.500000 stopped at
    // 5.5.
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// A detail or line as the service lists it: with its task's state as it is now.
Record WithTaskState(FakeRecordStore& store, Record row, const TaskList& list)
{
    if (list.task == nullptr)
        return row;
    // The state is read from the task on each listing, so a command need change only the task.
    // When the task is no longer stored, the row keeps the value it had.
    if (const auto task = store.Find(*list.task, Field(row, "task_id")))
        row[list.taskState] = Field(*task, list.taskState);
    return row;
}

// Numbers and names are matched by part, codes and ids whole.
bool Passes(const Record& row, const CAPPParamItem& params, const TaskList& list)
{
    for (const char* name : list.filters) {
        const std::string field = name;
        const bool partial = field.find("number") != std::string::npos || field == "customer_name";
        if (!store_replies::Matches(row, params, name, !partial))
            return false;
    }
    return true;
}

std::string ListAnswer(FakeRecordStore& store, const TaskList& list, const CAPPParamItem& params)
{
    std::vector<Record> passing;
    for (const Record& stored : store.Query(*list.table, {})) {
        // The task's state goes on before the filters run, as the moving_status asked of a moving
        // detail has to be tested against the task's present state.
        Record row = WithTaskState(store, stored, list);
        if (Passes(row, params, list))
            passing.push_back(std::move(row));
    }
    return store_replies::ListOf(store, passing, params);
}

const TaskList& ListOf(const StoreTable& table)
{
    for (const TaskList& list : kTaskLists)
        if (list.table == &table)
            return list;
    return kTaskLists[0];
}

// The records of the ids as kept now, as their list shows them.
std::string RowsAnswer(FakeRecordStore& store, const StoreTable& table, const std::vector<std::string>& ids)
{
    std::vector<Record> rows;
    for (const std::string& id : ids)
        if (const auto row = store.Find(table, id))
            rows.push_back(WithTaskState(store, *row, ListOf(table)));
    return store_replies::RecordsReply(store, rows);
}

// A refusal of the records named when any is unknown or outside the states; empty when all pass.
std::string Eligible(FakeRecordStore& store, const StoreTable& table, const std::vector<std::string>& ids,
                     const std::vector<const char*>& states)
{
    // The whole batch is checked before the caller writes anything, so one bad id refuses all.
    // Callers rely on a pass when they dereference Find without a test.
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        const auto held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        // An empty list of states asks only that the records exist, as for the put-away lines.
        if (states.empty() || table.stateField == nullptr)
            continue;
        const std::string state = Field(*held, table.stateField);
        bool in = false;
        for (const char* allowed : states)
            in = in || state == allowed;
        if (!in)
            return FakeRecordStore::OutOfOrder(table,
                                               table.numberField ? Field(*held, table.numberField) : id);
    }
    return {};
}

// One change of the stock of one goods at one location. A location holding none of the goods
// gets a row of its own, made after `like`.
struct StockChange {
    Record goods;
    std::string location;
    INT64 delta = 0;
    // Copied when the change is gathered, so it shows the row as it was before the batch.
    Record like;
};

std::optional<Record> StockAt(FakeRecordStore& store, const Record& goods, const std::string& location)
{
    // These five fields identify a stock row; the limit of 1 takes the first when several match.
    // The result is a copy, so a change has to be written back by the row's id.
    std::vector<Record> rows = store.Query(kStockRecords,
                                           {{"warehouse_id", {Field(goods, "warehouse_id")}},
                                            {"customer_id", {Field(goods, "customer_id")}},
                                            {"number", {Field(goods, "number")}},
                                            {"batch", {Field(goods, "batch")}},
                                            {"warehouse_location_code", {location}}},
                                           0, 1);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// The goods fields of a task or detail, as a stock row carries them.
Record GoodsOf(const Record& task)
{
    Record goods;
    // The names and number_1 play no part in finding stock; they are carried so that a row made at
    // a new location has them.
    for (const char* field :
         {"warehouse_id", "warehouse_name", "customer_id", "customer_name", "number", "number_1", "batch"})
        goods[field] = Field(task, field);
    return goods;
}

// The refusal when a change would take a location below nothing; empty when all fit.
std::string Shortage(FakeRecordStore& store, const std::vector<StockChange>& changes)
{
    // Runs the batch without writing: totals carry over from change to change. With 10 in stock
    // and two lines of 6 to leave, the total goes 10, 4, -2 and is refused, though each line alone
    // would fit.
    std::map<std::string, INT64> after;
    for (const StockChange& change : changes) {
        const std::string key = Field(change.goods, "number") + "|" + Field(change.goods, "batch") + "|" +
                                Field(change.goods, "customer_id") + "|" + change.location;
        auto [at, fresh] = after.emplace(key, 0);
        // Stock is read from the store only at the first change of a key; reading it again would
        // wipe out the changes counted so far. Without a row the total starts from 0.
        if (fresh)
            if (const auto row = StockAt(store, change.goods, change.location))
                at->second = stock_quantities::Value(Field(*row, "stock"));
        at->second += change.delta;
        // Tested after each change, in the order they will be applied, so goods arriving later in
        // the batch cannot cover an earlier lack.
        if (at->second < 0)
            return FakeRecordStore::Refusal("409", Wire("库存不足(") + Field(change.goods, "number") + " " +
                                                       change.location + ")");
    }
    return {};
}

void ChangeStock(FakeRecordStore& store, const StockChange& change)
{
    if (change.delta == 0)
        return;
    // Looked up again here, as an earlier change of the same batch may have altered the row or
    // made it.
    if (const auto row = StockAt(store, change.goods, change.location)) {
        const INT64 stock = stock_quantities::Value(Field(*row, "stock")) + change.delta;
        // With 50 in stock, 8 on hold and a change of -20, stock becomes 30 and valid_stock 22.
        Record set = {
            {"stock", QuantityText(stock)},
            {"valid_stock", QuantityText(stock - stock_quantities::Value(Field(*row, "hold_stock")))}};
        if (row->count("total_stock"))
            set["total_stock"] = set["stock"];
        (void)store.Update(kStockRecords, Field(*row, "id"), set);
        return;
    }
    CAPPParamItem made;
    // The order of these writes matters: the copied fields come first, then the goods, then the
    // location and stock, so that the new row does not keep the place and quantities of the one it
    // was copied from. The id is left out because this is a new record.
    for (const auto& [field, value] : change.like)
        if (field != "id" && field != "total_stock" && field.rfind("rz_", 0) != 0)
            made.AddChild(field, value);
    for (const auto& [field, value] : change.goods)
        made.SetChildValue(field, value);
    made.SetChildValue("warehouse_location_code", change.location);
    // The delta is above zero here: Shortage starts a location without a row at 0 and refuses a
    // change that takes it below.
    made.SetChildValue("stock", QuantityText(change.delta));
    made.SetChildValue("valid_stock", QuantityText(change.delta));
    made.SetChildValue("hold_stock", "0");
    made.SetChildValue("is_hold", "0");
    made.SetChildValue("is_init", "0");
    (void)store.Insert(kStockRecords, made);
}

// A moving task's put-away lines, each with the quantity put away.
std::vector<std::pair<std::string, INT64>> PutLines(FakeRecordStore& store, const std::string& taskId)
{
    std::vector<std::pair<std::string, INT64>> lines;
    for (const Record& line : store.Query(kWmsMovingDetailRecords, {{"task_id", {taskId}}})) {
        const INT64 put = stock_quantities::Value(Field(line, "putaway_qty"));
        if (put > 0)
            lines.emplace_back(Field(line, "to_location"), put);
    }
    return lines;
}

// The stock a finished moving task has moved from its location to its lines' (sign 1), or
// moves back (sign -1). The stock moves when the task is finished, not while it is worked.
void AddMoves(FakeRecordStore& store, const Record& task,
              const std::vector<std::pair<std::string, INT64>>& lines, int sign,
              std::vector<StockChange>& changes)
{
    const Record goods = GoodsOf(task);
    const std::string from = Field(task, "warehouse_location_code");
    for (const auto& [to, quantity] : lines) {
        // For a task at A with lines B 5 and C 3, sign 1 gives A -5, B +5, A -3, C +3; sign -1
        // gives B -5, A +5, C -3, A +3. Each pair adds up to nothing, so the total stock stays the
        // same.
        const std::string& source = sign > 0 ? from : to;
        const std::string& target = sign > 0 ? to : from;
        // The row at the source is the pattern for a row the target may need; without one, the
        // goods fields alone serve.
        const Record like = StockAt(store, goods, source).value_or(goods);
        changes.push_back({goods, source, -quantity, like});
        changes.push_back({goods, target, quantity, like});
    }
}

// An adjustment makes the location hold what was counted; taking it back returns what was
// there before the count (the counted quantity less the adjustment).
std::string AddAdjustment(FakeRecordStore& store, const Record& detail, bool adjusting,
                          std::vector<StockChange>& changes)
{
    const auto task = store.Find(kWmsCountTaskRecords, Field(detail, "task_id"));
    if (!task)
        return FakeRecordStore::UnknownRecord(kWmsCountTaskRecords, Field(detail, "task_id"));
    // The stock follows only counts that are finished; a closed count is settled for good.
    if (Field(*task, "task_status") != "DN")
        return FakeRecordStore::OutOfOrder(kWmsCountTaskRecords, Field(*task, "task_number"));
    Record goods = GoodsOf(*task);
    // The number comes from the detail line; warehouse, customer and batch come from the task.
    goods["number"] = Field(detail, "number");
    const std::string location = Field(detail, "warehouse_location_code");
    const auto row = StockAt(store, goods, location);
    const INT64 held = row ? stock_quantities::Value(Field(*row, "stock")) : 0;
    // Counted 47 against 50 held gives -3. Taking back turns the sign of the stored adjust_qty, so
    // -3 there puts 3 back. A location without a row holds 0, so a count of 5 adds 5.
    const INT64 delta = adjusting ? stock_quantities::Value(Field(detail, "counted_qty")) - held
                                  : -stock_quantities::Value(Field(detail, "adjust_qty"));
    changes.push_back({goods, location, delta, row.value_or(goods)});
    return {};
}

std::string RunCommand(FakeRecordStore& store, const TaskCommand& command, const CAPPParamItem& params)
{
    const StoreTable& table = *command.step.table;
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (std::string refused = Eligible(store, table, ids, command.step.from); !refused.empty())
        return refused;
    std::vector<StockChange> changes;
    std::vector<std::pair<std::string, std::string>> putTotals;
    for (const std::string& id : ids) {
        const Record held = *store.Find(table, id);
        if (command.effect == StockEffect::PutAway || command.effect == StockEffect::TakeBack) {
            const auto lines = PutLines(store, id);
            AddMoves(store, held, lines, command.effect == StockEffect::PutAway ? 1 : -1, changes);
            INT64 total = 0;
            for (const auto& line : lines)
                total += line.second;
            putTotals.emplace_back(id, QuantityText(total));
        } else if (command.effect == StockEffect::Adjust || command.effect == StockEffect::Unadjust) {
            if (std::string refused =
                    AddAdjustment(store, held, command.effect == StockEffect::Adjust, changes);
                !refused.empty())
                return refused;
        }
    }
    if (std::string refused = Shortage(store, changes); !refused.empty())
        return refused;
    // The states move before the stock: when the store refuses the step, its answer goes back and
    // no stock has been touched.
    const std::string applied = store.Apply(command.step, params);
    // Success is told by the text of the reply, so this depends on the code being written exactly
    // so, without spaces.
    if (applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    for (const StockChange& change : changes)
        ChangeStock(store, change);
    // put_qty gets the sum of the task's put-away lines: 5 and 2.5 give 7.5.
    if (command.effect == StockEffect::PutAway)
        for (const auto& [id, total] : putTotals)
            (void)store.Update(table, id, Record{{"put_qty", total}});
    return RowsAnswer(store, table, ids);
}

// Waiting tasks go; the service answers a delete without the rows it removed.
std::string DeleteTasks(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (std::string refused = Eligible(store, table, ids, {"WT"}); !refused.empty())
        return refused;
    for (const std::string& id : ids)
        (void)store.Remove(table, id);
    return R"({"code":"0","msg":"ok","items":[]})";
}

// A putaway line taken back puts nothing away any more; on a finished task its stock goes back
// to the task's location.
std::string Unputaway(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (std::string refused = Eligible(store, kWmsMovingDetailRecords, ids, {}); !refused.empty())
        return refused;
    std::vector<StockChange> changes;
    for (const std::string& id : ids) {
        const Record line = *store.Find(kWmsMovingDetailRecords, id);
        const INT64 put = stock_quantities::Value(Field(line, "putaway_qty"));
        if (put <= 0)
            return FakeRecordStore::OutOfOrder(kWmsMovingDetailRecords, id);
        const auto task = store.Find(kWmsMovingTaskRecords, Field(line, "task_id"));
        // Until the task is finished its put-away quantities stand only on the lines and no stock
        // has moved, so there is none to return.
        if (task && Field(*task, "moving_status") == "DN")
            AddMoves(store, *task, {{Field(line, "to_location"), put}}, -1, changes);
    }
    if (std::string refused = Shortage(store, changes); !refused.empty())
        return refused;
    for (const StockChange& change : changes)
        ChangeStock(store, change);
    // With the quantity at zero, a later request for the same line is refused by the test on put
    // above.
    for (const std::string& id : ids)
        (void)store.Update(kWmsMovingDetailRecords, id, Record{{"putaway_qty", "0"}, {"op_time", ""}});
    return RowsAnswer(store, kWmsMovingDetailRecords, ids);
}

// Lines with nothing put away go; the reply names them as deleted.
std::string DeleteUnput(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (std::string refused = Eligible(store, kWmsMovingDetailRecords, ids, {}); !refused.empty())
        return refused;
    // All lines are checked before the first is removed, so a refusal here deletes none of them.
    for (const std::string& id : ids)
        if (stock_quantities::Value(Field(*store.Find(kWmsMovingDetailRecords, id), "putaway_qty")) > 0)
            return FakeRecordStore::OutOfOrder(kWmsMovingDetailRecords, id);
    // Built field by field because RowsAnswer leaves out records that are gone.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const std::string& id : ids) {
        (void)store.Remove(kWmsMovingDetailRecords, id);
        CAPPParamItem* deleted = answered->AddObject("item");
        deleted->AddChild("id", id);
        deleted->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The form's fields are written; the number and the state stay the service's.
std::string SaveCountTask(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kWmsCountTaskRecords, "items");
    if (sent->GetChildValue("task_name").empty())
        return FakeRecordStore::MissingField(kWmsCountTaskRecords, "task_name");
    if (insert) {
        std::string refusal;
        const auto stored = store.Insert(kWmsCountTaskRecords, *sent, &refusal);
        return stored ? store_replies::RecordsReply(store, {*stored}) : refusal;
    }
    const std::string id = sent->GetChildValue("id");
    Record fields;
    for (const auto& field : sent->children)
        if (field->children.empty())
            fields[field->name] = field->value;
    // Dropped even when the form sends them, so a save cannot pass by the state checks of the
    // commands.
    for (const char* kept : {"id", "task_number", "task_status"})
        fields.erase(kept);
    if (!store.Update(kWmsCountTaskRecords, id, fields))
        return FakeRecordStore::UnknownRecord(kWmsCountTaskRecords, id);
    return RowsAnswer(store, kWmsCountTaskRecords, {id});
}

} // namespace

void ResetWmsTaskBooks(FakeRecordStore& store)
{
    for (const StoreTable* table : kTaskTables) {
        for (const Record& row : store.Query(*table, {}, 0, 0, nullptr, {"id"}))
            (void)store.Remove(*table, Field(row, "id"));
        const std::string text = FakeService::FixtureText(table->seedFixture);
        CAPPParamItem sample;
        (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
        if (const CAPPParamItem* items = sample.FindChild("items"))
            for (const auto& item : items->children)
                (void)store.Adopt(*table, *item);
    }
}

std::map<std::string, std::string> WmsTaskRow(FakeRecordStore& store, const std::string& id)
{
    // The row comes back as stored: unlike in the lists, a detail does not get its task's present
    // state.
    for (const StoreTable* table : kTaskTables)
        if (const auto row = store.Find(*table, id))
            return *row;
    return {};
}

std::string WmsTaskAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    for (const TaskList& list : kTaskLists)
        if (path == list.path)
            return ListAnswer(store, list, params);
    for (const TaskCommand& command : TaskCommands())
        if (path == command.step.path)
            return RunCommand(store, command, params);
    if (path == "/api/insertWMSCountTask" || path == "/api/updateWMSCountTask")
        return SaveCountTask(store, params, path == "/api/insertWMSCountTask");
    if (path == "/api/deleteWMSCountTask")
        return DeleteTasks(store, kWmsCountTaskRecords, params);
    if (path == "/api/deleteWMSMovingTask")
        return DeleteTasks(store, kWmsMovingTaskRecords, params);
    if (path == "/api/unputawayWMSMovingTaskDetail")
        return Unputaway(store, params);
    if (path == "/api/deleteWMSMovingTaskDetail")
        return DeleteUnput(store, params);
    // The handlers answer with a reply or a refusal, so an empty string tells the caller that the
    // path is not served here.
    return {};
}
