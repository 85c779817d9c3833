// The service's side of the customer bills: four sample bills of the warehouse customers stored
// in the bills' table of the record store (so that write-offs and closings book against them,
// StoreStatements.h), whose lines are the
// receivable charges of the charge book attached to them. The service keeps every amount of a
// bill: its total is the sum of its charges, its adjustment the sum of their adjustments. A
// charge joins one bill at most and a line goes once, so a repeated request books nothing twice.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

// A u8 literal is char8_t text in C++20 and does not convert to std::string, so the pointer is
// recast. The bytes stay UTF-8, which lets stored names be compared byte for byte with those in a
// request.
const char* CustomerBillU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A bill line's id is its charge's id moved by this much: one line per charge.
constexpr long long kCustomerBillLineBase = 100000;

// One seeded bill. It carries no amounts: these come from the charges listed in it once they are
// attached.
struct CustomerBillSample {
    const char* id;
    const char* number;
    const char* customerId;
    const char8_t* customer;
    const char* state;
    const char* invalid;
    const char* begin;
    const char* end;
    // Ids in the charge book. An empty list, as for 76104, leaves the bill with zero amounts.
    std::vector<const char*> charges;
};

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid. Its first entry also serves as the marker for whether seeding has been done.
const std::vector<CustomerBillSample>& CustomerBillSamples()
{
    static const std::vector<CustomerBillSample> samples = {
        {"76101",
         "ZD202612001",
         "3101",
         u8"杭州天禾电器有限公司",
         "waiting",
         "0",
         "2026-12-01",
         "2026-12-31",
         {"88101", "88106"}},
        {"76102",
         "ZD202612002",
         "3103",
         u8"宁波港城五金制品厂",
         "verified",
         "0",
         "2026-12-01",
         "2026-12-31",
         {"88103"}},
        {"76103",
         "ZD202611003",
         "3102",
         u8"义乌市恒丰小商品贸易公司",
         "done",
         "0",
         "2026-11-01",
         "2026-11-30",
         {"88107"}},
        {"76104",
         "ZD202611004",
         "3104",
         u8"绍兴柯桥锦纶纺织有限公司",
         "waiting",
         "1",
         "2026-11-01",
         "2026-11-30",
         {}},
    };
    return samples;
}

using BillFields = FakeRecordStore::Record;
// A bill line's fields in the order they are sent.
using LineFields = std::vector<std::pair<std::string, std::string>>;

// A missing field reads as empty text instead of throwing, so an empty row (a bill not found) can
// be tested like any other. Charge rows are read through it as well.
std::string BillFieldOf(const BillFields& row, const std::string& name)
{
    const auto found = row.find(name);
    return found != row.end() ? found->second : std::string();
}

// The stored bill; empty when the store holds none.
BillFields CustomerBillRow(FakeRecordStore& store, const std::string& id)
{
    std::optional<BillFields> held = store.Find(kCustomerBillRecords, id);
    return held ? *held : BillFields();
}

// Writes one field and drops the result of the update, so callers must know that the bill exists.
void PutCustomerBillField(FakeRecordStore& store, const std::string& id, const std::string& field,
                          const std::string& value)
{
    (void)store.Update(kCustomerBillRecords, id, BillFields{{field, value}});
}

// The service's refusals: 400 a request missing what it needs, 404 a bill, line or charge it
// does not hold, 409 a step the bill's state does not allow.
std::string CustomerBillRefusal(const char* code, const char* message)
{
    // A refusal has no items array; a caller tells it from a success by the code, which is "0"
    // only for the latter.
    CAPPParamItem reply;
    reply.AddChild("code", code);
    reply.AddChild("msg", message);
    return reply.ToJson();
}

// Closes a reply the caller has already filled, which is why it changes its argument. Call it
// once, as the last step.
std::string CustomerBillOk(CAPPParamItem& reply)
{
    reply.AddChild("code", "0");
    return reply.ToJson();
}

// Bills without the marker, deleted bills and the empty row of an unknown id all give false, so
// one test covers every "not ours" case.
bool IsSampleBill(const BillFields& row)
{
    return BillFieldOf(row, "bill_sample") == "1" && BillFieldOf(row, "is_deleted") != "1";
}

void AddCustomerBillRow(CAPPParamItem* items, const BillFields& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [field, value] : row)
        if (field != "bill_sample" && field != "is_deleted")
            item->AddChild(field, value);
}

// Returns copies, so a caller may detach charges while looping over the result. Each charge must
// have a customer_bill_id field, empty when no bill holds it, because at() throws on a missing
// one.
std::vector<ChargeRow> ChargesOfBill(FakeRecordStore& store, const std::string& billId)
{
    std::vector<ChargeRow> lines;
    for (const ChargeRow& charge : StoredCharges(store))
        if (charge.at("customer_bill_id") == billId)
            lines.push_back(charge);
    return lines;
}

// Amounts are added as whole hundredths, so "12.30" counts as 1230 and sums have no rounding
// drift. A charge without the field adds 0.
INT64 ChargeCents(const ChargeRow& charge, const char* field)
{
    const auto found = charge.find(field);
    return found == charge.end() ? 0 : ParseFixedPoint(found->second, 2);
}

// The bill's amounts from its charges, as the service works them out on every read.
void TotalCustomerBill(FakeRecordStore& store, const std::string& id)
{
    // Worked example: charges of 1000.00 with adjustments of -50.00 and 200.00 already written off
    // give settle_fee and receivable 950.00, v_settle_fee 200.00 and nv_receivable 750.00.
    INT64 total = 0;
    INT64 adjust = 0;
    for (const ChargeRow& charge : ChargesOfBill(store, id)) {
        total += ChargeCents(charge, "total_fee");
        adjust += ChargeCents(charge, "charge_adjust");
    }
    // What the write-offs booked against the receivable stays written off, whatever the charges
    // come to now.
    const INT64 written = ParseFixedPoint(BillFieldOf(CustomerBillRow(store, id), "v_receivable"), 2);
    // v_receivable is read but not written here, since the write-offs own it; v_settle_fee is only
    // its copy. Adding v_receivable to this list would overwrite what they booked.
    BillFields amounts{{"total_fee", FixedToString(total, 2)},
                       {"adjust_fee", FixedToString(adjust, 2)},
                       {"settle_fee", FixedToString(total + adjust, 2)},
                       {"v_settle_fee", FixedToString(written, 2)},
                       // The statement write-off books against the receivable and its open part.
                       {"receivable", FixedToString(total + adjust, 2)},
                       {"nv_receivable", FixedToString(total + adjust - written, 2)}};
    (void)store.Update(kCustomerBillRecords, id, amounts);
}

// A bill the service held before the day began, stored under its own id.
void PutNewBill(FakeRecordStore& store, const std::string& id, const BillFields& fields)
{
    // The row has to be stored first, because the totals are written by updating it and read its
    // v_receivable back from the store.
    store_replies::Adopt(store, kCustomerBillRecords, {fields});
    TotalCustomerBill(store, id);
}

// Shared by the seeded bills and by inserted ones, which pass an empty id and number and remove
// those fields afterwards. The charge totals are left out because TotalCustomerBill adds them.
BillFields BillHeader(const std::string& id, const std::string& number, const std::string& customerId,
                      const std::string& customer, const std::string& state, const std::string& begin,
                      const std::string& end)
{
    // Some values are derived from the arguments: customer 3101 gets code "C3101" and phone
    // "0571-88663101", and is_verified is "0" for "waiting" but "1" for "verified" or "done".
    return {
        {"id", id},
        {"number", number},
        {"order_number", number},
        {"order_name", customer.empty() ? std::string() : customer + CustomerBillU8(u8"仓储费账单")},
        {"bill_fmt", "FE"},
        {"bt", "W"},
        {"customer_id", customerId},
        {"customer_name", customer},
        {"customer_code", "C" + customerId},
        {"customer_phone", "0571-8866" + customerId},
        {"statement_state", state},
        {"begin_date", begin},
        {"end_date", end},
        {"begin_end_date", begin + " ~ " + end},
        {"v_settle_fee", "0.00"},
        {"v_receivable", "0.00"},
        {"is_invalid", "0"},
        {"is_closed", "0"},
        {"is_verified", state == "waiting" ? "0" : "1"},
        {"department_id", "7"},
        {"department_name", CustomerBillU8(u8"萧山分公司")},
        {"op_name", CustomerBillU8(u8"张晓梅")},
        {"remark", ""},
        {"bill_sample", "1"},
    };
}

// Runs on every customer bill request but seeds once, stopping if the first sample is in the
// store. This holds even after that bill is deleted, because deletion only sets a flag and keeps
// the row; removing the row would bring all samples back and undo the changes made since.
void SeedCustomerBills(FakeRecordStore& store)
{
    const auto& samples = CustomerBillSamples();
    if (store.Find(kCustomerBillRecords, samples.front().id))
        return;
    for (const CustomerBillSample& bill : samples) {
        // The charges are attached before the bill is stored, since PutNewBill totals it at once
        // from the charges that name it.
        for (const char* charge : bill.charges)
            AttachCharge(store, charge, bill.id);
        BillFields fields = BillHeader(bill.id, bill.number, bill.customerId, CustomerBillU8(bill.customer),
                                       bill.state, bill.begin, bill.end);
        // BillHeader sets "0" for every bill, so a void sample such as 76104 has to override it
        // here.
        fields["is_invalid"] = bill.invalid;
        PutNewBill(store, bill.id, fields);
    }
    PutCustomerBillField(store, "76103", "remark", CustomerBillU8(u8"11月仓储结算"));
}

// An empty filter lets every bill through. The text filters, the state included, match any part of
// the field, so part of a customer's name is enough.
bool BillMatches(const BillFields& row, const CAPPParamItem& params)
{
    for (const char* field : {"customer_name", "statement_state", "order_number", "order_name"})
        if (const std::string wanted = params.GetChildValue(field);
            !wanted.empty() && BillFieldOf(row, field).find(wanted) == std::string::npos)
            return false;
    // Values other than "0" and "1" mean that closed and open bills are both wanted.
    if (const std::string closed = params.GetChildValue("is_closed");
        (closed == "0" || closed == "1") && BillFieldOf(row, "is_closed") != closed)
        return false;
    // The period filter keeps bills that overlap the asked range, both ends included.
    // Year-month-day text sorts as dates do, and the cut to 10 characters drops a time of day. A
    // bill of 2026-12-01 to 2026-12-31 is found from 2026-12-15 on, but not by a range that stops
    // on 2026-11-30.
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    if (!from.empty() && BillFieldOf(row, "end_date") < from.substr(0, 10))
        return false;
    if (!to.empty() && BillFieldOf(row, "begin_date") > to.substr(0, 10))
        return false;
    return true;
}

std::string ListCustomerBills(FakeRecordStore& store, const CAPPParamItem& params)
{
    // A missing or unreadable number becomes 0, and a negative offset is raised to 0. A row count
    // of 0 or less falls back to 40.
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 40;
    CAPPParamItem reply;
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    int sent = 0;
    for (const BillFields& row : store.Query(kCustomerBillRecords, {})) {
        const std::string id = BillFieldOf(row, "id");
        if (!IsSampleBill(row) || !BillMatches(row, params))
            continue;
        // The index moves on for every match, sent or not, so it ends as the full count for
        // total_rows. With three matches, offset 1 and rows 1, the second bill is sent, yet the
        // loop runs on and total_rows is 3.
        if (index++ < offset || sent >= rows)
            continue;
        // Only the bills being sent are totalled. The loop's row was read before that, so the bill
        // is fetched again to send the new amounts.
        TotalCustomerBill(store, id);
        AddCustomerBillRow(items, CustomerBillRow(store, id));
        ++sent;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(index));
    return CustomerBillOk(reply);
}

// The caller must have checked that the bill exists; with an unknown id the reply would still
// claim one row. Reading a bill also writes its fresh totals to the store.
std::string OneCustomerBill(FakeRecordStore& store, const std::string& id)
{
    TotalCustomerBill(store, id);
    CAPPParamItem reply;
    AddCustomerBillRow(reply.AddArray("items"), CustomerBillRow(store, id));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return CustomerBillOk(reply);
}

// Gives null when there are no items. The pointer belongs to the request and must not outlive it.
const CAPPParamItem* FirstPostedItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// A bill made in a batch takes its customer's charges of its period that no bill holds, of the
// fees chosen when the batch names any.
void AttachChargesOfPeriod(FakeRecordStore& store, const CAPPParamItem& item, const std::string& billId)
{
    // An empty set means no restriction, so a batch with no FEE_NAME and one with an empty list
    // both take every fee.
    std::set<std::string> fees;
    if (const CAPPParamItem* chosen = item.FindChild("FEE_NAME"))
        for (const auto& fee : chosen->children)
            fees.insert(fee->GetChildValue("fee_code"));
    // Both days are included in the period. A charge without a billing date has an empty day,
    // which sorts before the begin date, and is left out.
    const std::string begin = item.GetChildValue("begin_date").substr(0, 10);
    const std::string end = item.GetChildValue("end_date").substr(0, 10);
    for (const ChargeRow& charge : StoredCharges(store)) {
        const std::string day = BillFieldOf(charge, "billing_date").substr(0, 10);
        if (BillFieldOf(charge, "customer_name") != item.GetChildValue("customer_name") ||
            !BillFieldOf(charge, "customer_bill_id").empty() || BillFieldOf(charge, "is_invalid") == "1" ||
            day < begin || day > end || (!fees.empty() && fees.count(BillFieldOf(charge, "fee_code")) == 0))
            continue;
        // From here the charge names this bill, and the next bill of the batch reads the charge
        // book afresh, so two bills of one request with the same customer and period do not share
        // a charge.
        AttachCharge(store, BillFieldOf(charge, "id"), billId);
    }
}

std::string InsertCustomerBills(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return CustomerBillRefusal("400", CustomerBillU8(u8"没有账单"));
    // The whole request is checked before the first bill is stored, so a bad item leaves nothing
    // half made. Begin and end may be the same day; an id that is empty or "0" marks a new bill.
    for (const auto& item : items->children) {
        const std::string begin = item->GetChildValue("begin_date");
        const std::string end = item->GetChildValue("end_date");
        if (item->GetChildValue("customer_name").empty() || begin.empty() || end.empty() || begin > end)
            return CustomerBillRefusal("400", CustomerBillU8(u8"账单客户或周期有误"));
        if (const std::string id = item->GetChildValue("id"); !id.empty() && id != "0")
            return CustomerBillRefusal("409", CustomerBillU8(u8"账单已存在"));
    }
    CAPPParamItem reply;
    CAPPParamItem* made = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string begin = item->GetChildValue("begin_date");
        // A new bill starts as "waiting" whatever state the request names, since the state is not
        // among the fields copied from it below.
        BillFields fields =
            BillHeader("", "", item->GetChildValue("customer_id"), item->GetChildValue("customer_name"),
                       "waiting", begin, item->GetChildValue("end_date"));
        for (auto& [field, value] : fields) {
            if (field == "order_name" || field == "remark" || field == "customer_phone" || field == "bt" ||
                field == "bill_fmt" || field == "department_id" || field == "is_leave") {
                // A value sent empty keeps the default from the header, so an unnamed bill still
                // gets its name from the customer.
                if (const CAPPParamItem* sent = item->FindChild(field);
                    sent != nullptr && !sent->value.empty())
                    value = sent->value;
            }
        }
        fields["is_batch"] = item->GetChildValue("is_batch");
        // The store gives a new bill its id and its number ("ZD", the service's day and the day's
        // serial), as the service numbers its statements.
        fields.erase("id");
        fields.erase("number");
        fields.erase("order_number");
        CAPPParamItem node;
        for (const auto& [field, value] : fields)
            node.AddChild(field, value);
        const std::optional<BillFields> stored = store.Insert(kCustomerBillRecords, node);
        const std::string id = BillFieldOf(*stored, "id");
        // The store's number comes back as order_number and is copied to number, so both agree as
        // they do on the seeded bills.
        PutCustomerBillField(store, id, "number", BillFieldOf(*stored, "order_number"));
        // Only a batch bill collects charges by itself. Any other new bill starts with none and
        // gets its lines through AttachCharges.
        if (item->GetChildValue("is_batch") == "1")
            AttachChargesOfPeriod(store, *item, id);
        // Totalling comes after the charges are attached, and the row is read again so the reply
        // shows the amounts.
        TotalCustomerBill(store, id);
        AddCustomerBillRow(made, CustomerBillRow(store, id));
    }
    return CustomerBillOk(reply);
}

// Works on the first posted item only. Unlike on insert, a field sent empty is stored empty, so
// the editor can clear a remark.
std::string UpdateCustomerBill(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstPostedItem(params);
    const std::string id = item != nullptr ? item->GetChildValue("id") : std::string();
    const BillFields row = id.empty() ? BillFields() : CustomerBillRow(store, id);
    // No item, an empty id and an unknown id all arrive here as an empty row and get the same 404.
    // Past this test the item pointer cannot be null.
    if (!IsSampleBill(row))
        return CustomerBillRefusal("404", CustomerBillU8(u8"账单不存在"));
    if (BillFieldOf(row, "statement_state") != "waiting" || BillFieldOf(row, "is_invalid") == "1")
        return CustomerBillRefusal("409", CustomerBillU8(u8"只能修改待对账的账单"));
    // Only what the editor may change is taken; the amounts stay the service's.
    for (const char* field :
         {"order_name", "order_number", "customer_phone", "remark", "begin_date", "end_date"})
        if (const CAPPParamItem* sent = item->FindChild(field))
            PutCustomerBillField(store, id, field, sent->value);
    // Changing the period does not move charges in or out; the bill keeps the ones attached to it.
    return OneCustomerBill(store, id);
}

// One state change as data: the states it may start from, and the single field it sets.
struct CustomerBillAction {
    const char* path;
    std::vector<const char*> from; // "invalid" stands for is_invalid "1"
    const char* field;
    const char* value;
};

// The state goes from waiting to verified to done and back one step at a time. Voiding and
// deleting are separate flags, and a bill must be void before it can be deleted.
const CustomerBillAction kCustomerBillActions[] = {
    {"/api/verifyCustomerBill", {"waiting"}, "statement_state", "verified"},
    {"/api/unverifyCustomerBill", {"verified", "reject"}, "statement_state", "waiting"},
    {"/api/doneCustomerBill", {"verified"}, "statement_state", "done"},
    {"/api/undoneCustomerBill", {"done"}, "statement_state", "verified"},
    {"/api/invalidCustomerBill", {"waiting"}, "is_invalid", "1"},
    {"/api/deleteCustomerBill", {"invalid"}, "is_deleted", "1"},
};

std::string ActOnCustomerBills(FakeRecordStore& store, const CustomerBillAction& action,
                               const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return CustomerBillRefusal("400", CustomerBillU8(u8"没有选择账单"));
    // All bills are checked before any is changed, so one bill in the wrong state refuses the
    // whole request.
    for (const auto& item : items->children) {
        const BillFields row = CustomerBillRow(store, item->GetChildValue("id"));
        if (!IsSampleBill(row))
            return CustomerBillRefusal("404", CustomerBillU8(u8"账单不存在"));
        const bool invalid = BillFieldOf(row, "is_invalid") == "1";
        // A void bill matches only "invalid", whatever its state says. Sample 76104 is "waiting"
        // and void: verifying it is refused with 409, while deleting it is accepted.
        const bool accepted = std::any_of(action.from.begin(), action.from.end(), [&](const char* state) {
            return std::string(state) == "invalid" ? invalid
                                                   : !invalid && BillFieldOf(row, "statement_state") == state;
        });
        if (!accepted)
            return CustomerBillRefusal("409", CustomerBillU8(u8"账单状态不允许此操作"));
    }
    CAPPParamItem reply;
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        PutCustomerBillField(store, id, action.field, action.value);
        // The row stays in the store with its flag set, and IsSampleBill hides it from later
        // requests. Clearing the bill id on its charges lets another bill take them, and the reply
        // names only the id and the flag.
        if (std::string(action.field) == "is_deleted") {
            // A deleted bill gives its charges back.
            for (const ChargeRow& charge : ChargesOfBill(store, id))
                AttachCharge(store, charge.at("id"), "");
            CAPPParamItem* gone = changed->AddObject("item");
            gone->AddChild("id", id);
            gone->AddChild("is_deleted", "1");
            continue;
        }
        AddCustomerBillRow(changed, CustomerBillRow(store, id));
    }
    return CustomerBillOk(reply);
}

// The lines of a bill in the layout of its format: fee lines ("FE"), one row per warehouse
// document ("OD") or one row per fee name ("SM"). Fee lines asked with a "charge_id" are that
// charge's line only.
std::string CustomerBillLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string billId = params.GetChildValue("customer_bill_id");
    if (!IsSampleBill(CustomerBillRow(store, billId)))
        return CustomerBillRefusal("404", CustomerBillU8(u8"账单不存在"));
    const std::string format = params.GetChildValue("bill_fmt");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 100;
    std::vector<LineFields> lines;
    std::vector<ChargeRow> charges = ChargesOfBill(store, billId);
    // The filter applies to fee lines only, because the other two layouts sum several charges into
    // one row.
    if (const std::string chargeId = params.GetChildValue("charge_id"); !chargeId.empty() && format == "FE")
        std::erase_if(charges, [&](const ChargeRow& charge) { return charge.at("id") != chargeId; });
    // Charges are summed by fee name or by document number: two charges of 100.00 and 50.00 with
    // the same fee name become one row of 150.00.
    if (format == "SM" || format == "OD") {
        const char* key = format == "SM" ? "fee_name" : "note_number";
        std::map<std::string, std::pair<INT64, INT64>> sums;
        // The map sorts its keys, so this list keeps the groups in the order in which their first
        // charge appeared.
        std::vector<std::string> order;
        std::map<std::string, ChargeRow> first;
        for (const ChargeRow& charge : charges) {
            const std::string group = charge.at(key);
            if (sums.find(group) == sums.end()) {
                order.push_back(group);
                first[group] = charge;
            }
            sums[group].first += ChargeCents(charge, "total_fee");
            sums[group].second += ChargeCents(charge, "charge_adjust");
        }
        for (const std::string& group : order) {
            const auto [total, adjust] = sums[group];
            LineFields line = {{key, group},
                               {"total_fee", FixedToString(total, 2)},
                               {"charge_adjust", FixedToString(adjust, 2)},
                               {"settle_fee", FixedToString(total + adjust, 2)}};
            // The document's own fields are taken from its first charge. A fee name can span
            // several documents, so "SM" rows carry none of them.
            if (format == "OD")
                for (const char* field : {"warehouse_name", "billing_date", "customer_name"})
                    line.emplace_back(field, first[group].at(field));
            lines.push_back(line);
        }
    } else {
        for (const ChargeRow& charge : charges) {
            LineFields line(charge.begin(), charge.end());
            for (auto& [field, value] : line)
                if (field == "id")
                    value = std::to_string(std::atoll(charge.at("id").c_str()) + kCustomerBillLineBase);
            line.emplace_back("charge_id", charge.at("id"));
            line.emplace_back(
                "settle_fee",
                FixedToString(ChargeCents(charge, "total_fee") + ChargeCents(charge, "charge_adjust"), 2));
            lines.push_back(line);
        }
    }
    CAPPParamItem reply;
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    // An offset past the end sends no rows, while the total still reports every line of the bill.
    for (size_t n = static_cast<size_t>(offset); n < lines.size() && sent < rows; ++n, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : lines[n])
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(lines.size()));
    return CustomerBillOk(reply);
}

// Charges join a waiting bill of their own customer, each once; the whole request is refused
// when one of them cannot join.
std::string AttachCharges(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return CustomerBillRefusal("400", CustomerBillU8(u8"没有选择费用"));
    for (const auto& item : items->children) {
        const std::string billId = item->GetChildValue("customer_bill_id");
        const BillFields bill = CustomerBillRow(store, billId);
        if (!IsSampleBill(bill) || BillFieldOf(bill, "statement_state") != "waiting" ||
            BillFieldOf(bill, "is_invalid") == "1")
            return CustomerBillRefusal("409", CustomerBillU8(u8"账单不能添加费用"));
        // An unknown charge comes back empty and is refused before any field is read with at(),
        // which would throw on it.
        const ChargeRow charge = StoredCharge(store, item->GetChildValue("charge_id"));
        if (charge.empty() || charge.at("is_invalid") == "1")
            return CustomerBillRefusal("404", CustomerBillU8(u8"费用不存在"));
        if (!charge.at("customer_bill_id").empty())
            return CustomerBillRefusal("409", CustomerBillU8(u8"费用已在账单中"));
        if (charge.at("customer_name") != BillFieldOf(bill, "customer_name"))
            return CustomerBillRefusal("409", CustomerBillU8(u8"费用不属于该客户"));
    }
    CAPPParamItem reply;
    CAPPParamItem* made = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string chargeId = item->GetChildValue("charge_id");
        AttachCharge(store, chargeId, item->GetChildValue("customer_bill_id"));
        CAPPParamItem* line = made->AddObject("item");
        // The charge is read after it was attached, so the line already names its new bill.
        for (const auto& [field, value] : StoredCharge(store, chargeId))
            line->AddChild(field, value);
        // Replaces the id copied from the charge instead of adding a second one; DetachLines
        // expects this moved id back.
        line->SetChildValue("id", std::to_string(std::atoll(chargeId.c_str()) + kCustomerBillLineBase));
        line->AddChild("charge_id", chargeId);
    }
    // Totals wait until every charge is attached. A bill named by several items is totalled again
    // with the same result.
    for (const auto& item : items->children)
        TotalCustomerBill(store, item->GetChildValue("customer_bill_id"));
    return CustomerBillOk(reply);
}

std::string DetachLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return CustomerBillRefusal("400", CustomerBillU8(u8"没有选择记录"));
    // The bill of each charge is noted during the checks, because detaching clears it and the bill
    // must still be totalled afterwards.
    std::vector<std::pair<std::string, std::string>> lines; // charge, bill
    for (const auto& item : items->children) {
        const long long lineId = std::atoll(item->GetChildValue("id").c_str());
        // Turns the line id back into its charge: 188101 gives 88101. An id at or below the base,
        // including the 0 read from text that is no number, belongs to no line and is refused.
        const ChargeRow charge = StoredCharge(store, std::to_string(lineId - kCustomerBillLineBase));
        if (lineId <= kCustomerBillLineBase || charge.empty() || charge.at("customer_bill_id").empty())
            return CustomerBillRefusal("404", CustomerBillU8(u8"账单明细不存在"));
        const BillFields bill = CustomerBillRow(store, charge.at("customer_bill_id"));
        if (BillFieldOf(bill, "statement_state") != "waiting")
            return CustomerBillRefusal("409", CustomerBillU8(u8"只能从待对账的账单删除费用"));
        lines.emplace_back(charge.at("id"), charge.at("customer_bill_id"));
    }
    CAPPParamItem reply;
    CAPPParamItem* gone = reply.AddArray("items");
    for (const auto& [charge, bill] : lines) {
        AttachCharge(store, charge, "");
        // Totalled after the detach, so the removed charge no longer counts in the bill.
        TotalCustomerBill(store, bill);
        CAPPParamItem* item = gone->AddObject("item");
        item->AddChild("id", std::to_string(std::atoll(charge.c_str()) + kCustomerBillLineBase));
        item->AddChild("is_deleted", "1");
    }
    return CustomerBillOk(reply);
}

} // namespace

// An empty answer means that the request is not served here. Every other result is a full JSON
// reply, a refusal included.
std::string FakeService::CustomerBillAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.find("CustomerBill") == std::string::npos)
        return {};
    FakeRecordStore& store = RecordStore();
    // Seeding comes before the dispatch, so whichever customer bill request arrives first already
    // finds the samples and their charges.
    SeedCustomerBills(store);
    if (path == "/api/queryCustomerBill") {
        // A request with an id asks for that one bill, and its other filters are ignored.
        const std::string id = params.GetChildValue("id");
        if (id.empty())
            return ListCustomerBills(store, params);
        // The write-off's sample bills are answered by the write-off's own query.
        return IsSampleBill(CustomerBillRow(store, id)) ? OneCustomerBill(store, id) : std::string();
    }
    if (path == "/api/queryCustomerBillItem")
        return CustomerBillLines(store, params);
    if (path == "/api/insertCustomerBill")
        return InsertCustomerBills(store, params);
    if (path == "/api/updateCustomerBill")
        return UpdateCustomerBill(store, params);
    if (path == "/api/insertCustomerBillItem")
        return AttachCharges(store, params);
    if (path == "/api/deleteCustomerBillItem")
        return DetachLines(store, params);
    // The state changes share one handler and are found by exact path, so a new one needs only a
    // row in the table.
    for (const CustomerBillAction& action : kCustomerBillActions)
        if (path == action.path)
            return ActOnCustomerBills(store, action, params);
    return {};
}
