// 项目管理 from its tile: the stand-in's projects; a project entered for a customer and saved; a
// stored project opened, its customer shown read-only; a voided project deleted; two service
// providers added to a project from the picker; an account added from the employee picker.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace project_walk
{

void DismissProjectSaved(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
}

// The row that shows the text, opened by a double click in its third cell.
void OpenProjectRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.DoubleClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// Shows: 项目管理 makes and deletes projects and adds service providers and accounts
TEST(ProjectWalk, ProjectsAreEnteredDeletedAndGetSuppliersAndAccounts)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        w.MarkCalls();
        OpenMasterTile(w, "项目管理");
        (void)w.ExpectCall("/api/queryProject");
        HWND grid = w.Grid("华东仓配项目");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.Expect("项目信息表:");
        w.SavePng(w.Root(grid), "project-list");

        // A new project for a customer.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建");
        HWND editor = w.Root(w.Expect(" 项目信息").window);
        (void)w.ExpectCall("/api/queryRZCustomer");
        w.ChooseFromDropDown(editor, "客户名称:", "宁波港城五金制品厂");
        w.TypeInto("项目名称:", "北仑港五金出口");
        w.TypeInto("项目类型:", "trunk");
        w.ChooseFromDropDown(editor, "税率:", "9%");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertProject");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("project_name":"北仑港五金出口")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("customer_name":"宁波港城五金制品厂")")),
                  std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("tax_rate":"9")"), std::string::npos) << inserted.json;
        DismissProjectSaved(w);
        w.SavePng(editor, "project-editor");
        w.Click("退出", editor);
        w.ExpectGone(" 项目信息");
        w.Expect("北仑港五金出口");

        // A stored project: its customer is shown, not chosen.
        ExpectIdle(w, grid);
        OpenProjectRow(w, grid, "义乌小商品集拼");
        HWND stored = w.Root(w.Expect(" 项目信息").window);
        w.Expect("义乌市恒丰小商品贸易公司", stored);
        w.Click("退出", stored);
        w.ExpectGone(" 项目信息");

        // The voided project is deleted.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "锦纶纺织整车");
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteProject");
        EXPECT_NE(deleted.json.find(R"("id":"7104")"), std::string::npos) << deleted.json;
        w.ExpectGone("锦纶纺织整车");

        // Two service providers for the first project.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "华东仓配项目");
        w.MarkCalls();
        w.Click("服务商管理");
        // The page's own button bears the box's title: the box is found by its list's caption.
        HWND suppliers = w.Root(w.Expect("项目服务商信息表:").window);
        (void)w.ExpectCall("/api/queryProjectSupplier");
        w.Expect("浙江通途运输有限公司", suppliers);
        w.Click("添加", suppliers);
        HWND picker = w.Root(w.Expect("选择服务商").window);
        HWND offered = w.Grid("金华速达货运代理部");
        ASSERT_NE(offered, nullptr);
        // The supplier already related is not offered.
        w.ExpectRows(offered, 2);
        w.SavePng(picker, "project-supplier-picker");
        w.TickAll(offered);
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall added = w.ExpectCall("/api/addProjectSupplier");
        EXPECT_NE(added.json.find(FleetUtf8(u8R"("supplier_name":"金华速达货运代理部")")), std::string::npos)
            << added.json;
        EXPECT_NE(added.json.find(FleetUtf8(u8R"("supplier_name":"上海申联物流有限公司")")),
                  std::string::npos)
            << added.json;
        EXPECT_NE(added.json.find(R"("project_id":"7101")"), std::string::npos) << added.json;
        w.Expect("上海申联物流有限公司", suppliers);
        DismissNotice(w, "保存信息成功!");
        w.SavePng(suppliers, "project-suppliers");
        w.Click("×", suppliers);
        w.ExpectGone("项目服务商信息表:");

        // An account for it, from the employees with a login.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "华东仓配项目");
        w.MarkCalls();
        w.Click("人员管理");
        HWND users = w.Root(w.Expect("项目人员管理").window);
        (void)w.ExpectCall("/api/queryProjectUser");
        w.Expect("zhengxm", users);
        w.Click("添加", users);
        HWND employees = w.Root(w.Expect("选择员工").window);
        HWND staff = w.Grid("林芳");
        ASSERT_NE(staff, nullptr);
        w.TickRow(staff, RowOf(w, staff, "林芳"));
        w.MarkCalls();
        w.Click("确定", employees);
        const FakeCall account = w.ExpectCall("/api/addProjectUser");
        EXPECT_NE(account.json.find(R"("username":"linfang")"), std::string::npos) << account.json;
        w.Expect("linfang", users);
        DismissNotice(w, "保存信息成功!");
        w.SavePng(users, "project-users");
        w.Click("×", users);
        w.ExpectGone("项目人员管理");
    });
}

} // namespace project_walk
