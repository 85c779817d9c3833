// A carrier clerk's day by clicks alone, from the day's start: 开单 enters a waybill, 运单管理
// lists it waiting to be accepted and 受理 accepts it, 回单管理 lists its receipt and 签收 signs it,
// and 查货 finds it with what 开单 entered. The longer day loads it in 智能调度 onto a truck whose
// transport order 发车记录 departs and confirms arrived, and 查货 follows it at every step. The
// day's end puts a monthly waybill on its customer's statement in 客户对账 and writes its fee off.
// The staff's day: the counter clerk enters and accepts a monthly waybill, the dispatcher finds it
// waiting in 智能调度, and the finance clerk writes its fee off on 运单核销, each logged in as
// themselves; the dispatcher saves a truck's transport order with its freight at 智能调度, and the
// finance clerk finds it on 大车核销 and writes the freight off.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/LoadingWalkSteps.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillDaySteps.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace carrier_clerk_day_walk
{

using namespace waybill_editor_steps;
using namespace statement_walk_steps;

const char* kConsignor = "杭州恒达纺织有限公司";
const char* kConsignee = "宁波海曙百货商行";
// The stand-in numbers the day's first waybill so.
const char* kNumber = "HZ2612190001";

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// 查货 from the tool bar finds the waybill by its number and shows it chosen, with the texts;
// returns its window.
HWND SearchTheWaybill(Walkthrough& w, const std::vector<std::string>& shown)
{
    // The side bar's 查货, at the right edge, whatever page is open (运单管理's tool bar has one too).
    w.Expect("查货");
    Spot side;
    for (const Spot& spot : w.Texts())
        if (spot.text == "查货" && (!side || spot.box.left > side.box.left))
            side = spot;
    w.ClickAt(side.Centre());
    HWND window = w.Root(w.Expect("发货电话:").window);
    const Spot label = w.Expect("单号:", window);
    Spot box;
    for (const Spot& each : w.EditBoxes(window)) {
        const int mid = (label.box.top + label.box.bottom) / 2;
        if (each.box.top <= mid && mid < each.box.bottom && each.box.left >= label.box.right - 4 &&
            (!box || each.box.left < box.box.left))
            box = each;
    }
    EXPECT_TRUE(box) << "no number box on 查货";
    if (!box)
        return window;
    w.TypeIntoBox(box, kNumber);
    w.Click("查询", window);
    HWND found = w.Grid("托运单号");
    EXPECT_NE(found, nullptr);
    if (found == nullptr)
        return window;
    const std::vector<GridRow> rows = w.ExpectRows(found, 1);
    EXPECT_FALSE(rows.empty());
    if (rows.empty())
        return window;
    EXPECT_TRUE(rows[0].Has(kNumber));
    for (const std::string& text : shown)
        EXPECT_TRUE(rows[0].Has(text)) << platform::GbkToUtf8String(text);
    return window;
}

void ExpectFoundByCargoSearch(Walkthrough& w, const std::vector<std::string>& shown)
{
    w.SavePng(SearchTheWaybill(w, shown), "clerk-day-cargo-search");
}

// 查货 finds the waybill, and its tracking lists the steps, one row each in the order taken.
void ExpectTrackedByCargoSearch(Walkthrough& w, const std::vector<std::string>& steps)
{
    HWND window = SearchTheWaybill(w, {kConsignor});
    // Chosen, the waybill shows its tracking.
    HWND found = w.Grid("托运单号");
    ASSERT_NE(found, nullptr);
    w.MarkCalls();
    w.ClickAt(w.Rows(found).front().cells.front().Centre());
    (void)w.ExpectCall("/api/queryRZSOrderTracking");
    HWND tracking = w.Grid("描述");
    ASSERT_NE(tracking, nullptr);
    ASSERT_GE(w.ExpectRows(tracking, steps.size()).size(), steps.size());
    for (size_t row = 0; row < steps.size(); ++row)
        w.ExpectInRow(tracking, row, steps[row]);
    EXPECT_EQ(w.Rows(tracking).size(), steps.size());
    w.SavePng(window, "clerk-day-tracking");
}

const waybill_day_steps::DayWaybill kDayWaybill = {kConsignor, kConsignee, kNumber, "90001"};

HWND EnterTheWaybill(Walkthrough& w, const char* monthly = nullptr)
{
    return waybill_day_steps::EnterTheWaybill(w, kDayWaybill, monthly);
}

void AcceptTheWaybill(Walkthrough& w, HWND grid)
{
    waybill_day_steps::AcceptTheWaybill(w, grid, kDayWaybill);
}

// 回单管理 holds the waybill's receipt, waiting; 签收 signs it with who signed. Returns the page's grid.
HWND SignTheReceipt(Walkthrough& w)
{
    OpenTileAnywhere(w, "回单管理");
    HWND receipts = w.Grid("托运单号");
    EXPECT_NE(receipts, nullptr);
    if (receipts == nullptr)
        return nullptr;
    w.ExpectRows(receipts, 9);
    const size_t row = RowOf(w, receipts, kNumber);
    w.ExpectInRow(receipts, row, kConsignor);
    w.ExpectInRow(receipts, row, "待签收");
    w.ClickAt(w.Rows(receipts)[row].cells.front().Centre());
    w.MarkCalls();
    w.Click("签收");
    HWND dialog = w.ExpectWindow("回单签收");
    w.Expect(kNumber, dialog);
    w.TypeInto("签收人:", "李四");
    w.TypeInto("身份证号:", "330106199001011234");
    w.Click("确定", dialog);
    const FakeCall sign = w.ExpectCall("/api/signedRZSOrderReceipt");
    EXPECT_NE(sign.json.find(Utf8(R"("receipt_signer":"李四")")), std::string::npos) << sign.json;
    w.ExpectInRow(receipts, RowOf(w, receipts, kNumber), "已签收");
    w.SavePng(w.Root(receipts), "clerk-day-receipt-signed");
    EXPECT_EQ(w.Service().RecordStore().Find(kReceiptRecords, "90001")->at("receipt_state"), "signed");
    ExpectIdle(w, receipts);
    return receipts;
}

// Shows: a carrier clerk's day: 开单's waybill waits in 运单管理 for 受理, its receipt is signed on 回单管理 and 查货 finds it
TEST(CarrierClerkDayWalk, TheWaybillEnteredAtTheStartIsAcceptedItsReceiptSignedAndFoundOnTheWay)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // 开单: the new waybill, typed in and saved; 运单管理 lists it as entered, and 受理 moves it on.
        HWND grid = EnterTheWaybill(w);
        size_t row = RowOf(w, grid, kNumber);
        w.ExpectInRow(grid, row, kConsignor);
        w.ExpectInRow(grid, row, "宁波");
        // 查询 for its number reads the list from the service: the new waybill, as 开单 entered it,
        // waiting to be accepted.
        grid = QueryWaybillNumbered(w, w.Root(grid), kNumber);
        ASSERT_NE(grid, nullptr);
        for (const char* shown : {kConsignor, "宁波", "待受理"})
            w.ExpectInRow(grid, 0, shown);
        AcceptTheWaybill(w, grid);
        w.SavePng(w.Root(grid), "clerk-day-accepted");

        // 回单管理 holds its receipt, waiting; 签收 signs it with who signed.
        ExpectIdle(w, grid);
        HWND receipts = SignTheReceipt(w);
        ASSERT_NE(receipts, nullptr);

        // 查货 finds the day's waybill with what 开单 entered.
        ExpectIdle(w, receipts);
        ExpectFoundByCargoSearch(w, {kConsignor});
    });
}

// Shows: a carrier clerk's day: 开单's waybill opened with 查看 on 运单管理 shows its own parties and goods, and no other waybill's legs or receipts
TEST(CarrierClerkDayWalk, TheWaybillEnteredOpensInItsDetailViewWithItsOwnFields)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = EnterTheWaybill(w);
        const size_t row = RowOf(w, grid, kNumber);
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看");
        HWND view = w.ExpectWindow("托运单信息");
        const FakeCall query = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(query.json.find(std::string(R"("id":")") + kDayWaybill.id + "\""), std::string::npos)
            << query.json;
        w.Expect(kNumber, view);
        const std::pair<const char*, const char*> shown[] = {
            {"发货单位:", kConsignor}, {"收货单位:", kConsignee}, {"到  站:", "宁波"}};
        for (const auto& [caption, value] : shown)
            walk_picture::ExpectBesideCaption(w, view, caption, value);
        w.Expect("棉布", view);
        // Its legs' list, in view, holds none of the samples' trips: it is on no truck yet.
        w.Expect("运输信息", view);
        for (const char* other : {"YS202612170001", "ZZ2612170001", "PS2612180001"})
            EXPECT_FALSE(w.Find(other, view)) << other;
        w.SavePng(view, "clerk-day-waybill-detail");
    });
}

// The store's first transport order of the day, the one the truck picked in 智能调度 is saved under.
const char* kTransportNumber = "YS2612190001";
const char* kTruck = "浙A5T302";

// 智能调度: the accepted waybill waits with the samples; a truck from the vehicle master gets a
// transport order, the waybill goes onto it and leaves the waiting list, and F2 saves the order.
// The requests of the three steps go into *calls when asked for.
void LoadTheWaybillOntoATruck(Walkthrough& w, std::vector<FakeCall>* calls = nullptr)
{
    using namespace loading_steps;
    OpenFarTile(w, "智能调度");
    HWND waiting = w.Grid("HZ2612180101");
    ASSERT_NE(waiting, nullptr);
    w.ExpectRows(waiting, 10);
    w.ExpectInRow(waiting, RowOf(w, waiting, kNumber), "宁波");
    HWND page = GetParent(waiting);
    w.MarkCalls();
    ClickButton(w, page, 1475);
    HWND picker = w.Root(w.Expect("车辆信息列表:").window);
    HWND trucks = w.Grid(kTruck);
    ASSERT_NE(trucks, nullptr);
    // The register's vehicles, the five carriers' trucks first, the branch's own after them.
    w.ExpectInRow(trucks, 0, "浙A5T302");
    w.ExpectInRow(trucks, 4, "浙A9P251");
    w.ExpectInRow(trucks, 5, "浙A3K729");
    w.TickRow(trucks, RowOf(w, trucks, kTruck));
    w.Click("确定", picker);
    const FakeCall made = w.ExpectCall("/api/insertRZTransportOrder");
    w.Click(kTruck);
    w.Expect("全部");
    // Its unloading point, through the station picker.
    AddUnloadingStation(w, "宁波北仑网点");
    w.MarkCalls();
    ChooseRowOf(w, waiting, kNumber);
    ExpectEnabled(w, page, 1912);
    ClickButton(w, page, 1912);
    const FakeCall load = w.ExpectCall("/api/insertRZTransportOrderRelateGoods");
    EXPECT_NE(load.json.find(R"("shipping_order_id":"90001")"), std::string::npos) << load.json;
    w.ExpectGone(kNumber, waiting);
    // The order in 基本信息, a requirement typed and saved with F2.
    w.Click("基本信息");
    w.Expect(kTransportNumber);
    w.TypeInto("运输要求:", "轻装轻卸");
    w.MarkCalls();
    w.Key(VK_F1 + 1);
    const FakeCall save = w.ExpectCall("/api/updateRZTransportOrder");
    EXPECT_NE(save.json.find(kTransportNumber), std::string::npos) << save.json;
    EXPECT_EQ(w.Service()
                  .RecordStore()
                  .Query(kTransportOrderRecords, {{"number", {kTransportNumber}}})
                  .front()
                  .at("requirement"),
              Utf8("轻装轻卸"));
    w.SavePng(w.Root(waiting), "clerk-day-loaded");
    ExpectIdle(w, waiting);
    if (calls != nullptr)
        *calls = {made, load, save};
}

// The id the store gave the truck's transport order.
std::string TransportOrderId(Walkthrough& w)
{
    const std::vector<FakeRecordStore::Record> orders =
        w.Service().RecordStore().Query(kTransportOrderRecords, {{"number", {kTransportNumber}}});
    return orders.size() == 1 ? orders.front().at("id") : std::string();
}

// 发车记录: the truck's order is listed loaded, and 发车 departs it; it sends the order saved in
// 智能调度 (its request into *departed when asked for).
HWND DepartTheTruck(Walkthrough& w, FakeCall* departed = nullptr)
{
    OpenTileAnywhere(w, "发车记录");
    HWND grid = w.Grid("YS202612170001");
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr)
        return nullptr;
    size_t row = RowOf(w, grid, kTransportNumber);
    w.ExpectInRow(grid, row, kTruck);
    w.ExpectInRow(grid, row, "已装车");
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[row].cells[3].Centre());
    w.MarkCalls();
    w.Click("发车");
    HWND departure = w.ExpectWindow("发车信息");
    EXPECT_NE(departure, nullptr);
    w.Click("确定", departure);
    const FakeCall depart = w.ExpectCall("/api/departRZTransportOrder");
    EXPECT_NE(depart.json.find("\"id\":\"" + TransportOrderId(w) + "\""), std::string::npos) << depart.json;
    w.ExpectInRow(grid, RowOf(w, grid, kTransportNumber), "运输中");
    ExpectIdle(w, grid);
    if (departed != nullptr)
        *departed = depart;
    return grid;
}

// 到货确认 on 发车记录 confirms the truck's arrival through its dialog.
void ConfirmTheArrival(Walkthrough& w, HWND grid)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, kTransportNumber)].cells[3].Centre());
    w.MarkCalls();
    w.Click("到货确认", w.Root(grid));
    HWND arrival = w.Root(w.Expect("到货日期:").window);
    w.Expect(kTransportNumber, arrival);
    w.Click("确定", arrival);
    const FakeCall arrived = w.ExpectCall("/api/arrivedRZTransportOrder");
    EXPECT_NE(arrived.json.find("\"id\":\"" + TransportOrderId(w) + "\""), std::string::npos) << arrived.json;
    w.ExpectInRow(grid, RowOf(w, grid, kTransportNumber), "已到达");
    w.SavePng(w.Root(grid), "clerk-day-arrived");
    ExpectIdle(w, grid);
}

// Shows: a carrier clerk's day: 开单's waybill is accepted, loaded in 智能调度, departs and arrives on 发车记录 at its unloading point, its receipt signed; 查货 shows every step where it happened
TEST(CarrierClerkDayWalk, TheWaybillGoesOnATruckThatDepartsAndArrivesAndCargoSearchShowsEveryStep)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // The counter clerk of a small branch, who also loads the trucks and sends them off.
    for (const char* right : {"rz_smart_transport_order", "rz_transport_order_mg"})
        walk.Service().GrantRight(right);
    walk.Run([](Walkthrough& w) {
        HWND grid = EnterTheWaybill(w);
        AcceptTheWaybill(w, grid);
        ExpectIdle(w, grid);
        FakeRecordStore& store = w.Service().RecordStore();

        LoadTheWaybillOntoATruck(w);
        const std::optional<FakeRecordStore::Record> loaded = store.Find(kWaybillRecords, "90001");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->at("shipping_order_state"), "loading");
        const std::string order = TransportOrderId(w);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(loaded->at("transport_order_id"), order);

        HWND orders = DepartTheTruck(w);
        ASSERT_NE(orders, nullptr);
        EXPECT_EQ(store.Find(kWaybillRecords, "90001")->at("shipping_order_state"), "transit");
        ConfirmTheArrival(w, orders);
        EXPECT_EQ(store.Find(kTransportOrderRecords, order)->at("transport_order_state"), "arrived");
        EXPECT_EQ(store.Find(kWaybillRecords, "90001")->at("shipping_order_state"), "arrived");

        // 回单管理: the arrived waybill's receipt is signed.
        ASSERT_NE(SignTheReceipt(w), nullptr);

        // 查货 finds the waybill with every step of the day on its tracking.
        const std::string truck = kTruck;
        ExpectTrackedByCargoSearch(w, {"已开单，待受理", "已受理，待发运", "已装车，车辆" + truck,
                                       "已发车，车辆" + truck, "已到达，车辆" + truck,
                                       "回单已签收，签收人李四"});
        // The arrival stands where the truck unloaded it, the point chosen in 智能调度, not at the
        // waybill's 到站 宁波.
        HWND tracking = w.Grid("描述");
        ASSERT_NE(tracking, nullptr);
        w.ExpectInRow(tracking, 4, "宁波北仑网点");
    });
}

// Shows: a carrier clerk's day: 开单's arrived waybill waits in 配送中心's 历史记录 and 配送库
TEST(CarrierClerkDayWalk, TheArrivedWaybillStandsAtTheDistributionCentreWaitingToBeDelivered)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // A small branch's clerk who works its distribution centre too.
    for (const char* right :
         {"rz_smart_transport_order", "rz_transport_order_mg", "rz_distribution_center", "dc_s_order_query"})
        walk.Service().GrantRight(right);
    walk.Run([](Walkthrough& w) {
        HWND grid = EnterTheWaybill(w);
        AcceptTheWaybill(w, grid);
        ExpectIdle(w, grid);
        LoadTheWaybillOntoATruck(w);
        HWND orders = DepartTheTruck(w);
        ASSERT_NE(orders, nullptr);
        ConfirmTheArrival(w, orders);

        // The centre of its destination holds it now, waiting to go on, beside the day's samples.
        OpenTileAnywhere(w, "配送中心");
        w.Expect("历史记录");
        HWND history = w.Grid(kNumber);
        ASSERT_NE(history, nullptr);
        ExpectIdle(w, history);
        w.ExpectInRow(history, RowOf(w, history, kNumber), "待发运");
        w.ExpectInRow(history, RowOf(w, history, kNumber), "棉布");
        w.Expect("HZ2612150021", w.Root(history));
        // Entered to be delivered, it is in 配送库 and not in 自提库.
        w.Click("配送库");
        HWND delivery = w.Grid(kNumber);
        ASSERT_NE(delivery, nullptr);
        EXPECT_NE(delivery, history);
        w.SavePng(w.Root(delivery), "clerk-day-centre-delivery");
        w.Click("自提库");
        w.Expect("HZ2612160025");
        EXPECT_FALSE(w.Find(kNumber));
    });
}

// The store numbers the day's first statement so.
const char* kStatementNumber = "DZ2612190001";
const char* kMonthlyFee = "150";

Spot CellScrolledTo(Walkthrough& w, HWND grid, int top, const std::string& caption);

// The statement's line of the day's waybill shows these under their captions, as drawn (an
// empty text: the cell shows nothing, as a zero amount is drawn).
void ExpectLineCells(Walkthrough& w, HWND statement, const std::map<std::string, std::string>& shown)
{
    HWND lines = w.Grid(kNumber, statement);
    ASSERT_NE(lines, nullptr);
    const int top = w.Rows(lines)[RowOf(w, lines, kNumber)].top;
    for (const auto& [caption, text] : shown) {
        const Spot cell = CellScrolledTo(w, lines, top, caption);
        EXPECT_EQ(cell ? cell.text : std::string(), text) << platform::GbkToUtf8String(caption);
    }
}

// 新建: the consignor's statement takes the day's waybill from 选择运单 and 保存 numbers it.
void StateTheWaybill(Walkthrough& w, HWND grid)
{
    w.MarkCalls();
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectWindow("新建客户对账单");
    (void)w.ExpectCall("/api/queryStatementConsignor");
    // The customer typed into its box, as the consignor was on the waybill.
    w.TypeIntoBox(EditBoxBeside(w, editor, "客户名称:"), kConsignor);
    w.Key(VK_TAB);
    w.MarkCalls();
    w.Click("添加", editor);
    HWND picker = w.ExpectWindow("选择运单");
    const FakeCall offered = w.ExpectCall("/api/queryRZSOrder");
    EXPECT_NE(offered.json.find(Utf8(kConsignor)), std::string::npos) << offered.json;
    w.Expect(kNumber, picker);
    w.DoubleClick(kNumber, picker);
    w.Click("确定", picker);
    w.ExpectGone("待选运单:");
    w.Expect(kNumber, editor);
    w.Expect(kMonthlyFee, editor);
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall saved = w.ExpectCall("/api/insertRZSOrderStatement");
    for (const std::string& sent :
         {std::string(R"("shipping_order_id":"90001")"), R"("customer_name":")" + Utf8(kConsignor) + "\"",
          std::string(R"("iseq":"1")")})
        EXPECT_NE(saved.json.find(sent), std::string::npos) << sent << " in " << saved.json;
    // The service's number in the caption and the number box; the waybill is its one line, with
    // the goods 开单 entered.
    w.ExpectWindow(std::string("客户对账单【") + kStatementNumber + "】");
    w.Expect(std::string("客户对账单【") + kStatementNumber + "】", editor);
    w.ExpectGone("新建客户对账单", editor);
    w.Expect(kStatementNumber, editor);
    w.Expect(kNumber, editor);
    w.Expect("棉布", editor);
    // Nothing of its fee written off yet: all of it is left.
    ExpectLineCells(w, editor, {{"已核金额", ""}, {"结余", kMonthlyFee}});
    w.SavePng(editor, "clerk-day-statement");
    w.Click("退出", editor);
    w.ExpectGone(kStatementNumber, editor);
}

// Shows: a carrier clerk's day ends in 客户对账: the monthly waybill goes on its customer's statement, which is agreed and its fee written off
TEST(CarrierClerkDayWalk, TheMonthlyWaybillIsStatedToItsCustomerAndItsFeeWrittenOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = EnterTheWaybill(w, kMonthlyFee);
        AcceptTheWaybill(w, waybills);
        ExpectIdle(w, waybills);
        FakeRecordStore& store = w.Service().RecordStore();

        HWND grid = OpenWaybillStatements(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        StateTheWaybill(w, grid);
        // The list holds the new statement with what the editor showed.
        size_t row = RowOf(w, grid, kStatementNumber);
        w.ExpectInRow(grid, row, kConsignor);
        w.ExpectInRow(grid, row, "待审核");
        const std::vector<FakeRecordStore::Record> made =
            store.Query(kCustomerStatementRecords, {{"number", {kStatementNumber}}});
        ASSERT_EQ(made.size(), 1U);
        EXPECT_EQ(made.front().at("receivable"), "150.00");
        EXPECT_EQ(store.Find(kWaybillRecords, "90001")->at("statement_number"), kStatementNumber);

        AgreeStatement(w, grid, kStatementNumber);
        const FakeCall booked = WriteOffStatement(w, grid, kStatementNumber, kMonthlyFee, "十二月运费", 150);
        for (const std::string& sent :
             {R"("id":")" + made.front().at("id") + "\"", std::string(R"("nv_receivable":"150")"),
              std::string(R"("payment_type":"bank")"), Utf8("十二月运费")})
            EXPECT_NE(booked.json.find(sent), std::string::npos) << sent << " in " << booked.json;
        const FakeRecordStore::Record written = *store.Find(kCustomerStatementRecords, made.front().at("id"));
        EXPECT_EQ(written.at("v_receivable"), "150.00");
        EXPECT_EQ(written.at("c_v_receivable"), "0.00");
        // 查看 shows the statement as the write-off left it: the fee verified, nothing open.
        HWND statement = ViewStatement(w, grid, kStatementNumber);
        w.Expect(kNumber, statement);
        ExpectAmountBeside(w, statement, "应收金额:", 150);
        ExpectAmountBeside(w, statement, "应收已核:", 150);
        ExpectAmountBeside(w, statement, "应收待核:", 0);
        // ...and its waybill's line as drawn: the fee verified, nothing left.
        ExpectLineCells(w, statement, {{"已核金额", kMonthlyFee}, {"结余", ""}});
        w.SavePng(statement, "clerk-day-written-off");
        w.Click("退出", statement);
    });
}

// The first record a request sent under "items", field by field.
std::map<std::string, std::string> SentItem(const FakeCall& call)
{
    CAPPParamItem body;
    (void)ParseJsonText(&body, call.json.c_str(), static_cast<int>(call.json.size()));
    std::map<std::string, std::string> fields;
    const CAPPParamItem* items = body.FindChild("items");
    if (items == nullptr || items->children.empty())
        return fields;
    for (const auto& field : items->children.front()->children)
        fields[field->name] = field->value;
    return fields;
}

// 智能调度, as the dispatcher opens it: the accepted waybill waits with the warehouse's others.
void ExpectWaitingForLoading(Walkthrough& w)
{
    w.LogIn("dispatcher");
    OpenFarTile(w, "智能调度");
    HWND waiting = w.Grid("HZ2612180101");
    ASSERT_NE(waiting, nullptr);
    const size_t row = RowOf(w, waiting, kNumber);
    w.ExpectInRow(waiting, row, "宁波");
    w.ExpectInRow(waiting, row, "棉布");
    ExpectIdle(w, waiting);
    w.SavePng(w.Root(waiting), "clerk-day-waiting-for-loading");
}

// The grid's cell under the caption in the row drawn at `top`, the bar at the grid's foot
// dragged until the caption is in view.
Spot CellScrolledTo(Walkthrough& w, HWND grid, int top, const std::string& caption)
{
    const RECT area = WindowRectOf(w, grid);
    const int y = area.bottom - 8;
    int x = area.left + 16 + 12;
    const auto inView = [&] {
        const Spot head = w.Find(caption, grid);
        return head && head.box.right <= area.right - 16;
    };
    for (int step = 0; step < 30 && !inView(); ++step, x += 40)
        w.Drag(POINT{x, y}, POINT{x + 40, y});
    return CellUnder(w, grid, RowDrawnAt(w, grid, top), caption);
}

// 运单核销, as the finance clerk opens it: the waybill with its monthly fee open; the row menu's
// 月结核销 writes the whole fee off in cash, and the row shows it verified.
void WriteOffTheMonthlyFee(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "运单核销");
    // The list's first sample shows at the top; the day's waybill, last, is below what shows.
    HWND grid = w.Grid("HZ2612100021");
    ASSERT_NE(grid, nullptr);
    const RECT list = WindowRectOf(w, grid);
    const POINT overList{(list.left + list.right) / 2, (list.top + list.bottom) / 2};
    // Each waybill's settlement in the words of the settlement list, as 开单 offers them.
    ASSERT_TRUE(w.ScrollTo("HZ2612170005", overList));
    w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170005"), "回单付");
    // The day's waybill is stored after the branch's samples, past the list's first page: the
    // clerk asks for its consignor's waybills.
    w.ChooseFromDropDown(w.Root(grid), "发货单位:", kConsignor);
    w.MarkCalls();
    w.Click("查询", w.Root(grid));
    const FakeCall asked = w.ExpectCall("/api/queryRZSOrder");
    CAPPParamItem query;
    (void)ParseJsonText(&query, asked.json.c_str(), static_cast<int>(asked.json.size()));
    EXPECT_EQ(platform::Utf8ToGbkString(query.GetChildValue("consignor_name")), kConsignor) << asked.json;
    ASSERT_TRUE(w.ScrollTo(kNumber, overList));
    // The list holds that consignor's waybills alone (under them the totals row).
    const DrawnRows narrowed = w.Rows(grid);
    for (const GridRow& shown : narrowed)
        EXPECT_TRUE(shown.Has(kConsignor) || shown.Has("合计"))
            << "a row of another consignor: " << shown.top;
    const size_t row = RowOf(w, grid, kNumber);
    w.ExpectInRow(grid, row, kMonthlyFee);
    ExpectIdle(w, grid);
    const POINT at = w.Rows(grid)[row].cells.back().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem("√  月结核销");
    HWND dialog = w.Root(w.Expect("核销金额:").window);
    w.Expect(kNumber, dialog);
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y}, "现金");
    w.MarkCalls();
    w.Click("保存", dialog);
    const FakeCall booked = w.ExpectCall("/api/insertRZSOrderVerification");
    const std::map<std::string, std::string> sent = SentItem(booked);
    for (const auto& [field, value] : std::map<std::string, std::string>{
             {"bill_id", "90001"}, {"fee_type", "monthly"}, {"amount", kMonthlyFee}})
        EXPECT_EQ(sent.count(field) != 0 ? sent.at(field) : "(none)", value)
            << field << " in " << booked.json;
    w.ExpectGone("核销金额:");
    // The stored waybill carries the verified fee, its state untouched.
    const std::optional<FakeRecordStore::Record> waybill =
        w.Service().RecordStore().Find(kWaybillRecords, "90001");
    ASSERT_TRUE(waybill);
    EXPECT_EQ(waybill->at("v_monthly"), kMonthlyFee);
    EXPECT_EQ(waybill->at("shipping_order_state"), "waiting");
    // The row shows the fee written off: the bar at the grid's foot brings the column into view.
    const int written = w.Rows(grid)[RowOf(w, grid, kNumber)].top;
    const Spot done = CellScrolledTo(w, grid, written, "月结已核");
    EXPECT_TRUE(done) << "no 月结已核 cell";
    if (done) {
        EXPECT_EQ(done.text, kMonthlyFee);
    }
    // ...and what the waybill has verified in all, under 已核金额.
    const Spot total = CellScrolledTo(w, grid, written, "已核金额");
    w.SavePng(w.Root(grid), "clerk-day-written-off-on-the-list");
    EXPECT_TRUE(total) << "no 已核金额 cell";
    if (total) {
        EXPECT_EQ(total.text, kMonthlyFee);
    }
}

// Shows: the staff's day: the counter clerk's monthly waybill waits in the dispatcher's 智能调度 and the finance clerk writes its fee off on 运单核销
TEST(CarrierClerkDayWalk, TheCounterClerksWaybillWaitsForTheDispatcherAndTheFinanceClerkWritesItsFeeOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = EnterTheWaybill(w, kMonthlyFee);
        AcceptTheWaybill(w, waybills);
        ExpectIdle(w, waybills);
    });
    walk.Run([](Walkthrough& w) { ExpectWaitingForLoading(w); });
    walk.Run([](Walkthrough& w) { WriteOffTheMonthlyFee(w); });
}

// The fields of a request's first item that a test names: each as sent, "(none)" when missing.
std::map<std::string, std::string> SentFields(const FakeCall& call, const std::vector<std::string>& names)
{
    const std::map<std::string, std::string> sent = SentItem(call);
    std::map<std::string, std::string> fields;
    for (const std::string& name : names)
        fields[name] = sent.count(name) != 0 ? sent.at(name) : "(none)";
    return fields;
}

// 到车记录, as the dispatcher opens it after the departure: the truck is listed on its way
// beside the other branches' trucks coming in.
void ExpectComingIn(Walkthrough& w)
{
    OpenTileAnywhere(w, "到车记录");
    HWND grid = w.Grid("T261216011");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 7);
    const size_t row = RowOf(w, grid, kTransportNumber);
    w.ExpectInRow(grid, row, kTruck);
    w.ExpectInRow(grid, row, "运输中");
    ExpectIdle(w, grid);
    w.SavePng(w.Root(grid), "clerk-day-coming-in");
}

// 发地仓库, as the dispatcher opens it: the accepted waybill stands after the warehouse's eight,
// waiting for a truck.
void ExpectInTheDepartureStock(Walkthrough& w)
{
    OpenTileAnywhere(w, "发地仓库");
    HWND stock = w.Grid("HZ2612150021");
    ASSERT_NE(stock, nullptr);
    w.ExpectRows(stock, 9);
    w.ExpectInRow(stock, RowOf(w, stock, kNumber), kConsignor);
    ExpectIdle(w, stock);
    w.SavePng(w.Root(stock), "clerk-day-departure-stock");
}

// Shows: staff's day: the clerk's waybill stands in 发地仓库, is loaded in 智能调度, departs, shows on 到车记录
TEST(CarrierClerkDayWalk,
     TheDispatcherLoadsTheCounterClerksWaybillAndDepartsTheTruckItsOrderIsListedOnTheRecords)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = EnterTheWaybill(w);
        AcceptTheWaybill(w, waybills);
        ExpectIdle(w, waybills);
    });
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        ExpectInTheDepartureStock(w);
        FakeRecordStore& store = w.Service().RecordStore();
        std::vector<FakeCall> calls;
        LoadTheWaybillOntoATruck(w, &calls);
        ASSERT_EQ(calls.size(), 3U);
        const std::string order = TransportOrderId(w);
        ASSERT_FALSE(order.empty());
        // The truck's new order, the waybill loaded onto it, and the order saved with its requirement.
        EXPECT_EQ(SentFields(calls[0], {"vehicle_number", "department_id", "transport_type"}),
                  (std::map<std::string, std::string>{
                      {"vehicle_number", Utf8(kTruck)}, {"department_id", "7"}, {"transport_type", "ltll"}}))
            << calls[0].json;
        EXPECT_EQ(
            SentFields(calls[1], {"transport_order_id", "shipping_order_id", "dest_station_name", "iseq"}),
            (std::map<std::string, std::string>{{"transport_order_id", order},
                                                {"shipping_order_id", "90001"},
                                                {"dest_station_name", Utf8("宁波北仑网点")},
                                                {"iseq", "1"}}))
            << calls[1].json;
        EXPECT_EQ(SentFields(calls[2], {"id", "number", "vehicle_number", "requirement"}),
                  (std::map<std::string, std::string>{{"id", order},
                                                      {"number", kTransportNumber},
                                                      {"vehicle_number", Utf8(kTruck)},
                                                      {"requirement", Utf8("轻装轻卸")}}))
            << calls[2].json;
        const std::optional<FakeRecordStore::Record> loaded = store.Find(kWaybillRecords, "90001");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->at("shipping_order_state"), "loading");
        EXPECT_EQ(loaded->at("transport_order_id"), order);

        FakeCall depart;
        HWND orders = DepartTheTruck(w, &depart);
        ASSERT_NE(orders, nullptr);
        const std::map<std::string, std::string> sent = SentFields(depart, {"id", "dispatch_time"});
        EXPECT_EQ(sent.at("id"), order) << depart.json;
        EXPECT_EQ(sent.at("dispatch_time").size(), std::string("2026-12-19 09:00:00").size()) << depart.json;
        const FakeRecordStore::Record departed = *store.Find(kTransportOrderRecords, order);
        EXPECT_EQ(departed.at("transport_order_state"), "working");
        EXPECT_EQ(departed.at("dispatch_time"), sent.at("dispatch_time"));
        EXPECT_EQ(store.Find(kWaybillRecords, "90001")->at("shipping_order_state"), "transit");
        w.SavePng(w.Root(orders), "clerk-day-departed");
        ExpectComingIn(w);
    });
}

// The freight the dispatcher types on the truck's order: paid in cash at departure (现付).
const char* kPrepaidFreight = "800";

// 智能调度, as the dispatcher opens it: a truck from the vehicle master gets a transport order,
// whose 现付 freight is typed in 基本信息 and saved with F2.
void SaveATruckOrderWithItsFreight(Walkthrough& w)
{
    using namespace loading_steps;
    w.LogIn("dispatcher");
    OpenFarTile(w, "智能调度");
    HWND waiting = w.Grid("HZ2612180101");
    ASSERT_NE(waiting, nullptr);
    HWND page = GetParent(waiting);
    ExpectIdle(w, waiting);
    w.MarkCalls();
    ClickButton(w, page, 1475);
    HWND picker = w.Root(w.Expect("车辆信息列表:").window);
    HWND trucks = w.Grid(kTruck);
    ASSERT_NE(trucks, nullptr);
    w.TickRow(trucks, RowOf(w, trucks, kTruck));
    w.Click("确定", picker);
    (void)w.ExpectCall("/api/insertRZTransportOrder");
    w.Click(kTruck);
    w.Click("基本信息");
    w.Expect(kTransportNumber);
    // The number shows in the list as well: the form's own record must be in before typing, or
    // its reply overwrites the freight typed.
    ASSERT_TRUE(w.WaitUntilDone());
    w.TypeInto("现付:", kPrepaidFreight);
    w.MarkCalls();
    w.Key(VK_F1 + 1);
    const FakeCall save = w.ExpectCall("/api/updateRZTransportOrder");
    const std::map<std::string, std::string> sent = SentItem(save);
    for (const auto& [field, value] : std::map<std::string, std::string>{{"number", kTransportNumber},
                                                                         {"vehicle_number", Utf8(kTruck)},
                                                                         {"prepay", kPrepaidFreight},
                                                                         {"freight", kPrepaidFreight}})
        EXPECT_EQ(sent.count(field) != 0 ? sent.at(field) : "(none)", value) << field << " in " << save.json;
    const std::string order = TransportOrderId(w);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(w.Service().RecordStore().Find(kTransportOrderRecords, order)->at("prepay"), kPrepaidFreight);
    w.SavePng(w.Root(waiting), "clerk-day-truck-freight-saved");
    ExpectIdle(w, waiting);
}

// 大车核销, as the finance clerk opens it: the truck's order with its freight open; 核销 →
// 现付核销 writes the freight off in cash, and the row shows it verified.
void WriteOffTheTrucksFreight(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "大车核销");
    // The day's order is listed after the samples: on a short screen below the list's foot,
    // where the wheel over the list brings it up.
    ASSERT_TRUE(w.WaitUntilDone());
    HWND grid = w.Grid();
    ASSERT_NE(grid, nullptr);
    const RECT list = WindowRectOf(w, grid);
    ASSERT_TRUE(w.ScrollTo(kTransportNumber,
                           POINT{(list.left + list.right) / 2, (list.top + list.bottom) / 2}, 40,
                           w.Root(grid)));
    const size_t row = RowOf(w, grid, kTransportNumber);
    w.ExpectInRow(grid, row, kTruck);
    w.ExpectInRow(grid, row, kPrepaidFreight);
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
    w.Click("核销");
    w.ChooseMenuItem("√  现付核销");
    HWND dialog = w.Root(w.Expect("核销金额:").window);
    w.Expect(kTransportNumber, dialog);
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y}, "现金");
    w.MarkCalls();
    w.Click("保存", dialog);
    const FakeCall booked = w.ExpectCall("/api/insertRZTransportOrderVerification");
    const std::string order = TransportOrderId(w);
    const std::map<std::string, std::string> sent = SentItem(booked);
    for (const auto& [field, value] : std::map<std::string, std::string>{{"bill_id", order},
                                                                         {"fee_type", "prepay"},
                                                                         {"amount", kPrepaidFreight},
                                                                         {"payment_type", "cash"}})
        EXPECT_EQ(sent.count(field) != 0 ? sent.at(field) : "(none)", value)
            << field << " in " << booked.json;
    w.ExpectGone("核销金额:");
    // The stored order carries the verified freight, its state untouched.
    const std::optional<FakeRecordStore::Record> stored =
        w.Service().RecordStore().Find(kTransportOrderRecords, order);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("v_prepay"), kPrepaidFreight);
    EXPECT_EQ(stored->at("transport_order_state"), "loaded");
    // The row as drawn: the freight written off, under its own column and the order's 已核.
    const int written = w.Rows(grid)[RowOf(w, grid, kTransportNumber)].top;
    const Spot done = CellScrolledTo(w, grid, written, "现付已核");
    EXPECT_TRUE(done) << "no 现付已核 cell";
    if (done) {
        EXPECT_EQ(done.text, kPrepaidFreight);
    }
    const Spot verified = CellScrolledTo(w, grid, written, "已核");
    w.SavePng(w.Root(grid), "clerk-day-truck-freight-written-off");
    EXPECT_TRUE(verified) << "no 已核 cell";
    if (verified) {
        EXPECT_EQ(verified.text, kPrepaidFreight);
    }
}

// Shows: the staff's day: the dispatcher saves a truck's transport order with its 现付 freight at 智能调度 and the finance clerk writes the freight off on 大车核销
TEST(CarrierClerkDayWalk, TheDispatchersTruckOrderIsFoundOnTheTruckWriteOffsAndItsFreightWrittenOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { SaveATruckOrderWithItsFreight(w); });
    walk.Run([](Walkthrough& w) { WriteOffTheTrucksFreight(w); });
}

} // namespace carrier_clerk_day_walk
