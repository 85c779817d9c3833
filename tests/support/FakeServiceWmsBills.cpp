// The service's side of the warehouse bills and of the stock counts: sample bills of every type and state
// stored in the bills' table of the record store (so that write-offs and closings book against them,
// StoreStatements.h), the bill list with its
// filters, the creation of a bill, the state actions each accepting only the states the service
// accepts, the header save, and the item rows of a bill in pages. Calls whose right the account
// does not hold are refused.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The u8 literals are char8_t text, which does not convert to the const char* that std::string and
// the records take. The cast only changes how the same bytes are read: nothing is copied, and the
// pointer lasts as long as the literal.
const char* BillU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using BillRecord = FakeRecordStore::Record;

// One bill to seed, held as plain text so that the table below is constant data. SeedBills derives
// the period from the number and the written-off part from the state and the total.
struct SampleBill {
    const char* id;
    const char* number;
    const char* customerId;
    const char8_t* customer;
    const char* billType;
    const char* state;
    // Kept apart from the state: bill 73106 is "waiting" and invalidated at once, and ActOnBills
    // then refuses it every action but the deletion.
    const char* invalid;
    // Where this is not empty, SeedBills also sets q_type and r_type to "1"; where it is empty all
    // three stay blank.
    const char* cType;
    const char* total; // cents
};

// The numbers have to keep the form "CB", four digits of year, two of month, then a tail, because
// SeedBills cuts the dates out by position. The first entry's id also serves as the mark that the
// samples are already stored.
const SampleBill kSampleBills[] = {
    {"73101", "CB202611001", "3001", u8"杭州恒达纺织有限公司", "1", "waiting", "0", "piece", "1268050"},
    {"73102", "CB202611002", "3103", u8"宁波港城五金制品厂", "2", "waiting", "0", "", "352000"},
    {"73103", "CB202611003", "3001", u8"杭州恒达纺织有限公司", "3", "verified", "0", "", "418800"},
    {"73104", "CB202611004", "3104", u8"绍兴柯桥锦纶纺织有限公司", "1", "done", "0", "zone_day", "2950000"},
    {"73105", "CB202611005", "3103", u8"宁波港城五金制品厂", "4", "w_approve", "0", "", "126500"},
    {"73106", "CB202610006", "3101", u8"杭州天禾电器有限公司", "2", "waiting", "1", "", "88000"},
};

// Whole cents become an amount with two decimals without passing through floating point: 1268050
// gives "12680.50" and 88000 gives "880.00". The remainder is padded to two digits, so 5 cents
// over still reads ".05".
std::string BillCents(long long cents)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld", cents / 100, cents % 100);
    return buffer;
}

// The message is put into the JSON as it stands, without escaping, so it must hold no quote,
// backslash or line break. The callers here pass fixed texts only.
std::string BillRefusal(const char* message)
{
    return std::string(R"({"code":"400","msg":")") + message + R"("})";
}

// An action over bills: the right it needs, the states it accepts and what it sets.
struct BillAction {
    // Compared whole with the requested path, so the order of the table does not matter and
    // "verify" cannot catch "unverify".
    const char* path;
    const char* right;
    std::vector<const char*> from; // "invalid" stands for is_invalid "1"
    // The invalidation and the deletion set a flag of their own and leave statement_state as it
    // was; the other actions move the state.
    const char* field;
    const char* value;
};

// The accepted states form the bill's path: waiting, verified, then either done, or w_approve by
// submitting, each step with its way back. "reject" is accepted by two actions but set by none of
// them. A waiting bill has to be invalidated before it can be deleted.
const BillAction kBillActions[] = {
    {"/api/verifyWMSBill", "wms_bill_verify", {"waiting"}, "statement_state", "verified"},
    {"/api/unverifyWMSBill", "wms_bill_unverify", {"verified", "reject"}, "statement_state", "waiting"},
    {"/api/doneWMSBill", "wms_bill_done", {"verified"}, "statement_state", "done"},
    {"/api/undoneWMSBill", "wms_bill_undone", {"done"}, "statement_state", "verified"},
    {"/api/submitWMSBill", "wms_bill_submit", {"verified", "reject"}, "statement_state", "w_approve"},
    {"/api/unsubmitWMSBill", "wms_bill_unsubmit", {"w_approve"}, "statement_state", "verified"},
    {"/api/invalidWMSBill", "wms_bill_invalid", {"waiting"}, "is_invalid", "1"},
    {"/api/deleteWMSBill", "wms_bill_delete", {"invalid"}, "is_deleted", "1"},
};

// A missing field and an empty one read the same, which the checks on item_count, is_deleted and
// is_invalid count on.
std::string BillField(const BillRecord& row, const std::string& name)
{
    const auto found = row.find(name);
    return found != row.end() ? found->second : std::string();
}

// The stored bill; empty when the store holds none.
BillRecord BillRow(FakeRecordStore& store, const std::string& id)
{
    std::optional<BillRecord> held = store.Find(kWmsBillRecords, id);
    return held ? *held : BillRecord();
}

// The outcome of the update is dropped, so a bill the store does not hold would go unnoticed here.
// Callers therefore look the bill up, or have just inserted it, before they write.
void PutBillField(FakeRecordStore& store, const std::string& id, const std::string& field,
                  const std::string& value)
{
    (void)store.Update(kWmsBillRecords, id, BillRecord{{field, value}});
}

void AddBillRow(CAPPParamItem* items, const BillRecord& row)
{
    CAPPParamItem* item = items->AddObject("item");
    // These two fields serve the fake alone: is_deleted hides a bill from the list and the
    // actions, and item_count says how many rows BillItems makes up.
    for (const auto& [field, value] : row)
        if (field != "is_deleted" && field != "item_count")
            item->AddChild(field, value);
}

void SeedBills(FakeRecordStore& store)
{
    // Seeding twice must not store the samples again over what a test has since changed, so
    // finding the first one ends the call.
    if (store.Find(kWmsBillRecords, kSampleBills[0].id))
        return;
    for (const SampleBill& bill : kSampleBills) {
        const long long total = std::atoll(bill.total);
        // A done bill starts with a quarter of its total written off. Bill 73104 of 2950000 cents
        // gets 737500, shown as v_receivable "7375.00" and nv_receivable "22125.00"; the others
        // start with nothing written off.
        const long long done = std::string(bill.state) == "done" ? total / 4 : 0;
        // The period is the month in the number: "CB202611001" gives 2026-11-01 to 2026-11-30.
        // Month "10" ends on the 31st and any other on the 30th, which fits the samples' two
        // months; a sample of another length of month needs this line extended.
        const BillRecord fields = {
            {"id", bill.id},
            {"order_number", bill.number},
            {"customer_id", bill.customerId},
            {"customer_name", BillU8(bill.customer)},
            {"warehouse_name", BillU8(u8"萧山一号仓")},
            {"bill_type", bill.billType},
            {"statement_state", bill.state},
            {"begin_date",
             std::string(bill.number).substr(2, 4) + "-" + std::string(bill.number).substr(6, 2) + "-01"},
            {"end_date", std::string(bill.number).substr(2, 4) + "-" + std::string(bill.number).substr(6, 2) +
                             (std::string(bill.number).substr(6, 2) == "10" ? "-31" : "-30")},
            {"c_type", bill.cType},
            {"q_type", *bill.cType != '\0' ? "1" : ""},
            {"r_type", *bill.cType != '\0' ? "1" : ""},
            {"prepay", "0.00"},
            {"total_fee", BillCents(total)},
            {"receivable", BillCents(total)},
            {"v_receivable", BillCents(done)},
            {"nv_receivable", BillCents(total - done)},
            {"v_total_fee", BillCents(done)},
            {"taxes", "0.00"},
            {"v_taxes", "0.00"},
            {"nv_taxes", "0.00"},
            {"tax_rate", "0"},
            {"is_invalid", bill.invalid},
            {"is_closed", "0"},
            {"department_id", "12"},
            {"op_name", BillU8(u8"张晓梅")},
            {"remark", BillU8(u8"11月仓储结算")},
            {"item_count", "12"},
        };
        store_replies::Adopt(store, kWmsBillRecords, {fields});
    }
}

// True when the bill's period and the asked range share a day; an empty bound leaves that side
// open. Dates are compared as text, which gives the order of time because year, month and day have
// fixed widths.
bool Overlaps(const BillRecord& row, const CAPPParamItem& params)
{
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    if (!from.empty() && BillField(row, "end_date") < from)
        return false;
    // The first ten characters are the date, so a time sent after it plays no part. A bill that
    // begins on the last day asked still counts.
    if (!to.empty() && BillField(row, "begin_date") > to.substr(0, 10))
        return false;
    return true;
}

std::string ListBills(FakeRecordStore& store, const CAPPParamItem& params)
{
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    // A missing, zero or unreadable row count falls back to a page of 40.
    if (rows <= 0)
        rows = 40;
    const std::string customer = params.GetChildValue("customer_name");
    const std::string billType = params.GetChildValue("bill_type");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // index counts every bill that passes the filters, sent only those on this page. With 45
    // matches, offset 40 and 40 rows, index ends at 45 and sent at 5.
    int index = 0;
    int sent = 0;
    for (const BillRecord& row : store.Query(kWmsBillRecords, {})) {
        // The write-off's sample bills are not listed: they belong to the write-off's tests.
        if (BillField(row, "item_count").empty() || BillField(row, "is_deleted") == "1")
            continue;
        if ((!customer.empty() && BillField(row, "customer_name") != customer) ||
            (!billType.empty() && BillField(row, "bill_type") != billType) || !Overlaps(row, params))
            continue;
        // The increment stands first so that it runs for each match, also once the page is full.
        // Leaving the loop at that point would cut total_rows short.
        if (index++ < offset || sent >= rows)
            continue;
        AddBillRow(items, row);
        ++sent;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(index));
    return reply.ToJson();
}

std::string InsertBill(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    // Only the first item is taken; a request without items is refused.
    const CAPPParamItem* item = items && !items->children.empty() ? items->children.front().get() : nullptr;
    if (item == nullptr)
        return BillRefusal("no bill");
    const std::string billType = item->GetChildValue("bill_type");
    const std::string begin = item->GetChildValue("begin_date");
    const std::string end = item->GetChildValue("end_date");
    // The dates compare as text again, and a period of a single day, begin equal to end, is
    // accepted.
    if (item->GetChildValue("customer_id").empty() || begin.empty() || end.empty() || begin > end)
        return BillRefusal(BillU8(u8"账单客户或周期有误"));
    if (billType != "1" && billType != "2" && billType != "3" && billType != "4")
        return BillRefusal(BillU8(u8"请选择账单类型"));
    // The amounts are fixed, not worked out from stock or rates. The item_count matters: without
    // it ListBills would skip the new bill, and with it BillItems has eight rows to give.
    const BillRecord fields = {
        {"customer_id", item->GetChildValue("customer_id")},
        {"customer_name", item->GetChildValue("customer_name")},
        {"warehouse_name", item->GetChildValue("warehouse_name")},
        {"bill_type", billType},
        {"wms_rate_id", item->GetChildValue("wms_rate_id")},
        {"statement_state", "waiting"},
        {"begin_date", begin},
        {"end_date", end},
        {"c_type", billType == "1" ? "piece" : ""},
        {"q_type", billType == "1" ? "1" : ""},
        {"r_type", billType == "1" ? "1" : ""},
        {"prepay", "0.00"},
        {"total_fee", "5280.00"},
        {"receivable", "5280.00"},
        {"v_receivable", "0.00"},
        {"nv_receivable", "5280.00"},
        {"v_total_fee", "0.00"},
        {"taxes", "0.00"},
        {"v_taxes", "0.00"},
        {"tax_rate", "0"},
        {"is_invalid", "0"},
        {"is_closed", "0"},
        {"department_id", item->GetChildValue("department_id")},
        {"remark", item->GetChildValue("remark")},
        {"item_count", "8"},
    };
    CAPPParamItem node;
    for (const auto& [field, value] : fields)
        node.AddChild(field, value);
    // The store gives the bill its id; its number is "CB", the month it begins and the id's tail.
    const std::string id = BillField(*store.Insert(kWmsBillRecords, node), "id");
    // The number needs the id, so it can be written only after the insert. A bill beginning
    // 2026-11-01 with an id of 73205 would become "CB202611205". This counts on a begin date in
    // year-month-day form.
    PutBillField(store, id, "order_number", "CB" + begin.substr(0, 4) + begin.substr(5, 2) + id.substr(2));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    // Read back from the store, so that the reply carries the id and the number set after the
    // fields above were put together.
    AddBillRow(reply.AddArray("items"), BillRow(store, id));
    return reply.ToJson();
}

// Works in two passes, checking and then writing: if 73101 (waiting) and 73103 (verified) are sent
// together to be verified, the second is refused and the first stays waiting.
std::string ActOnBills(FakeRecordStore& store, const BillAction& action, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return BillRefusal("no bill");
    // Every bill must qualify before any is changed, as the service checks a batch.
    for (const auto& item : items->children) {
        const auto row = BillRow(store, item->GetChildValue("id"));
        if (row.empty() || BillField(row, "is_deleted") == "1")
            return BillRefusal(BillU8(u8"账单不存在"));
        bool accepted = false;
        for (const char* state : action.from) {
            // "invalid" looks at the flag alone, whatever the state. The named states count only
            // while the bill is not invalidated, so 73106, waiting but invalidated, cannot be
            // verified yet can be deleted.
            if (std::string(state) == "invalid")
                accepted = accepted || BillField(row, "is_invalid") == "1";
            else
                accepted = accepted || (BillField(row, "statement_state") == state &&
                                        BillField(row, "is_invalid") != "1");
        }
        if (!accepted)
            return BillRefusal(BillU8(u8"账单状态不允许此操作"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    // An id sent twice passed the check twice, so it is written twice with the same value and
    // appears twice in the reply.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        PutBillField(store, id, action.field, action.value);
        // Stored as submit_remark, so the bill's own remark is not overwritten. A remark sent
        // empty is written too; one not sent changes nothing.
        if (item->FindChild("remark") != nullptr)
            PutBillField(store, id, "submit_remark", item->GetChildValue("remark"));
        AddBillRow(changed, BillRow(store, id));
    }
    return reply.ToJson();
}

std::string UpdateBill(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items && !items->children.empty() ? items->children.front().get() : nullptr;
    // Without an item the id stays empty and the next check returns, which is why item can be used
    // below without a test for null.
    const std::string id = item != nullptr ? item->GetChildValue("id") : std::string();
    if (id.empty() || BillRow(store, id).empty())
        return BillRefusal(BillU8(u8"账单不存在"));
    // Only what the bill dialog may change is taken.
    for (const char* field : {"prepay", "remark", "tax_rate", "taxes"})
        if (item->FindChild(field) != nullptr)
            PutBillField(store, id, field, item->GetChildValue(field));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddBillRow(reply.AddArray("items"), BillRow(store, id));
    return reply.ToJson();
}

// The item rows of a bill: storage lines for bill type "1", order fee rows for the others.
std::string BillItems(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("wms_bill_id");
    const auto row = BillRow(store, id);
    if (row.empty())
        return BillRefusal(BillU8(u8"账单不存在"));
    // A bill stored without an item_count reads as 0 and yields no rows.
    const int count = std::atoi(BillField(row, "item_count").c_str());
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 100;
    const bool storage = BillField(row, "bill_type") == "1";
    const char8_t* const names[] = {u8"精梳棉纱", u8"涤纶长丝", u8"不锈钢螺栓", u8"包装纸箱"};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    // Each row is worked out from its index n alone, so it is the same whichever page shows it.
    // For 12 rows, offset 10 sends n = 10 and 11, with ids 900010 and 900011, and reports 2 rows.
    for (int n = offset; n < count && sent < rows; ++n, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        const long long cents = 1000 + (n % 97) * 125; // 10.00 to 130.00
        item->AddChild("id", std::to_string(900000 + n));
        item->AddChild("number", "SP-" + std::to_string(1001 + n % 4));
        // Name and number follow the same n % 4, so a goods number always goes with the same name.
        item->AddChild("name", BillU8(names[n % 4]));
        item->AddChild("unit", BillU8(u8"箱"));
        if (storage) {
            char date[16];
            // The day runs from 01 to 30, so the date stays valid for November however many rows
            // there are.
            std::snprintf(date, sizeof date, "2026-11-%02d", 1 + n % 30);
            item->AddChild("incurred_date", date);
            item->AddChild("warehouse_location_code", "A-0" + std::to_string(1 + n % 9));
            item->AddChild("stock", std::to_string(20 + n % 50));
            item->AddChild("i_quantity", std::to_string(n % 5));
            item->AddChild("o_quantity", std::to_string(n % 3));
            item->AddChild("fee", BillCents(cents));
        } else {
            item->AddChild("note_number", "RK2026110" + std::to_string(100 + n));
            // One digit is appended to "2026-11-1", giving the days 10 to 19.
            item->AddChild("op_time", "2026-11-1" + std::to_string(n % 10) + " 09:30:00");
            item->AddChild("quantity", std::to_string(10 + n % 40));
            item->AddChild("in_fee", BillCents(cents));
            item->AddChild("total_fee", BillCents(cents));
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

// The bill-type form's storage rates of a customer: the customer-wide storage rates in force the
// rate pages stored for that customer, as many as the form asks for.
std::string StorageRatesOf(FakeRecordStore& store, const CAPPParamItem& params)
{
    // An empty number keeps out the lines for single goods, and a rate whose is_disabled is blank
    // counts as in force just like "0".
    std::vector<FakeRecordStore::Record> rates =
        store.Query(kWmsRateRecords, {{"customer_name", {params.GetChildValue("customer_name")}},
                                      {"f_type", {"1"}},
                                      {"number", {""}},
                                      {"is_disabled", {"0", ""}}});
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // At least one row is allowed, so a missing or zero count gives one rate, not a default page
    // as the bill lists do.
    const size_t rows = static_cast<size_t>(std::max(1, std::atoi(params.GetChildValue("rows").c_str())));
    for (size_t n = 0; n < rates.size() && n < rows; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        store.WriteRecord(rates[n], *item);
        // Set after the record is written, so the item carries the "t" the form asked with.
        item->SetChildValue("t", "1");
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

} // namespace

// SeedBills is local to this file; this is the way in for callers elsewhere.
void SeedWmsBillRecords(FakeRecordStore& store)
{
    SeedBills(store);
}

// Picks the handler by path and returns an empty string for a call it does not answer, which
// differs from a refusal, as that is a full JSON reply. The rate and stock calls come first
// because their paths do not contain "WMSBill" and would be dropped by the test after them.
std::string FakeService::WmsBillAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The bill-type form asks for a customer's storage rates by name.
    if (path == "/api/queryWMSRate" && params.GetChildValue("f_type") == "1" &&
        params.GetChildValue("t") == "1" && params.FindChild("customer_id") == nullptr &&
        params.FindChild("id") == nullptr)
        return StorageRatesOf(RecordStore(), params);
    if (path == "/api/modifyStock")
        return RightWithheld("wms_take_stock") ? BillRefusal(BillU8(u8"没有权限"))
                                               : StockAnswer(path, params);
    if (path.find("WMSBill") == std::string::npos)
        return {};
    FakeRecordStore& store = RecordStore();
    // The right is checked before the handler runs, so a refused call neither reads nor changes a
    // bill.
    const auto refused = [this](const char* right) { return RightWithheld(right); };
    if (path == "/api/queryWMSBill") {
        // One bill by its id is the write-off's query's answer.
        if (!params.GetChildValue("id").empty())
            return {};
        return refused("wms_bill_mg") ? BillRefusal(BillU8(u8"没有权限")) : ListBills(store, params);
    }
    if (path == "/api/queryWMSBillItem")
        return BillItems(store, params);
    if (path == "/api/insertWMSBill")
        return refused("wms_bill_new") ? BillRefusal(BillU8(u8"没有权限")) : InsertBill(store, params);
    if (path == "/api/updateWMSBill")
        return UpdateBill(store, params);
    // The remaining bill paths are looked up in the action table; a new state action needs only an
    // entry there.
    for (const BillAction& action : kBillActions)
        if (path == action.path)
            return refused(action.right) ? BillRefusal(BillU8(u8"没有权限"))
                                         : ActOnBills(store, action, params);
    return {};
}
