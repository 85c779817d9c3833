// The service's side of the payables: a branch's transport, unloading and storage costs owed to
// its suppliers, some verified, some entered by hand, one invalidated. The service refuses what
// it would refuse: changing a verified line, invalidating a verified or generated one, deleting
// a valid one.

#include "tests/support/FakeServicePayables.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Answers expense requests from an in-memory record store and seeds that store with sample lines.
// PayableAnswer picks a handler by path once Serves accepts the request; List reads, while Save,
// Step and Delete check the posted data first and only then write. This table descriptor goes into
// the store calls and the missing-field and unknown-record replies, so seeding and handlers work
// on the same records. State lives in the store passed by reference, apart from constant tables,
// and the is_verified, is_manual and is_invalid flags decide which changes are refused.
const StoreTable kPayableRecords = {"rz_expense_payable",
                                    "应付费用",
                                    nullptr,
                                    "bill_no",
                                    "YF",
                                    nullptr,
                                    nullptr,
                                    {"supplier_name", "fee_code", "amount", "payment_type"},
                                    98601};

namespace payables
{

using store_replies::Field;
using Record = FakeRecordStore::Record;

// In C++20 a u8 literal is an array of char8_t and does not convert to std::string, so the pointer
// is viewed as char and the UTF-8 bytes are copied unchanged. The input must be null-terminated.
std::string Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A flag step: each posted payable must hold every flag of `holds` (an unset flag is "0"), or
// the whole request is refused with the service's words; then it takes the flag set.
struct PayableStep {
    const char* path;
    // All pairs must match; an empty list would let any existing record through.
    std::vector<std::pair<const char*, const char*>> holds;
    std::pair<const char*, const char*> sets;
    // One text covers every failed flag, so the reply does not tell which condition was missed.
    const char8_t* refusal;
};

const std::vector<PayableStep> kSteps = {
    {"/api/v2/verifyExpense",
     {{"is_verified", "0"}, {"is_invalid", "0"}},
     {"is_verified", "1"},
     u8"费用已审核"},
    {"/api/v2/unverifyExpense", {{"is_verified", "1"}}, {"is_verified", "0"}, u8"费用未审核"},
    {"/api/v2/invalidExpense",
     {{"is_verified", "0"}, {"is_manual", "1"}, {"is_invalid", "0"}},
     {"is_invalid", "1"},
     u8"只能作废未审核的手工费用"},
};

// Reading an empty value as "0" lets a record stored without a flag satisfy a condition or filter
// that asks for "0".
std::string Flag(const Record& row, const char* field)
{
    const std::string value = Field(row, field);
    return value.empty() ? "0" : value;
}

bool Holds(const Record& row, const std::vector<std::pair<const char*, const char*>>& flags)
{
    // The value from Flag is a std::string, so this compares contents and not pointers.
    for (const auto& [field, value] : flags)
        if (Flag(row, field) != value)
            return false;
    return true;
}

bool Matches(const Record& row, const CAPPParamItem& params)
{
    // A given id decides alone: the supplier, fee and verified filters are not consulted.
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        return Field(row, "id") == id;
    if (!store_replies::Matches(row, params, "supplier_name", false) ||
        !store_replies::Matches(row, params, "fee_code", false))
        return false;
    // Only "0" and "1" filter; an empty or any other value lets both verified and unverified lines
    // through.
    const std::string verified = params.GetChildValue("is_verified");
    return !(verified == "0" || verified == "1") || Flag(row, "is_verified") == verified;
}

std::string List(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Each match is put at the front, which reverses the order Query returns. Newest first
    // therefore depends on the store yielding older rows first.
    std::vector<Record> rows;
    // The newest line first.
    for (Record& row : store.Query(kPayableRecords, {}))
        if (Matches(row, params))
            rows.insert(rows.begin(), std::move(row));
    return store_replies::ListOf(store, rows, params);
}

std::string Save(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kPayableRecords, "items");
    // The first empty field in the descriptor's order is the one reported. The test is for
    // emptiness only, so an amount of "0" passes. Updates go through it too, so they must post
    // every required field, not just the changed ones.
    for (const char* required : kPayableRecords.required)
        if (posted->GetChildValue(required).empty())
            return FakeRecordStore::MissingField(kPayableRecords, required);
    Record fields = store_replies::FieldsOf(*posted);
    // The posted id never travels as a field: an insert takes its id from the stored record, and
    // an update uses it only to find the row.
    fields.erase("id");
    std::string id;
    if (insert) {
        // A line entered by hand, the service's to number.
        fields.erase("bill_no");
        // These assignments come after the posted fields are copied, so a client cannot create a
        // line that is already verified, invalid or marked as generated.
        fields["is_verified"] = "0";
        fields["is_manual"] = "1";
        fields["is_invalid"] = "0";
        fields["v_amount"] = "0";
        std::string refusal;
        // The node built from the fields is a temporary that lives until the end of this full
        // expression, long enough for Insert to read it.
        const auto stored = store.Insert(kPayableRecords, *store_replies::NodeOf(fields), &refusal);
        if (!stored)
            return refusal;
        id = Field(*stored, "id");
    } else {
        id = posted->GetChildValue("id");
        // The lock is judged on the stored row, not the posted one, so sending is_verified "0"
        // does not open a verified line for editing.
        const std::optional<Record> held = store.Find(kPayableRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kPayableRecords, id);
        if (Flag(*held, "is_verified") == "1")
            return FakeRecordStore::Refusal("409", Text(u8"费用已审核，不能修改"));
        (void)store.Update(kPayableRecords, id, fields);
    }
    // The row is read back so that the reply shows what the store now holds. The dereference
    // relies on the id having just been inserted or found above.
    return store_replies::RecordsReply(store, {*store.Find(kPayableRecords, id)});
}

// Every posted payable is checked before any changes.
std::string Step(FakeRecordStore& store, const PayableStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kPayableRecords, "id");
    // Checking in a separate pass keeps the request all or nothing: if the second of three ids is
    // refused, the first has not been changed yet.
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kPayableRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kPayableRecords, id);
        if (!Holds(*held, step.holds))
            return FakeRecordStore::Refusal("409", Text(step.refusal));
    }
    std::vector<Record> changed;
    for (const std::string& id : ids) {
        (void)store.Update(kPayableRecords, id, Record{{step.sets.first, step.sets.second}});
        // Find is dereferenced unchecked because the first pass proved that each id exists and
        // this loop removes nothing.
        changed.push_back(*store.Find(kPayableRecords, id));
    }
    return store_replies::RecordsReply(store, changed);
}

std::string Delete(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kPayableRecords, "id");
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kPayableRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kPayableRecords, id);
        // Of the seeded lines only 98504 starts out deletable; a manual, unverified line such as
        // 98501 must go through invalidExpense first.
        if (Flag(*held, "is_invalid") != "1")
            return FakeRecordStore::Refusal("409", Text(u8"请先作废再删除"));
    }
    std::vector<Record> removed;
    for (const std::string& id : ids) {
        (void)store.Remove(kPayableRecords, id);
        // The row is gone by now, so the reply entry is built by hand from the id and a deletion
        // mark.
        removed.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, removed);
}

// A warehouse order's lines, and records of other tables, are not the payables'.
bool Serves(FakeRecordStore& store, const CAPPParamItem& params)
{
    // At the top level the mere presence of transaction_id turns the request away, even with an
    // empty value; inside the first item it must be non-empty to do so.
    if (params.FindChild("transaction_id") != nullptr)
        return false;
    const CAPPParamItem* first = store_replies::FirstItem(params);
    if (first != nullptr && !first->GetChildValue("transaction_id").empty())
        return false;
    // The first item's id takes precedence over a top-level one, and only this single id is looked
    // up. An empty id is accepted, which lets inserts and unfiltered queries through.
    const std::string id = first != nullptr ? first->GetChildValue("id") : params.GetChildValue("id");
    return id.empty() || store.Find(kPayableRecords, id).has_value();
}

} // namespace payables

void SeedPayables(FakeRecordStore& store)
{
    using payables::Text;
    // The rows mix the flags so that the steps have lines to accept and to refuse: 98501 can be
    // verified or invalidated, 98502 and 98505 are verified, 98503 is not manual and 98504 is
    // already invalid. Amounts are written out, not computed, so keep them equal to qty times
    // rate, as in 12 * 150 = 1800.
    const struct {
        const char* id;
        const char* supplierId;
        const char8_t* supplier;
        const char* code;
        const char8_t* fee;
        const char* qty;
        const char* rate;
        const char* amount;
        const char* verified;
        const char* manual;
        const char* invalid;
        const char* date;
    } samples[] = {
        {"98501", "4201", u8"浙江通途运输有限公司", "freight", u8"运费", "12", "150", "1800", "0", "1", "0",
         "2026-12-20"},
        {"98502", "4202", u8"金华速达货运代理部", "unloading_fee", u8"卸货费", "300", "0.5", "150", "1", "1",
         "0", "2026-12-21"},
        {"98503", "4203", u8"上海申联物流有限公司", "freight", u8"运费", "8", "220", "1760", "0", "0", "0",
         "2026-12-22"},
        {"98504", "4201", u8"浙江通途运输有限公司", "storage_fee", u8"仓储费", "30", "12", "360", "0", "1",
         "1", "2026-12-23"},
        {"98505", "4202", u8"金华速达货运代理部", "forklift_fee", u8"叉车费", "6", "45", "270", "1", "0", "0",
         "2026-12-24"},
        {"98506", "4203", u8"上海申联物流有限公司", "packing_fee", u8"包装费", "40", "2.5", "100", "0", "1",
         "0", "2026-12-25"},
    };
    std::vector<FakeRecordStore::Record> rows;
    // The bill number is a fixed prefix plus the id without its first digit, so 98501 becomes
    // YF26128501 and stays unique as long as the remaining digits do.
    for (const auto& s : samples)
        rows.push_back({{"id", s.id},
                        {"bill_no", std::string("YF2612") + std::string(s.id).substr(1)},
                        {"billing_date", s.date},
                        {"supplier_id", s.supplierId},
                        {"supplier_name", Text(s.supplier)},
                        {"fee_code", s.code},
                        {"fee_name", Text(s.fee)},
                        {"qty", s.qty},
                        {"rate", s.rate},
                        {"amount", s.amount},
                        {"v_amount", "0"},
                        {"currency", "CNY"},
                        {"payment_type", "monthly"},
                        {"cash", "0"},
                        {"is_verified", s.verified},
                        {"is_manual", s.manual},
                        {"is_invalid", s.invalid},
                        {"op_name", Text(u8"王晓明")},
                        {"department_id", "7"}});
    store_replies::Adopt(store, kPayableRecords, rows);
}

std::string PayableAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace payables;
    // Calling rfind with position 0 tests for a prefix. An empty string means no answer was
    // produced here, as opposed to a refusal, which has text. Serves runs before the path is
    // matched, so an unknown first id also ends in an empty string, not in an unknown-record
    // reply.
    if (path.rfind("/api/v2/", 0) != 0 || path.find("Expense") == std::string::npos || !Serves(store, params))
        return {};
    if (path == "/api/v2/queryExpense")
        return List(store, params);
    if (path == "/api/v2/insertExpense" || path == "/api/v2/updateExpense")
        return Save(store, params, path == "/api/v2/insertExpense");
    if (path == "/api/v2/deleteExpense")
        return Delete(store, params);
    // Paths that contain "Expense" but match no handler or step fall through to the empty answer.
    for (const PayableStep& step : kSteps)
        if (path == step.path)
            return Step(store, step, params);
    return {};
}
