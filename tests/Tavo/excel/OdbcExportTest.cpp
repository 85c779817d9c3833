// The grid through the spreadsheet ODBC driver: the driver search, a realistic grid (Chinese
// texts, quotes, "]" in captions, characters whose second byte is "]") read back cell by cell by
// python3-xlrd, and every way it can fail: no rows, no driver, a driver that refuses the table
// or a row part-way; each tells the user and leaves no file.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/ControlsContext.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/OdbcExport.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/Files.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "platform/workbook/Odbc.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

namespace
{

using OdbcPeerCell = std::pair<std::string, std::string>;

OdbcPeerCell OdbcText(const std::string& gbk)
{
    return {"text", PeerText(gbk)};
}

class OdbcDriverList
{
  public:
    explicit OdbcDriverList(const std::vector<std::string>& names) { platform::test::SetOdbcDrivers(&names); }
    ~OdbcDriverList() { platform::test::SetOdbcDrivers(nullptr); }
    OdbcDriverList(const OdbcDriverList&) = delete;
    OdbcDriverList& operator=(const OdbcDriverList&) = delete;
};

class OdbcExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 400), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_VISIBLE, CRect(0, 0, 780, 380), &parent, 1001));
        grid.SetCheckFirstColumn(1);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (grid.m_hWnd != nullptr)
            grid.DestroyWindow();
        if (parent.m_hWnd != nullptr)
            parent.DestroyWindow();
        platform::test::ProcessEvents();
    }

    // The sequence column "序号" and columns with these captions; fmt 0x10 columns total.
    void AddColumns(const std::vector<std::pair<const char*, UINT>>& columns)
    {
        grid.InsertColumn(0, "序号", 0, 0, 0);
        for (const auto& [caption, fmt] : columns) {
            auto item = std::make_unique<CControlItem>();
            item->name = "c" + std::to_string(items.size());
            item->displayname = caption;
            item->db_type = fmt ? "float" : "string";
            item->type = "text";
            item->fmt = fmt;
            const int index = grid.InsertColumn(grid.GetColumnCount(), caption, 0, 0, 0);
            grid.GetColumn(index)->m_item = item.get();
            items.push_back(std::move(item));
        }
    }
    std::vector<int> Fill(const std::vector<std::vector<std::string>>& rows)
    {
        std::vector<int> ids;
        grid.BeginUpdate();
        for (const auto& texts : rows) {
            const int id = grid.InsertItem(-1, nullptr);
            grid.SetItemCheckBox(id, 0, 1);
            for (size_t i = 0; i < texts.size(); ++i)
                grid.SetItemText(id, static_cast<int>(i) + 1, texts[i].c_str());
            ids.push_back(id);
        }
        grid.EndUpdate();
        return ids;
    }
    // Exports, answering the one message box an export may show; returns its text (empty when
    // none showed) and the box's icon in icon.
    std::string Export(const std::string& path, bool& written, UINT* icon = nullptr)
    {
        platform::test::ClearMessageBoxLog();
        platform::test::PushModalAnswer(IDOK);
        written = ExportListToXlsOdbc(&grid, path.c_str(), "sheet1");
        const auto boxes = platform::test::MessageBoxLog();
        platform::test::ClearModalScript();
        EXPECT_LE(boxes.size(), 1U);
        if (boxes.empty())
            return std::string();
        EXPECT_EQ(boxes[0].caption, "提示");
        EXPECT_NE(boxes[0].type & MB_TOPMOST, 0U);
        if (icon != nullptr)
            *icon = boxes[0].type & 0xF0;
        return boxes[0].text;
    }

    CWnd parent;
    CMyListCtrl grid;
    std::vector<std::unique_ptr<CControlItem>> items;
    TempDir dir;
};

} // namespace

TEST(OdbcDriverSearch, TheFirstNameHoldingExcelInThatCaseIsTaken)
{
    struct Case {
        std::vector<std::string> installed;
        const char* found;
    };
    const Case cases[] = {
        {{"SQL Server", "Microsoft Access Driver (*.mdb)", "Excel Files (*.xls)", "Other Excel"},
         "Excel Files (*.xls)"},
        {{"SQL Server", "excel driver", "EXCEL"}, ""}, // only the exact case counts
        {{}, ""},
        {{"My Excel"}, "My Excel"},
    };
    for (const Case& c : cases) {
        OdbcDriverList list(c.installed);
        EXPECT_EQ(FindExcelOdbcDriver(), c.found);
    }
    EXPECT_EQ(FindExcelOdbcDriver(), platform::ExcelOdbcDriverName());
}

TEST_F(OdbcExportTest, ARealisticGridArrivesCellByCellWithItsTotals)
{
    // "沒" and "慮" end in the byte of "]": a byte-wise escape would split them.
    AddColumns({{"收货单位", 0}, {"备注[内部]", 0}, {"单价]]（元）", 0x10}, {"沒慮", 0}, {"重量", 0x10}});
    const std::vector<int> ids = Fill({{"上海华东物流有限公司", "请送'二号'仓, 勿压", "10.00", "沒有", "1.5"},
                                       {"北京\"顺达\"", "'); DROP TABLE [sheet1]; --", "", "", "2.25"},
                                       {"广州]南方[贸易", "a]]b''c", "200.50", "考慮", "0.125"}});
    grid.SetCheck(ids[1], 0, 1); // a checked row narrows nothing here
    grid.m_showTotals = 1;
    const std::string path = dir.File("运单.xls");
    bool written = false;
    EXPECT_EQ(Export(path, written), "");
    ASSERT_TRUE(written);

    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    std::vector<PeerSheet> sheets;
    std::string error;
    ASSERT_TRUE(ReadXlsWithPeer(python, platform::NativePath(path.c_str()), sheets, error)) << error;
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_EQ(sheets[0].name, "sheet1");
    const std::map<std::pair<int, int>, OdbcPeerCell> expected = {
        {{0, 0}, OdbcText("序号")},
        {{0, 1}, OdbcText("收货单位")},
        {{0, 2}, OdbcText("备注[内部]")},
        {{0, 3}, OdbcText("单价]]（元）")},
        {{0, 4}, OdbcText("沒慮")},
        {{0, 5}, OdbcText("重量")},
        {{1, 0}, OdbcText("1")},
        {{1, 1}, OdbcText("上海华东物流有限公司")},
        {{1, 2}, OdbcText("请送'二号'仓, 勿压")},
        {{1, 3}, OdbcText("10.00")},
        {{1, 4}, OdbcText("沒有")},
        {{1, 5}, OdbcText("1.5")},
        {{2, 0}, OdbcText("2")},
        {{2, 1}, OdbcText("北京\"顺达\"")},
        {{2, 2}, OdbcText("'); DROP TABLE [sheet1]; --")},
        {{2, 5}, OdbcText("2.25")},
        {{3, 0}, OdbcText("3")},
        {{3, 1}, OdbcText("广州]南方[贸易")},
        {{3, 2}, OdbcText("a]]b''c")},
        {{3, 3}, OdbcText("200.50")},
        {{3, 4}, OdbcText("考慮")},
        {{3, 5}, OdbcText("0.125")},
        // The totals the grid computes over its rows.
        {{4, 3}, OdbcText(grid.GetColumn(3)->m_total)},
        {{4, 5}, OdbcText(grid.GetColumn(5)->m_total)},
    };
    EXPECT_EQ(grid.GetColumn(5)->m_total, "3.875");
    EXPECT_EQ(sheets[0].cells, expected);
}

TEST_F(OdbcExportTest, WithoutATotalsBarOnlyTheRowsFollowTheCaptions)
{
    AddColumns({{"甲", 0}, {"乙", 0x10}});
    Fill({{"a", "1"}, {"b", "2"}});
    const std::string path = dir.File("plain.xls");
    bool written = false;
    EXPECT_EQ(Export(path, written), "");
    ASSERT_TRUE(written);
    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    std::vector<PeerSheet> sheets;
    std::string error;
    ASSERT_TRUE(ReadXlsWithPeer(python, path, sheets, error)) << error;
    ASSERT_EQ(sheets.size(), 1U);
    int lastRow = 0;
    for (const auto& [at, cell] : sheets[0].cells)
        lastRow = std::max(lastRow, at.first);
    EXPECT_EQ(lastRow, 2);
    EXPECT_EQ(sheets[0].cells.size(), 9U);
}

TEST_F(OdbcExportTest, NoRowsAndNoDriverAreToldAndWriteNothing)
{
    AddColumns({{"甲", 0}});
    const std::string path = dir.File("nothing.xls");
    bool written = true;
    UINT icon = 0;
    EXPECT_EQ(Export(path, written, &icon), "没有数据，不能导出!");
    EXPECT_FALSE(written);
    EXPECT_EQ(icon, MB_ICONWARNING);
    EXPECT_FALSE(PathFileExists(path.c_str()));

    Fill({{"x"}});
    for (const std::vector<std::string>& installed :
         {std::vector<std::string>{}, std::vector<std::string>{"SQL Server", "excel (lower case)"}}) {
        OdbcDriverList list(installed);
        written = true;
        EXPECT_EQ(Export(path, written, &icon), "没有安装Excel!\n请先安装Excel软件才能使用导出功能!");
        EXPECT_FALSE(written);
        EXPECT_EQ(icon, MB_ICONERROR);
        EXPECT_FALSE(PathFileExists(path.c_str()));
    }
}

TEST_F(OdbcExportTest, ARefusalAtAnyStepShowsTheDriversWordsAndLeavesNoFile)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, UINT>> columns;
        std::vector<std::vector<std::string>> rows;
        std::string path;
        const char* said; // part of the driver's message
    };
    const std::string tooLong(40000, 'x');
    const Case cases[] = {
        {"two columns with one caption", {{"名称", 0}, {"名称", 0}}, {{"a", "b"}}, "dup.xls", "名称"},
        // Rows 1 and 2 are in the driver's hands when row 3 is refused.
        {"a row part-way", {{"备注", 0}}, {{"a"}, {"b"}, {tooLong}, {"d"}}, "partway.xls", "32767"},
        {"a folder that is not there", {{"甲", 0}}, {{"a"}}, "missing/out.xls", "missing/out.xls"},
        {"a driver the installer names but cannot load", {{"甲", 0}}, {{"a"}}, "other.xls", "Other Excel"},
    };
    for (const Case& c : cases) {
        grid.DeleteAllItems();
        while (grid.GetColumnCount() > 0)
            grid.DeleteColumn(0);
        AddColumns(c.columns);
        Fill(c.rows);
        std::unique_ptr<OdbcDriverList> list;
        if (std::string(c.what).find("cannot load") != std::string::npos)
            list = std::make_unique<OdbcDriverList>(std::vector<std::string>{"Other Excel"});
        const std::string path = dir.File(c.path);
        bool written = true;
        UINT icon = 0;
        const std::string said = Export(path, written, &icon);
        EXPECT_FALSE(written) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(icon, MB_ICONERROR) << c.what;
        EXPECT_FALSE(PathFileExists(path.c_str())) << c.what;
    }
}
