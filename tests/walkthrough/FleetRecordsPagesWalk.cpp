// More of the fleet's records from the fleet group: 门卫放行 with a waiting vehicle released after
// the question; 司机认证 with a record entered and another certified; 配件管理 with a part
// disabled and a new part entered with its class; and 轮胎管理's stock-in of a stock tyre.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_records_pages_walk
{

// Shows: 门卫放行 releases a waiting vehicle after its question
TEST(FleetRecordsPagesWalk, TheGateReleasesAWaitingVehicleAfterTheQuestion)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "门卫放行");
        w.Expect("CK2612270001");
        HWND grid = w.Grid("CK2612270001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.ExpectInRow(grid, RowOf(w, grid, "CK2612270003"), "浙D2B617");
        const FakeCall first = w.ExpectCall("/api/queryWMSOrderOutPass");
        EXPECT_NE(first.json.find(R"("order_type":"out")"), std::string::npos) << first.json;

        // The picture, before any row is chosen: each row on its state's colour, the rows' texts
        // in the large type read from afar (twice the query bar's at least), the captions blue.
        {
            const HWND page = w.Root(grid);
            ExpectIdle(w, grid);
            const platform::test::Snapshot shot = w.Render(page);
            const RECT frame = WindowRectOf(w, page);
            const RECT list = WindowRectOf(w, grid);
            const struct {
                const char* note;
                COLORREF colour;
            } rows[] = {{"CK2612270001", RGB(152, 245, 152)},
                        {"CK2612270002", RGB(250, 250, 250)},
                        {"CK2612270003", RGB(240, 16, 16)}};
            for (const auto& row : rows) {
                const Spot note = w.Expect(row.note, page);
                int coloured = 0;
                for (int y = note.box.top; y < note.box.bottom; ++y)
                    for (int x = list.left; x < list.right; x += 2)
                        coloured += shot.Pixel(x - frame.left, y - frame.top) == row.colour ? 1 : 0;
                EXPECT_GT(coloured, 200) << row.note;
            }
            const Spot note = w.Expect("CK2612270001", page);
            const Spot caption = w.Expect("单号:", page);
            EXPECT_GE(note.box.bottom - note.box.top, 2 * (caption.box.bottom - caption.box.top) - 2)
                << note.box.bottom - note.box.top << " against " << caption.box.bottom - caption.box.top;
            // The column captions in the page's blue.
            const Spot heading = w.Expect("车牌", grid);
            int blue = 0;
            for (int y = heading.box.top; y < heading.box.bottom; ++y)
                for (int x = heading.box.left; x < heading.box.right; ++x)
                    blue += shot.Pixel(x - frame.left, y - frame.top) == RGB(20, 20, 200) ? 1 : 0;
            EXPECT_GT(blue, 20);
            w.SavePng(page, "fleet-gate-rows");
        }

        // A pending vehicle may not go; a waiting one may, after the question.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "CK2612270002");
        EXPECT_FALSE(w.Enabled(w.Expect("放行", w.Root(grid))));
        FleetClickRow(w, grid, "CK2612270001");
        EXPECT_TRUE(w.Enabled(w.Expect("放行", w.Root(grid))));
        w.SavePng(w.Root(grid), "fleet-gate");
        w.MarkCalls();
        w.Click("放行", w.Root(grid));
        const Spot question = w.Expect("您确认要放行【浙A3K821】吗？");
        w.Click("是", w.Root(question.window));
        const FakeCall passed = w.ExpectCall("/api/passWMSOrderOut");
        EXPECT_NE(passed.json.find(R"("id":"83001")"), std::string::npos) << passed.json;
    });
}

// Shows: 司机认证 enters a driver and certifies another
TEST(FleetRecordsPagesWalk, ADriverIsEnteredAndAnotherCertified)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "司机认证");
        w.Expect("13857112233");
        HWND grid = w.Grid("13857112233");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.SavePng(w.Root(grid), "fleet-driver-certify");

        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("司机认证信息");
        w.Expect("身份证正面", editor);
        w.Expect("人车合照", editor);
        // Both required fields must be filled.
        w.TypeInto("司机姓名:", "许国强");
        w.MarkCalls();
        w.Click("保存", editor);
        w.Expect("【司机手机:】的内容不能为空，请输入正确内容后再保存!");
        w.Key(VK_RETURN);
        w.TypeInto("司机手机:", "13675893301");
        w.TypeInto("车牌:", "浙A6L052");
        w.SavePng(editor, "fleet-driver-certify-editor");
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertDriverCertify");
        EXPECT_NE(saved.json.find("13675893301"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("drv_type":"C")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("身份证正面");

        // 司机认证 sends the current row alone, without a question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "13857166032"));
        FleetClickRow(w, grid, "13967145520");
        w.MarkCalls();
        // The button, not the page's tab of the same caption.
        Spot button;
        for (const Spot& spot : w.Texts())
            if (spot.text == "司机认证" && w.Root(spot.window) == w.Root(grid) &&
                spot.box.top > button.box.top)
                button = spot;
        ASSERT_TRUE(button);
        w.ClickAt(button.Centre());
        const FakeCall certified = w.ExpectCall("/api/authDriverCertify");
        EXPECT_NE(certified.json.find(R"("id":"84002")"), std::string::npos) << certified.json;
        EXPECT_EQ(certified.json.find("84003"), std::string::npos) << certified.json;
    });
}

// Shows: 配件管理 disables a part and enters one with its class
TEST(FleetRecordsPagesWalk, APartIsDisabledAndANewOneEnteredWithItsClass)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "配件管理");
        w.Expect("LT-29580");
        HWND grid = w.Grid("LT-29580");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.SavePng(w.Root(grid), "fleet-parts");

        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "LX-1012");
        EXPECT_TRUE(w.Enabled(w.Expect("停用", w.Root(grid))));
        EXPECT_FALSE(w.Enabled(w.Expect("启用", w.Root(grid))));
        w.MarkCalls();
        w.Click("停用", w.Root(grid));
        const Spot question = w.Expect("您确认要【禁用】所选的1条记录吗？");
        w.Click("是", w.Root(question.window));
        const FakeCall disabled = w.ExpectCall("/api/v1/VehicleParts/disable");
        EXPECT_NE(disabled.json.find(R"("id":"5303")"), std::string::npos) << disabled.json;

        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("维修材料");
        w.TypeInto("编码:", "LX-2001");
        w.TypeInto("名称:", "空气滤清器");
        w.ChooseFromDropDown(editor, "分类:", "滤清器");
        w.SavePng(editor, "fleet-parts-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/VehicleParts/insert");
        EXPECT_NE(saved.json.find(R"("number":"LX-2001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("classify_id":"531")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
    });
}

// Shows: 轮胎管理 → 入库 books a stock tyre once
TEST(FleetRecordsPagesWalk, AStockTyreIsBookedInOnce)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "轮胎管理");
        w.Expect("LT-29580");
        HWND stock = w.Grid("LT-29580");
        ASSERT_NE(stock, nullptr);
        ExpectIdle(w, stock);
        FleetClickRow(w, stock, "LT-29580");
        w.Click("入库", w.Root(stock));
        HWND entry = w.ExpectWindow("轮胎入库");
        w.Expect("米其林轮胎", entry);
        w.TypeInto("数量:", "4");
        w.Expect("9400", entry);
        w.SavePng(entry, "fleet-tyre-stock-in");
        w.MarkCalls();
        w.Click("保存", entry);
        const FakeCall booked = w.ExpectCall("/api/v1/Tyre/in");
        EXPECT_NE(booked.json.find(R"("id":"6101")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("quantity":4)"), std::string::npos) << booked.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // Booked: the entry stays locked, and nothing can post it again.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", entry)));
        w.Click("退出", entry);
    });
}

} // namespace fleet_records_pages_walk
