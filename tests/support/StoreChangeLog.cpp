// The operation log: the logged write steps, the records they leave, the log's query and its
// samples.
//
// Rules chosen where the program does not say (also in the closing note):
// - a step is logged field by field for what it changed on the stored record: a value the save
//   sends as it was held ("100" for "100.00", "0" for a flag never set, "0000-00-00" for a date
//   never set) is no change, and a step that changes nothing leaves no record and keeps the count;
// - each logged step counts as one change of the document, with the counter's own row first, as
//   the change log expects it; the rows of one step share its time and name ("修改", "审核" ...)
//   in "op", and are written in the order of the fields' names;
// - the operator is the name the login gives the account, as the program shows its user.

#include "tests/support/StoreChangeLog.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <set>

// The write steps whose changes the service logs, by the document's table as the change log
// names it.
struct LoggedStep {
    const char* path;
    const StoreTable* table;
    const char* document;
    const char8_t* name;
    const StoreTable* otherTable = nullptr; // a second table of the same kind the records may be in
};

// A named namespace: the support files are compiled in unity batches.
namespace store_change_log
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::U8;

// Each document kind whose change log the program opens: its editor's save and the steps of its
// list and editor. A step that names its records in another kind's words (a receipt, a goods row)
// or moves a record only as another's consequence (the waybills a departure moves) is the other
// record's, and leaves this log alone. The stock-in and stock-out orders are one document kind of
// the log, "WMS_ORDER", kept in two tables of their own.
const LoggedStep kLoggedSteps[] = {
    // The T orders' editor save and the order actions of 订单管理.
    {"/api/updateRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"修改"},
    {"/api/updateRZTOrderFee", &kTOrderRecords, "RZ_T_ORDER", u8"修改费用"},
    {"/api/updateRZTOrderWeight", &kTOrderRecords, "RZ_T_ORDER", u8"修改重量"},
    {"/api/acceptRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"受理"},
    {"/api/doneRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"完成"},
    {"/api/undoneRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"取消完成"},
    {"/api/verifyRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"审核"},
    {"/api/unverifyRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"取消审核"},
    {"/api/invalidRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"作废"},
    {"/api/uninvalidRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"取消作废"},
    {"/api/markRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"标记"},
    {"/api/unmarkRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"取消标记"},
    {"/api/rejectRZTOrder", &kTOrderRecords, "RZ_T_ORDER", u8"驳回"},
    // The warehouse rates' save, 停用 and 启用 (仓储费率管理 opens a rate's change log too).
    {"/api/updateWMSRate", &kWmsRateRecords, "WMS_RATE", u8"修改"},
    {"/api/disableWMSRate", &kWmsRateRecords, "WMS_RATE", u8"停用"},
    {"/api/enableWMSRate", &kWmsRateRecords, "WMS_RATE", u8"启用"},
    // The waybills: the editor's save and the steps of the waybill lists.
    {"/api/updateRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"修改"},
    {"/api/acceptRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"受理"},
    {"/api/unacceptRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"取消受理"},
    {"/api/rejectRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"拒绝受理"},
    {"/api/lockRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"锁定"},
    {"/api/unlockRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"解锁"},
    {"/api/markRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"标记"},
    {"/api/unmarkRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"取消标记"},
    {"/api/invalidRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"作废"},
    {"/api/updateRZSOrderConsignorName", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"修改发货单位"},
    {"/api/setRZSOrderState", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"设置状态"},
    {"/api/setRZSOrderWarehouse", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"设置仓库"},
    {"/api/assignRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"订单分配"},
    {"/api/unassignRZSOrder", &kWaybillRecords, "RZ_SHIPPING_ORDER", u8"取消分配"},
    // The transfer orders handed to other carriers.
    {"/api/updateRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"修改"},
    {"/api/verifyRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"审核"},
    {"/api/unverifyRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"取消审核"},
    {"/api/arrivedRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"到货"},
    {"/api/unarrivedRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"取消到货"},
    {"/api/invalidRZTransferOrder", &kTransferOrderRecords, "RZ_TRANSFER_ORDER", u8"作废"},
    // The transport orders: the editor's saves, departure and arrival, 审核 and 作废.
    {"/api/updateRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"修改"},
    {"/api/updateRZTransportOrderBase", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"修改"},
    {"/api/updateRZTransportOrderProtocol", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"修改协议"},
    {"/api/departRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"发车"},
    {"/api/undepartRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"取消发车"},
    {"/api/arrivedRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"到车"},
    {"/api/unarrivedRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"取消到车"},
    {"/api/arrivedInboundRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"到车"},
    {"/api/unarrivedInboundRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"取消到车"},
    {"/api/verifyRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"审核"},
    {"/api/unverifyRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"取消审核"},
    {"/api/invalidRZTransportOrder", &kTransportOrderRecords, "RZ_TRANSPORT_ORDER", u8"作废"},
    // The drayage runs, by either version of their paths.
    {"/api/updateRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"修改"},
    {"/api/v1/updateRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"修改"},
    {"/api/departRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"发车"},
    {"/api/undepartRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"取消发车"},
    {"/api/arrivedRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"到货"},
    {"/api/unarrivedRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"取消到货"},
    {"/api/cancelRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"取消"},
    {"/api/uncancelRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"恢复"},
    {"/api/rejectRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"拒收"},
    {"/api/unrejectRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"取消拒收"},
    {"/api/invalidRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"作废"},
    {"/api/v1/invalidRZDrayageOrder", &kDrayageOrderRecords, "RZ_DRAYAGE_ORDER", u8"作废"},
    // The journal's vouchers.
    {"/api/updateRZJournal", &kJournalRecords, "RZ_JOURNAL", u8"修改"},
    {"/api/verifyRZJournal", &kJournalRecords, "RZ_JOURNAL", u8"审核"},
    {"/api/unverifyRZJournal", &kJournalRecords, "RZ_JOURNAL", u8"取消审核"},
    {"/api/invalidRZJournal", &kJournalRecords, "RZ_JOURNAL", u8"作废"},
    // The stock-in and stock-out orders.
    {"/api/v1/wms/in/update", &kStockInOrderRecords, "WMS_ORDER", u8"修改"},
    {"/api/v1/wms/in/in", &kStockInOrderRecords, "WMS_ORDER", u8"入库"},
    {"/api/v1/wms/batch/in", &kStockInOrderRecords, "WMS_ORDER", u8"入库"},
    {"/api/v1/wms/in/unin", &kStockInOrderRecords, "WMS_ORDER", u8"取消入库"},
    {"/api/v1/wms/in/time/modify", &kStockInOrderRecords, "WMS_ORDER", u8"修改入库时间"},
    {"/api/v1/wms/in/break", &kStockInOrderRecords, "WMS_ORDER", u8"中止"},
    {"/api/v1/wms/in/unbreak", &kStockInOrderRecords, "WMS_ORDER", u8"取消中止"},
    {"/api/v1/wms/out/update", &kStockOutOrderRecords, "WMS_ORDER", u8"修改"},
    {"/api/v1/wms/out/out", &kStockOutOrderRecords, "WMS_ORDER", u8"出库"},
    {"/api/v1/wms/out/unout", &kStockOutOrderRecords, "WMS_ORDER", u8"取消出库"},
    {"/api/v1/wms/out/break", &kStockOutOrderRecords, "WMS_ORDER", u8"中止"},
    {"/api/v1/wms/out/unbreak", &kStockOutOrderRecords, "WMS_ORDER", u8"取消中止"},
    // Either kind verified on 进出库费, settled there or on 进出库单核销.
    {"/api/v1/wms/order/verify", &kStockInOrderRecords, "WMS_ORDER", u8"审核", &kStockOutOrderRecords},
    {"/api/v1/wms/order/unverify", &kStockInOrderRecords, "WMS_ORDER", u8"取消审核", &kStockOutOrderRecords},
    {"/api/v1/wms/order/close", &kStockInOrderRecords, "WMS_ORDER", u8"结清", &kStockOutOrderRecords},
    {"/api/v1/wms/order/unclose", &kStockInOrderRecords, "WMS_ORDER", u8"取消结清", &kStockOutOrderRecords},
    // The charges of 应收管理.
    {"/api/updateCharge", &kChargeRecords, "CHARGE_LIST", u8"修改"},
    {"/api/invalidCharge", &kChargeRecords, "CHARGE_LIST", u8"作废"},
    {"/api/verifyCharge", &kChargeRecords, "CHARGE_LIST", u8"审核"},
    {"/api/unverifyCharge", &kChargeRecords, "CHARGE_LIST", u8"取消审核"},
    {"/api/recalcCharge", &kChargeRecords, "CHARGE_LIST", u8"重算费用"},
    {"/api/adjustCharge", &kChargeRecords, "CHARGE_LIST", u8"调整"},
};

// The fields a step does not change in the user's sense: the record's key, its lists (goods
// lines, fees) and the counter the log keeps itself.
bool IsLoggedField(const std::string& field)
{
    return field != "id" && field != "rz_nested" && field != "update_count";
}

bool ParsesAsNumber(const std::string& text, double* value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0';
}

// An unset date as the program writes it ("0000-00-00", with a time or without) is no date.
std::string Stored(const std::string& value)
{
    return value.rfind("0000-00-00", 0) == 0 ? std::string() : value;
}

// The values the service stores alike: the same text, the same number written otherwise, an
// empty value beside a zero, or an unset date beside none.
bool SameValue(const std::string& sentHeld, const std::string& sentNow)
{
    const std::string held = Stored(sentHeld);
    const std::string now = Stored(sentNow);
    if (held == now)
        return true;
    double a = 0;
    double b = 0;
    const bool heldNumber = ParsesAsNumber(held, &a);
    const bool nowNumber = ParsesAsNumber(now, &b);
    if (heldNumber && nowNumber)
        return a == b;
    return (held.empty() && nowNumber && b == 0) || (now.empty() && heldNumber && a == 0);
}

// The ids a step names: its "items" (objects with an "id", or bare ids), or its one "id".
std::vector<std::string> NamedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items");
        items != nullptr && !items->children.empty()) {
        for (const auto& item : items->children)
            ids.push_back(item->children.empty() ? item->value : item->GetChildValue("id"));
        return ids;
    }
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        ids.push_back(id);
    return ids;
}

bool Succeeded(const CAPPParamItem& reply)
{
    return reply.GetChildValue("code") == "0";
}

// Writes the step's rows for one record; false when it changed nothing.
bool LogRecord(FakeRecordStore& store, const LoggedStep& step, const StoreTable& table, const Record& before,
               const Record& after, const std::string& who, const std::string& count)
{
    std::set<std::string> fields;
    for (const Record* record : {&before, &after})
        for (const auto& [field, value] : *record)
            if (IsLoggedField(field))
                fields.insert(field);
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> changes;
    for (const std::string& field : fields)
        if (!SameValue(Field(before, field), Field(after, field)))
            changes.push_back({field, {Field(before, field), Field(after, field)}});
    if (changes.empty())
        return false;
    changes.insert(changes.begin(),
                   {"update_count",
                    {Field(before, "update_count").empty() ? "0" : Field(before, "update_count"), count}});
    const std::string number = table.numberField != nullptr ? Field(after, table.numberField) : "";
    const std::string now = store_replies::NowText();
    for (const auto& [field, values] : changes)
        (void)store.Insert(kOpLogRecords,
                           *store_replies::NodeOf({{"table_name", step.document},
                                                   {"table_id", Field(after, "id")},
                                                   {"item_number", number},
                                                   {"department_id", Field(after, "department_id")},
                                                   {"op_type", "update"},
                                                   {"item", field},
                                                   {"old_value", values.first},
                                                   {"new_value", values.second},
                                                   {"op", U8(step.name)},
                                                   {"op_name", who},
                                                   {"op_time", now}}));
    return true;
}

// The changes the service held before the day began: a T order's edits over three days, the
// counter's own row and a row naming no field among them; and changes of other documents and
// master records as the operation log page lists them.
struct SampleChange {
    const char* table;
    const char* tableId;
    const char* number;
    const char* item; // null: the row names no field
    const char8_t* oldValue;
    const char8_t* newValue;
    const char* type;
    const char8_t* op;
    const char* time;
    const char8_t* step = nullptr; // the step's name, where the service kept it
};

const SampleChange kSampleChanges[] = {
    {"RZ_SHIPPING_ORDER", "", "YD2612270001", "consignor_name", u8"杭州华通电器有限公司",
     u8"杭州华通电器股份有限公司", "update", u8"王晓明", "2026-12-27 09:12:40"},
    {"RZ_SHIPPING_ORDER", "", "YD2612270001", "shipping_order_state", u8"new", u8"accepted", "update",
     u8"王晓明", "2026-12-27 09:15:02"},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", "", "YD2612270001", "goods_name", u8"电机", u8"三相异步电机", "update",
     u8"郑晓明", "2026-12-27 10:03:11"},
    {"RZ_OIL_CARD", "", "YK88001", "password", u8"361905", u8"582047", "update", u8"赵海涛",
     "2026-12-27 11:20:45"},
    {"RZ_TRANSPORT_ORDER", "", "YS2612270003", "batch_number", u8"B01", u8"B02", "update", u8"王晓明",
     "2026-12-27 13:40:08"},
    {"OLD_ARCHIVE", "", "GD0001", "remark", u8"旧", u8"新", "update", u8"王晓明", "2026-12-27 14:01:00"},
    {"RZ_SHIPPING_ORDER", "", "YD2612270002", "", u8"", u8"", "delete", u8"林芳", "2026-12-27 15:30:00"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "update_count", u8"0", u8"1", "update", u8"王晓明",
     "2026-12-15 09:30:12", u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "freight", u8"100.00", u8"122.40", "update", u8"王晓明",
     "2026-12-15 09:30:12", u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "tos", u8"w", u8"r", "update", u8"王晓明", "2026-12-15 09:30:12",
     u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "consignee_phone", u8"13916200980", u8"13916200981", "update",
     u8"王晓明", "2026-12-15 09:30:12", u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", nullptr, u8"", u8"", "update", u8"王晓明", "2026-12-16 14:02:45",
     u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "remark", u8"", u8"客户要求周五前送达", "update", u8"王晓明",
     "2026-12-16 14:02:45", u8"修改"},
    {"RZ_T_ORDER", "88102", "TO2612100102", "pickup_fee", u8"0", u8"30.00", "update", u8"王晓明",
     "2026-12-17 08:15:03", u8"修改"},
};

} // namespace store_change_log

ChangeWatch WatchChanges(FakeRecordStore& store, const std::string& path, const std::string& json)
{
    using namespace store_change_log;
    ChangeWatch watch;
    for (const LoggedStep& step : kLoggedSteps)
        if (path == step.path)
            watch.step = &step;
    if (watch.step == nullptr)
        return watch;
    CAPPParamItem params;
    if (!ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())))
        return watch;
    for (const std::string& id : NamedIds(params))
        for (const StoreTable* table : {watch.step->table, watch.step->otherTable}) {
            if (std::optional<Record> held =
                    table == nullptr || id.empty() ? std::nullopt : store.Find(*table, id)) {
                watch.before.push_back(std::move(*held));
                watch.tables.push_back(table);
                break;
            }
        }
    return watch;
}

std::string LogChanges(FakeRecordStore& store, const ChangeWatch& watch, const std::string& reply,
                       const std::string& who)
{
    using namespace store_change_log;
    if (watch.step == nullptr || watch.before.empty())
        return reply;
    CAPPParamItem answer;
    if (!ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size())) || !Succeeded(answer))
        return reply;
    std::map<std::string, std::string> counts;
    for (size_t index = 0; index < watch.before.size(); ++index) {
        const Record& before = watch.before[index];
        const StoreTable& table = *watch.tables[index];
        const std::string id = Field(before, "id");
        const std::optional<Record> after = store.Find(table, id);
        if (!after)
            continue;
        const std::string count = std::to_string(std::atoi(Field(before, "update_count").c_str()) + 1);
        if (!LogRecord(store, *watch.step, table, before, *after, who, count))
            continue;
        (void)store.Update(table, id, Record{{"update_count", count}});
        counts[id] = count;
    }
    if (counts.empty())
        return reply;
    // The answer names the records as they are stored now, their count with them.
    if (CAPPParamItem* items = answer.FindChild("items"))
        for (const auto& item : items->children)
            if (const auto found = counts.find(item->GetChildValue("id")); found != counts.end())
                item->SetChildValue("update_count", found->second);
    return answer.ToJson();
}

const std::string& LoggedOperator()
{
    static const std::string name = [] {
        const std::string text = FakeService::FixtureText("api_login.json");
        CAPPParamItem login;
        (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
        const CAPPParamItem* data = login.FindChild("data");
        return data != nullptr ? data->GetChildValue("employee_name") : std::string();
    }();
    return name;
}

std::string OpLogAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace store_change_log;
    if (path != "/api/queryOpLog")
        return {};
    // A document's change log names its table and id; the log page searches by table, kind,
    // number and operator over a range of days.
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"table_name", "table_id"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    const std::string department = params.GetChildValue("department_id");
    std::vector<Record> rows;
    for (Record& row : store.Query(kOpLogRecords, where)) {
        const std::string day = Field(row, "op_time").substr(0, 10);
        if ((!from.empty() && day < from.substr(0, 10)) || (!to.empty() && day > to.substr(0, 10)))
            continue;
        if (!department.empty() && !Field(row, "department_id").empty() &&
            Field(row, "department_id") != department)
            continue;
        if (store_replies::Matches(row, params, "op_type", false) &&
            store_replies::Matches(row, params, "item_number", false) &&
            store_replies::Matches(row, params, "op_name", false))
            rows.push_back(std::move(row));
    }
    const auto [offset, count] = store_replies::PageOf(params);
    const std::string reply = store_replies::RowsReply(rows, offset, count);
    // A stock order's log says which kind the order is, so that its fields are named in the
    // words of its own kind.
    if (params.GetChildValue("table_name") != "WMS_ORDER")
        return reply;
    const std::string id = params.GetChildValue("table_id");
    const char* kind = id.empty()                              ? nullptr
                       : store.Find(kStockInOrderRecords, id)  ? "in"
                       : store.Find(kStockOutOrderRecords, id) ? "out"
                                                               : nullptr;
    if (kind == nullptr)
        return reply;
    CAPPParamItem answer;
    (void)ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size()));
    answer.AddChild("order_type", kind);
    return answer.ToJson();
}

void SeedOpLog(FakeRecordStore& store)
{
    using namespace store_change_log;
    int id = 9001;
    std::vector<Record> rows;
    for (const SampleChange& c : kSampleChanges) {
        Record row = {{"id", std::to_string(id++)},  {"table_name", c.table},
                      {"item_number", c.number},     {"old_value", U8(c.oldValue)},
                      {"new_value", U8(c.newValue)}, {"op_type", c.type},
                      {"op_name", U8(c.op)},         {"op_time", c.time}};
        if (*c.tableId != '\0')
            row["table_id"] = c.tableId;
        if (c.item != nullptr)
            row["item"] = c.item;
        if (c.step != nullptr)
            row["op"] = U8(c.step);
        rows.push_back(std::move(row));
    }
    store_replies::Adopt(store, kOpLogRecords, rows);
}
