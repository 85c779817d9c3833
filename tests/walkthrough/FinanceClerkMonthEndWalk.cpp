// A finance clerk's month end by clicks alone: on 收款记录 交账 hands the day's cash receipts over
// on a 收款交接单, which 收款交接单's list then holds waiting for its receiver; on 客户对账 the month's
// statement of 恒达 is agreed (审核, 已对) and written off whole, and the statement agreed last month
// takes its open rest; 查看 shows each as its write-off left it; 开票 records the invoice of the
// month's statement and 发票记录 lists it. And the freight a clerk took at shipment on the day's
// waybill is handed over on a 交账单 that 交账记录 then holds, waiting for its receiver. A supplier's
// month is stated on 供应商对账 from the order expenses the picker offers; the list holds the new
// statement with the figures the service keeps, and a second statement's picker no longer offers them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillDaySteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceCashChain.h"
#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/FakeServiceWaybillMoneyChain.h"
#include "tests/support/StoreStatements.h"

#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace finance_clerk_month_end_walk
{

using namespace statement_walk_steps;

// The month's statement of 恒达 (waiting to be agreed, 1237.00 open) and last month's agreed one of
// 华通 with 919.80 still open.
const char* kMonthStatement = "DZ2026120001";
const char* kAgreedStatement = "DZ2026120009";
const char* kInvoiceNumber = "FP33012600009";

std::string Utf8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

void ExpectSent(const FakeCall& call, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts)
        EXPECT_NE(call.json.find(part), std::string::npos) << part << " in " << call.json;
}

// Clicks the drop-down right of the caption in the window and picks the entry in its list until
// the box shows it, opening it again when its entries came after it opened.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry, int offset = 60)
{
    const Spot label = w.Expect(caption, window);
    EXPECT_TRUE(w.WaitUntilDone());
    w.ChooseFromDropDownAt(window, caption, POINT{label.box.right + offset, label.Centre().y}, entry);
}

std::string HeldField(Walkthrough& w, const std::string& id, const char* field)
{
    const std::optional<FakeRecordStore::Record> held =
        w.Service().RecordStore().Find(kCustomerStatementRecords, id);
    return held && held->count(field) != 0 ? held->at(field) : std::string("(none)");
}

// The invoice 开票 records of a statement: its amount to the customer's second title.
struct StatementInvoice {
    const char* statement; // its number
    std::string id;        // the statement's id at the service
    const char* amount;
    const char* number; // the invoice's own
};

// 开票 on the statement: the invoice to the customer's second title, saved once; 发票记录 then lists
// it beside the statement's earlier invoices. The picture of the records is named.
void InvoiceTheStatement(Walkthrough& w, HWND list, const StatementInvoice& invoice, const char* picture)
{
    const HWND page = w.Root(list);
    ClickCellShowing(w, list, invoice.statement);
    w.MarkCalls();
    w.Click("开票", page);
    const HWND editor = w.ExpectWindow("开票信息");
    (void)w.ExpectCall("/api/queryRZCustomer");
    w.Expect("杭州恒达纺织有限公司", editor);
    w.TypeInto("开票金额:", invoice.amount);
    Pick(w, editor, "发票类型:", "增值税专用发票");
    Pick(w, editor, "发票抬头:", "杭州恒达纺织有限公司萧山分公司", 364);
    w.Expect("91330109MA2KD61E3N", editor);
    w.TypeInto("发票编号:", invoice.number);
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall saved = w.ExpectCall("/api/insertRZInvoice");
    ExpectSent(saved, {R"("order_id":")" + invoice.id + "\"", R"("order_type":"SST")",
                       R"("inv_amt":")" + std::string(invoice.amount) + "\"", R"("inv_type":"zp")",
                       R"("tax_code":"91330109MA2KD61E3N")", invoice.number});
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("开票信息");

    w.MarkCalls();
    w.Click("发票记录", page);
    const HWND records = w.ExpectWindow("账单开票记录");
    const FakeCall asked = w.ExpectCall("/api/queryRZInvoice");
    ExpectSent(asked, {R"("order_id":")" + invoice.id + "\""});
    const HWND recorded = w.Grid(invoice.number);
    ASSERT_NE(recorded, nullptr);
    w.ExpectInRow(recorded, RowOf(w, recorded, invoice.number), invoice.amount);
    w.ExpectInRow(recorded, RowOf(w, recorded, invoice.number), invoice.statement);
    w.SavePng(records, picture);
    w.Click("×", records);
    w.ExpectGone("账单开票记录");
    // The store holds it under its statement and the statement's number.
    const auto invoices = w.Service().RecordStore().Query(kInvoiceRecords, {});
    const auto held = std::find_if(invoices.begin(), invoices.end(),
                                   [&](const auto& row) { return row.at("inv_no") == invoice.number; });
    ASSERT_NE(held, invoices.end());
    EXPECT_EQ(held->at("order_id"), invoice.id);
    EXPECT_EQ(held->at("order_type"), "SST");
    EXPECT_EQ(held->at("bill_no"), invoice.statement);
    EXPECT_EQ(held->at("inv_amt"), invoice.amount);
}

// 收款记录's 交账: the user's waiting receipts (the first one named) on a new 收款交接单 for 赵海涛,
// saved and handed over; each receipt is then on its way with it. Returns the sheet's number.
std::string HandTheCashOver(Walkthrough& w, const std::vector<std::string>& receipts, const char* amount)
{
    OpenFarTile(w, "收款记录");
    HWND listed = w.Grid("SK2612170001");
    EXPECT_NE(listed, nullptr);
    if (listed == nullptr)
        return {};
    ExpectIdle(w, listed);
    w.MarkCalls();
    w.Click("交账", w.Root(listed));
    const HWND sheet = w.ExpectWindow("收款交接单");
    HWND grid = w.Grid("SK2612170001");
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr)
        return {};
    w.ExpectRows(grid, receipts.size());
    walk_picture::ExpectBesideCaption(w, sheet, "金额:", amount);
    Pick(w, sheet, "接收人:", "赵海涛");
    w.MarkCalls();
    w.Click("保存", sheet);
    const FakeCall saved = w.ExpectCall("/api/insertHandOver");
    std::vector<std::string> sent = {R"("recipient":"zhaoht")", R"("amount":")" + std::string(amount) + "\""};
    for (const std::string& receipt : receipts)
        sent.push_back(R"("cash_id":")" + receipt + "\"");
    ExpectSent(saved, sent);
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    ExpectIdle(w, grid);
    w.MarkCalls();
    w.Click("交账", sheet);
    (void)w.ExpectCall("/api/submitHandOver");
    w.Expect("待结账", sheet);
    std::string number;
    FakeRecordStore& store = w.Service().RecordStore();
    for (const auto& stored : store.Query(kCashHandOverRecords, {}))
        if (HandOverSheetReceipts(store, stored.at("id")) == receipts) {
            number = stored.at("ho_number");
            EXPECT_EQ(stored.at("handover_status"), "waiting");
            EXPECT_EQ(stored.at("recipient"), "zhaoht");
        }
    // Each receipt is on its way with the sheet.
    for (const std::string& receipt : receipts)
        EXPECT_EQ(store.Find(kCashReceiptRecords, receipt)->at("cash_status"), "working") << receipt;
    EXPECT_FALSE(number.empty());
    w.Click("退出", sheet);
    w.ExpectGone("收款交接单");
    return number;
}

// 收款交接单's list holds the sheet, handed over and waiting for its receiver, with its amount.
void ExpectSheetListed(Walkthrough& w, const std::string& sheet, const char* amount, const char* picture)
{
    OpenTileAnywhere(w, "收款交接单");
    HWND sheets = w.Grid(sheet);
    ASSERT_NE(sheets, nullptr);
    const size_t row = RowOf(w, sheets, sheet);
    w.ExpectInRow(sheets, row, "待结账");
    w.ExpectInRow(sheets, row, amount);
    w.SavePng(w.Root(sheets), picture);
}

// Shows: a finance clerk's month end: statements agreed and written off on 客户对账, the invoice recorded, the cash handed over on a 收款交接单
TEST(FinanceClerkMonthEndWalk, StatementsAreWrittenOffInvoicedAndTheCashHandedOver)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        for (const char* right : {"rz_invoice_mg", "rz_invoice_update"})
            w.Service().GrantRight(right);
        w.LogIn();
        // The cash first: its tiles stand above the statements' in the menu.
        const std::string sheet = HandTheCashOver(w, {"9701", "9702"}, "275");
        ASSERT_FALSE(sheet.empty());
        ExpectSheetListed(w, sheet, "275", "finance-month-end-handed-over");

        HWND list = OpenWaybillStatements(w);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        // The month's statement: agreed, then written off whole.
        AgreeStatement(w, list, kMonthStatement);
        ExpectSent(
            WriteOffStatement(w, list, kMonthStatement, "1237", "十二月运费", 1237),
            {R"("id":"61001")", R"("nv_receivable":"1237")", R"("payment_type":"bank")", Utf8("十二月运费")});
        EXPECT_EQ(HeldField(w, "61001", "v_receivable"), "1237.00");
        EXPECT_EQ(HeldField(w, "61001", "c_v_receivable"), "0.00");
        // Last month's: the open rest written off; the verified part is the whole receivable.
        ExpectSent(WriteOffStatement(w, list, kAgreedStatement, "919.8", "十一月尾款", 1533),
                   {R"("id":"61009")", R"("nv_receivable":"919.8")"});
        EXPECT_EQ(HeldField(w, "61009", "v_receivable"), "1533.00");

        // 查看 reads each as its write-off left it.
        for (const auto& [number, receivable] :
             std::vector<std::pair<const char*, double>>{{kMonthStatement, 1237}, {kAgreedStatement, 1533}}) {
            SCOPED_TRACE(number);
            const HWND statement = ViewStatement(w, list, number);
            ExpectAmountBeside(w, statement, "应收金额:", receivable);
            ExpectAmountBeside(w, statement, "应收已核:", receivable);
            ExpectAmountBeside(w, statement, "应收待核:", 0);
            w.Click("退出", statement);
            w.ExpectGone(std::string("客户对账单【") + number + "】");
        }

        InvoiceTheStatement(w, list, {kMonthStatement, "61001", "76.5", kInvoiceNumber},
                            "finance-month-end-invoices");
        w.SavePng(w.Root(list), "finance-month-end-statements");
    });
}

// The day's monthly waybill of 恒达, the first the stand-in numbers today.
const waybill_day_steps::DayWaybill kDayWaybill = {"杭州恒达纺织有限公司", "宁波海曙百货商行", "HZ2612190001",
                                                   "90001"};

// 收款信息 opened by 收款登记 at the waybill editor of 丽水山茶油公司's waybill: its 435 to collect
// taken in cash, booked once. Returns the receipt's id.
std::string TakeTheCashAtTheWaybill(Walkthrough& w, HWND waybills)
{
    const HWND waybill = OpenEditorFromList(w, waybills, "HZ2612170010");
    w.MarkCalls();
    w.Click("收款登记", waybill);
    const HWND editor = w.ExpectWindow("收款信息");
    const FakeCall asked = w.ExpectCall("/api/queryRZSOrder");
    ExpectSent(asked, {R"("id":"61010")", R"("rz_query_type":"fee")"});
    w.Expect("丽水山茶油公司", editor);
    w.Expect("到付", editor);
    w.TypeInto("金额:", "435");
    Pick(w, editor, "支付方式:", "现金");
    w.TypeInto("备注:", "到付运费现金");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall saved = w.ExpectCall("/api/insertRZCash");
    ExpectSent(saved, {R"("order_id":"61010")", R"("fee_code":"collect")", R"("amount":"435")",
                       R"("payment_type":"cash")", Utf8("到付运费现金")});
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.SavePng(editor, "finance-day-cash-taken");
    w.Click("退出", editor);
    w.ExpectGone("收款信息");
    w.Click("退出", waybill);
    w.ExpectGone("运单信息【HZ2612170010】");
    FakeRecordStore& store = w.Service().RecordStore();
    const auto taken = store.Query(kCashReceiptRecords, {{"order_id", {"61010"}}});
    EXPECT_EQ(taken.size(), 1U);
    if (taken.empty())
        return {};
    EXPECT_EQ(taken.front().at("amount"), "435.00");
    EXPECT_EQ(taken.front().at("fee_code"), "collect");
    EXPECT_EQ(taken.front().at("cash_status"), "waiting");
    // Nothing of the waybill's collected freight is open any more.
    EXPECT_EQ(store.Find(kWaybillRecords, "61010")->at("cash_collect"), "435.00");
    return taken.front().at("id");
}

// 批创建 of 恒达's statement of the month: it takes the day's waybill with its monthly fee.
// Returns the statement made.
FakeRecordStore::Record StateTheMonthInABatch(Walkthrough& w, HWND list)
{
    const size_t before = w.Service().RecordStore().Query(kCustomerStatementRecords, {}).size();
    w.Click("批创建", w.Root(list));
    const HWND dialog = w.ExpectWindow("批量创建客户对账单");
    w.DoubleClick("杭州恒达纺织有限公司", dialog);
    w.MarkCalls();
    w.Click("确定", dialog);
    const FakeCall made = w.ExpectCall("/api/insertRZSOrderStatement");
    ExpectSent(made, {R"("is_batch":"1")", Utf8("杭州恒达纺织有限公司"), R"("statement_start_date":")",
                      R"("statement_date":")"});
    FakeRecordStore& store = w.Service().RecordStore();
    EXPECT_TRUE(w.WaitUntil([&] { return store.Query(kCustomerStatementRecords, {}).size() == before + 1; }));
    const auto statements = store.Query(kCustomerStatementRecords, {{"number", {"DZ2612190001"}}});
    EXPECT_EQ(statements.size(), 1U);
    if (statements.empty())
        return {};
    const FakeRecordStore::Record& statement = statements.front();
    EXPECT_EQ(statement.at("customer_name"), Utf8("杭州恒达纺织有限公司"));
    EXPECT_EQ(statement.at("receivable"), "150.00");
    EXPECT_EQ(statement.at("statement_state"), "waiting");
    // The day's waybill is on it.
    EXPECT_EQ(store.Find(kWaybillRecords, kDayWaybill.id)->at("statement_number"), "DZ2612190001");
    const auto lines =
        store.Query(kCustomerStatementLineRecords, {{"shipping_order_statement_id", {statement.at("id")}}});
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& line) { return line.at("shipping_order_id") == kDayWaybill.id; }));
    return statement;
}

// Shows: a finance clerk's day from its first waybill: cash taken at a waybill's editor is handed over from 收款记录, and the monthly waybill, stated by 批创建, is invoiced
TEST(FinanceClerkMonthEndWalk, TheCashTakenAtAWaybillIsHandedOverAndTheBatchStatementOfTheDaysWaybillInvoiced)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        for (const char* right : {"rz_invoice_mg", "rz_invoice_update"})
            w.Service().GrantRight(right);
        // The day's monthly waybill of 恒达, entered and accepted.
        HWND waybills = waybill_day_steps::EnterTheWaybill(w, kDayWaybill, "150");
        waybill_day_steps::AcceptTheWaybill(w, waybills, kDayWaybill);
        ExpectIdle(w, waybills);
        const std::string receipt = TakeTheCashAtTheWaybill(w, waybills);
        ASSERT_FALSE(receipt.empty());

        // 交账 takes it with the two receipts still to hand over: 120 + 155 + 435.
        const std::string sheet = HandTheCashOver(w, {"9701", "9702", receipt}, "710");
        ASSERT_FALSE(sheet.empty());
        ExpectSheetListed(w, sheet, "710", "finance-day-handed-over");

        HWND list = OpenWaybillStatements(w);
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        const FakeRecordStore::Record statement = StateTheMonthInABatch(w, list);
        ASSERT_FALSE(statement.empty());
        // The list, read again, shows it waiting with its amount.
        list = w.Grid("DZ2612190001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        const size_t row = RowOf(w, list, "DZ2612190001");
        w.ExpectInRow(list, row, "待审核");
        w.ExpectInRow(list, row, "150");
        InvoiceTheStatement(w, list, {"DZ2612190001", statement.at("id"), "150", "FP33012600010"},
                            "finance-day-invoices");
        w.SavePng(w.Root(list), "finance-day-statements");
    });
}

// The day's waybill of 恒达 with its freight of 120 paid at shipment.
const waybill_day_steps::DayWaybill kPrepaidWaybill = {"杭州恒达纺织有限公司", "宁波海曙百货商行",
                                                       "HZ2612190001", "90001"};

// 开单 of the day's waybill with its freight paid on the spot (现付); returns 运单管理's grid.
HWND EnterThePrepaidWaybill(Walkthrough& w, const waybill_day_steps::DayWaybill& waybill, const char* freight)
{
    using namespace waybill_editor_steps;
    HWND grid = OpenWaybills(w);
    HWND editor = OpenNewWaybill(w);
    w.TypeInto("到  站:", "宁波");
    w.TypeInto("发货单位:", waybill.consignor);
    w.Key(VK_TAB);
    w.TypeInto("收货单位:", waybill.consignee);
    w.Key(VK_TAB);
    TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
    Choose(w, editor, "送货方式:", "送货");
    TypeIntoGoodsCell(w, editor, "运费金额", freight);
    Choose(w, editor, "结算方式:", "现付");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
    ExpectSent(insert, {R"("prepay":")" + std::string(freight) + "\"", R"("settlement_type":"prepay")"});
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Expect(std::string("运单信息【") + waybill.number + "】");
    w.Click("退出", editor);
    return grid;
}

// Opens the row menu of the waybill on 运单管理 and chooses the entry.
void ChooseWaybillMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& entry)
{
    ExpectIdle(w, grid);
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem(entry);
}

// The first record the request sent under "items", parsed.
std::unique_ptr<CAPPParamItem> SentRecord(const FakeCall& call)
{
    auto params = std::make_unique<CAPPParamItem>();
    (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
    return params;
}

// Shows: a clerk's freight taken at shipment on the day's waybill is handed over on a 交账单, which 交账记录 then holds waiting for its receiver with that waybill
TEST(FinanceClerkMonthEndWalk, TheFreightPaidAtShipmentOnTheDaysWaybillIsHandedOverOnASheetTheRecordsHold)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = EnterThePrepaidWaybill(w, kPrepaidWaybill, "120");
        waybill_day_steps::AcceptTheWaybill(w, waybills, kPrepaidWaybill);

        // 交账 gathers the day's waybill the store holds, the only one of today paid at shipment.
        w.MarkCalls();
        ChooseWaybillMenu(w, waybills, kPrepaidWaybill.number, "交账");
        const HWND sheet = w.ExpectWindow("交账单");
        ExpectSent(w.ExpectCall("/api/queryRZSOrder"),
                   {R"("rz_query_type":"fee|hand_over")", R"("op":"demo")"});
        HWND grid = w.Grid("现付方式");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 1);
        w.ExpectInRow(grid, 0, kPrepaidWaybill.number);
        w.ExpectInRow(grid, 0, "120");
        w.Expect("120.00", sheet);
        Pick(w, sheet, "收账人:", "张会计");
        w.MarkCalls();
        w.Click("保存", sheet);
        const FakeCall saved = w.ExpectCall("/api/insertRZHandOver");
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // The body the service received, field by field: the header and its one row.
        const auto params = SentRecord(saved);
        const CAPPParamItem* items = params->FindChild("items");
        ASSERT_TRUE(items != nullptr && items->children.size() == 1U) << saved.json;
        const CAPPParamItem& head = *items->children.front();
        EXPECT_EQ(head.GetChildValue("amount"), "120.00");
        EXPECT_EQ(head.GetChildValue("approver"), "zhangkj");
        EXPECT_EQ(head.GetChildValue("id"), "");
        const CAPPParamItem* rows = head.FindChild("RZ_HAND_OVER_RELATE_SHIPPING_ORDER");
        ASSERT_TRUE(rows != nullptr && rows->children.size() == 1U) << saved.json;
        EXPECT_EQ(rows->children.front()->GetChildValue("shipping_order_id"), kPrepaidWaybill.id);
        EXPECT_EQ(rows->children.front()->GetChildValue("iseq"), "1");
        EXPECT_EQ(rows->children.front()->GetChildValue("id"), "");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("交账", sheet);
        ExpectSent(w.ExpectCall("/api/submitRZHandOver"), {R"("id":"7301")"});
        w.Expect("待结账", sheet);
        w.Click("退出", sheet);
        w.ExpectGone("交账单");

        // 交账记录 holds the sheet, handed over and waiting for its receiver, with the day's money.
        FakeRecordStore& store = w.Service().RecordStore();
        const auto held = store.Find(kWaybillMoneySheetRecords, "7301");
        ASSERT_TRUE(held);
        const std::string number = held->at("number");
        EXPECT_EQ(number, "JZ2612190001");
        EXPECT_EQ(held->at("hand_over_state"), "waiting");
        EXPECT_EQ(held->at("approver"), "zhangkj");
        EXPECT_EQ(held->at("amount"), "120.00");
        EXPECT_EQ(WaybillMoneySheetLines(store, "7301"),
                  (std::vector<FakeRecordStore::Record>{
                      {{"id", "7401"}, {"shipping_order_id", kPrepaidWaybill.id}, {"iseq", "1"}}}));
        w.MarkCalls();
        ChooseWaybillMenu(w, waybills, kPrepaidWaybill.number, "交账记录");
        const HWND records = w.ExpectWindow("交账记录");
        (void)w.ExpectCall("/api/queryRZHandOver");
        HWND listed = w.Grid(number);
        ASSERT_NE(listed, nullptr);
        w.ExpectRows(listed, 7);
        const size_t row = RowOf(w, listed, number);
        w.ExpectInRow(listed, row, "待结账");
        w.ExpectInRow(listed, row, "120");
        w.ExpectInRow(listed, row, GetDateAfterDays(0));
        w.SavePng(records, "finance-day-waybill-money-handed-over");

        // Opened again, the sheet reads back its waybill.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(listed)[row].cells[2].Centre());
        const HWND reopened = w.ExpectWindow("交账单");
        ExpectSent(w.ExpectCall("/api/queryRZHandOverShippingOrder"), {R"("hand_over_id":"7301")"});
        HWND lines = w.Grid("现付方式");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 1);
        w.ExpectInRow(lines, 0, kPrepaidWaybill.number);
        w.ExpectInRow(lines, 0, "宁波");
        w.SavePng(reopened, "finance-day-waybill-money-sheet");
        w.Click("退出", reopened);
        w.Click("×", records);
        w.ExpectGone("交账单列表:");
    });
}

// Shows: a supplier's month stated on 供应商对账 from the picker's order expenses: the list holds the statement with the payable the service keeps, and the next statement's picker offers those expenses no more
TEST(FinanceClerkMonthEndWalk, TheSuppliersMonthIsStatedFromItsExpensesWhichNoSecondStatementIsOffered)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "供应商对账");
        HWND list = w.Grid("GY26121001");
        ASSERT_NE(list, nullptr);
        const size_t before = w.Rows(list).size();

        // 新建 → 添加: the month's two open expenses of 通途 go on the statement.
        w.Click("新建");
        HWND editor = w.ExpectWindow("新建供应商对账单");
        w.ExpectEnabled("添加", editor);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("选择订单支出");
        w.Expect("DD261230303", picker);
        w.DoubleClick("DD261230303", picker);
        w.DoubleClick("DD261230707", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选订单支出:");
        w.Expect("1710", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertSupplierStatement");
        CAPPParamItem body;
        ASSERT_NE(ParseJsonText(&body, saved.json.c_str(), static_cast<int>(saved.json.size())), nullptr);
        const CAPPParamItem* header = body.FindChild("items")->children.front().get();
        const CAPPParamItem* lines = header->FindChild("RZ_SUPPLIER_STATEMENT_ITEM");
        ASSERT_TRUE(lines != nullptr && lines->children.size() == 2U) << saved.json;
        EXPECT_EQ(lines->children[0]->GetChildValue("order_expense_id"), "64103");
        EXPECT_EQ(lines->children[0]->GetChildValue("iseq"), "1");
        EXPECT_EQ(lines->children[1]->GetChildValue("order_expense_id"), "64107");
        EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");
        EXPECT_EQ(header->GetChildValue("id"), "");
        // The service numbers it by the day and keeps it waiting with its lines' payable.
        w.ExpectWindow("供应商对账单【GY2612190001】");
        StoreStatements book = w.Service().Statements();
        EXPECT_EQ(book.Field("RZ_SUPPLIER_STATEMENT", "83901", "statement_state"), "waiting");
        EXPECT_EQ(book.Field("RZ_SUPPLIER_STATEMENT", "83901", "payable"), "1710.00");
        EXPECT_EQ(book.Lines("RZ_SUPPLIER_STATEMENT", "83901").size(), 2U);
        w.Click("退出", editor);
        w.ExpectGone("供应商对账单【GY2612190001】");

        // 查询: the list reads the statement back, waiting, with its two expenses' payable.
        w.MarkCalls();
        w.Click("查询");
        (void)w.ExpectCall("/api/querySupplierStatement");
        w.Expect("GY2612190001");
        list = w.Grid("GY2612190001");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, before + 1);
        const size_t row = RowOf(w, list, "GY2612190001");
        w.ExpectInRow(list, row, "待审核");
        w.ExpectInRow(list, row, "1710");
        w.SavePng(w.Root(list), "finance-day-supplier-statement");

        // A second new statement's picker offers what is still open, and not the stated expenses.
        w.Click("新建");
        editor = w.ExpectWindow("新建供应商对账单");
        w.ExpectEnabled("添加", editor);
        w.Click("添加", editor);
        picker = w.ExpectWindow("选择订单支出");
        w.Expect("DD261230505", picker);
        w.ExpectGone("DD261230303", picker);
        w.ExpectGone("DD261230707", picker);
        w.SavePng(picker, "finance-day-supplier-picker-after");
        w.Click("取消", picker);
        w.ExpectGone("待选订单支出:");
        w.Click("退出", editor);
        w.ExpectGone("新建供应商对账单");
    });
}

} // namespace finance_clerk_month_end_walk
