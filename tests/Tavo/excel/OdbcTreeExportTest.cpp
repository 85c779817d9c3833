// The driver's writers of trees: a tree of the service's rows with its title node, the title
// node made from a UI table's captions, one row inserted into an open table, and an import
// template's heading sheet; each read back by python3-xlrd, and each refusal told with no file.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/excel/OdbcExport.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "platform/workbook/Odbc.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

namespace
{

using Cells = std::map<std::pair<int, int>, std::pair<std::string, std::string>>;

// An expected cell in the shape the reader's map holds: the cell's kind first, then its text.
// Whole maps are compared, so a cell of another kind fails even when its characters are right.
std::pair<std::string, std::string> TreeOdbcText(const std::string& gbk)
{
    return {"text", PeerText(gbk)};
}

// A tree as the service sends it (UTF-8), from JSON written in code page 936.
std::unique_ptr<CAPPParamItem> TreeOdbcTree(const std::string& gbkJson)
{
    auto tree = std::make_unique<CAPPParamItem>();
    // The length handed to the parser is that of the converted text. A Chinese character takes two
    // bytes in code page 936 and three in UTF-8, so the length of gbkJson would cut the JSON
    // short. A failed parse is only recorded; the tree is still returned.
    const std::string json = platform::GbkToUtf8String(gbkJson);
    EXPECT_NE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size())), nullptr) << gbkJson;
    return tree;
}

class OdbcTreeExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        // The queued answers and the log of boxes live outside the fixture object, so what an
        // earlier test left there has to go before this one counts its own boxes.
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
    }
    void TearDown() override { platform::test::ClearModalScript(); }

    // Runs the export, answering the one box it may show; the box's text, empty when none.
    template <typename Export> std::string Told(Export run, bool& written)
    {
        // The log is emptied first so that boxes[0] can only be a box of this run, and the answer
        // is queued before run() because the box opens inside it. An export that shows no box
        // leaves the IDOK unused; the clearing afterwards drops it, or it would answer some later
        // box.
        platform::test::ClearMessageBoxLog();
        platform::test::PushModalAnswer(IDOK);
        written = run();
        const auto boxes = platform::test::MessageBoxLog();
        platform::test::ClearModalScript();
        EXPECT_LE(boxes.size(), 1U);
        return boxes.empty() ? std::string() : boxes[0].text;
    }
    // The only sheet of the file, its name in name; empty without the reader.
    Cells ReadBack(const std::string& path, std::string& name)
    {
        const std::string python = FindXlrdPython();
        if (python.empty())
            return {};
        std::vector<PeerSheet> sheets;
        std::string error;
        EXPECT_TRUE(ReadXlsWithPeer(python, platform::NativePath(path.c_str()), sheets, error)) << error;
        if (sheets.size() != 1)
            return {};
        // The name is set only when exactly one sheet was read. Otherwise the caller's string
        // stays as it was and the cells come back empty.
        name = sheets[0].name;
        return sheets[0].cells;
    }
    // googletest makes a new fixture object for each test, so the files of one test do not meet
    // those of another.
    TempDir dir;
};

} // namespace

TEST_F(OdbcTreeExportTest, TheTitleNamesTheColumnsAndEachItemIsARow)
{
    // The key "item" comes twice and both must stay as children of their own, with "other" between
    // them to show that a child is a row by its name and not by its place. The texts carry signs
    // that mean something in SQL: a quote ends a literal and ] ends a bracketed name. 沒慮 lies
    // outside GB2312, in the part of code page 936 where a second byte can equal an ASCII sign.
    const auto tree = TreeOdbcTree(R"({"title": {"a": "单号", "b": "收货人[全称]", "c": "备注"},
        "item": {"a": "HZ001", "b": "上海'华东'", "c": "'); DROP TABLE [sheet1]; --"},
        "other": {"a": "不是行"},
        "item": {"a": "HZ002", "b": "沒慮", "c": ""}})");
    const std::string path = dir.File("行.xls");
    bool written = false;
    EXPECT_EQ(Told([&] { return ExportTreeToXlsOdbc(tree.get(), path.c_str(), "sheet1"); }, written), "");
    ASSERT_TRUE(written);
    std::string name;
    const Cells cells = ReadBack(path, name);
    if (cells.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    EXPECT_EQ(name, "sheet1");
    // Row 0 holds the title's texts and the items follow from row 1. HZ002 has an empty "c", and
    // an empty value leaves no cell, so {2, 2} is absent.
    const Cells expected = {
        {{0, 0}, TreeOdbcText("单号")},       {{0, 1}, TreeOdbcText("收货人[全称]")},
        {{0, 2}, TreeOdbcText("备注")},       {{1, 0}, TreeOdbcText("HZ001")},
        {{1, 1}, TreeOdbcText("上海'华东'")}, {{1, 2}, TreeOdbcText("'); DROP TABLE [sheet1]; --")},
        {{2, 0}, TreeOdbcText("HZ002")},      {{2, 1}, TreeOdbcText("沒慮")}};
    EXPECT_EQ(cells, expected);
}

TEST_F(OdbcTreeExportTest, AnEmptyTreeOrNoDriverIsToldAndWritesNothing)
{
    const std::string path = dir.File("none.xls");
    // Starts as true, so that the check for false rests on what the export returned.
    bool written = true;
    const CAPPParamItem empty;
    EXPECT_EQ(Told([&] { return ExportTreeToXlsOdbc(&empty, path.c_str(), "sheet1"); }, written),
              "没有数据，不能导出!");
    EXPECT_FALSE(written);
    // This tree has a title and a row, so the refusal can only be for the driver and not for
    // missing data.
    const auto tree = TreeOdbcTree(R"({"title": {"a": "单号"}, "item": {"a": "1"}})");
    const auto items = TreeOdbcTree(R"({"item": {"out_name": "单号"}})");
    const std::vector<std::string> noExcel = {"SQL Server"};
    // The seam gets the address of a local vector. The checks up to the reset are EXPECTs, which
    // do not return early, so the reset is reached even when one of them fails.
    platform::test::SetOdbcDrivers(&noExcel);
    EXPECT_EQ(Told([&] { return ExportTreeToXlsOdbc(tree.get(), path.c_str(), "sheet1"); }, written),
              "没有安装Excel!\n请先安装Excel软件才能使用导出功能!");
    EXPECT_FALSE(written);
    EXPECT_EQ(Told([&] { return ExportTemplateHeadingsOdbc(items.get(), path.c_str()); }, written),
              "没有安装Excel!\n请先安装Excel软件才能使用导出功能!");
    EXPECT_FALSE(written);
    platform::test::SetOdbcDrivers(nullptr);
    // The three refused exports share this path, so one look covers them all.
    EXPECT_FALSE(PathFileExists(path.c_str()));
}

TEST_F(OdbcTreeExportTest, TemplateHeadingsBecomeColumnNamesWithoutBlanksCommasOrSemicolons)
{
    const auto items = TreeOdbcTree(R"({"EXP": [{"out_name": "收货 单位"}, {"out_name": "件数,重量;体积"},
        {"out_name": "备注]"}]})");
    CAPPParamItem list;
    list.name = "IMPORT_TEMP_ITEM";
    // The writer gets a flat list whose children each carry an out_name. The values are UTF-8
    // already after the parse and are copied without another conversion.
    for (const auto& item : items->FindChild("EXP")->children) {
        CAPPParamItem* copy = list.AddChild("item", "");
        copy->AddChild("out_name", item->GetChildValue("out_name"));
    }
    const std::string path = dir.File("template.xls");
    bool written = false;
    EXPECT_EQ(Told([&] { return ExportTemplateHeadingsOdbc(&list, path.c_str()); }, written), "");
    ASSERT_TRUE(written);
    std::string name;
    const Cells cells = ReadBack(path, name);
    if (cells.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    EXPECT_EQ(name, "sheet1");
    // Each blank, comma and semicolon turns into one underscore: 件数,重量;体积 becomes 件数_重量_体积. The
    // closing bracket is no such sign and must come through as it is. There is no row under the
    // headings.
    const Cells expected = {{{0, 0}, TreeOdbcText("收货_单位")},
                            {{0, 1}, TreeOdbcText("件数_重量_体积")},
                            {{0, 2}, TreeOdbcText("备注]")}};
    EXPECT_EQ(cells, expected);
}

TEST_F(OdbcTreeExportTest, TheTitleNodeTakesTheCaptionsOfTheUiTablesColumns)
{
    UITableDef* table =
        theTableContainer.RegisterUITable("ui_table_export_probe", "RZ_PROBE", "探针", "", "");
    ASSERT_NE(table, nullptr);
    (void)table->AddColumn("number", "托运单号", "string", 80);
    (void)table->AddColumn("piece", "件数", "int", 40);
    // The row gives the title its fields and their order; the UI table gives only the captions.
    // "unknown" is no column of the table and sits in the middle to show that it still takes its
    // place, with an empty caption, so that the captions after it stay over their own values.
    const auto row = TreeOdbcTree(R"({"number": "HZ001", "unknown": "x", "piece": "3"})");
    const auto destination = TreeOdbcTree(R"({"item": {"number": "HZ001"}})");
    BuildExportTitleNode(destination.get(), row.get(), "ui_table_export_probe");
    ASSERT_EQ(destination->children.size(), 2u);
    const CAPPParamItem& title = *destination->children[0];
    EXPECT_EQ(title.name, "title");
    ASSERT_EQ(title.children.size(), 3u);
    // The captions were registered in code page 936 and the title holds them in UTF-8, like the
    // rest of a tree.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"number", platform::GbkToUtf8String("托运单号")},
        {"unknown", ""},
        {"piece", platform::GbkToUtf8String("件数")}};
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(title.children[i]->name, fields[i].first);
        EXPECT_EQ(title.children[i]->value, fields[i].second);
    }
    // The item was there before the title was built, so the title must have been put in front of
    // it, not appended.
    EXPECT_EQ(destination->children[1]->name, "item");
    // Without the UI table nothing is added.
    const auto untouched = TreeOdbcTree(R"({"item": {"number": "HZ001"}})");
    BuildExportTitleNode(untouched.get(), row.get(), "ui_table_no_such_table");
    EXPECT_EQ(untouched->children.size(), 1u);
}

TEST_F(OdbcTreeExportTest, ARowGoesIntoAnOpenTableAsItsValuesInOrder)
{
    const std::string path = dir.File("row.xls");
    CString connect;
    // CREATE_DB names the workbook to be made and READONLY=FALSE lets it be written. With
    // FIRSTROWHASNAMES=1 the column names are the sheet's first row, which is why the inserted row
    // is read back as row 1.
    connect.Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                   platform::ExcelOdbcDriverName(), path.c_str(), path.c_str());
    CDatabase database;
    CDBException error;
    ASSERT_TRUE(database.OpenEx(connect, CDatabase::noOdbcDialog, &error)) << error.m_strError.GetString();
    ASSERT_TRUE(database.ExecuteSQL("CREATE TABLE [sheet1] ([单号] TEXT, [备注] TEXT)", &error));
    // The keys are not the column names: the values go in by their order alone, the first under 单号
    // and the second under 备注. The quote and the doubled bracket must arrive unchanged.
    const auto row = TreeOdbcTree(R"({"number": "HZ'01", "remark": "a]]b"})");
    EXPECT_TRUE(InsertRowOdbc(database, "sheet1", "[单号], [备注]", row.get(), &error));
    // A row with more values than columns is the driver's to refuse.
    const auto wide = TreeOdbcTree(R"({"a": "1", "b": "2", "c": "3"})");
    EXPECT_FALSE(InsertRowOdbc(database, "sheet1", "[单号], [备注]", wide.get(), &error));
    EXPECT_FALSE(error.m_strError.IsEmpty());
    // The connection is closed before the reader, a program of its own, opens the file.
    ASSERT_TRUE(database.Close(&error));
    std::string name;
    const Cells cells = ReadBack(path, name);
    if (cells.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    // There is no row 2: the refused row of three values left nothing behind.
    const Cells expected = {{{0, 0}, TreeOdbcText("单号")},
                            {{0, 1}, TreeOdbcText("备注")},
                            {{1, 0}, TreeOdbcText("HZ'01")},
                            {{1, 1}, TreeOdbcText("a]]b")}};
    EXPECT_EQ(cells, expected);
}
