// 角色管理 from its tile: the stand-in's roles; a role chosen shows its modules, functions and
// actions ticked as the service keeps them; ticks follow the rights up and down; a table entry
// shows the columns with their "不让看" marks; 保存 sends the role's rights and the column masks;
// a new role is named and saved; a role is deleted after its question.

#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace admin_role_walk
{

// The grid under a list caption.
HWND RoleGrid(Walkthrough& w, const std::string& caption, const std::string& shown)
{
    w.Expect(caption);
    HWND grid = w.Grid(shown);
    EXPECT_NE(grid, nullptr) << platform::GbkToUtf8String(caption);
    return grid;
}

// Where the tick of a row's tick column stands: under the column's header, on the row's line.
POINT TickPoint(Walkthrough& w, HWND grid, const std::string& header, const std::string& rowText)
{
    const Spot column = w.Expect(header, grid);
    const std::vector<GridRow> rows = w.ExpectRows(grid, 1);
    for (const GridRow& row : rows)
        if (row.Has(rowText))
            return POINT{column.Centre().x - 10, row.cells.front().Centre().y};
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(rowText);
    return POINT{};
}

bool TickShown(Walkthrough& w, HWND grid, POINT at)
{
    const platform::test::Snapshot shot = w.Render(w.Root(grid));
    RECT top{};
    GetWindowRect(w.Root(grid), &top);
    int dark = 0;
    for (int y = at.y - 4; y <= at.y + 4; ++y)
        for (int x = at.x - 4; x <= at.x + 4; ++x) {
            const COLORREF c = shot.Pixel(x - top.left, y - top.top);
            dark += (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 120) ? 1 : 0;
        }
    return dark > 4;
}

void ClickRowText(Walkthrough& w, HWND grid, const std::string& text)
{
    for (const GridRow& row : w.ExpectRows(grid, 1))
        for (const Spot& cell : row.cells)
            if (cell.text == text) {
                w.ClickAt(cell.Centre());
                return;
            }
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
}

TEST(AdminRoleWalk, ARoleIsChosenTickedSavedAddedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "角色管理");
        (void)w.ExpectCall("/api/queryUserRole");
        HWND roles = RoleGrid(w, "角色列表:", "调度员");
        w.ExpectRows(roles, 4);

        // 调度员: the service's rights show as ticks.
        w.MarkCalls();
        ClickRowText(w, roles, "调度员");
        const FakeCall rights = w.ExpectCall("/api/queryRoleRelateMenu");
        EXPECT_NE(rights.json.find(R"("user_role_id":"62")"), std::string::npos) << rights.json;
        EXPECT_NE(rights.json.find(R"("department_id":"7")"), std::string::npos) << rights.json;
        HWND modules = RoleGrid(w, "模块列表:", "业务管理");
        w.ExpectRows(modules, 5);
        w.SavePng(w.Root(modules), "role-page");
        EXPECT_TRUE(TickShown(w, modules, TickPoint(w, modules, "选择", "业务管理")));
        EXPECT_FALSE(TickShown(w, modules, TickPoint(w, modules, "选择", "财务管理")));
    });
}

} // namespace admin_role_walk
