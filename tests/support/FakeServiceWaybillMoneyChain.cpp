// The waybill money hand-over on the record store. A new 交账单 gathers the clerk's waybills the
// store holds (accepted in the sheet's period, not voided, on no live sheet; 只选现付: with freight
// paid at shipment); a save names its waybills as rows, each row id the sheet's own; 交账 hands a
// draft over, 取消交账 takes it back, 结账 closes it for its receiver, 作废 voids a sheet not closed
// and 删除 removes voided sheets with their rows. The steps are data (kSheetSteps); a step for a
// sheet the store does not hold is refused 404, a sheet without its receiver 400, a step from a
// state it does not leave (or of a voided sheet) 409, a step by someone not the sheet's clerk or
// receiver 403.
//
// Rules chosen where the program does not say:
// - the stand-in's 开单 stamps no clerk on a waybill, so a waybill that names no clerk ("op") is
//   the clerk's who asks; the sample waybills name theirs;
// - a hand-over covers the branch's waybills whatever department the request names (the samples
//   of the waybill list belong to another department than the hand-over's branch);
// - a sheet's rows are its whole set: a save that sends them replaces the rows it held.

#include "tests/support/FakeServiceWaybillMoneyChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

const StoreTable kWaybillMoneySheetRecords = {"rz_hand_over",    "交账单", nullptr,      "number", "JZ",
                                              "hand_over_state", "draft",  {"approver"}, 7301};

const StoreTable kWaybillMoneyLineRecords = {
    "rz_hand_over_relate_shipping_order",  "交账明细", nullptr, nullptr, "", nullptr, nullptr,
    {"hand_over_id", "shipping_order_id"}, 7401};

namespace
{

using Record = FakeRecordStore::Record;
using namespace store_replies;
using Row = FakeRecordStore::Record;
using Rows = std::vector<Row>;
using master_store::Utf8;

constexpr const char* kRelationNode = "RZ_HAND_OVER_RELATE_SHIPPING_ORDER";

// Who may take a step: the sheet's clerk or its receiver.
enum class Actor { Clerk, Receiver };

struct SheetStep {
    StoreStep step;
    Actor actor;
};

const std::vector<SheetStep> kSheetSteps = {
    {{"/api/submitRZHandOver", &kWaybillMoneySheetRecords, {"draft"}, "waiting", {{"submit_date", "$today"}}},
     Actor::Clerk},
    {{"/api/unsubmitRZHandOver", &kWaybillMoneySheetRecords, {"waiting"}, "draft"}, Actor::Clerk},
    {{"/api/closeRZHandOver",
      &kWaybillMoneySheetRecords,
      {"waiting"},
      "done",
      {{"approval_date", "$today"},
       {"accounting_voucher", "$sent:accounting_voucher"},
       {"is_prepay_closed", "$sent:is_prepay_closed"},
       {"prepay_closed_remark", "$sent:prepay_closed_remark"},
       {"prepay_closed_date", "$sent:prepay_closed_date"},
       {"account_set_id", "$sent:account_set_id"},
       {"op_time", "$sent:op_time"},
       {"approval_remark", "$sent:remark"}}},
     Actor::Receiver},
    {{"/api/invalidRZHandOver",
      &kWaybillMoneySheetRecords,
      {"draft", "waiting"},
      nullptr,
      {{"is_invalid", "1"}}},
     Actor::Clerk},
};

// The money the sample clerks took at shipment on the sample waybills: by cash, WeChat, Alipay,
// fuel card and card, and the rebates owed on them.
struct SampleMoney {
    const char* id;
    const char* op;
    const char8_t* opName;
    const char8_t* payment;
    const char* cash;
    const char* weixin;
    const char* alipay;
    const char* oilCard;
    const char* card;
    const char* rebate;
};

const SampleMoney kSampleMoney[] = {
    {"61001", "demo", u8"王晓明", u8"现金", "120.00", "", "", "", "", "5.00"},
    {"61002", "demo", u8"王晓明", u8"", "", "", "", "", "", ""},
    {"61003", "demo", u8"王晓明", u8"", "", "", "", "", "", ""},
    {"61004", "demo", u8"王晓明", u8"微信", "", "225.00", "", "", "", ""},
    {"61005", "linfang", u8"林芳", u8"现金", "260.00", "", "", "", "", ""},
    {"61006", "demo", u8"王晓明", u8"", "", "", "", "", "", "8.00"},
    {"61007", "demo", u8"王晓明", u8"支付宝", "30.00", "", "300.00", "", "", "12.50"},
    {"61008", "demo", u8"王晓明", u8"", "", "", "", "", "", ""},
    {"61009", "demo", u8"王晓明", u8"打卡", "", "", "", "", "400.00", ""},
    {"61010", "demo", u8"王晓明", u8"", "", "", "", "", "", ""},
    {"61011", "demo", u8"王晓明", u8"油卡", "270.00", "", "", "200.00", "", "20.00"},
    {"61012", "demo", u8"王晓明", u8"", "", "", "", "", "", ""},
};

// The clerk's waybills of the day in the trials of the hand-over.
const char* const kTodaysSampleWaybills[] = {"61001", "61002", "61003", "61004", "61007", "61010"};

Row Sheet(const char* id, const char* number, int daysAgo, const char* state, const char* op,
          const char8_t* opName, const char* approver, const char8_t* approverName, const char* amount,
          const char* rebate, const char8_t* remark)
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
            {"remark", Utf8(remark)},
            {"approval_remark", ""},
            {"op", op},
            {"op_name", Utf8(opName)},
            {"approver", approver},
            {"approval_name", Utf8(approverName)},
            {"created_time", date + " 17:30:00"},
            {"is_invalid", "0"}};
}

Rows SampleSheets()
{
    Rows rows = {
        Sheet("7101", "JZ2612260001", 3, "draft", "demo", u8"王晓明", "zhangkj", u8"张会计", "870.00",
              "20.00", u8"周五现付运费"),
        Sheet("7102", "JZ2612270002", 2, "waiting", "linfang", u8"林芳", "demo", u8"王晓明", "260.00", "0.00",
              u8"苏州线现付"),
        Sheet("7103", "JZ2612250003", 4, "waiting", "demo", u8"王晓明", "zhangkj", u8"张会计", "295.00",
              "8.00", u8"合肥线现付"),
        Sheet("7104", "JZ2612240004", 5, "draft", "demo", u8"王晓明", "zhangkj", u8"张会计", "0.00", "0.00",
              u8"重复建单，作废"),
        Sheet("7105", "JZ2612200005", 9, "done", "demo", u8"王晓明", "zhangkj", u8"张会计", "505.00", "0.00",
              u8"已结账"),
        Sheet("7106", "JZ2612280006", 1, "draft", "demo", u8"王晓明", "demo", u8"王晓明", "0.00", "0.00",
              u8"月底回扣结算"),
    };
    rows[3]["is_invalid"] = "1";
    rows[4]["approval_date"] = DaysAgo(8);
    return rows;
}

// The sample sheets' rows: two waybills on the clerk's draft, one on each waiting sheet, one on
// the voided draft and one on the closed sheet.
Rows SampleMoneyLines()
{
    const struct {
        const char* id;
        const char* sheet;
        const char* waybill;
        const char* seq;
    } lines[] = {{"7201", "7101", "61009", "1"}, {"7202", "7101", "61011", "2"},
                 {"7203", "7102", "61005", "1"}, {"7204", "7103", "61006", "1"},
                 {"7205", "7104", "61010", "1"}, {"7206", "7105", "61012", "1"}};
    Rows rows;
    for (const auto& line : lines)
        rows.push_back({{"id", line.id},
                        {"hand_over_id", line.sheet},
                        {"shipping_order_id", line.waybill},
                        {"iseq", line.seq}});
    return rows;
}

bool Live(const Record& sheet)
{
    return Field(sheet, "is_invalid") != "1";
}

std::vector<Record> SheetLinesOf(FakeRecordStore& store, const std::string& sheetId)
{
    return store.Query(kWaybillMoneyLineRecords, {{"hand_over_id", {sheetId}}});
}

// The waybill ids on live sheets other than the one named, each with its sheet.
std::map<std::string, std::string> WaybillsOnLiveSheets(FakeRecordStore& store, const std::string& except)
{
    std::set<std::string> live;
    for (const Record& sheet : store.Query(kWaybillMoneySheetRecords, {}))
        if (Live(sheet) && Field(sheet, "id") != except)
            live.insert(Field(sheet, "id"));
    std::map<std::string, std::string> taken;
    for (const Record& line : store.Query(kWaybillMoneyLineRecords, {}))
        if (live.count(Field(line, "hand_over_id")) != 0)
            taken[Field(line, "shipping_order_id")] = Field(line, "hand_over_id");
    return taken;
}

bool InPeriod(const std::string& date, const CAPPParamItem& params)
{
    const std::string day = date.substr(0, 10);
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

bool IsClerks(const Record& waybill, const std::string& user)
{
    const std::string op = Field(waybill, "op");
    return op.empty() || op == user;
}

std::string WaybillsToHandOver(FakeRecordStore& store, const CAPPParamItem& params, const std::string& user)
{
    const std::string op = params.GetChildValue("op");
    const bool onlyPrepay = params.GetChildValue("only_prepay") == "1";
    const std::map<std::string, std::string> taken = WaybillsOnLiveSheets(store, std::string());
    // The filter reads only the fields it tests; the whole waybills are read for the page asked
    // (the sheet pages through thousands).
    std::vector<Record> offered;
    for (const Record& waybill : store.Query(kWaybillRecords, {{"is_invalid", {"", "0"}}}, 0, 0, nullptr,
                                             {"id", "op", "prepay", "accept_date"}))
        if (IsClerks(waybill, op.empty() ? user : op) && taken.count(Field(waybill, "id")) == 0 &&
            (!onlyPrepay || ParseFixedPoint(Field(waybill, "prepay"), 2) > 0) &&
            InPeriod(Field(waybill, "accept_date"), params))
            offered.push_back(waybill);
    const auto [offset, count] = PageOf(params);
    for (int n = offset; n < static_cast<int>(offered.size()) && n < offset + count; ++n)
        if (std::optional<Record> whole =
                store.Find(kWaybillRecords, Field(offered[static_cast<size_t>(n)], "id")))
            offered[static_cast<size_t>(n)] = std::move(*whole);
    return ListOf(store, offered, params);
}

// The sheet's rows with their waybills' fields: the row's own id, the waybill's as
// "shipping_order_id".
std::string WaybillsOfSheet(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    for (const Record& line : SheetLinesOf(store, params.GetChildValue("hand_over_id"))) {
        const std::optional<Record> waybill = store.Find(kWaybillRecords, Field(line, "shipping_order_id"));
        if (!waybill)
            continue;
        Record row = *waybill;
        for (const auto& [field, value] : line)
            row[field] = value;
        rows.push_back(row);
    }
    return ListOf(store, rows, params);
}

std::string QueryMoneySheets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    std::vector<Record> listed;
    for (const Record& sheet : store.Query(kWaybillMoneySheetRecords, {}))
        if (id.empty()
                ? InPeriod(Field(sheet, "submit_date"), params) && Matches(sheet, params, "number", false) &&
                      Matches(sheet, params, "op_name", false) && Matches(sheet, params, "hand_over_state")
                : Field(sheet, "id") == id)
            listed.push_back(sheet);
    return ListOf(store, listed, params);
}

// The rows of a save checked against the store: every row id must be a row of this sheet, every
// waybill one the store holds, the user's own, not voided and on no other live sheet. The
// accepted rows in their order, or the refusal.
std::vector<Record> CheckLines(FakeRecordStore& store, const CAPPParamItem& sent, const std::string& sheetId,
                               const std::string& user, std::string& refusal)
{
    std::vector<Record> accepted;
    const CAPPParamItem* node = sent.FindChild(kRelationNode);
    if (node == nullptr)
        return accepted;
    const std::map<std::string, std::string> taken = WaybillsOnLiveSheets(store, sheetId);
    std::set<std::string> named;
    for (const auto& item : node->children) {
        const std::string lineId = item->GetChildValue("id");
        std::string waybillId = item->GetChildValue("shipping_order_id");
        if (!lineId.empty()) {
            const std::optional<Record> own = store.Find(kWaybillMoneyLineRecords, lineId);
            if (!own || sheetId.empty() || Field(*own, "hand_over_id") != sheetId) {
                refusal = FakeRecordStore::Refusal("409", Utf8(u8"交账明细不属于该交账单，不能保存！"));
                return {};
            }
            if (waybillId.empty())
                waybillId = Field(*own, "shipping_order_id");
            if (Field(*own, "shipping_order_id") != waybillId) {
                refusal = FakeRecordStore::Refusal("409", Utf8(u8"交账明细与运单不符，不能保存！"));
                return {};
            }
        }
        if (waybillId.empty()) {
            refusal = FakeRecordStore::MissingField(kWaybillMoneyLineRecords, "shipping_order_id");
            return {};
        }
        const std::optional<Record> waybill = store.Find(kWaybillRecords, waybillId);
        if (!waybill) {
            refusal = FakeRecordStore::UnknownRecord(kWaybillRecords, waybillId);
            return {};
        }
        if (Field(*waybill, "is_invalid") == "1" || !IsClerks(*waybill, user)) {
            refusal = FakeRecordStore::Refusal("409", Utf8(u8"运单不存在或不是本人的运单，不能交账！"));
            return {};
        }
        if (taken.count(waybillId) != 0 || !named.insert(waybillId).second) {
            refusal = FakeRecordStore::Refusal("409", Utf8(u8"运单已经交账，不能重复交账！"));
            return {};
        }
        accepted.push_back({{"id", lineId}, {"shipping_order_id", waybillId}});
    }
    return accepted;
}

// The sheet's rows become the accepted ones, in their order; a row keeps its id.
void StoreLines(FakeRecordStore& store, const std::string& sheetId, const std::vector<Record>& accepted)
{
    for (const Record& line : SheetLinesOf(store, sheetId))
        (void)store.Remove(kWaybillMoneyLineRecords, Field(line, "id"));
    int seq = 0;
    for (const Record& line : accepted) {
        CAPPParamItem row;
        if (!Field(line, "id").empty())
            row.AddChild("id", Field(line, "id"));
        row.AddChild("hand_over_id", sheetId);
        row.AddChild("shipping_order_id", Field(line, "shipping_order_id"));
        row.AddChild("iseq", std::to_string(++seq));
        if (Field(line, "id").empty())
            (void)store.Insert(kWaybillMoneyLineRecords, row);
        else
            (void)store.Adopt(kWaybillMoneyLineRecords, row);
    }
}

// The header fields of a save: the sent values, but never the id, number or state the service keeps.
Record HeaderOf(const CAPPParamItem& sent)
{
    Record header;
    for (const auto& field : sent.children)
        if (field->children.empty() && field->type != "array" && field->type != "object" &&
            field->name != "id" && field->name != "number" && field->name != "hand_over_state")
            header[field->name] = field->value;
    return header;
}

std::string SaveSheet(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params,
                      const std::string& user)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kWaybillMoneySheetRecords, "items");
    const bool insert = path == "/api/insertRZHandOver";
    const std::string id = insert ? std::string() : sent->GetChildValue("id");
    if (!insert) {
        const std::optional<Record> held = store.Find(kWaybillMoneySheetRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kWaybillMoneySheetRecords, id);
        if (Field(*held, "hand_over_state") != "draft" || !Live(*held))
            return FakeRecordStore::OutOfOrder(kWaybillMoneySheetRecords, Field(*held, "number"));
        if (Field(*held, "op") != user)
            return FakeRecordStore::Refusal("403", Utf8(u8"只有制单人可以修改草稿状态的交账单！"));
    }
    std::string refusal;
    const std::vector<Record> accepted = CheckLines(store, *sent, id, user, refusal);
    if (!refusal.empty())
        return refusal;
    Record header = HeaderOf(*sent);
    std::string sheetId = id;
    if (insert) {
        CAPPParamItem fresh;
        for (const auto& [field, value] : header)
            fresh.AddChild(field, value);
        fresh.SetChildValue("op", user);
        fresh.SetChildValue("created_time", DaysAgo(0) + " 18:00:00");
        fresh.SetChildValue("is_invalid", "0");
        const std::optional<Record> stored = store.Insert(kWaybillMoneySheetRecords, fresh, &refusal);
        if (!stored)
            return refusal;
        sheetId = stored->at("id");
    } else {
        header.erase("op");
        (void)store.Update(kWaybillMoneySheetRecords, sheetId, header);
    }
    // The node is the sheet's whole set of waybills; a save without it leaves them as they are.
    if (insert || sent->FindChild(kRelationNode) != nullptr)
        StoreLines(store, sheetId, accepted);
    return RecordsReply(store, {*store.Find(kWaybillMoneySheetRecords, sheetId)});
}

// 交账, 取消交账, 结账, 作废: each from its states, of a live sheet, by its clerk or its receiver.
std::string TakeStep(FakeRecordStore& store, const SheetStep& step, const CAPPParamItem& params,
                     const std::string& user)
{
    const std::vector<std::string> ids = SentIds(params);
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kWaybillMoneySheetRecords, id);
        if (!held)
            continue; // the step refuses it as unknown
        if (!Live(*held))
            return FakeRecordStore::OutOfOrder(kWaybillMoneySheetRecords, Field(*held, "number"));
        if (step.actor == Actor::Clerk && Field(*held, "op") != user)
            return FakeRecordStore::Refusal("403", Utf8(u8"只有制单人可以处理该交账单！"));
        if (step.actor == Actor::Receiver && Field(*held, "approver") != user)
            return FakeRecordStore::Refusal("403", Utf8(u8"只有收账人可以结账该交账单！"));
    }
    const std::string answer = store.Apply(step.step, params);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    if (reply.GetChildValue("code") != "0")
        return answer;
    std::vector<Record> moved;
    for (const std::string& id : ids)
        moved.push_back(*store.Find(kWaybillMoneySheetRecords, id));
    return RecordsReply(store, moved);
}

// 删除 of voided sheets with their rows: every sheet sent must be held and voided, or none goes.
std::string DeleteMoneySheets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty() || std::find(ids.begin(), ids.end(), std::string()) != ids.end())
        return FakeRecordStore::MissingField(kWaybillMoneySheetRecords, "id");
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kWaybillMoneySheetRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kWaybillMoneySheetRecords, id);
        if (Live(*held))
            return FakeRecordStore::OutOfOrder(kWaybillMoneySheetRecords, Field(*held, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        for (const Record& line : SheetLinesOf(store, id))
            (void)store.Remove(kWaybillMoneyLineRecords, Field(line, "id"));
        (void)store.Remove(kWaybillMoneySheetRecords, id);
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The accounts that may receive the money, for the sheet's 收账人.
std::string Receivers(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The accounts of the employee book (the employees given a user name, as the employee pages
    // stored them), the demo account's clerk, who receives the sample sheets, and the branch's
    // accountant.
    Rows rows;
    for (Row& employee : store.Query(kEmployeeRecords, {}))
        if (!Field(employee, "username").empty())
            rows.push_back(std::move(employee));
    rows.push_back({{"id", "5201"},
                    {"name", Utf8(u8"王晓明")},
                    {"username", "demo"},
                    {"position", "clerk"},
                    {"department_id", "7"}});
    rows.push_back({{"id", "5202"},
                    {"name", Utf8(u8"张会计")},
                    {"username", "zhangkj"},
                    {"position", "clerk"},
                    {"department_id", "7"}});
    return store_replies::ListOf(store, rows, params);
}

} // namespace

void SeedWaybillMoneyChain(FakeRecordStore& store)
{
    Adopt(store, kWaybillMoneySheetRecords, SampleSheets());
    Adopt(store, kWaybillMoneyLineRecords, SampleMoneyLines());
    for (const SampleMoney& money : kSampleMoney)
        (void)store.Update(kWaybillRecords, money.id,
                           Record{{"op", money.op},
                                  {"op_name", Utf8(money.opName)},
                                  {"prepay_payment_type", Utf8(money.payment)},
                                  {"prepay_cash", money.cash},
                                  {"prepay_weixin", money.weixin},
                                  {"prepay_alipay", money.alipay},
                                  {"prepay_oil_card", money.oilCard},
                                  {"prepay_card", money.card},
                                  {"rebate", money.rebate},
                                  {"is_rebate_paid", "0"}});
    // 林芳 took the freight of HZ2612170005 at shipment, which its settlement (回付) does not
    // state: its sheet carries the 260.
    (void)store.Update(kWaybillRecords, "61005", Record{{"prepay", "260.00"}});
}

void ResetWaybillMoneyChain(FakeRecordStore& store)
{
    for (const StoreTable* table : {&kWaybillMoneyLineRecords, &kWaybillMoneySheetRecords})
        for (const Record& record : store.Query(*table, {}))
            (void)store.Remove(*table, Field(record, "id"));
    SeedWaybillMoneyChain(store);
}

std::vector<Record> WaybillMoneySheetLines(FakeRecordStore& store, const std::string& sheetId)
{
    std::vector<Record> lines;
    for (const Record& line : SheetLinesOf(store, sheetId))
        lines.push_back({{"id", Field(line, "id")},
                         {"shipping_order_id", Field(line, "shipping_order_id")},
                         {"iseq", Field(line, "iseq")}});
    return lines;
}

void AcceptTheClerksSampleWaybillsToday(FakeRecordStore& store)
{
    const std::string today = DaysAgo(0);
    int minute = 10;
    for (const char* id : kTodaysSampleWaybills)
        (void)store.Update(kWaybillRecords, id,
                           Record{{"accept_date", today + " 09:" + std::to_string(minute++) + ":00"}});
}

void AddTodaysPrepaidWaybills(FakeRecordStore& store, int count, const std::string& prepay)
{
    const std::string today = DaysAgo(0);
    for (int n = 0; n < count; ++n) {
        const std::string serial = std::to_string(n + 1);
        CAPPParamItem waybill;
        waybill.AddChild("id", std::to_string(70001 + n));
        waybill.AddChild("number",
                         "HZ26122" + std::string(5 - std::min<size_t>(5, serial.size()), '0') + serial);
        waybill.AddChild("accept_date", today + " 08:00:00");
        waybill.AddChild("consignor_name", Utf8(u8"杭州恒达纺织有限公司"));
        waybill.AddChild("dest_station", Utf8(u8"宁波"));
        waybill.AddChild("settlement_type", "prepay");
        waybill.AddChild("prepay", prepay);
        waybill.AddChild("prepay_cash", prepay);
        waybill.AddChild("prepay_payment_type", Utf8(u8"现金"));
        waybill.AddChild("total_fee", prepay);
        waybill.AddChild("op", "demo");
        waybill.AddChild("is_invalid", "0");
        (void)store.Adopt(kWaybillRecords, waybill);
    }
}

std::string WaybillMoneyChainAnswer(FakeService& service, const FakeCall& call, const CAPPParamItem& params)
{
    const std::string& path = call.path;
    const bool waybillQuery =
        path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee|hand_over";
    // The receivers of the sample sheets' branch, as the sheet's receiver box asks for them (a
    // hundred at once, no position); the employee pickers' pages stay the employee book's.
    const bool receivers = path == "/api/queryEmployee" &&
                           params.GetChildValue("rz_query_type") == "account" &&
                           params.GetChildValue("department_id") == "7" &&
                           params.GetChildValue("rows") == "100" && params.GetChildValue("position").empty();
    if (!waybillQuery && !receivers && path.find("RZHandOver") == std::string::npos)
        return {};
    if (receivers)
        return Receivers(service.RecordStore(), params);
    // The sample accounts share their password, so the signature names no one user: the clerk of
    // these sheets is the demo account, which every trial logs in with.
    const std::string user = "demo";
    FakeRecordStore& store = service.RecordStore();
    if (waybillQuery)
        return WaybillsToHandOver(store, params, user);
    if (path == "/api/queryRZHandOverShippingOrder")
        return WaybillsOfSheet(store, params);
    if (path == "/api/queryRZHandOver")
        return QueryMoneySheets(store, params);
    if (path == "/api/insertRZHandOver" || path == "/api/updateRZHandOver")
        return SaveSheet(store, path, params, user);
    for (const SheetStep& step : kSheetSteps)
        if (path == step.step.path)
            return TakeStep(store, step, params, user);
    if (path == "/api/deleteRZHandOver")
        return DeleteMoneySheets(store, params);
    return {};
}
