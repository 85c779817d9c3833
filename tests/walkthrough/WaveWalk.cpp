// 波次生成: the reviewed e-commerce orders of the current warehouse are listed, 新建 builds one
// wave of the rows shown and then waits for the next query, and Enter opens an order's form.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace wave_walk
{

bool WaveSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 波次生成 turns the reviewed orders shown into a wave
TEST(WaveWalk, TheReviewedOrdersShownBecomeOneWave)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "波次生成");
        const FakeCall listed = w.ExpectCall("/api/queryWMSEOrder");
        EXPECT_TRUE(WaveSends(listed, "\"wos\":\"rv\"")) << listed.json;
        HWND grid = w.Grid("EO2612280002");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 9);
        const HWND page = w.Root(grid);
        w.SavePng(page, "wave-builder");
        walk_picture::ExpectButtonClear(w, page, "新建");

        w.MarkCalls();
        w.Click("新建", page);
        const FakeCall wave = w.ExpectCall("/api/insertWMSWave");
        // The demo's warehouse and login department.
        for (const char* field :
             {"\"id\":\"95002\"", "\"id\":\"95058\"", "\"warehouse_id\":\"301\"", "\"department_id\":\"7\""})
            EXPECT_TRUE(WaveSends(wave, field)) << field << "\n" << wave.json;
        w.Expect("保存信息成功!");
        w.ExpectGone("保存信息成功!");
        // Until the next query the same orders do not go out again.
        w.ExpectDisabled("新建", page);
        w.MarkCalls();
        w.Click("查询", page);
        (void)w.ExpectCall("/api/queryWMSEOrder");
        w.ExpectEnabled("新建", page);

        // A double click on a row opens its order.
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "EO2612280009")].cells[6].Centre());
        HWND form = w.ExpectWindow("订单信息");
        w.Expect("商品列表", form);
        w.SavePng(form, "wave-order-form");
        w.Click("退出", form);
        w.ExpectGone("商品列表");
    });
}

// On the narrow screen the order opened from the builder has room for its form: its buttons stand
// clear of one another and every text lies inside the window.
// Shows: 波次生成: an order opened on the narrow screen has room for its form
TEST(WaveWalk, AnOrderOpensWithRoomForItsForm)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "波次生成");
        HWND grid = w.Grid("EO2612280002");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 9);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "EO2612280002")].cells[6].Centre());
        HWND form = w.ExpectWindow("订单信息");
        w.Expect("商品列表", form);
        w.Expect("柯桥布业专营店", form);
        for (const char* button : {"复制新建", "作废", "转运单", "退出"})
            walk_picture::ExpectButtonClear(w, form, button);
        walk_picture::ExpectTextsInside(w, form);
        w.SavePng(form, "wave-order-form-1366");
        w.Click("退出", form);
        w.ExpectGone("商品列表");
    });
}

} // namespace wave_walk
