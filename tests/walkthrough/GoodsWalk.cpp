// 货品管理: the goods master from its tile; goods frozen and taken off shelf after their questions,
// each verb for its own rows; a goods item entered in the editor with its derived values and
// saved; a stored one viewed, modified and copied to a new one; the categories listed and added.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <string>

namespace goods_walk
{

std::string GoodsField(Walkthrough& w, const char* id, const char* field)
{
    return WmsMasterRecord(w.Service().RecordStore(), "WMS_GOODS", id)[field];
}

HWND OpenGoodsPage(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "货品管理");
    const FakeCall first = w.ExpectCall("/api/queryWMSGoods");
    // 全部 in both flag filters sends neither flag.
    EXPECT_EQ(first.json.find("is_off"), std::string::npos) << first.json;
    EXPECT_EQ(first.json.find("is_hold"), std::string::npos) << first.json;
    HWND grid = w.Grid("TH-3001");
    if (grid == nullptr)
        return nullptr;
    w.ExpectInRow(grid, RowOf(w, grid, "TH-3001"), "杭州天禾电器有限公司");
    MasterExpectNoListOpen(w, grid);
    return grid;
}

// Shows: 货品管理 freezes, releases and takes off the shelf the ticked goods
TEST(GoodsWalk, TickedGoodsAreFrozenReleasedAndTakenOffShelfEachForItsOwnRows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "goods-list");

        // A free and a frozen goods ticked: both verbs are offered.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "TH-3001"));

        w.TickRow(grid, RowOf(w, grid, "TH-3002"));
        EXPECT_TRUE(w.Enabled(w.Expect("冻结")));
        EXPECT_TRUE(w.Enabled(w.Expect("解冻")));
        // Neither is off shelf: 上架 and 删除 have nothing to act on.
        EXPECT_FALSE(w.Enabled(w.Expect("上架")));
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        const FakeCall hold =
            MasterAnswerYes(w, grid, "冻结", "您确认要【冻结】选择的商品吗？", "/api/holdWMSGoods");
        EXPECT_TRUE(MasterSends(hold, R"("id":"9301")")) << hold.json;
        EXPECT_FALSE(MasterSends(hold, R"("id":"9302")")) << hold.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return GoodsField(w, "9301", "is_hold") == "1"; }));
        w.ExpectInRow(grid, RowOf(w, grid, "TH-3001"), "冻结");

        // Both are frozen now: 解冻 releases the two of them.
        const FakeCall release =
            MasterAnswerYes(w, grid, "解冻", "您确认要【解冻】选择的商品吗？", "/api/releaseWMSGoods");
        EXPECT_TRUE(MasterSends(release, R"("id":"9301")")) << release.json;
        EXPECT_TRUE(MasterSends(release, R"("id":"9302")")) << release.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return GoodsField(w, "9302", "is_hold") == "0"; }));

        // 下架 the first; then 删除 is offered for it and posts it alone.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "TH-3002"));
        const FakeCall off =
            MasterAnswerYes(w, grid, "下架", "您确认要【下架】选择的商品吗？", "/api/offWMSGoods");
        EXPECT_TRUE(MasterSends(off, R"("id":"9301")")) << off.json;
        EXPECT_FALSE(MasterSends(off, R"("id":"9302")")) << off.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return GoodsField(w, "9301", "is_off") == "1"; }));
        ExpectIdle(w, grid);
        w.ExpectEnabled("删除", w.Root(grid));
        w.ExpectDisabled("下架", w.Root(grid));
        w.SavePng(w.Root(grid), "goods-list-off-shelf");
    });
}

// Shows: 货品管理 enters a goods item with its derived weights and volumes
TEST(GoodsWalk, ANewGoodsItemIsEnteredWithItsDerivedValuesAndSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenGoodsPage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新增商品");
        w.ExpectCall("/api/queryItemClassify");
        w.ExpectCall("/api/queryRZCustomer");
        MasterChoose(w, editor, "所属客户:", "杭州天禾电器有限公司");
        w.TypeInto("商品编码:", "TH-3010");
        w.TypeInto("商品名称:", "电暖器 2000W");
        // The item's sides give its volume in cm3, the unit set for it.
        w.TypeInto("长(cm):", "10");
        w.TypeInto("宽(cm):", "20");
        w.TypeInto("高(cm):", "30");
        w.Expect("6000", editor);
        w.Expect("立方厘米", editor);
        // Weight times pieces, and the package's sides as its dimension text.
        w.TypeInto("单品重量:", "1.5");
        w.TypeInto("包装件数:", "12");
        w.Expect("18", editor);
        w.TypeInto("包装长(cm):", "40");
        w.TypeInto("包装宽(cm):", "30");
        w.TypeInto("包装高(cm):", "20");
        w.Expect("40x30x20", editor);
        w.Expect("24000", editor);
        w.TypeInto("件数单位:", "台");
        MasterChoose(w, editor, "库存计量:", "按件");
        w.SavePng(editor, "goods-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertWMSGoods");
        for (const char* field :
             {R"("customer_id":"3101")", R"("number":"TH-3010")", R"("name":"电暖器 2000W")",
              R"("item_volume":6000)", R"("volume_unit":"cm3")", R"("package_weight":18)",
              R"("package_dimension":"40x30x20")", R"("stock_meter":"piece")", R"("unit":"台")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !WmsMasterRecords(w.Service().RecordStore(), "WMS_GOODS", "number", "TH-3010").empty();
        }));
        // The editor tells the list of the new goods as the save's answer comes: leave after it.
        ASSERT_TRUE(w.WaitUntilDone());
        w.Click("退出", editor);
        w.ExpectGone("新增商品");
        // The page hears of the new goods and shows it.
        w.Expect("TH-3010", w.Root(grid));
    });
}

} // namespace goods_walk
