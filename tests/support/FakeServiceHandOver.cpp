// The sample branch's waybill money: the demo clerk's waybills of today with the freight paid at
// shipment (cash, WeChat, Alipay, card, fuel card) and their rebates, and five hand-over sheets of
// the last days: two drafts and a waiting sheet of the clerk (one draft he receives himself), a
// waiting sheet of 林芳 that the clerk receives, an invalidated draft and a closed sheet.

#include "tests/support/FakeServiceHandOver.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"

#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <mutex>

namespace
{

using masterbook::Field;
using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

// Name of the list inside a posted sheet that holds its waybills. Whether the node is there at all
// matters on an update: present, it replaces the sheet's waybills; absent, they stay.
constexpr const char* kRelationNode = "RZ_HAND_OVER_RELATE_SHIPPING_ORDER";

// Guards the one book that Book returns. HandOverAnswer and the functions after it take the lock;
// the helpers in this namespace expect it to be held and must not take it again, as the mutex is
// not recursive.
std::mutex g_handOverLock;

// Counts back from the current day, so the samples stay recent whenever they are built. SaveSheet
// and InPeriod cut the text by position and rely on its year, month, day layout.
std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

// How a prepayment is split over the ways of paying. The samples fill it by position, with the
// fuel card before the bank card. Waybill 61007 has 30.00 in cash and 300.00 by Alipay, which
// makes its prepay of 330.00.
struct Paid {
    const char* cash;
    const char* weixin;
    const char* alipay;
    const char* oilCard;
    const char* card;
};

// Builds one waybill row for the sample branch, with fixed values for what the samples share. The
// total fee is written twice, as total_fee and real_total_fee.
Row Waybill(const char* id, const char* number, int daysAgo, const char* time, const char8_t* station,
            const char8_t* consignor, const char8_t* goods, const char* settlement, const char* prepay,
            const char8_t* payment, Paid paid, const char* rebate, const char* totalFee, const char* op,
            const char8_t* opName)
{
    return {{"id", id},
            {"number", number},
            {"accept_date", DaysAgo(daysAgo) + " " + time},
            {"origin_station", Text(u8"杭州")},
            {"dest_station", Text(station)},
            {"consignor_name", Text(consignor)},
            {"goods_name", Text(goods)},
            {"settlement_type", settlement},
            {"prepay", prepay},
            {"prepay_payment_type", Text(payment)},
            {"prepay_cash", paid.cash},
            {"prepay_weixin", paid.weixin},
            {"prepay_alipay", paid.alipay},
            {"prepay_oil_card", paid.oilCard},
            {"prepay_card", paid.card},
            {"rebate", rebate},
            {"is_rebate_paid", "0"},
            {"total_fee", totalFee},
            {"real_total_fee", totalFee},
            {"op", op},
            {"op_name", Text(opName)},
            {"remark", ""},
            {"department_id", "7"},
            {"is_invalid", "0"},
            {"is_closed", "0"}};
}

// The order of the rows matters: the last one is invalidated below, and the first one is the
// pattern that HandOverAddWaybills copies.
Rows SampleWaybills()
{
    const Paid none{"", "", "", "", ""};
    Rows rows = {
        Waybill("61001", "HZ2612170001", 0, "08:10:00", u8"宁波", u8"杭州恒达纺织有限公司", u8"服装", "prepay", "120.00",
                u8"现金", {"120.00", "", "", "", ""}, "5.00", "120.00", "demo", u8"王晓明"),
        Waybill("61002", "HZ2612170002", 0, "09:13:00", u8"温州", u8"宁波海润电器有限公司", u8"家电", "collect", "",
                u8"", none, "", "155.00", "demo", u8"王晓明"),
        Waybill("61003", "HZ2612170003", 0, "09:16:00", u8"上海", u8"绍兴永盛化纤厂", u8"化纤", "monthly", "", u8"",
                none, "", "190.00", "demo", u8"王晓明"),
        Waybill("61004", "HZ2612170004", 0, "09:19:00", u8"南京", u8"义乌小商品城三区", u8"日用品", "prepay", "225.00",
                u8"微信", {"", "225.00", "", "", ""}, "", "225.00", "demo", u8"王晓明"),
        Waybill("61007", "HZ2612170007", 0, "10:28:00", u8"福州", u8"湖州南浔木业", u8"木材", "prepay", "330.00",
                u8"支付宝", {"30.00", "", "300.00", "", ""}, "12.50", "330.00", "demo", u8"王晓明"),
        Waybill("61010", "HZ2612170010", 0, "11:37:00", u8"广州", u8"丽水山茶油公司", u8"食用油", "collect", "", u8"",
                none, "", "435.00", "demo", u8"王晓明"),
        // On the sample sheets below.
        Waybill("61009", "HZ2612170009", 3, "08:34:00", u8"长沙", u8"台州吉利配件", u8"配件", "prepay", "400.00",
                u8"打卡", {"", "", "", "", "400.00"}, "", "400.00", "demo", u8"王晓明"),
        Waybill("61011", "HZ2612170011", 3, "08:40:00", u8"成都", u8"衢州钢铁物资", u8"钢材", "prepay", "470.00",
                u8"油卡", {"270.00", "", "", "200.00", ""}, "20.00", "470.00", "demo", u8"王晓明"),
        Waybill("61005", "HZ2612170005", 2, "08:22:00", u8"苏州", u8"温州正泰电气", u8"电器", "prepay", "260.00",
                u8"现金", {"260.00", "", "", "", ""}, "", "260.00", "linfang", u8"林芳"),
        Waybill("61006", "HZ2612170006", 4, "09:25:00", u8"合肥", u8"嘉兴华联超市", u8"食品", "prepay", "295.00",
                u8"现金", {"295.00", "", "", "", ""}, "8.00", "295.00", "demo", u8"王晓明"),
        Waybill("61012", "HZ2612170012", 9, "09:43:00", u8"北京", u8"舟山海产品加工厂", u8"海产品", "prepay", "505.00",
                u8"现金", {"505.00", "", "", "", ""}, "", "505.00", "demo", u8"王晓明"),
        Waybill("61008", "HZ2612170008", 0, "09:31:00", u8"武汉", u8"金华五金工具厂", u8"工具", "prepay", "365.00",
                u8"现金", {"365.00", "", "", "", ""}, "", "365.00", "demo", u8"王晓明"),
    };
    // An invalidated waybill is handed over by nobody.
    rows.back()["is_invalid"] = "1";
    return rows;
}

// One day serves as start, stop and submit date, also for a draft, and the creation time is on
// that day too.
Row Sheet(const char* id, const char* number, int daysAgo, const char* state, const char* op, const char8_t* opName,
          const char* approver, const char8_t* approverName, const char* amount, const char* rebate,
          const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"number", number},
            {"department_id", "7"},
            {"hand_over_state", state},
            {"start_date", date},
            {"stop_date", date},
            {"submit_date", date},
            {"approval_date", ""},
            {"amount", amount},
            {"total_rebate", rebate},
            {"remark", Text(remark)},
            {"approval_remark", ""},
            {"op", op},
            {"op_name", Text(opName)},
            {"approver", approver},
            {"approval_name", Text(approverName)},
            {"created_time", date + " 17:30:00"},
            {"is_invalid", "0"}};
}

Rows SampleSheets()
{
    Rows rows = {
        Sheet("7101", "JZ2612260001", 3, "draft", "demo", u8"王晓明", "zhangkj", u8"张会计", "870.00", "20.00",
              u8"周五现付运费"),
        Sheet("7102", "JZ2612270002", 2, "waiting", "linfang", u8"林芳", "demo", u8"王晓明", "260.00", "0.00",
              u8"苏州线现付"),
        Sheet("7103", "JZ2612250003", 4, "waiting", "demo", u8"王晓明", "zhangkj", u8"张会计", "295.00", "8.00",
              u8"合肥线现付"),
        Sheet("7104", "JZ2612240004", 5, "draft", "demo", u8"王晓明", "zhangkj", u8"张会计", "0.00", "0.00",
              u8"重复建单，作废"),
        Sheet("7105", "JZ2612200005", 9, "done", "demo", u8"王晓明", "zhangkj", u8"张会计", "505.00", "0.00",
              u8"已结账"),
        Sheet("7106", "JZ2612280006", 1, "draft", "demo", u8"王晓明", "demo", u8"王晓明", "0.00", "0.00",
              u8"月底回扣结算"),
    };
    // Picked by position: index 3 is sheet 7104 and index 4 is sheet 7105, so a sheet inserted
    // before them shifts both lines.
    rows[3]["is_invalid"] = "1";
    // Closed one day after it was submitted, nine days ago.
    rows[4]["approval_date"] = DaysAgo(8);
    return rows;
}

// Links one waybill to one sheet under an id of its own. Invalidating a sheet leaves its links in
// place, so a waybill can be linked to a dead sheet and a live one at once.
struct Relation {
    std::string id;
    std::string sheetId;
    std::string waybillId;
};

// Waybill 61010 hangs on the invalidated sheet 7104 and therefore still counts as not handed over.
// Sheet 7106 has no waybills, which fits its amount of 0.00.
std::vector<Relation> SampleRelations()
{
    return {{"7201", "7101", "61009"}, {"7202", "7101", "61011"}, {"7203", "7102", "61005"},
            {"7204", "7103", "61006"}, {"7205", "7104", "61010"}, {"7206", "7105", "61012"}};
}

// The whole state of the hand-over side. The member initialisers load the samples, so a
// default-made book is a fresh start.
struct HandOverBook {
    Rows waybills = SampleWaybills();
    Rows sheets = SampleSheets();
    std::vector<Relation> relations = SampleRelations();
    // Counts accepted changes under the request path, a bar and the sheet id, or "new" for an
    // insert. Refused requests are not counted.
    std::map<std::string, int> bookings;
    // The counters start above the sample ids, so new sheets and relations do not collide with
    // them.
    int nextSheet = 7301;
    int nextRelation = 7401;
};

// Built on first use, which is when the sample dates are worked out; they stay as they are until
// the book is reset.
HandOverBook& Book()
{
    static HandOverBook book;
    return book;
}

// The pointer goes into the given rows and is good only until rows are added to or removed from
// them. Null when the id is not found.
Row* FindRow(Rows& rows, const std::string& id)
{
    return masterbook::Find(rows, id);
}

// A closed sheet is still live, so its waybills stay handed over; only invalidating a sheet frees
// them.
bool Live(const Row& sheet)
{
    return Field(sheet, "is_invalid") != "1";
}

// The live sheet that covers the waybill, other than the one named; empty when none.
std::string SheetOf(const HandOverBook& book, const std::string& waybillId, const std::string& except)
{
    // Naming the sheet being saved in except lets it keep its own waybills: saving 7101 again with
    // 61009 finds no other sheet. An empty except leaves out no sheet.
    for (const Relation& relation : book.relations) {
        if (relation.waybillId != waybillId || relation.sheetId == except)
            continue;
        for (const Row& sheet : book.sheets)
            if (Field(sheet, "id") == relation.sheetId && Live(sheet))
                return relation.sheetId;
    }
    return {};
}

// Both ends are included and an empty end is open. The dates are compared as text, which gives the
// right order because the year comes first; cutting to ten characters drops the time, so a waybill
// accepted at 08:10 on the stop day is still inside.
bool InPeriod(const std::string& date, const CAPPParamItem& params)
{
    const std::string day = date.substr(0, 10);
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

// Compares the parsed amount and not the text, so "0.00" does not count as prepaid.
bool Prepaid(const Row& waybill)
{
    return ParseFixedPoint(Field(waybill, "prepay"), 2) > 0;
}

// With the samples and op "demo", 61001, 61002, 61003, 61004, 61007 and 61010 qualify; only_prepay
// leaves 61001, 61004 and 61007. Waybill 61009 is out because sheet 7101 covers it, and 61008
// because it is invalid.
std::string WaybillsToHandOver(HandOverBook& book, const CAPPParamItem& params)
{
    const std::string op = params.GetChildValue("op");
    const bool onlyPrepay = params.GetChildValue("only_prepay") == "1";
    return masterbook::Query(book.waybills, params, [&](const Row& waybill) {
        return Field(waybill, "is_invalid") != "1" && (op.empty() || Field(waybill, "op") == op) &&
               SheetOf(book, Field(waybill, "id"), std::string()).empty() && (!onlyPrepay || Prepaid(waybill)) &&
               InPeriod(Field(waybill, "accept_date"), params);
    });
}

// The sheet's waybills as its relation rows: the relation's own id, the waybill's as
// "shipping_order_id", and the waybill's fields.
std::string WaybillsOfSheet(HandOverBook& book, const CAPPParamItem& params)
{
    const std::string sheetId = params.GetChildValue("hand_over_id");
    Rows rows;
    int seq = 0;
    for (const Relation& relation : book.relations) {
        if (relation.sheetId != sheetId)
            continue;
        // A relation whose waybill is not in the book is passed over and uses up no sequence
        // number.
        const Row* waybill = FindRow(book.waybills, relation.waybillId);
        if (waybill == nullptr)
            continue;
        // Works on a copy, since the id is replaced by the relation's and the waybill in the book
        // must keep its own.
        Row row = *waybill;
        row["id"] = relation.id;
        row["shipping_order_id"] = relation.waybillId;
        row["hand_over_id"] = sheetId;
        row["iseq"] = std::to_string(++seq);
        rows.push_back(row);
    }
    // The rows are already chosen, so the test lets them all through; the call is made for its
    // reply.
    return masterbook::Query(rows, params, [](const Row&) { return true; });
}

// An id decides alone and the other filters are ignored. Without one, the period is tested against
// the submit date. Invalidated sheets are not filtered out in either case.
std::string QuerySheets(HandOverBook& book, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    return masterbook::Query(book.sheets, params, [&](const Row& sheet) {
        if (!id.empty())
            return Field(sheet, "id") == id;
        return InPeriod(Field(sheet, "submit_date"), params) && masterbook::Matches(sheet, params, "number", false) &&
               masterbook::Matches(sheet, params, "op_name", false) &&
               masterbook::Matches(sheet, params, "hand_over_state");
    });
}

// The answer to a successful save or change of state: the one sheet as it now stands in the book.
std::string Reply(const Row& sheet)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    masterbook::AddRow(*reply.AddArray("items"), sheet);
    return reply.ToJson();
}

// The relation node of a save checked against the book: every "id" must be a relation of this
// sheet and every waybill the user's own, valid and on no other live sheet. The accepted rows in
// their order, or the refusal's reply in refusal.
std::vector<Relation> CheckRelations(HandOverBook& book, const CAPPParamItem& sent, const std::string& sheetId,
                                     const std::string& user, std::string& refusal)
{
    // Reads the book without changing it. An empty result can also mean a sheet without waybills,
    // so the caller has to look at refusal to tell success from failure.
    std::vector<Relation> accepted;
    const CAPPParamItem* node = sent.FindChild(kRelationNode);
    if (node == nullptr)
        return accepted;
    for (const auto& item : node->children) {
        const std::string relationId = item->GetChildValue("id");
        std::string waybillId = item->GetChildValue("shipping_order_id");
        // A relation id is valid only on the sheet that owns it. For a new sheet sheetId is empty,
        // so a sent relation id is refused.
        if (!relationId.empty()) {
            const auto own = std::find_if(book.relations.begin(), book.relations.end(), [&](const Relation& r) {
                return r.id == relationId && !sheetId.empty() && r.sheetId == sheetId;
            });
            if (own == book.relations.end()) {
                refusal = masterbook::Refusal("409", u8"交账明细不属于该交账单，不能保存！");
                return {};
            }
            // An existing relation may be sent by its id alone: 7201 on sheet 7101 stands for
            // waybill 61009. If a waybill is sent with it, the two have to agree.
            if (waybillId.empty())
                waybillId = own->waybillId;
            if (own->waybillId != waybillId) {
                refusal = masterbook::Refusal("409", u8"交账明细与运单不符，不能保存！");
                return {};
            }
        }
        // Applies to waybills already on the sheet as well as to new ones, so a kept relation is
        // refused too once its waybill is invalid.
        const Row* waybill = FindRow(book.waybills, waybillId);
        if (waybill == nullptr || Field(*waybill, "is_invalid") == "1" || Field(*waybill, "op") != user) {
            refusal = masterbook::Refusal("409", u8"运单不存在或不是本人的运单，不能交账！");
            return {};
        }
        if (!SheetOf(book, waybillId, sheetId).empty()) {
            refusal = masterbook::Refusal("409", u8"运单已经交账，不能重复交账！");
            return {};
        }
        // For a new sheet the sheet id is still empty here, and a new relation has no id yet;
        // SaveSheet fills in both.
        accepted.push_back({relationId, sheetId, waybillId});
    }
    return accepted;
}

// A request is acted on for its first record only; null when it carries none.
const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    return items != nullptr ? items->children.front().get() : nullptr;
}

// Inserts and updates share this path. The checks all come before the first write, so a refused
// save leaves the sheet, its relations and the counters as they were.
std::string SaveSheet(HandOverBook& book, const std::string& path, const CAPPParamItem& params,
                      const std::string& user)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr)
        return R"({"code":"400","msg":"no record"})";
    const bool insert = path == "/api/insertRZHandOver";
    const std::string id = sent->GetChildValue("id");
    // An id sent with an insert is not looked up, because a new sheet gets its id from the book.
    Row* sheet = insert ? nullptr : FindRow(book.sheets, id);
    if (!insert && sheet == nullptr)
        return masterbook::Refusal("404", u8"交账单不存在！");
    // Sheet 7102 is refused here for the demo user on two counts: it is waiting, and its clerk is
    // linfang.
    if (sheet != nullptr && (Field(*sheet, "hand_over_state") != "draft" || !Live(*sheet) ||
                             Field(*sheet, "op") != user))
        return masterbook::Refusal("403", u8"只有制单人可以修改草稿状态的交账单！");
    std::string refusal;
    const std::vector<Relation> accepted = CheckRelations(book, *sent, insert ? std::string() : id, user, refusal);
    if (!refusal.empty())
        return refusal;
    if (insert) {
        book.sheets.push_back({});
        // Taken after the new row is in place, because growing the list may move the rows and
        // leave older pointers invalid.
        sheet = &book.sheets.back();
        // The number is made of JZ, two digits each for year, month and day, 00, and the id
        // without its first digit, so sheet 7301 gets a number ending in 00301.
        const std::string today = DaysAgo(0);
        (*sheet)["id"] = std::to_string(book.nextSheet++);
        (*sheet)["number"] = "JZ" + today.substr(2, 2) + today.substr(5, 2) + today.substr(8, 2) + "00" +
                             (*sheet)["id"].substr(1);
        (*sheet)["op"] = user;
        (*sheet)["created_time"] = today + " 18:00:00";
        (*sheet)["is_invalid"] = "0";
    }
    // The id and number of the book are kept whatever the request says, and nested nodes such as
    // the waybill list are skipped. The state is set after this loop, so a save cannot move a
    // sheet out of draft.
    for (const auto& field : sent->children)
        if (field->name != "id" && field->name != "number" && field->children.empty())
            (*sheet)[field->name] = field->value;
    (*sheet)["hand_over_state"] = "draft";
    const std::string sheetId = (*sheet)["id"];
    ++book.bookings[path + "|" + (insert ? std::string("new") : sheetId)];
    // The node is the sheet's whole set of waybills; a save without it leaves them as they are.
    if (sent->FindChild(kRelationNode) != nullptr || insert) {
        // The old links are removed and the accepted ones added in the order sent, which becomes
        // the order of the sheet's waybills. A waybill missing from the list is thereby free for
        // another sheet.
        std::erase_if(book.relations, [&](const Relation& r) { return r.sheetId == sheetId; });
        for (Relation relation : accepted) {
            relation.sheetId = sheetId;
            // Relations that came with an id keep it; new ones get the next number.
            if (relation.id.empty())
                relation.id = std::to_string(book.nextRelation++);
            book.relations.push_back(relation);
        }
    }
    return Reply(*sheet);
}

// 交账, 取消交账, 结账, 作废: each only from its states and by its user.
std::string ChangeState(HandOverBook& book, const std::string& path, const CAPPParamItem& params,
                        const std::string& user)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr)
        return R"({"code":"400","msg":"no record"})";
    Row* sheet = FindRow(book.sheets, sent->GetChildValue("id"));
    if (sheet == nullptr)
        return masterbook::Refusal("404", u8"交账单不存在！");
    Row& row = *sheet;
    const std::string state = Field(row, "hand_over_state");
    // The clerk who made the sheet submits, withdraws and invalidates it; the receiver closes it.
    // On sheet 7106 demo is both, so one user can take it through to the end.
    const bool clerk = Field(row, "op") == user;
    const bool receiver = Field(row, "approver") == user;
    // Tested before the path is looked at, so no step is open to an invalidated sheet, and
    // invalidating it twice is refused.
    if (!Live(row))
        return masterbook::Refusal("403", u8"交账单已作废！");
    if (path == "/api/submitRZHandOver") {
        if (state != "draft" || !clerk)
            return masterbook::Refusal("403", u8"只有制单人可以提交草稿状态的交账单！");
        row["hand_over_state"] = "waiting";
        // The submit date moves to today, and with it the period under which QuerySheets finds the
        // sheet. Withdrawing the sheet leaves this date alone.
        row["submit_date"] = DaysAgo(0);
    } else if (path == "/api/unsubmitRZHandOver") {
        if (state != "waiting" || !clerk)
            return masterbook::Refusal("403", u8"只有制单人可以取消待结账的交账单！");
        row["hand_over_state"] = "draft";
    } else if (path == "/api/closeRZHandOver") {
        // Among the waiting samples demo can close 7102, where he is the receiver, but not 7103,
        // which goes to zhangkj.
        if (state != "waiting" || !receiver)
            return masterbook::Refusal("403", u8"只有收账人可以结账待结账的交账单！");
        row["hand_over_state"] = "done";
        row["approval_date"] = DaysAgo(0);
        // The test is for presence, not for content: a field sent empty clears the stored value, a
        // field not sent leaves it alone.
        for (const char* field : {"accounting_voucher", "is_prepay_closed", "prepay_closed_remark",
                                  "prepay_closed_date", "account_set_id", "op_time"})
            if (sent->FindChild(field) != nullptr)
                row[field] = sent->GetChildValue(field);
        // The receiver's remark goes into a field of its own, so the clerk's remark on the sheet
        // survives the closing.
        if (sent->FindChild("remark") != nullptr)
            row["approval_remark"] = sent->GetChildValue("remark");
    } else {
        // HandOverAnswer sends four paths here, so what remains is the invalidation. A closed
        // sheet is refused; for a draft or waiting one the flag is enough to free its waybills, as
        // SheetOf passes over dead sheets.
        if ((state != "draft" && state != "waiting") || !clerk)
            return masterbook::Refusal("403", u8"只有制单人可以作废未结账的交账单！");
        row["is_invalid"] = "1";
    }
    // The refusals return earlier, so only completed steps are counted.
    ++book.bookings[path + "|" + Field(row, "id")];
    return Reply(row);
}

std::string DeleteSheets(HandOverBook& book, const CAPPParamItem& params)
{
    const std::string reply = masterbook::Remove(book.sheets, params, [](const Row& sheet) { return !Live(sheet); });
    // Looks for relations whose sheet is gone from the book, not for the ids in the request, so a
    // sheet that was not deleted keeps its waybills.
    std::erase_if(book.relations, [&](const Relation& r) { return FindRow(book.sheets, r.sheetId) == nullptr; });
    return reply;
}

// The accounts that may receive the money, for the sheet's 收账人.
std::string Receivers(const CAPPParamItem& params)
{
    // The branch's accounts of the employee book, the demo account's clerk, who receives the
    // sample sheets, and the branch's accountant.
    Rows rows;
    CAPPParamItem book;
    const std::string text = FakeService::FixtureText("api_queryEmployee.json");
    (void)ParseJsonText(&book, text.c_str(), static_cast<int>(text.size()));
    // If the fixture yields no items, the list still holds the two fixed rows below.
    if (const CAPPParamItem* items = book.FindChild("items"))
        for (const auto& item : items->children) {
            Row row;
            for (const auto& field : item->children)
                row[field->name] = field->value;
            // An employee without an account name cannot be chosen as receiver, since a sheet
            // stores the receiver by username.
            if (!row["username"].empty())
                rows.push_back(row);
        }
    // The usernames demo and zhangkj are the approvers used on the sample sheets, so each sample's
    // receiver can be found in this list.
    rows.push_back({{"id", "5201"}, {"name", Text(u8"王晓明")}, {"username", "demo"}, {"position", "clerk"},
                    {"department_id", "7"}});
    rows.push_back({{"id", "5202"}, {"name", Text(u8"张会计")}, {"username", "zhangkj"}, {"position", "clerk"},
                    {"department_id", "7"}});
    return masterbook::Query(rows, params, [](const Row&) { return true; });
}

} // namespace

// First decides whether the request belongs here and returns an empty string if not, then runs the
// handler for the path on the locked book.
std::string HandOverAnswer(const FakeCall& call, const CAPPParamItem& params)
{
    const std::string& path = call.path;
    // The waybill list path is shared with other callers, and the query type tells them apart; the
    // goods picker takes the same path with "fee" and "fee|order".
    const bool waybillQuery = path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee|hand_over";
    // The receivers of the sample sheets' branch, as the sheet's receiver box asks for them (a
    // hundred at once, no position); the employee pickers' pages stay the employee book's.
    const bool receivers = path == "/api/queryEmployee" && params.GetChildValue("rz_query_type") == "account" &&
                           params.GetChildValue("department_id") == "7" && params.GetChildValue("rows") == "100" &&
                           params.GetChildValue("position").empty();
    if (!waybillQuery && !receivers && path.find("RZHandOver") == std::string::npos)
        return {};
    // Answered before the lock is taken, as the receivers come from the fixture and not from the
    // book.
    if (receivers)
        return Receivers(params);
    // The sample accounts share their password, so the signature names no one user: the clerk of
    // these sheets is the demo account, which every trial logs in with.
    const std::string user = "demo";
    // Held until the reply is built, so the checks and writes of one request are not mixed with
    // those of another.
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    HandOverBook& book = Book();
    if (waybillQuery)
        return WaybillsToHandOver(book, params);
    if (path == "/api/queryRZHandOverShippingOrder")
        return WaybillsOfSheet(book, params);
    if (path == "/api/queryRZHandOver")
        return QuerySheets(book, params);
    if (path == "/api/insertRZHandOver" || path == "/api/updateRZHandOver")
        return SaveSheet(book, path, params, user);
    if (path == "/api/submitRZHandOver" || path == "/api/unsubmitRZHandOver" || path == "/api/closeRZHandOver" ||
        path == "/api/invalidRZHandOver")
        return ChangeState(book, path, params, user);
    if (path == "/api/deleteRZHandOver")
        return DeleteSheets(book, params);
    // A path that contains RZHandOver but matches none of the requests above is left unanswered.
    return {};
}

// Puts back the samples and starts the id counters and the booking counts again, with the sample
// dates worked out anew.
void HandOverBookReset()
{
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    Book() = HandOverBook{};
}

// Returns a copy made while the lock is held, so the caller can read it while requests go on
// changing the book.
std::vector<HandOverRow> HandOverSheets()
{
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    return Book().sheets;
}

// Numbers the relations from 1 in stored order, as WaybillsOfSheet does, but takes them straight
// from the links without looking up the waybills.
std::vector<HandOverRow> HandOverRelations(const std::string& sheetId)
{
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    std::vector<HandOverRow> rows;
    int seq = 0;
    for (const Relation& relation : Book().relations)
        if (relation.sheetId == sheetId)
            rows.push_back({{"id", relation.id}, {"shipping_order_id", relation.waybillId},
                            {"iseq", std::to_string(++seq)}});
    return rows;
}

// A sheet created once and submitted gives two entries of 1: one for the insert path with "new",
// one for the submit path with the sheet's id.
std::map<std::string, int> HandOverBookings()
{
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    return Book().bookings;
}

// Adds waybills that are free to be handed over by the demo clerk, for when a list needs more rows
// than the samples give.
void HandOverAddWaybills(int count, const std::string& prepay)
{
    const std::lock_guard<std::mutex> lock(g_handOverLock);
    HandOverBook& book = Book();
    for (int n = 0; n < count; ++n) {
        const std::string id = std::to_string(70001 + n);
        // A copy of the first sample, which is valid, of today and on no sheet. It is taken by
        // value because adding to the list may move its rows.
        Row row = book.waybills.front();
        row["id"] = id;
        // Pads the running number to five digits: the first waybill ends in 00001, the twelfth in
        // 00012. The limit of 5 keeps the unsigned subtraction from going below zero for longer
        // numbers.
        row["number"] = "HZ26122" + std::string(5 - std::min<size_t>(5, std::to_string(n + 1).size()), '0') +
                        std::to_string(n + 1);
        row["prepay"] = prepay;
        // The sample was paid wholly in cash, so the cash part follows the prepayment to keep the
        // split equal to it.
        row["prepay_cash"] = prepay;
        row["rebate"] = "";
        book.waybills.push_back(row);
    }
}
