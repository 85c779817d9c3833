// Order tasks as the service lists them: eight tasks of the last days in every state a task
// passes through, with their T order's goods, the supplier's freight and other fees, and the
// expense record each row opens. Verify, unverify, invalidate and delete change the shelf.

#include "tests/support/FakeServiceOrderTasks.h"

#include "src/ParamItem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

// Holds a shelf of sample order tasks and answers the order-task requests against it. The sample
// rows become parameter items whenever the shelf is found empty, and requests then read and change
// those items, not the samples. OrderTaskListAnswer takes the verb from the path, locks the shelf
// and either lists a page or changes the tasks the request names. Lists and flag changes are both
// written out by OrderTaskRows, so their replies have one shape.
struct OrderTaskSample {
    const char* id;
    const char* orderNumber;
    const char* taskNumber;
    const char* state;
    const char* leg;
    // Names are UTF-8 char8_t literals and are cast to char when a task is filled, since the
    // values are stored as plain std::string.
    const char8_t* supplier;
    const char8_t* goods;
    const char* piece;
    const char* weight;
    // Fees are whole amounts as text; an empty one counts as zero in the row's total.
    const char* freight;
    const char* otherFee;
    const char* pickupFee;
    const char* verified;
    const char* invalid;
};

const OrderTaskSample kOrderTaskSamples[] = {
    {"57001", "TO2612100101", "FB2612180001", "loaded", "m", u8"顺达物流", u8"服装", "30", "1.25", "800", "", "", "0", "0"},
    {"57002", "TO2612100102", "FB2612180002", "working", "m", u8"顺达物流", u8"家电", "12", "2.40", "1200", "50", "", "0", "0"},
    {"57003", "TO2612100103", "FB2612180003", "working", "p", u8"杭州快捷运输", u8"化纤", "40", "3.10", "300", "", "20", "1", "0"},
    {"57004", "TO2612100104", "FB2612170004", "arrived", "d", u8"杭州快捷运输", u8"日用品", "25", "0.85", "260", "", "", "1", "0"},
    {"57005", "TO2612100105", "FB2612170005", "arrived", "m", u8"顺达物流", u8"电器", "18", "1.60", "950", "30", "", "0", "0"},
    {"57006", "TO2612100106", "FB2612170006", "loaded", "m", u8"宁波远航物流", u8"食品", "60", "4.20", "1500", "", "", "0", "1"},
    {"57007", "TO2612100107", "FB2612160007", "rejected", "d", u8"宁波远航物流", u8"木材", "8", "5.00", "700", "", "", "0", "0"},
    {"57008", "TO2612100108", "FB2612160008", "cancelled", "p", u8"杭州快捷运输", u8"工具", "15", "0.60", "180", "", "", "0", "0"},
};

// The mutex guards the tasks as well as the map: OrderTaskListAnswer passes bare pointers to them
// on to OrderTaskRows, and these stay good only while the lock is held, because a delete frees the
// task.
struct OrderTaskShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> tasks; // by id, in id order
};

// Fills the shelf when it holds nothing, so after the last task is deleted the next request starts
// again from the samples.
OrderTaskShelf& OrderTaskShelfOf()
{
    static OrderTaskShelf shelf;
    if (shelf.tasks.empty()) {
        int day = 18;
        for (const OrderTaskSample& sample : kOrderTaskSamples) {
            auto task = std::make_unique<CAPPParamItem>();
            task->name = "item";
            const std::string date = "2026-12-" + std::to_string(day);
            // The id without its first two digits ties the other numbers to the row: 57001 gives
            // carrier number CY001, a vehicle number ending in 5001 and expense id 58001.
            const std::pair<const char*, std::string> fields[] = {
                {"id", sample.id},
                {"order_number", sample.orderNumber},
                {"t_number", sample.taskNumber},
                {"t_s", sample.state},
                {"t_t", sample.leg},
                {"b_t", "l"},
                {"order_time", date + " 08:30:00"},
                {"making_time", date + " 09:00:00"},
                {"disp_time", date + " 10:00:00"},
                {"supplier", reinterpret_cast<const char*>(sample.supplier)},
                {"carrier_number", std::string("CY") + (sample.id + 2)},
                {"vehicle_number", reinterpret_cast<const char*>(u8"浙A·5") + std::string(sample.id + 2)},
                {"driver_name", reinterpret_cast<const char*>(u8"李师傅")},
                {"driver_phone", "13905710000"},
                {"goods_name", reinterpret_cast<const char*>(sample.goods)},
                {"package_name", reinterpret_cast<const char*>(u8"箱")},
                {"r_piece", sample.piece},
                {"r_weight", sample.weight},
                {"r_volume", "2.5"},
                {"r_freight", sample.freight},
                {"r_other_fee", sample.otherFee},
                {"r_pickup_fee", sample.pickupFee},
                {"origin_station", reinterpret_cast<const char*>(u8"杭州")},
                {"dest_station", reinterpret_cast<const char*>(u8"宁波")},
                {"consignee_name", reinterpret_cast<const char*>(u8"宁波海润电器有限公司")},
                {"is_verified", sample.verified},
                {"is_invalid", sample.invalid},
                {"order_expense_id", std::string("58") + (sample.id + 2)},
            };
            for (const auto& [name, value] : fields)
                task->SetChildValue(name, value);
            // atoll reads an empty fee as 0: task 57002 totals 1200 + 50 + 0 = 1250 and task 57003
            // totals 300 + 0 + 20 = 320.
            long long total = std::atoll(sample.freight) + std::atoll(sample.otherFee) + std::atoll(sample.pickupFee);
            task->SetChildValue("r_total_fee", std::to_string(total));
            shelf.tasks[sample.id] = std::move(task);
            // Dates step back from the 18th and stop at the 16th: the first row has the 18th, the
            // second the 17th and the other six the 16th.
            if (day > 16)
                --day;
        }
    }
    return shelf;
}

// The total is passed apart from the rows because a page may hold fewer rows than match. It is
// written twice, under sum and at the top level.
std::string OrderTaskRows(const std::vector<const CAPPParamItem*>& rows, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
    }
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(total));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

} // namespace

std::string OrderTaskListAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::string prefix = "/api/v1/OrderTask/";
    if (path.rfind(prefix, 0) != 0)
        return {};
    const std::string verb = path.substr(prefix.size());
    OrderTaskShelf& shelf = OrderTaskShelfOf();
    // Held until the return, so the reply text is finished before another request can change a
    // listed task.
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (verb == "query") {
        // A task asked for by id or batch is the editor's or the tracking's, answered elsewhere.
        if (params.GetChildValue("rz_query_type") != "order|fee" || !params.GetChildValue("id").empty() ||
            !params.GetChildValue("batch_number").empty())
            return {};
        const std::string state = params.GetChildValue("t_s");
        std::vector<const CAPPParamItem*> matching;
        for (const auto& [id, task] : shelf.tasks) {
            // Without a state the whole shelf matches. Voided tasks are not left out: "loaded"
            // gives 57001 and 57006.
            if (state.empty() || task->GetChildValue("t_s") == state)
                matching.push_back(task.get());
        }
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        int rows = std::atoi(params.GetChildValue("rows").c_str());
        // A missing or zero row count gives pages of 40. With eight matches, offset 5 and rows 2
        // give the sixth and seventh tasks, while the total stays 8.
        if (rows <= 0)
            rows = 40;
        std::vector<const CAPPParamItem*> page;
        for (int i = offset; i < static_cast<int>(matching.size()) && i < offset + rows; ++i)
            page.push_back(matching[static_cast<size_t>(i)]);
        return OrderTaskRows(page, static_cast<int>(matching.size()));
    }
    const std::pair<const char*, std::pair<const char*, const char*>> changes[] = {
        {"verify", {"is_verified", "1"}}, {"unverify", {"is_verified", "0"}}, {"invalid", {"is_invalid", "1"}}};
    const CAPPParamItem* items = params.FindChild("items");
    std::vector<std::string> ids;
    if (items != nullptr) {
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    }
    if (verb == "delete") {
        // Erasing an id the map does not hold does nothing, so deleting a task twice still answers
        // with code 0.
        for (const std::string& id : ids)
            shelf.tasks.erase(id);
        return R"({"code":"0","items":[]})";
    }
    for (const auto& [name, change] : changes) {
        if (verb != name)
            continue;
        std::vector<const CAPPParamItem*> changed;
        for (const std::string& id : ids) {
            auto found = shelf.tasks.find(id);
            if (found == shelf.tasks.end())
                return R"({"code":"404","msg":"no such order task"})";
            found->second->SetChildValue(change.first, change.second);
            changed.push_back(found->second.get());
        }
        return OrderTaskRows(changed, static_cast<int>(changed.size()));
    }
    return {};
}
