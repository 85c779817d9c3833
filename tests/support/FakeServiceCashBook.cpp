// The sample branch's cash receipts of the last days: prepaid and collected freight taken in cash,
// by transfer and by WeChat, one already handed over and one invalidated; the accounts they were
// paid into; and the cash hand-over sheets with their rows, each a receipt, changed by state.

#include "tests/support/FakeServiceCashBook.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"

#include "src/DateTime.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace
{

std::mutex g_cashLock;

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

masterbook::Row Receipt(const char* id, const char* number, int daysAgo, const char* orderId, const char* waybill,
                        const char8_t* consignor, const char* fee, const char* amount, const char* payment,
                        const char8_t* account, const char* state, const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
    return {{"id", id},
            {"accept_date", DaysAgo(daysAgo + 1) + " 09:10:00"},
            {"settlement_type", fee},
            {"cash_number", number},
            {"receipt_date", date},
            {"making_date", date},
            {"order_id", orderId},
            {"number", waybill},
            {"consignor_name", masterbook::Text(consignor)},
            {"fee_code", fee},
            {"amount", amount},
            {"payment_type", payment},
            {"cash_status", state},
            {"account", masterbook::Text(account)},
            {"op", "demo"},
            {"op_name", masterbook::Text(u8"王晓明")},
            {"remark", masterbook::Text(remark)},
            {"is_invalid", "0"},
            {"created_time", date + " 10:30:00"}};
}

masterbook::Rows SampleReceipts()
{
    masterbook::Rows rows = {
        Receipt("9701", "SK2612170001", 6, "61001", "HZ2612170001", u8"杭州恒达纺织有限公司", "prepay", "120.00", "cash",
                u8"现金", "waiting", u8"发货时现付运费"),
        Receipt("9702", "SK2612180002", 5, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect", "155.00", "bank",
                u8"工商银行萧山支行", "waiting", u8"到付运费转账"),
        Receipt("9703", "SK2612100003", 12, "61004", "HZ2612170004", u8"义乌小商品城三区", "prepay", "225.00", "wechat",
                u8"微信收款", "done", u8"已交账"),
        Receipt("9704", "SK2612120004", 10, "61002", "HZ2612170002", u8"宁波海润电器有限公司", "collect", "50.00", "cash",
                u8"现金", "waiting", u8"金额记错，作废重开"),
    };
    rows.back()["is_invalid"] = "1";
    // Older receipts, beyond the receipt page's period: those on the sample hand-over sheets and
    // one of another clerk's still waiting.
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
        {"9705", "SK2610150005", 75, "61011", "HZ2610140011", u8"杭州天禾电器有限公司", u8"上海", u8"电冰箱", "prepay", "300.00",
         "cash", "waiting", "demo", u8"王晓明"},
        {"9706", "SK2610160006", 74, "61012", "HZ2610140012", u8"宁波海润电器有限公司", u8"南京", u8"洗衣机", "collect", "88.50",
         "wechat", "waiting", "demo", u8"王晓明"},
        {"9707", "SK2610180007", 72, "61013", "HZ2610170013", u8"义乌小商品城三区", u8"苏州", u8"小商品", "prepay", "1200.00",
         "bank", "working", "linfang", u8"林芳"},
        {"9708", "SK2610080008", 82, "61014", "HZ2610070014", u8"杭州恒达纺织有限公司", u8"合肥", u8"纺织品", "collect", "460.00",
         "cash", "done", "demo", u8"王晓明"},
        {"9709", "SK2610200009", 70, "61015", "HZ2610190015", u8"绍兴柯桥布业", u8"无锡", u8"布匹", "prepay", "66.60", "cash",
         "waiting", "linfang", u8"林芳"},
        {"9711", "SK2610120011", 78, "61016", "HZ2610110016", u8"宁波海润电器有限公司", u8"上海", u8"电视机", "collect", "75.25",
         "cash", "waiting", "demo", u8"王晓明"},
        {"9712", "SK2610210012", 69, "61017", "HZ2610200017", u8"金华五金城", u8"杭州", u8"五金", "prepay", "540.00", "bank",
         "working", "zhaoht", u8"赵海涛"},
    };
    for (const auto& o : older) {
        masterbook::Row row = Receipt(o.id, o.number, o.daysAgo, o.orderId, o.waybill, o.consignor, o.fee, o.amount,
                                      o.payment, u8"现金", o.state, u8"");
        row["dest_station"] = masterbook::Text(o.dest);
        row["goods_name"] = masterbook::Text(o.goods);
        row["op"] = o.op;
        row["op_name"] = masterbook::Text(o.opName);
        rows.push_back(row);
    }
    // The receipt on the invalidated sheet was invalidated with it.
    for (masterbook::Row& row : rows)
        if (row["id"] == "9711")
            row["is_invalid"] = "1";
    return rows;
}

masterbook::Rows SampleAccounts()
{
    masterbook::Rows rows;
    int id = 801;
    for (const char8_t* name : {u8"现金", u8"工商银行萧山支行", u8"建设银行滨江支行", u8"微信收款"})
        rows.push_back({{"id", std::to_string(id++)}, {"account", masterbook::Text(name)},
                        {"created_time", DaysAgo(60) + " 09:00:00"}});
    return rows;
}

masterbook::Row Sheet(const char* id, const char* number, int daysAgo, const char* amount, const char* state,
                      const char* op, const char8_t* opName, const char* recipient, const char8_t* recipientName,
                      const char8_t* remark)
{
    const std::string date = DaysAgo(daysAgo);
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
            {"op_name", masterbook::Text(opName)},
            {"recipient", recipient},
            {"recipient_name", masterbook::Text(recipientName)},
            {"remark", masterbook::Text(remark)},
            {"closed_remark", ""},
            {"is_invalid", "0"},
            {"created_time", date + " 17:20:00"}};
}

// demo's draft for 赵海涛, 林芳's sheet waiting for demo, demo's closed sheet, demo's invalidated
// one and one between two other clerks.
masterbook::Rows SampleSheets()
{
    masterbook::Rows rows = {
        Sheet("7301", "JJ2612200001", 9, "388.50", "draft", "demo", u8"王晓明", "zhaoht", u8"赵海涛", u8"十月下旬现金"),
        Sheet("7302", "JJ2612220002", 7, "1200.00", "waiting", "linfang", u8"林芳", "demo", u8"王晓明", u8"义乌网点交款"),
        Sheet("7303", "JJ2612100003", 19, "460.00", "done", "demo", u8"王晓明", "zhaoht", u8"赵海涛", u8"已交财务"),
        Sheet("7304", "JJ2612120004", 17, "75.25", "draft", "demo", u8"王晓明", "zhaoht", u8"赵海涛", u8"重复制单"),
        Sheet("7305", "JJ2612240005", 5, "540.00", "waiting", "zhaoht", u8"赵海涛", "linfang", u8"林芳", u8"五金城回款"),
    };
    rows[3]["is_invalid"] = "1";
    return rows;
}

masterbook::Rows SampleDetails()
{
    masterbook::Rows rows;
    const std::pair<const char*, const char*> lines[] = {{"7301", "9705"}, {"7301", "9706"}, {"7302", "9707"},
                                                         {"7303", "9708"}, {"7304", "9711"}, {"7305", "9712"}};
    int id = 88001;
    std::map<std::string, int> seq;
    for (const auto& [sheet, cash] : lines)
        rows.push_back({{"id", std::to_string(id++)},
                        {"handover_id", sheet},
                        {"cash_id", cash},
                        {"iseq", std::to_string(++seq[sheet])}});
    return rows;
}

struct CashBook {
    masterbook::Rows receipts = SampleReceipts();
    masterbook::Rows accounts = SampleAccounts();
    masterbook::Rows sheets = SampleSheets();
    masterbook::Rows details = SampleDetails();
    int nextReceipt = 9801;
    int nextAccount = 901;
    int nextSheet = 7401;
    int nextDetail = 88101;
};

CashBook& Book()
{
    static CashBook book;
    return book;
}

bool InPeriod(const masterbook::Row& row, const CAPPParamItem& params)
{
    const std::string date = masterbook::Field(row, "receipt_date");
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || date >= from) && (to.empty() || date <= to);
}

std::string QueryReceipts(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string order = params.GetChildValue("order_id");
    return masterbook::Query(Book().receipts, params, [&](const masterbook::Row& row) {
        if (!id.empty())
            return masterbook::Field(row, "id") == id;
        if (!order.empty())
            return masterbook::Field(row, "order_id") == order;
        return InPeriod(row, params) && masterbook::Matches(row, params, "consignor_name", false) &&
               masterbook::Matches(row, params, "fee_code") && masterbook::Matches(row, params, "payment_type") &&
               masterbook::Matches(row, params, "cash_status");
    });
}


// A sheet that still holds its receipts: draft, waiting or done, not invalidated.
bool IsLive(const masterbook::Row& sheet)
{
    return masterbook::Field(sheet, "is_invalid") != "1";
}

// The live sheet a receipt is on; null when it is on none.
const masterbook::Row* SheetOfReceipt(const CashBook& book, const std::string& cashId)
{
    for (const masterbook::Row& detail : book.details) {
        if (masterbook::Field(detail, "cash_id") != cashId)
            continue;
        for (const masterbook::Row& sheet : book.sheets)
            if (masterbook::Field(sheet, "id") == masterbook::Field(detail, "handover_id") && IsLive(sheet))
                return &sheet;
    }
    return nullptr;
}

const masterbook::Row* FindReceipt(const CashBook& book, const std::string& id)
{
    for (const masterbook::Row& row : book.receipts)
        if (!id.empty() && masterbook::Field(row, "id") == id)
            return &row;
    return nullptr;
}

// A receipt that may still be handed over: valid, waiting, on no sheet.
bool IsFree(const CashBook& book, const masterbook::Row& receipt)
{
    return masterbook::Field(receipt, "is_invalid") != "1" && masterbook::Field(receipt, "cash_status") == "waiting" &&
           SheetOfReceipt(book, masterbook::Field(receipt, "id")) == nullptr;
}

std::string FreeReceipts(const CashBook& book, const CAPPParamItem& params)
{
    return masterbook::Query(book.receipts, params, [&](const masterbook::Row& row) {
        return IsFree(book, row) && masterbook::Matches(row, params, "op");
    });
}

// A detail row as the sheet lists it: the receipt's fields under the detail's own id.
std::string DetailRows(const CashBook& book, const CAPPParamItem& params)
{
    const std::string sheet = params.GetChildValue("handover_id");
    masterbook::Rows rows;
    for (const masterbook::Row& detail : book.details) {
        if (sheet.empty() || masterbook::Field(detail, "handover_id") != sheet)
            continue;
        const masterbook::Row* receipt = FindReceipt(book, masterbook::Field(detail, "cash_id"));
        masterbook::Row row = receipt != nullptr ? *receipt : masterbook::Row{};
        row["cash_number"] = receipt != nullptr ? masterbook::Field(*receipt, "cash_number") : std::string();
        for (const char* field : {"id", "handover_id", "cash_id", "iseq"})
            row[field] = masterbook::Field(detail, field);
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const masterbook::Row& a, const masterbook::Row& b) {
        return std::atoi(masterbook::Field(a, "iseq").c_str()) < std::atoi(masterbook::Field(b, "iseq").c_str());
    });
    return masterbook::Query(rows, params, [](const masterbook::Row&) { return true; });
}

std::string QuerySheets(const CashBook& book, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    const std::string state = params.GetChildValue("handover_status");
    masterbook::Rows newestFirst(book.sheets.rbegin(), book.sheets.rend());
    return masterbook::Query(newestFirst, params, [&](const masterbook::Row& row) {
        if (!id.empty())
            return masterbook::Field(row, "id") == id;
        const std::string date = masterbook::Field(row, "making_date");
        if ((!from.empty() && date < from) || (!to.empty() && date > to))
            return false;
        if (params.GetChildValue("is_invalid") == "1" && masterbook::Field(row, "is_invalid") != "1")
            return false;
        return masterbook::Matches(row, params, "op_name", false) && (state.empty() || state == "invalid" ||
                                                                       masterbook::Field(row, "handover_status") == state);
    });
}

masterbook::Row* FindSheet(CashBook& book, const CAPPParamItem* item)
{
    return item != nullptr ? masterbook::Find(book.sheets, item->GetChildValue("id")) : nullptr;
}

const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = masterbook::SentItems(params);
    return items != nullptr ? items->children.front().get() : nullptr;
}

std::string SheetReply(const masterbook::Row& sheet)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    masterbook::AddRow(*reply.AddArray("items"), sheet);
    return reply.ToJson();
}

// The sent rows become the sheet's whole set: a row with an "id" must be one of this sheet's, a
// row's receipt must be free or already on this sheet. Empty when taken, else the refusal.
std::string TakeDetails(CashBook& book, const std::string& sheetId, const CAPPParamItem& sent)
{
    masterbook::Rows kept;
    for (const auto& line : sent.children) {
        const std::string id = line->GetChildValue("id");
        std::string cash = line->GetChildValue("cash_id");
        if (!id.empty()) {
            const masterbook::Row* own = masterbook::Find(book.details, id);
            if (own == nullptr || masterbook::Field(*own, "handover_id") != sheetId)
                return masterbook::Refusal("500", u8"交接明细不属于本交接单！");
            if (cash.empty())
                cash = masterbook::Field(*own, "cash_id");
        }
        const masterbook::Row* receipt = FindReceipt(book, cash);
        const masterbook::Row* holder = SheetOfReceipt(book, cash);
        if (receipt == nullptr || masterbook::Field(*receipt, "is_invalid") == "1")
            return masterbook::Refusal("500", u8"收款记录不存在或已作废！");
        if (holder != nullptr && masterbook::Field(*holder, "id") != sheetId)
            return masterbook::Refusal("500", u8"收款记录已在其他交接单中！");
        kept.push_back({{"id", id}, {"handover_id", sheetId}, {"cash_id", cash}, {"iseq", line->GetChildValue("iseq")}});
    }
    std::erase_if(book.details, [&](const masterbook::Row& row) { return masterbook::Field(row, "handover_id") == sheetId; });
    for (masterbook::Row& row : kept) {
        if (row["id"].empty())
            row["id"] = std::to_string(book.nextDetail++);
        book.details.push_back(row);
    }
    return {};
}

std::string SaveSheet(CashBook& book, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* item = FirstItem(params);
    if (item == nullptr)
        return R"({"code":"400","msg":"no record"})";
    masterbook::Row* sheet = insert ? nullptr : FindSheet(book, item);
    if (!insert && (sheet == nullptr || !IsLive(*sheet) || masterbook::Field(*sheet, "handover_status") == "done"))
        return masterbook::Refusal("500", u8"交接单状态已改变，请刷新后再操作！");
    std::string id = insert ? std::to_string(book.nextSheet) : masterbook::Field(*sheet, "id");
    if (const CAPPParamItem* lines = item->FindChild("RZ_HANDOVER_DETAIL")) {
        if (std::string refused = TakeDetails(book, id, *lines); !refused.empty())
            return refused;
    }
    if (insert) {
        ++book.nextSheet;
        book.sheets.push_back(Sheet(id.c_str(), "", 0, "0.00", "draft", "demo", u8"王晓明", "", u8"", u8""));
        sheet = &book.sheets.back();
        (*sheet)["ho_number"] = "JJ" + DaysAgo(0).substr(2, 2) + DaysAgo(0).substr(5, 2) + DaysAgo(0).substr(8, 2) + "00" +
                                id.substr(2);
        (*sheet)["created_time"] = DaysAgo(0) + " 11:30:00";
    }
    for (const auto& field : item->children)
        if (field->children.empty() && field->name != "id" && field->name != "ho_number" &&
            field->name != "handover_status")
            (*sheet)[field->name] = field->value;
    return SheetReply(*sheet);
}

void SetReceiptStates(CashBook& book, const std::string& sheetId, const char* state)
{
    for (const masterbook::Row& detail : book.details) {
        if (masterbook::Field(detail, "handover_id") != sheetId)
            continue;
        if (masterbook::Row* receipt = masterbook::Find(book.receipts, masterbook::Field(detail, "cash_id")))
            (*receipt)["cash_status"] = state;
    }
}

// 交账, 取消交账, 结账 and 作废 by the sheet's state; anything else is refused.
std::string ChangeSheet(CashBook& book, const std::string& path, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    masterbook::Row* sheet = FindSheet(book, item);
    if (sheet == nullptr)
        return masterbook::Refusal("500", u8"交接单不存在！");
    masterbook::Row& row = *sheet;
    const std::string state = IsLive(row) ? masterbook::Field(row, "handover_status") : "invalid";
    const std::string id = masterbook::Field(row, "id");
    if (path == "/api/submitHandOver" && state == "draft") {
        row["handover_status"] = "waiting";
        row["submit_date"] = DaysAgo(0);
        SetReceiptStates(book, id, "working");
    } else if (path == "/api/unsubmitHandOver" && state == "waiting") {
        row["handover_status"] = "draft";
        row["submit_date"] = "";
        SetReceiptStates(book, id, "waiting");
    } else if (path == "/api/closeHandOver" && state == "waiting") {
        row["handover_status"] = "done";
        row["closed_date"] = item->GetChildValue("op_time").substr(0, 10);
        for (const char* field : {"accounting_voucher", "account_set_id", "is_prepay_closed", "prepay_closed_remark",
                                  "prepay_closed_date", "op_time"})
            row[field] = item->GetChildValue(field);
        row["closed_remark"] = item->GetChildValue("remark");
        SetReceiptStates(book, id, "done");
    } else if (path == "/api/invalidHandOver" && (state == "draft" || state == "waiting")) {
        row["is_invalid"] = "1";
        SetReceiptStates(book, id, "waiting");
    } else {
        return masterbook::Refusal("500", u8"交接单状态已改变，请刷新后再操作！");
    }
    return SheetReply(row);
}

// Rows of a draft or waiting sheet, each one of that sheet's own; else nothing goes.
std::string RemoveDetails(CashBook& book, const CAPPParamItem& params)
{
    const CAPPParamItem* item = FirstItem(params);
    const masterbook::Row* sheet = FindSheet(book, item);
    const CAPPParamItem* lines = item != nullptr ? item->FindChild("RZ_HANDOVER_DETAIL") : nullptr;
    if (sheet == nullptr || lines == nullptr || !IsLive(*sheet) || masterbook::Field(*sheet, "handover_status") == "done")
        return masterbook::Refusal("500", u8"交接单状态已改变，请刷新后再操作！");
    const std::string sheetId = masterbook::Field(*sheet, "id");
    for (const auto& line : lines->children) {
        const masterbook::Row* own = masterbook::Find(book.details, line->GetChildValue("id"));
        if (own == nullptr || masterbook::Field(*own, "handover_id") != sheetId)
            return masterbook::Refusal("500", u8"交接明细不属于本交接单！");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const auto& line : lines->children) {
        const std::string id = line->GetChildValue("id");
        std::erase_if(book.details, [&](const masterbook::Row& row) { return masterbook::Field(row, "id") == id; });
        CAPPParamItem* gone = removed->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

std::string HandoverAnswer(CashBook& book, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryHandOver")
        return QuerySheets(book, params);
    if (path == "/api/queryHandOverDetail")
        return DetailRows(book, params);
    if (path == "/api/insertHandOver" || path == "/api/updateHandOver")
        return SaveSheet(book, params, path == "/api/insertHandOver");
    if (path == "/api/submitHandOver" || path == "/api/unsubmitHandOver" || path == "/api/closeHandOver" ||
        path == "/api/invalidHandOver")
        return ChangeSheet(book, path, params);
    if (path == "/api/deleteHandOverDetail")
        return RemoveDetails(book, params);
    if (path == "/api/deleteHandOver")
        return masterbook::Remove(book.sheets, params,
                                  [](const masterbook::Row& row) { return masterbook::Field(row, "is_invalid") == "1"; });
    return {};
}

} // namespace

std::string CashBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A new receipt starts from its waybill with the money it carries.
    if (path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee" &&
        !params.GetChildValue("id").empty())
        return FakeService::PagedFixture("api_queryRZSOrder_origin.json", 0, 1, {{"id", params.GetChildValue("id")}});
    const std::lock_guard<std::mutex> lock(g_cashLock);
    CashBook& book = Book();
    // A new hand-over sheet takes the user's receipts still to hand over; the receipt picker offers
    // every receipt still to hand over.
    const std::string kind = params.GetChildValue("rz_query_type");
    if (path == "/api/queryRZCash" && params.GetChildValue("cash_status") == "waiting" &&
        (kind == "handover" || kind == "fee"))
        return FreeReceipts(book, params);
    if (std::string sheets = HandoverAnswer(book, path, params); !sheets.empty())
        return sheets;
    // The cash picker asks for one user's receipts; it has its own sample.
    if (path == "/api/queryRZCash" && params.FindChild("op") == nullptr)
        return QueryReceipts(params);
    if (path == "/api/insertRZCash" || path == "/api/updateRZCash")
        return masterbook::Save(book.receipts, params, book.nextReceipt, [](masterbook::Row& row) {
            row["cash_number"] = "SK" + DaysAgo(0).substr(2, 2) + DaysAgo(0).substr(5, 2) + DaysAgo(0).substr(8, 2) +
                                 "00" + row["id"].substr(2);
            row["cash_status"] = "waiting";
            row["is_invalid"] = "0";
            row["op"] = "demo";
            row["created_time"] = DaysAgo(0) + " 11:00:00";
        });
    if (path == "/api/invalidRZCash")
        return masterbook::Change(book.receipts, params, [](masterbook::Row& row) {
            if (row["cash_status"] != "waiting" || row["is_invalid"] == "1")
                return false;
            row["is_invalid"] = "1";
            return true;
        });
    if (path == "/api/deleteRZCash")
        return masterbook::Remove(book.receipts, params,
                                  [](const masterbook::Row& row) { return masterbook::Field(row, "is_invalid") == "1"; });
    if (path == "/api/queryCashAccount")
        return masterbook::Query(book.accounts, params, [](const masterbook::Row&) { return true; });
    if (path == "/api/insertCashAccount")
        return masterbook::Save(book.accounts, params, book.nextAccount, [](masterbook::Row& row) {
            row["created_time"] = DaysAgo(0) + " 11:00:00";
        });
    if (path == "/api/deleteCashAccount")
        return masterbook::Remove(book.accounts, params);
    return {};
}

void CashBookReset()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    Book() = CashBook{};
}

std::vector<std::map<std::string, std::string>> CashBookReceipts()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().receipts;
}

std::vector<std::map<std::string, std::string>> CashBookSheets()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().sheets;
}

std::vector<std::string> CashBookSheetReceipts(const std::string& sheetId)
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& detail : Book().details)
        if (masterbook::Field(detail, "handover_id") == sheetId)
            lines.emplace_back(std::atoi(masterbook::Field(detail, "iseq").c_str()), masterbook::Field(detail, "cash_id"));
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> receipts;
    for (const auto& line : lines)
        receipts.push_back(line.second);
    return receipts;
}

std::vector<std::map<std::string, std::string>> CashBookAccounts()
{
    const std::lock_guard<std::mutex> lock(g_cashLock);
    return Book().accounts;
}
