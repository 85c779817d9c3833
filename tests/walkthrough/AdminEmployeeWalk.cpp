// 员工管理 from the 行政管理 tiles: the stand-in's staff; a new expatriate employee entered
// (the outside company opens with the type, the fleets follow the department) and saved; a
// stored one opened, its fleets read; one deleted. The administrator lists each branch's staff
// by the list's 网点.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace admin_employee_walk
{

// Shows: 员工管理 enters an expatriate employee whose fleets follow the department, opens and deletes one
TEST(AdminEmployeeWalk, EmployeesAreEnteredOpenedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "员工管理");
        (void)w.ExpectCall("/api/queryEmployee");
        // The login's branch, the head office, is listed first.
        w.Expect("郑晓明");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("员工信息列表:");
        w.SavePng(w.Root(grid), "employee-list");

        // A new expatriate employee of the head office.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect(" 员工信息").window);
        w.TypeInto("员工姓名:", "吴倩");
        w.ChooseFromDropDown(editor, "类型:", "外派员工");
        w.TypeInto("所属公司:", "义乌顺达劳务派遣有限公司");
        w.MarkCalls();
        w.ChooseFromDropDown(editor, "所属部门:", "杭州总部");
        const FakeCall fleets = w.ExpectCall("/api/queryFleet");
        EXPECT_NE(fleets.json.find(R"("department_id":"7")"), std::string::npos) << fleets.json;
        w.TypeInto("手机:", "13968112233");
        w.SavePng(editor, "employee-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertEmployee");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"吴倩")")), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("employee_type":"expatriate")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("sex":"M")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("political_affiliation":"masses")"), std::string::npos)
            << inserted.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone(" 员工信息");

        // A stored employee of the Yiwu branch: the record and then the fleets of its department
        // are read.
        ExpectIdle(w, grid);
        w.ChooseFromDropDown(w.Root(grid), "网点:", "义乌分部");
        w.Click("查询", w.Root(grid));
        w.Expect("孙立伟", grid);
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.MarkCalls();
        w.DoubleClickAt(rows[RowOf(w, grid, "孙立伟")].cells[2].Centre());
        HWND stored = w.Root(w.Expect(" 员工信息").window);
        const FakeCall record = w.ExpectCall("/api/queryEmployee");
        EXPECT_NE(record.json.find(R"("id":"5103")"), std::string::npos) << record.json;
        const FakeCall storedFleets = w.ExpectCall("/api/queryFleet");
        EXPECT_NE(storedFleets.json.find(R"("department_id":"9")"), std::string::npos) << storedFleets.json;
        w.Expect("YW0003", stored);
        w.Click("退出", stored);
        w.ExpectGone(" 员工信息");

        // One of the head office deleted after its question.
        ExpectIdle(w, grid);
        w.ChooseFromDropDown(w.Root(grid), "网点:", "杭州总部");
        w.Click("查询", w.Root(grid));
        w.Expect("何静", grid);
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "何静"));
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteEmployee");
        EXPECT_NE(deleted.json.find(R"("id":"5102")"), std::string::npos) << deleted.json;
        DismissNotice(w, "删除记录成功!");
        w.ExpectGone("何静");
    });
}

// Shows: the administrator's 员工管理 lists the staff of the branch its 网点 names, 义乌分部 and then 杭州总部
TEST(AdminEmployeeWalk, TheAdministratorListsEachBranchsStaffByItsSite)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin", "demo123");
        w.MarkCalls();
        OpenMasterTile(w, "员工管理");
        (void)w.ExpectCall("/api/queryEmployee");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        struct Case {
            const char* site;
            const char* id;
            std::vector<const char*> listed;
            std::vector<const char*> elsewhere;
        } cases[] = {
            {"义乌分部", "9", {"孙立伟", "林芳"}, {"郑晓明", "何静", "赵海涛"}},
            {"杭州总部", "7", {"郑晓明", "何静", "赵海涛"}, {"孙立伟", "林芳"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.site);
            ExpectIdle(w, grid);
            w.ChooseFromDropDown(page, "网点:", c.site);
            w.MarkCalls();
            w.Click("查询", page);
            const FakeCall asked = w.ExpectCall("/api/queryEmployee");
            EXPECT_NE(asked.json.find(std::string(R"("department_id":")") + c.id + "\""), std::string::npos)
                << asked.json;
            w.ExpectRows(grid, c.listed.size());
            for (const char* name : c.listed)
                w.Expect(name, grid);
            for (const char* name : c.elsewhere)
                EXPECT_FALSE(w.Find(name, grid)) << name;
            if (c.id == std::string("9"))
                w.SavePng(page, "employee-list-yiwu-sysadmin");
        }
    });
}

} // namespace admin_employee_walk
