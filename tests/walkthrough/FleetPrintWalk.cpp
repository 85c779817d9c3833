// 维修记录's editor prints a stored repair order as it shows it: 打印 asks the PDF printer where
// the file goes, and the file holds the order's heading, fields, repair item and material.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fleet_print_walk
{

// Shows: a maintenance order opened from 维修记录 prints to a PDF with 打印
TEST(FleetPrintWalk, AStoredMaintenanceOrderIsPrintedToPdfAsShown)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "维修记录");
        w.Expect("WX2612180001");
        HWND grid = w.Grid("WX2612180001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "WX2612180001")].cells[2].Centre());
        HWND editor = w.ExpectWindow("维修单");
        w.Expect("更换机油机滤", editor);
        w.Expect("机油滤清器", editor);
        ASSERT_TRUE(w.Enabled(w.Expect("打印", editor)));
        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("maintenance.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The heading, the mileage, the total, the repair shop, the repair item and the material.
        for (const char* shown :
             {"杭州总部【维修单】", "186520", "320", "更换机油机滤", "机油滤清", "杭州通达汽修"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << text;
        w.Click("退出", editor);
    });
}

} // namespace fleet_print_walk
