// The service's side of the expense claims on the record store: a branch's travel, fuel, toll and
// repair claims, each with its lines, in the approval states the claim pages act on. The service
// refuses what it would refuse: a claim of a type it does not hold, a claim changed after
// submission, a header that disagrees with its lines, a step out of order, a write-off beyond
// what is still owed.
//
// Rules chosen where the program does not say (also in the closing note):
// - the state fields (approval, voiding, paying out, what was written off) are the service's:
//   a save never changes them;
// - a claim is changed only while its claimant holds it (entered or sent back) and not paid out;
// - a delete names claims or lines; a claim is deleted only once voided, with its lines, and a
//   line deleted sums its claim again.

#include "tests/support/FakeServiceClaimChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceClaims.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

// A new claim reaches Insert without a number or an approve_state, since SaveClaim treats both as
// the service's own and drops posted values for them. The names of these fields in this row must
// match the ones read through Field below.
const StoreTable kClaimRecords = {"rz_expense",    "报销单", "rz_expense.json",   "number", "BX",
                                  "approve_state", "0",      {"expense_type_id"}, 9601};

// Lines hang on their claim by expense_id, the field LinesOf queries. SaveClaim writes it on every
// line it stores, and DeleteClaimsOrLines removes a claim's lines itself before the claim.
const StoreTable kClaimLineRecords = {"rz_expense_item", "报销明细",   "rz_expense_items.json",
                                      nullptr,           "",           nullptr,
                                      nullptr,           {"fee_name"}, 9801};

// A named namespace: the support files are compiled in unity batches.
namespace claim_chain
{

using Record = FakeRecordStore::Record;

// Amounts are added and compared as whole hundredths, so 7.85 counts as 785 and no binary rounding
// creeps into a sum or a limit.
constexpr int kClaimMoneyDecimals = 2;

// In C++20 a u8 literal is char8_t text, which std::string does not take directly; the cast keeps
// its UTF-8 bytes as they are. The text must be non-null and zero-terminated.
std::string ClaimU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A field that is absent and one stored empty look the same to the caller. Code that must tell a
// missing flag from "0" has to allow for the empty string, as TakeStep does.
std::string Field(const Record& record, const char* field)
{
    const auto found = record.find(field);
    return found != record.end() ? found->second : std::string();
}

// Used both to check a posted header in SaveClaim and to sum a claim again after a line is
// deleted. Lines of 553 and 30 add up as 55300 + 3000 = 58300 hundredths; no lines give a total of
// zero.
std::string LinesTotal(const std::vector<Record>& lines)
{
    INT64 total = 0;
    for (const Record& line : lines)
        total += ParseFixedPoint(Field(line, "amount"), kClaimMoneyDecimals);
    return FixedToString(total, kClaimMoneyDecimals);
}

std::vector<Record> LinesOf(FakeRecordStore& store, const std::string& claimId)
{
    return store.Query(kClaimLineRecords, {{"expense_id", {claimId}}});
}

// The states in which the claimant may still change the claim. A claim without an approve_state is
// not among them, so it counts as locked. The steps that void and submit list the same three
// states in kClaimSteps, and the two places must agree.
bool IsClaimantState(const Record& claim)
{
    const std::string state = Field(claim, "approve_state");
    return state == "0" || state == "4" || state == "5";
}

// Cuts one page out of rows that are already filtered and ordered. "total" counts all the matches
// while "rows" counts only those on this page: with 45 matches, offset 40 and no rows parameter,
// the page holds indexes 40 to 44 and reports rows 5, total 45.
std::string Page(FakeRecordStore& store, const std::vector<Record>& rows, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    // The pointer stays good while more children are added to the reply, because children are held
    // through pointers and a growing list moves only those.
    CAPPParamItem* items = reply.AddArray("items");
    // A missing or unreadable number becomes 0 through atoi, and a negative offset is raised to 0
    // so that the index below never starts before the first row. An offset past the end yields an
    // empty page with the true total.
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int wanted = std::atoi(params.GetChildValue("rows").c_str());
    const int limit = wanted > 0 ? wanted : 40;
    for (int index = offset; index < static_cast<int>(rows.size()) && index < offset + limit; ++index)
        store.WriteRecord(rows[static_cast<size_t>(index)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

std::string QueryClaims(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string state = params.GetChildValue("approve_state");
    const std::string closed = params.GetChildValue("is_closed");
    const std::string person = params.GetChildValue("person");
    std::vector<Record> rows;
    const std::vector<Record> held = store.Query(kClaimRecords, {});
    // The newest claim first.
    for (auto claim = held.rbegin(); claim != held.rend(); ++claim) {
        // An id overrides the other filters: the claim is returned whatever its state, closing or
        // person.
        if (!id.empty()) {
            if (Field(*claim, "id") == id)
                rows.push_back(*claim);
            continue;
        }
        if (!state.empty() && Field(*claim, "approve_state") != state)
            continue;
        // Any value other than "0" or "1", the empty one included, means that closing is not
        // filtered.
        if ((closed == "0" || closed == "1") && Field(*claim, "is_closed") != closed)
            continue;
        // Part of the name is enough, compared byte by byte, so upper and lower case differ.
        if (!person.empty() && Field(*claim, "person").find(person) == std::string::npos)
            continue;
        rows.push_back(*claim);
    }
    return Page(store, rows, params);
}

std::string QueryFeeItems(FakeRecordStore& store, const CAPPParamItem& params)
{
    static const struct {
        const char* id;
        const char* kind;
        const char8_t* fee;
        const char8_t* unit;
        const char* price;
    } kFeeItems[] = {
        {"9901", "travel", u8"高铁票", u8"张", "553"},    {"9902", "travel", u8"住宿费", u8"晚", "350"},
        {"9903", "travel", u8"市内交通费", u8"次", "30"}, {"9904", "fuel", u8"柴油", u8"升", "7.85"},
        {"9905", "toll", u8"高速通行费", u8"次", "115"},  {"9906", "repair", u8"配件费", u8"套", ""},
        {"9907", "repair", u8"工时费", u8"小时", "150"},
    };
    // The type must match exactly. ClaimChainAnswer sends only the four types of the table here,
    // so a new type needs both a row above and its name in that check.
    const std::string kind = params.GetChildValue("expense_type");
    std::vector<Record> rows;
    for (const auto& fee : kFeeItems)
        if (kind == fee.kind)
            rows.push_back({{"id", fee.id},
                            {"expense_type", fee.kind},
                            {"fee_name", ClaimU8(fee.fee)},
                            {"unit", ClaimU8(fee.unit)},
                            {"price", fee.price},
                            {"department_id", "7"}});
    return Page(store, rows, params);
}

// A line as the save would leave it: a stored one (its id), a new one (no id yet) or one taken
// off (removed).
struct LineChange {
    Record line;
    bool removed = false;
};

// The posted lines over the stored ones: new lines added, stored ones changed or (is_deleted)
// removed, the others kept. The refusal, if one.
std::string ApplyLines(FakeRecordStore& store, const CAPPParamItem& posted, const std::string& claimId,
                       std::vector<LineChange>& lines)
{
    // The change list starts as copies of the stored lines. The store itself is not touched here,
    // so SaveClaim can still refuse the post and leave everything as it was.
    for (const Record& line : LinesOf(store, claimId))
        lines.push_back({line});
    const CAPPParamItem* sent = posted.FindChild("RZ_EXPENSE_ITEM");
    // Without a line array the stored lines stand unchanged, and the posted header must then agree
    // with their sum.
    if (sent == nullptr)
        return {};
    int seq = 0;
    for (const auto& line : sent->children) {
        if (line->GetChildValue("fee_name").empty())
            return FakeRecordStore::Refusal("400", ClaimU8(u8"费用名称不能为空"));
        // Posted lines must be numbered 1, 2, 3 in the order they come. A line marked is_deleted
        // takes a number too: with the second of three lines deleted, the third is still sent as
        // 3.
        if (line->GetChildValue("iseq") != std::to_string(++seq))
            return FakeRecordStore::Refusal("400", ClaimU8(u8"明细序号不连续"));
        const std::string id = line->GetChildValue("id");
        auto stored = id.empty() ? lines.end()
                                 : std::find_if(lines.begin(), lines.end(), [&id](const LineChange& change) {
                                       return Field(change.line, "id") == id;
                                   });
        // An id is accepted only if it belongs to this claim's own lines, so a post cannot change
        // a line of another claim.
        if (!id.empty() && stored == lines.end())
            return FakeRecordStore::UnknownRecord(kClaimLineRecords, id);
        if (line->GetChildValue("is_deleted") == "1") {
            // A deleted line without an id was never stored, so there is nothing to mark and it is
            // dropped.
            if (stored != lines.end())
                stored->removed = true;
            continue;
        }
        if (stored == lines.end()) {
            lines.push_back({{{"expense_id", claimId}}});
            // push_back may move the vector's contents and invalidate iterators, so the position
            // of the new line is taken again afterwards.
            stored = lines.end() - 1;
        }
        // Only plain fields that were sent are overwritten; a stored field missing from the post
        // keeps its value. The id, the sequence number and the delete mark steer this function and
        // are not copied into the line.
        for (const auto& field : line->children)
            if (field->children.empty() && field->name != "id" && field->name != "iseq" &&
                field->name != "is_deleted")
                stored->line[field->name] = field->value;
    }
    return {};
}

// Fills the caller's node and returns its address, so that the call fits into the argument of
// Insert. Pass a fresh node that outlives that call; fields are added to whatever it already
// holds.
CAPPParamItem* RecordNode(const Record& record, CAPPParamItem& node)
{
    node.name = "item";
    for (const auto& [name, value] : record)
        node.AddChild(name, value);
    return &node;
}

// Works in two halves. Everything that can be refused is checked first, on copies; only then are
// the claim and its lines written, so a refused save leaves no partial change. Only the first
// entry of "items" is saved.
std::string SaveClaim(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kClaimRecords, "items");
    std::string id = posted->GetChildValue("id");
    // An insert must come with no id or "0", an update with a real one. An insert carrying a real
    // id gives true != false and is refused, as is an update with "0".
    if (insert != (id.empty() || id == "0"))
        return FakeRecordStore::Refusal("400", ClaimU8(u8"报销单不符"));
    Record claim;
    if (insert) {
        const std::string typeId = posted->GetChildValue("expense_type_id");
        if (typeId.empty())
            return FakeRecordStore::MissingField(kClaimRecords, "expense_type_id");
        const std::optional<Record> type = store.Find(kExpenseTypeRecords, typeId);
        if (!type)
            return FakeRecordStore::UnknownRecord(kExpenseTypeRecords, typeId);
        // The type's name, kind, accounting code and direction are copied into the claim. The
        // flags and the written-off amount get their starting values here, because posted ones are
        // ignored further down. created_time is a constant, so inserts do not depend on the clock.
        claim = {{"expense_type_id", typeId},
                 {"expense_type_name", Field(*type, "name")},
                 {"expense_type", Field(*type, "expense_type")},
                 {"accounting_item_code", Field(*type, "accounting_item_code")},
                 {"dir", Field(*type, "dir")},
                 {"is_closed", "0"},
                 {"is_invalid", "0"},
                 {"v_amount", "0"},
                 {"created_time", "2026-12-19 10:00:00"}};
    } else {
        const std::optional<Record> held = store.Find(kClaimRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kClaimRecords, id);
        // The stored claim decides, not the posted one: a post that claims to be in state "0"
        // cannot reopen a submitted claim.
        if (!IsClaimantState(*held) || Field(*held, "is_closed") == "1" || Field(*held, "is_invalid") == "1")
            return FakeRecordStore::Refusal("409", ClaimU8(u8"报销单已提交审批，不能修改"));
    }
    std::vector<LineChange> lines;
    if (std::string refused = ApplyLines(store, *posted, id, lines); !refused.empty())
        return refused;
    std::vector<Record> kept;
    for (const LineChange& change : lines)
        if (!change.removed)
            kept.push_back(change.line);
    const std::string total = LinesTotal(kept);
    // Compared as numbers, not as text, so 583 and 583.00 agree. If stored lines of 553 and 30 are
    // posted with the second one deleted, the header must say 553.
    if (ParseFixedPoint(posted->GetChildValue("amount"), kClaimMoneyDecimals) !=
        ParseFixedPoint(total, kClaimMoneyDecimals))
        return FakeRecordStore::Refusal("400", ClaimU8(u8"报销金额与明细合计不符"));
    // The state fields and the number are the service's own.
    static const char* const kOwnFields[] = {"id",         "number",    "approve_state",
                                             "is_invalid", "is_closed", "v_amount"};
    // The line array must stay out of the claim's fields. An empty array has no children, so its
    // type is checked as well.
    for (const auto& field : posted->children)
        if (field->children.empty() && field->type != "array" &&
            std::none_of(std::begin(kOwnFields), std::end(kOwnFields),
                         [&](const char* own) { return field->name == own; }))
            claim[field->name] = field->value;
    // Set after the copy loop, so the sum of the lines replaces the posted amount in the store's
    // usual notation.
    claim["amount"] = total;
    if (insert) {
        CAPPParamItem node;
        // The claim goes in before its lines because they need the id assigned here.
        id = store.Insert(kClaimRecords, *RecordNode(claim, node))->at("id");
    } else {
        (void)store.Update(kClaimRecords, id, claim);
    }
    for (LineChange& change : lines) {
        const std::string lineId = Field(change.line, "id");
        // Lines built by ApplyLines for a new claim still carry the id from the post, and a posted
        // expense_id may have been copied in; both are replaced by the claim's real id.
        change.line["expense_id"] = id;
        if (change.removed) {
            (void)store.Remove(kClaimLineRecords, lineId);
        } else if (lineId.empty()) {
            CAPPParamItem node;
            (void)store.Insert(kClaimLineRecords, *RecordNode(change.line, node));
        } else {
            (void)store.Update(kClaimLineRecords, lineId, change.line);
        }
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    store.WriteRecord(*store.Find(kClaimRecords, id), *reply.AddArray("items")->AddObject("item"));
    return reply.ToJson();
}

// One step of a claim's life: the approval states it may leave (empty: any), the flags the claim
// must carry, the field it sets.
struct ClaimStep {
    const char* path;
    // Compared with the claim's approve_state as text. An empty list leaves the state open, as for
    // unclosing.
    std::vector<const char*> from;
    std::vector<std::pair<const char*, const char*>> holding;
    // The one field the step writes, which is also the field returned for each claim in the reply.
    std::pair<const char*, const char*> sets;
    const char8_t* refusal;
};

// No step sets is_invalid back to "0" and a save ignores the flag, so voiding is final.
// Withdrawing leads to "0" whatever came before: a claim submitted from "4" and then withdrawn is
// "0", not "4". None of the steps sets "3", which closing and writing off require.
const std::vector<ClaimStep> kClaimSteps = {
    {"/api/v1/invalidExpense",
     {"0", "4", "5"},
     {{"is_invalid", "0"}},
     {"is_invalid", "1"},
     u8"只能作废未提交的报销单"},
    {"/api/v1/submitExpense",
     {"0", "4", "5"},
     {{"is_invalid", "0"}, {"is_closed", "0"}},
     {"approve_state", "1"},
     u8"报销单状态不能提交"},
    {"/api/v1/unsubmitExpense", {"1"}, {}, {"approve_state", "0"}, u8"只能撤回待审批的报销单"},
    {"/api/v1/closeExpense", {"3"}, {{"is_closed", "0"}}, {"is_closed", "1"}, u8"报销单已结清"},
    {"/api/v1/uncloseExpense", {}, {{"is_closed", "1"}}, {"is_closed", "0"}, u8"报销单未结清"},
};

// The step on every posted claim; nothing changes when one may not take it.
std::string TakeStep(FakeRecordStore& store, const CAPPParamItem& params, const ClaimStep& step)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kClaimRecords, "items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kClaimRecords, "id");
        const std::optional<Record> claim = store.Find(kClaimRecords, id);
        if (!claim)
            return FakeRecordStore::UnknownRecord(kClaimRecords, id);
        const std::string state = Field(*claim, "approve_state");
        bool allowed = step.from.empty() || std::any_of(step.from.begin(), step.from.end(),
                                                        [&](const char* from) { return state == from; });
        // All listed flags must match. A flag the claim does not have counts as "0", so a claim
        // without is_closed can be submitted but not unclosed. The value is wrapped in a string
        // because comparing two char pointers would compare addresses.
        for (const auto& [flag, value] : step.holding)
            allowed = allowed && (Field(*claim, flag) == value ||
                                  (Field(*claim, flag).empty() && std::string(value) == "0"));
        if (!allowed)
            return FakeRecordStore::Refusal("409", ClaimU8(step.refusal));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    // Reached only when every posted claim passed, so one refusal leaves the whole batch as it
    // was.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        (void)store.Update(kClaimRecords, id, Record{{step.sets.first, step.sets.second}});
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild(step.sets.first, step.sets.second);
    }
    return reply.ToJson();
}

// Takes claim ids and line ids mixed in one list. Each id is looked up among the claims first, so
// an id held by both tables would mean the claim.
std::string DeleteClaimsOrLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kClaimRecords, "items");
    // Every id is checked before any is deleted.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (const std::optional<Record> claim = store.Find(kClaimRecords, id)) {
            if (Field(*claim, "is_invalid") != "1")
                return FakeRecordStore::Refusal("409", ClaimU8(u8"请先作废再删除"));
        } else if (const std::optional<Record> line = store.Find(kClaimLineRecords, id)) {
            // A line whose claim no longer exists has no state to protect it and may be deleted.
            const std::optional<Record> owner = store.Find(kClaimRecords, Field(*line, "expense_id"));
            if (owner && (!IsClaimantState(*owner) || Field(*owner, "is_closed") == "1"))
                return FakeRecordStore::Refusal("409", ClaimU8(u8"报销单已提交审批，不能修改"));
        } else {
            return FakeRecordStore::UnknownRecord(kClaimRecords, id);
        }
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        // Looked up again because an earlier entry may have removed it. If a claim and then one of
        // its lines are listed, the line goes with the claim; its own entry finds nothing more to
        // do and is still reported as deleted.
        if (store.Find(kClaimRecords, id)) {
            for (const Record& line : LinesOf(store, id))
                (void)store.Remove(kClaimLineRecords, Field(line, "id"));
            (void)store.Remove(kClaimRecords, id);
        } else if (const std::optional<Record> line = store.Find(kClaimLineRecords, id)) {
            const std::string owner = Field(*line, "expense_id");
            (void)store.Remove(kClaimLineRecords, id);
            // Summed after the removal, so the deleted line no longer counts: with lines of 553
            // and 30, deleting the second leaves the claim at 553.
            if (store.Find(kClaimRecords, owner))
                (void)store.Update(kClaimRecords, owner,
                                   Record{{"amount", LinesTotal(LinesOf(store, owner))}});
        }
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// Books payments against approved claims by raising v_amount. The claim is named by bill_id here,
// not id. Writing off the full amount does not close the claim; that remains a step of its own.
std::string WriteOffClaims(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kClaimRecords, "items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        if (id.empty())
            return FakeRecordStore::MissingField(kClaimRecords, "bill_id");
        const std::optional<Record> claim = store.Find(kClaimRecords, id);
        if (!claim)
            return FakeRecordStore::UnknownRecord(kClaimRecords, id);
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kClaimMoneyDecimals);
        if (amount <= 0)
            return FakeRecordStore::Refusal("400", ClaimU8(u8"核销金额必须大于零"));
        if (Field(*claim, "approve_state") != "3" || Field(*claim, "is_closed") == "1")
            return FakeRecordStore::Refusal("409", ClaimU8(u8"报销单不能核销"));
        // What is still owed is the claim's amount less what was written off before. For 583 with
        // 200 written off that is 38300 hundredths, so 383 is accepted and 383.01 refused.
        const INT64 owed = ParseFixedPoint(Field(*claim, "amount"), kClaimMoneyDecimals) -
                           ParseFixedPoint(Field(*claim, "v_amount"), kClaimMoneyDecimals);
        if (amount > owed)
            return FakeRecordStore::Refusal("409", ClaimU8(u8"核销金额超出未核销金额"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("bill_id");
        // The first loop found every claim and nothing is removed in between, so the result is
        // used without another check.
        const Record claim = *store.Find(kClaimRecords, id);
        const INT64 done = ParseFixedPoint(Field(claim, "v_amount"), kClaimMoneyDecimals) +
                           ParseFixedPoint(item->GetChildValue("amount"), kClaimMoneyDecimals);
        (void)store.Update(kClaimRecords, id, Record{{"v_amount", FixedToString(done, kClaimMoneyDecimals)}});
        store.WriteRecord(*store.Find(kClaimRecords, id), *changed->AddObject("item"));
    }
    return reply.ToJson();
}

} // namespace claim_chain

// Sends a path to its handler; an empty string means the path is not answered here, whereas
// refusals come back as text.
std::string ClaimChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace claim_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryFeeItem") {
        const std::string kind = params.GetChildValue("expense_type");
        // Fee items of other types are left unanswered with an empty string, not answered with an
        // empty page.
        const bool ours = kind == "travel" || kind == "fuel" || kind == "toll" || kind == "repair";
        return ours ? QueryFeeItems(store, params) : std::string();
    }
    if (path == "/api/v1/queryExpense")
        return QueryClaims(store, params);
    if (path == "/api/v1/queryExpenseItem")
        return Page(store, LinesOf(store, params.GetChildValue("expense_id")), params);
    if (path == "/api/v1/insertExpense" || path == "/api/v1/updateExpense")
        return SaveClaim(store, params, path == "/api/v1/insertExpense");
    if (path == "/api/v1/deleteExpense")
        return DeleteClaimsOrLines(store, params);
    if (path == "/api/v1/verificationExpense")
        return WriteOffClaims(store, params);
    // Steps are found by their path in the table, so a further step of the same shape needs only a
    // row there.
    for (const ClaimStep& step : kClaimSteps)
        if (path == step.path)
            return TakeStep(store, params, step);
    return {};
}
