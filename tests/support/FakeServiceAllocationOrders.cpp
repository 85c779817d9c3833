// The allocation orders as the service keeps them: the list reads the stored orders with the
// query bar's conditions, and each step moves the orders it names, all of them or none, answered
// with the orders as they are kept now.
//
// Rules the program's requests leave open, chosen plainly:
// - an order's state ("wms_order_state", waiting or done) is flagged verified and voided beside
//   it; the list's state condition is the state the list shows: voided, else verified, else the
//   order's own;
// - 审核 takes an order neither verified nor voided, 取消审核 a verified one, 作废 one neither
//   voided nor verified; 删除 takes a voided order only, as the list offers it (a record is voided
//   before it goes);
// - 取消入库 takes a done order that is neither verified nor voided back to waiting; the stock
//   stays with the stock-in orders' own steps, as the allocation's stock-in order is not one of
//   the stored stock-in orders;
// - the samples span the branch's warehouses by name: the list shows them whichever warehouse
//   the session works in.

#include "tests/support/FakeServiceAllocationOrders.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace allocation_orders
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

const StoreGuard kNotVerified = {"is_verified", "1", false};
const StoreGuard kNotVoided = {"is_invalid", "1", false};

const GuardedStep kAllocationSteps[] = {
    {{"/api/v1/wms/allc/verify", &kAllocationOrderRecords, {}, nullptr, {{"is_verified", "1"}}},
     {kNotVerified, kNotVoided}},
    {{"/api/v1/wms/allc/unverify", &kAllocationOrderRecords, {}, nullptr, {{"is_verified", "0"}}},
     {{"is_verified", "1"}}},
    {{"/api/v1/wms/allc/invalid", &kAllocationOrderRecords, {}, nullptr, {{"is_invalid", "1"}}},
     {kNotVoided, kNotVerified}},
    {{"/api/v1/wms/allc/delete", &kAllocationOrderRecords}, {{"is_invalid", "1"}, kNotVerified}},
    {{"/api/v1/wms/in/unin", &kAllocationOrderRecords, {"done"}, "waiting"}, {kNotVerified, kNotVoided}},
};

// The state the list shows of the order.
std::string ShownState(const Record& order)
{
    if (Field(order, "is_invalid") == "1")
        return "invalid";
    if (Field(order, "is_verified") == "1")
        return "verified";
    return Field(order, "wms_order_state");
}

// The customer box sends the customer's id under its name, the sample orders name theirs.
bool OfCustomer(const Record& order, const std::string& customer)
{
    return customer.empty() || Field(order, "customer_id") == customer ||
           Field(order, "customer_name") == customer;
}

bool MadeWithin(const Record& order, const CAPPParamItem& params)
{
    const std::string day = Field(order, "making_time").substr(0, 10);
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

std::string ListOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "number", "order_type"})
        if (const std::string wanted = params.GetChildValue(field); !wanted.empty())
            where.push_back({field, {wanted}});
    const std::string state = params.GetChildValue("wms_order_state");
    std::vector<Record> listed;
    for (Record& order : store.Query(kAllocationOrderRecords, where))
        if ((state.empty() || ShownState(order) == state) &&
            OfCustomer(order, params.GetChildValue("customer_name")) && MadeWithin(order, params))
            listed.push_back(std::move(order));
    return store_replies::ListOf(store, listed, params);
}

// The orders deleted, each named by its id and marked deleted, as the list drops the rows so
// marked; once the step allowed them all.
std::string DeleteOrders(FakeRecordStore& store, const GuardedStep& step, const CAPPParamItem& params)
{
    const std::string allowed = ApplyGuarded(store, step, params);
    if (allowed.find(R"("code":"0")") == std::string::npos)
        return allowed;
    std::vector<Record> deleted;
    for (const std::string& id : store_replies::SentIds(params)) {
        (void)store.Remove(kAllocationOrderRecords, id);
        deleted.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, deleted);
}

// A stock-in cancel is the allocation orders' when its first order is one of theirs.
bool NamesAllocationOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    return !ids.empty() && !ids.front().empty() &&
           store.Find(kAllocationOrderRecords, ids.front()).has_value();
}

} // namespace allocation_orders

std::string AllocationOrderAnswer(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    using namespace allocation_orders;
    if (path == "/api/v1/wms/allc/query")
        return ListOrders(store, params);
    for (const GuardedStep& step : kAllocationSteps) {
        if (path != step.step.path)
            continue;
        if (path == "/api/v1/wms/in/unin" && !NamesAllocationOrders(store, params))
            return {};
        if (path == "/api/v1/wms/allc/delete")
            return DeleteOrders(store, step, params);
        return ApplyGuarded(store, step, params);
    }
    return {};
}
