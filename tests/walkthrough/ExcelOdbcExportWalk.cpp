// List pages exported to .xls the second way: with the department's setting "export_use_sql" on,
// the sheet goes through the spreadsheet ODBC driver. 前置仓管理's page arrives cell by cell as
// the grid shows it; 油卡管理's grid, which has two columns captioned alike, is refused by the
// driver in its own words; with no such driver installed the user is told so. A refused export
// writes no file and opens nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/core/Session.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/workbook/Odbc.h"
#include "tests/support/SpreadsheetPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace excel_odbc_export_walk
{

std::mutex g_odbcOpenedLock;
std::vector<std::string> g_odbcOpened;

bool NoteOdbcOpened(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_odbcOpenedLock);
    g_odbcOpened.push_back(argv.empty() ? std::string() : argv.back());
    return true;
}

size_t OdbcOpenedCount()
{
    std::lock_guard<std::mutex> lock(g_odbcOpenedLock);
    return g_odbcOpened.size();
}

// What the program asks the desktop to open is noted instead, for one walkthrough.
struct OdbcOpenedFiles {
    OdbcOpenedFiles()
    {
        std::lock_guard<std::mutex> lock(g_odbcOpenedLock);
        g_odbcOpened.clear();
        platform::SetShellLauncher(&NoteOdbcOpened);
    }
    ~OdbcOpenedFiles() { platform::SetShellLauncher(nullptr); }
};

// The department's setting, as the business-rules page keeps it on this machine.
void UseOdbcExport(Walkthrough& w)
{
    ASSERT_TRUE(w.WaitUntil([] {
        const CSession& session = SessionOrDefaults();
        return theLogisticsDB.SetConfigParam(session.companyId, session.departmentId, "config",
                                             "export_use_sql", CString(), CString(), "0", "1");
    }));
}

HWND OpenPage(Walkthrough& w, const char* user, const char* tile, const char* near, size_t rows)
{
    w.LogIn(user);
    UseOdbcExport(w);
    OpenFarTile(w, tile);
    w.Expect(near);
    HWND grid = w.Grid(near);
    w.ExpectRows(grid, rows);
    ExpectIdle(w, grid);
    return grid;
}

void ExportPage(Walkthrough& w, HWND grid, const std::string& path)
{
    platform::test::PushFileAnswer({path});
    w.Click("导出EXCEL", w.Root(grid));
    w.ChooseMenuItem("导出当前页(EXCEL)");
}

// Shows: with export_use_sql on, 导出EXCEL writes the page cell by cell through the spreadsheet driver
TEST(ExcelOdbcExportWalk, ThePageArrivesCellByCellThroughTheDriver)
{
    UseWalkScreen(1600, 1000);
    OdbcOpenedFiles opened;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "storekeeper", "前置仓管理", "QZ001", 4);
        const std::vector<std::string> header = w.Header(grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        const std::string path = w.Folder().File("前置仓-odbc.xls");
        ExportPage(w, grid, path);
        ASSERT_TRUE(w.WaitUntil([] { return OdbcOpenedCount() > 0; }, 20000))
            << "the workbook was not opened";
        w.SavePng(w.Root(grid), "odbc-export-page");

        const std::string python = FindXlrdPython();
        if (python.empty())
            GTEST_SKIP()
                << "python3-xlrd is not installed (scripts/setup installs it); the workbook is not read";
        std::vector<PeerSheet> sheets;
        std::string error;
        ASSERT_TRUE(ReadXlsWithPeer(python, platform::NativePath(path.c_str()), sheets, error)) << error;
        ASSERT_EQ(sheets.size(), 1U);
        EXPECT_EQ(sheets[0].name, "sheet1");
        const auto cellText = [&](int row, int column) {
            const auto at = sheets[0].cells.find({row, column});
            return at == sheets[0].cells.end() ? std::string() : at->second.second;
        };
        EXPECT_EQ(cellText(0, 0), PeerText("序号"));
        // Every caption the grid shows heads a column of the sheet.
        std::vector<std::string> captions;
        for (int c = 0; !cellText(0, c).empty(); ++c)
            captions.push_back(cellText(0, c));
        for (const std::string& shown : header) {
            if (!shown.empty()) {
                EXPECT_NE(std::find(captions.begin(), captions.end(), PeerText(shown)), captions.end())
                    << shown;
            }
        }
        // Each shown row's texts are in its sheet row, in the grid's order, and nothing follows.
        ASSERT_GE(rows.size(), 4U);
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<std::string> line;
            for (int c = 0; c < static_cast<int>(captions.size()); ++c)
                line.push_back(cellText(static_cast<int>(r) + 1, c));
            EXPECT_EQ(line[0], std::to_string(r + 1));
            for (const Spot& cell : rows[r].cells) {
                if (!cell.text.empty() && cell.text != std::to_string(r + 1)) {
                    EXPECT_NE(std::find(line.begin(), line.end(), PeerText(cell.text)), line.end())
                        << cell.text;
                }
            }
        }
        EXPECT_TRUE(cellText(static_cast<int>(rows.size()) + 1, 0).empty());
    });
}

// Shows: export through the driver: a grid the driver refuses shows its words and leaves no file
TEST(ExcelOdbcExportWalk, AGridTheDriverRefusesShowsItsWordsAndLeavesNoFile)
{
    UseWalkScreen(1600, 1000);
    OdbcOpenedFiles opened;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        // Two of the rate list's columns are captioned 费用类型 (the fee's kind and its class); a
        // sheet's heading row cannot say which is which, so the driver refuses the table.
        HWND grid = OpenPage(w, "storekeeper", "仓储费率管理", "FL5001", 40);
        const std::string path = w.Folder().File("rates-odbc.xls");
        ExportPage(w, grid, path);
        const std::string refusal = "[Tavo][Excel 驱动程序] 字段 '费用类型' 在定义中出现了不止一次";
        HWND box = w.ExpectBox(refusal);
        w.SavePng(box, "odbc-export-refused");
        w.Click("确定", box);
        w.ExpectGone(refusal);
        EXPECT_FALSE(PathFileExists(path.c_str()));
        EXPECT_EQ(OdbcOpenedCount(), 0U);
    });
}

// Shows: export through the driver without one installed says so and writes no file
TEST(ExcelOdbcExportWalk, WithoutTheDriverTheUserIsToldAndNoFileIsWritten)
{
    UseWalkScreen(1600, 1000);
    OdbcOpenedFiles opened;
    const std::vector<std::string> installed = {"SQL Server", "excel (lower case)"};
    platform::test::SetOdbcDrivers(&installed);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "storekeeper", "前置仓管理", "QZ001", 4);
        const std::string path = w.Folder().File("no-driver.xls");
        ExportPage(w, grid, path);
        HWND box = w.ExpectBox("没有安装Excel!\n请先安装Excel软件才能使用导出功能!");
        w.SavePng(box, "odbc-export-no-driver");
        w.Click("确定", box);
        w.ExpectGone("没有安装Excel!\n请先安装Excel软件才能使用导出功能!");
        EXPECT_FALSE(PathFileExists(path.c_str()));
        EXPECT_EQ(OdbcOpenedCount(), 0U);
    });
    platform::test::SetOdbcDrivers(nullptr);
}

} // namespace excel_odbc_export_walk
