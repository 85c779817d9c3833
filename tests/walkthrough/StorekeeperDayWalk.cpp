// A storekeeper's day by clicks alone, on the stand-in's one set of books: a stock-in order made
// with 新建 takes 50 of the cotton yarn to a new location and batch, 入库 puts them in stock,
// 库存管理 shows them, a stock-out order picks 4 of them and 出库 takes them out. Every page
// shows what the earlier pages entered: the yarn's 30 read 80 after the stock-in and 76 after the
// stock-out, the stock page's lines list both orders with their quantities, and each request
// the stand-in received carries what was typed, field by field. A second day puts the goods of a
// stock-in order away with 上架 before 入库 and takes those of a stock-out order off with 下架
// before 出库: 库存管理 shows each move once, at the shelf step, and the stock-in and stock-out
// are done and leave it as the shelf left it. A third day's stock-in order, once 入库'd, shows on
// 进出库费, whose 审核 the finance clerk reads on 进出库单核销 in that order's change log.

#include "tests/walkthrough/ChangeCountSteps.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/framework/dialog/Commands.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace storekeeper_day_walk
{

const std::string kCustomer = "杭州恒达纺织有限公司";
const std::string kGoods = "SP-1003";
const std::string kLocation = "B-02-08";
const std::string kBatch = "B2612-03";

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

// The first goods line a save posted.
const CAPPParamItem* FirstLine(const CAPPParamItem& order)
{
    const CAPPParamItem* lines = order.FindChild("WMS_ORDER_GOODS_LIST");
    return lines != nullptr && !lines->children.empty() ? lines->children.front().get() : nullptr;
}

// The cell of the row under the column's caption, clicked twice, typed into and committed.
void TypeIntoCell(Walkthrough& w, HWND top, HWND grid, size_t row, const std::string& column,
                  const std::string& text)
{
    const Spot header = w.Expect(column, top);
    const std::vector<GridRow> rows = w.Rows(grid);
    ASSERT_LT(row, rows.size());
    w.DoubleClickAt(POINT{header.Centre().x, rows[row].cells.front().Centre().y});
    w.Type(text);
    w.Key(VK_RETURN);
}

// 新建 on the order list, the customer picked from the warehouse's customers; returns the editor.
HWND NewOrder(Walkthrough& w, const std::string& kind)
{
    w.Click("新建");
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid(kCustomer);
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, kCustomer)].cells[1].Centre());
    HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【" + kind + "】").window);
    ExpectIdle(w, editor);
    return editor;
}

// The date prompt of 入库 or 出库, confirmed at the time it offers; returns the request it sent.
FakeCall ConfirmStockMove(Walkthrough& w, HWND editor, const std::string& button, const std::string& prompt,
                          const std::string& path)
{
    w.MarkCalls();
    w.Click(button, editor);
    HWND when = w.Root(w.Expect(prompt).window);
    w.Click("确定", when);
    return w.ExpectCall(path);
}

// The yarn's row on the totals tab of 库存管理 after a fresh 查询, and its stock there.
void ExpectTotal(Walkthrough& w, const std::string& stock)
{
    w.Click("总库存");
    HWND totals = w.Grid("DQ-2201");
    ASSERT_NE(totals, nullptr);
    ExpectIdle(w, totals);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall("/api/queryWMSStock");
    ExpectIdle(w, totals);
    w.ExpectInRow(totals, RowOf(w, totals, kGoods), stock);
}

// The row the stock-in made on the location tab, filtered by the yarn's code (typed on the first
// visit, kept by the tab after); the row is told by its stock-in time, which stands left of the
// stock, and shows the stock left there.
// The row the stock-in made: its time, its stock and the stock-in order's number.
void ExpectStockInRow(Walkthrough& w, const std::string& inTime, const std::string& inNumber,
                      const std::string& stock, bool first)
{
    w.Click("库位库存");
    HWND located = w.Grid(first ? "DQ-2201" : kGoods);
    ASSERT_NE(located, nullptr);
    ExpectIdle(w, located);
    if (first)
        w.TypeInto("商品编码:", kGoods);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall("/api/queryWMSLocationStock");
    w.ExpectGone("DQ-2201", w.Root(located));
    const size_t row = RowOf(w, located, inTime);
    w.ExpectInRow(located, row, stock);
    w.ExpectInRow(located, row, inNumber);
}

// The orders the day made, beside the sample orders of the warehouse (numbered by the day's
// rule, the samples by their own).
std::vector<FakeRecordStore::Record> NewOrders(Walkthrough& w, const StoreTable& orders)
{
    std::vector<FakeRecordStore::Record> made;
    for (FakeRecordStore::Record& order :
         w.Service().RecordStore().Query(orders, {{"warehouse_id", {"301"}}}))
        if (order.at("note_number").find(FakeRecordStore::kServiceDay) == 2)
            made.push_back(std::move(order));
    return made;
}

// The row a tab of 库存管理 lists for the order after a fresh 查询 there: the cells under the
// captions as drawn (the stock-in tab shows orders in the order form the account's right gives
// it, the stock-out tab their lines).
void ExpectOrderLine(Walkthrough& w, const std::string& tab, const std::string& number,
                     const std::vector<std::pair<std::string, std::string>>& cells,
                     const std::string& picture)
{
    const bool in = tab == "入库明细";
    w.Click(tab);
    HWND lines = w.Grid(in ? "RK2612050002" : "CK2612080001");
    ASSERT_NE(lines, nullptr);
    ExpectIdle(w, lines);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall(in ? "/api/v1/wms/in/list/query" : "/api/v1/wms/out/list/query");
    ExpectIdle(w, lines);
    for (const auto& [caption, value] : cells)
        EXPECT_EQ(w.TextUnder(lines, number, caption), value)
            << platform::GbkToUtf8String(tab + " " + caption);
    w.SavePng(w.Root(lines), picture);
}

// A tile of the warehouse group once the menu has been brought to it: the menu tab stays where
// it was left.
void OpenNextTile(Walkthrough& w, const std::string& caption)
{
    w.Click("三");
    w.Click(caption);
}

// Shows: the storekeeper's day: 入库单 新建 → 入库 → the list reads it (入库, 采购, 送货, 50) → 库存管理 shows it → 出库单 picks it → 出库 → the stock goes down (30, 80, 76); 入库明细 and 出库明细 list both orders
TEST(StorekeeperDayWalk, StockInThenStockOutMovesTheStockEveryPageShows)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        // Morning: 50 of the yarn arrive; a new stock-in order takes them to B-02-08.
        OpenFarTile(w, "入库单");
        HWND inList = w.Grid("RK202612170001");
        ASSERT_NE(inList, nullptr);
        ExpectIdle(w, inList);
        HWND editor = NewOrder(w, "入库单");
        w.Click("添加", editor);
        HWND goods = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid(kGoods);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, kGoods)].cells.back().Centre());
        w.Click("确定", goods);
        w.ExpectGone("客户商品挑选");
        HWND lines = w.Grid(kGoods);
        ASSERT_NE(lines, nullptr);
        TypeIntoCell(w, editor, lines, 0, "入库数量", "50");
        TypeIntoCell(w, editor, lines, 0, "批号", kBatch);
        w.Click("设置库位", editor);
        HWND place = w.Root(w.Expect("输入库位").window);
        // The prompt's own box: the editor beneath has a 库位 of its own.
        const std::vector<Spot> boxes = w.EditBoxes(place);
        ASSERT_EQ(boxes.size(), 1u);
        w.TypeIntoBox(boxes.front(), kLocation);
        w.Click("确定", place);
        w.ExpectGone("输入库位");
        w.ExpectInRow(lines, 0, kLocation);
        w.ChooseFromDropDown(editor, "送货方式:", "送货");
        w.MarkCalls();
        w.Click("保存", editor);
        const std::unique_ptr<CAPPParamItem> saved = PostedRecord(w.ExpectCall("/api/v1/wms/in/insert"));
        ExpectFields(*saved,
                     {{"customer_id", "3001"},
                      {"customer_name", kCustomer},
                      {"warehouse_id", "301"},
                      {"wms_type", "it1"},
                      {"delivery_type", "delivery"}},
                     "stock-in order");
        const CAPPParamItem* line = FirstLine(*saved);
        ASSERT_NE(line, nullptr) << "the save posts no goods line";
        ExpectFields(*line,
                     {{"number", kGoods},
                      {"quantity", "50"},
                      {"batch", kBatch},
                      {"warehouse_location_code", kLocation}},
                     "stock-in line");
        // The number the service gave it shows in the editor.
        const std::vector<FakeRecordStore::Record> made = NewOrders(w, kStockInOrderRecords);
        ASSERT_EQ(made.size(), 1u);
        const std::string inNumber = made.front().at("note_number");
        w.Expect(inNumber, editor);

        // 入库 at the time the prompt offers: the order is stocked in at that time.
        const FakeCall in = ConfirmStockMove(w, editor, "入库", "入库日期:", "/api/v1/wms/in/in");
        const std::unique_ptr<CAPPParamItem> stockedIn = PostedRecord(in);
        ExpectFields(*stockedIn, {{"id", made.front().at("id")}}, "stock-in");
        const std::string inTime = stockedIn->GetChildValue("in_time");
        EXPECT_EQ(inTime.size(), 19u) << in.json;
        ExpectIdle(w, editor);
        w.SavePng(editor, "storekeeper-stock-in-done");
        w.Click("退出", editor);

        // 查询 on the list finds the new order by its number, stocked in at that time.
        ExpectIdle(w, inList);
        w.TypeInto("单号:", inNumber);
        w.MarkCalls();
        w.Click("查询");
        (void)w.ExpectCall("/api/v1/wms/in/query");
        w.ExpectGone("RK202612170001", w.Root(inList));
        const size_t inRow = RowOf(w, inList, inNumber);
        w.ExpectInRow(inList, inRow, "已入库");
        w.ExpectInRow(inList, inRow, kCustomer);
        w.ExpectInRow(inList, inRow, inTime);
        // The order's kind, in-type and delivery in words, and the lines' 50 as its quantity.
        for (const auto& [caption, shown] : std::vector<std::pair<std::string, std::string>>{
                 {"类型", "入库"}, {"入库类型", "采购"}, {"送货方式", "送货"}, {"数量", "50"}})
            EXPECT_EQ(w.TextUnder(inList, inNumber, caption), shown) << platform::GbkToUtf8String(caption);
        w.SavePng(w.Root(inList), "storekeeper-stock-in-listed");

        // 库存管理: the yarn's 30 read 80, 50 of them at the new location and batch.
        OpenNextTile(w, "库存管理");
        ExpectTotal(w, "80");
        ExpectStockInRow(w, inTime, inNumber, "50", true);

        // Afternoon: 4 of them leave; the stock-out order picks them from that row.
        OpenNextTile(w, "出库单");
        HWND outList = w.Grid("CK202612170001");
        ASSERT_NE(outList, nullptr);
        ExpectIdle(w, outList);
        editor = NewOrder(w, "出库单");
        w.MarkCalls();
        w.Click("添加", editor);
        HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
        (void)w.ExpectCall("/api/queryWMSLocationStock");
        HWND stock = w.Grid(kLocation);
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        const size_t picked = RowOf(w, stock, kLocation);
        w.ExpectInRow(stock, picked, kBatch);
        w.ExpectInRow(stock, picked, "50");
        TypeIntoCell(w, picker, stock, picked, "出数量", "4");
        w.Click("确定", picker);
        w.ExpectGone("选择出库商品和数量");
        const std::vector<FakeRecordStore::Record> newRow = w.Service().RecordStore().Query(
            kStockRecords, {{"warehouse_location_code", {kLocation}}, {"batch", {kBatch}}});
        ASSERT_EQ(newRow.size(), 1u);
        w.MarkCalls();
        w.Click("保存", editor);
        const std::unique_ptr<CAPPParamItem> outSaved = PostedRecord(w.ExpectCall("/api/v1/wms/out/insert"));
        ExpectFields(*outSaved, {{"customer_id", "3001"}, {"warehouse_id", "301"}}, "stock-out order");
        const CAPPParamItem* outLine = FirstLine(*outSaved);
        ASSERT_NE(outLine, nullptr) << "the save posts no goods line";
        ExpectFields(*outLine,
                     {{"number", kGoods},
                      {"quantity", "4"},
                      {"batch", kBatch},
                      {"warehouse_location_code", kLocation},
                      {"wms_goods_stock_id", newRow.front().at("id")}},
                     "stock-out line");
        const std::vector<FakeRecordStore::Record> outMade = NewOrders(w, kStockOutOrderRecords);
        ASSERT_EQ(outMade.size(), 1u);
        w.Expect(outMade.front().at("note_number"), editor);

        const FakeCall out = ConfirmStockMove(w, editor, "出库", "出库日期:", "/api/v1/wms/out/out");
        ExpectFields(*PostedRecord(out), {{"id", outMade.front().at("id")}}, "stock-out");
        ExpectIdle(w, editor);
        w.SavePng(editor, "storekeeper-stock-out-done");
        w.Click("退出", editor);
        ExpectIdle(w, outList);
        w.TypeInto("单号:", outMade.front().at("note_number"));
        w.MarkCalls();
        w.Click("查询");
        (void)w.ExpectCall("/api/v1/wms/out/query");
        w.ExpectGone("CK202612170001", w.Root(outList));
        w.ExpectInRow(outList, RowOf(w, outList, outMade.front().at("note_number")), "已出库");

        // Evening: the stock reads 76, 46 of them left at the new location.
        w.Click("库存管理");
        ExpectTotal(w, "76");
        ExpectStockInRow(w, inTime, inNumber, "46", false);
        w.SavePng(w.Root(w.Grid(kGoods)), "storekeeper-day-stock");
        // The stock page's lines: the morning's 50 in, the afternoon's 4 out.
        ExpectOrderLine(w, "入库明细", inNumber,
                        {{"客户名称", kCustomer}, {"仓库名称", "萧山一号仓"}, {"总数量", "50"}},
                        "storekeeper-day-stock-in-line");
        ExpectOrderLine(
            w, "出库明细", outMade.front().at("note_number"),
            {{"客户名称", kCustomer}, {"商品编码", kGoods}, {"库位", kLocation}, {"库位结余", "46"}},
            "storekeeper-day-stock-out-line");
    });
}

// The polyester yarn of 杭州恒达纺织, summed over the locations of the storekeeper's warehouse on the
// totals tab.
const std::string kShelvedGoods = "HD-DT150";

// The sum of the shelved goods on the totals tab after a fresh 查询.
void ExpectShelvedTotal(Walkthrough& w, const std::string& stock)
{
    w.Click("总库存");
    HWND totals = w.Grid(kShelvedGoods);
    ASSERT_NE(totals, nullptr);
    ExpectIdle(w, totals);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall("/api/queryWMSStock");
    ExpectIdle(w, totals);
    w.ExpectInRow(totals, RowOf(w, totals, kShelvedGoods), stock);
}

// The stored order of the list, opened by a double click on its row; returns the editor.
HWND OpenStoredOrder(Walkthrough& w, const std::string& number, const std::string& kind)
{
    HWND orders = w.Grid(number);
    EXPECT_NE(orders, nullptr);
    if (orders == nullptr)
        return nullptr;
    ExpectIdle(w, orders);
    w.DoubleClickAt(w.Rows(orders)[RowOf(w, orders, number)].cells[3].Centre());
    HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【" + kind + "】").window);
    ExpectIdle(w, editor);
    return editor;
}

// The goods items of the editor with the shelved goods' row chosen.
HWND ChooseShelvedItem(Walkthrough& w, HWND editor)
{
    w.Click("商品列表", editor);
    HWND items = w.Grid(kShelvedGoods);
    EXPECT_NE(items, nullptr);
    if (items == nullptr)
        return nullptr;
    ExpectIdle(w, items);
    w.ClickAt(w.Rows(items)[RowOf(w, items, kShelvedGoods)].cells[2].Centre());
    return items;
}

// 入库 or 出库 of an order whose items differ from their plan: the question naming those rows
// is answered 是 and the date prompt confirmed at the time it offers; returns the request it sent.
FakeCall ConfirmShelvedMove(Walkthrough& w, HWND editor, const std::string& button, const std::string& rows,
                            const std::string& prompt, const std::string& path)
{
    w.MarkCalls();
    w.Click(button, editor);
    HWND ask = w.Root(w.Expect("计划数量和实际数量不符，是否继续？" + rows).window);
    w.Click("是", ask);
    HWND when = w.Root(w.Expect(prompt).window);
    w.Click("确定", when);
    return w.ExpectCall(path);
}

// The order's state on its list after a fresh 查询 there.
void ExpectListed(Walkthrough& w, const std::string& number, const std::string& path,
                  const std::string& state)
{
    HWND list = w.Grid(number);
    ASSERT_NE(list, nullptr);
    ExpectIdle(w, list);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall(path);
    ExpectIdle(w, list);
    w.ExpectInRow(list, RowOf(w, list, number), state);
}

// The stock-out order takes its goods off the shelf item by item; its HD-DT300 line, of which the
// warehouse holds none, is not the day's.
void TakeOffItemByItem(FakeRecordStore& store)
{
    ASSERT_TRUE(store.Update(kStockOutOrderRecords, "72001", FakeRecordStore::Record{{"bill_type", "A"}}));
    ASSERT_TRUE(store.Update(kStockOrderLineRecords, "820013", FakeRecordStore::Record{{"is_deleted", "1"}}));
}

// Shows: 上架 then 入库, 下架 then 出库: 库存管理 shows each move once (9, 21, 21, 13, 13)
TEST(StorekeeperDayWalk, ShelfStepsMoveTheStockOnceAndTheStockInAndOutConfirmIt)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // Both sample orders are of the kind whose goods go on and off the shelf item by item.
    ASSERT_TRUE(walk.Service().RecordStore().Update(kStockInOrderRecords, "71001",
                                                    FakeRecordStore::Record{{"bill_type", "A"}}));
    ASSERT_NO_FATAL_FAILURE(TakeOffItemByItem(walk.Service().RecordStore()));
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        ExpectShelvedTotal(w, "9");

        // Morning: the twelve of stock-in order RK202612170001 go onto A-02-05, where the nine of
        // the warehouse lie.
        OpenNextTile(w, "入库单");
        HWND editor = OpenStoredOrder(w, "RK202612170001", "入库单");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(ChooseShelvedItem(w, editor), nullptr);
        w.Click("上架", editor);
        HWND putaway = w.ExpectWindow("商品上架");
        HWND lines = w.Grid("20261201");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, putaway);
        TypeIntoCell(w, putaway, lines, 0, "库位", "A-02-05");
        TypeIntoCell(w, putaway, lines, 0, "入库数量", "12");
        w.ExpectInRow(lines, 0, "A-02-05");
        w.MarkCalls();
        w.Click("确定", putaway);
        const std::unique_ptr<CAPPParamItem> put = PostedRecord(w.ExpectCall("/api/v1/wms/goods/on"));
        ExpectFields(*put, {{"wms_order_id", "71001"}, {"id", "830011"}}, "put-on");
        const CAPPParamItem* putLine = FirstLine(*put);
        ASSERT_NE(putLine, nullptr) << "the put-on posts no line";
        ExpectFields(*putLine, {{"warehouse_location_code", "A-02-05"}, {"quantity", "12"}}, "put-on line");
        w.ExpectGone("商品上架");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        OpenNextTile(w, "库存管理");
        ExpectShelvedTotal(w, "21");

        // 入库 confirms what the put-away put in stock: the total stays.
        OpenNextTile(w, "入库单");
        editor = OpenStoredOrder(w, "RK202612170001", "入库单");
        ASSERT_NE(editor, nullptr);
        ExpectFields(*PostedRecord(ConfirmShelvedMove(w, editor, "入库", "第2行,第3行",
                                                      "入库日期:", "/api/v1/wms/in/in")),
                     {{"id", "71001"}}, "stock-in");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        ExpectListed(w, "RK202612170001", "/api/v1/wms/in/query", "已入库");
        OpenNextTile(w, "库存管理");
        ExpectShelvedTotal(w, "21");

        // Afternoon: stock-out order CK202612170001 takes its eight off that row.
        OpenNextTile(w, "出库单");
        editor = OpenStoredOrder(w, "CK202612170001", "出库单");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(ChooseShelvedItem(w, editor), nullptr);
        w.MarkCalls();
        w.Click("下架", editor);
        HWND picker = w.Root(w.Expect("选择下架商品和数量").window);
        (void)w.ExpectCall("/api/queryWMSLocationStock");
        HWND stock = w.Grid("A-02-05");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        const size_t picked = RowOf(w, stock, "A-02-05");
        w.ExpectInRow(stock, picked, "21");
        TypeIntoCell(w, picker, stock, picked, "出数量", "8");
        w.MarkCalls();
        w.Click("确定", picker);
        const std::unique_ptr<CAPPParamItem> taken = PostedRecord(w.ExpectCall("/api/v1/wms/goods/off"));
        ExpectFields(*taken, {{"wms_order_id", "72001"}, {"id", "840011"}}, "take-off");
        const CAPPParamItem* takenLine = FirstLine(*taken);
        ASSERT_NE(takenLine, nullptr) << "the take-off posts no line";
        ExpectFields(*takenLine, {{"wms_goods_stock_id", "8131"}, {"quantity", "8"}}, "take-off line");
        w.ExpectGone("选择下架商品和数量");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        OpenNextTile(w, "库存管理");
        ExpectShelvedTotal(w, "13");

        // 出库 confirms what the take-off took: the total stays.
        OpenNextTile(w, "出库单");
        editor = OpenStoredOrder(w, "CK202612170001", "出库单");
        ASSERT_NE(editor, nullptr);
        ExpectFields(
            *PostedRecord(ConfirmShelvedMove(w, editor, "出库", "第1行", "出库日期:", "/api/v1/wms/out/out")),
            {{"id", "72001"}}, "stock-out");
        ExpectIdle(w, editor);
        w.SavePng(editor, "storekeeper-shelved-stock-out-done");
        w.Click("退出", editor);
        ExpectListed(w, "CK202612170001", "/api/v1/wms/out/query", "已出库");
        OpenNextTile(w, "库存管理");
        ExpectShelvedTotal(w, "13");
        w.SavePng(w.Root(w.Grid(kShelvedGoods)), "storekeeper-shelved-day-stock");
    });
}

// Fault: the stock's answer took the caret out of the stock list's filter into 商品编码, and the
// rest of the goods code typed there was lost.
// Shows: 下架: a goods code typed into the stock list's filter while the stock loads stays whole, and the row chosen is taken off
TEST(StorekeeperDayWalk, AFilterTypedWhileTheTakeDownStockLoadsStaysWhole)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ASSERT_NO_FATAL_FAILURE(TakeOffItemByItem(walk.Service().RecordStore()));
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "出库单");
        HWND editor = OpenStoredOrder(w, "CK202612170001", "出库单");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(ChooseShelvedItem(w, editor), nullptr);
        w.Service().HoldAnswers("/api/queryWMSLocationStock");
        w.MarkCalls();
        w.Click("下架", editor);
        HWND picker = w.Root(w.Expect("选择下架商品和数量").window);
        (void)w.ExpectCall("/api/queryWMSLocationStock");
        // The filter box under the goods code's heading sits on the line of the list's 清除.
        const Spot clear = w.Expect("清除", picker);
        const Spot heading = w.Expect("商品编码", picker);
        const POINT filter{heading.Centre().x, clear.Centre().y};
        w.ClickAt(filter);
        w.Type("HD-");
        w.Service().ReleaseAnswers();
        HWND stock = w.Grid(kShelvedGoods);
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        w.Type("DT150");
        // The filter holds the whole code (商品编码 above the list shows the line's own code anyway).
        const std::vector<Spot> boxes = w.EditBoxes(picker);
        const auto typed = std::find_if(boxes.begin(), boxes.end(), [&](const Spot& box) {
            return box.box.left <= filter.x && filter.x < box.box.right && box.box.top <= filter.y &&
                   filter.y < box.box.bottom;
        });
        ASSERT_NE(typed, boxes.end()) << "no filter box under 商品编码";
        EXPECT_EQ(typed->text, "HD-DT150");
        const std::vector<GridRow> rows = w.Rows(stock);
        ASSERT_FALSE(rows.empty());
        TypeIntoCell(w, picker, stock, 0, "出数量", "2");
        w.MarkCalls();
        w.Click("确定", picker);
        const std::unique_ptr<CAPPParamItem> taken = PostedRecord(w.ExpectCall("/api/v1/wms/goods/off"));
        ExpectFields(*taken, {{"wms_order_id", "72001"}, {"id", "840011"}}, "take-off");
        const CAPPParamItem* takenLine = FirstLine(*taken);
        ASSERT_NE(takenLine, nullptr) << "the take-off posts no line";
        ExpectFields(*takenLine, {{"quantity", "2"}}, "take-off line");
        w.ExpectGone("选择下架商品和数量");
    });
}

// Shows: 入库 of a stored stock-in order waits for its goods items: off and refused until they are in, then it asks whether planned and actual quantities may differ
TEST(StorekeeperDayWalk, StockInWaitsForTheGoodsItemsBeforeComparingTheirQuantities)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    ASSERT_TRUE(walk.Service().RecordStore().Update(kStockInOrderRecords, "71001",
                                                    FakeRecordStore::Record{{"bill_type", "A"}}));
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND orders = w.Grid("RK202612170001");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);
        // The goods items come only when the service lets their answers go.
        w.Service().HoldAnswers("/api/v1/wms/in/item/query");
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(orders)[RowOf(w, orders, "RK202612170001")].cells[3].Centre());
        (void)w.ExpectCall("/api/v1/wms/in/item/query");
        HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        ASSERT_NE(editor, nullptr);
        w.ExpectDisabled("入库", editor);
        const Spot stockIn = w.Find("入库", editor);
        ASSERT_NE(stockIn.window, nullptr);
        // 入库 posted to the editor (as a key would send it) is refused as the click would be.
        HWND form = GetParent(stockIn.window);
        ASSERT_TRUE(w.WaitUntil([form] {
            return PostMessage(form, WM_COMMAND, MAKEWPARAM(kCmdStockIn, BN_CLICKED), 0) != FALSE;
        }));

        // The items arrive after the posted command was handled.
        w.Service().ReleaseAnswers();
        w.Click("商品列表", editor);
        HWND items = w.Grid(kShelvedGoods);
        ASSERT_NE(items, nullptr);
        ExpectIdle(w, editor);
        EXPECT_FALSE(w.Find("入库日期:")) << "the posted 入库 asked for a date";
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/wms/in/in").empty())
            << "the posted 入库 stocked the order in";
        w.ExpectEnabled("入库", editor);
        w.SavePng(editor, "storekeeper-stock-in-items-in");
        w.MarkCalls();
        w.Click("入库", editor);
        HWND ask = w.Root(w.Expect("计划数量和实际数量不符，是否继续？第2行,第3行").window);
        w.Click("否", ask);
        w.ExpectGone("计划数量和实际数量不符");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/wms/in/in").empty()) << "否 stocked the order in";
    });
}

// Shows: a stock-in order saved and 入库'd on 入库单 shows on 进出库费; its 审核 there shows in the order's change log, and 进出库单核销 finds the same order
TEST(StorekeeperDayWalk, AStockInOrderDoneShowsOnTheFeePageWhoseVerificationItsLogAndTheWriteOffListShow)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    std::string inNumber;
    std::string inId;
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND inList = w.Grid("RK202612170001");
        ASSERT_NE(inList, nullptr);
        ExpectIdle(w, inList);
        HWND editor = NewOrder(w, "入库单");
        w.Click("添加", editor);
        HWND goods = w.ExpectWindow("客户商品挑选");
        HWND offered = w.Grid(kGoods);
        ASSERT_NE(offered, nullptr);
        ExpectIdle(w, offered);
        w.DoubleClickAt(w.Rows(offered)[RowOf(w, offered, kGoods)].cells.back().Centre());
        w.Click("确定", goods);
        w.ExpectGone("客户商品挑选");
        HWND lines = w.Grid(kGoods);
        ASSERT_NE(lines, nullptr);
        TypeIntoCell(w, editor, lines, 0, "入库数量", "50");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/v1/wms/in/insert");
        const std::vector<FakeRecordStore::Record> made = NewOrders(w, kStockInOrderRecords);
        ASSERT_EQ(made.size(), 1u);
        inNumber = made.front().at("note_number");
        inId = made.front().at("id");
        w.Expect(inNumber, editor);
        (void)ConfirmStockMove(w, editor, "入库", "入库日期:", "/api/v1/wms/in/in");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        ExpectIdle(w, inList);

        // 进出库费 lists it among the orders done this month, and 审核 verifies it there.
        OpenFarTile(w, "进出库费");
        HWND fees = w.Grid(inNumber);
        ASSERT_NE(fees, nullptr);
        ExpectIdle(w, fees);
        w.ExpectInRow(fees, RowOf(w, fees, inNumber), "已入库");
        w.TickRow(fees, RowOf(w, fees, inNumber));
        w.MarkCalls();
        w.Click("审核", w.Root(fees));
        const FakeCall verified = w.ExpectCall("/api/v1/wms/order/verify");
        EXPECT_NE(verified.json.find(R"("id":")" + inId + "\""), std::string::npos) << verified.json;
        ExpectIdle(w, fees);
        w.SavePng(w.Root(fees), "storekeeper-fee-verified");

        // Back on 入库单, found by its number, the order's change log shows the 审核 beside its 入库.
        OpenFarTile(w, "入库单");
        inList = w.Grid("RK202612170001");
        ASSERT_NE(inList, nullptr);
        ExpectIdle(w, inList);
        w.TypeInto("单号:", inNumber);
        w.MarkCalls();
        w.Click("查询");
        (void)w.ExpectCall("/api/v1/wms/in/query");
        w.ExpectGone("RK202612170001", w.Root(inList));
        BringColumnUpThroughTheLayout(w, w.Root(inList), "update_count", "note_number");
        inList = w.Grid(inNumber);
        ASSERT_NE(inList, nullptr);
        ExpectIdle(w, inList);
        w.MarkCalls();
        ASSERT_TRUE(OpenChangeCount(w, inList, inNumber)) << "no 修改 column after 调整界面";
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        EXPECT_NE(query.json.find(R"("table_id":")" + inId + "\""), std::string::npos) << query.json;
        const HWND log = w.Root(w.Expect("进出库单修改记录").window);
        w.SavePng(log, "stock-in-verified-change-log");
        const HWND list = w.Grid("已审", log);
        ASSERT_NE(list, nullptr);
        // A line of the log names the 审核 by the storekeeper.
        const DrawnRows logged = w.Rows(list);
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const GridRow& drawn) {
            return drawn.Has("已审") && drawn.Has("王晓明");
        }));
    });
    ASSERT_FALSE(inNumber.empty());
    // The finance clerk finds the same order on 进出库单核销 by its number, with the fee its stock-in
    // was charged.
    walk.Run([&](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "进出库单核销");
        HWND orders = w.Grid("义乌小商品贸易中心");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);
        w.TypeInto("单号:", inNumber);
        w.MarkCalls();
        w.Click("查询");
        const FakeCall asked = w.ExpectCall("/api/v1/wms/order/query");
        EXPECT_NE(asked.json.find(inNumber), std::string::npos) << asked.json;
        w.ExpectGone("义乌小商品贸易中心", w.Root(orders));
        w.ExpectRows(orders, 1);
        const size_t row = RowOf(w, orders, kCustomer);
        w.ExpectInRow(orders, row, "入库");
        const auto stored = w.Service().RecordStore().Find(kStockInOrderRecords, inId);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->at("is_verified"), "1");
        w.ExpectInRow(orders, row, stored->at("total_fee"));
        w.SavePng(w.Root(orders), "wms-order-write-off-found");
    });
}

} // namespace storekeeper_day_walk
