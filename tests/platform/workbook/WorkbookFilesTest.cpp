// The workbook files that scripts/gen-workbook-fixtures writes with the spreadsheet libraries
// of the distribution: the texts a spreadsheet program shows for their cells, their active
// sheet and used range, and the refusal of damaged, protected and bomb files. python3-xlrd reads
// the same values from every file we read.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/workbook/WorkbookAutomation.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/WorkbookFixtures.h"
#include "tests/support/SpreadsheetPeer.h"

using fixtures::Utf8;
using platform::WorkbookError;
using platform::WorkbookModel;

namespace workbook_files_test
{

// One line of expected.tsv, kept as text. `what` says how to read the rest: "cell" compares the
// text at `cell`, "active" and "used" compare the active sheet's name and range, and "refused" has
// the name of an error in `value`. Only "cell" lines use the `cell` field.
struct Expectation {
    std::string file;
    std::string what;
    std::string cell;
    std::string value;
};

std::string FixturePath(const std::string& name)
{
    return std::string(TAVO_WORKBOOK_FIXTURES) + "/" + name;
}

// Gives the lines in file order. If the file can't be opened the result is empty and no error is
// raised, so a test that loops over it needs a count to prove that it checked something.
std::vector<Expectation> Expectations()
{
    std::vector<Expectation> out;
    std::ifstream in(FixturePath("expected.tsv"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Expectation e;
        std::istringstream fields(line);
        std::getline(fields, e.file, '\t');
        std::getline(fields, e.what, '\t');
        std::getline(fields, e.cell, '\t');
        // The last field is read to the end of the line, not to a tab, so a value may contain tabs
        // itself.
        std::getline(fields, e.value);
        out.push_back(e);
    }
    return out;
}

// "B3" as row 2, column 1.
std::pair<int, int> CellAt(const std::string& a1)
{
    // The letters are read as digits from 1 to 26, and one is taken off at the end. For AB12 the
    // column goes 1, then 1 * 26 + 2 = 28, giving column 27 and row 11. Only capitals count as
    // letters, and std::stoi throws if no number follows them.
    int column = 0;
    size_t i = 0;
    for (; i < a1.size() && a1[i] >= 'A' && a1[i] <= 'Z'; ++i)
        column = column * 26 + (a1[i] - 'A' + 1);
    return {std::stoi(a1.substr(i)) - 1, column - 1};
}

// Writes the sheet's zero-based bounds as a range: rows 1 to 4 and columns 1 to 3 give B2:D5. A
// column becomes a single letter, so this holds only for used ranges that end at column Z or
// before.
std::string RangeOf(const platform::WorkbookSheet& sheet)
{
    auto name = [](int row, int column) {
        return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
    };
    return name(sheet.firstRow, sheet.firstColumn) + ":" + name(sheet.lastRow, sheet.lastColumn);
}

// A name not in the table gives None, which the test of refused files rejects, so a misspelt name
// in expected.tsv can't pass unnoticed.
WorkbookError ErrorNamed(const std::string& name)
{
    static const std::map<std::string, WorkbookError> names = {
        {"Damaged", WorkbookError::Damaged},     {"Encrypted", WorkbookError::Encrypted},
        {"OverLimit", WorkbookError::OverLimit}, {"NotWorkbook", WorkbookError::NotWorkbook},
        {"OldFormat", WorkbookError::OldFormat}, {"TooLarge", WorkbookError::TooLarge},
    };
    const auto found = names.find(name);
    return found != names.end() ? found->second : WorkbookError::None;
}

TEST(WorkbookFiles, EveryExpectedCellShowsItsSpreadsheetText)
{
    const std::vector<Expectation> all = Expectations();
    // Without this, a missing expected.tsv would leave the loop with nothing to do and the test
    // would pass.
    ASSERT_GT(all.size(), 60u) << "expected.tsv is missing or short";
    // Keeps each workbook open under its file name, so a file with many expected cells is loaded
    // once.
    std::map<std::string, CWorkbook> books;
    for (const Expectation& e : all) {
        if (e.what != "cell")
            continue;
        auto found = books.find(e.file);
        if (found == books.end())
            found = books.emplace(e.file, CWorkbooks().Add(FixturePath(e.file).c_str())).first;
        ASSERT_TRUE(found->second.IsOpen()) << e.file;
        const auto [row, column] = CellAt(e.cell);
        // CellAt counts from 0 and GetItem from 1, hence the two additions. The lookup goes
        // through the active sheet, so expected cells can only be on that one.
        const CRange cell = found->second.GetActiveSheet().GetCells().GetItem(row + 1, column + 1);
        EXPECT_EQ(Utf8(cell.GetText()), e.value) << e.file << " " << e.cell;
    }
}

TEST(WorkbookFiles, ActiveSheetsAndUsedRangesAreTheFilesOwn)
{
    size_t checked = 0;
    for (const Expectation& e : Expectations()) {
        if (e.what != "active" && e.what != "used")
            continue;
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbookFile(FixturePath(e.file).c_str(), model), WorkbookError::None)
            << e.file;
        // A negative index becomes a huge number in the cast and fails here as well, before it is
        // used on the vector.
        ASSERT_LT(static_cast<size_t>(model.activeSheet), model.sheets.size());
        const platform::WorkbookSheet& active = model.sheets[static_cast<size_t>(model.activeSheet)];
        if (e.what == "active")
            EXPECT_EQ(Utf8(active.name), e.value) << e.file;
        else
            EXPECT_EQ(RangeOf(active), e.value) << e.file;
        ++checked;
    }
    // Counts the lines actually compared, so that expected.tsv can't lose them without a failure.
    EXPECT_GE(checked, 5u);
}

TEST(WorkbookFiles, DamagedProtectedAndBombFilesAreRefusedWithTheirReason)
{
    size_t checked = 0;
    for (const Expectation& e : Expectations()) {
        if (e.what != "refused")
            continue;
        const WorkbookError want = ErrorNamed(e.value);
        ASSERT_NE(want, WorkbookError::None) << e.value;
        WorkbookModel model;
        EXPECT_EQ(platform::LoadWorkbookFile(FixturePath(e.file).c_str(), model), want) << e.file;
        // A refusal must not leave sheets that were read before the trouble was found.
        EXPECT_TRUE(model.sheets.empty()) << e.file;
        // The same file goes through the automation classes too, which show a refusal only as a
        // book that is not open and has no sheets.
        const CWorkbook book = CWorkbooks().Add(FixturePath(e.file).c_str());
        EXPECT_FALSE(book.IsOpen());
        EXPECT_EQ(book.GetSheetCount(), 0) << e.file;
        ++checked;
    }
    // The count is exact: a refused file added to or taken from expected.tsv needs a change here.
    EXPECT_EQ(checked, 4u);
}

TEST(WorkbookFiles, XlrdReadsTheSameValuesFromEveryFileWeRead)
{
    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    std::map<std::string, bool> files;
    for (const Expectation& e : Expectations())
        files[e.file] = files[e.file] || e.what == "refused";
    for (const auto& [file, refused] : files) {
        if (refused)
            continue;
        const std::string path = FixturePath(file);
        std::vector<PeerSheet> peer;
        std::string error;
        ASSERT_TRUE(ReadXlsWithPeer(python, path, peer, error)) << file << ": " << error;
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbookFile(path.c_str(), model), WorkbookError::None) << file;
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(peer.size(), model.sheets.size()) << file;
        for (size_t s = 0; s < peer.size(); ++s) {
            EXPECT_EQ(peer[s].name, Utf8(model.sheets[s].name)) << file;
            // Counts our cells that have something to show, leaving out blank ones and empty
            // texts. The loop further down walks only the peer's cells, so this count is what
            // catches a cell that our reader alone reports.
            size_t valued = 0;
            for (const auto& [key, cell] : model.sheets[s].cells)
                valued += cell.kind != platform::WorkbookCell::Blank &&
                                  !(cell.kind == platform::WorkbookCell::Text && model.TextOf(cell).empty())
                              ? 1
                              : 0;
            EXPECT_EQ(peer[s].cells.size(), valued) << file << " sheet " << s;
            for (const auto& [at, value] : peer[s].cells) {
                const platform::WorkbookCell* ours = model.sheets[s].Find(at.first, at.second);
                ASSERT_NE(ours, nullptr) << file << " " << at.first << "," << at.second;
                // Any kind other than "text" is compared as a number: the peer's digits are parsed
                // back, and EXPECT_DOUBLE_EQ allows for a difference in the last few bits.
                if (value.first == "text")
                    EXPECT_EQ(Utf8(model.TextOf(*ours)), value.second)
                        << file << " " << at.first << "," << at.second;
                else
                    EXPECT_DOUBLE_EQ(ours->number, std::stod(value.second))
                        << file << " " << at.first << "," << at.second;
            }
        }
    }
}

} // namespace workbook_files_test
