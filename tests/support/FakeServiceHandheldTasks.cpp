// The warehouse's handheld tasks as the service keeps them: a task is made for a device account
// the order's list offers, names its stored order and waits for the handheld; only a waiting task
// is cancelled; the task list reads the stored tasks.
//
// Rules the program's requests leave open, chosen plainly:
// - a putaway task names a stock-in order, a picking task a stock-out order; a voided order takes
//   no task; the task carries its order's number, department and warehouse;
// - the device accounts are the handhelds registered at the service, which no page of the program
//   writes: they stay reference data here, read by the account list and by the task's check alike.
//   A warehouse naming its handhelds' users in Chinese (order 71003's) offers its own;
// - the assigning dialog sends an account name as its grid shows it (GBK): the account is known
//   by either encoding of its name and stored as the list names it, with the list's device name;
// - a cancelled task is "invalid".

#include "tests/support/FakeServiceHandheldTasks.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <optional>
#include <string>
#include <vector>

namespace wms_handheld_tasks
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::U8;
using store_replies::Wire;

struct DeviceAccount {
    const char* orderId; // the order whose warehouse offers it; null: every other order's
    const char8_t* username;
    const char8_t* deviceName;
};

const DeviceAccount kDeviceAccounts[] = {
    {nullptr, u8"pda01", u8"一号手持机"},   {nullptr, u8"pda02", u8"二号手持机"},
    {nullptr, u8"pda03", u8"三号叉车终端"}, {"71003", u8"仓管张伟", u8"一号手持机"},
    {"71003", u8"叉车李强", u8"叉车终端"},
};

std::vector<const DeviceAccount*> AccountsOf(const std::string& orderId)
{
    bool ownAccounts = false;
    for (const DeviceAccount& account : kDeviceAccounts)
        ownAccounts = ownAccounts || (account.orderId != nullptr && orderId == account.orderId);
    std::vector<const DeviceAccount*> accounts;
    for (const DeviceAccount& account : kDeviceAccounts)
        if (ownAccounts ? account.orderId != nullptr && orderId == account.orderId
                        : account.orderId == nullptr)
            accounts.push_back(&account);
    return accounts;
}

const DeviceAccount* AccountNamed(const std::string& orderId, const std::string& sent)
{
    for (const DeviceAccount* account : AccountsOf(orderId)) {
        const std::string name = U8(account->username);
        if (sent == name || platform::GbkToUtf8String(sent.c_str()) == name)
            return account;
    }
    return nullptr;
}

std::string DeviceAccountList(const CAPPParamItem& params)
{
    std::vector<Record> rows;
    for (const DeviceAccount* account : AccountsOf(params.GetChildValue("order_id")))
        rows.push_back({{"username", U8(account->username)}, {"device_name", U8(account->deviceName)}});
    const store_replies::RequestedPage page = store_replies::PageOf(params);
    return store_replies::RowsReply(rows, page.offset, page.count);
}

// The orders a task of the type works on; null for a type the service does not know.
const StoreTable* OrdersOfTaskType(const std::string& taskType)
{
    if (taskType == "putaway")
        return &kStockInOrderRecords;
    if (taskType == "picking")
        return &kStockOutOrderRecords;
    return nullptr;
}

// The task as it is stored, or the refusal of the item in *refusal.
std::optional<Record> PlannedTask(FakeRecordStore& store, const CAPPParamItem& item, std::string* refusal)
{
    const StoreTable& tasks = kWmsHandheldTaskRecords;
    for (const char* field : tasks.required)
        if (item.GetChildValue(field).empty()) {
            *refusal = FakeRecordStore::MissingField(tasks, field);
            return std::nullopt;
        }
    const std::string taskType = item.GetChildValue("wms_task_type");
    const StoreTable* orders = OrdersOfTaskType(taskType);
    if (orders == nullptr) {
        *refusal = FakeRecordStore::Refusal("404", Wire("任务类型不存在(") + taskType + ")");
        return std::nullopt;
    }
    const std::string orderId = item.GetChildValue("order_id");
    const std::optional<Record> order = store.Find(*orders, orderId);
    if (!order) {
        *refusal = FakeRecordStore::UnknownRecord(*orders, orderId);
        return std::nullopt;
    }
    if (Field(*order, "is_invalid") == "1" || Field(*order, "wms_order_state") == "invalid") {
        *refusal = FakeRecordStore::OutOfOrder(*orders, Field(*order, "note_number"));
        return std::nullopt;
    }
    const DeviceAccount* account = AccountNamed(orderId, item.GetChildValue("username"));
    if (account == nullptr) {
        *refusal =
            FakeRecordStore::Refusal("404", Wire("设备账号不存在(") + item.GetChildValue("username") + ")");
        return std::nullopt;
    }
    return Record{{"order_id", orderId},
                  {"order_number", Field(*order, "note_number")},
                  {"wms_task_type", taskType},
                  {"username", U8(account->username)},
                  {"device_name", U8(account->deviceName)},
                  {"dispatch_time", store_replies::NowText()},
                  {"done_time", ""},
                  {"department_id", Field(*order, "department_id")},
                  {"warehouse_id", Field(*order, "warehouse_id")}};
}

// Every item is checked before any task is made: a refused request makes none.
std::string InsertTasks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kWmsHandheldTaskRecords, "items");
    std::vector<Record> planned;
    for (const CAPPParamItem* item : items) {
        std::string refusal;
        std::optional<Record> task = PlannedTask(store, *item, &refusal);
        if (!task)
            return refusal;
        planned.push_back(std::move(*task));
    }
    std::vector<Record> made;
    for (const Record& task : planned)
        made.push_back(*store.Insert(kWmsHandheldTaskRecords, *store_replies::NodeOf(task)));
    return store_replies::RecordsReply(store, made);
}

std::string ListTasks(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "number", "department_id", "order_id", "wms_task_type", "wms_task_state"})
        if (const std::string wanted = params.GetChildValue(field); !wanted.empty())
            where.push_back({field, {wanted}});
    const store_replies::RequestedPage page = store_replies::PageOf(params);
    return store.ListReply(kWmsHandheldTaskRecords, where, page.offset, page.count);
}

const GuardedStep kCancelTask = {{"/api/invalidWMSTask", &kWmsHandheldTaskRecords, {"waiting"}, "invalid"}};

} // namespace wms_handheld_tasks

std::string WmsHandheldTaskAnswer(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    using namespace wms_handheld_tasks;
    if (path == "/api/queryWMSTaskDevice")
        return DeviceAccountList(params);
    if (path == "/api/queryWMSTask")
        return ListTasks(store, params);
    if (path == "/api/insertWMSTask")
        return InsertTasks(store, params);
    if (path == kCancelTask.step.path)
        return ApplyGuarded(store, kCancelTask, params);
    return {};
}
