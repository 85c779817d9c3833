// The service's answers to the batch actions of the stock-in and stock-out order lists that
// leave the orders' stock alone (fees, weights, interface marks, restoring, release), and to the
// jobs over a warehouse: each is a step of the stored orders it names or the warehouse holds,
// all of them or none, answered with the orders as they are kept now. The steps that move stock
// are the record store's too (FakeServiceStockOrders.cpp).
//
// Rules the program's requests leave open, chosen plainly:
// - 计算入库费 and 计算出库费 take done orders and make the order's receivable total the sum of
//   its charges that are not voided; 存储费计算 of chosen orders makes its storage fee the sum of
//   those charges of the storage fee item ("storage_fee");
// - 重算PWV takes any order that is not voided and works its totals out of its goods lines:
//   each line's quantity times its goods' unit weight and volume (the line's own weight and
//   volume where the goods name none);
// - 恢复 brings a voided order back as waiting; 清除接口错误 and 清除快递单号 take only orders
//   that carry the mark; 一键下架 and its undoing take waiting orders and mark the order only
//   (the stock moves at 出库, as it does for the goods taken off one by one); 转运单 takes a
//   done order once; 批准放行 takes a vehicle that waits ("ES");
// - the warehouse jobs of company accounts name a stored warehouse only: 补全入库单 brings the
//   warehouse's orders under way (入库中) in, their goods into stock as 入库 does; To ASN makes
//   its waiting orders that are not voided advance shipping notices; a job finding no order
//   changes nothing and is answered with none;
// - 清除接口错误 serves both lists: the orders are those of the kind holding the first id.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceReferenceLookups.h"
#include "tests/support/FakeServiceStockOrders.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace wms_page_actions
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The orders a path acts on.
enum class OrderKind { StockIn, StockOut, EitherKind };

// What a step works out of the order's other records, beyond the fields it sets.
enum class WorkedOut { Nothing, ChargesTotal, StorageCharges, GoodsTotals };

struct WmsOrderAction {
    const char* path;
    OrderKind kind;
    std::vector<const char*> from; // the states it may leave; empty: any
    const char* to;                // the state it takes; null keeps it
    std::vector<std::pair<const char*, const char*>> sets;
    std::vector<StoreGuard> guards;
    WorkedOut worked = WorkedOut::Nothing;
};

const StoreGuard kNotVoided = {"is_invalid", "1", false};

const std::vector<WmsOrderAction> kWmsActions = {
    {"/api/v1/wms/in/charge/calc", OrderKind::StockIn, {"done"}, nullptr, {}, {}, WorkedOut::ChargesTotal},
    {"/api/v1/wms/out/charge/calc", OrderKind::StockOut, {"done"}, nullptr, {}, {}, WorkedOut::ChargesTotal},
    {"/api/v1/wms/in/storage/calc", OrderKind::StockIn, {"done"}, nullptr, {}, {}, WorkedOut::StorageCharges},
    {"/api/v1/wms/in/uninvalid",
     OrderKind::StockIn,
     {"invalid"},
     "waiting",
     {{"is_invalid", "0"}},
     {{"is_invalid", "1"}}},
    {"/api/v1/wms/out/uninvalid",
     OrderKind::StockOut,
     {"invalid"},
     "waiting",
     {{"is_invalid", "0"}},
     {{"is_invalid", "1"}}},
    {"/api/clearWMSOrderIFError", OrderKind::EitherKind, {}, nullptr, {{"if_err", "0"}}, {{"if_err", "1"}}},
    {"/api/clearWMSOrderIFExpress",
     OrderKind::StockOut,
     {},
     nullptr,
     {{"is_express", "0"}},
     {{"is_express", "0", false}, {"is_express", "", false}}},
    {"/api/calcWMSOrderInPWV", OrderKind::StockIn, {}, nullptr, {}, {kNotVoided}, WorkedOut::GoodsTotals},
    {"/api/calcWMSOrderOutPWV", OrderKind::StockOut, {}, nullptr, {}, {kNotVoided}, WorkedOut::GoodsTotals},
    {"/api/v1/wms/out/sorder",
     OrderKind::StockOut,
     {"done"},
     nullptr,
     {{"to_s_order", "1"}},
     {{"to_s_order", "1", false}}},
    {"/api/v1/wms/off",
     OrderKind::StockOut,
     {"waiting"},
     nullptr,
     {{"is_off", "1"}},
     {{"is_off", "1", false}}},
    {"/api/v1/wms/unoff", OrderKind::StockOut, {"waiting"}, nullptr, {{"is_off", "0"}}, {{"is_off", "1"}}},
    {"/api/approveWMSOrderOutPass",
     OrderKind::StockOut,
     {},
     nullptr,
     {{"veh_status", "AP"}, {"p_pass_time", "$now"}},
     {{"veh_status", "ES"}}},
};

// Jobs over a whole warehouse: the plain ones are steps of the warehouse's stock-in orders, the
// storage fees run as a long job whose progress the client polls.
const char* const kCompleteJob = "/api/completeWMSOrderIn";
const char* const kToAsnJob = "/api/v1/wms/in/to/asn";
const char* const kWarehouseLongJobs[] = {"/api/v1/wms/in/storage/calc", "/api/v1/wms/out/storage/calc"};

// To ASN makes the warehouse's waiting stock-in orders advance shipping notices, as the orders
// entered with ASN入库 are ("bill_type" "A"); the state stays.
const GuardedStep kToAsn = {{kToAsnJob, &kStockInOrderRecords, {"waiting"}, nullptr, {{"bill_type", "A"}}},
                            {{"bill_type", "A", false}, kNotVoided}};

bool IsOneOf(const std::string& path, std::initializer_list<const char*> paths)
{
    for (const char* candidate : paths) {
        if (path == candidate)
            return true;
    }
    return false;
}

// The request as the lists send it: the editor's one "id" becomes the one item.
void AsItems(const CAPPParamItem& params, CAPPParamItem& request)
{
    request.CopyFrom(&params);
    if (params.FindChild("items") == nullptr && !params.GetChildValue("id").empty())
        request.AddArray("items")->AddObject("item")->AddChild("id", params.GetChildValue("id"));
}

const StoreTable& OrdersOf(FakeRecordStore& store, OrderKind kind, const std::vector<std::string>& ids)
{
    if (kind == OrderKind::StockOut)
        return kStockOutOrderRecords;
    if (kind == OrderKind::EitherKind && !ids.empty() && !ids.front().empty() &&
        !store.Find(kStockInOrderRecords, ids.front()) && store.Find(kStockOutOrderRecords, ids.front()))
        return kStockOutOrderRecords;
    return kStockInOrderRecords;
}

// A fixed-point value of six decimals, rounded to the given number of decimals and written with
// all of them, as the service writes amounts and weights ("150.00").
std::string Rounded(__int128 sixDecimals, int decimals)
{
    __int128 scale = 1;
    for (int i = decimals; i < 6; ++i)
        scale *= 10;
    const bool negative = sixDecimals < 0;
    const __int128 magnitude = (negative ? -sixDecimals : sixDecimals) + scale / 2;
    return FixedPlacesText128(static_cast<unsigned __int128>(magnitude / scale), negative, decimals);
}

INT64 Six(const std::string& text)
{
    return ParseFixedPoint(text, 6);
}

// The order's charges that are not voided, of the fee item when one is named.
std::string ChargesOf(FakeRecordStore& store, const std::string& orderId, const char* feeCode)
{
    std::vector<FakeRecordStore::Condition> where = {{"transaction_id", {orderId}},
                                                     {"is_invalid", {"", "0"}}};
    if (feeCode != nullptr)
        where.push_back({"fee_code", {feeCode}});
    __int128 total = 0;
    for (const Record& charge : store.Query(kWmsOrderChargeRecords, where))
        total += Six(Field(charge, "total_fee"));
    return Rounded(total, 2);
}

// The totals of the order's goods lines: quantity, weight and volume.
Record GoodsTotalsOf(FakeRecordStore& store, const std::string& orderId)
{
    __int128 quantity = 0;
    __int128 weight = 0;
    __int128 volume = 0;
    for (const Record& line :
         store.Query(kStockOrderLineRecords, {{"wms_order_id", {orderId}}, {"is_deleted", {"", "0"}}})) {
        const INT64 count = Six(Field(line, "quantity"));
        quantity += count;
        const auto each = [&](const char* unit, const char* whole) -> __int128 {
            const std::string perPiece = Field(line, unit);
            return perPiece.empty() ? static_cast<__int128>(Six(Field(line, whole)))
                                    : static_cast<__int128>(count) * Six(perPiece) / 1000000;
        };
        weight += each("item_weight", "weight");
        volume += each("item_volume", "volume");
    }
    return {{"total_quantity", Rounded(quantity, 0)},
            {"total_weight", Rounded(weight, 2)},
            {"total_volume", Rounded(volume, 3)}};
}

Record WorkedFields(FakeRecordStore& store, WorkedOut worked, const std::string& orderId)
{
    switch (worked) {
    case WorkedOut::ChargesTotal:
        return {{"r_total_fee", ChargesOf(store, orderId, nullptr)}};
    case WorkedOut::StorageCharges:
        return {{"storage_fee", ChargesOf(store, orderId, "storage_fee")}};
    case WorkedOut::GoodsTotals:
        return GoodsTotalsOf(store, orderId);
    case WorkedOut::Nothing:
        break;
    }
    return {};
}

std::string RunAction(FakeRecordStore& store, const WmsOrderAction& action, const CAPPParamItem& sent)
{
    CAPPParamItem params;
    AsItems(sent, params);
    const std::vector<std::string> ids = store_replies::SentIds(params);
    const StoreTable& orders = OrdersOf(store, action.kind, ids);
    const GuardedStep step = {{action.path, &orders, action.from, action.to, action.sets}, action.guards};
    const std::string applied = ApplyGuarded(store, step, params);
    if (action.worked == WorkedOut::Nothing || applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    std::vector<Record> rows;
    for (const std::string& id : ids) {
        (void)store.Update(orders, id, WorkedFields(store, action.worked, id));
        rows.push_back(*store.Find(orders, id));
    }
    return store_replies::RecordsReply(store, rows);
}

// The ids of the warehouse's stock-in orders the job takes, in the order they were entered.
std::vector<std::string> OrdersOfJob(FakeRecordStore& store, const std::string& path,
                                     const std::string& warehouse)
{
    const bool complete = path == kCompleteJob;
    std::vector<std::string> ids;
    for (const Record& order :
         store.Query(kStockInOrderRecords, {{"warehouse_id", {warehouse}},
                                            {"wms_order_state", {complete ? "working" : "waiting"}}}))
        if (complete || (Field(order, "bill_type") != "A" && Field(order, "is_invalid") != "1"))
            ids.push_back(Field(order, "id"));
    return ids;
}

// A job finding no order to take changes nothing and is answered as done, with no orders.
std::string WarehouseJob(FakeService& service, const std::string& path, const std::string& warehouse)
{
    FakeRecordStore& store = service.RecordStore();
    const std::vector<std::string> ids = OrdersOfJob(store, path, warehouse);
    if (ids.empty())
        return store_replies::RecordsReply(store, {});
    if (path == kCompleteJob)
        return CompleteStockInOrders(service, ids);
    CAPPParamItem named;
    CAPPParamItem* items = named.AddArray("items");
    for (const std::string& id : ids)
        items->AddObject("item")->AddChild("id", id);
    return ApplyGuarded(store, kToAsn, named);
}

} // namespace wms_page_actions

std::string FakeService::WmsPageAction(const FakeCall& call, const CAPPParamItem& params)
{
    using namespace wms_page_actions;
    const std::string& path = call.path;
    if (params.FindChild("items") == nullptr && params.FindChild("warehouse_id") != nullptr) {
        const std::string warehouse = params.GetChildValue("warehouse_id");
        const bool plain = IsOneOf(path, {kCompleteJob, kToAsnJob});
        const bool job = IsOneOf(path, {kWarehouseLongJobs[0], kWarehouseLongJobs[1]});
        if (!plain && !job)
            return {};
        // The client shows the plain jobs to company accounts only; the service decides, not
        // the hidden buttons.
        if (plain && AccountType(call.userName) != "company")
            return R"({"code":"403","msg":"no right for warehouse jobs"})";
        if (warehouse.empty() || warehouse.find_first_not_of("0123456789") != std::string::npos)
            return R"({"code":"400","msg":"no warehouse"})";
        if (plain && !m_records->Find(kWarehouseRecords, warehouse))
            return FakeRecordStore::UnknownRecord(kWarehouseRecords, warehouse);
        if (plain)
            return WarehouseJob(*this, path, warehouse);
        return StartLongJob(*m_records, "wms-storage-" + warehouse, "35");
    }
    for (const WmsOrderAction& action : kWmsActions)
        if (path == action.path)
            return RunAction(*m_records, action, params);
    return {};
}
