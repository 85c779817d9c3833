// 库存管理: the stock page from its tile on its totals, split by batch on request, then its
// location view filtered by goods code, rows held and released after their questions, and a
// row given a quality, a remark and a warranty file; each change reaches the stand-in, and the
// rows show what it kept.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace stock_page_walk
{

// The stock-in times of three of the cotton yarn's stock rows: 8101, the held 8104, and 8103.
const std::string kFirstIn = "2026-12-01 10:00:00";
const std::string kHeldIn = "2026-11-28 15:00:00";
const std::string kLaterIn = "2026-12-05 10:00:00";

bool StockSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// A field of the stock row as the stand-in keeps it now; empty when it holds no such row.
std::string StockField(Walkthrough& w, const std::string& id, const std::string& field)
{
    const std::optional<FakeRecordStore::Record> row = w.Service().RecordStore().Find(kStockRecords, id);
    const auto found = row ? row->find(field) : FakeRecordStore::Record::const_iterator();
    return row && found != row->end() ? found->second : std::string();
}

std::string StockUtf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// Clicks the button, answers the question with 是 and returns the request it sent.
FakeCall AnswerYes(Walkthrough& w, HWND grid, const std::string& button, const std::string& question,
                   const std::string& path)
{
    w.MarkCalls();
    ExpectIdle(w, grid);
    w.Click(button);
    const HWND box = w.Root(w.Expect(question).window);
    w.Click("是", box);
    return w.ExpectCall(path);
}

// Shows: 库存管理's 总库存 and 库位库存: hold, release, quality, remark and 上传质保书 on ticked rows
TEST(StockPageWalk, TotalsAndLocationStockAreListedHeldReleasedAndGivenAQuality)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "库存管理");
        // The totals tab opens first: one row per customer and goods, held stock included.
        const FakeCall totals = w.ExpectCall("/api/queryWMSStock");
        EXPECT_FALSE(StockSends(totals, "rz_query_type")) << totals.json;
        HWND grid = w.Grid("DQ-2201");
        ASSERT_NE(grid, nullptr);
        const size_t cotton = RowOf(w, grid, "SP-1003");
        w.ExpectInRow(grid, cotton, "30");
        w.SavePng(w.Root(grid), "stock-totals");

        // 按批号列 splits the totals by batch with the next query.
        ExpectIdle(w, grid);
        w.Click("按批号列");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall split = w.ExpectCall("/api/queryWMSStock");
        EXPECT_TRUE(StockSends(split, R"("rz_query_type":"batch")")) << split.json;
        w.Expect("B2612-02", w.Root(grid));

        // The location view: every stock row of its location, goods and batch.
        ExpectIdle(w, grid);
        w.Click("库位库存");
        w.Expect("告警库存:");
        // Rows are told apart by their stock-in times, which stand left of the locations.
        HWND located = w.Grid("2026-11-18 10:10:00");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.TypeInto("商品编码:", "SP-1003");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall query = w.ExpectCall("/api/queryWMSLocationStock");
        for (const char* sent : {R"("number":"SP-1003")", R"("alarm_stock":"a")", R"("expires":"a")"})
            EXPECT_TRUE(StockSends(query, sent)) << sent << " in " << query.json;
        w.ExpectGone("2026-11-18 10:10:00", w.Root(located));
        w.ExpectRows(located, 4);

        // Two ticked rows, one of them held: both verbs are offered, each for its own rows.
        ExpectIdle(w, located);
        w.TickRow(located, RowOf(w, located, kFirstIn));
        w.TickRow(located, RowOf(w, located, kHeldIn));
        EXPECT_TRUE(w.Enabled(w.Expect("冻结")));
        EXPECT_TRUE(w.Enabled(w.Expect("解冻")));
        const FakeCall hold = AnswerYes(
            w, located, "冻结", "您确认要把所选的1条记录的库存【冻结】吗？冻结后，被冻结的库存将不能出库。",
            "/api/holdInventory");
        EXPECT_TRUE(StockSends(hold, R"("id":"8101")")) << hold.json;
        EXPECT_FALSE(StockSends(hold, R"("id":"8104")")) << hold.json;
        EXPECT_TRUE(StockSends(hold, R"("department_id":"7")")) << hold.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StockField(w, "8101", "is_hold") == "1"; }));
        // The service's answer is merged into the row: it shows held now.
        w.ExpectInRow(located, RowOf(w, located, kFirstIn), "冻结");

        // Both ticked rows are held now: 解冻 asks about both and releases them.
        const FakeCall release = AnswerYes(
            w, located, "解冻", "您确认要把所选的2条记录的库存【解冻】吗？解冻后，被解冻的库存将可以出库。",
            "/api/releaseInventory");
        EXPECT_TRUE(StockSends(release, R"("id":"8101")")) << release.json;
        EXPECT_TRUE(StockSends(release, R"("id":"8104")")) << release.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StockField(w, "8104", "is_hold") == "0"; }));

        // 设置品质 on the current row: the prompt's text goes to the service.
        ExpectIdle(w, located);
        w.TickRow(located, RowOf(w, located, kFirstIn));
        w.TickRow(located, RowOf(w, located, kHeldIn));
        ExpectIdle(w, located);
        w.ClickAt(w.Rows(located)[RowOf(w, located, kLaterIn)].cells.back().Centre());
        w.MarkCalls();
        w.Click("设置品质");
        HWND prompt = w.Root(w.Expect("商品品质信息").window);
        w.TypeInto("品质:", "抽检合格");
        w.SavePng(prompt, "stock-quality-prompt");
        w.Click("确定", prompt);
        const FakeCall quality = w.ExpectCall("/api/setGoodsQuality");
        EXPECT_TRUE(StockSends(quality, R"("id":"8103")")) << quality.json;
        EXPECT_TRUE(StockSends(quality, "\"quality\":\"" + StockUtf8("抽检合格") + "\"")) << quality.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StockField(w, "8103", "quality") == StockUtf8("抽检合格"); }));
        w.SavePng(w.Root(located), "stock-location");

        // 品质记录 lists the row's quality changes, the one just made among them.
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("品质记录");
        HWND records = w.Root(w.Expect("品质修改记录").window);
        const FakeCall asked = w.ExpectCall("/api/queryWMSQuality");
        EXPECT_TRUE(StockSends(asked, R"("wms_gs_id":"8103")")) << asked.json;
        EXPECT_TRUE(StockSends(asked, R"("department_id":")")) << asked.json;
        w.Expect("抽检合格", records);
        w.Expect("王晓明", records);
        w.SavePng(records, "stock-quality-records");
        w.Key(VK_ESCAPE);
        w.ExpectGone("品质修改记录");

        // 更新备注 sends the remark without a department.
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("更新备注");
        HWND remark = w.Root(w.Expect("商品库存备注").window);
        w.TypeInto("备注:", "靠门口堆放");
        w.Click("确定", remark);
        const FakeCall remarked = w.ExpectCall("/api/updateStockRemark");
        EXPECT_TRUE(StockSends(remarked, R"("id":"8103")")) << remarked.json;
        EXPECT_TRUE(StockSends(remarked, "\"remark\":\"" + StockUtf8("靠门口堆放") + "\"")) << remarked.json;
        EXPECT_FALSE(StockSends(remarked, "department_id")) << remarked.json;

        // 上传质保书: the chosen file goes up for the current row as its warranty.
        const std::string warranty = w.Folder().File("warranty-8103.pdf");
        {
            std::ofstream file(warranty, std::ios::binary);
            file << "%PDF-1.4\n%\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";
        }
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("上传质保书", w.Root(located));
        w.ExpectFileDialog();
        w.AnswerFileDialog(warranty);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "8103");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "warranty");
        w.SavePng(w.Root(located), "stock-location-warranty");
    });
}

// Shows: 库存管理: 历史库存 lists a day's stock, rows split by batch and goods found as typed
TEST(StockPageWalk, HistoryListsTheDaysStockSplitsByBatchAndSearchesGoodsAsTyped)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "历史库存");
        // The first query is for today, with no split.
        const FakeCall first = w.ExpectCall("/api/queryWMSInventoryHistory");
        EXPECT_TRUE(StockSends(first, R"("query_date":"20)")) << first.json;
        EXPECT_FALSE(StockSends(first, "rz_query_type")) << first.json;
        HWND grid = w.Grid("DQ-2201");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, RowOf(w, grid, "SP-1003"), "23");
        w.SavePng(w.Root(grid), "stock-history");

        // 按批号列 and 按入库名称 split the next query.
        ExpectIdle(w, grid);
        w.Click("按批号列");
        w.Click("按入库名称");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall split = w.ExpectCall("/api/queryWMSInventoryHistory");
        EXPECT_TRUE(StockSends(split, R"("rz_query_type":"batch|in_name")")) << split.json;
        // The goods of two batches take a row each.
        w.ExpectRows(grid, 4);

        // A typed goods code is searched at the next tick.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.TypeInto("商品编码:", "SP");
        // The search for the whole text comes at a tick after the last key.
        EXPECT_TRUE(w.WaitUntil([&w] {
            for (const FakeCall& call : w.Service().CallsTo("/api/searchWMSGoods")) {
                if (StockSends(call, R"("number":"SP")"))
                    return true;
            }
            return false;
        }));
    });
}

} // namespace stock_page_walk
