#include "tests/support/FakeServiceWmsTasks.h"

#include "src/params/ParamItem.h"

#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TaskRow = std::map<std::string, std::string>;

std::string TaskText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TaskRow TaskRowOf(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    TaskRow row{{"department_id", "7"}, {"warehouse_id", "301"}, {"warehouse_name", TaskText(u8"萧山一号仓")}};
    for (const auto& [name, value] : fields)
        row[name] = value;
    return row;
}

std::vector<TaskRow> CountTaskSeed()
{
    const std::string tianhe = TaskText(u8"杭州天禾电器有限公司");
    const std::string hengfeng = TaskText(u8"义乌市恒丰小商品贸易公司");
    return {
        TaskRowOf({{"id", "8101"}, {"task_number", "PD2612150001"}, {"task_name", TaskText(u8"A区月度盘点")},
                   {"making_time", "2026-12-15 09:00:00"}, {"customer_id", "3101"}, {"customer_name", tianhe},
                   {"op_time", ""}, {"task_status", "WT"}, {"warehouse_location_code", "A-01-01"},
                   {"number", "TH-KT-35"}, {"number_1", ""}, {"batch", "2612"}, {"zone", "A"},
                   {"created_time", "2026-12-15 09:00:12"}}),
        TaskRowOf({{"id", "8102"}, {"task_number", "PD2612150002"}, {"task_name", TaskText(u8"B区抽盘")},
                   {"making_time", "2026-12-15 10:30:00"}, {"customer_id", "3102"}, {"customer_name", hengfeng},
                   {"op_time", ""}, {"task_status", "WT"}, {"warehouse_location_code", "B-02-03"},
                   {"number", "HF-BX-08"}, {"number_1", ""}, {"batch", ""}, {"zone", "B"},
                   {"created_time", "2026-12-15 10:30:40"}}),
        TaskRowOf({{"id", "8103"}, {"task_number", "PD2612140001"}, {"task_name", TaskText(u8"空调整库盘点")},
                   {"making_time", "2026-12-14 08:00:00"}, {"customer_id", "3101"}, {"customer_name", tianhe},
                   {"op_time", "2026-12-14 08:30:00"}, {"task_status", "CI"}, {"warehouse_location_code", ""},
                   {"number", "TH-KT-26"}, {"number_1", ""}, {"batch", ""}, {"zone", "A"},
                   {"created_time", "2026-12-14 08:00:05"}}),
        TaskRowOf({{"id", "8104"}, {"task_number", "PD2612120001"}, {"task_name", TaskText(u8"年末全盘-小商品")},
                   {"making_time", "2026-12-12 14:00:00"}, {"customer_id", "3102"}, {"customer_name", hengfeng},
                   {"op_time", "2026-12-12 14:10:00"}, {"task_status", "DN"}, {"warehouse_location_code", ""},
                   {"number", ""}, {"number_1", ""}, {"batch", ""}, {"zone", "B"},
                   {"created_time", "2026-12-12 14:00:09"}}),
        TaskRowOf({{"id", "8105"}, {"task_number", "PD2612010001"}, {"task_name", TaskText(u8"11月盘点")},
                   {"making_time", "2026-12-01 09:00:00"}, {"customer_id", "3101"}, {"customer_name", tianhe},
                   {"op_time", "2026-12-01 09:20:00"}, {"task_status", "CS"}, {"warehouse_location_code", ""},
                   {"number", ""}, {"number_1", ""}, {"batch", ""}, {"zone", "A"},
                   {"created_time", "2026-12-01 09:00:30"}}),
        TaskRowOf({{"id", "8106"}, {"task_number", "PD2612160001"}, {"task_name", TaskText(u8"饰品库位复盘")},
                   {"making_time", "2026-12-16 13:00:00"}, {"customer_id", "3102"}, {"customer_name", hengfeng},
                   {"op_time", "2026-12-16 13:05:00"}, {"task_status", "CI"}, {"warehouse_location_code", "B-03-01"},
                   {"number", "HF-SP-21"}, {"number_1", ""}, {"batch", ""}, {"zone", "B"},
                   {"created_time", "2026-12-16 13:00:02"}}),
    };
}

TaskRow CountDetailOf(const char* id, const TaskRow& task, const char* state, const char* location, const char* number,
                      const char* counted, const char* adjust)
{
    TaskRow row = task;
    row["id"] = id;
    row["count_status"] = state;
    row["warehouse_location_code"] = location;
    row["number"] = number;
    row["counted_qty"] = counted;
    row["adjust_qty"] = adjust;
    row["counted_time"] = std::string(counted).empty() ? "" : "2026-12-16 15:20:00";
    row["executor"] = "E031";
    row["executor_name"] = TaskText(u8"陈立伟");
    row["remark"] = "";
    row["err_msg"] = "";
    return row;
}

std::vector<TaskRow> CountDetailSeed()
{
    const std::vector<TaskRow> tasks = CountTaskSeed();
    const TaskRow& running = tasks[2];
    const TaskRow& done = tasks[3];
    const TaskRow& closed = tasks[4];
    return {
        CountDetailOf("8201", done, "WA", "B-01-01", "HF-BX-08", "118", "-2"),
        CountDetailOf("8202", done, "WA", "B-01-02", "HF-SJ-12", "60", "3"),
        CountDetailOf("8203", done, "AD", "B-02-01", "HF-YS-02", "240", "0"),
        CountDetailOf("8204", running, "WA", "A-03-02", "TH-KT-26", "15", "-1"),
        CountDetailOf("8205", running, "WT", "A-03-03", "TH-KT-26", "", ""),
        CountDetailOf("8206", closed, "DN", "A-01-01", "TH-KT-35", "32", "0"),
    };
}

TaskRow MovingTaskOf(const char* id, const char* number, const char* state, const char* from, const char* goods,
                     const char* planned, const char* picked, const char* put, const std::string& customer)
{
    return TaskRowOf({{"id", id}, {"moving_number", number}, {"making_time", "2026-12-18 08:40:00"},
                      {"customer_name", customer}, {"op_time", "2026-12-18 09:10:00"}, {"moving_status", state},
                      {"warehouse_location_code", from}, {"number", goods}, {"number_1", ""}, {"batch", ""},
                      {"zone", "A"}, {"p_qty", planned}, {"picked_qty", picked}, {"pp_qty", picked},
                      {"put_qty", put}, {"executor", "E031"}, {"executor_name", TaskText(u8"陈立伟")},
                      {"created_time", "2026-12-18 08:40:05"}});
}

std::vector<TaskRow> MovingTaskSeed()
{
    const std::string tianhe = TaskText(u8"杭州天禾电器有限公司");
    const std::string hengfeng = TaskText(u8"义乌市恒丰小商品贸易公司");
    return {
        MovingTaskOf("8301", "YK2612180001", "WT", "A-01-01", "TH-KT-35", "20", "0", "0", tianhe),
        MovingTaskOf("8302", "YK2612180002", "PK", "A-02-04", "TH-KT-26", "12", "12", "0", tianhe),
        MovingTaskOf("8303", "YK2612180003", "PK", "B-01-02", "HF-SJ-12", "30", "30", "10", hengfeng),
        MovingTaskOf("8304", "YK2612170001", "DN", "B-02-01", "HF-YS-02", "40", "40", "40", hengfeng),
        MovingTaskOf("8305", "YK2612100001", "CS", "A-03-02", "TH-KT-26", "6", "6", "6", tianhe),
    };
}

TaskRow PutawayLineOf(const char* id, const TaskRow& task, const char* to, const char* quantity)
{
    TaskRow row = task;
    row["id"] = id;
    row["task_id"] = task.at("id");
    row["to_location"] = to;
    row["putaway_qty"] = quantity;
    row["op_time"] = std::string(quantity).empty() || std::string(quantity) == "0" ? "" : "2026-12-18 10:05:00";
    return row;
}

std::vector<TaskRow> MovingDetailSeed()
{
    const std::vector<TaskRow> tasks = MovingTaskSeed();
    return {
        PutawayLineOf("8401", tasks[2], "C-01-01", "10"),
        PutawayLineOf("8402", tasks[2], "C-01-02", "0"),
        PutawayLineOf("8403", tasks[1], "C-02-01", "0.5"),
        PutawayLineOf("8404", tasks[1], "C-02-02", ""),
        PutawayLineOf("8405", tasks[3], "C-03-01", "40"),
    };
}

struct TaskBooks {
    std::vector<TaskRow> countTasks;
    std::vector<TaskRow> countDetails;
    std::vector<TaskRow> movingTasks;
    std::vector<TaskRow> movingDetails;
    int nextId = 8800;
    int nextNumber = 1;
};

std::mutex g_taskLock;
TaskBooks g_tasks;

std::string Field(const CAPPParamItem& node, const char* name)
{
    return node.GetChildValue(name);
}

void AddRow(CAPPParamItem& items, const TaskRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

bool Passes(const TaskRow& row, const CAPPParamItem& params, std::initializer_list<const char*> filters)
{
    for (const char* name : filters) {
        const std::string wanted = Field(params, name);
        if (wanted.empty())
            continue;
        auto found = row.find(name);
        const std::string value = found == row.end() ? std::string() : found->second;
        // Numbers and names are matched by part, codes and ids whole.
        const bool partial = std::string(name).find("number") != std::string::npos || std::string(name) == "customer_name";
        if (partial ? value.find(wanted) == std::string::npos : value != wanted)
            return false;
    }
    return true;
}

std::string List(const std::vector<TaskRow>& rows, const CAPPParamItem& params,
                 std::initializer_list<const char*> filters)
{
    std::vector<const TaskRow*> passing;
    for (const TaskRow& row : rows) {
        if (Passes(row, params, filters))
            passing.push_back(&row);
    }
    const int offset = std::max(0, std::atoi(Field(params, "offset").c_str()));
    int wanted = std::atoi(Field(params, "rows").c_str());
    if (wanted <= 0)
        wanted = static_cast<int>(passing.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(passing.size()));
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(passing.size()) && n < offset + wanted; ++n)
        AddRow(*items, *passing[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    return reply.ToJson();
}

// The posted rows in state from move on to state to (with the extra fields); the others stay.
std::string Move(std::vector<TaskRow>& rows, const CAPPParamItem& params, const char* stateField, const char* from,
                 const char* to, std::initializer_list<std::pair<const char*, const char*>> also = {},
                 const char* taskState = nullptr)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = Field(*item, "id");
            for (TaskRow& row : rows) {
                if (row["id"] != id || row[stateField] != from)
                    continue;
                if (taskState != nullptr && row["task_status"] != taskState)
                    continue;
                row[stateField] = to;
                for (const auto& [name, value] : also)
                    row[name] = value;
                AddRow(*answered, row);
            }
        }
    }
    return reply.ToJson();
}

// Waiting tasks go; the service answers a delete without the rows it removed.
std::string Delete(std::vector<TaskRow>& rows, const CAPPParamItem& params, const char* stateField, const char* from)
{
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = Field(*item, "id");
            std::erase_if(rows, [&](TaskRow& row) { return row["id"] == id && row[stateField] == from; });
        }
    }
    return R"({"code":"0","msg":"ok","items":[]})";
}

bool NothingPut(const TaskRow& row)
{
    const auto found = row.find("putaway_qty");
    return found == row.end() || found->second.empty() || std::atof(found->second.c_str()) == 0.0;
}

// Lines put away go back to nothing put away.
std::string Unputaway(std::vector<TaskRow>& rows, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            for (TaskRow& row : rows) {
                if (row["id"] != Field(*item, "id") || std::atof(row["putaway_qty"].c_str()) <= 0.0)
                    continue;
                row["putaway_qty"] = "0";
                row["op_time"] = "";
                AddRow(*answered, row);
            }
        }
    }
    return reply.ToJson();
}

// Lines with nothing put away go; the reply names them as deleted.
std::string DeleteUnput(std::vector<TaskRow>& rows, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children) {
            const std::string id = Field(*item, "id");
            const auto gone = std::erase_if(rows, [&](const TaskRow& row) { return row.at("id") == id && NothingPut(row); });
            if (gone > 0) {
                CAPPParamItem* deleted = answered->AddObject("item");
                deleted->AddChild("id", id);
                deleted->AddChild("is_deleted", "1");
            }
        }
    }
    return reply.ToJson();
}

std::string SaveCountTask(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"1","msg":"no task"})";
    const CAPPParamItem& sent = *items->children.front();
    if (Field(sent, "task_name").empty())
        return TaskText(u8R"({"code":"1","msg":"任务名称不能为空"})");
    TaskRow* row = nullptr;
    if (insert) {
        TaskRow fresh = TaskRowOf({});
        fresh["id"] = std::to_string(g_tasks.nextId++);
        char number[32];
        std::snprintf(number, sizeof number, "PD261220%04d", g_tasks.nextNumber++);
        fresh["task_number"] = number;
        fresh["task_status"] = "WT";
        fresh["created_time"] = "2026-12-20 09:00:00";
        row = &g_tasks.countTasks.emplace_back(std::move(fresh));
    } else {
        for (TaskRow& kept : g_tasks.countTasks) {
            if (kept["id"] == Field(sent, "id"))
                row = &kept;
        }
        if (row == nullptr)
            return TaskText(u8R"({"code":"1","msg":"盘点任务不存在"})");
    }
    for (const char* name : {"task_name", "making_time", "warehouse_id", "warehouse_name", "warehouse_location_code",
                             "customer_id", "customer_name", "number", "number_1", "op_time"})
        (*row)[name] = Field(sent, name);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

} // namespace

void ResetWmsTaskBooks()
{
    std::lock_guard<std::mutex> lock(g_taskLock);
    g_tasks = TaskBooks{CountTaskSeed(), CountDetailSeed(), MovingTaskSeed(), MovingDetailSeed()};
}

std::map<std::string, std::string> WmsTaskRow(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_taskLock);
    for (const std::vector<TaskRow>* book :
         {&g_tasks.countTasks, &g_tasks.countDetails, &g_tasks.movingTasks, &g_tasks.movingDetails}) {
        for (const TaskRow& row : *book) {
            if (row.at("id") == id)
                return row;
        }
    }
    return {};
}

std::string WmsTaskAnswer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_taskLock);
    if (path == "/api/queryWMSCountTask")
        return List(g_tasks.countTasks, params, {"id", "task_number", "customer_name", "task_status"});
    if (path == "/api/insertWMSCountTask" || path == "/api/updateWMSCountTask")
        return SaveCountTask(params, path == "/api/insertWMSCountTask");
    if (path == "/api/startWMSCountTask")
        return Move(g_tasks.countTasks, params, "task_status", "WT", "CI", {{"op_time", "2026-12-20 09:30:00"}});
    if (path == "/api/doneWMSCountTask")
        return Move(g_tasks.countTasks, params, "task_status", "CI", "DN");
    if (path == "/api/undoneWMSCountTask")
        return Move(g_tasks.countTasks, params, "task_status", "DN", "CI");
    if (path == "/api/closeWMSCountTask")
        return Move(g_tasks.countTasks, params, "task_status", "DN", "CS");
    if (path == "/api/uncloseWMSCountTask")
        return Move(g_tasks.countTasks, params, "task_status", "CS", "DN");
    if (path == "/api/deleteWMSCountTask")
        return Delete(g_tasks.countTasks, params, "task_status", "WT");
    if (path == "/api/queryWMSCountTaskDetail")
        return List(g_tasks.countDetails, params, {"id", "task_number", "customer_name", "count_status"});
    // The stock follows only counts that are finished.
    if (path == "/api/adjustWMSStock")
        return Move(g_tasks.countDetails, params, "count_status", "WA", "AD", {}, "DN");
    if (path == "/api/unadjustWMSStock")
        return Move(g_tasks.countDetails, params, "count_status", "AD", "WA");
    if (path == "/api/queryWMSMovingTask")
        return List(g_tasks.movingTasks, params, {"id", "moving_number", "customer_name", "moving_status"});
    if (path == "/api/doneWMSMovingTask")
        return Move(g_tasks.movingTasks, params, "moving_status", "PK", "DN");
    if (path == "/api/undoneWMSMovingTask")
        return Move(g_tasks.movingTasks, params, "moving_status", "DN", "PK");
    if (path == "/api/closeWMSMovingTask")
        return Move(g_tasks.movingTasks, params, "moving_status", "DN", "CS");
    if (path == "/api/uncloseWMSMovingTask")
        return Move(g_tasks.movingTasks, params, "moving_status", "CS", "DN");
    if (path == "/api/unpickWMSMovingTask")
        return Move(g_tasks.movingTasks, params, "moving_status", "PK", "WT", {{"picked_qty", "0"}, {"pp_qty", "0"}});
    if (path == "/api/deleteWMSMovingTask")
        return Delete(g_tasks.movingTasks, params, "moving_status", "WT");
    if (path == "/api/queryWMSMovingTaskDetail")
        return List(g_tasks.movingDetails, params, {"id", "moving_number", "customer_name", "moving_status"});
    if (path == "/api/unputawayWMSMovingTaskDetail")
        return Unputaway(g_tasks.movingDetails, params);
    if (path == "/api/deleteWMSMovingTaskDetail")
        return DeleteUnput(g_tasks.movingDetails, params);
    return {};
}
