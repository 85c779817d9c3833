// 库位管理: the storage locations of the current warehouse from their tile, coloured by state;
// ticked locations held and released, a reserved one left alone; three given a zone and an
// aisle; a block of twelve locations created through 批创建 with their codes and coordinates.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/GridCells.h"

#include "tests/support/FakeServiceGoods.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace location_walk
{

std::string LocationState(Walkthrough& w, const char* id)
{
    return WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", id)["wms_location_state"];
}

HWND OpenLocations(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "库位管理");
    const FakeCall first = w.ExpectCall("/api/queryWMSLocation");
    // The current warehouse is the bar's default.
    EXPECT_TRUE(MasterSends(first, R"("warehouse_id":"301")")) << first.json;
    HWND grid = w.Grid("A-01-1-01");
    if (grid == nullptr)
        return nullptr;
    MasterExpectNoListOpen(w, grid);
    return grid;
}

// Shows: 库位管理 holds, releases and zones ticked locations, and 设置通道 sets their aisle
TEST(LocationWalk, TickedLocationsAreHeldReleasedAndGivenAZone)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocations(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "locations-list");
        // Each location's kind and state read as words.
        const std::vector<GridRow> rows = w.Rows(grid);
        for (const auto& [code, state] :
             {std::pair{"A-01-1-01", "有货"}, std::pair{"A-01-1-03", "冻结"}, std::pair{"A-02-1-01", "空闲"},
              std::pair{"A-02-1-02", "预留"}, std::pair{"A-02-1-03", "待拣货"},
              std::pair{"B-01-1-01", "损坏"}, std::pair{"B-01-1-02", "停用"}}) {
            const GridRow& row = rows[RowOf(w, grid, code)];
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "状态").text),
                      platform::GbkToUtf8String(state))
                << code;
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "类型").text),
                      platform::GbkToUtf8String("库位"))
                << code;
        }
        // A stock, a held and a reserved location: only the stock one is held.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "A-01-1-01"));
        w.TickRow(grid, RowOf(w, grid, "A-01-1-03"));
        w.TickRow(grid, RowOf(w, grid, "A-02-1-02"));
        w.ExpectEnabled("冻结", w.Root(grid));
        w.ExpectEnabled("解冻", w.Root(grid));
        w.MarkCalls();
        w.Click("冻结", w.Root(grid));
        const FakeCall hold = w.ExpectCall("/api/holdWMSLocation");
        EXPECT_TRUE(MasterSends(hold, R"("id":"8001")")) << hold.json;
        EXPECT_FALSE(MasterSends(hold, R"("id":"8005")")) << hold.json;
        EXPECT_FALSE(MasterSends(hold, R"("id":"8009")")) << hold.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return LocationState(w, "8001") == "hold"; }));

        // Now two of them are held: 解冻 releases both.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("解冻", w.Root(grid));
        const FakeCall release = w.ExpectCall("/api/releaseWMSLocation");
        EXPECT_TRUE(MasterSends(release, R"("id":"8001")")) << release.json;
        EXPECT_TRUE(MasterSends(release, R"("id":"8005")")) << release.json;
        EXPECT_FALSE(MasterSends(release, R"("id":"8009")")) << release.json;

        // 设置区域 names the zone of the ticked locations.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("设置区域", w.Root(grid));
        const HWND prompt = w.Root(w.Expect("区域名称:").window);
        w.TypeInto("区域名称:", "C区");
        w.Click("确定", prompt);
        const FakeCall zone = w.ExpectCall("/api/setWMSLocationZone");
        for (const char* sent : {R"("id":"8001")", R"("id":"8005")", R"("id":"8009")", R"("region":"C区")"})
            EXPECT_TRUE(MasterSends(zone, sent)) << platform::GbkToUtf8String(sent) << "\n" << zone.json;

        // 设置通道 saves each ticked location with the aisle typed, its other values as stored.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("设置通道", w.Root(grid));
        const HWND lanePrompt = w.Root(w.Expect("通道编码:").window);
        w.TypeInto("通道编码:", "L07");
        w.Click("确定", lanePrompt);
        const FakeCall lane = w.ExpectCall("/api/updateWMSLocation");
        EXPECT_TRUE(MasterSends(lane, R"("lane":"L07")")) << lane.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return w.Service().CallsTo("/api/updateWMSLocation").size() == 3 &&
                   WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8001")["lane"] == "L07" &&
                   WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8005")["lane"] == "L07" &&
                   WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8009")["lane"] == "L07";
        }));
        EXPECT_EQ(WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8009")["code"], "A-02-1-02");
        EXPECT_EQ(WmsMasterRecord(w.Service().RecordStore(), "WMS_LOCATION", "8007")["lane"], "L01");
    });
}

// Shows: 库位管理 creates a block of locations with their codes and coordinates
TEST(LocationWalk, ABlockOfLocationsIsCreatedWithItsCodesAndCoordinates)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocations(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("批创建", w.Root(grid));
        const HWND dialog = w.ExpectWindow("批创建库位");
        const FakeCall zones = w.ExpectCall("/api/queryWarehouseRegion");
        EXPECT_TRUE(MasterSends(zones, R"("warehouse_id":"301")")) << zones.json;
        MasterChoose(w, dialog, "区域:", "C");
        const struct {
            const char* count;
            const char* width;
            const char* start;
        } lines[] = {{"2", "2", "1"}, {"3", "2", "1"}, {"2", "1", "1"}};
        const char* counts[] = {"排数:", "列数:", "层数:"};
        for (size_t n = 0; n < 3; ++n) {
            w.TypeInto(counts[n], lines[n].count);
            MasterTypeNth(w, dialog, "编码位数:", n, lines[n].width);
            MasterTypeNth(w, dialog, "起始编码:", n, lines[n].start);
        }
        MasterChoose(w, dialog, "编码规则:", "区域+排+层+列");
        w.Expect("区域-排-层-列", dialog);
        w.SavePng(dialog, "locations-batch");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall created = w.ExpectCall("/api/insertWMSLocation");
        for (const char* sent :
             {R"({"warehouse_id":"301","y":1,"x":1,"z":1,"code":"C-01-1-01"})",
              R"({"warehouse_id":"301","y":1,"x":1,"z":2,"code":"C-01-2-01"})", R"("code":"C-02-2-03")"})
            EXPECT_TRUE(MasterSends(created, sent)) << sent << "\n" << created.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return WmsMasterRecordCount(w.Service().RecordStore(), "WMS_LOCATION") == 52; }));
        w.Click("退出", dialog);
        w.ExpectGone("批创建库位");
        // The next query shows the new locations.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.TypeInto("库位编码:", "C-02-2-03");
        w.Click("查询", w.Root(grid));
        w.ExpectCall("/api/queryWMSLocation");
        w.ExpectInRow(grid, 0, "C-02-2-03");
    });
}

// Shows: 库位管理 enters a location and changes a stored one in its editor
TEST(LocationWalk, ALocationIsEnteredAndAStoredOneChangedInTheEditor)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenLocations(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        const HWND editor = w.Root(w.Expect("新建库位").window);
        const FakeCall zones = w.ExpectCall("/api/queryWMSLocation");
        (void)zones;
        w.Expect("萧山一号仓", editor);
        w.TypeInto("编码:", "C-09-1-01");
        w.TypeInto("排:", "9");
        w.TypeInto("列:", "1");
        w.TypeInto("层:", "1");
        MasterChoose(w, editor, "库区:", "ZA");
        w.SavePng(editor, "location-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertWMSLocation");
        for (const char* sent : {R"("warehouse_id":"301")", R"("code":"C-09-1-01")", R"("zone":"ZA")"})
            EXPECT_TRUE(MasterSends(saved, sent)) << sent << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !WmsMasterRecords(w.Service().RecordStore(), "WMS_LOCATION", "code", "C-09-1-01").empty();
        }));
        w.Click("退出", editor);
        w.ExpectGone("新建库位");

        // A stored location opens to be seen; 修改 lets its picking path change, its code stays.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "A-02-1-01")].cells[1].Centre());
        const HWND shown = w.Root(w.Expect("库位信息").window);
        w.ExpectCall("/api/queryWMSLocation");
        w.Expect("A-02-1-01", shown);
        // The stored location is read again by its id, beside the zone and aisle lists.
        bool reread = false;
        for (const FakeCall& call : w.Service().CallsTo("/api/queryWMSLocation"))
            reread = reread || MasterSends(call, R"("id":"8007")");
        EXPECT_TRUE(reread);
        w.Click("修改", shown);
        w.TypeInto("拣货路径:", "15");
        w.MarkCalls();
        w.Click("保存", shown);
        const FakeCall changed = w.ExpectCall("/api/updateWMSLocation");
        EXPECT_TRUE(MasterSends(changed, R"("id":"8007")")) << changed.json;
        EXPECT_TRUE(MasterSends(changed, R"("code":"A-02-1-01")")) << changed.json;
        w.SavePng(shown, "location-editor-modify");
        w.Click("退出", shown);
    });
}

} // namespace location_walk
