// 车队管理: the branch's fleets listed, a new one entered and one deleted; each change reaches
// the stand-in, and the list shows what it keeps with its next query.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace fleets_walk
{

// The row that shows the text, or the row count when none does.
size_t RowShowing(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Has(text))
            return i;
    }
    return rows.size();
}

// The 车队管理 tile stands in the 行政管理 group, far down the menu, below a group heading of
// the same words: the wheel brings the group up, then the tile under its heading is clicked.
void OpenFleetTile(Walkthrough& w)
{
    w.Click("三");
    const POINT menu = w.Expect("运营中心").Centre();
    if (!w.ScrollTo("行政管理", menu, 200))
        return;
    for (int notch = 0; notch < 4; ++notch)
        w.Wheel(menu, -120);
    const Spot heading = w.Expect("行政管理");
    for (const Spot& s : w.Texts()) {
        if (s.text == "车队管理" && s.box.top > heading.box.bottom) {
            w.ClickAt(s.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no fleet tile under the administration heading";
}

bool Shows(Walkthrough& w, HWND grid, const std::string& text)
{
    return RowShowing(w, grid, text) < w.Rows(grid).size();
}

// 查询 pressed, held until its answer is in the list: what the list shows then is what the
// stand-in keeps, so a fleet it no longer has is looked for once, not waited for.
void QueryAndSettle(Walkthrough& w, HWND grid)
{
    ExpectIdle(w, grid);
    w.MarkCalls();
    w.Click("查询");
    (void)w.ExpectCall("/api/queryFleet");
    ExpectIdle(w, grid);
}

// Shows: 车队管理 lists the fleets, enters one (shown at the next 查询) and deletes one
TEST(FleetsWalk, FleetsAreListedEnteredAndDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFleetTile(w);
        HWND grid = w.Grid(w.Expect("杭州一车队").text);
        ASSERT_NE(grid, nullptr);
        std::vector<GridRow> rows = w.ExpectRows(grid, 3);
        for (const char* fleet : {"杭州一车队", "宁波快运车队", "城配二队"})
            EXPECT_LT(RowShowing(w, grid, fleet), rows.size()) << platform::GbkToUtf8String(fleet);
        w.SavePng(w.Root(grid), "fleets");

        // 新建: the new fleet goes to the stand-in and the list shows it.
        w.MarkCalls();
        w.Click("新建");
        HWND editor = w.Root(w.Expect("车队信息").window);
        w.TypeInto("名称:", "绍兴专线车队");
        w.SavePng(editor, "fleet-new");
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertFleet");
        EXPECT_NE(insert.json.find(R"("fleet_name":")" + platform::GbkToUtf8String("绍兴专线车队") + "\""),
                  std::string::npos)
            << insert.json;
        EXPECT_NE(insert.json.find(R"("department_id":")"), std::string::npos) << insert.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("车队信息");
        // The page shows saved fleets with its next query.
        QueryAndSettle(w, grid);
        EXPECT_TRUE(Shows(w, grid, "绍兴专线车队"));

        // 删除 on the current fleet, after the question.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowShowing(w, grid, "城配二队")].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除");
        const Spot yes = w.Expect("是");
        w.Click("是", w.Root(yes.window));
        const FakeCall removed = w.ExpectCall("/api/deleteFleet");
        EXPECT_NE(removed.json.find(R"("id":"33")"), std::string::npos) << removed.json;
        w.ExpectGone("城配二队", w.Root(grid));
        w.SavePng(w.Root(grid), "fleets-after");
        // The stand-in keeps what was done: a new query shows the same fleets.
        QueryAndSettle(w, grid);
        EXPECT_TRUE(Shows(w, grid, "绍兴专线车队"));
        EXPECT_TRUE(Shows(w, grid, "宁波快运车队"));
        EXPECT_FALSE(Shows(w, grid, "城配二队"));
    });
}

// Shows: 车队管理 opens a fleet, and 修改 and 保存 rename it
TEST(FleetsWalk, AFleetOpensAndIsRenamed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFleetTile(w);
        HWND grid = w.Grid(w.Expect("宁波快运车队").text);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.DoubleClickAt(w.Rows(grid)[RowShowing(w, grid, "宁波快运车队")].cells.back().Centre());
        HWND editor = w.Root(w.Expect("车队信息").window);
        w.Expect("宁波快运车队", editor);
        // A stored fleet opens for reading: 保存 waits for 修改 and a change.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.Click("修改", editor);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.TypeInto("名称:", "宁波港区车队");
        w.ExpectEnabled("保存", editor);
        w.SavePng(editor, "fleet-renamed");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateFleet");
        EXPECT_NE(update.json.find(R"("id":"32")"), std::string::npos) << update.json;
        EXPECT_NE(update.json.find(R"("fleet_name":")" + platform::GbkToUtf8String("宁波港区车队") + "\""),
                  std::string::npos)
            << update.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("车队信息");
        QueryAndSettle(w, grid);
        EXPECT_TRUE(Shows(w, grid, "宁波港区车队"));
        EXPECT_FALSE(Shows(w, grid, "宁波快运车队"));
    });
}

} // namespace fleets_walk
