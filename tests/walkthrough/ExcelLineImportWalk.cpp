// EXCEL导入 on 线路管理 with a user's .xlsx: the sample line template chosen, the rows of one code
// read as one line with a region each, in sheet order, and sent, and the lines listed once the
// page is asked again; a row without its region type stops the import with its message and sends
// nothing.

#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace excel_line_import_walk
{

// Shows: 线路管理 → EXCEL导入 reads lines with their regions from an .xlsx, sends them and lists them after 查询
TEST(ExcelLineImportWalk, LinesAreReadFromAnXlsxWithTheirRegionsAndSent)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    const std::string good = WriteWalkFile(walk, "lines.xlsx",
                                           SampleXlsxOf({{"线路编码", "线路名称", "区域类型", "省", "市"},
                                                         {"XL101", "杭甬快线", "市", "浙江", "宁波"},
                                                         {"XL102", "杭沪快线", "市", "上海", "上海"},
                                                         {"XL101", "杭甬快线", "市", "浙江", "绍兴"}}));
    const std::string bad = WriteWalkFile(
        walk, "lines-bad.xlsx",
        SampleXlsxOf(
            {{"线路编码", "线路名称", "区域类型"}, {"XL101", "杭甬快线", "市"}, {"XL103", "杭温快线", ""}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenMasterTile(w, "线路管理");
        HWND grid = w.Grid("XL001");
        ASSERT_NE(grid, nullptr);

        w.Click("EXCEL导入", w.Root(grid));
        HWND chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({good});
        w.DoubleClick("线路导入模板", chooser);
        HWND dialog = w.ExpectWindow("线路导入");
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-line-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertRZLine");
        const std::string json = sent.json;
        const size_t first = json.find(platform::GbkToUtf8String("宁波"));
        const size_t second = json.find(platform::GbkToUtf8String("绍兴"));
        EXPECT_NE(first, std::string::npos) << json;
        EXPECT_NE(second, std::string::npos) << json;
        EXPECT_LT(first, second) << json;
        EXPECT_NE(json.find(R"("number":"XL102")"), std::string::npos) << json;
        // The region type goes as its code.
        EXPECT_NE(json.find(R"("type":"C")"), std::string::npos) << json;
        // One line XL101 with both regions, not two lines of that code.
        EXPECT_EQ(json.find(R"("number":"XL101")", json.find(R"("number":"XL101")") + 1), std::string::npos)
            << json;
        w.Expect("导入成功！");
        w.Click("确定");
        w.Click("×", dialog);
        // Asked again, 线路管理 lists the imported lines among its own.
        w.Click("查询");
        w.ExpectCell(grid, "XL101");
        w.ExpectCell(grid, "杭沪快线");

        // A row without its region type: the message, and nothing sent.
        const size_t before = w.Service().CallsTo("/api/insertRZLine").size();
        w.Click("EXCEL导入", w.Root(grid));
        chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({bad});
        w.DoubleClick("线路导入模板", chooser);
        dialog = w.ExpectWindow("线路导入");
        w.Expect("【区域类型】不能为空，请确认标题栏是否正确后在导入！");
        w.Click("确定");
        w.SavePng(dialog, "excel-line-refused");
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZLine").size(), before) << "nothing is sent";
    });
}

} // namespace excel_line_import_walk
