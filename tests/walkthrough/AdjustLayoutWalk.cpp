// 调整界面 on the department page: the column chooser opens from the layout menu with the grid's
// columns selected; one column taken out with Enter; 确定 rebuilds the grid without it, and
// 锁定界面 sends the layout to the service and keeps it in the local store.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace adjust_layout_walk
{

// The column codes of the layout of the grid the account saved, kept in tavo.db under its name,
// in their order.
std::vector<std::string> LocalLayoutColumns(const char* code, const char* user)
{
    CAPPParamItem layouts;
    if (!theLogisticsDB.GetUITableUser("1001", code, user, &layouts) || layouts.children.size() != 1)
        return {};
    CAPPParamItem columns;
    if (!theLogisticsDB.GetUITableUserItems(layouts.children.front()->GetChildValue("id"), &columns))
        return {};
    std::vector<std::string> codes;
    for (const auto& column : columns.children)
        codes.push_back(column->GetChildValue("code"));
    return codes;
}

// Shows: 部门管理's 调整界面 removes a column; 锁定界面 keeps the layout on the service and in tavo.db
TEST(AdjustLayoutWalk, AColumnIsTakenOutOfTheDepartmentGridAndTheLayoutLocked)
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
        std::vector<std::string> header = w.Header(grid);
        ASSERT_NE(std::find(header.begin(), header.end(), "简称"), header.end());

        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("调整界面");
        w.ChooseMenuItem("调整界面");
        HWND chooser = w.Root(w.Expect("已选列表:").window);
        w.Expect("备选列表:", chooser);
        const FakeCall query = w.ExpectCall("/api/queryUITableUser");
        EXPECT_NE(query.json.find(R"("rz_query_type":"all")"), std::string::npos) << query.json;
        EXPECT_NE(query.json.find(R"("code":"department_mg_table")"), std::string::npos) << query.json;
        HWND selected = w.Grid("简称");
        ASSERT_NE(selected, nullptr);
        // The row is picked by its number cell, then the remove picture (between the lists,
        // below the select picture) takes it out.
        const std::vector<GridRow> rows = w.Rows(selected);
        w.ClickAt(rows[RowOf(w, selected, "简称")].cells[0].Centre());
        const Spot caption = w.Expect("已选列表:", chooser);
        w.ClickAt(POINT{caption.box.left - 30, caption.Centre().y + 138});
        w.SavePng(chooser, "adjust-layout");
        w.Click("确定", chooser);
        w.ExpectGone("已选列表:");

        header = w.Header(grid);
        EXPECT_EQ(std::find(header.begin(), header.end(), "简称"), header.end());
        EXPECT_NE(std::find(header.begin(), header.end(), "网点名称"), header.end());
        w.MarkCalls();
        w.Click("锁定界面");
        const FakeCall saved = w.ExpectCall("/api/updateUITableUser");
        EXPECT_NE(saved.json.find(R"("code":"department_mg_table")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("code":"short_name")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("code":"name")"), std::string::npos) << saved.json;
        // The locked layout is kept on this machine too, without the column taken out.
        std::vector<std::string> kept;
        EXPECT_TRUE(w.WaitUntil([&kept] {
            kept = LocalLayoutColumns("department_mg_table", "sysadmin");
            return !kept.empty() && std::find(kept.begin(), kept.end(), "short_name") == kept.end();
        }));
        EXPECT_NE(std::find(kept.begin(), kept.end(), "name"), kept.end());
        EXPECT_EQ(std::find(kept.begin(), kept.end(), "short_name"), kept.end());
        w.SavePng(w.Root(grid), "adjust-layout-grid");
    });
}

} // namespace adjust_layout_walk
