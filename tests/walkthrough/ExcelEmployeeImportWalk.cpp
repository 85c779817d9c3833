// 员工管理 → EXCEL导入: the employee template chosen, a workbook of employees read and sent to the
// employee path as an import, the imported employees listed after 查询; a sheet with a row without
// its name shows the message and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace excel_employee_import_walk
{

HWND OpenEmployeeImport(Walkthrough& w, HWND grid, const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"employee")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("员工导入模板", chooser);
    return w.ExpectWindow("员工信息导入");
}

// Shows: 员工管理 → EXCEL导入 reads employees through the employee template and sends them, 查询 lists them; a nameless row stops the sheet
TEST(ExcelEmployeeImportWalk, EmployeesAreReadAndSentAndARowWithoutItsNameSendsNothing)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    const std::string good = WriteSampleXls(
        walk, "employees.xls",
        {{"姓名", "工号", "手机"}, {"赵海峰", "A1021", "13805711234"}, {"钱晓燕", "A1022", ""}});
    const std::string bad = WriteWalkFile(
        walk, "employees-no-name.xlsx", SampleXlsxOf({{"姓名", "工号"}, {"孙志远", "A1031"}, {"", "A1032"}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "员工管理");
        // The head office's staff, the login's branch.
        w.Expect("郑晓明");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);

        HWND dialog = OpenEmployeeImport(w, grid, good);
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-employees-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertEmployee");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("name"), platform::GbkToUtf8String("赵海峰"));
        EXPECT_EQ(received[0].at("job_number"), "A1021");
        EXPECT_EQ(received[1].at("name"), platform::GbkToUtf8String("钱晓燕"));
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");
        // The imported employees are the head office's staff the list shows next.
        w.MarkCalls();
        w.Click("查询", w.Root(grid));
        (void)w.ExpectCall("/api/queryEmployee");
        w.Expect("赵海峰", grid);
        w.Expect("A1022", grid);
        w.SavePng(w.Root(grid), "excel-employees-listed");

        dialog = OpenEmployeeImport(w, grid, bad);
        w.Expect("【姓名】不能为空，请把为空的填写后再导入！");
        w.Click("确定");
        EXPECT_EQ(w.Service().CallsTo("/api/insertEmployee").size(), 1u) << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u);
    });
}

} // namespace excel_employee_import_walk
