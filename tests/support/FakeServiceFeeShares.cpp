// The fee share types on the record store: one row per department, document table and fee, seeded
// from the samples (the branch's transport shares its freight by weight until someone changes it).
// The share type dialog sends every row of a table at once, so the rows sent for a department and
// table replace those stored for it; every row is checked before any is written.

#include "tests/support/FakeServiceFeeShares.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;

// The ways the service knows to share a fee over a document's lines.
constexpr const char* kShareTypes[] = {"manual", "fee", "bill", "piece", "weight", "volume"};

std::string QueryShares(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Rule chosen: a query names its department and table; one naming neither lists every row.
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"department_id", "table_name"})
        if (std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    return store.ListReply(kFeeShareTypeRecords, where, store_replies::NumberOf(params, "offset"),
                           store_replies::NumberOf(params, "rows"));
}

std::string RefusalOf(const CAPPParamItem& row)
{
    for (const char* field : {"department_id", "table_name", "fee_type"})
        if (row.GetChildValue(field).empty())
            return FakeRecordStore::MissingField(kFeeShareTypeRecords, field);
    // The dialog sends every fee, one not yet given a way with it empty: such a fee is not shared.
    if (row.FindChild("share_type") == nullptr)
        return FakeRecordStore::MissingField(kFeeShareTypeRecords, "share_type");
    const std::string share = row.GetChildValue("share_type");
    if (!share.empty() && std::none_of(std::begin(kShareTypes), std::end(kShareTypes),
                                       [&share](const char* known) { return share == known; }))
        return FakeRecordStore::UnknownRecord(kFeeShareTypeRecords, share);
    return {};
}

std::string UpdateShares(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kFeeShareTypeRecords, "items");
    std::set<std::pair<std::string, std::string>> replaced;
    for (const CAPPParamItem* row : sent) {
        if (std::string refusal = RefusalOf(*row); !refusal.empty())
            return refusal;
        replaced.emplace(row->GetChildValue("department_id"), row->GetChildValue("table_name"));
    }
    for (const auto& [department, table] : replaced)
        for (const Record& kept :
             store.Query(kFeeShareTypeRecords, {{"department_id", {department}}, {"table_name", {table}}}))
            (void)store.Remove(kFeeShareTypeRecords, kept.at("id"));
    std::vector<Record> saved;
    for (const CAPPParamItem* row : sent) {
        Record fields = store_replies::FieldsOf(*row);
        fields.erase("id");
        if (std::optional<Record> stored = store.Insert(kFeeShareTypeRecords, *store_replies::NodeOf(fields)))
            saved.push_back(std::move(*stored));
    }
    return store_replies::RecordsReply(store, saved);
}

} // namespace

std::string FeeShareAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryFeeShareType")
        return QueryShares(store, params);
    if (path == "/api/updateFeeShareType")
        return UpdateShares(store, params);
    return {};
}
