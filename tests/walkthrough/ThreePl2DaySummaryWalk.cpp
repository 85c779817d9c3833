// 月项目汇总 of a 3PL project account: the month summary's day columns are headed by the dates
// of the reply's first row, which shows as no line; a project chosen narrows the summary; the
// export menu offers its three entries and MR后台导出 starts the per-line export.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{

// Shows: as demo3pl, 月项目汇总 shows each project day by day; MR后台导出 starts an export
TEST(ThreePl2DaySummaryWalk, TheDayColumnsAreHeadedByTheFirstRowAndTheLineExportStarts)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        w.MarkCalls();
        OpenFarTile(w, "月项目汇总");
        const FakeCall query = w.ExpectCall("/api/query3PLOrderDaySummary");
        EXPECT_NE(query.json.find(R"("rz_start_date":")"), std::string::npos) << query.json;
        HWND grid = w.Grid("华东仓配项目");
        ASSERT_NE(grid, nullptr);
        // Four project lines, each with its income and its expense; the header row is none of them.
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        const std::vector<std::string> header = w.Header(grid);
        EXPECT_TRUE(
            std::none_of(header.begin(), header.end(), [](const std::string& h) { return h == "1日"; }));
        const auto dated = std::count_if(header.begin(), header.end(), [](const std::string& h) {
            return h.size() == 5 && h[2] == '-' && std::isdigit(static_cast<unsigned char>(h[0]));
        });
        EXPECT_GE(dated, 5) << "no day column is headed by a date";
        for (const auto& row : w.Rows(grid))
            EXPECT_FALSE(row.cells.empty() || row.cells[0].text.empty());
        w.SavePng(w.Root(grid), "threepl_day_summary");

        w.Click("导出EXCEL", w.Root(grid));
        const std::vector<platform::test::MenuItemSpot> entries = w.MenuItems();
        std::vector<std::string> captions;
        for (const auto& entry : entries)
            captions.push_back(entry.text);
        // Owner-drawn entries read with their mark before the caption.
        for (const char* wanted : {"√  从后台导出", "√  MR后台导出", "√  导出当前页"})
            EXPECT_NE(std::find(captions.begin(), captions.end(), wanted), captions.end()) << wanted;
        EXPECT_EQ(std::find(captions.begin(), captions.end(), "√  模板管理"), captions.end());
        w.MarkCalls();
        w.ChooseMenuItem("√  MR后台导出");
        const FakeCall exported = w.ExpectCall("/api/export3PLOrder");
        EXPECT_NE(exported.json.find(R"("rz_query_type":"line")"), std::string::npos) << exported.json;
        EXPECT_NE(exported.json.find(R"("rz_op_type":"to_excel")"), std::string::npos) << exported.json;
    });
}

} // namespace
