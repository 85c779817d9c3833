// 库存管理's record tabs: the finished stock-in lines, the in-out lines narrowed to stock-out by
// their 类型 and widened again, the moves, the modification records invalidated after their
// question and converted for the warehouse, the dynamic count asked for every row, and an unpack
// record shown by Enter and invalidated; each request reaches the stand-in, and the tabs show
// what it kept.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace stock_records_walk
{

bool RecordsSend(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// Whether the stand-in keeps the record of the table invalidated.
bool InvalidIn(Walkthrough& w, const StoreTable& table, const std::string& id)
{
    const std::optional<FakeRecordStore::Record> record = w.Service().RecordStore().Find(table, id);
    return record && record->count("is_invalid") != 0 && record->at("is_invalid") == "1";
}

// Waits until the grid shows exactly that many rows.
bool ShowsRows(Walkthrough& w, HWND grid, size_t count)
{
    return w.WaitFor([&] { return w.Rows(grid).size() == count; });
}

// Shows: 库存管理's record tabs list and void records; 进出库明细 narrows by 类型; Enter opens an unpack
TEST(StockRecordsWalk, LinesMovesModificationsCountsAndUnpacksAreListedAndActedOn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "库存管理");
        // Every tab asks for its first page as the page opens, the order lists in their
        // order-goods form and for finished orders only.
        const FakeCall in = w.ExpectCall("/api/v1/wms/in/list/query");
        for (const char* sent : {R"("wms_order_state":"done")", R"("rz_query_type":"order")"})
            EXPECT_TRUE(RecordsSend(in, sent)) << sent << " in " << in.json;
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);

        // 入库明细: the finished stock-in lines; the unfinished one is not among them.
        w.Click("入库明细");
        HWND lines = w.Grid("RK2612050002");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 3);
        w.ExpectGone("RK2612100004", w.Root(lines));
        w.SavePng(w.Root(lines), "stock-in-lines");

        // 进出库明细: both directions, asked again with 查询.
        w.Click("进出库明细");
        HWND both = w.Grid("CK2612080001");
        ASSERT_NE(both, nullptr);
        w.ExpectRows(both, 6);
        ExpectIdle(w, both);
        w.MarkCalls();
        w.Click("查询");
        const FakeCall again = w.ExpectCall("/api/v1/wms/order/goods/query");
        EXPECT_TRUE(RecordsSend(again, R"("rz_query_type":"order")")) << again.json;
        EXPECT_FALSE(RecordsSend(again, "order_type")) << again.json;
        w.ExpectRows(both, 6);
        w.SavePng(w.Root(both), "stock-in-out-lines");
        // 类型: 出库 narrows the lines to the stock-out ones; 全部 brings both back.
        w.ChooseFromDropDown(w.Root(both), "类型:", "出库");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall outOnly = w.ExpectCall("/api/v1/wms/order/goods/query");
        EXPECT_TRUE(RecordsSend(outOnly, R"("order_type":"out")")) << outOnly.json;
        EXPECT_TRUE(ShowsRows(w, both, 3));
        w.ExpectGone("RK2612050002", w.Root(both));
        w.SavePng(w.Root(both), "stock-in-out-lines-out");
        w.ChooseFromDropDown(w.Root(both), "类型:", "全部");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall everything = w.ExpectCall("/api/v1/wms/order/goods/query");
        EXPECT_FALSE(RecordsSend(everything, "order_type")) << everything.json;
        EXPECT_TRUE(ShowsRows(w, both, 6));

        // 移库记录: the moves between locations.
        w.Click("移库记录");
        HWND moves = w.Grid("YK2612090001");
        ASSERT_NE(moves, nullptr);
        w.ExpectRows(moves, 2);
        w.ExpectInRow(moves, RowOf(w, moves, "YK2612090001"), "B2612-02");

        // 修改记录: two corrections ticked and invalidated after the question.
        w.Click("修改记录");
        HWND modified = w.Grid("2026-12-16 17:20:00");
        ASSERT_NE(modified, nullptr);
        ExpectIdle(w, modified);
        w.TickRow(modified, RowOf(w, modified, "2026-12-16 17:00:00"));
        w.TickRow(modified, RowOf(w, modified, "2026-12-16 17:20:00"));
        w.MarkCalls();
        w.Click("作废");
        const HWND box = w.Root(w.Expect("您确认要【作废】所选的2条记录吗？").window);
        w.Click("是", box);
        const FakeCall invalidated = w.ExpectCall("/api/invalidWMSStockModifyList");
        EXPECT_TRUE(RecordsSend(invalidated, R"("id":"9401")")) << invalidated.json;
        EXPECT_TRUE(RecordsSend(invalidated, R"("id":"9402")")) << invalidated.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return InvalidIn(w, kStockModificationRecords, "9402"); }));
        // The totals hear of it and list themselves again.
        w.ExpectCall("/api/queryWMSStock");
        w.SavePng(w.Root(modified), "stock-modifications");

        // 转换为进出库 goes at once, for the session's warehouse only.
        ExpectIdle(w, modified);
        w.MarkCalls();
        w.Click("转换为进出库");
        const FakeCall converted = w.ExpectCall("/api/wms/stock/modify/convert");
        EXPECT_TRUE(RecordsSend(converted, R"("warehouse_id":"301")")) << converted.json;
        EXPECT_FALSE(RecordsSend(converted, "items")) << converted.json;

        // 动态盘点 asked for every row once 查询全部 is ticked.
        ExpectIdle(w, modified);
        w.Click("动态盘点");
        HWND counted = w.Grid("B2612-01");
        ASSERT_NE(counted, nullptr);
        ExpectIdle(w, counted);
        EXPECT_FALSE(w.Enabled(w.Expect("修改库存")));
        w.Click("查询全部");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall all = w.ExpectCall("/api/queryWMSInventoryCount");
        EXPECT_TRUE(RecordsSend(all, R"("rz_query_type":"check|all")")) << all.json;
        ExpectIdle(w, counted);
        w.ClickAt(w.Rows(counted)[RowOf(w, counted, "B2612-01")].cells.back().Centre());
        w.ExpectEnabled("修改库存");
        w.SavePng(w.Root(counted), "stock-dynamic-count");

        // 拆包记录: the current record invalidated after the question.
        w.Click("拆包记录");
        HWND unpacked = w.Grid("2026-12-11 13:00:00");
        ASSERT_NE(unpacked, nullptr);
        ExpectIdle(w, unpacked);
        w.ClickAt(w.Rows(unpacked)[RowOf(w, unpacked, "2026-12-11 13:00:00")].cells.back().Centre());
        // Enter shows the record in the unpack dialog, read from the service by its id.
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND record = w.ExpectWindow("拆包信息");
        const FakeCall read = w.ExpectCall("/api/queryWMSUnpackList");
        EXPECT_TRUE(RecordsSend(read, R"("id":"9501")")) << read.json;
        w.Expect("SP-1003", record);
        w.SavePng(record, "stock-unpack-record");
        w.Key(VK_ESCAPE);
        w.ExpectGone("单件货品拆分信息");
        w.MarkCalls();
        w.Click("作废");
        const HWND question = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        w.Click("是", question);
        const FakeCall unpack = w.ExpectCall("/api/invalidWMSUnpackList");
        EXPECT_TRUE(RecordsSend(unpack, R"("id":"9501")")) << unpack.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return InvalidIn(w, kStockUnpackRecords, "9501"); }));
        w.SavePng(w.Root(unpacked), "stock-unpacks");
    });
}

} // namespace stock_records_walk
