// A dispatcher's day by clicks alone, on the stand-in's one set of books: a T order entered with
// 新建 on 订单管理 is dispatched with 派单 (a transport node of the main haul, 顺达物流, 100 yuan),
// 运输管理 lists that transport on its way and confirms its arrival, and 订单管理 shows the order
// following it: 在途 once dispatched, no second 派单 while it is on its way, 已到达 at the end.
// The bodies the stand-in received carry what was typed, field by field.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "src/Json.h"
#include "src/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dispatcher_day_walk
{

const std::string kCustomer = "宁波海润电器有限公司";
const std::string kConsignee = "宁波海润电器仓";
const std::string kSupplier = "顺达物流";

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

// Shows: the dispatcher's day: T order 新建 → 派单 → 运输管理 到货确认 → 订单管理 follows it (在途, no second 派单, 已到达)
TEST(DispatcherDayWalk, TheOrderEnteredAtTheStartIsDispatchedAndFollowsItsTransportToArrival)
{
    // The T-order list's row of verbs needs a wide screen to reach 派单.
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);

        // Morning: the customer's order is entered.
        w.Click("新建");
        HWND entry = w.ExpectWindow("订单录入");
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
                     {{"origin_station", "杭州"}, {"dest_station", "宁波"}, {"customer_name", kCustomer},
                      {"customer_number", "KH-2612-07"}, {"consignee_name", kConsignee},
                      {"consignee_phone", "13957400001"}},
                     "T order");
        const CAPPParamItem* cargo = FirstLine(*order, "RZ_T_ORDER_CARGO_LIST");
        ASSERT_NE(cargo, nullptr) << "the save posts no goods line";
        ExpectFields(*cargo, {{"goods_name", "空调外机"}, {"piece", "12"}, {"weight", "540"}}, "goods line");
        // The number the service gave it shows in the editor's caption.
        const std::vector<FakeRecordStore::Record> made =
            w.Service().RecordStore().Query(kTOrderRecords, {{"customer_number", {platform::GbkToUtf8String("KH-2612-07")}}});
        ASSERT_EQ(made.size(), 1u);
        const std::string orderId = made.front().at("id");
        const std::string number = made.front().at("order_number");
        EXPECT_EQ(number, std::string("TO") + FakeRecordStore::kServiceDay + "0001");
        w.Expect("订单信息【" + number + "】");
        w.Click("退出", entry);
        w.ExpectGone("订单信息【" + number + "】");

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
        const std::unique_ptr<CAPPParamItem> transport = PostedRecord(w.ExpectCall("/api/v1/transport/insert"));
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
        ASSERT_TRUE(ButtonStandsEnabled(w, page, "到货确认", true));
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.Click("确定", arrival);
        const std::unique_ptr<CAPPParamItem> arrived = PostedRecord(w.ExpectCall("/api/v1/transport/arrived"));
        ExpectFields(*arrived, {{"id", w.Service().RecordStore().Query(kTransportRecords, {{"t_number", {runNumber}}})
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

} // namespace dispatcher_day_walk
