// The writers of sheets from trees and form items, read back cell by cell by python3-xlrd: one
// sheet per part of a tree with its names, row numbers and trimmed numbers; a header node and its
// rows; a blank entry sheet under a form's captions; and the family's log line, whose format
// cannot read past its two texts.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/excel/TreeExport.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

namespace
{

using Cells = std::map<std::pair<int, int>, std::pair<std::string, std::string>>;

// The kind stands beside the text because the writers put numbers into the sheet as text: an
// expected "12.5" is a text cell, not a numeric one.
std::pair<std::string, std::string> SheetText(const std::string& gbk)
{
    return {"text", PeerText(gbk)};
}

// The text goes to the parser as it stands, with no conversion. A caller with Chinese in its JSON
// must pass a u8 literal, cast to const char*; a plain literal would do only for ASCII.
std::unique_ptr<CAPPParamItem> SheetTree(const char* json)
{
    auto tree = std::make_unique<CAPPParamItem>();
    const std::string text = json;
    EXPECT_NE(ParseJsonText(tree.get(), text.c_str(), static_cast<int>(text.size())), nullptr) << json;
    return tree;
}

// Each test writes into its own temporary folder and compares what the reader finds there. The
// export's return value is asserted first, so a failed export is not taken for a missing reader.
class TreeExportTest : public ::testing::Test
{
  protected:
    // The sheets of the file; empty (the test skipped) without the reader.
    std::vector<PeerSheet> ReadBack(const std::string& path)
    {
        std::vector<PeerSheet> sheets;
        const std::string python = FindXlrdPython();
        if (python.empty())
            return sheets;
        std::string error;
        EXPECT_TRUE(ReadXlsWithPeer(python, platform::NativePath(path.c_str()), sheets, error)) << error;
        return sheets;
    }
    // A column is added without a value. Its name finds the field in a row, its caption heads the
    // sheet's column, and its kind tells numbers from plain text.
    static void AddColumn(CControlItem& columns, const char* name, const char* caption, const char* kind)
    {
        (void)columns.AddItem(name, caption, nullptr, kind, "text", 0);
    }
    TempDir dir;
};

} // namespace

TEST_F(TreeExportTest, EachPartOfTheTreeIsASheetWithItsNameRowNumbersAndTrimmedNumbers)
{
    // The order of these calls is the order of the sheet's columns, whatever the order of the
    // fields in a row. The rows below leave some fields out: the first has no "seq" and so gets
    // its row number, while the second keeps the 9 it brings.
    CControlItem columns;
    AddColumn(columns, "seq", "序号", "int");
    AddColumn(columns, "goods_name", "货物名称", "string");
    AddColumn(columns, "weight", "重量", "float");
    AddColumn(columns, "piece", "件数", "int");
    // The parts' texts are the service's (UTF-8); a part without "items" or "sheet_name" is no sheet.
    const auto tree = SheetTree(reinterpret_cast<const char*>(u8R"({
        "first": {"sheet_name": "华东", "items": [
            {"goods_name": "布匹", "weight": "12.500", "piece": "007"},
            {"seq": "9", "goods_name": "纸箱", "weight": "1234567890123456789012345.75", "piece": ""}]},
        "note": {"items": [{"goods_name": "不是表"}]},
        "second": {"sheet_name": "", "items": [{"goods_name": "钢材", "weight": "0.0"}]},
        "third": {"sheet_name": "华东", "items": []}})"));
    const std::string path = dir.File("分区.xls");
    ASSERT_TRUE(ExportTreeToXls(tree.get(), &columns, path.c_str()));
    const std::vector<PeerSheet> sheets = ReadBack(path);
    if (sheets.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    // Four parts give three sheets, since "note" has no sheet_name. "third" has no rows and is a
    // sheet all the same.
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, PeerText("华东"));
    // An empty name falls back to the number of the sheet, not of the part: "second" is the third
    // part of the tree, but "note" was passed over, so it is Sheet2.
    EXPECT_EQ(sheets[1].name, "Sheet2");
    // A name another sheet holds already stays the sheet's own.
    EXPECT_EQ(sheets[2].name, "Sheet3");
    const Cells captions = {{{0, 0}, SheetText("序号")},
                            {{0, 1}, SheetText("货物名称")},
                            {{0, 2}, SheetText("重量")},
                            {{0, 3}, SheetText("件数")}};
    Cells first = captions;
    // The float 12.500 loses its closing zeros and the int 007 its leading ones. The second weight
    // has 28 characters, 25 digits before the point, and only its first 24 characters reach the
    // sheet. The empty piece of that row is not listed because shown() drops empty cells.
    first.insert({{{1, 0}, SheetText("1")},
                  {{1, 1}, SheetText("布匹")},
                  {{1, 2}, SheetText("12.5")},
                  {{1, 3}, SheetText("7")},
                  {{2, 0}, SheetText("9")},
                  {{2, 1}, SheetText("纸箱")},
                  {{2, 2}, SheetText("123456789012345678901234")}});
    Cells second = captions;
    // A zero loses all its zeros: the cell is an empty text.
    second.insert({{{1, 0}, SheetText("1")}, {{1, 1}, SheetText("钢材")}});
    // Empty texts are cells too; what the sheet shows is the rest.
    auto shown = [](Cells cells) {
        // The loop head has no increment because erase() already returns the next position;
        // stepping on from an erased iterator would be undefined. The cells come in by value, so
        // the sheets read back stay whole.
        for (auto it = cells.begin(); it != cells.end();)
            it = it->second.second.empty() ? cells.erase(it) : std::next(it);
        return cells;
    };
    EXPECT_EQ(shown(sheets[0].cells), first);
    EXPECT_EQ(shown(sheets[1].cells), second);
    // The sheet of the part without rows shows its captions and nothing else.
    EXPECT_EQ(shown(sheets[2].cells), captions);
}

TEST_F(TreeExportTest, ATreeWithoutASheetPartWritesNoFile)
{
    CControlItem columns;
    AddColumn(columns, "goods_name", "货物名称", "string");
    // Both keys are here, but on the tree itself. A sheet needs them inside one of its children:
    // "items" has rows but no sheet_name, and "sheet_name" is a mere text.
    const auto tree = SheetTree(R"({"items": [{"goods_name": "x"}], "sheet_name": "s"})");
    const std::string path = dir.File("none.xls");
    EXPECT_FALSE(ExportTreeToXls(tree.get(), &columns, path.c_str()));
    EXPECT_FALSE(PathFileExists(path.c_str()));
}

TEST_F(TreeExportTest, AHeaderNodeGivesTheHeadingsAndEachRowItsValuesInOrder)
{
    CAPPParamItem header;
    // The headings come from the display texts, in UTF-8. The nodes' names are all "h" and their
    // values are empty, so neither could have given the expected row 0.
    for (const char* caption : {"单号", "收货人", "金额"})
        header.AddChild("h", "")->SetDisplayText(platform::GbkToUtf8String(caption));
    // No key of a row matches a header node's name, so a value finds its column by position only.
    const auto rows = SheetTree(reinterpret_cast<const char*>(
        u8R"({"rows": [{"number": "A1", "name": "张三", "amount": "10.50"}, {"number": "A2", "name": "李\"四\"", "amount": "-3"}]})"));
    const std::string path = dir.File("rows.xls");
    ASSERT_TRUE(ExportRowsToXls(&header, rows->FindChild("rows"), path.c_str(), "sheet1"));
    const std::vector<PeerSheet> sheets = ReadBack(path);
    if (sheets.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, "sheet1");
    // No column kinds are given here, so nothing is trimmed: 10.50 keeps its last zero, unlike the
    // float column of a tree's sheet. The quotes are plain characters of the text.
    const Cells expected = {
        {{0, 0}, SheetText("单号")}, {{0, 1}, SheetText("收货人")},   {{0, 2}, SheetText("金额")},
        {{1, 0}, SheetText("A1")},   {{1, 1}, SheetText("张三")},     {{1, 2}, SheetText("10.50")},
        {{2, 0}, SheetText("A2")},   {{2, 1}, SheetText("李\"四\"")}, {{2, 2}, SheetText("-3")}};
    EXPECT_EQ(sheets[0].cells, expected);
}

TEST_F(TreeExportTest, AFormGivesAnEntrySheetOfItsCaptionsAndThreeEmptyRows)
{
    CControlItem form;
    (void)form.AddItem("consignee_name", "收货人", "王五", "string", "edit", 0);
    (void)form.AddItem("piece", "件数", "3", "int", "edit", 0);
    const std::string path = dir.File("entry.xls");
    ASSERT_TRUE(ExportFormItemsSheet(&form, path.c_str(), "录入"));
    const std::vector<PeerSheet> sheets = ReadBack(path);
    if (sheets.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); no independent .xls reader";
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].name, PeerText("录入"));
    Cells expected = {{{0, 0}, SheetText("收货人")}, {{0, 1}, SheetText("件数")}};
    // The values do not travel: the rows under the captions are empty texts.
    for (int row = 1; row <= 3; ++row)
        for (int column = 0; column < 2; ++column)
            expected[{row, column}] = {"text", ""};
    // The empty cells are compared too, without a filter: two captions and six empty texts, in
    // rows 1 to 3, and no cell beyond them.
    EXPECT_EQ(sheets[0].cells, expected);
}

TEST(ExportLogTest, TheLineCarriesBothTextsAndAFormatAskingForMoreIsWrittenAsItStands)
{
    TempDir dir;
    // The setting concerns the opening of the log, so it has to be made before Open.
    theLog.SetRollAtOpen(false);
    ASSERT_EQ(theLog.Open(dir.File("tavo.log").c_str()), 0);
    // Two %s for two texts is the plain case. The next format has four directives, among them %n,
    // which in the printf family writes through a pointer argument. "%d rows" asks for only one
    // argument, but for a number where texts are passed. Neither of these two may be filled in.
    LogExportEntry(1, "export %s to %s", "运单", "/tmp/a.xls");
    LogExportEntry(1, "export %s %s %s %n", "a", "b");
    LogExportEntry(1, "%d rows", "a", "b");
    // %% takes no argument, so this format asks for one text only and the null second one is never
    // needed.
    LogExportEntry(1, "100%% of %s", "运单", nullptr);
    // The log is closed before it is read, so that no line is still held back in a buffer.
    theLog.Close();
    std::ifstream in(dir.File("tavo.log"), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string log = all.str();
    // The bytes of the file are compared with the literal as it stands, so the log must keep the
    // text in the encoding it was given. The search accepts whatever else the line carries around
    // the message.
    EXPECT_NE(log.find("export 运单 to /tmp/a.xls"), std::string::npos) << log;
    EXPECT_NE(log.find("export %s %s %s %n"), std::string::npos) << log;
    EXPECT_NE(log.find("%d rows"), std::string::npos) << log;
    // The doubled percent sign comes out single, which shows that this format was worked through
    // and not written as it stands.
    EXPECT_NE(log.find("100% of 运单"), std::string::npos) << log;
}
