// The finance clerk's look-ups on the record store. A batch write-off's unpaid list is the stored
// documents of its kind still owing the fee the request names (the waybills the branch accepted,
// the T orders, their expenses, the waybills' distribution fees, the fleet's expense lines); the
// write-off of a document takes what it books off what the document owes, so a document written
// off in full is offered no more.
//
// Rules chosen where the program does not say (also in the closing note):
// - a list is narrowed to the departments the request names ("12|15"), not by period: the
//   clerk's month end reads every document of the branch still owing;
// - an expense line's write-off books against what the line still owes ("n_amount", its amount
//   less what was written off) and refuses more; it closes the line's fee when the form says so.
//
// The look-ups beside them read records of the store too: the new waybills' count is of the
// waybills waiting to be accepted; a consignor's goods history is the stored waybills' goods; a
// collection booked on a waybill is written on the stored waybill (refused for one the store
// does not hold). The goods differences found at stock-in, the orders' alarms, the distribution
// fees, the customers' advances, the users' account sets, the write-off page's documents and the
// order types' receivable fee items are tables of their own, seeded from their samples, listed by
// the request's exact conditions and paged; the differences are entered, changed, audited, voided
// and deleted, an alarm cancelled, as their steps allow.

#include "tests/support/FakeServiceFinanceLookups.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace finance_lookups
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The waybills whose fees are the branch's to collect: those it accepted.
bool Accepted(const Record& waybill)
{
    const std::string state = Field(waybill, "shipping_order_state");
    return state != "waiting_accept" && state != "rejected" && state != "cancelled";
}

// An unpaid list: its path, the documents' table, the party conditions of its filter bar and
// which of the table's documents are the list's.
struct UnpaidList {
    const char* path;
    const StoreTable* table;
    std::vector<const char*> parties;
    bool (*listed)(const Record&) = nullptr;
};

const UnpaidList kUnpaidLists[] = {
    {"/api/queryRZSOrderUnpayFee", &kWaybillRecords, {"consignor_name"}, &Accepted},
    {"/api/queryRZTOrderUnpay", &kTOrderRecords, {"customer_name"}},
    {"/api/queryRZTOrderExpenseUnpay", &kTOrderExpenseRecords, {"supplier"}},
    {"/api/queryRZDistributionFeeUnpay",
     &kDistributionFeeRecords,
     {"dest_station_name", "dispatch_station_name"}},
    {"/api/queryExpenseUnpay", &kFleetClaimLineRecords, {"claimant"}},
};

// The departments a request names, one or several joined by "|"; none: every department.
std::vector<std::string> DepartmentsNamed(const CAPPParamItem& params)
{
    std::vector<std::string> named;
    const std::string sent = params.GetChildValue("department_id");
    for (size_t from = 0; from < sent.size();) {
        const size_t bar = std::min(sent.find('|', from), sent.size());
        if (bar > from)
            named.push_back(sent.substr(from, bar - from));
        from = bar + 1;
    }
    return named;
}

std::string UnpaidDocuments(FakeRecordStore& store, const UnpaidList& list, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (std::vector<std::string> departments = DepartmentsNamed(params); !departments.empty())
        where.push_back({"department_id", std::move(departments)});
    std::vector<Record> documents;
    for (Record& document : store.Query(*list.table, where))
        if (list.listed == nullptr || list.listed(document))
            documents.push_back(std::move(document));
    return UnpaidFeeReply(store, documents, params, list.parties);
}

// The fleet's expense lines written off: each item names a line the store holds ("bill_id") and
// an amount within what it still owes, or nothing is booked.
std::string WriteOffExpenseLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(kFleetClaimLineRecords, "items");
    std::vector<std::pair<Record, Record>> booked; // the line, what changes on it
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("bill_id");
        if (id.empty())
            return FakeRecordStore::MissingField(kFleetClaimLineRecords, "bill_id");
        const std::optional<Record> line = store.Find(kFleetClaimLineRecords, id);
        if (!line)
            return FakeRecordStore::UnknownRecord(kFleetClaimLineRecords, id);
        long long amount = 0;
        if (!store_amounts::ReadAmount(item->GetChildValue("amount"), amount) || amount <= 0)
            return FakeRecordStore::MissingField(kFleetClaimLineRecords, "amount");
        const long long written = store_amounts::Cents(Field(*line, "v_amount"));
        const long long owed = store_amounts::Cents(Field(*line, "amount")) - written;
        if (Field(*line, "is_invalid") == "1" || Field(*line, "is_amount_closed") == "1" || amount > owed)
            return FakeRecordStore::OutOfOrder(kFleetClaimLineRecords, Field(*line, "o_number"));
        Record changed{{"v_amount", store_amounts::Money(written + amount)},
                       {"n_amount", store_amounts::Money(owed - amount)}};
        if (item->GetChildValue("is_amount_closed") == "1")
            changed["is_amount_closed"] = "1";
        booked.emplace_back(*line, changed);
    }
    std::vector<Record> rows;
    for (const auto& [line, changed] : booked) {
        (void)store.Update(kFleetClaimLineRecords, Field(line, "id"), changed);
        rows.push_back(*store.Find(kFleetClaimLineRecords, Field(line, "id")));
    }
    return store_replies::RecordsReply(store, rows);
}

// The tables of this file's own records, each seeded from its sample list.
const StoreTable kDifferenceRecords = {"rz_difference", "差异记录", "api_queryRZDifference.json",
                                       nullptr,         "",         nullptr,
                                       nullptr,         {"number"}, 8801};
} // namespace finance_lookups

const StoreTable kOrderAlarmRecords = {
    "order_err", "异常", "api_queryOrderErr.json", nullptr, "", nullptr, nullptr, {"number"}, 9101};
const StoreTable kFinanceVerificationRecords = {"rz_finance_verification",
                                                "核销单据",
                                                "api_queryRZFinanceVerification.json",
                                                nullptr,
                                                "",
                                                nullptr,
                                                nullptr,
                                                {},
                                                0};

namespace finance_lookups
{

const StoreTable kUserAccountSetRecords = {"rz_user_account_set",
                                           "用户账套",
                                           "api_queryRZUserAccountSet.json",
                                           nullptr,
                                           "",
                                           nullptr,
                                           nullptr,
                                           {"account_set_id", "username"},
                                           0};
const StoreTable kOrderReceivableFeeRecords = {
    "order_r_fee", "费用项目", "api_queryOrderRFee.json", nullptr, "",
    nullptr,       nullptr,    {"order_name", "code"},    0};

// A seeded list: its path, its table and the fields a request narrows it by, exactly.
struct SeededList {
    const char* path;
    const StoreTable* table;
    std::vector<const char*> filters;
};

const SeededList kSeededLists[] = {
    {"/api/queryRZDifference", &kDifferenceRecords, {"id", "shipping_order_id", "is_verified", "is_invalid"}},
    {"/api/queryOrderErr", &kOrderAlarmRecords, {"id", "err_status", "is_invalid", "order_type"}},
    {"/api/queryRZDistributionFee",
     &kDistributionFeeListRecords,
     {"id", "shipping_order_id", "distribution_state", "is_invalid"}},
    {"/api/queryRZUserAccountSet", &kUserAccountSetRecords, {"username", "account_set_id", "is_stoped"}},
    {"/api/queryRZFinanceVerification", &kFinanceVerificationRecords, {"id", "is_closed", "statement_state"}},
    // The order types' fee items the start-up and the waybill's look-ups read (the fee setup
    // page's, the charge editors' and the warehouse's are answered before).
    {"/api/queryOrderRFee", &kOrderReceivableFeeRecords, {"order_name"}},
};

std::string SeededListReply(FakeRecordStore& store, const SeededList& list, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : list.filters)
        if (const std::string sent = params.GetChildValue(field); !sent.empty())
            where.push_back({field, {sent}});
    const auto [offset, count] = store_replies::PageOf(params);
    return store.ListReply(*list.table, where, offset, count);
}

// The steps of the differences.
const std::vector<StoreStep> kRecordSteps = {
    {"/api/verifyRZDifference", &kDifferenceRecords, {}, nullptr, {{"is_verified", "1"}}},
    {"/api/unverifyRZDifference", &kDifferenceRecords, {}, nullptr, {{"is_verified", "0"}}},
    {"/api/invalidRZDifference", &kDifferenceRecords, {}, nullptr, {{"is_invalid", "1"}}},
};

// The alarms named cancelled (取消告警), with the time and the person that handled them; one
// cancelled already, or unknown, refuses the request.
std::string CancelAlarms(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kOrderAlarmRecords, "items");
    for (const std::string& id : ids) {
        const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(kOrderAlarmRecords, id);
        if (!held)
            return id.empty() ? FakeRecordStore::MissingField(kOrderAlarmRecords, "id")
                              : FakeRecordStore::UnknownRecord(kOrderAlarmRecords, id);
        if (Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kOrderAlarmRecords, Field(*held, "number"));
    }
    std::vector<Record> cancelled;
    for (const std::string& id : ids) {
        (void)store.Update(kOrderAlarmRecords, id,
                           Record{{"is_invalid", "1"},
                                  {"err_status", "3"},
                                  {"solve_time", GetNowString()},
                                  {"solver_name", store_replies::Wire("演示用户")},
                                  {"op_msg", store_replies::Wire("已取消告警")}});
        cancelled.push_back(*store.Find(kOrderAlarmRecords, id));
    }
    return store_replies::RecordsReply(store, cancelled);
}

// A step's guard: what a difference must hold before it moves, and the refusal otherwise.
std::string DifferenceStep(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::string flag = step.sets.front().first;
    const std::string to = step.sets.front().second;
    for (const std::string& id : store_replies::SentIds(params)) {
        const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(kDifferenceRecords, id);
        if (!held)
            continue; // the step refuses it
        // A voided difference takes no step; an audit or its taking back happens once.
        if (Field(*held, "is_invalid") == "1" || Field(*held, flag) == to)
            return FakeRecordStore::OutOfOrder(kDifferenceRecords, Field(*held, "number"));
    }
    return store.Apply(step, params);
}

// A difference deleted: only a voided one goes.
std::string DeleteDifferences(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kDifferenceRecords, "items");
    for (const std::string& id : ids) {
        const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(kDifferenceRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kDifferenceRecords, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kDifferenceRecords, Field(*held, "number"));
    }
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        (void)store.Remove(kDifferenceRecords, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, gone);
}

// A difference entered or changed: the records sent under "items", or the one sent as the request.
std::string SaveDifferences(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        sent.push_back(&params);
    std::vector<Record> saved;
    for (const CAPPParamItem* record : sent) {
        const Record fields = store_replies::FieldsOf(*record);
        if (insert) {
            std::string refusal;
            const std::optional<Record> made =
                store.Insert(kDifferenceRecords, *store_replies::NodeOf(fields), &refusal);
            if (!made)
                return refusal;
            saved.push_back(*made);
            continue;
        }
        const std::string id = Field(fields, "id");
        const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(kDifferenceRecords, id);
        if (!held)
            return id.empty() ? FakeRecordStore::MissingField(kDifferenceRecords, "id")
                              : FakeRecordStore::UnknownRecord(kDifferenceRecords, id);
        if (Field(*held, "is_verified") == "1" || Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kDifferenceRecords, Field(*held, "number"));
        Record changed = fields;
        changed.erase("id");
        (void)store.Update(kDifferenceRecords, id, changed);
        saved.push_back(*store.Find(kDifferenceRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

// The sent record's field: at the request's top, or on its first item.
std::string SentField(const CAPPParamItem& params, const char* name)
{
    if (std::string value = params.GetChildValue(name); !value.empty())
        return value;
    const CAPPParamItem* first = store_replies::FirstItem(params);
    return first != nullptr ? first->GetChildValue(name) : std::string();
}

// A collection booked on a waybill: what was typed is written on the stored waybill.
std::string BookCollection(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = SentField(params, "id");
    if (id.empty())
        return FakeRecordStore::MissingField(kWaybillRecords, "id");
    if (!store.Find(kWaybillRecords, id))
        return FakeRecordStore::UnknownRecord(kWaybillRecords, id);
    const CAPPParamItem* first = store_replies::FirstItem(params);
    Record booked = store_replies::FieldsOf(first != nullptr ? *first : params);
    booked.erase("id");
    (void)store.Update(kWaybillRecords, id, booked);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", store_replies::Wire("保存成功"));
    return reply.ToJson();
}

// The waybills' goods a consignor or consignee sent before, the newest first, each as its goods line.
std::string GoodsHistory(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> lines;
    std::vector<Record> waybills = store.Query(kWaybillRecords, {});
    for (auto waybill = waybills.rbegin(); waybill != waybills.rend(); ++waybill) {
        if (Field(*waybill, "goods_name").empty())
            continue;
        bool matches = true;
        for (const char* party : {"consignor_name", "consignee_name", "goods_name"})
            if (const std::string sent = params.GetChildValue(party);
                !sent.empty() && Field(*waybill, party) != sent)
                matches = false;
        if (!matches)
            continue;
        Record line;
        for (const char* field : {"goods_name", "package_name", "origin_station", "dest_station",
                                  "consignor_name", "consignee_name", "consignee_address", "piece", "weight",
                                  "volume", "price_type", "price", "freight", "delivery_fee"})
            if (const std::string value = Field(*waybill, field); !value.empty())
                line[field] = value;
        line["id"] = Field(*waybill, "id");
        line["shipping_order_id"] = Field(*waybill, "id");
        lines.push_back(std::move(line));
    }
    return store_replies::ListOf(store, lines, params);
}

// How many waybills wait to be accepted: the new orders the main window rings for.
std::string NewWaybillCount(FakeRecordStore& store)
{
    int waiting = 0;
    (void)store.Query(kWaybillRecords, {{"shipping_order_state", {"waiting_accept"}}}, 0, 1, &waiting,
                      {"id"});
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    reply.AddChild("count", std::to_string(waiting));
    return reply.ToJson();
}

} // namespace finance_lookups

std::string FinanceLookupAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace finance_lookups;
    for (const UnpaidList& list : kUnpaidLists)
        if (path == list.path)
            return UnpaidDocuments(store, list, params);
    if (path == "/api/verificationExpense")
        return WriteOffExpenseLines(store, params);
    for (const SeededList& list : kSeededLists)
        if (path == list.path)
            return SeededListReply(store, list, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kRecordSteps, path))
        return DifferenceStep(store, *step, params);
    if (path == "/api/cancelOrderErr")
        return CancelAlarms(store, params);
    if (path == "/api/insertRZDifference" || path == "/api/updateRZDifference")
        return SaveDifferences(store, params, path == "/api/insertRZDifference");
    if (path == "/api/deleteRZDifference")
        return DeleteDifferences(store, params);
    if (path == "/api/bookinCollection")
        return BookCollection(store, params);
    // The consignment history's own shape is the waybill services' sample month.
    if (path == "/api/queryRZSOrderGoodsList" &&
        params.GetChildValue("rz_query_type") != "s_order|fee|history")
        return GoodsHistory(store, params);
    if (path == "/api/queryNewRZSOrder")
        return NewWaybillCount(store);
    return {};
}
