// The service's side of the expense claims: a branch's travel, fuel, toll and repair claims,
// each with its lines, in the approval states the claim pages act on. The service refuses what
// it would refuse: a claim changed after submission, a header that disagrees with its lines, a
// write-off beyond what is still owed.

#include "tests/support/FakeServiceClaimBook.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{

using ClaimRow = std::map<std::string, std::string>;

// Amounts and prices are handled as whole hundredths, so sums and comparisons are exact integer
// arithmetic: 7.85 becomes 785.
constexpr int kClaimMoneyDecimals = 2;

// Guards the one shared book. The functions outside this namespace take it on entry and the
// helpers inside rely on it being held. It is not recursive, so a helper must not call back into
// an outer function.
std::mutex g_claimBookLock;

// A u8 literal has its own character type in C++20 and does not convert to std::string. The cast
// keeps the UTF-8 bytes as they are, up to the terminating zero.
std::string ClaimU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// One line of a sample claim. Price and quantity are decimal text, and the line's amount is left
// out because SampleClaims works it out from them.
struct ClaimLineSample {
    const char8_t* fee;
    const char* price;
    const char* quantity;
    const char8_t* unit;
    const char8_t* remark;
};

// The varying part of a sample claim. The number, dates, amount and written-off amount are derived
// when the book is built, so a new sample cannot disagree with its own lines.
struct ClaimSample {
    const char* id;
    const char8_t* title;
    const char8_t* person;
    const char* state;
    const char* closed;
    const char* invalid;
    const char* typeId;
    std::vector<ClaimLineSample> lines;
};

// The whole state behind the answers. Claims stay in the order they were added, and their lines
// are kept apart under the claim's id, so adding or removing a claim has to touch both.
struct ClaimBook {
    std::vector<ClaimRow> claims;
    std::map<std::string, std::vector<ClaimRow>> lines;
    // Counts posted write-off records by claim id, not requests: two records for one claim in one
    // request count twice. A claim never written off has no entry.
    std::map<std::string, int> writeOffs;
    int inserts = 0;
    // The last claim id given out, raised before use, so the first inserted claim is 9601. The
    // samples hold 9501 to 9507.
    int nextClaim = 9600;
    int nextLine = 9800;
};

// Starts a claim row with the fields its type decides. Type 7302, for instance, gives kind fuel
// and item code 660102. An unknown type gives an empty row, and the caller adds the remaining
// fields on top.
ClaimRow ClaimTypeOf(const std::string& typeId)
{
    static const struct {
        const char* id;
        const char8_t* name;
        const char* kind;
        const char* code;
    } kTypes[] = {{"7301", u8"差旅费", "travel", "660201"},
                  {"7302", u8"油费", "fuel", "660102"},
                  {"7303", u8"过路过桥费", "toll", "660103"},
                  {"7304", u8"维修费", "repair", "660104"},
                  {"7305", u8"派车费用", "3", "660105"}};
    for (const auto& type : kTypes)
        if (typeId == type.id)
            return {{"expense_type_id", type.id},
                    {"expense_type_name", ClaimU8(type.name)},
                    {"expense_type", type.kind},
                    {"accounting_item_code", type.code},
                    {"dir", "out"}};
    return {};
}

// Price times quantity in fixed point. With 2 and 4 decimals the product carries 6, so 4 are
// scaled away: 7.85 x 120 is 785 x 1200000 = 942000000, which comes down to 94200 hundredths, or
// 942.
std::string LineAmount(const std::string& price, const std::string& quantity)
{
    const INT64 p = ParseFixedPoint(price, kClaimMoneyDecimals);
    const INT64 q = ParseFixedPoint(quantity, 4);
    return FixedToString(FixedScaleDown(p * q, 4), kClaimMoneyDecimals);
}

// Adds up the stored line amounts without working out price times quantity again. No lines give
// zero. Each row must have an amount, since at() throws for a missing field.
std::string LinesTotal(const std::vector<ClaimRow>& lines)
{
    INT64 total = 0;
    for (const ClaimRow& line : lines)
        total += ParseFixedPoint(line.at("amount"), kClaimMoneyDecimals);
    return FixedToString(total, kClaimMoneyDecimals);
}

ClaimBook SampleClaims()
{
    ClaimBook book;
    const std::vector<ClaimSample> samples = {
        {"9501", u8"上海客户拜访", u8"王磊", "0", "0", "0", "7301",
         {{u8"高铁票", "553", "2", u8"张", u8"杭州—上海往返"}, {u8"住宿费", "174", "1", u8"晚", u8"汉庭酒店"}}},
        {"9502", u8"沪杭线加油", u8"李娜", "1", "0", "0", "7302", {{u8"柴油", "7.85", "120", u8"升", u8"浙A3K512"}}},
        {"9503", u8"杭州绕城高速", u8"张强", "3", "0", "0", "7303",
         {{u8"高速通行费", "115", "3", u8"次", u8"三趟送货"}}},
        {"9504", u8"冷藏车空调维修", u8"赵敏", "3", "1", "0", "7304",
         {{u8"配件费", "1600", "1", u8"套", u8"压缩机"}, {u8"工时费", "150", "4", u8"小时", u8"拆装"}}},
        {"9505", u8"宁波仓库盘点", u8"陈静", "4", "0", "0", "7301", {{u8"市内交通费", "46", "10", u8"次", u8"打车"}}},
        {"9506", u8"苏州短驳加油", u8"刘洋", "0", "0", "1", "7302", {{u8"柴油", "7.5", "40", u8"升", u8"浙A7M093"}}},
        {"9507", u8"沪宁高速", u8"周杰", "3", "0", "0", "7303", {{u8"高速通行费", "260", "2", u8"次", u8"往返"}}},
    };
    // Runs across all the samples rather than starting again per claim, because a line can be
    // deleted by its id alone and the id must therefore be unique in the whole book.
    int lineId = 9700;
    int day = 1;
    for (const ClaimSample& sample : samples) {
        // The type's fields come first because this creates the row; the assignments below add to
        // it.
        ClaimRow claim = ClaimTypeOf(sample.typeId);
        claim["id"] = sample.id;
        // The last two digits of the id end the number: 9501 becomes BX2612200001.
        claim["number"] = "BX26122000" + std::string(sample.id).substr(2);
        claim["title"] = ClaimU8(sample.title);
        claim["person"] = ClaimU8(sample.person);
        claim["approve_state"] = sample.state;
        claim["is_closed"] = sample.closed;
        claim["is_invalid"] = sample.invalid;
        claim["department_id"] = "7";
        // Each sample falls a day after the one before, starting at 2026-12-01. The day is padded
        // to two digits so that the first ten characters are always the date, which the lines take
        // as c_date below.
        claim["s_date"] = "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 09:30:00";
        claim["created_time"] = claim["s_date"];
        claim["op_name"] = claim["person"];
        claim["remark"] = ClaimU8(u8"月度报销");
        // Makes the claim's entry in the map. The reference stays good while later samples add
        // theirs, as std::map does not move its elements.
        std::vector<ClaimRow>& lines = book.lines[sample.id];
        for (const ClaimLineSample& line : sample.lines)
            lines.push_back({{"id", std::to_string(++lineId)},
                             {"expense_id", sample.id},
                             {"fee_name", ClaimU8(line.fee)},
                             {"price", line.price},
                             {"quantity", line.quantity},
                             {"unit", ClaimU8(line.unit)},
                             {"amount", LineAmount(line.price, line.quantity)},
                             {"remark", ClaimU8(line.remark)},
                             {"c_date", claim["s_date"].substr(0, 10)}});
        // The header is summed from the finished lines, so it can only be set after the loop:
        // claim 9501 gets 553 x 2 + 174 = 1280.
        claim["amount"] = LinesTotal(lines);
        // A closed sample counts as written off in full, an open one as not written off at all.
        claim["v_amount"] = std::string(sample.closed) == "1" ? claim["amount"] : "0";
        book.claims.push_back(std::move(claim));
        ++day;
    }
    return book;
}

// Built from the samples on first use and kept for the life of the process, so changes carry over
// from one request to the next until ClaimBookReset.
ClaimBook& Claims()
{
    static ClaimBook book = SampleClaims();
    return book;
}

// The pointer leads into the claims vector, so adding or erasing a claim may leave it dangling.
// Look the claim up again after such a change.
ClaimRow* FindClaim(const std::string& id)
{
    for (ClaimRow& claim : Claims().claims)
        if (claim["id"] == id)
            return &claim;
    return nullptr;
}

// The states in which the claim is still in the claimant's hands: it can be edited, submitted or
// voided. State 1 is waiting for approval and 3 is approved, and both are outside this set.
bool IsClaimantState(const ClaimRow& claim)
{
    const std::string state = claim.at("approve_state");
    return state == "0" || state == "4" || state == "5";
}

std::string ClaimRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", ClaimU8(message));
    return reply.ToJson();
}

void AddClaimItem(CAPPParamItem* items, const ClaimRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

// Cuts one page out of the matching rows. A negative or unreadable offset counts as 0, and a row
// count that is not positive gives 40. With 7 matches, offset 5 and rows 5, the reply holds 2
// items, rows 2 and total 7. An offset past the end gives an empty page with the total intact.
std::string ClaimPage(const std::vector<const ClaimRow*>& rows, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int wanted = std::atoi(params.GetChildValue("rows").c_str());
    const int limit = wanted > 0 ? wanted : 40;
    for (int index = offset; index < static_cast<int>(rows.size()) && index < offset + limit; ++index)
        AddClaimItem(items, *rows[static_cast<size_t>(index)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

// An id settles the query alone: the state, closed and person filters are then ignored, so a claim
// can be fetched whatever state it has moved to.
std::string QueryClaims(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string state = params.GetChildValue("approve_state");
    const std::string closed = params.GetChildValue("is_closed");
    const std::string person = params.GetChildValue("person");
    std::vector<const ClaimRow*> rows;
    // The newest claim first.
    for (auto claim = Claims().claims.rbegin(); claim != Claims().claims.rend(); ++claim) {
        if (!id.empty() && claim->at("id") != id)
            continue;
        if (id.empty() && !state.empty() && claim->at("approve_state") != state)
            continue;
        // Only 0 and 1 filter here; any other value, or none, means open and closed claims alike.
        if (id.empty() && (closed == "0" || closed == "1") && claim->at("is_closed") != closed)
            continue;
        // Part of the name is enough, compared byte by byte in UTF-8.
        if (id.empty() && !person.empty() && claim->at("person").find(person) == std::string::npos)
            continue;
        rows.push_back(&*claim);
    }
    return ClaimPage(rows, params);
}

// A claim id without lines is answered with an empty page, not a refusal.
std::string QueryLines(const CAPPParamItem& params)
{
    std::vector<const ClaimRow*> rows;
    for (const ClaimRow& line : Claims().lines[params.GetChildValue("expense_id")])
        rows.push_back(&line);
    return ClaimPage(rows, params);
}

std::string QueryFeeItems(const CAPPParamItem& params)
{
    static const struct {
        const char* id;
        const char* kind;
        const char8_t* fee;
        const char8_t* unit;
        const char* price;
    } kFeeItems[] = {
        {"9901", "travel", u8"高铁票", u8"张", "553"},     {"9902", "travel", u8"住宿费", u8"晚", "350"},
        {"9903", "travel", u8"市内交通费", u8"次", "30"},  {"9904", "fuel", u8"柴油", u8"升", "7.85"},
        {"9905", "toll", u8"高速通行费", u8"次", "115"},   {"9906", "repair", u8"配件费", u8"套", ""},
        {"9907", "repair", u8"工时费", u8"小时", "150"},
    };
    const std::string kind = params.GetChildValue("expense_type");
    std::vector<ClaimRow> rows;
    for (const auto& fee : kFeeItems)
        if (kind == fee.kind)
            rows.push_back({{"id", fee.id},
                            {"expense_type", fee.kind},
                            {"fee_name", ClaimU8(fee.fee)},
                            {"unit", ClaimU8(fee.unit)},
                            {"price", fee.price},
                            {"department_id", "7"}});
    // Pointers are taken only once rows is complete, because growing the vector could move the
    // rows they point to.
    std::vector<const ClaimRow*> shown;
    for (const ClaimRow& row : rows)
        shown.push_back(&row);
    return ClaimPage(shown, params);
}

const CAPPParamItem* FirstClaimItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

// The posted lines into the stored ones: new lines added, stored ones changed or (is_deleted)
// removed, the others kept.
std::string ApplyLines(const CAPPParamItem& posted, std::vector<ClaimRow>& lines, const std::string& claimId)
{
    // No line array at all leaves the stored lines as they are, so a save can change the header
    // alone.
    const CAPPParamItem* sent = posted.FindChild("RZ_EXPENSE_ITEM");
    if (sent == nullptr)
        return {};
    int seq = 0;
    for (const auto& line : sent->children) {
        if (line->GetChildValue("fee_name").empty())
            return ClaimU8(u8"费用名称不能为空");
        // The sequence runs over all the posted lines, deleted ones included: with the second of
        // three marked deleted, the lines must still be numbered 1, 2, 3.
        if (line->GetChildValue("iseq") != std::to_string(++seq))
            return ClaimU8(u8"明细序号不连续");
        const std::string id = line->GetChildValue("id");
        // A new line comes without an id and matches nothing stored. An id that is given must
        // belong to this claim's lines, or the save is refused.
        auto stored = std::find_if(lines.begin(), lines.end(), [&id](const ClaimRow& r) { return r.at("id") == id; });
        if (!id.empty() && stored == lines.end())
            return ClaimU8(u8"明细不存在");
        // Deleting a line that was never stored is accepted and does nothing.
        if (line->GetChildValue("is_deleted") == "1") {
            if (stored != lines.end())
                lines.erase(stored);
            continue;
        }
        // A changed line starts from its stored row, so fields the client did not send keep their
        // values.
        ClaimRow row = stored != lines.end() ? *stored : ClaimRow{{"id", std::to_string(++Claims().nextLine)}};
        row["expense_id"] = claimId;
        // Copies the plain fields only. The id stays the stored or newly given one, and iseq
        // serves the order check alone and is not kept.
        for (const auto& field : line->children)
            if (field->children.empty() && field->name != "id" && field->name != "iseq")
                row[field->name] = field->value;
        if (stored != lines.end())
            *stored = row;
        else
            lines.push_back(row);
    }
    return {};
}

// Insert and update share one path. Everything is prepared on copies and checked first; the stored
// claim and its lines change only after the last refusal, so a refused save leaves them as they
// were.
std::string SaveClaim(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstClaimItem(params);
    if (posted == nullptr)
        return ClaimRefusal(u8"没有报销单");
    const std::string id = posted->GetChildValue("id");
    // An insert must come with no id or 0, an update with a real one.
    if (insert != (id.empty() || id == "0"))
        return ClaimRefusal(u8"报销单不符");
    ClaimRow* claim = nullptr;
    ClaimRow fresh;
    std::vector<ClaimRow> lines;
    if (insert) {
        fresh = ClaimTypeOf(posted->GetChildValue("expense_type_id"));
        fresh["approve_state"] = "0";
        fresh["is_closed"] = "0";
        fresh["is_invalid"] = "0";
        fresh["v_amount"] = "0";
        claim = &fresh;
    } else {
        claim = FindClaim(id);
        if (claim == nullptr)
            return ClaimRefusal(u8"记录不存在");
        if (!IsClaimantState(*claim) || claim->at("is_closed") == "1")
            return ClaimRefusal(u8"报销单已提交审批，不能修改");
        // A copy, so that ApplyLines can stop halfway without harming the stored lines.
        lines = Claims().lines[id];
    }
    // Looks at the next id without taking it, since the lines need it now. A refused insert
    // therefore uses up no claim id, and the serial taken further down is the same number.
    const std::string claimId = insert ? std::to_string(Claims().nextClaim + 1) : id;
    if (const std::string refused = ApplyLines(*posted, lines, claimId); !refused.empty()) {
        CAPPParamItem reply;
        reply.AddChild("code", "400");
        reply.AddChild("msg", refused);
        return reply.ToJson();
    }
    const std::string total = LinesTotal(lines);
    // Compared as numbers, not text, so 942 and 942.00 agree.
    if (ParseFixedPoint(posted->GetChildValue("amount"), kClaimMoneyDecimals) !=
        ParseFixedPoint(total, kClaimMoneyDecimals))
        return ClaimRefusal(u8"报销金额与明细合计不符");
    // The type check keeps an empty line array, which has no children either, from being stored as
    // a header field.
    for (const auto& field : posted->children)
        if (field->children.empty() && field->name != "id" && field->type != "array")
            (*claim)[field->name] = field->value;
    (*claim)["amount"] = total;
    if (insert) {
        const int serial = ++Claims().nextClaim;
        (*claim)["id"] = std::to_string(serial);
        (*claim)["number"] = "BX26122800" + std::to_string(serial).substr(2);
        (*claim)["created_time"] = "2026-12-28 10:00:00";
        // Reached only after all checks, so the count covers accepted inserts and not attempts.
        ++Claims().inserts;
        Claims().claims.push_back(*claim);
        // Points the reply at the stored claim instead of the local row it was copied from.
        claim = &Claims().claims.back();
    }
    Claims().lines[(*claim)["id"]] = lines;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddClaimItem(reply.AddArray("items"), *claim);
    return reply.ToJson();
}

// One flag set on every posted claim that allows it; nothing changes when one does not.
std::string ClaimAction(const CAPPParamItem& params, const std::string& field, const std::string& value,
                        bool (*allowed)(const ClaimRow&), const char8_t* refusal)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return ClaimRefusal(u8"没有选择记录");
    // The first pass only checks and the second only writes, which is what makes the action all or
    // nothing. A claim posted twice simply gets the same value twice.
    for (const auto& item : items->children) {
        const ClaimRow* claim = FindClaim(item->GetChildValue("id"));
        if (claim == nullptr || !allowed(*claim))
            return ClaimRefusal(refusal);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        ClaimRow* claim = FindClaim(item->GetChildValue("id"));
        (*claim)[field] = value;
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", (*claim)["id"]);
        row->AddChild(field, value);
    }
    return reply.ToJson();
}

std::string DeleteClaimsOrLines(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return ClaimRefusal(u8"没有选择记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& item : items->children) {
        // A copy of the id, still needed for the reply after the row it names has been erased.
        const std::string id = item->GetChildValue("id");
        // One request serves claims and lines: the id is tried as a claim first, then as a line. A
        // claim must have been voided before it can be deleted, so sample 9506 can go at once
        // while 9501 is refused.
        if (const ClaimRow* claim = FindClaim(id)) {
            if (claim->at("is_invalid") != "1")
                return ClaimRefusal(u8"请先作废再删除");
            std::erase_if(Claims().claims, [&id](const ClaimRow& r) { return r.at("id") == id; });
            Claims().lines.erase(id);
        } else {
            bool found = false;
            for (auto& [claimId, lines] : Claims().lines) {
                const auto before = lines.size();
                std::erase_if(lines, [&id](const ClaimRow& r) { return r.at("id") == id; });
                if (lines.size() == before)
                    continue;
                found = true;
                // Keeps the header equal to its lines after one is removed; with the last line
                // gone the amount falls to zero.
                if (ClaimRow* owner = FindClaim(claimId))
                    (*owner)["amount"] = LinesTotal(lines);
            }
            if (!found)
                return ClaimRefusal(u8"记录不存在");
        }
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::string WriteOffClaim(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return ClaimRefusal(u8"没有核销记录");
    // All records are checked before any is booked. The claim must be approved and still open.
    for (const auto& item : items->children) {
        const ClaimRow* claim = FindClaim(item->GetChildValue("bill_id"));
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), kClaimMoneyDecimals);
        if (claim == nullptr || claim->at("approve_state") != "3" || claim->at("is_closed") == "1")
            return ClaimRefusal(u8"报销单不能核销");
        const INT64 owed = ParseFixedPoint(claim->at("amount"), kClaimMoneyDecimals) -
                           ParseFixedPoint(claim->at("v_amount"), kClaimMoneyDecimals);
        // Paying exactly what is owed is allowed. Claim 9507 owes 520: 200 is accepted and leaves
        // 320, while 520.01 or 0 is refused.
        if (amount <= 0 || amount > owed)
            return ClaimRefusal(u8"核销金额超出未核销金额");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        ClaimRow* claim = FindClaim(item->GetChildValue("bill_id"));
        // Adds to what was written off before, so a claim can be settled in parts. Reaching the
        // full amount does not close it; closing is a request of its own.
        const INT64 done = ParseFixedPoint((*claim)["v_amount"], kClaimMoneyDecimals) +
                           ParseFixedPoint(item->GetChildValue("amount"), kClaimMoneyDecimals);
        (*claim)["v_amount"] = FixedToString(done, kClaimMoneyDecimals);
        ++Claims().writeOffs[(*claim)["id"]];
        AddClaimItem(changed, *claim);
    }
    return reply.ToJson();
}

bool ClaimInvalidatable(const ClaimRow& claim)
{
    return IsClaimantState(claim) && claim.at("is_invalid") != "1";
}

// Voided claims are shut out as well: sample 9506 is in state 0 but cannot be submitted.
bool ClaimSubmittable(const ClaimRow& claim)
{
    return IsClaimantState(claim) && claim.at("is_invalid") != "1" && claim.at("is_closed") != "1";
}

bool ClaimWaiting(const ClaimRow& claim)
{
    return claim.at("approve_state") == "1";
}

// Closing needs approval but not a full write-off.
bool ClaimOpenApproved(const ClaimRow& claim)
{
    return claim.at("approve_state") == "3" && claim.at("is_closed") != "1";
}

bool ClaimClosed(const ClaimRow& claim)
{
    return claim.at("is_closed") == "1";
}

// True when the request names a claim or line the book keeps (or names none, as a list query
// does): the documents of other stand-ins pass by.
bool ClaimBookHolds(const CAPPParamItem& params)
{
    // The first posted item takes precedence over the request's own id, and within it bill_id over
    // id, because a write-off record names its claim by bill_id. Later items are not looked at.
    std::string id = params.GetChildValue("id");
    if (const CAPPParamItem* first = FirstClaimItem(params)) {
        id = first->GetChildValue("bill_id");
        if (id.empty())
            id = first->GetChildValue("id");
    }
    if (id.empty() || FindClaim(id) != nullptr)
        return true;
    for (const auto& [claimId, lines] : Claims().lines)
        for (const ClaimRow& line : lines)
            if (line.at("id") == id)
                return true;
    return false;
}

} // namespace

std::string ClaimBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    // Turns away other requests before the lock is taken. An empty answer means the request is not
    // this book's, which is different from a refusal in JSON.
    if (path.rfind("/api/v1/", 0) != 0 && path != "/api/queryFeeItem")
        return {};
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    // An insert skips the ownership test, since it may post id 0, which the book does not hold.
    if (path != "/api/queryFeeItem" && path != "/api/v1/insertExpense" && !ClaimBookHolds(params))
        return {};
    if (path == "/api/queryFeeItem") {
        const std::string kind = params.GetChildValue("expense_type");
        // Fee items of any other kind are left to others by an empty answer.
        const bool ours = kind == "travel" || kind == "fuel" || kind == "toll" || kind == "repair";
        return ours ? QueryFeeItems(params) : std::string();
    }
    if (path == "/api/v1/queryExpense")
        return QueryClaims(params);
    if (path == "/api/v1/queryExpenseItem")
        return QueryLines(params);
    if (path == "/api/v1/insertExpense")
        return SaveClaim(params, true);
    if (path == "/api/v1/updateExpense")
        return SaveClaim(params, false);
    if (path == "/api/v1/deleteExpense")
        return DeleteClaimsOrLines(params);
    if (path == "/api/v1/invalidExpense")
        return ClaimAction(params, "is_invalid", "1", &ClaimInvalidatable, u8"只能作废未提交的报销单");
    if (path == "/api/v1/submitExpense")
        return ClaimAction(params, "approve_state", "1", &ClaimSubmittable, u8"报销单状态不能提交");
    if (path == "/api/v1/unsubmitExpense")
        return ClaimAction(params, "approve_state", "0", &ClaimWaiting, u8"只能撤回待审批的报销单");
    if (path == "/api/v1/closeExpense")
        return ClaimAction(params, "is_closed", "1", &ClaimOpenApproved, u8"报销单已结清");
    if (path == "/api/v1/uncloseExpense")
        return ClaimAction(params, "is_closed", "0", &ClaimClosed, u8"报销单未结清");
    if (path == "/api/v1/verificationExpense")
        return WriteOffClaim(params);
    return {};
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// book. An unknown id gives an empty row.
ClaimBookRecord ClaimBookRow(const std::string& id)
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    const ClaimRow* claim = FindClaim(id);
    return claim != nullptr ? *claim : ClaimRow{};
}

// With equal titles the claim added first is returned. The title must match in full, as UTF-8.
ClaimBookRecord ClaimBookRowByTitle(const std::string& titleUtf8)
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    for (const ClaimRow& claim : Claims().claims)
        if (claim.at("title") == titleUtf8)
            return claim;
    return {};
}

std::vector<ClaimBookRecord> ClaimBookLines(const std::string& claimId)
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    // Uses find rather than the index operator, so asking about an unknown claim adds no entry to
    // the book.
    const auto found = Claims().lines.find(claimId);
    return found != Claims().lines.end() ? found->second : std::vector<ClaimRow>{};
}

int ClaimBookInserts()
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    return Claims().inserts;
}

int ClaimBookWriteOffs(const std::string& claimId)
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    const auto found = Claims().writeOffs.find(claimId);
    return found != Claims().writeOffs.end() ? found->second : 0;
}

void ClaimBookReset()
{
    const std::lock_guard<std::mutex> lock(g_claimBookLock);
    // Replaces claims, lines, write-off counts and id counters together, so the next inserted
    // claim is 9601 again. Rows already handed out are copies and do not change.
    Claims() = SampleClaims();
}
