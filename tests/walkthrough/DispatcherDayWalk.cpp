// A dispatcher's day by clicks alone, on the stand-in's one set of books: a T order entered with
// 新建 on 订单管理 is dispatched with 派单 (a transport node of the main haul, 顺达物流, 100 yuan),
// 运输管理 lists that transport on its way and confirms its arrival, and 订单管理 shows the order
// following it: 在途 once dispatched, no second 派单 while it is on its way, 已到达 at the end.
// The bodies the stand-in received carry what was typed, field by field.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceOrderTaskChain.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dispatcher_day_walk
{

const std::string kCustomer = "宁波海润电器有限公司";
const std::string kConsignee = "宁波海润电器仓";
const std::string kSupplier = "顺达物流";
// The supplier the order task goes to, one of the branch's suppliers to choose.
const std::string kTaskSupplier = "浙江通途运输有限公司";

// The one record the request posted ("items" holding one "item"), as the stand-in read it.
std::unique_ptr<CAPPParamItem> PostedRecord(const FakeCall& call)
{
    CAPPParamItem sent;
    (void)ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size()));
    auto record = std::make_unique<CAPPParamItem>();
    const CAPPParamItem* items = sent.FindChild("items");
    if (items != nullptr && !items->children.empty())
        record->CopyFrom(items->children.front().get());
    return record;
}

// Expects the fields (GBK here, UTF-8 on the wire) in a posted node.
void ExpectFields(const CAPPParamItem& node, const std::vector<std::pair<std::string, std::string>>& fields,
                  const std::string& what)
{
    for (const auto& [field, value] : fields)
        EXPECT_EQ(node.GetChildValue(field), platform::GbkToUtf8String(value)) << what << " " << field;
}

// The first line of a list a save posted.
const CAPPParamItem* FirstLine(const CAPPParamItem& record, const char* list)
{
    const CAPPParamItem* lines = record.FindChild(list);
    return lines != nullptr && !lines->children.empty() ? lines->children.front().get() : nullptr;
}

// Types into the box right of the caption on its line.
void TypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot box = EditBoxBeside(w, top, caption);
    if (!box) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.TypeIntoBox(box, text);
}

// The goods grid's cell under the column's heading in the first data row, opened by a double
// click, typed into and committed.
void TypeIntoGoodsCell(Walkthrough& w, HWND grid, const std::string& heading, const std::string& text)
{
    const Spot head = w.Expect(heading, grid);
    w.DoubleClickAt(POINT{(head.box.left + head.box.right) / 2, head.box.bottom + 6 + 15});
    w.Type(text);
    w.Key(VK_RETURN);
}

// 查询 on 订单管理, and the row of the order once the answer is drawn.
size_t QueryOrders(Walkthrough& w, HWND orders, const std::string& number)
{
    ExpectIdle(w, orders);
    w.MarkCalls();
    w.Click("查询", w.Root(orders));
    (void)w.ExpectCall("/api/queryRZTOrder");
    ExpectIdle(w, orders);
    w.Expect(number, orders);
    return RowOf(w, orders, number);
}

// Clicks into the drop-down right of the caption, opens it with Down and chooses the entry in its
// list, until the box shows it.
void Choose(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot box = EditBoxBeside(w, top, caption);
    if (!box) {
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
        return;
    }
    w.ChooseFromDropDownBox(top, box, entry);
}

// The morning's T order: entered with 新建 on 订单管理 and saved; its body is checked field by
// field and the number the service gave it shows in the caption. Returns its id and number.
std::pair<std::string, std::string> EnterTheMorningsOrder(Walkthrough& w)
{
    w.Click("新建");
    HWND entry = w.ExpectForm("订单录入");
    TypeBeside(w, entry, "发站:", "杭州");
    TypeBeside(w, entry, "客户名称:", kCustomer);
    TypeBeside(w, entry, "收货单位:", kConsignee);
    TypeBeside(w, entry, "到站:", "宁波");
    w.TypeInto("客户单号:", "KH-2612-07");
    TypeBeside(w, entry, "收货人电话:", "13957400001");
    HWND goods = w.Grid("货物名称");
    TypeIntoGoodsCell(w, goods, "货物名称", "空调外机");
    TypeIntoGoodsCell(w, goods, "件数", "12");
    TypeIntoGoodsCell(w, goods, "重量(千克)", "540");
    w.MarkCalls();
    w.Click("保存", entry);
    const std::unique_ptr<CAPPParamItem> order = PostedRecord(w.ExpectCall("/api/insertRZTOrder"));
    ExpectFields(*order,
                 {{"origin_station", "杭州"},
                  {"dest_station", "宁波"},
                  {"customer_name", kCustomer},
                  {"customer_number", "KH-2612-07"},
                  {"consignee_name", kConsignee},
                  {"consignee_phone", "13957400001"}},
                 "T order");
    const CAPPParamItem* cargo = FirstLine(*order, "RZ_T_ORDER_CARGO_LIST");
    EXPECT_NE(cargo, nullptr) << "the save posts no goods line";
    if (cargo != nullptr)
        ExpectFields(*cargo, {{"goods_name", "空调外机"}, {"piece", "12"}, {"weight", "540"}}, "goods line");
    const std::vector<FakeRecordStore::Record> made = w.Service().RecordStore().Query(
        kTOrderRecords, {{"customer_number", {platform::GbkToUtf8String("KH-2612-07")}}});
    if (made.size() != 1u) {
        ADD_FAILURE() << "the store holds " << made.size() << " orders of the customer's number";
        return {};
    }
    const std::string number = made.front().at("order_number");
    EXPECT_EQ(number, std::string("TO") + FakeRecordStore::kServiceDay + "0001");
    w.Expect("订单信息【" + number + "】");
    w.Click("退出", entry);
    w.ExpectGone("订单信息【" + number + "】");
    return {made.front().at("id"), number};
}

// Shows: the dispatcher's day: T order 新建 → 派单 → 运输管理 到货确认 → 订单管理 follows it (在途, no second 派单, 已到达)
TEST(DispatcherDayWalk, TheOrderEnteredAtTheStartIsDispatchedAndFollowsItsTransportToArrival)
{
    // The T-order list's row of verbs needs a wide screen to reach 派单.
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);

        // Morning: the customer's order is entered.
        const auto [orderId, number] = EnterTheMorningsOrder(w);
        ASSERT_FALSE(orderId.empty());

        // 订单管理 lists it, waiting; 派单 on its row takes it as the transport's first line.
        size_t row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "待处理");
        w.ClickAt(w.Rows(orders)[row].cells.front().Centre());
        w.MarkCalls();
        w.Click("派单");
        HWND editor = w.ExpectWindow("运输节点信息");
        (void)w.ExpectCall("/api/queryFeeShareType");
        // The editor's own list (the largest grid of the window on top) gets the order's line
        // with a reply: saving before it came would post a transport without it.
        HWND lines = w.Grid();
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(w.Root(lines), editor);
        // Its 合计 row shows before the line comes: wait for the line's goods.
        EXPECT_TRUE(w.WaitUntil([&] {
            const std::vector<GridRow> rows = w.Rows(lines);
            return std::any_of(rows.begin(), rows.end(), [](const GridRow& r) { return r.Has("空调外机"); });
        })) << "the order's line never showed";
        TypeBeside(w, editor, "供应商", kSupplier);
        w.Key(VK_TAB);
        TypeBeside(w, editor, "运费", "100");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const std::unique_ptr<CAPPParamItem> transport =
            PostedRecord(w.ExpectCall("/api/v1/transport/insert"));
        ExpectFields(*transport, {{"t_t", "m"}, {"supplier", kSupplier}, {"r_freight", "100"}}, "transport");
        const CAPPParamItem* line = FirstLine(*transport, "RZ_TRANSPORT_RELATE_ORDER");
        ASSERT_NE(line, nullptr) << "the save posts no line";
        ExpectFields(*line, {{"order_id", orderId}, {"r_freight", "100"}}, "transport line");
        const std::string runNumber = std::string("YS") + FakeRecordStore::kServiceDay + "0001";
        HWND saved = w.ExpectWindow("运输节点信息【" + runNumber + "】");
        w.SavePng(saved, "dispatcher-dispatched");
        w.Key(VK_ESCAPE);
        w.ExpectGone("运输节点信息【" + runNumber + "】");

        // The order is on its way and in hand; its main haul is not offered for a second 派单.
        row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "在途");
        w.ExpectInRow(orders, row, "处理中");
        w.ClickAt(w.Rows(orders)[row].cells.front().Centre());
        w.RightClick(number, orders);
        bool offered = true;
        for (const platform::test::MenuItemSpot& item : w.MenuItems())
            if (item.text.find("派单") != std::string::npos)
                offered = item.enabled;
        EXPECT_FALSE(offered) << "派单 stays offered for an order on its way";
        w.Key(VK_ESCAPE);

        // Afternoon: 运输管理 lists the transport on its way, and its arrival is confirmed.
        w.MarkCalls();
        w.OpenTile("运输管理");
        (void)w.ExpectCall("/api/v1/transport/query");
        HWND runs = w.Grid(runNumber);
        ASSERT_NE(runs, nullptr);
        ExpectIdle(w, runs);
        const size_t run = RowOf(w, runs, runNumber);
        w.ExpectInRow(runs, run, "运输中");
        w.ExpectInRow(runs, run, kSupplier);
        w.ClickAt(w.Rows(runs)[run].cells.back().Centre());
        ExpectIdle(w, runs);
        HWND page = w.Root(runs);
        ASSERT_TRUE(w.ExpectEnabled("到货确认", page));
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.Click("确定", arrival);
        const std::unique_ptr<CAPPParamItem> arrived =
            PostedRecord(w.ExpectCall("/api/v1/transport/arrived"));
        ExpectFields(*arrived,
                     {{"id", w.Service()
                                 .RecordStore()
                                 .Query(kTransportRecords, {{"t_number", {runNumber}}})
                                 .front()
                                 .at("id")}},
                     "arrival");
        EXPECT_EQ(arrived->GetChildValue("arrived_time").size(), 19u);
        ExpectIdle(w, runs);
        w.ExpectInRow(runs, RowOf(w, runs, runNumber), "已到达");
        w.SavePng(page, "dispatcher-arrived");

        // Evening: 订单管理 shows the order arrived on its main haul.
        w.Click("订单管理");
        row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "已到达");
        w.SavePng(w.Root(orders), "dispatcher-day-orders");
    });
}

// The cell of the line grid's row under the heading, opened by a double click, typed into and
// committed.
void TypeIntoLineCell(Walkthrough& w, HWND grid, const GridRow& row, const std::string& heading,
                      const std::string& text)
{
    const Spot head = w.Expect(heading, grid);
    const LONG y = (row.cells.front().box.top + row.cells.front().box.bottom) / 2;
    w.DoubleClickAt(POINT{(head.box.left + head.box.right) / 2, y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// The row of the grid whose cell under the heading shows the text.
std::optional<GridRow> RowNaming(Walkthrough& w, HWND grid, const std::string& heading,
                                 const std::string& text)
{
    for (const GridRow& row : w.Rows(grid))
        if (CellUnder(w, grid, row, heading).text == text)
            return row;
    return std::nullopt;
}

// Shows: the dispatcher's day: T order 新建 → 发包 of the supplier's stock with its freight → 发包记录 lists the task → 到货确认 → 订单管理 follows it (在途, 已到达)
TEST(DispatcherDayWalk, TheOrderEnteredAtTheStartGoesOutInAnOrderTaskThatArrives)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);

        // Morning: the customer's order is entered.
        const auto [orderId, number] = EnterTheMorningsOrder(w);
        ASSERT_FALSE(orderId.empty());
        size_t row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "待处理");

        // 发包 to the supplier: its lines are the T orders in stock, the morning's among them;
        // the freight is typed on that order's line and adds up on the form.
        w.RightClick(number, orders);
        w.ChooseMenuItem("发包");
        HWND editor = w.ExpectWindow("发包信息");
        (void)w.ExpectCall("/api/queryRZSupplier");
        Choose(w, editor, "业务类型", "零担");
        w.MarkCalls();
        Choose(w, editor, "供应商", kTaskSupplier);
        (void)w.ExpectCall("/api/queryRZTOrder");
        // The editor's own list: the largest grid of the window on top.
        HWND lines = w.Grid();
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(w.Root(lines), editor);
        // The accepted orders no run holds: five samples and the morning's.
        w.ExpectRows(lines, 6);
        const std::optional<GridRow> line = RowNaming(w, lines, "订单单号", number);
        ASSERT_TRUE(line.has_value());
        EXPECT_TRUE(line->Has("12")) << "the line shows the order's pieces";
        // Typed on the order's line, 180 is the form's 运费, which the branch shares by bill: 30
        // on each of the six lines.
        TypeIntoLineCell(w, lines, *line, "运费", "180");
        EXPECT_TRUE(w.WaitFor([&] { return EditBoxBeside(w, editor, "运费").text == "180"; }));
        EXPECT_TRUE(w.WaitFor([&] { return EditBoxBeside(w, editor, "费用合计").text == "180"; }))
            << "费用合计 shows " << EditBoxBeside(w, editor, "费用合计").text;
        w.MarkCalls();
        w.Click("保存", editor);
        const std::unique_ptr<CAPPParamItem> task = PostedRecord(w.ExpectCall("/api/v1/OrderTask/insert"));
        ExpectFields(*task,
                     {{"t_t", "m"},
                      {"b_t", "l"},
                      {"supplier", kTaskSupplier},
                      {"r_freight", "180"},
                      {"r_total_fee", "180"}},
                     "order task");
        const CAPPParamItem* sentLines = task->FindChild("RZ_T_ORDER_TASK");
        ASSERT_NE(sentLines, nullptr) << "the save posts no lines";
        EXPECT_EQ(sentLines->children.size(), 6u);
        const CAPPParamItem* own = sentLines->FindChildWhere("order_id", orderId);
        ASSERT_NE(own, nullptr) << "the morning's order is no line of the task";
        ExpectFields(*own, {{"r_freight", "30"}, {"r_piece", "12"}, {"r_weight", "540"}}, "the order's line");
        const std::string taskNumber = std::string("FB") + FakeRecordStore::kServiceDay + "0001";
        HWND saved = w.ExpectWindow("发包信息【" + taskNumber + "】");
        w.SavePng(saved, "dispatcher-order-task");
        w.Click("退出", saved);
        w.ExpectGone("发包信息【" + taskNumber + "】");

        // The order is on its way on its main haul, in hand.
        row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "在途");
        w.ExpectInRow(orders, row, "处理中");

        // 发包记录 lists the task on its way with the supplier chosen and the pieces of its six
        // orders, the morning's 12 among them; its arrival is confirmed there.
        w.MarkCalls();
        w.OpenTile("发包记录");
        (void)w.ExpectCall("/api/v1/OrderTask/query");
        w.Expect(kTaskSupplier);
        HWND tasks = w.Grid(kTaskSupplier);
        ASSERT_NE(tasks, nullptr);
        ExpectIdle(w, tasks);
        w.ExpectRows(tasks, 9);
        const size_t listed = RowOf(w, tasks, kTaskSupplier);
        const std::vector<std::pair<std::string, std::string>> shown = {{"运输类型", "干线"},
                                                                        {"业务类型", "零担"},
                                                                        {"状态", "运输中"},
                                                                        {"件数", "247"},
                                                                        {"重量", "772.25"}};
        for (const auto& [heading, text] : shown)
            EXPECT_EQ(w.TextUnder(tasks, kTaskSupplier, heading), text) << platform::GbkToUtf8String(heading);
        w.ClickAt(w.Rows(tasks)[listed].cells.back().Centre());
        ExpectIdle(w, tasks);
        HWND page = w.Root(tasks);
        ASSERT_TRUE(w.ExpectEnabled("到货确认", page));
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.Click("确定", arrival);
        const std::unique_ptr<CAPPParamItem> arrived =
            PostedRecord(w.ExpectCall("/api/v1/OrderTask/arrived"));
        const std::vector<FakeRecordStore::Record> stored =
            w.Service().RecordStore().Query(kOrderTaskRecords, {{"t_number", {taskNumber}}});
        ASSERT_EQ(stored.size(), 1u);
        ExpectFields(*arrived, {{"id", stored.front().at("id")}}, "arrival");
        EXPECT_EQ(arrived->GetChildValue("arrived_time").size(), 19u);
        ExpectIdle(w, tasks);
        EXPECT_EQ(w.TextUnder(tasks, kTaskSupplier, "状态"), "已到达");
        w.SavePng(page, "dispatcher-order-task-arrived");

        // Evening: 订单管理 shows the order arrived on its main haul.
        w.Click("订单管理");
        row = QueryOrders(w, orders, number);
        w.ExpectInRow(orders, row, "已到达");
        w.SavePng(w.Root(orders), "dispatcher-day-order-task");
    });
}

} // namespace dispatcher_day_walk
