// EXCEL导入 on 车辆管理: the sample vehicle template chosen, a workbook of vehicles read (an
// empty row skipped) and sent, and listed by 查询; a sheet with a vehicle without its plate sends
// nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_vehicle_walk
{

std::string WriteVehicles(const Walkthrough& w, const char* name,
                          const std::vector<std::vector<std::u16string>>& rows)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
    const std::string path = w.Folder().File(name);
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}

// Shows: 车辆管理 → EXCEL导入 reads vehicles from a sheet and sends them; 查询 lists them
TEST(ExcelVehicleWalk, VehiclesAreReadFromASheetSentAndListed)
{
    Walkthrough walk(1600, 900);
    const std::string good = WriteVehicles(walk, "vehicles.xls",
                                           {{u"车牌", u"车型", u"载重"},
                                            {u"浙A6T351", u"厢式货车", u"9.6"},
                                            {},
                                            {u"浙A8K702", u"平板车", u"17.5"}});
    const std::string bad = WriteVehicles(walk, "vehicles-bad.xls",
                                          {{u"车牌", u"车型"}, {u"浙A6T351", u"厢式货车"}, {u"", u"平板车"}});
    walk.Run([&](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "车辆管理");
        w.Expect("EXCEL导入");

        // The good sheet: the two vehicles read, the empty row between them skipped, and sent.
        w.Click("EXCEL导入");
        HWND chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({good});
        w.DoubleClick("车辆导入模板", chooser);
        HWND dialog = w.ExpectWindow("车辆信息导入");
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-vehicle-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertVehicle");
        EXPECT_NE(sent.json.find(platform::GbkToUtf8String(R"("vehicle_number":"浙A6T351")")),
                  std::string::npos)
            << sent.json;
        EXPECT_NE(sent.json.find(platform::GbkToUtf8String(R"("vehicle_number":"浙A8K702")")),
                  std::string::npos)
            << sent.json;
        EXPECT_NE(sent.json.find(R"("max_weight":17.5)"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");

        // 查询 lists the imported vehicles with the register's own.
        w.MarkCalls();
        w.Click("查询");
        (void)w.ExpectCall("/api/queryVehicle");
        const HWND listed = w.Grid("浙A8K702");
        ASSERT_NE(listed, nullptr);
        w.ExpectInRow(listed, w.RowShowing(listed, "浙A8K702"), "平板车");
        EXPECT_NE(w.Grid("浙A6T351"), nullptr);
        w.SavePng(w.Root(listed), "excel-vehicle-listed");

        // A vehicle without its plate: the message, and nothing to send.
        const size_t sentBefore = w.Service().CallsTo("/api/insertVehicle").size();
        w.Click("EXCEL导入");
        chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({bad});
        w.DoubleClick("车辆导入模板", chooser);
        dialog = w.ExpectWindow("车辆信息导入");
        w.Expect("【车牌】不能为空，请把为空的填写后再导入！");
        w.Click("确定");
        w.SavePng(dialog, "excel-vehicle-refused");
        EXPECT_EQ(w.Service().CallsTo("/api/insertVehicle").size(), sentBefore) << "nothing is sent";
    });
}

} // namespace excel_vehicle_walk
