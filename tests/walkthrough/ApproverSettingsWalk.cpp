// 审批设置 from 报销申请: the head office's approvers of expense claims listed; two employees with
// an account and one without ticked in the employee picker, the two with an account added in one
// request; one approver removed after the question. The service keeps what was sent.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace approver_settings_walk
{

// Shows: 报销申请 → 审批设置 lists, adds and removes the approvers of a type
TEST(ApproverSettingsWalk, ExpenseApproversAreListedAddedFromThePickerAndRemoved)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "报销申请");
        HWND claims = w.Grid("BX2612200001");
        ASSERT_NE(claims, nullptr);
        ExpectIdle(w, claims);
        w.MarkCalls();
        w.Click("审批设置");
        HWND approvers = w.ExpectWindow("审批权限设置");
        const FakeCall asked = w.ExpectCall("/api/queryApproveAuth");
        EXPECT_NE(
            asked.json.find(R"("department_id":"7","table_name":"","approve_type":"expense","strict":"1")"),
            std::string::npos)
            << asked.json;
        HWND list = w.Grid("zhaoht");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 2);
        w.Expect("审批人列表:", approvers);

        // Three ticked: 郑晓明 and 林芳 have an account, 何静 none.
        w.Click("添加", approvers);
        HWND picker = w.Root(w.Expect("选择员工").window);
        HWND staff = w.Grid("林芳");
        ASSERT_NE(staff, nullptr);
        w.ExpectRows(staff, 5);
        for (const char* name : {"郑晓明", "何静", "林芳"})
            w.TickRow(staff, RowOf(w, staff, name));
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall added = w.ExpectCall("/api/insertApproveAuth");
        EXPECT_NE(added.json.find(R"({"username":"zhengxm","approve_type":"expense","department_id":"7"})"),
                  std::string::npos)
            << added.json;
        EXPECT_NE(added.json.find(R"("username":"linfang")"), std::string::npos) << added.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertApproveAuth").size(), 1u);
        w.Expect("linfang", approvers);
        w.Expect("zhengxm", approvers);
        DismissNotice(w, "保存信息成功!");
        w.ExpectRows(list, 4);
        EXPECT_EQ(ApproverNames(w.Service().RecordStore(), "7", "expense"),
                  (std::vector<std::string>{"demo", "zhaoht", "zhengxm", "linfang"}));
        w.SavePng(approvers, "approvers");

        // 赵海涛 goes, after the question.
        ExpectIdle(w, list);
        const GridRow row = w.Rows(list)[RowOf(w, list, "zhaoht")];
        w.ClickAt(row.cells.back().Centre());
        w.MarkCalls();
        w.Click("删除", approvers);
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/deleteApproveAuth");
        EXPECT_NE(removed.json.find(R"("id":"6002")"), std::string::npos) << removed.json;
        w.ExpectGone("zhaoht", approvers);
        EXPECT_EQ(ApproverNames(w.Service().RecordStore(), "7", "expense"),
                  (std::vector<std::string>{"demo", "zhengxm", "linfang"}));
        w.Click("×", approvers);
        w.ExpectGone("审批权限设置");
    });
}

} // namespace approver_settings_walk
