// 库存管理 of the purchase-sales-stock ledger: the host opens on the first page the rights allow,
// 入库明细 with the lines of the stocked-in purchase orders; the 出库明细 tab lists the lines of
// the stocked-out sales orders. Both ask for state "7" in "order" form.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServicePss.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace pss_stock_walk
{

// Shows: 库存管理 (进销存) shows its 入库明细 and 出库明细
TEST(PssStockWalk, TheStockPageShowsTheLinesInAndOutOnItsTabs)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        for (const char* right : kPssOrderRights)
            w.Service().GrantRight(right);
        w.LogIn("storekeeper");
        w.MarkCalls();
        w.OpenTile("库存管理");
        const FakeCall in = w.ExpectCall("/api/v1/pss/in/list/query");
        EXPECT_TRUE(MasterSends(in, R"("pss_state":"7")")) << in.json;
        EXPECT_TRUE(MasterSends(in, R"("rz_query_type":"order")")) << in.json;
        HWND grid = w.Grid("ZT-1001");
        ASSERT_NE(grid, nullptr);
        // The lines of the orders in stock (4 and 7), not those of the others.
        w.ExpectInRow(grid, RowOf(w, grid, "ZT-1001"), "200");
        w.ExpectInRow(grid, RowOf(w, grid, "SL-3003"), "300");
        w.ExpectRows(grid, 2);
        w.Expect("物品入库列表:", w.Root(grid));
        w.SavePng(w.Root(grid), "pss-stock-in-lines");
        // Every page the rights allow is made with the host and asks for its rows at once, before
        // any click (its request may land after the first page's rows show).
        ASSERT_TRUE(w.WaitUntil([&w] { return !w.Service().CallsTo("/api/v1/pss/out/list/query").empty(); }));
        const FakeCall out = w.Service().CallsTo("/api/v1/pss/out/list/query").back();
        EXPECT_TRUE(MasterSends(out, R"("pss_state":"7")")) << out.json;
        w.Click("出库明细", w.Root(grid));
        // The lines of the sales orders stocked out (XS20261220003), not those of the others.
        HWND shipped = w.Grid("XS20261220003");
        ASSERT_NE(shipped, nullptr);
        // The tab's page is laid out at its full width once shown.
        w.Expect("棉纱 32S", w.Root(shipped));
        w.ExpectInRow(shipped, RowOf(w, shipped, "XS20261220003"), "SP-1003");
        w.ExpectInRow(shipped, RowOf(w, shipped, "XS20261220003"), "B-02-07");
        w.SavePng(w.Root(shipped), "pss-stock-out-lines");
    });
}

// The stock by goods with its alarms and by batch on request; the location rows held, remarked,
// given a quality and filtered by alarm; the stock-taking view with its emptied locations and a
// count saved for a row under its own stock id, kept with the stock it found and read back by 盘点.
// Shows: 库存管理 (进销存): 总库存 by batch, 库位库存's hold, remark, quality and alarms, and 盘点
TEST(PssStockWalk, TheStockIsTotalledHeldRemarkedAndCountedOnItsTabs)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        for (const char* right : kPssOrderRights)
            w.Service().GrantRight(right);
        for (const char* right : kPssStockRights)
            w.Service().GrantRight(right);
        w.LogIn("storekeeper");
        w.MarkCalls();
        w.OpenTile("库存管理");
        // 总库存 opens first: one row per goods, the two rows of the cup added up.
        const FakeCall totals = w.ExpectCall("/api/v1/pss/stock/query");
        EXPECT_FALSE(MasterSends(totals, "rz_query_type")) << totals.json;
        HWND total = w.Grid("ZT-1001");
        ASSERT_NE(total, nullptr);
        ExpectIdle(w, total);
        w.ExpectRows(total, 10);
        w.ExpectInRow(total, RowOf(w, total, "ZT-1001"), "600");
        w.ExpectInRow(total, RowOf(w, total, "SL-3002"), "12");
        // No location column on the totals.
        for (const std::string& heading : w.Header(total))
            EXPECT_NE(heading, "库位") << "a location column on the totals";
        w.SavePng(w.Root(total), "pss-stock-totals");

        // 按批号列 splits them by batch at the next query.
        w.Click("按批号列", w.Root(total));
        w.MarkCalls();
        w.Click("查询", w.Root(total));
        const FakeCall split = w.ExpectCall("/api/v1/pss/stock/query");
        EXPECT_TRUE(MasterSends(split, R"("rz_query_type":"batch")")) << split.json;
        w.Expect("B20261205", w.Root(total));

        // 库位库存: the rows at their locations.
        ExpectIdle(w, total);
        w.Click("库位库存", w.Root(total));
        w.Expect("告警库存:");
        HWND located = w.Grid("A-01-02");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.ExpectRows(located, 16);
        // The stock of a row in whole packages of its goods.
        w.ExpectInRow(located, RowOf(w, located, "A-01-01"), "15箱");
        // Two ticked rows, one of them held: hold takes the other one only.
        w.TickRow(located, RowOf(w, located, "A-01-01"));
        w.TickRow(located, RowOf(w, located, "A-02-01"));
        const FakeCall hold = MasterAnswerYes(
            w, located, "冻结", "您确认要把所选的1条记录的库存【冻结】吗？冻结后，被冻结的库存将不能出库。",
            "/api/holdInventory");
        EXPECT_TRUE(MasterSends(hold, R"("id":"95101")")) << hold.json;
        EXPECT_FALSE(MasterSends(hold, R"("id":"95103")")) << hold.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return StoredRecord(w.Service(), kPssStockRecords, "95101")["is_hold"] == "1"; }));
        // Both are held now: release asks about both.
        const FakeCall release = MasterAnswerYes(
            w, located, "解冻", "您确认要把所选的2条记录的库存【解冻】吗？解冻后，被解冻的库存将可以出库。",
            "/api/releaseInventory");
        EXPECT_TRUE(MasterSends(release, R"("id":"95103")")) << release.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return StoredRecord(w.Service(), kPssStockRecords, "95103")["is_hold"] == "0"; }));
        w.TickRow(located, RowOf(w, located, "A-01-01"));
        w.TickRow(located, RowOf(w, located, "A-02-01"));

        // 更新备注 and 设置品质 on the current row.
        ExpectIdle(w, located);
        w.ClickAt(w.Rows(located)[RowOf(w, located, "C-03-02")].cells.back().Centre());
        w.MarkCalls();
        w.Click("更新备注", w.Root(located));
        HWND remark = w.Root(w.Expect("商品库存备注").window);
        w.TypeInto("备注:", "下周调拨");
        w.Click("确定", remark);
        const FakeCall remarked = w.ExpectCall("/api/v1/pss/remak/update");
        EXPECT_TRUE(MasterSends(remarked, R"("id":"95110")")) << remarked.json;
        EXPECT_TRUE(MasterSends(remarked, "下周调拨")) << remarked.json;
        ExpectIdle(w, located);
        w.MarkCalls();
        w.Click("设置品质", w.Root(located));
        HWND quality = w.Root(w.Expect("商品品质信息").window);
        w.TypeInto("品质:", "抽检合格");
        w.SavePng(quality, "pss-stock-quality-prompt");
        w.Click("确定", quality);
        const FakeCall qualified = w.ExpectCall("/api/v1/pss/quality/set");
        EXPECT_TRUE(MasterSends(qualified, R"("id":"95110")")) << qualified.json;
        EXPECT_TRUE(MasterSends(qualified, "抽检合格")) << qualified.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return StoredRecord(w.Service(), kPssStockRecords, "95110")["quality"] ==
                   platform::GbkToUtf8String("抽检合格");
        }));
        w.SavePng(w.Root(located), "pss-stock-location");

        // 上传质保书: the chosen file goes up for the current row as its warranty.
        const std::string warranty = w.Folder().File("warranty-95110.pdf");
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
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "95110");
        EXPECT_EQ(upload.query.count("type") ? upload.query.at("type") : "", "warranty");

        // 告警库存 到下限: the goods at their lower level only.
        ExpectIdle(w, located);
        w.ChooseFromDropDown(w.Root(located), "告警库存:", "到下限");
        w.MarkCalls();
        w.Click("查询", w.Root(located));
        const FakeCall low = w.ExpectCall("/api/v1/pss/lc/stock/query");
        EXPECT_TRUE(MasterSends(low, R"("alarm_stock":"l")")) << low.json;
        EXPECT_FALSE(MasterSends(low, R"("expires")")) << low.json;
        w.ExpectGone("A-01-02", w.Root(located));
        w.ExpectRows(located, 1);
        w.ExpectInRow(located, 0, "C-02-01");

        // 盘点: the emptied location shows with 查询全部; a count is saved for a row.
        ExpectIdle(w, located);
        w.Click("盘点", w.Root(located));
        w.Expect("查询全部");
        HWND taking = w.Grid("B20261205");
        ASSERT_NE(taking, nullptr);
        ExpectIdle(w, taking);
        w.ExpectRows(taking, 16);
        w.Click("查询全部", w.Root(taking));
        w.MarkCalls();
        w.Click("查询", w.Root(taking));
        const FakeCall all = w.ExpectCall("/api/v1/pss/lc/stock/query");
        EXPECT_TRUE(MasterSends(all, R"("rz_query_type":"check|all")")) << all.json;
        w.ExpectRows(taking, 17);
        // The emptied location shows among them with no stock (waited for: the old rows and the
        // 合计 row count seventeen before the answer came).
        w.Expect("B20260801", w.Root(taking));
        w.ExpectInRow(taking, RowOf(w, taking, "B20260801"), "B-02-01");
        w.SavePng(w.Root(taking), "pss-stock-taking");
        ExpectIdle(w, taking);
        w.ClickAt(w.Rows(taking)[RowOf(w, taking, "B20261205")].cells.back().Centre());
        w.Click("修改库存", w.Root(taking));
        const HWND count = w.ExpectWindow("修改库存");
        w.Expect("盘点信息", count);
        w.Expect("ZT-1001", count);
        w.TypeInto("盘点库存:", "236");
        w.TypeInto("盘点备注:", "月底盘点");
        w.SavePng(count, "pss-stock-count");
        w.MarkCalls();
        w.Click("保存", count);
        const FakeCall saved = w.ExpectCall("/api/v1/pss/modify");
        EXPECT_TRUE(MasterSends(saved, R"("pss_goods_stock_id":"95102")")) << saved.json;
        EXPECT_TRUE(MasterSends(saved, R"("new_batch":"B20261205")")) << saved.json;
        EXPECT_TRUE(MasterSends(saved, "月底盘点")) << saved.json;
        w.ExpectGone("盘点信息");
        EXPECT_EQ(StoredRecord(w.Service(), kPssStockRecords, "95102")["stock"], "236");
        // The count is kept with the stock it found, and 盘点 asked again reads the counted row.
        const auto counts =
            w.Service().RecordStore().Query(kPssModifyRecords, {{"pss_goods_stock_id", {"95102"}}});
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts.front().at("old_stock"), "240");
        EXPECT_EQ(counts.front().at("new_stock"), "236");
        ExpectIdle(w, taking);
        w.MarkCalls();
        w.Click("查询", w.Root(taking));
        (void)w.ExpectCall("/api/v1/pss/lc/stock/query");
        w.ExpectInRow(taking, RowOf(w, taking, "B20261205"), "236");
    });
}

} // namespace pss_stock_walk
