// Cash receipts and their hand-over sheets on the record store. A receipt is taken against a
// waybill the store holds and moves what is open of the fee it is for: the waybill keeps what was
// received of each fee ("cash_" + the fee's field), and a receipt above what is still open is
// refused. A 收款交接单 takes receipts still to hand over; handing it over, taking it back, closing
// and voiding it move its receipts with it (working, waiting, done, waiting).
//
// Rules chosen where the program does not say:
// - a receipt without a fee is for the fee the waybill's settlement names (the editor's default);
//   the fee "receipt" is the waybill's "receipt_pay", a failed collection its "owed";
// - what is open of a fee is the waybill's fee less the receipts of that fee not voided; voiding a
//   receipt gives its amount back; a receipt once on a sheet is voided only with the sheet;
// - a receipt is on one live sheet at most; a sheet's rows change while it is a draft or waiting;
// - the receipts and sheets of the days before are the branch's own samples, some of older
//   waybills than the store's: they are history and are not checked against the waybills.

#include "tests/support/FakeServiceCashChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// InsertReceipt hands over neither cash_number nor cash_status; this table names both fields, with
// the prefix SK and the state "waiting". The sample receipts end at id 9712, below the 9801 given
// here, so a new receipt does not meet a sample's id.
const StoreTable kCashReceiptRecords = {"rz_cash", "收款记录",    nullptr,   "cash_number",
                                        "SK",      "cash_status", "waiting", {"order_id", "amount"},
                                        9801};

// A sheet starts as "draft", and SaveSheet never passes on a handover_status from the request. The
// samples use ids 7301 to 7305, below 7401.
const StoreTable kCashHandOverRecords = {"rz_handover",     "收款交接单", nullptr, "ho_number", "JJ",
                                         "handover_status", "draft",      {},      7401};

// A row ties one receipt to one sheet and has neither a number nor a state of its own: how far the
// receipt has come is kept in the receipt's cash_status. The sample rows use ids 88001 to 88006.
const StoreTable kCashHandOverLineRecords = {
    "rz_handover_detail",       "交接明细", nullptr, nullptr, "", nullptr, nullptr,
    {"handover_id", "cash_id"}, 88101};

// Receipts refer to an account by its name, so the ids here matter only to the account requests
// themselves. The samples use 801 to 804.
const StoreTable kCashAccountRecords = {"rz_cash_account", "收款账户", nullptr,     nullptr, "",
                                        nullptr,           nullptr,    {"account"}, 901};

namespace
{

using Record = FakeRecordStore::Record;
using namespace store_replies;
using Row = FakeRecordStore::Record;
using Rows = std::vector<Row>;
using master_store::Utf8;

// The array inside a sheet's item that carries its rows, both when a sheet is saved and when rows
// are taken off it.
constexpr const char* kCashLinesList = "RZ_HANDOVER_DETAIL";

// Builds one sample receipt taken by demo and not voided; SampleReceipts overwrites those fields
// where a sample differs. The fee is written twice, as the settlement type and as the fee code.
Row Receipt(const char* id, const char* number, int daysAgo, const char* orderId, const char* waybill,
            const char8_t* consignor, const char* fee, const char* amount, const char* payment,
            const char8_t* account, const char* state, const char8_t* remark)
{
    // The receipt is dated daysAgo days back and the waybill's acceptance one day earlier: with 6,
    // the receipt is 6 days old and the acceptance 7.
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"accept_date", DaysAgo(daysAgo + 1) + " 09:10:00"},
            {"settlement_type", fee},
            {"cash_number", number},
            {"receipt_date", date},
            {"making_date", date},
            {"order_id", orderId},
            {"number", waybill},
            {"consignor_name", Utf8(consignor)},
            {"fee_code", fee},
            {"amount", amount},
            {"payment_type", payment},
            {"cash_status", state},
            {"account", Utf8(account)},
            {"op", "demo"},
            {"op_name", Utf8(u8"王晓明")},
            {"remark", Utf8(remark)},
            {"is_invalid", "0"},
            {"created_time", date + " 10:30:00"}};
}

// Prepaid and collected freight of the last days taken in cash, by transfer and by WeChat, one
// already handed over and one voided; and older ones, beyond the receipt page's period: those on
// the sample sheets and one of another clerk's still waiting.
Rows SampleReceipts()
{
    Rows rows = {
        Receipt("9701", "SK2612170001", 6, "61001", "HZ2612170001", u8"杭州恒达纺织有限公司", "prepay",
                "120.00", "cash", u8"现金", "waiting", u8"发货时现付运费"),
        Receipt("9702", "SK2612180002", 5, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect",
                "155.00", "bank", u8"工商银行萧山支行", "waiting", u8"到付运费转账"),
        Receipt("9703", "SK2612100003", 12, "61004", "HZ2612170004", u8"义乌小商品城三区", "prepay", "225.00",
                "wechat", u8"微信收款", "done", u8"已交账"),
        Receipt("9704", "SK2612120004", 10, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect",
                "50.00", "cash", u8"现金", "waiting", u8"金额记错，作废重开"),
    };
    // Voids 9704, which is the last row only at this point, so this must stay ahead of the loop
    // that appends the older receipts. Voided, its 50.00 does not count as received beside the
    // 155.00 of 9702 on the same waybill.
    rows.back()["is_invalid"] = "1";
    // The states here have to fit the sheets the receipts are on in SampleSheetLines: "waiting" on
    // the draft 7301, "working" on the waiting 7302 and 7305, "done" on the closed 7303. 9709 is
    // on no sheet and so can still be handed over.
    const struct {
        const char* id;
        const char* number;
        int daysAgo;
        const char* orderId;
        const char* waybill;
        const char8_t* consignor;
        const char8_t* dest;
        const char8_t* goods;
        const char* fee;
        const char* amount;
        const char* payment;
        const char* state;
        const char* op;
        const char8_t* opName;
    } older[] = {
        {"9705", "SK2610150005", 75, "61011", "HZ2610140011", u8"杭州天禾电器有限公司", u8"上海", u8"电冰箱",
         "prepay", "300.00", "cash", "waiting", "demo", u8"王晓明"},
        {"9706", "SK2610160006", 74, "61012", "HZ2610140012", u8"宁波海润电器有限公司", u8"南京", u8"洗衣机",
         "collect", "88.50", "wechat", "waiting", "demo", u8"王晓明"},
        {"9707", "SK2610180007", 72, "61013", "HZ2610170013", u8"义乌小商品城三区", u8"苏州", u8"小商品",
         "prepay", "1200.00", "bank", "working", "linfang", u8"林芳"},
        {"9708", "SK2610080008", 82, "61014", "HZ2610070014", u8"杭州恒达纺织有限公司", u8"合肥", u8"纺织品",
         "collect", "460.00", "cash", "done", "demo", u8"王晓明"},
        {"9709", "SK2610200009", 70, "61015", "HZ2610190015", u8"绍兴柯桥布业", u8"无锡", u8"布匹", "prepay",
         "66.60", "cash", "waiting", "linfang", u8"林芳"},
        {"9711", "SK2610120011", 78, "61016", "HZ2610110016", u8"宁波海润电器有限公司", u8"上海", u8"电视机",
         "collect", "75.25", "cash", "waiting", "demo", u8"王晓明"},
        {"9712", "SK2610210012", 69, "61017", "HZ2610200017", u8"金华五金城", u8"杭州", u8"五金", "prepay",
         "540.00", "bank", "working", "zhaoht", u8"赵海涛"},
    };
    for (const auto& o : older) {
        Row row = Receipt(o.id, o.number, o.daysAgo, o.orderId, o.waybill, o.consignor, o.fee, o.amount,
                          o.payment, u8"现金", o.state, u8"");
        // Receipt() knows no destination or goods and always puts demo as the clerk, so these four
        // fields are set afterwards.
        row["dest_station"] = Utf8(o.dest);
        row["goods_name"] = Utf8(o.goods);
        row["op"] = o.op;
        row["op_name"] = Utf8(o.opName);
        rows.push_back(row);
    }
    // The receipt on the voided sheet was voided with it.
    for (Row& row : rows)
        if (row["id"] == "9711")
            row["is_invalid"] = "1";
    return rows;
}

// Builds one sample sheet. The amount is given as text and not added up, so it must be kept equal
// to the receipts listed for the sheet: 7301 holds 9705 and 9706, and 300.00 + 88.50 = 388.50.
Row Sheet(const char* id, const char* number, int daysAgo, const char* amount, const char* state,
          const char* op, const char8_t* opName, const char* recipient, const char8_t* recipientName,
          const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    // Handed over one day after it was made and closed one day after that: 7303, made 19 days ago,
    // was submitted 18 and closed 17 days ago. A draft has neither date, and a waiting sheet has
    // no closing date.
    const bool submitted = std::string(state) != "draft";
    return {{"id", id},
            {"department_id", "12"},
            {"making_date", date},
            {"ho_number", number},
            {"amount", amount},
            {"handover_status", state},
            {"submit_date", submitted ? DaysAgo(daysAgo - 1) : std::string()},
            {"closed_date", std::string(state) == "done" ? DaysAgo(daysAgo - 2) : std::string()},
            {"op", op},
            {"op_name", Utf8(opName)},
            {"recipient", recipient},
            {"recipient_name", Utf8(recipientName)},
            {"remark", Utf8(remark)},
            {"closed_remark", ""},
            {"is_invalid", "0"},
            {"created_time", date + " 17:20:00"}};
}

// demo's draft for 赵海涛, 林芳's sheet waiting for demo, demo's closed sheet, demo's voided one and
// one between two other clerks.
Rows SampleCashSheets()
{
    Rows rows = {
        Sheet("7301", "JJ2612200001", 9, "388.50", "draft", "demo", u8"王晓明", "zhaoht", u8"赵海涛",
              u8"十月下旬现金"),
        Sheet("7302", "JJ2612220002", 7, "1200.00", "waiting", "linfang", u8"林芳", "demo", u8"王晓明",
              u8"义乌网点交款"),
        Sheet("7303", "JJ2612100003", 19, "460.00", "done", "demo", u8"王晓明", "zhaoht", u8"赵海涛",
              u8"已交财务"),
        Sheet("7304", "JJ2612120004", 17, "75.25", "draft", "demo", u8"王晓明", "zhaoht", u8"赵海涛",
              u8"重复制单"),
        Sheet("7305", "JJ2612240005", 5, "540.00", "waiting", "zhaoht", u8"赵海涛", "linfang", u8"林芳",
              u8"五金城回款"),
    };
    // Picks 7304 by its position; a sheet added ahead of it would shift the mark to the wrong one.
    // Its status stays "draft", as voiding is kept in is_invalid alone.
    rows[3]["is_invalid"] = "1";
    return rows;
}

// Puts the sample receipts on the sample sheets. Both ids of a pair must exist among the samples
// above, since the rows are what links the two.
Rows SampleSheetLines()
{
    Rows rows;
    const std::pair<const char*, const char*> lines[] = {{"7301", "9705"}, {"7301", "9706"},
                                                         {"7302", "9707"}, {"7303", "9708"},
                                                         {"7304", "9711"}, {"7305", "9712"}};
    int id = 88001;
    // A missing key starts at 0, so each sheet counts its own rows from 1: the two rows of 7301
    // get 1 and 2, and the single row of 7302 gets 1.
    std::map<std::string, int> seq;
    for (const auto& [sheet, cash] : lines)
        rows.push_back({{"id", std::to_string(id++)},
                        {"handover_id", sheet},
                        {"cash_id", cash},
                        {"iseq", std::to_string(++seq[sheet])}});
    return rows;
}

// The accounts the sample receipts were paid into.
Rows SampleAccounts()
{
    Rows rows;
    int id = 801;
    for (const char8_t* name : {u8"现金", u8"工商银行萧山支行", u8"建设银行滨江支行", u8"微信收款"})
        rows.push_back({{"id", std::to_string(id++)},
                        {"account", Utf8(name)},
                        {"created_time", DaysAgo(60) + " 09:00:00"}});
    return rows;
}

// The waybill's field a fee is kept in.
std::string FeeField(const std::string& fee)
{
    // Fees whose code differs from the waybill's field name are translated here; every other code
    // is already the field's name, so "prepay" is returned as it is.
    if (fee == "receipt")
        return "receipt_pay";
    if (fee == "failed_fee")
        return "owed";
    return fee;
}

// What was received of the fee on the waybill by the receipts not voided.
long long Received(FakeRecordStore& store, const std::string& waybillId, const std::string& fee)
{
    // Sums in whole cents, so no rounding creeps into the comparison with the fee. For waybill
    // 61002 and "collect" the samples give 15500: 9702 counts with 155.00 and the voided 9704 does
    // not.
    long long cents = 0;
    // Both sides go through FeeField, so receipts marked "failed_fee" and "owed" count towards the
    // same fee.
    for (const Record& receipt : store.Query(kCashReceiptRecords, {{"order_id", {waybillId}}}))
        if (Field(receipt, "is_invalid") != "1" && FeeField(Field(receipt, "fee_code")) == FeeField(fee))
            cents += store_amounts::Cents(Field(receipt, "amount"));
    return cents;
}

// The waybill keeps what was received of each fee beside the fee.
void MarkReceived(FakeRecordStore& store, const std::string& waybillId, const std::string& fee)
{
    // Recomputed from the stored receipts rather than added to, so it must run after the receipt
    // itself has been stored or voided, and running it twice does no harm. A failed collection
    // ends up in "cash_owed". Older sample receipts may name a waybill the store does not hold;
    // then there is nothing to mark.
    if (store.Find(kWaybillRecords, waybillId))
        (void)store.Update(
            kWaybillRecords, waybillId,
            Record{{"cash_" + FeeField(fee), store_amounts::Money(Received(store, waybillId, fee))}});
}

// ---- receipts -------------------------------------------------------------------------------

bool IsLiveSheet(const Record& sheet)
{
    // Only voiding ends a sheet's life: a closed sheet is still live and goes on holding its
    // receipts.
    return Field(sheet, "is_invalid") != "1";
}

// The live sheet a receipt is on.
std::optional<Record> SheetOfReceipt(FakeRecordStore& store, const std::string& cashId)
{
    // A voided sheet keeps its rows until it is deleted, so a receipt can have rows on several
    // sheets; the voided ones are passed over. 9711 has a row on the voided 7304 and so counts as
    // being on none.
    for (const Record& line : store.Query(kCashHandOverLineRecords, {{"cash_id", {cashId}}}))
        if (std::optional<Record> sheet = store.Find(kCashHandOverRecords, Field(line, "handover_id"));
            sheet && IsLiveSheet(*sheet))
            return sheet;
    return std::nullopt;
}

// Decides whether a receipt may be changed, voided or offered for a new sheet. The state alone is
// not enough, because receipts on a draft are still "waiting": 9705 is waiting but held by 7301,
// while 9701 is free.
bool IsFree(FakeRecordStore& store, const Record& receipt)
{
    return Field(receipt, "is_invalid") != "1" && Field(receipt, "cash_status") == "waiting" &&
           !SheetOfReceipt(store, Field(receipt, "id"));
}

// An id decides alone, then a waybill; the period and the other filters apply only when neither is
// sent, so a receipt opened by its id is found however old it is. Voided receipts are listed too.
std::string QueryCashReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string order = params.GetChildValue("order_id");
    // Cut to the bare date because the comparison below is on text: against "2026-12-17 00:00:00"
    // a receipt dated "2026-12-17" would sort earlier and fall out of its own first day. Both ends
    // of the period are included.
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    std::vector<Record> kept;
    for (const Record& receipt : store.Query(kCashReceiptRecords, {})) {
        bool keep = false;
        if (!id.empty()) {
            keep = Field(receipt, "id") == id;
        } else if (!order.empty()) {
            keep = Field(receipt, "order_id") == order;
        } else {
            const std::string date = Field(receipt, "receipt_date");
            keep = (from.empty() || date >= from) && (to.empty() || date <= to) &&
                   Matches(receipt, params, "consignor_name", false) &&
                   Matches(receipt, params, "fee_code") && Matches(receipt, params, "payment_type") &&
                   Matches(receipt, params, "cash_status");
        }
        if (keep)
            kept.push_back(receipt);
    }
    return ListOf(store, kept, params);
}

// Lists what a new sheet can take. It uses the same IsFree test as changing and voiding, so a
// receipt on a draft is not offered a second time.
std::string FreeReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> kept;
    for (const Record& receipt : store.Query(kCashReceiptRecords, {}))
        if (IsFree(store, receipt) && Matches(receipt, params, "op"))
            kept.push_back(receipt);
    return ListOf(store, kept, params);
}

// A new receipt starts from its waybill with the money it carries.
std::string ReceiptWaybill(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::optional<Record> waybill = store.Find(kWaybillRecords, id);
    if (!waybill)
        return FakeRecordStore::UnknownRecord(kWaybillRecords, id);
    // The waybill goes out as a list of one, in the shape of the other query answers.
    return ListOf(store, {*waybill}, params);
}

// The receipt's own fields as sent; what the service assigns stays its own.
void ReceiptFields(const CAPPParamItem& item, CAPPParamItem& fields)
{
    // Fields with children are skipped, as a receipt keeps plain values only. Leaving out the
    // number, the state and the void mark keeps a request from setting them; voiding has its own
    // request.
    for (const auto& field : item.children)
        if (field->children.empty() && field->name != "id" && field->name != "cash_number" &&
            field->name != "cash_status" && field->name != "is_invalid")
            fields.SetChildValue(field->name, field->value);
}

// Every check comes before the insert, so a refused request leaves neither a receipt nor a changed
// waybill behind. The waybill is looked up first because the default fee and the open amount are
// both read from it.
std::string InsertReceipt(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kCashReceiptRecords, "items");
    const std::string waybillId = item->GetChildValue("order_id");
    if (waybillId.empty())
        return FakeRecordStore::MissingField(kCashReceiptRecords, "order_id");
    const std::optional<Record> waybill = store.Find(kWaybillRecords, waybillId);
    if (!waybill)
        return FakeRecordStore::UnknownRecord(kWaybillRecords, waybillId);
    CAPPParamItem fields;
    ReceiptFields(*item, fields);
    // A fee that was sent wins over the waybill's settlement type. For a failed collection the
    // default is written directly as "owed", the field FeeField would lead to.
    std::string fee = fields.GetChildValue("fee_code");
    if (fee.empty())
        fee =
            Field(*waybill, "settlement_type") == "failed_fee" ? "owed" : Field(*waybill, "settlement_type");
    if (fee.empty())
        return FakeRecordStore::MissingField(kCashReceiptRecords, "fee_code");
    long long amount = 0;
    if (fields.GetChildValue("amount").empty())
        return FakeRecordStore::MissingField(kCashReceiptRecords, "amount");
    // Catches both text that is no amount and amounts of zero or less; a negative one would pass
    // the open-amount check below and raise what is open.
    if (!store_amounts::ReadAmount(fields.GetChildValue("amount"), amount) || amount <= 0)
        return FakeRecordStore::Refusal("400", Wire("收款金额必须大于零"));
    // With a fee of 200.00 and 120.00 already received, 8000 cents are open: a receipt of 80.00 is
    // taken and settles the fee, one of 80.01 is refused.
    const long long open =
        store_amounts::Cents(Field(*waybill, FeeField(fee).c_str())) - Received(store, waybillId, fee);
    // If the fee has since been lowered below what was received, the open amount is negative; the
    // message then shows 0.00 instead.
    if (amount > open)
        return FakeRecordStore::Refusal("409", Wire("运单") + Field(*waybill, "number") +
                                                   Wire("收款金额超过未收金额") +
                                                   store_amounts::Money(std::max(0LL, open)));
    // From here the checked values replace those sent: the fee may have been filled in, the amount
    // is rewritten in the store's form, and the waybill number is the waybill's own. The consignor
    // and the receipt date are filled in only when left empty.
    fields.SetChildValue("fee_code", fee);
    fields.SetChildValue("amount", store_amounts::Money(amount));
    fields.SetChildValue("number", Field(*waybill, "number"));
    if (fields.GetChildValue("consignor_name").empty())
        fields.SetChildValue("consignor_name", Field(*waybill, "consignor_name"));
    if (fields.GetChildValue("receipt_date").empty())
        fields.SetChildValue("receipt_date", DaysAgo(0));
    // Set whatever the request carried, since ReceiptFields lets these four names through.
    fields.SetChildValue("making_date", DaysAgo(0));
    fields.SetChildValue("op", "demo");
    fields.SetChildValue("is_invalid", "0");
    fields.SetChildValue("created_time", DaysAgo(0) + " 11:00:00");
    std::string refusal;
    const std::optional<Record> stored = store.Insert(kCashReceiptRecords, fields, &refusal);
    if (!stored)
        return refusal;
    // Only now does Received see the new receipt; called before the insert, the waybill would miss
    // its amount.
    MarkReceived(store, waybillId, fee);
    return RecordsReply(store, {*stored});
}

// A waiting receipt on no sheet changes its remark, account and way of payment; its money stays.
std::string UpdateReceipt(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kCashReceiptRecords, "items");
    const std::string id = item->GetChildValue("id");
    const std::optional<Record> receipt = store.Find(kCashReceiptRecords, id);
    if (!receipt)
        return FakeRecordStore::UnknownRecord(kCashReceiptRecords, id);
    // IsFree also turns away a receipt that sits on a draft: 9705 cannot be edited while 7301
    // holds it.
    if (!IsFree(store, *receipt))
        return FakeRecordStore::OutOfOrder(kCashReceiptRecords, Field(*receipt, "cash_number"));
    // A field takes part when it is present, even if empty, so a remark can be cleared; one that
    // is not sent keeps its value. The amount is not among the four, which is why the waybill's
    // received sums need no update here.
    Record changed;
    for (const char* field : {"remark", "account", "payment_type", "receipt_date"})
        if (item->FindChild(field) != nullptr)
            changed[field] = item->GetChildValue(field);
    (void)store.Update(kCashReceiptRecords, id, changed);
    // Read again after the update so that the reply shows the stored state and not the copy
    // fetched before it.
    return RecordsReply(store, {*store.Find(kCashReceiptRecords, id)});
}

// 作废 of waiting receipts on no sheet and 删除 of voided ones. The list sends every ticked row
// (it enables the button when one of them fits): those that fit move, the others stay as they
// are; a request none of whose receipts fits is refused, an unknown receipt refuses it whole.
std::string InvalidateReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kCashReceiptRecords, "items");
    // The first pass only sorts the receipts and changes nothing, so an unknown id late in the
    // list still leaves the earlier ones as they were.
    std::vector<Record> fitting;
    std::string number;
    for (const std::string& id : ids) {
        const std::optional<Record> receipt = store.Find(kCashReceiptRecords, id);
        if (!receipt)
            return FakeRecordStore::UnknownRecord(kCashReceiptRecords, id);
        // For 9701 and 9703 together, 9701 is voided and 9703, already "done", stays; 9703 alone
        // is refused with its number SK2612100003. Only the first receipt that does not fit is
        // remembered for that message.
        if (IsFree(store, *receipt))
            fitting.push_back(*receipt);
        else if (number.empty())
            number = Field(*receipt, "cash_number");
    }
    if (fitting.empty())
        return FakeRecordStore::OutOfOrder(kCashReceiptRecords, number);
    std::vector<Record> changed;
    // The void mark is stored before the waybill is recomputed, because Received skips voided
    // receipts. Voiding 9701 takes its 120.00 out of the prepaid sum of waybill 61001.
    for (const Record& receipt : fitting) {
        (void)store.Update(kCashReceiptRecords, Field(receipt, "id"), Record{{"is_invalid", "1"}});
        MarkReceived(store, Field(receipt, "order_id"), Field(receipt, "fee_code"));
        changed.push_back(*store.Find(kCashReceiptRecords, Field(receipt, "id")));
    }
    return RecordsReply(store, changed);
}

// Works in two passes like voiding, but takes only receipts already voided: 9704 can go at once,
// 9701 must be voided first. The waybill needs no update, since a voided receipt had already
// stopped counting.
std::string DeleteReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kCashReceiptRecords, "items");
    std::vector<std::string> fitting;
    std::string number;
    for (const std::string& id : ids) {
        const std::optional<Record> receipt = store.Find(kCashReceiptRecords, id);
        if (!receipt)
            return FakeRecordStore::UnknownRecord(kCashReceiptRecords, id);
        if (Field(*receipt, "is_invalid") == "1")
            fitting.push_back(id);
        else if (number.empty())
            number = Field(*receipt, "cash_number");
    }
    if (fitting.empty())
        return FakeRecordStore::OutOfOrder(kCashReceiptRecords, number);
    // The reply names just the receipts removed; ticked ones that were not voided do not appear in
    // it.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : fitting) {
        (void)store.Remove(kCashReceiptRecords, id);
        CAPPParamItem* gone = removed->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// ---- hand-over sheets -----------------------------------------------------------------------

std::vector<Record> CashLinesOf(FakeRecordStore& store, const std::string& sheetId)
{
    std::vector<Record> lines = store.Query(kCashHandOverLineRecords, {{"handover_id", {sheetId}}});
    // Compared as numbers, because as text "10" would come before "2". The stable sort leaves rows
    // with the same place in the order the store gave them.
    std::stable_sort(lines.begin(), lines.end(), [](const Record& a, const Record& b) {
        return std::atoi(Field(a, "iseq").c_str()) < std::atoi(Field(b, "iseq").c_str());
    });
    return lines;
}

std::string QuerySheets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    const std::string state = params.GetChildValue("handover_status");
    std::vector<Record> sheets = store.Query(kCashHandOverRecords, {});
    // Turns the store's order round, so that the sheet stored last is listed first.
    std::reverse(sheets.begin(), sheets.end());
    std::vector<Record> kept;
    for (const Record& sheet : sheets) {
        bool keep = false;
        if (!id.empty()) {
            keep = Field(sheet, "id") == id;
        } else {
            const std::string date = Field(sheet, "making_date");
            // "invalid" is never a handover_status: voiding leaves the status alone and sets
            // is_invalid. That value therefore passes the status test, and the is_invalid
            // parameter is what picks the voided sheets. Without it, voided and live sheets are
            // listed together.
            keep = (from.empty() || date >= from) && (to.empty() || date <= to) &&
                   (params.GetChildValue("is_invalid") != "1" || Field(sheet, "is_invalid") == "1") &&
                   Matches(sheet, params, "op_name", false) &&
                   (state.empty() || state == "invalid" || Field(sheet, "handover_status") == state);
        }
        if (keep)
            kept.push_back(sheet);
    }
    return ListOf(store, kept, params);
}

// A sheet's rows as it lists them: the receipt's fields under the row's own id.
std::string SheetLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string sheetId = params.GetChildValue("handover_id");
    std::vector<Record> rows;
    if (!sheetId.empty()) {
        for (const Record& line : CashLinesOf(store, sheetId)) {
            // A voided receipt can be deleted while its row remains on a voided sheet, as with
            // 9711 on 7304. The row is then listed with its own four fields only.
            Record row = store.Find(kCashReceiptRecords, Field(line, "cash_id")).value_or(Record{});
            // Written over the receipt's fields, since both records have an "id": the first row of
            // 7301 goes out as 88001 with cash_id 9705. Saving and removing rows look them up by
            // that row id.
            for (const char* field : {"id", "handover_id", "cash_id", "iseq"})
                row[field] = Field(line, field);
            rows.push_back(row);
        }
    }
    return ListOf(store, rows, params);
}

// The rows sent, checked before anything is stored: a row with an "id" must be one of this
// sheet's, a row's receipt must be free or already on this sheet. Empty when they may be taken.
std::string CheckLines(FakeRecordStore& store, const std::string& sheetId, const CAPPParamItem& sent)
{
    // Receipts already met in this request. The store cannot show a receipt sent twice, as none of
    // the sent rows has been stored yet.
    std::set<std::string> seen;
    for (const auto& line : sent.children) {
        const std::string id = line->GetChildValue("id");
        std::string cash = line->GetChildValue("cash_id");
        if (!id.empty()) {
            const std::optional<Record> own = store.Find(kCashHandOverLineRecords, id);
            // For a new sheet sheetId is empty, so any row that claims an id is refused.
            if (!own || sheetId.empty() || Field(*own, "handover_id") != sheetId)
                return FakeRecordStore::Refusal("409", Wire("交接明细不属于本交接单！"));
            if (cash.empty())
                cash = Field(*own, "cash_id");
        }
        if (cash.empty())
            return FakeRecordStore::MissingField(kCashHandOverLineRecords, "cash_id");
        const std::optional<Record> receipt = store.Find(kCashReceiptRecords, cash);
        if (!receipt || Field(*receipt, "is_invalid") == "1")
            return FakeRecordStore::Refusal("404", Wire("收款记录不存在或已作废！"));
        // A receipt on this very sheet passes in any state, so a waiting sheet with "working"
        // receipts can be saved again. 9705 sent for a new sheet is refused because 7301 holds it;
        // 9703 is on no sheet but already "done", and is refused for its state.
        const std::optional<Record> holder = SheetOfReceipt(store, cash);
        if ((holder && Field(*holder, "id") != sheetId) ||
            (!holder && Field(*receipt, "cash_status") != "waiting"))
            return FakeRecordStore::Refusal("409", Wire("收款记录已在其他交接单中！"));
        if (!seen.insert(cash).second)
            return FakeRecordStore::Refusal("409", Wire("收款记录重复(") + cash + ")");
    }
    return {};
}

// Makes the stored rows match the list sent, which counts as the sheet's complete list; CheckLines
// must have passed it first. If 7301 is saved with row 88001 and a new row for 9701, then 88002 is
// removed, 88001 stays and 9701 is added.
void StoreLines(FakeRecordStore& store, const std::string& sheetId, const CAPPParamItem& sent)
{
    std::set<std::string> keptIds;
    // New rows put an empty id into the set, which matches no stored row.
    for (const auto& line : sent.children)
        keptIds.insert(line->GetChildValue("id"));
    for (const Record& line : CashLinesOf(store, sheetId))
        if (keptIds.count(Field(line, "id")) == 0)
            (void)store.Remove(kCashHandOverLineRecords, Field(line, "id"));
    int seq = 0;
    for (const auto& line : sent.children) {
        // Counts every row, also those that bring their own iseq, so a row without one gets its
        // position in the list: the second row gets 2.
        ++seq;
        const std::string id = line->GetChildValue("id");
        const std::string iseq =
            line->GetChildValue("iseq").empty() ? std::to_string(seq) : line->GetChildValue("iseq");
        // A row already on the sheet changes only its place; its receipt stays the one it was
        // stored with.
        if (!id.empty()) {
            (void)store.Update(kCashHandOverLineRecords, id, Record{{"iseq", iseq}});
            continue;
        }
        CAPPParamItem row;
        row.AddChild("handover_id", sheetId);
        row.AddChild("cash_id", line->GetChildValue("cash_id"));
        row.AddChild("iseq", iseq);
        (void)store.Insert(kCashHandOverLineRecords, row);
    }
}

// Inserts or updates a sheet with its rows. The state and all rows are checked before the head is
// written, so a refusal changes nothing. A draft or a waiting sheet may be changed, a closed or
// voided one may not.
std::string SaveSheet(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kCashHandOverRecords, "items");
    std::string id;
    if (!insert) {
        id = item->GetChildValue("id");
        const std::optional<Record> sheet = store.Find(kCashHandOverRecords, id);
        if (!sheet)
            return FakeRecordStore::UnknownRecord(kCashHandOverRecords, id);
        if (!IsLiveSheet(*sheet) || Field(*sheet, "handover_status") == "done")
            return FakeRecordStore::Refusal("409", Wire("交接单状态已改变，请刷新后再操作！"));
    }
    // Without the array the rows stay untouched; an array that is present but empty takes all of
    // them off the sheet.
    const CAPPParamItem* lines = item->FindChild(kCashLinesList);
    if (lines != nullptr)
        if (std::string refused = CheckLines(store, id, *lines); !refused.empty())
            return refused;
    CAPPParamItem head;
    // An empty array has no children either, so the type is tested as well; otherwise an empty row
    // list would be stored as a field of the sheet. The sheet's amount is among the fields taken
    // as sent. Its state changes through ChangeSheet only.
    for (const auto& field : item->children)
        if (field->children.empty() && field->type != "array" && field->name != "id" &&
            field->name != "ho_number" && field->name != "handover_status" && field->name != "is_invalid")
            head.AddChild(field->name, field->value);
    if (insert) {
        // Set after the copy, so these replace whatever the request sent under the same names.
        head.SetChildValue("making_date", DaysAgo(0));
        head.SetChildValue("op", "demo");
        head.SetChildValue("op_name", Utf8(u8"王晓明"));
        head.SetChildValue("department_id", "12");
        head.SetChildValue("is_invalid", "0");
        head.SetChildValue("created_time", DaysAgo(0) + " 11:30:00");
        std::string refusal;
        const std::optional<Record> stored = store.Insert(kCashHandOverRecords, head, &refusal);
        if (!stored)
            return refusal;
        // The rows need the sheet's new id, so the head has to be stored before them.
        id = Field(*stored, "id");
    } else {
        (void)store.Update(kCashHandOverRecords, id, head);
    }
    if (lines != nullptr)
        StoreLines(store, id, *lines);
    return RecordsReply(store, {*store.Find(kCashHandOverRecords, id)});
}

// Moves the receipts of a sheet in step with it. It goes by the rows the sheet has at that moment,
// and draft rows count too.
void SetReceiptStates(FakeRecordStore& store, const std::string& sheetId, const char* state)
{
    for (const Record& line : CashLinesOf(store, sheetId))
        (void)store.Update(kCashReceiptRecords, Field(line, "cash_id"), Record{{"cash_status", state}});
}

// 交账, 取消交账, 结账 and 作废 by the sheet's state; a step out of order is refused.
std::string ChangeSheet(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kCashHandOverRecords, "items");
    const std::string id = item->GetChildValue("id");
    const std::optional<Record> sheet = store.Find(kCashHandOverRecords, id);
    if (!sheet)
        return FakeRecordStore::UnknownRecord(kCashHandOverRecords, id);
    // A voided sheet keeps its last status, so without this 7304 would still look like a draft and
    // could be handed over. "invalid" fits no branch below, and so each step on it is refused.
    const std::string state = IsLiveSheet(*sheet) ? Field(*sheet, "handover_status") : "invalid";
    Record changed;
    // Path and state are tested together, so a known step in the wrong state falls through to the
    // refusal at the end. Handing over 7301 sets 9705 and 9706 to "working"; a sheet without rows
    // is turned away first.
    if (path == "/api/submitHandOver" && state == "draft") {
        if (CashLinesOf(store, id).empty())
            return FakeRecordStore::Refusal("409", Wire("交接单没有收款记录，不能交账"));
        changed = {{"handover_status", "waiting"}, {"submit_date", DaysAgo(0)}};
        SetReceiptStates(store, id, "working");
    } else if (path == "/api/unsubmitHandOver" && state == "waiting") {
        // The hand-over date is cleared with the step. The receipts are "waiting" again but not
        // free, because the sheet is live and still holds them.
        changed = {{"handover_status", "draft"}, {"submit_date", ""}};
        SetReceiptStates(store, id, "waiting");
    } else if (path == "/api/closeHandOver" && state == "waiting") {
        // The closing date is the date part of the time sent, its first ten characters; the full
        // time is kept as op_time below.
        changed = {{"handover_status", "done"},
                   {"closed_date", item->GetChildValue("op_time").substr(0, 10)},
                   {"closed_remark", item->GetChildValue("remark")}};
        for (const char* field : {"accounting_voucher", "account_set_id", "is_prepay_closed",
                                  "prepay_closed_remark", "prepay_closed_date", "op_time"})
            changed[field] = item->GetChildValue(field);
        SetReceiptStates(store, id, "done");
    } else if (path == "/api/invalidHandOver" && (state == "draft" || state == "waiting")) {
        // Both changes are needed to free the receipts: the void mark makes SheetOfReceipt pass
        // over the sheet, and the state goes back from "working" if the sheet was waiting. The
        // rows stay on the voided sheet until it is deleted.
        changed = {{"is_invalid", "1"}};
        SetReceiptStates(store, id, "waiting");
    } else {
        return FakeRecordStore::Refusal("409", Wire("交接单状态已改变，请刷新后再操作！"));
    }
    (void)store.Update(kCashHandOverRecords, id, changed);
    return RecordsReply(store, {*store.Find(kCashHandOverRecords, id)});
}

// Rows of a draft or waiting sheet, each one of that sheet's own; else none goes.
std::string RemoveLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    const CAPPParamItem* lines = item != nullptr ? item->FindChild(kCashLinesList) : nullptr;
    if (item == nullptr || lines == nullptr)
        return FakeRecordStore::MissingField(kCashHandOverRecords, kCashLinesList);
    const std::string sheetId = item->GetChildValue("id");
    const std::optional<Record> sheet = store.Find(kCashHandOverRecords, sheetId);
    if (!sheet)
        return FakeRecordStore::UnknownRecord(kCashHandOverRecords, sheetId);
    if (!IsLiveSheet(*sheet) || Field(*sheet, "handover_status") == "done")
        return FakeRecordStore::Refusal("409", Wire("交接单状态已改变，请刷新后再操作！"));
    // All rows are checked before the first is removed, so one row of another sheet leaves the
    // whole request without effect.
    for (const auto& line : lines->children) {
        const std::optional<Record> own = store.Find(kCashHandOverLineRecords, line->GetChildValue("id"));
        if (!own || Field(*own, "handover_id") != sheetId)
            return FakeRecordStore::Refusal("409", Wire("交接明细不属于本交接单！"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& line : lines->children) {
        const std::string id = line->GetChildValue("id");
        // Fetched before the removal, since the receipt's id is needed afterwards. A row sent
        // twice is gone the second time, which the test on "own" allows for. Removing 88003 from
        // the waiting 7302 puts 9707 back from "working" to "waiting".
        const std::optional<Record> own = store.Find(kCashHandOverLineRecords, id);
        (void)store.Remove(kCashHandOverLineRecords, id);
        // A receipt taken off a waiting sheet is no longer on its way.
        if (own && Field(*sheet, "handover_status") == "waiting")
            (void)store.Update(kCashReceiptRecords, Field(*own, "cash_id"),
                               Record{{"cash_status", "waiting"}});
        CAPPParamItem* gone = removed->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// 删除 of voided sheets with their rows; one not voided deletes none.
std::string DeleteSheets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kCashHandOverRecords, "items");
    // All sheets are checked first: one unknown or still live among them ends the request before
    // anything is removed.
    for (const std::string& id : ids) {
        const std::optional<Record> sheet = store.Find(kCashHandOverRecords, id);
        if (!sheet)
            return FakeRecordStore::UnknownRecord(kCashHandOverRecords, id);
        if (IsLiveSheet(*sheet))
            return FakeRecordStore::OutOfOrder(kCashHandOverRecords, Field(*sheet, "ho_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        // The rows go with their sheet, so none is left pointing to a sheet that no longer exists.
        // The receipts themselves stay in the store.
        for (const Record& line : CashLinesOf(store, id))
            (void)store.Remove(kCashHandOverLineRecords, Field(line, "id"));
        (void)store.Remove(kCashHandOverRecords, id);
        CAPPParamItem* gone = removed->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The cash picker's receipts: those the user took ("op"), voided ones left out.
std::string UsersReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Receipts in every state are listed here, also those on a sheet or already handed over; only
    // the voided ones are dropped.
    std::vector<Record> taken;
    for (const Record& receipt : store.Query(kCashReceiptRecords, {{"op", {params.GetChildValue("op")}}}))
        if (Field(receipt, "is_invalid") != "1")
            taken.push_back(receipt);
    return ListOf(store, taken, params);
}

// A new receiving account carries its name, one the branch does not hold yet.
std::string InsertAccounts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kCashAccountRecords, "items");
    // All names are checked against the stored accounts before the first insert, so a refusal
    // leaves no part of the request behind.
    for (const auto& item : items->children) {
        const std::string name = item->GetChildValue("account");
        if (name.empty())
            return FakeRecordStore::MissingField(kCashAccountRecords, "account");
        if (!store.Query(kCashAccountRecords, {{"account", {name}}}).empty())
            return FakeRecordStore::Refusal("409", Wire("收款账户已存在(") + name + ")");
    }
    std::vector<Record> saved;
    for (const auto& item : items->children) {
        // Only the name is taken from the request; the creation time is set here and other fields
        // sent are dropped.
        CAPPParamItem account;
        account.AddChild("account", item->GetChildValue("account"));
        account.AddChild("created_time", DaysAgo(0) + " 11:00:00");
        saved.push_back(*store.Insert(kCashAccountRecords, account));
    }
    return RecordsReply(store, saved);
}

// 删除 of accounts the branch holds: an unknown one refuses the request whole. An account receipts
// were paid into may go too: each receipt keeps the account's name, not its id.
std::string DeleteAccounts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kCashAccountRecords, "id");
    // Looked up in a pass of its own, so an unknown id at the end of the list still leaves the
    // accounts before it in place.
    for (const std::string& id : ids)
        if (!store.Find(kCashAccountRecords, id))
            return FakeRecordStore::UnknownRecord(kCashAccountRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        (void)store.Remove(kCashAccountRecords, id);
        CAPPParamItem* row = removed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace

void SeedCashChain(FakeRecordStore& store)
{
    // The samples refer to each other by fixed ids: a row such as 7301 with 9705 needs the sheet
    // and the receipt under just those ids. A change to one list has to be carried into the
    // others.
    Adopt(store, kCashReceiptRecords, SampleReceipts());
    Adopt(store, kCashHandOverRecords, SampleCashSheets());
    Adopt(store, kCashHandOverLineRecords, SampleSheetLines());
    Adopt(store, kCashAccountRecords, SampleAccounts());
}

// Gives the receipts' ids in the order of the sheet's rows, for 7301 that is 9705 and 9706. A
// voided sheet still has its rows and lists them; a sheet without rows gives an empty list.
std::vector<std::string> HandOverSheetReceipts(FakeRecordStore& store, const std::string& sheetId)
{
    std::vector<std::string> receipts;
    for (const Record& line : CashLinesOf(store, sheetId))
        receipts.push_back(Field(line, "cash_id"));
    return receipts;
}

// Sends each request to its handler by the path, and for two query paths by the parameters as
// well. An empty answer means that the request is none of these.
std::string CashChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    // The waybill query is answered here only for the fee kind with an id; any other query on this
    // path ends in the empty answer below.
    if (path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee" &&
        !params.GetChildValue("id").empty())
        return ReceiptWaybill(store, params);
    if (path == "/api/queryRZCash") {
        // A new hand-over sheet takes the user's receipts still to hand over; the receipt picker
        // offers every receipt still to hand over.
        const std::string kind = params.GetChildValue("rz_query_type");
        // Tested before "op", because a new sheet's query may name the user as well and must still
        // get free receipts only, not everything that user took.
        if (params.GetChildValue("cash_status") == "waiting" && (kind == "handover" || kind == "fee"))
            return FreeReceipts(store, params);
        // The cash picker asks for one user's receipts.
        if (params.FindChild("op") != nullptr)
            return UsersReceipts(store, params);
        return QueryCashReceipts(store, params);
    }
    if (path == "/api/insertRZCash")
        return InsertReceipt(store, params);
    if (path == "/api/updateRZCash") {
        // An item with an empty id is a new receipt even on the update path. A request without any
        // item goes on to UpdateReceipt, which refuses it for the missing items.
        const CAPPParamItem* item = FirstItem(params);
        return item != nullptr && item->GetChildValue("id").empty() ? InsertReceipt(store, params)
                                                                    : UpdateReceipt(store, params);
    }
    if (path == "/api/invalidRZCash")
        return InvalidateReceipts(store, params);
    if (path == "/api/deleteRZCash")
        return DeleteReceipts(store, params);
    if (path == "/api/queryHandOver")
        return QuerySheets(store, params);
    if (path == "/api/queryHandOverDetail")
        return SheetLines(store, params);
    // Both paths share one handler; the flag decides whether the id is read from the request or
    // comes from the store.
    if (path == "/api/insertHandOver" || path == "/api/updateHandOver")
        return SaveSheet(store, params, path == "/api/insertHandOver");
    if (path == "/api/submitHandOver" || path == "/api/unsubmitHandOver" || path == "/api/closeHandOver" ||
        path == "/api/invalidHandOver")
        return ChangeSheet(store, path, params);
    if (path == "/api/deleteHandOverDetail")
        return RemoveLines(store, params);
    if (path == "/api/deleteHandOver")
        return DeleteSheets(store, params);
    if (path == "/api/queryCashAccount")
        return ListOf(store, store.Query(kCashAccountRecords, {}), params);
    if (path == "/api/insertCashAccount")
        return InsertAccounts(store, params);
    if (path == "/api/deleteCashAccount")
        return DeleteAccounts(store, params);
    return {};
}
