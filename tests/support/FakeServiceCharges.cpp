// The service's side of the receivable charges: a warehouse's storage, handling and delivery
// fees for four customers over November and December, in every state the list tells apart.

#include "tests/support/FakeServiceCharges.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

// The charges are numbered by the service with the warehouse orders' fee lines in one series
// (ChargeNumbers), so the table numbers none itself.
const StoreTable kChargeRecords = {
    "charge_list", "应收费用", nullptr, nullptr, "", nullptr, nullptr, {"fee_code", "base_charge"}, 88201};

namespace charges
{

using store_replies::Field;

// A u8 literal is char8_t text, which std::string does not take directly; the cast reads the same
// UTF-8 bytes as char. The text must not be null.
std::string ChargeU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// One sample as text, its three flags "0" or "1". The id needs at least three characters, because
// SampleCharges skips the first two or three of them to build other numbers.
struct ChargeSample {
    const char* id;
    const char* date;
    const char* customerId;
    const char8_t* customer;
    const char* feeCode;
    const char8_t* feeName;
    const char* qty;
    const char* rate;
    const char* verified;
    const char* reconciled;
    const char* invalid;
    const char* payment;
};

// Four samples are open in the sense of IsOpen: 88101, 88103, 88106 and 88108. Of the others,
// 88102 and 88107 are verified, 88104 is reconciled and 88105 is void. Keep new ids below the
// table's firstId, or ListCharges will take them for charges entered later.
const ChargeSample kChargeSamples[] = {
    {"88101", "2026-12-03", "3101", u8"杭州天禾电器有限公司", "storage_fee", u8"仓储费", "120", "3.5", "0",
     "0", "0", "monthly"},
    {"88102", "2026-12-05", "3101", u8"杭州天禾电器有限公司", "handling_fee", u8"装卸费", "48", "12", "1",
     "0", "0", "monthly"},
    {"88103", "2026-12-08", "3103", u8"宁波港城五金制品厂", "storage_fee", u8"仓储费", "260.5", "3.2", "0",
     "0", "0", "monthly"},
    {"88104", "2026-12-10", "3103", u8"宁波港城五金制品厂", "delivery_fee", u8"配送费", "6", "150", "0", "1",
     "0", "prepay"},
    {"88105", "2026-12-12", "3104", u8"绍兴柯桥锦纶纺织有限公司", "handling_fee", u8"装卸费", "75", "10", "0",
     "0", "1", "monthly"},
    {"88106", "2026-12-15", "3101", u8"杭州天禾电器有限公司", "delivery_fee", u8"配送费", "3", "180", "0",
     "0", "0", "monthly"},
    {"88107", "2026-11-28", "3102", u8"义乌市恒丰小商品贸易公司", "storage_fee", u8"仓储费", "90", "3.5", "1",
     "0", "0", "monthly"},
    {"88108", "2026-12-18", "3101", u8"杭州天禾电器有限公司", "packing_fee", u8"包装费", "40", "2.5", "0",
     "0", "0", "cash"},
};

// The fee items a charge may be entered for.
const std::pair<const char*, const char8_t*> kChargeFees[] = {
    {"storage_fee", u8"仓储费"}, {"handling_fee", u8"装卸费"}, {"delivery_fee", u8"配送费"},
    {"packing_fee", u8"包装费"}, {"labeling_fee", u8"贴标费"},
};

// Both factors are read in hundredths, so their product has four decimals and is scaled down by
// two to get back to cents. For 260.5 at 3.2 that is 26050 * 320 = 8336000, then 83360 cents, or
// 833.60.
std::string ChargeMoney(const std::string& qty, const std::string& rate)
{
    const INT64 cents = FixedScaleDown(ParseFixedPoint(qty, 2) * ParseFixedPoint(rate, 2), 2);
    return FixedToString(cents, 2);
}

// The next numbers of the day's series "SF" + yymmdd + serial, which the charges share with the
// warehouse orders' fee lines.
std::vector<std::string> ChargeNumbers(FakeRecordStore& store, int count)
{
    const std::string prefix = std::string("SF") + store.NumberDay();
    int highest = 0;
    // Both tables are searched, or a charge and an order's fee line could get the same number.
    // Numbers without today's prefix are passed over, and the rest of each is compared as an
    // integer, so 10000 ranks above 9999.
    for (const StoreTable* table : {&kChargeRecords, &kWmsOrderChargeRecords})
        for (const ChargeRow& row : store.Query(*table, {}, 0, 0, nullptr, {"charge_no"}))
            if (const std::string number = Field(row, "charge_no"); number.rfind(prefix, 0) == 0)
                highest = std::max(highest, std::atoi(number.c_str() + prefix.size()));
    // Nothing is reserved here: a number counts as taken only once a row holding it is stored, so
    // a second call before the insert returns the same ones.
    std::vector<std::string> numbers;
    for (int n = 1; n <= count; ++n) {
        char serial[16];
        // With 7 as the highest serial and a count of 2 this gives 0008 and 0009; a day without
        // numbers starts at 0001. Past 9999 the serial just grows longer, and the buffer has room
        // for any int.
        std::snprintf(serial, sizeof serial, "%04d", highest + n);
        numbers.push_back(prefix + serial);
    }
    return numbers;
}

// These rows are the seed and also the pattern for new charges: SaveCharge takes its field names
// from the first one, so a field added here appears in every inserted charge too.
std::vector<ChargeRow> SampleCharges()
{
    std::vector<ChargeRow> rows;
    for (const ChargeSample& s : kChargeSamples) {
        // Used for the base charge and the total, and for the cash of a prepaid charge: 88104 has
        // 6 * 150 = 900 in all three.
        const std::string base = ChargeMoney(s.qty, s.rate);
        // Adding to s.id moves the pointer past leading digits: "88104" gives charge number
        // "SF2612104" (two skipped) and note number "RK20261204" (three skipped).
        rows.push_back({
            {"id", s.id},
            {"charge_no", std::string("SF2612") + (s.id + 2)},
            {"billing_date", s.date},
            {"customer_id", s.customerId},
            {"customer_name", ChargeU8(s.customer)},
            {"bill_to_name", ChargeU8(s.customer)},
            {"fee_code", s.feeCode},
            {"fee_name", ChargeU8(s.feeName)},
            {"uom", "PCS"},
            {"currency", "CNY"},
            {"qty", s.qty},
            {"rate", s.rate},
            {"base_charge", base},
            {"surcharge", "0"},
            {"total_fee", base},
            {"v_total_fee", "0"},
            {"payment_type", s.payment},
            {"cash", std::string(s.payment) == "prepay" ? base : "0"},
            {"receipt_no", ""},
            {"charge_adjust", "0"},
            {"adjust_remark", ""},
            {"remark", ""},
            {"op_name", ChargeU8(u8"张晓梅")},
            {"department_id", "7"},
            {"warehouse_name", ChargeU8(u8"萧山一号仓")},
            {"note_number", std::string("RK202612") + (s.id + 3)},
            {"is_verified", s.verified},
            {"is_reconciled", s.reconciled},
            {"is_invalid", s.invalid},
            {"is_closed", "0"},
            {"is_cleared", "0"},
            {"is_increase", "0"},
            {"is_manual", "1"},
            {"customer_bill_id", ""},
        });
    }
    return rows;
}

bool ChargeMatches(const ChargeRow& row, const CAPPParamItem& params)
{
    // An id settles the match by itself; the other filters, dates and states are then not looked
    // at.
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        return Field(row, "id") == id;
    for (const char* field : {"customer_name", "fee_code", "is_invalid", "customer_id"})
        if (!store_replies::Matches(row, params, field))
            return false;
    // Dates are compared as text, which sorts correctly for yyyy-mm-dd, and both ends are
    // included. Only the first ten characters of a bound count, so a stop of "2026-12-05 23:59:59"
    // still takes in sample 88102 of that day.
    const std::string from = params.GetChildValue("rz_start_date");
    const std::string to = params.GetChildValue("rz_stop_date");
    if (!from.empty() && Field(row, "billing_date") < from.substr(0, 10))
        return false;
    if (!to.empty() && Field(row, "billing_date") > to.substr(0, 10))
        return false;
    // The bill's pickers offer the charges no bill holds yet.
    const std::string queryType = params.GetChildValue("rz_query_type");
    // Any one of the three signs is enough, and void charges are held back too. The test reads the
    // bill id, not is_reconciled, so sample 88104, reconciled but on no bill, is still offered,
    // while the void 88105 is not.
    if ((queryType.find("customer_bill") != std::string::npos ||
         queryType.find("statement") != std::string::npos ||
         params.GetChildValue("charge_status") == "open") &&
        (!Field(row, "customer_bill_id").empty() || Field(row, "is_invalid") == "1"))
        return false;
    return true;
}

std::string ListCharges(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The day's new charges first, the newest on top, then the samples as they were kept.
    std::vector<ChargeRow> rows;
    std::vector<ChargeRow> samples;
    // An id at or above the table's firstId was given out by the store, a lower one belongs to a
    // sample. The query's rows are a temporary result, so they can be moved from.
    for (ChargeRow& row : store.Query(kChargeRecords, {}))
        if (ChargeMatches(row, params))
            (std::atoll(Field(row, "id").c_str()) >= kChargeRecords.firstId ? rows : samples)
                .push_back(std::move(row));
    std::reverse(rows.begin(), rows.end());
    rows.insert(rows.end(), samples.begin(), samples.end());
    const int count = store_replies::NumberOf(params, "rows");
    CAPPParamItem reply;
    // The page is built as text and parsed back so that the sum can be added to it. The total
    // counts every matching charge, not just the page: two rows asked for out of eight still
    // report 8.
    const std::string answer =
        store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"), count > 0 ? count : 0);
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

// Saves the first posted item only. All refusals come before the first write, so a refused save
// leaves the store as it was.
std::string SaveCharge(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kChargeRecords, "items");
    const std::string id = posted->GetChildValue("id");
    // An insert must come without an id or with "0", an update with a real one; either mismatch is
    // refused.
    if (insert != (id.empty() || id == "0"))
        return FakeRecordStore::Refusal("400", ChargeU8(u8"费用记录不符"));
    // This holds for updates as well, so even a change to a single field must send the fee code
    // and the base charge along.
    for (const char* field : kChargeRecords.required)
        if (posted->GetChildValue(field).empty())
            return FakeRecordStore::Refusal("400", ChargeU8(u8"费用代码和基础费不能为空"));
    // The service keeps the number, the totals and the adjustment itself.
    ChargeRow fields = store_replies::FieldsOf(*posted);
    for (const char* own :
         {"id", "iseq", "charge_no", "total_fee", "v_total_fee", "charge_adjust", "adjust_remark"})
        fields.erase(own);
    // The total follows the posted base charge on every save, whatever total the caller sent.
    fields["total_fee"] = Field(fields, "base_charge");
    std::string kept = id;
    if (insert) {
        // A new charge holds every field of the samples, its flags down.
        ChargeRow fresh = SampleCharges().front();
        // Only the field names of the sample are kept: names starting with "is_" become "0", all
        // others empty. The lines below then set the few that need another value.
        for (auto& [name, value] : fresh)
            value = name.rfind("is_", 0) == 0 ? "0" : "";
        // Without an id in the row, the store gives the new charge its own.
        fresh.erase("id");
        fresh["charge_no"] = ChargeNumbers(store, 1).front();
        fresh["is_manual"] = "1";
        fresh["charge_adjust"] = "0";
        fresh["v_total_fee"] = "0";
        // Posted fields go in last and so win over the defaults. They cannot replace the new
        // charge_no, which was removed from them above.
        for (const auto& [name, value] : fields)
            fresh[name] = value;
        kept = Field(*store.Insert(kChargeRecords, *store_replies::NodeOf(fresh)), "id");
    } else {
        // Only a verified charge is locked here; a reconciled or void one can still be updated.
        const std::optional<ChargeRow> held = store.Find(kChargeRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kChargeRecords, id);
        if (Field(*held, "is_verified") == "1")
            return FakeRecordStore::Refusal("409", ChargeU8(u8"已审核的费用不能修改"));
        (void)store.Update(kChargeRecords, id, fields);
    }
    // The charge is read back from the store, so the answer shows what was kept, not what was
    // posted.
    return store_replies::RecordsReply(store, {*store.Find(kChargeRecords, kept)});
}

// Each flag is tested against "1", so a missing or empty flag counts as not set. Voiding and
// recalculating rely on this.
bool IsOpen(const ChargeRow& row)
{
    return Field(row, "is_verified") != "1" && Field(row, "is_reconciled") != "1" &&
           Field(row, "is_invalid") != "1";
}

// A step over the posted charges: the charges it takes, the service's words for one it does not,
// and what it does to each (removes deletes it).
struct ChargeStep {
    const char* path;
    bool (*takes)(const ChargeRow&);
    const char8_t* refusal;
    // Null for the step that removes, so Step must look at removes before calling it.
    void (*change)(ChargeRow&, const CAPPParamItem& posted);
    bool removes = false;
};

// ChargeAnswer picks a step by its exact path. Verifying refuses only void charges, so verifying
// twice is accepted, whereas unverifying needs a verified one.
const ChargeStep kSteps[] = {
    {"/api/invalidCharge", &IsOpen, u8"只能作废未审核、未对账的费用",
     [](ChargeRow& r, const CAPPParamItem&) { r["is_invalid"] = "1"; }},
    {"/api/deleteCharge", [](const ChargeRow& r) { return Field(r, "is_invalid") == "1"; },
     u8"只能删除作废的费用", nullptr, true},
    {"/api/verifyCharge", [](const ChargeRow& r) { return Field(r, "is_invalid") != "1"; },
     u8"作废的费用不能审核", [](ChargeRow& r, const CAPPParamItem&) { r["is_verified"] = "1"; }},
    {"/api/unverifyCharge", [](const ChargeRow& r) { return Field(r, "is_verified") == "1"; }, u8"费用未审核",
     [](ChargeRow& r, const CAPPParamItem&) { r["is_verified"] = "0"; }},
    {"/api/recalcCharge", &IsOpen, u8"只能重算未审核、未对账的费用",
     [](ChargeRow& r, const CAPPParamItem&) {
         // Works from the stored quantity and rate, so a base charge typed in by hand is replaced:
         // 120 at 3.5 becomes 420. The adjustment stays as it is.
         r["base_charge"] = ChargeMoney(Field(r, "qty"), Field(r, "rate"));
         r["total_fee"] = r["base_charge"];
     }},
    {"/api/adjustCharge", [](const ChargeRow& r) { return Field(r, "is_verified") != "1"; },
     u8"已审核的费用不能调整",
     [](ChargeRow& r, const CAPPParamItem& posted) {
         // The amount is only noted beside the charge; total_fee does not change.
         r["charge_adjust"] = posted.GetChildValue("charge_adjust");
         r["adjust_remark"] = posted.GetChildValue("adjust_remark");
     }},
};

// Every posted charge is checked before any changes; the answer names each as it is now.
std::string Step(FakeRecordStore& store, const ChargeStep& step, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> posted = store_replies::ItemsOf(params);
    if (posted.empty())
        return FakeRecordStore::MissingField(kChargeRecords, "id");
    // This first pass only reads: if the third of three charges is refused, the first two stay
    // untouched.
    for (const CAPPParamItem* item : posted) {
        const std::optional<ChargeRow> held = store.Find(kChargeRecords, item->GetChildValue("id"));
        if (!held)
            return FakeRecordStore::UnknownRecord(kChargeRecords, item->GetChildValue("id"));
        if (!step.takes(*held))
            return FakeRecordStore::Refusal("409", ChargeU8(step.refusal));
    }
    std::vector<ChargeRow> changed;
    for (const CAPPParamItem* item : posted) {
        const std::string id = item->GetChildValue("id");
        // A removed charge has no row left to show, so the answer names it by id with is_deleted
        // set.
        if (step.removes) {
            (void)store.Remove(kChargeRecords, id);
            changed.push_back({{"id", id}, {"is_deleted", "1"}});
            continue;
        }
        // Reading the optional without a test relies on the first pass having found every id. An
        // id posted twice is changed twice with the same result, and is listed twice.
        ChargeRow row = *store.Find(kChargeRecords, id);
        // Each adjustment takes the first posted charge's amount, as the adjusting dialog sends one.
        step.change(row, *posted.front());
        (void)store.Update(kChargeRecords, id, row);
        changed.push_back(row);
    }
    return store_replies::RecordsReply(store, changed);
}

// One unknown id is enough to turn the whole request away, and so is a request without ids;
// ChargeAnswer then answers with an empty string.
bool PostedIdsAreOwn(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return false;
    for (const std::string& id : ids)
        if (!store.Find(kChargeRecords, id))
            return false;
    return true;
}

std::string ChargeFeeItems()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // Ids follow the order of kChargeFees, 1401 for storage_fee to 1405 for labeling_fee, so a fee
    // put in the middle shifts those after it. Code and name are each sent under two field names.
    int id = 1401;
    for (const auto& [code, name] : kChargeFees) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        item->AddChild("fee_code", code);
        item->AddChild("fee_name", ChargeU8(name));
        item->AddChild("code", code);
        item->AddChild("name", ChargeU8(name));
    }
    return reply.ToJson();
}

} // namespace charges

// Until this has run, the store does not know the sample ids and PostedIdsAreOwn rejects them.
void SeedCharges(FakeRecordStore& store)
{
    store_replies::Adopt(store, kChargeRecords, charges::SampleCharges());
}

// An empty string means the request is not one for this table. Queries and inserts are settled
// before the check on posted ids, since they may rightly carry none; updates and steps come after
// it.
std::string ChargeAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace charges;
    // The charge editor's fee items (the start-up sync asks with its own filters).
    if (path == "/api/queryOrderRFee" && params.FindChild("order_name") == nullptr &&
        params.FindChild("is_disabled") == nullptr)
        return ChargeFeeItems();
    if (path == "/api/queryCharge") {
        // A warehouse order's fee lines are asked for by their order.
        if (params.FindChild("transaction_id") != nullptr)
            return {};
        // An id this table does not hold gives an empty string rather than an empty list.
        if (const std::string id = params.GetChildValue("id"); !id.empty() && !store.Find(kChargeRecords, id))
            return {};
        return ListCharges(store, params);
    }
    if (path == "/api/insertCharge") {
        const CAPPParamItem* posted = store_replies::FirstItem(params);
        // A fee line posted with its order's transaction_id is not stored here.
        if (posted != nullptr && !posted->GetChildValue("transaction_id").empty())
            return {};
        return SaveCharge(store, params, true);
    }
    // A warehouse order's fee lines are the warehouse fee table's.
    if (!PostedIdsAreOwn(store, params))
        return {};
    if (path == "/api/updateCharge")
        return SaveCharge(store, params, false);
    for (const ChargeStep& step : kSteps)
        if (path == step.path)
            return Step(store, step, params);
    return {};
}

// An unknown id gives an empty row, so a caller can tell it by the row having no fields.
ChargeRow StoredCharge(FakeRecordStore& store, const std::string& id)
{
    return store.Find(kChargeRecords, id).value_or(ChargeRow());
}

// An empty billId releases the charge. Both fields change in one update because they are read
// apart: the bill pickers in ChargeMatches look at the bill id, IsOpen at the reconciled flag,
// which stops voiding and recalculating.
void AttachCharge(FakeRecordStore& store, const std::string& id, const std::string& billId)
{
    (void)store.Update(
        kChargeRecords, id,
        ChargeRow{{"customer_bill_id", billId}, {"is_reconciled", billId.empty() ? "0" : "1"}});
}

// Adds count copies that differ from the source in id, number and billing date only; flags and
// bill id are copied as they stand. An unknown id adds nothing.
void AddChargeCopies(FakeRecordStore& store, const std::string& id, int count)
{
    const std::optional<ChargeRow> source = store.Find(kChargeRecords, id);
    if (!source)
        return;
    // All numbers are drawn in one call before the first insert, so the two tables are searched
    // once and not for every copy.
    const std::vector<std::string> numbers = charges::ChargeNumbers(store, count);
    for (int n = 0; n < count; ++n) {
        ChargeRow copy = *source;
        copy.erase("id");
        copy["charge_no"] = numbers[static_cast<size_t>(n)];
        // Days run from 1 to 28 and start over, staying within every month's length: n = 0 gives
        // "01", n = 27 gives "28" and n = 28 "01" again. The source's year and month are kept, as
        // in "2026-12-".
        const std::string day = std::to_string(1 + n % 28);
        copy["billing_date"] = source->at("billing_date").substr(0, 8) + (day.size() == 1 ? "0" + day : day);
        (void)store.Insert(kChargeRecords, *store_replies::NodeOf(copy));
    }
}

// No filter is applied, so void, reconciled and verified charges are all included, in the order
// the store returns them.
std::vector<ChargeRow> StoredCharges(FakeRecordStore& store)
{
    return store.Query(kChargeRecords, {});
}
