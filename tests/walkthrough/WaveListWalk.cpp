// 波次管理: the waves of the warehouse are listed; a click on a wave shows its picking goods and
// its orders in the tabs beside the grid; 执行 and 完成 move waves on, 作废 and 删除 take one
// away, and 分配任务 opens the task assignment by zone or by goods, whose zones move between
// its two lists.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wave_list_walk
{

bool WaveListSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// A click on the wave's number cell makes it the current wave.
void ChooseWave(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const size_t row = RowOf(w, grid, number);
    ASSERT_LT(row, rows.size());
    ASSERT_GT(rows[row].cells.size(), 1u);
    w.ClickAt(rows[row].cells[1].Centre());
}

// The window of the question whose text holds the part; fails when none shows.
HWND QuestionSaying(Walkthrough& w, const std::string& part)
{
    HWND question = nullptr;
    if (w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (spot.text.find(part) != std::string::npos) {
                    question = w.Root(spot.window);
                    return true;
                }
            return false;
        }))
        return question;
    ADD_FAILURE() << "no question says " << platform::GbkToUtf8String(part);
    return nullptr;
}

// Waits until no row of the grid shows the text.
bool GridLosesWave(Walkthrough& w, HWND grid, const std::string& text)
{
    return w.WaitFor([&] {
        bool shown = false;
        for (const GridRow& row : w.Rows(grid))
            shown = shown || row.Has(text);
        return !shown;
    });
}

// Waits until each zone shows in the grid (or none of them does).
bool GridHoldsZones(Walkthrough& w, HWND grid, bool held)
{
    return w.WaitFor([&] {
        int shown = 0;
        for (const char* zone : {"A区", "B区", "C区"}) {
            for (const GridRow& row : w.Rows(grid)) {
                if (row.Has(zone)) {
                    ++shown;
                    break;
                }
            }
        }
        return shown == (held ? 3 : 0);
    });
}

void ClickWaveButtonById(Walkthrough& w, HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    const RECT r = WindowRectOf(w, button);
    w.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Shows: 波次管理 shows a wave's goods and orders; 执行, 完成, 作废, 删除 and 分配任务 work
TEST(WaveListWalk, WavesAreRunFromTheListWithTheirGoodsAndOrdersBeside)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "波次管理");
        const FakeCall listed = w.ExpectCall("/api/queryWMSWave");
        EXPECT_TRUE(WaveListSends(listed, "\"warehouse_id\":\"301\"")) << listed.json;
        HWND grid = w.Grid("WV261228001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 9);
        const HWND page = w.Root(grid);
        w.Expect("波次商品", page);
        w.Expect("波次订单", page);

        // The wave under the cursor: its picking lines, then its orders.
        w.MarkCalls();
        ChooseWave(w, grid, "WV261228008");
        const FakeCall goods = w.ExpectCall("/api/queryWMSWaveGoods");
        EXPECT_TRUE(WaveListSends(goods, "\"wave_id\":\"96108\"")) << goods.json;
        const FakeCall orders = w.ExpectCall("/api/queryWMSEOrder");
        EXPECT_TRUE(WaveListSends(orders, "\"wave_number\":\"WV261228008\"")) << orders.json;
        w.Expect("涤纶长丝300D", page);
        w.Expect("波次拣货商品列表:", page);
        w.SavePng(page, "wave-list");
        walk_picture::ExpectButtonClear(w, page, "执行");
        walk_picture::ExpectButtonClear(w, page, "打印拣货单");
        w.Click("波次订单", page);
        w.Expect("EO2612280052", page);
        w.Expect("EO2612280056", page);
        w.SavePng(page, "wave-list-orders");

        // A waiting wave is executed, then completed.
        ChooseWave(w, grid, "WV261228001");
        w.MarkCalls();
        w.Click("执行", page);
        const FakeCall done = w.ExpectCall("/api/doWMSWave");
        EXPECT_TRUE(WaveListSends(done, "\"id\":\"96101\"")) << done.json;
        w.Expect("保存信息成功!");
        w.ExpectInRow(grid, RowOf(w, grid, "WV261228001"), "执行中");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("完成", page);
        const FakeCall finished = w.ExpectCall("/api/doneWMSWave");
        EXPECT_TRUE(WaveListSends(finished, "\"id\":\"96101\"")) << finished.json;
        w.ExpectInRow(grid, RowOf(w, grid, "WV261228001"), "已完成");
        ExpectIdle(w, grid);

        // A waiting wave is invalidated after the question, then deleted.
        ChooseWave(w, grid, "WV261228004");
        w.MarkCalls();
        w.Click("作废", page);
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        (void)w.ExpectCall("/api/invalidWMSWave");
        w.ExpectInRow(grid, RowOf(w, grid, "WV261228004"), "已作废");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除", page);
        w.Click("是", QuestionSaying(w, "删除单号为【WV261228004】"));
        const FakeCall deleted = w.ExpectCall("/api/deleteWMSWave");
        EXPECT_TRUE(WaveListSends(deleted, "\"id\":\"96104\"")) << deleted.json;
        EXPECT_TRUE(GridLosesWave(w, grid, "WV261228004"));
        ExpectIdle(w, grid);

        // Ticked waves: the invalidated one beside a waiting one stays out of 执行.
        w.TickRow(grid, RowOf(w, grid, "WV261228007"));
        w.TickRow(grid, RowOf(w, grid, "WV261228008"));
        ChooseWave(w, grid, "WV261228008");
        w.MarkCalls();
        w.Click("执行", page);
        const FakeCall ticked = w.ExpectCall("/api/doWMSWave");
        EXPECT_TRUE(WaveListSends(ticked, "\"id\":\"96108\"")) << ticked.json;
        EXPECT_FALSE(WaveListSends(ticked, "\"id\":\"96107\"")) << ticked.json;
        w.ExpectInRow(grid, RowOf(w, grid, "WV261228008"), "执行中");
        ExpectIdle(w, grid);

        // The task assignment of the last wave, by zone: its zones beside the staff.
        ChooseWave(w, grid, "WV261228009");
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("分配任务", page);
        w.ChooseMenuItem("√  按区域");
        HWND zones = w.ExpectWindow("分配任务");
        const FakeCall zoneQuery = w.ExpectCall("/api/queryWMSWaveGoods");
        EXPECT_TRUE(WaveListSends(zoneQuery, "\"rz_query_type\":\"zone\"")) << zoneQuery.json;
        EXPECT_TRUE(WaveListSends(zoneQuery, "\"id\":\"96109\"")) << zoneQuery.json;
        (void)w.ExpectCall("/api/queryEmployee");
        w.Expect("员工信息表", zones);
        w.Expect("郑晓明", zones);
        w.Expect("B区", zones);
        HWND candidates = w.Grid("B区");
        ASSERT_NE(candidates, nullptr);
        w.ExpectRows(candidates, 3);
        ChooseWave(w, candidates, "B区");
        ClickWaveButtonById(w, zones, 1912);
        // The zone leaves the candidates for the chosen list below them.
        EXPECT_TRUE(GridLosesWave(w, candidates, "B区"));
        HWND chosen = w.Grid("B区");
        EXPECT_NE(chosen, candidates);
        EXPECT_GT(WindowRectOf(w, chosen).top, WindowRectOf(w, candidates).bottom);
        w.SavePng(zones, "wave-assign-zone");
        // 移除 takes the chosen zone back up; 全部添加 and 全部移除 move every zone down and up;
        // none of it is sent.
        const size_t sent = w.Service().Calls().size();
        ChooseWave(w, chosen, "B区");
        ClickWaveButtonById(w, zones, 1947);
        EXPECT_TRUE(GridHoldsZones(w, candidates, true));
        EXPECT_TRUE(GridHoldsZones(w, chosen, false));
        ClickWaveButtonById(w, zones, 1946);
        EXPECT_TRUE(GridHoldsZones(w, chosen, true));
        EXPECT_TRUE(GridHoldsZones(w, candidates, false));
        w.SavePng(zones, "wave-assign-all-chosen");
        ClickWaveButtonById(w, zones, 1948);
        EXPECT_TRUE(GridHoldsZones(w, candidates, true));
        EXPECT_TRUE(GridHoldsZones(w, chosen, false));
        EXPECT_EQ(w.Service().Calls().size(), sent);
        w.Key(VK_ESCAPE);
        w.ExpectGone("员工信息表");

        // By goods: the wave's picking lines.
        w.MarkCalls();
        w.Click("分配任务", page);
        w.ChooseMenuItem("√  按商品");
        HWND lines = w.ExpectWindow("分配任务");
        const FakeCall goodsQuery = w.ExpectCall("/api/queryWMSWaveGoods");
        EXPECT_TRUE(WaveListSends(goodsQuery, "\"rz_query_type\":\"goods\"")) << goodsQuery.json;
        w.Expect("涤纶长丝150D", lines);
        w.SavePng(lines, "wave-assign-goods");
        w.Key(VK_ESCAPE);
        w.ExpectGone("员工信息表");

        // No picking-list template is made: 打印拣货单 says so; 取消任务 sends nothing.
        w.Click("打印拣货单", page);
        const HWND none = w.Root(w.Expect("还未制作打印模版，请先制作打印模版后再打印！").window);
        w.Click("确定", none);
        w.ExpectGone("还未制作打印模版，请先制作打印模版后再打印！");
        const char* const wavePaths[] = {"/api/doWMSWave",     "/api/undoWMSWave",    "/api/doneWMSWave",
                                         "/api/undoneWMSWave", "/api/invalidWMSWave", "/api/deleteWMSWave"};
        std::vector<size_t> before;
        for (const char* path : wavePaths)
            before.push_back(w.Service().CallsTo(path).size());
        w.MarkCalls();
        w.Click("取消任务", page);
        // The query after it comes back only once the click has been dealt with.
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryWMSWave");
        for (size_t n = 0; n < before.size(); ++n)
            EXPECT_EQ(w.Service().CallsTo(wavePaths[n]).size(), before[n]) << wavePaths[n];
    });
}

} // namespace wave_list_walk
