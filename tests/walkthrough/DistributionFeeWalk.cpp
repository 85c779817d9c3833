// 分流费管理 and 分流记录: the centre's distribution fees with their charge columns; a row marked as
// delivered straight by the long-haul truck from the row menu; the distribution list with the
// trucks that brought the waybills.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// Shows: 分流费管理 shows its fee columns and marks a waybill for 大车送货 from the row menu
TEST(DistributionFeeWalk, TheFeesShowTheirChargesAndARowGoesStraightByTheLongHaulTruck)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("分流费管理");
        HWND grid = w.Grid("PS2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        const FakeCall query = w.ExpectCall("/api/queryRZDistributionFee");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|s_fee")"), std::string::npos) << query.json;

        // The fee columns stand right of the waybill's: the grid's scroll bar brings them in.
        RECT area{};
        GetWindowRect(grid, &area);
        w.Drag(POINT{area.left + 150, area.bottom - 8}, POINT{area.left + 700, area.bottom - 8});
        w.Expect("分流运费", grid);
        w.Expect("分流送货费", grid);
        w.SavePng(w.Root(grid), "distribution_fees_scrolled");
        w.Drag(POINT{area.left + 700, area.bottom - 8}, POINT{area.left + 100, area.bottom - 8});
        ExpectIdle(w, grid);
        w.Click("PS2612170005", grid);
        w.RightClick("PS2612170005", grid);
        w.MarkCalls();
        w.ChooseMenuItem("大车送货");
        const FakeCall direct = w.ExpectCall("/api/setRZDistributionDirect");
        EXPECT_NE(direct.json.find(R"("id":"78005")"), std::string::npos) << direct.json;
        EXPECT_NE(direct.json.find(R"("is_direct":"1")"), std::string::npos) << direct.json;
        w.SavePng(w.Root(grid), "distribution_fees");
    });
}

// Shows: 分流记录 lists the waybills with the truck that brought each
TEST(DistributionFeeWalk, TheDistributionListShowsTheTrucksThatBroughtTheWaybills)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("分流记录");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        w.Expect("浙A3K281", grid);
        // Each waybill's state reads as a word.
        const std::vector<GridRow> rows = w.Rows(grid);
        for (const auto& [number, state] :
             {std::pair{"HZ2612150021", "待发运"}, std::pair{"HZ2612160022", "已送达"},
              std::pair{"HZ2612150024", "待提货"}})
            EXPECT_EQ(
                platform::GbkToUtf8String(CellUnder(w, grid, rows[RowOf(w, grid, number)], "状态").text),
                platform::GbkToUtf8String(state))
                << number;
        const FakeCall query = w.ExpectCall("/api/queryRZDistributionList");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee")"), std::string::npos) << query.json;
        w.SavePng(w.Root(grid), "distribution_list");
    });
}

} // namespace
