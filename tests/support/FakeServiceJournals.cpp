// The service's side of the journal on the record store: a month of a branch's cash and bank
// vouchers (freight received, fuel and tolls paid, an advance drawn on, one verified and one
// invalidated), the balances it sums for a period, and the open advances of a counterpart. A
// voucher is booked on a held account set in use; an open voucher is changed, verified or voided,
// a verified one only unverified, a voided one only deleted. A voucher paid "advanced" draws its
// amount on the advance it names, never beyond what is left, and gives it back when voided.

#include "tests/support/FakeServiceJournals.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace journals
{

using Record = FakeRecordStore::Record;
using store_amounts::Cents;
using store_amounts::Money;
using store_replies::Field;
using store_replies::U8;

// Answers journal requests against a record store. JournalAnswer picks a handler by path; the
// handler reads the sent parameters, runs its checks, writes to the store and builds the reply
// from stored rows. The refusal helpers return an empty string to mean "go on", and handlers call
// them before their first write, so a refused request changes nothing. Money is kept as text in
// the records, but summed and compared as whole cents through Cents and Money. A voucher's hold on
// an advance is worked out by DrawOf from the row itself, and MoveDraw carries the difference
// between two such states over to the advance's rest.
Record Voucher(const char* id, const char* number, const std::string& date, const char* set,
               const char8_t* setName, const char8_t* target, const char* code, const char8_t* item,
               const char* dir, const char* amount, const char* payment, const char8_t* abstract)
{
    // A voucher starts as "waiting" and unverified, with debit_id "0", which DrawOf reads as no
    // advance. The one date fills both keep_date and payment_date.
    return {{"id", id},
            {"number", number},
            {"department_id", "12"},
            {"department_name", U8(u8"杭州分公司")},
            {"account_set_id", set},
            {"account_set_name", U8(setName)},
            {"keep_date", date},
            {"payment_date", date},
            {"target", U8(target)},
            {"accounting_item_code", code},
            {"accounting_item_name", U8(item)},
            {"accounting_dir", dir},
            {"amount", amount},
            {"payment_type", payment},
            {"abstract", U8(abstract)},
            {"bookin_type", "manual"},
            {"bill_type", ""},
            {"bill_number", ""},
            {"number_of_bill", "1"},
            {"remark", ""},
            {"op_name", U8(u8"王会计")},
            {"verifier", ""},
            {"verified_date", ""},
            {"is_verified", "0"},
            {"journal_state", "waiting"},
            {"debit_id", "0"},
            {"update_count", "0"},
            {"receipt_count", "0"}};
}

// A voucher as a booking starts it: today's, by the service's clerk, on nothing yet.
Record FreshVoucher()
{
    // The blank id and number keys are taken out again, so the record given to Insert carries
    // neither. The caller has to read the id from the row Insert returns. The account set is left
    // blank too, so SetRefusal turns the voucher away unless the request names one.
    Record fresh = Voucher("", "", store_replies::DaysAgo(0), "", u8"", u8"", "", u8"", "", "", "", u8"");
    fresh.erase("id");
    fresh.erase("number");
    return fresh;
}

// The sample vouchers fall inside the list's default period, whatever the day.
std::vector<Record> SampleVouchers()
{
    using store_replies::DaysAgo;
    // The order matters, because the lines below the list reach single vouchers by index. The last
    // row lies 120 days back, so a balance query that starts later than that counts its 50000.00
    // in before_balance instead of current_total.
    std::vector<Record> rows = {
        Voucher("70001", "RJ2612010001", DaysAgo(9), "801", u8"杭州总部账套", u8"杭州恒达纺织有限公司",
                "6001", u8"主营业务收入", "in", "12800.00", "bank", u8"上月运费结算"),
        Voucher("70002", "RJ2612030002", DaysAgo(8), "801", u8"杭州总部账套", u8"郑晓明", "660102",
                u8"燃料费", "out", "2350.00", "cash", u8"浙A3K821 加油"),
        Voucher("70003", "RJ2612080003", DaysAgo(6), "801", u8"杭州总部账套", u8"何静", "660103", u8"路桥费",
                "out", "486.50", "cash", u8"杭甬高速通行费"),
        Voucher("70004", "RJ2612120004", DaysAgo(4), "802", u8"宁波分公司账套", u8"宁波港联物流有限公司",
                "6001", u8"主营业务收入", "in", "6400.00", "bank", u8"集装箱短驳费"),
        Voucher("70005", "RJ2612150005", DaysAgo(2), "801", u8"杭州总部账套", u8"杭州恒达纺织有限公司",
                "6001", u8"主营业务收入", "in", "3000.00", "advanced", u8"预收运费冲抵"),
        Voucher("70006", "RJ2612200006", DaysAgo(1), "801", u8"杭州总部账套", u8"林芳", "660201",
                u8"差旅费用", "out", "920.00", "cash", u8"宁波出差报销"),
        Voucher("70000", "RJ2611300000", DaysAgo(120), "801", u8"杭州总部账套", u8"杭州分公司", "1002",
                u8"银行存款", "in", "50000.00", "bank", u8"期初结转"),
    };
    // is_verified and journal_state have to agree: the list filter reads the flag, while saving
    // and the steps go by the state. A row with only one of them set would be shown as verified
    // and still be open to changes, or the reverse.
    rows[0]["is_verified"] = "1";
    rows[0]["verifier"] = U8(u8"李主管");
    rows[0]["verified_date"] = "2026-12-02 09:12:40";
    rows[0]["journal_state"] = "done";
    // Voucher 70003 still appears in the list, but Balances leaves its 486.50 out.
    rows[2]["journal_state"] = "invalid";
    // Drawn on the advance before the day began: the advance's rest is what is left after it.
    rows[4]["debit_id"] = "9301";
    return rows;
}

// The text arrives as char8_t because u8 literals have their own character type in C++20, which
// std::string does not accept directly.
std::string Refused(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", U8(message));
}

// The voucher as the service sends it: the amount also under its direction.
void WriteVoucher(FakeRecordStore& store, const Record& row, CAPPParamItem& node)
{
    store.WriteRecord(row, node);
    // A voucher with direction "out" and amount "2350.00" also gets a child "out" of "2350.00".
    // With any other direction than "in" or "out", neither child is written.
    const std::string dir = Field(row, "accounting_dir");
    if (dir == "in" || dir == "out")
        node.SetChildValue(dir, Field(row, "amount"));
}

std::string VouchersReply(FakeRecordStore& store, const std::vector<Record>& rows)
{
    // The items array is added even for no rows. Unlike the list reply, this one carries no
    // offset, rows or total.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& row : rows)
        WriteVoucher(store, row, *items->AddObject("item"));
    return reply.ToJson();
}

// A voucher's life is its state alone: the journal's records hold no invalidation flag.
bool IsVoid(const Record& row)
{
    return Field(row, "journal_state") == "invalid";
}

// The filters of the list and balance queries, the dates aside.
bool VoucherMatches(const Record& row, const CAPPParamItem& params)
{
    for (const char* field :
         {"id", "account_set_id", "accounting_item_code", "accounting_dir", "bookin_type"})
        if (!store_replies::Matches(row, params, field))
            return false;
    // Only "0" and "1" filter here. A missing or different value lets both verified and unverified
    // vouchers through.
    const std::string verified = params.GetChildValue("is_verified");
    return (verified != "0" && verified != "1") || Field(row, "is_verified") == verified;
}

bool InPeriod(const Record& row, const CAPPParamItem& params)
{
    // Ten characters keep the date and drop a time of day, and dates written year-month-day
    // compare correctly as text. Both ends are inclusive: "2026-12-02 09:00:00" is inside a period
    // that stops on "2026-12-02", whereas the uncut text would sort after it. An empty start or
    // stop leaves that side open.
    const std::string date = Field(row, "keep_date").substr(0, 10);
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string stop = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (start.empty() || date >= start) && (stop.empty() || date <= stop);
}

std::string ListVouchers(FakeRecordStore& store, const CAPPParamItem& params)
{
    // A negative offset counts as 0.
    const int offset = std::max(0, store_replies::NumberOf(params, "offset"));
    const int rows = store_replies::NumberOf(params, "rows");
    // A voucher asked for by id is found whatever its date, so the period is skipped in that case.
    const bool byId = !params.GetChildValue("id").empty();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    for (const Record& row : store.Query(kJournalRecords, {})) {
        if (!VoucherMatches(row, params) || (!byId && !InPeriod(row, params)))
            continue;
        // index counts each match, written or not, so it ends as the total. With 5 matches, offset
        // 2 and rows 2, the matches at index 2 and 3 are written and the total is still 5. A rows
        // value of 0 or less sets no limit. The increment must stay first in the condition, or
        // matches past the page would go uncounted.
        if (index++ >= offset && (rows <= 0 || static_cast<int>(items->children.size()) < rows))
            WriteVoucher(store, row, *items->AddObject("item"));
    }
    reply.AddChild("offset", std::to_string(offset));
    // This is the number of rows written, which may be less than the number asked for.
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(index));
    return reply.ToJson();
}

long long NetOf(const Record& row)
{
    const long long cents = Cents(Field(row, "amount"));
    const std::string dir = Field(row, "accounting_dir");
    // Money in counts as plus and money out as minus; a voucher with neither direction adds
    // nothing to a balance.
    return dir == "in" ? cents : dir == "out" ? -cents : 0;
}

std::string Balances(FakeRecordStore& store, const CAPPParamItem& params)
{
    // With the samples, no other filter and a period from ten days ago to today, before is
    // 50000.00 and current is 12800.00 - 2350.00 + 6400.00 + 3000.00 - 920.00 = 18930.00. That
    // makes current_balance 68930.00.
    long long before = 0;
    long long current = 0;
    long long all = 0;
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    for (const Record& row : store.Query(kJournalRecords, {})) {
        if (IsVoid(row) || !VoucherMatches(row, params))
            continue;
        // This sum ignores the period, so a voucher dated after the stop date counts in
        // last_balance but not in current_balance.
        all += NetOf(row);
        // Without a start date nothing counts as "before". The else keeps a voucher from being
        // added to both sums.
        if (!start.empty() && Field(row, "keep_date").substr(0, 10) < start)
            before += NetOf(row);
        else if (InPeriod(row, params))
            current += NetOf(row);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("before_balance", Money(before));
    item->AddChild("current_total", Money(current));
    item->AddChild("current_balance", Money(before + current));
    item->AddChild("last_balance", Money(all));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}

// A counterpart's advances with something left on them.
std::string Advances(FakeRecordStore& store, const CAPPParamItem& params)
{
    // An advance drawn down to nothing drops out of the answer, since its rest must be above 0
    // cents. It comes back once a voided or changed voucher returns some of its amount.
    std::vector<Record> open;
    for (Record& advance :
         store.Query(kJournalAdvanceRecords, {{"target", {params.GetChildValue("target")}}}))
        if (store_replies::Matches(advance, params, "department_id") && Cents(Field(advance, "rest")) > 0)
            open.push_back(std::move(advance));
    return store_replies::RowsReply(open, 0, 0);
}

// What a voucher draws on an advance: none unless it is live and paid "advanced" on one.
struct Draw {
    // Empty means there is no draw; DrawRefusal and MoveDraw both test for this before they look
    // up an advance.
    std::string advanceId;
    long long cents = 0;
};

Draw DrawOf(const Record& row)
{
    const std::string debit = Field(row, "debit_id");
    // Voucher 70005, paid "advanced" with debit_id "9301" and 3000.00, draws 300000 cents on 9301.
    // Voucher 70001 is paid by bank and draws nothing. Since the state is part of the test, the
    // same row gives a different result before and after it is voided.
    if (IsVoid(row) || Field(row, "payment_type") != "advanced" || debit.empty() || debit == "0")
        return {};
    return {debit, Cents(Field(row, "amount"))};
}

// The refusal of a voucher that would draw more than its advance holds, counting back what the
// voucher drew before (a change of it); empty when the draw fits.
std::string DrawRefusal(FakeRecordStore& store, const Draw& before, const Draw& after)
{
    if (after.advanceId.empty())
        return {};
    const std::optional<Record> advance = store.Find(kJournalAdvanceRecords, after.advanceId);
    if (!advance)
        return FakeRecordStore::UnknownRecord(kJournalAdvanceRecords, after.advanceId);
    // The stored rest already lacks what this voucher drew earlier, so that part is added back
    // when the advance stays the same. With a rest of 100.00 and an earlier draw of 30.00, a
    // change to 120.00 fits, because 130.00 is available. A move to a different advance gets no
    // such credit.
    long long rest = Cents(Field(*advance, "rest"));
    if (before.advanceId == after.advanceId)
        rest += before.cents;
    if (after.cents > rest)
        return FakeRecordStore::Refusal("409", store_replies::Wire("预收款") + after.advanceId +
                                                   store_replies::Wire("余额不足，不能冲抵"));
    return {};
}

void MoveDraw(FakeRecordStore& store, const Draw& before, const Draw& after)
{
    // The old draw is given back first, then the new one is taken. Each round reads the advance
    // from the store again, so when both name the same advance the second round builds on the
    // first: 100.00 becomes 130.00 and then 10.00 for a change from 30.00 to 120.00. Nothing here
    // stops the rest from going below zero; DrawRefusal must have passed before.
    for (const auto& [draw, sign] : {std::pair{before, 1LL}, std::pair{after, -1LL}}) {
        if (draw.advanceId.empty())
            continue;
        // An advance that is no longer in the store is passed over.
        if (const std::optional<Record> advance = store.Find(kJournalAdvanceRecords, draw.advanceId))
            (void)store.Update(kJournalAdvanceRecords, draw.advanceId,
                               Record{{"rest", Money(Cents(Field(*advance, "rest")) + sign * draw.cents)}});
    }
}

// The account set a voucher goes to must be held and in use; the voucher carries its name.
std::string SetRefusal(FakeRecordStore& store, const std::string& setId, std::string* name = nullptr)
{
    // An empty row means the set is not held, and it gets the same message as a blank id. The name
    // is written only once the set has passed both checks.
    const Record set = AccountSetRow(store, setId);
    if (setId.empty() || set.empty())
        return Refused(u8"请选择所属帐套！");
    if (Field(set, "is_stoped") == "1")
        return Refused(u8"帐套已停用，日记账无法保存！");
    if (name != nullptr)
        *name = Field(set, "name");
    return {};
}

// What the service keeps for itself on a voucher: a save's values of these are not taken.
bool IsServiceField(const std::string& name)
{
    // The state and the verification fields change through kVoucherSteps instead, and update_count
    // is counted by SaveVoucher. debit_id, payment_type and amount are not listed, so a save can
    // alter what the voucher draws.
    for (const char* own :
         {"id", "number", "journal_state", "is_verified", "verifier", "verified_date", "update_count"})
        if (name == own)
            return true;
    return false;
}

std::string SaveVoucher(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kJournalRecords, "items");
    const std::string id = posted->GetChildValue("id");
    // An insert must come without an id, where "0" counts as none, and an update must name one.
    // Either mismatch is refused.
    if (insert != (id.empty() || id == "0"))
        return Refused(u8"凭证信息不符");
    std::optional<Record> held;
    if (!insert) {
        held = store.Find(kJournalRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kJournalRecords, id);
        // Only a waiting voucher can be changed; a verified one has to be unverified first, and a
        // voided one cannot be changed.
        if (Field(*held, "journal_state") != "waiting")
            return FakeRecordStore::OutOfOrder(kJournalRecords, Field(*held, "number"));
    }
    // An update starts from the stored row, so fields the request leaves out keep their values.
    // The checks below therefore run on the merged voucher, not just on what was posted.
    Record row = insert ? FreshVoucher() : *held;
    for (const auto& [name, value] : store_replies::FieldsOf(*posted))
        if (!IsServiceField(name))
            row[name] = value;
    std::string setName;
    if (std::string refusal = SetRefusal(store, Field(row, "account_set_id"), &setName); !refusal.empty())
        return refusal;
    // The name held for the set replaces whatever name was posted.
    row["account_set_name"] = setName;
    if (Cents(Field(row, "amount")) <= 0)
        return Refused(u8"记账金额必须大于0");
    // The earlier draw has to come from held, because row already contains the posted values. A
    // new voucher has no earlier draw.
    const Draw before = held ? DrawOf(*held) : Draw{};
    const Draw after = DrawOf(row);
    if (std::string refusal = DrawRefusal(store, before, after); !refusal.empty())
        return refusal;
    if (insert) {
        // The returned row replaces the local one because it carries the id, which the reply below
        // needs to find the voucher.
        row = *store.Insert(kJournalRecords, *store_replies::NodeOf(row));
    } else {
        // The count goes up from the stored value, by one for each accepted update.
        row["update_count"] = std::to_string(std::atoi(Field(*held, "update_count").c_str()) + 1);
        (void)store.Update(kJournalRecords, id, row);
    }
    // The advance moves only after the checks have passed and the voucher has been written.
    MoveDraw(store, before, after);
    return VouchersReply(store, {*store.Find(kJournalRecords, Field(row, "id"))});
}

// An open voucher is verified or voided; a verified one only unverified.
const std::vector<StoreStep> kVoucherSteps = {
    {"/api/verifyRZJournal",
     &kJournalRecords,
     {"waiting"},
     "done",
     {{"is_verified", "1"}, {"verifier", U8(u8"演示账户")}, {"verified_date", "$now"}}},
    {"/api/unverifyRZJournal",
     &kJournalRecords,
     {"done"},
     "waiting",
     {{"is_verified", "0"}, {"verifier", ""}, {"verified_date", ""}}},
    {"/api/invalidRZJournal", &kJournalRecords, {"waiting"}, "invalid"},
};

std::string StepVouchers(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kJournalRecords, "items");
    // The draws must be noted before the step is applied. Once a voucher is "invalid", DrawOf
    // returns nothing for it, and its amount could no longer be given back.
    std::vector<Draw> draws;
    // An empty or unknown id just gets an empty draw here, to keep draws lined up with ids by
    // index. Whether the id is acceptable is left to Apply.
    for (const std::string& id : ids)
        draws.push_back(id.empty() ? Draw{} : DrawOf(store.Find(kJournalRecords, id).value_or(Record{})));
    const std::string applied = store.Apply(step, params);
    // Success is recognised by this exact text in the reply, without spaces. Any other reply goes
    // back as it is, before an advance is touched.
    if (applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    std::vector<Record> rows;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The voucher is read again so that the reply shows its new state.
        rows.push_back(*store.Find(kJournalRecords, ids[i]));
        // A voided voucher gives back what it drew.
        if (step.to == std::string("invalid"))
            MoveDraw(store, draws[i], {});
    }
    return VouchersReply(store, rows);
}

// Only a voided voucher leaves the books; all the request names, or none.
std::string DeleteVouchers(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kJournalRecords, "items");
    // The rows are set aside for the reply, because they can't be found in the store after the
    // removal.
    std::vector<Record> deleted;
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kJournalRecords, "id");
        std::optional<Record> held = store.Find(kJournalRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kJournalRecords, id);
        // No advance needs adjusting in a deletion: a voucher that gets past this check is void,
        // and voiding it through StepVouchers has already returned its draw.
        if (!IsVoid(*held))
            return FakeRecordStore::OutOfOrder(kJournalRecords, Field(*held, "number"));
        deleted.push_back(std::move(*held));
    }
    // Removal waits until the whole list has been checked, which is what makes it all or none.
    for (const std::string& id : ids)
        (void)store.Remove(kJournalRecords, id);
    return VouchersReply(store, deleted);
}

// Both sides of a transfer in one booking: "out" on the paying set, "in" on the receiving one.
std::string TransferBetweenSets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kJournalRecords, "items");
    // Index 0 holds the paying set's name and index 1 the receiving one's. Both sets are checked
    // before anything is booked, so a refused receiving set can't leave a lone "out" voucher
    // behind.
    std::string names[2];
    for (const bool receiving : {false, true}) {
        const std::string set = posted->GetChildValue(receiving ? "i_account_set_id" : "account_set_id");
        if (std::string refusal = SetRefusal(store, set, &names[receiving ? 1 : 0]); !refusal.empty())
            return refusal;
    }
    if (Cents(posted->GetChildValue("amount")) <= 0)
        return Refused(u8"记账金额必须大于0");
    std::vector<Record> booked;
    for (const bool receiving : {false, true}) {
        // The receiving side's set and accounting item are posted under the same names with "i_"
        // in front, such as "i_account_set_id". The fields in the list below are shared by both
        // vouchers.
        const std::string p = receiving ? "i_" : "";
        Record row = FreshVoucher();
        for (const char* field :
             {"department_id", "keep_date", "amount", "payment_type", "payment_date", "abstract", "op_name"})
            row[field] = posted->GetChildValue(field);
        row["account_set_id"] = posted->GetChildValue((p + "account_set_id").c_str());
        row["account_set_name"] = names[receiving ? 1 : 0];
        row["accounting_item_code"] = posted->GetChildValue((p + "accounting_item_code").c_str());
        row["accounting_item_name"] = posted->GetChildValue((p + "accounting_item_name").c_str());
        // The two vouchers carry the same amount in opposite directions, so a transfer of 500.00
        // adds nothing to a balance taken over both sets.
        row["accounting_dir"] = receiving ? "in" : "out";
        row["bookin_type"] = "transfer";
        // debit_id is still "0" from FreshVoucher, so a transfer draws on no advance, even if its
        // payment_type is "advanced".
        booked.push_back(*store.Insert(kJournalRecords, *store_replies::NodeOf(row)));
    }
    return VouchersReply(store, booked);
}

} // namespace journals

void SeedJournal(FakeRecordStore& store)
{
    // Only vouchers are put in here. The advances are reloaded separately by JournalLedgerReset.
    store_replies::Adopt(store, kJournalRecords, journals::SampleVouchers());
}

std::string JournalAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace journals;
    if (path == "/api/queryRZJournal")
        return ListVouchers(store, params);
    if (path == "/api/queryRZJournalBalance")
        return Balances(store, params);
    if (path == "/api/queryRZJournalAdvanced")
        return Advances(store, params);
    // Both paths share one routine; the flag decides whether an id must be absent or present.
    if (path == "/api/insertRZJournal" || path == "/api/updateRZJournal")
        return SaveVoucher(store, params, path == "/api/insertRZJournal");
    if (path == "/api/transferRZJournal")
        return TransferBetweenSets(store, params);
    if (path == "/api/deleteRZJournal")
        return DeleteVouchers(store, params);
    // The verify, unverify and invalidate paths are found in the step table, so another change of
    // state can be added there without a new branch here.
    if (const StoreStep* step = FakeRecordStore::StepOf(kVoucherSteps, path))
        return StepVouchers(store, *step, params);
    return {};
}

JournalRow JournalLedgerRow(FakeRecordStore& store, const std::string& id)
{
    return store.Find(kJournalRecords, id).value_or(JournalRow{});
}

std::vector<JournalRow> JournalLedgerRows(FakeRecordStore& store)
{
    return store.Query(kJournalRecords, {});
}

void JournalLedgerReset(FakeRecordStore& store)
{
    // Only the ids are asked for, as nothing else is needed for removing. The old vouchers go
    // before the samples are put back, which clears out those that were booked, changed or voided
    // since.
    for (const JournalRow& row : store.Query(kJournalRecords, {}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kJournalRecords, store_replies::Field(row, "id"));
    SeedJournal(store);
    // The advances have to be renewed along with the vouchers, because saving and voiding change
    // their rest. With the vouchers alone reset, amounts drawn by vouchers that no longer exist
    // would stay missing.
    for (const JournalRow& advance : store.Query(kJournalAdvanceRecords, {}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kJournalAdvanceRecords, store_replies::Field(advance, "id"));
    const std::string text = FakeService::FixtureText(kJournalAdvanceRecords.seedFixture);
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    for (const CAPPParamItem* advance : store_replies::ItemsOf(sample))
        (void)store.Adopt(kJournalAdvanceRecords, *advance);
}
