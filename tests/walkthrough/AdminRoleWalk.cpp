// 角色管理 from its tile: the stand-in's roles; a role chosen shows its modules, functions and
// actions ticked as the service keeps them; ticks follow the rights up and down; a table entry
// shows the columns with their "不让看" marks; 保存 sends the role's rights and the column masks;
// a new role is named and saved; a role is deleted after its question.

#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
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

// The row showing the text brought into sight by the wheel over the grid, as a person scrolls a
// list taller than the screen to a row below its foot.
void RowInSight(Walkthrough& w, HWND grid, const std::string& rowText)
{
    const RECT box = WindowRectOf(w, grid);
    (void)w.ScrollTo(rowText, POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

// Where the tick of a row stands: in the middle of the tick column, which follows the 110 px
// name column (both scaled by the sample account's font size), on the row's line.
POINT TickPoint(Walkthrough& w, HWND grid, const std::string& header, const std::string& rowText, int width)
{
    (void)w.Expect(header, grid);
    RowInSight(w, grid, rowText);
    RECT box{};
    GetWindowRect(grid, &box);
    const int x = static_cast<int>(box.left + (110 + width / 2.0) * 1.1);
    // The list's last row may show its name above the sideways scroll bar with its tick box,
    // in the row's middle, still under the bar: a person turns the wheel once more to see it.
    for (int turn = 0; turn < 4; ++turn) {
        POINT tick{};
        POINT foot{};
        for (const GridRow& row : w.ExpectRows(grid, 1))
            if (row.Has(rowText) && tick.y == 0) {
                tick = POINT{x, row.cells.front().Centre().y};
                foot = POINT{x, row.cells.front().box.bottom - 1};
            }
        if (tick.y == 0)
            break;
        bool clear = false;
        (void)w.WaitUntil([&] {
            clear = platform::test::WindowAt(tick) == grid && platform::test::WindowAt(foot) == grid;
            return true;
        });
        if (clear)
            return tick;
        w.Wheel(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}, -120);
    }
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(rowText) << " with its tick box in sight";
    return POINT{};
}

bool TickShown(Walkthrough& w, HWND grid, POINT at)
{
    const platform::test::Snapshot shot = w.Render(w.Root(grid));
    RECT top{};
    GetWindowRect(w.Root(grid), &top);
    int dark = 0;
    for (int y = at.y - 3; y <= at.y + 3; ++y)
        for (int x = at.x - 3; x <= at.x + 3; ++x) {
            const COLORREF c = shot.Pixel(x - top.left, y - top.top);
            dark += (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 120) ? 1 : 0;
        }
    return dark > 4;
}

void ClickRowText(Walkthrough& w, HWND grid, const std::string& text)
{
    RowInSight(w, grid, text);
    for (const GridRow& row : w.ExpectRows(grid, 1))
        for (const Spot& cell : row.cells)
            if (cell.text == text) {
                w.ClickAt(cell.Centre());
                return;
            }
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
}

// Shows: 角色管理 ticks a role's modules down the tree, saves rights and 不让看 marks, adds and deletes roles
TEST(AdminRoleWalk, ARoleIsChosenTickedSavedAddedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    // The company's administrator, whose module tree holds every module.
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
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
        EXPECT_TRUE(TickShown(w, modules, TickPoint(w, modules, "选择", "业务管理", 86)));
        EXPECT_FALSE(TickShown(w, modules, TickPoint(w, modules, "选择", "财务管理", 86)));

        // 财务管理 ticked takes its functions along.
        w.ClickAt(TickPoint(w, modules, "选择", "财务管理", 86));
        ClickRowText(w, modules, "财务管理");
        HWND functions = RoleGrid(w, "功能列表:", "应收管理");
        for (const char* function : {"应收管理", "应付管理", "客户对账"})
            EXPECT_TRUE(TickShown(w, functions, TickPoint(w, functions, "选择", function, 70))) << function;
        EXPECT_TRUE(TickShown(w, modules, TickPoint(w, modules, "选择", "财务管理", 86)));

        // 业务管理: its first function's actions, an action's table entry and its columns.
        ClickRowText(w, modules, "业务管理");
        functions = RoleGrid(w, "功能列表:", "运单管理");
        HWND actions = RoleGrid(w, "操作列表:", "查看运单");
        w.MarkCalls();
        ClickRowText(w, actions, "查看运单");
        HWND tables = RoleGrid(w, "表列表:", "运单查询");
        ClickRowText(w, tables, "运单查询");
        const FakeCall masks = w.ExpectCall("/api/queryTablePrivilege");
        EXPECT_NE(masks.json.find(R"("user_role_id":"62")"), std::string::npos) << masks.json;
        HWND columns = RoleGrid(w, "字段权限:", "所属网点");
        w.Expect("不让看", columns);
        // The dispatcher sees neither party; the destination only may not be changed.
        EXPECT_TRUE(TickShown(w, columns, TickPoint(w, columns, "不让看", "发货单位", 90)));
        EXPECT_TRUE(TickShown(w, columns, TickPoint(w, columns, "不让看", "收货单位", 90)));
        EXPECT_FALSE(TickShown(w, columns, TickPoint(w, columns, "不让看", "到站", 90)));
        w.SavePng(w.Root(columns), "role-page");
        // The picture: the page's buttons clear and every text inside it.
        for (const char* caption : {"新建", "删除", "保存"})
            walk_picture::ExpectButtonClear(w, w.Root(columns), caption);
        walk_picture::ExpectTextsInside(w, w.Root(columns));
        // The consignee may be seen again.
        w.ClickAt(TickPoint(w, columns, "不让看", "收货单位", 90));
        EXPECT_FALSE(TickShown(w, columns, TickPoint(w, columns, "不让看", "收货单位", 90)));

        // 保存: the rights first, then the masks of the table looked at.
        w.MarkCalls();
        w.Click("保存");
        const FakeCall saved = w.ExpectCall("/api/updateUserRole");
        EXPECT_NE(saved.json.find(R"("id":"62")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("charge_mg":"1")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("rz_finance_mg":"1")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("rz_s_order_new":"1")"), std::string::npos) << saved.json;
        const FakeCall columnsSaved = w.ExpectCall("/api/updateTablePrivilege");
        EXPECT_NE(columnsSaved.json.find(R"("table_name":"RZ_SHIPPING_ORDER")"), std::string::npos)
            << columnsSaved.json;
        EXPECT_NE(columnsSaved.json.find(R"({"column_name":"consignor_name","mask":"5"})"), std::string::npos)
            << columnsSaved.json;
        EXPECT_NE(columnsSaved.json.find(R"({"column_name":"consignee_name","mask":"0"})"), std::string::npos)
            << columnsSaved.json;
        EXPECT_NE(columnsSaved.json.find(R"({"column_name":"dest_station","mask":"4"})"), std::string::npos)
            << columnsSaved.json;
        w.Expect("保存信息成功!");
        EXPECT_TRUE(
            w.WaitUntil([&w] { return RoleHoldsRight(w.Service().RecordStore(), "62", "charge_mg"); }));
        // The tips of both saves go by themselves; the page takes clicks again after them.
        w.ExpectGone("保存信息成功!");
        ASSERT_TRUE(w.WaitUntilDone());
        w.ExpectGone("保存信息成功!");
        EXPECT_TRUE(w.WaitUntil([&w] {
            return RoleColumnMask(w.Service().RecordStore(), "62", "RZ_SHIPPING_ORDER", "consignee_name") ==
                   "0";
        }));

        // 新建: the role is named in its prompt and listed.
        w.MarkCalls();
        w.Click("新建");
        HWND prompt = w.Root(w.Expect("新建角色").window);
        const std::vector<Spot> boxes = w.ExpectEditBoxes(prompt, 1);
        ASSERT_FALSE(boxes.empty());
        w.Expect("角色名称:", prompt);
        w.TypeIntoBox(boxes.front(), "质检员");
        w.SavePng(prompt, "role-new");
        w.Click("确定", prompt);
        const FakeCall inserted = w.ExpectCall("/api/insertUserRole");
        EXPECT_NE(inserted.json.find(platform::GbkToUtf8String("质检员")), std::string::npos)
            << inserted.json;
        w.Expect("质检员", roles);
        w.ExpectGone("保存信息成功!");

        // 删除: the new role, which no account holds yet, after its question.
        ClickRowText(w, roles, "质检员");
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("    您真的要删除该条记录吗? 删除后将不能恢复!").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteUserRole");
        EXPECT_NE(deleted.json.find(R"("id":"65")"), std::string::npos) << deleted.json;
        w.ExpectGone("质检员", roles);
    });
}

} // namespace admin_role_walk
