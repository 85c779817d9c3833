// The service's stand-in for two more finance lists, records of the store: the fees the
// distribution centre collects on waybills (到付 and 代收货款, seeded from
// "finance_collected_fee_waybills.json"), listed for their write-off and closed or reopened fee by
// fee; and the other fees booked against documents (增减款, "finance_other_fees.json"), listed,
// invalidated, deleted, verified and unverified. Requests that name no record of these tables are
// left to the other answers.
//
// Rules chosen where the program does not say: the collected waybills are the centre's own
// records, apart from the branch's waybills; a fee is closed once and reopened once closed; one
// refused record refuses the whole request.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace collected_fees
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

const StoreTable kCollectedFeeWaybillRecords = {"rz_dc_collected_waybill",
                                                "运单",
                                                "finance_collected_fee_waybills.json",
                                                nullptr,
                                                "",
                                                nullptr,
                                                nullptr,
                                                {},
                                                0};
const StoreTable kOtherFeeRecords = {
    "rz_other_fee", "增减款", "finance_other_fees.json", nullptr, "", nullptr, nullptr, {}, 0};

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A condition of a list query, in either of the shapes the pages send it.
std::string Condition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = Condition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

// The write-off words of a waybill list asked at the waybills' origin.
bool IsCollectedFeeQuery(const CAPPParamItem& params)
{
    return params.GetChildValue("rz_query_type").rfind("fee|finance", 0) == 0 &&
           params.GetChildValue("site_type") == "origin" && params.GetChildValue("id").empty();
}

// The records meeting the query: a part of each partial field, each exact field, the period.
std::string List(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                 std::initializer_list<const char*> partial, std::initializer_list<const char*> exact,
                 const char* dateField)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* name : exact)
        if (std::string wanted = Condition(params, name); !wanted.empty())
            where.push_back({name, {wanted}});
    const std::string from = Condition(params, "rz_start_date").substr(0, 10);
    const std::string to = Condition(params, "rz_stop_date").substr(0, 10);
    std::vector<Record> chosen;
    for (Record& record : store.Query(table, where)) {
        bool keep = true;
        for (const char* name : partial) {
            const std::string wanted = Condition(params, name);
            keep = keep && (wanted.empty() || Field(record, name).find(wanted) != std::string::npos);
        }
        const std::string date = Field(record, dateField).substr(0, 10);
        if (keep && (from.empty() || date >= from) && (to.empty() || date <= to))
            chosen.push_back(std::move(record));
    }
    return store_replies::ListOf(store, chosen, params);
}

std::string Refused(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, U8(message));
}

// A fee of a collected waybill closed or reopened on each waybill named, with its remark.
std::string CloseFees(FakeRecordStore& store, const CAPPParamItem& params, bool close)
{
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty() || !store.Find(kCollectedFeeWaybillRecords, items.front()->GetChildValue("id")))
        return {};
    std::vector<std::pair<std::string, Record>> changes;
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        const std::optional<Record> waybill = store.Find(kCollectedFeeWaybillRecords, id);
        const std::string fee = item->GetChildValue("fee_type");
        if (!waybill || fee.empty() || waybill->count(fee) == 0)
            return Refused("400", u8"运单没有该费用");
        if ((Field(*waybill, "is_" + fee + "_closed") == "1") == close)
            return FakeRecordStore::OutOfOrder(kCollectedFeeWaybillRecords, Field(*waybill, "number"));
        changes.push_back({id,
                           {{"is_" + fee + "_closed", close ? "1" : "0"},
                            {fee + "_closed_remark", close ? item->GetChildValue("closed_remark") : ""}}});
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& [id, fields] : changes) {
        (void)store.Update(kCollectedFeeWaybillRecords, id, fields);
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild(fields.begin()->first, fields.begin()->second);
    }
    return reply.ToJson();
}

// The other fees named, each held; none named, or one the store does not hold, refuses.
std::optional<std::string> NamedOtherFees(FakeRecordStore& store, const CAPPParamItem& params,
                                          std::vector<Record>& named)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return Refused("400", u8"没有选择记录");
    for (const std::string& id : ids) {
        const std::optional<Record> fee = id.empty() ? std::nullopt : store.Find(kOtherFeeRecords, id);
        if (!fee)
            return Refused("404", u8"增减款不存在");
        named.push_back(*fee);
    }
    return std::nullopt;
}

// A flag set on every other fee named; one the rule refuses stops the whole request.
std::string ChangeOtherFees(FakeRecordStore& store, const CAPPParamItem& params, const char* flag,
                            const char* value, const char8_t* refusal)
{
    std::vector<Record> named;
    if (std::optional<std::string> refused = NamedOtherFees(store, params, named))
        return *refused;
    // Invalidating asks for an unverified fee, verifying for a valid one.
    const char* blocker = std::string(flag) == "is_invalid" ? "is_verified" : "is_invalid";
    for (const Record& fee : named)
        if (refusal != nullptr && Field(fee, blocker) == "1")
            return Refused("400", refusal);
    std::vector<Record> changed;
    for (const Record& fee : named) {
        Record fields{{flag, value}};
        if (std::string(flag) == "is_verified") {
            fields["verifier"] = std::string(value) == "1" ? "demo" : "";
            fields["verified_date"] = std::string(value) == "1" ? "2026-12-28 10:00:00" : "";
        }
        (void)store.Update(kOtherFeeRecords, Field(fee, "id"), fields);
        changed.push_back(*store.Find(kOtherFeeRecords, Field(fee, "id")));
    }
    return store_replies::RecordsReply(store, changed);
}

// Only invalidated fees go; any other named refuses the request and nothing goes.
std::string DeleteOtherFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> named;
    if (std::optional<std::string> refused = NamedOtherFees(store, params, named))
        return *refused;
    for (const Record& fee : named)
        if (Field(fee, "is_invalid") != "1")
            return Refused("400", u8"只能删除已作废的记录");
    for (const Record& fee : named)
        (void)store.Remove(kOtherFeeRecords, Field(fee, "id"));
    return R"({"code":"0"})";
}

} // namespace collected_fees

std::string FakeService::CollectedFeesAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace collected_fees;
    FakeRecordStore& store = *m_records;
    if (path == "/api/queryDCSOrder" && IsCollectedFeeQuery(params))
        return List(store, kCollectedFeeWaybillRecords, params, {"number"},
                    {"consignee_name", "department_id"}, "accept_date");
    if (path == "/api/closeFee" || path == "/api/uncloseFee")
        return CloseFees(store, params, path == "/api/closeFee");
    if (path == "/api/queryOtherFee")
        return List(store, kOtherFeeRecords, params, {"number"},
                    {"order_type", "fee_type", "fee_name", "department_id"}, "op_date");
    if (path == "/api/invalidOtherFee")
        return ChangeOtherFees(store, params, "is_invalid", "1", u8"已审核的增减款不能作废");
    if (path == "/api/verifyOtherFee")
        return ChangeOtherFees(store, params, "is_verified", "1", u8"已作废的增减款不能审核");
    if (path == "/api/unverifyOtherFee")
        return ChangeOtherFees(store, params, "is_verified", "0", nullptr);
    if (path == "/api/deleteOtherFee")
        return DeleteOtherFees(store, params);
    return {};
}
