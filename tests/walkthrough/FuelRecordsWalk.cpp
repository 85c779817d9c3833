// 加油记录 from the fleet group: the stand-in's refuellings; a new one entered with a card and a
// vehicle from their lists, the driver taken from the vehicle and the amount from litres and
// price; ticked records verified (a verified one stays out), one invalidated. On 油卡管理 a
// card's 加油 opens the editor with that card shown read-only, and the tab 加油记录 lists them too.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fuel_records_walk
{

// Shows: 加油记录 enters, verifies and voids fuel records, as a tile and on 油卡管理's tab
TEST(FuelRecordsWalk, RefuellingsAreEnteredVerifiedAndInvalidated)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "加油记录");
        w.Expect("中石化萧山服务区");
        HWND grid = w.Grid("中石化萧山服务区");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "中石油湖州南浔站"), "2342.39");
        w.SavePng(w.Root(grid), "fuel-record-list");

        // A new refuelling: card and vehicle chosen, the driver follows the vehicle, the amount
        // follows litres and price.
        w.Click("新建");
        HWND editor = w.ExpectWindow("加油记录");
        // A typed card number is looked up once; the ticks after it ask nothing more.
        const Spot cardCaption = w.Expect("油卡卡号:", editor);
        w.ClickAt(POINT{cardCaption.box.right + 30, cardCaption.Centre().y});
        w.MarkCalls();
        w.Type("10001133");
        const auto asked = [&w] { return w.Service().CallsTo("/api/queryOilCard").size(); };
        EXPECT_TRUE(w.WaitUntil(
            [&] {
                const std::vector<FakeCall> calls = w.Service().CallsTo("/api/queryOilCard");
                return !calls.empty() &&
                       calls.back().json.find(R"("number":"10001133")") != std::string::npos;
            },
            10000));
        const size_t lookups = asked();
        // The type-ahead's timer has ticked again by then.
        EXPECT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(asked(), lookups);
        for (int n = 0; n < 8; ++n)
            w.Key(VK_BACK);
        w.ChooseFromDropDown(editor, "油卡卡号:", "1000113300012345678");
        w.ChooseFromDropDown(editor, "车牌:", "浙A3K729");
        w.Expect("王建军", editor);
        w.TypeInto("油量(升):", "100");
        w.TypeInto("单价:", "7.5");
        w.Expect("750", editor);
        w.TypeInto("加油站:", "中石化下沙加油站");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertFuelList");
        EXPECT_NE(inserted.json.find(R"("card_number":"1000113300012345678")"), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("vehicle_number":"浙A3K729")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("driver_name":"王建军")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("amount":"750")"), std::string::npos) << inserted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "fuel-record-editor");
        w.Click("退出", editor);
        w.ExpectGone("油量(升):");
        w.ExpectRows(grid, 5);

        // Ticked records verified: the one already verified is not sent again.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "中石化萧山服务区"));
        w.TickRow(grid, RowOf(w, grid, "中石化杭甬高速绍兴站"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyFuelList");
        EXPECT_NE(verified.json.find(R"("id":"7502")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"7501")"), std::string::npos) << verified.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        // The current record invalidated after its question, with no row ticked.
        ExpectIdle(w, grid);
        for (const char* station : {"中石化萧山服务区", "中石化杭甬高速绍兴站"})
            w.TickRow(grid, RowOf(w, grid, station));
        FleetClickRow(w, grid, "中石油湖州南浔站");
        w.SavePng(w.Root(grid), "fuel-record-verified");
        EXPECT_TRUE(w.Enabled(w.Expect("作废")));
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalidated = w.ExpectCall("/api/invalidFuelList");
        EXPECT_NE(invalidated.json.find(R"("id":"7503")"), std::string::npos) << invalidated.json;

        // From the card list: 加油 presets the card, which cannot be changed.
        ExpectIdle(w, grid);
        w.Click("三");
        const POINT menu{800, 500};
        ASSERT_TRUE(w.ScrollTo("油卡管理", menu, 200));
        for (int notch = 0; notch < 3; ++notch)
            w.Wheel(menu, -120);
        w.Click("油卡管理");
        w.Expect("1000113300012345679");
        HWND cards = w.Grid("1000113300012345679");
        ASSERT_NE(cards, nullptr);
        ExpectIdle(w, cards);
        FleetClickRow(w, cards, "1000113300012345679");
        w.Click("加油");
        HWND preset = w.ExpectWindow("加油记录");
        w.Expect("1000113300012345679", preset);
        w.Click("退出", preset);
        w.ExpectGone("油量(升):");
        FleetOpenTab(w, w.Root(cards), "油卡记录", "加油记录");
        w.Expect("中石化萧山服务区");
    });
}

} // namespace fuel_records_walk
