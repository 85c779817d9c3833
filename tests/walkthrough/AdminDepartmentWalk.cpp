// 部门管理 from the 行政管理 tiles: the stand-in's departments; an outlet made the system's
// receiving point after its question; a new department entered with its type and saved, the
// list read again when the editor closes; a stored one opened locked, changed after 修改 and
// saved; a stopped one deleted.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace admin_department_walk
{

// Shows: 部门管理 sets the receiving point and enters, changes and deletes departments
TEST(AdminDepartmentWalk, DepartmentsAreMarkedEnteredChangedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "部门管理");
        (void)w.ExpectCall("/api/queryDepartment");
        w.Expect("宁波北仑网点");
        HWND grid = w.Grid("宁波北仑网点");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.Expect("部门列表:");
        w.SavePng(w.Root(grid), "department-list");

        // The outlet becomes the receiving point.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "宁波北仑网点");
        EXPECT_TRUE(w.Enabled(w.Expect("设置收货点")));
        EXPECT_FALSE(w.Enabled(w.Expect("取消收货点")));
        w.MarkCalls();
        w.Click("设置收货点");
        w.Click("是", w.Root(w.Expect("您确认要把该网点设置为系统收货点吗?").window));
        const FakeCall receiver = w.ExpectCall("/api/setReceiver");
        EXPECT_NE(receiver.json.find(R"({"id":"15","is_receiver":"1"})"), std::string::npos) << receiver.json;
        DismissNotice(w, "保存信息成功!");

        // A new department, saved; the list is read again when the editor closes.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect(" 部门信息").window);
        w.TypeInto("网点名称:", "绍兴柯桥网点");
        w.ChooseFromDropDown(editor, "类型:", "网点");
        w.TypeInto("电话:", "0575-84128888");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertDepartment");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"绍兴柯桥网点")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("department_type":"site")"), std::string::npos) << inserted.json;
        DismissNotice(w, "保存信息成功!");
        w.SavePng(editor, "department-editor");
        w.MarkCalls();
        w.Click("退出", editor);
        w.ExpectGone(" 部门信息");
        (void)w.ExpectCall("/api/queryDepartment");
        w.Expect("绍兴柯桥网点");

        // A stored department: locked until 修改, then saved.
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "义乌国际商贸城网点")].cells[2].Centre());
        HWND stored = w.Root(w.Expect(" 部门信息").window);
        w.Click("修改", stored);
        w.TypeInto("热线负责人:", "陈立");
        w.MarkCalls();
        w.Click("保存", stored);
        const FakeCall updated = w.ExpectCall("/api/updateDepartment");
        EXPECT_NE(updated.json.find(R"("id":"18")"), std::string::npos) << updated.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", stored);
        w.ExpectGone(" 部门信息");

        // A stopped department deleted after its question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "双十一临时网点"));
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteDepartment");
        EXPECT_NE(deleted.json.find(R"("id":"21")"), std::string::npos) << deleted.json;
        DismissNotice(w, "删除记录成功!");
        w.ExpectGone("双十一临时网点");
        w.SavePng(w.Root(grid), "department-list-after");
    });
}

} // namespace admin_department_walk
