/*
 * Turns SQL statements into tables held in memory and lays them out as the sheets of one workbook.
 * Execute converts a statement to UTF-8, lets ParseOdbcStatement take it apart and finishes its
 * checks before it touches m_tables, so a refused statement changes nothing. Write only reads
 * m_tables, in order of creation, and so has to run after the last statement that should be saved.
 * Both report trouble by filling an OdbcRefusal and returning false.
 */
#include "platform/workbook/OdbcExcelDriver.h"

#include <algorithm>
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/workbook/BasicExcel.h"
#include "platform/workbook/OdbcStatement.h"

namespace
{

// Sheet and column names compare as the spreadsheet program compares them: Latin letters in
// either case are the same.
bool SameOdbcName(std::u16string_view a, std::u16string_view b)
{
    // The loop below indexes b by a's length, so unequal lengths must be ruled out first.
    if (a.size() != b.size())
        return false;
    // Only a to z are folded, by 32: "name" equals "NAME", while accented letters must match
    // exactly.
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// Always returns false, so a caller can fill the refusal and leave in one return statement.
bool Refuse(platform::OdbcRefusal& refusal, const char* state, std::string message)
{
    refusal.state = state;
    refusal.message = std::move(message);
    return false;
}

std::string Utf8Name(std::u16string_view name)
{
    return platform::Utf16ToUtf8String(name);
}

// A sheet can hold the table under this name (length and characters).
bool IsSheetName(const std::u16string& name)
{
    // A throwaway workbook judges the name by its own rename rules. Write calls SetName without
    // looking at a result, so a bad name has to be caught here.
    YExcel::BasicExcel probe;
    probe.New(1);
    return probe.RenameWorksheet(u"Sheet1", name);
}

// One row is held back for the column names; the limit stays the same when the names are not
// written.
constexpr size_t kMaxDataRows = YExcel::BasicExcelWorksheet::kMaxRows - 1;

} // namespace

namespace platform
{

COdbcExcelDriver::COdbcExcelDriver(std::string path, bool readOnly, bool namesInFirstRow)
    : m_path(std::move(path)), m_readOnly(readOnly), m_namesInFirstRow(namesInFirstRow)
{
}

// The pointer goes into m_tables and is good only until the next CREATE TABLE grows that vector.
COdbcExcelDriver::Table* COdbcExcelDriver::FindTable(std::u16string_view name)
{
    for (Table& table : m_tables) {
        if (SameOdbcName(table.name, name))
            return &table;
    }
    return nullptr;
}

bool COdbcExcelDriver::Execute(std::string_view sql, OdbcRefusal& refusal)
{
    OdbcStatement statement;
    std::string reason;
    // The conversion comes before parsing because the second byte of a GBK character can equal
    // "]", which would end a bracketed name too early. In UTF-8 no byte of a longer character
    // looks like ASCII.
    if (!ParseOdbcStatement(GbkToUtf8String(sql), statement, reason))
        return Refuse(refusal, "42000", "语法错误：" + reason);
    if (m_readOnly)
        return Refuse(refusal, "HY000", "工作簿以只读方式打开，不能修改");
    for (const std::u16string& text : statement.values) {
        if (text.size() > YExcel::BasicExcelCell::kMaxText)
            return Refuse(refusal, "22001", "文字超过 32767 个字符，单元格放不下");
    }

    if (statement.kind == OdbcStatement::kCreateTable) {
        if (FindTable(statement.table) != nullptr)
            return Refuse(refusal, "42S01", "表 '" + Utf8Name(statement.table) + "' 已存在");
        if (!IsSheetName(statement.table))
            return Refuse(refusal, "HY000", "'" + Utf8Name(statement.table) + "' 不能作为工作表的名称");
        if (statement.columns.size() > static_cast<size_t>(YExcel::BasicExcelWorksheet::kMaxColumns))
            return Refuse(refusal, "HY000", "列太多，一个工作表最多 256 列");
        for (size_t i = 0; i < statement.columns.size(); ++i) {
            if (statement.columns[i].size() > YExcel::BasicExcelCell::kMaxText)
                return Refuse(refusal, "22001", "列名超过 32767 个字符");
            // Each column is compared only with those before it, which covers each pair once.
            for (size_t j = 0; j < i; ++j) {
                if (SameOdbcName(statement.columns[i], statement.columns[j]))
                    return Refuse(refusal, "42S21",
                                  "字段 '" + Utf8Name(statement.columns[i]) + "' 在定义中出现了不止一次");
            }
        }
        m_tables.push_back(Table{std::move(statement.table), std::move(statement.columns), {}});
        return true;
    }

    Table* table = FindTable(statement.table);
    if (table == nullptr)
        return Refuse(refusal, "42S02", "找不到表 '" + Utf8Name(statement.table) + "'");
    if (table->rows.size() >= kMaxDataRows)
        return Refuse(refusal, "HY000", "工作表 '" + Utf8Name(table->name) + "' 已满");
    // The row is as wide as the table, and columns the statement leaves out stay empty. With
    // columns a, b, c, an insert of ([C], [a]) with ('x', 'y') gives "y", "", "x".
    std::vector<std::u16string> row(table->columns.size());
    std::vector<bool> given(table->columns.size(), false);
    for (size_t i = 0; i < statement.columns.size(); ++i) {
        const auto at =
            std::find_if(table->columns.begin(), table->columns.end(),
                         [&](const std::u16string& c) { return SameOdbcName(c, statement.columns[i]); });
        if (at == table->columns.end())
            return Refuse(refusal, "42S22", "找不到字段 '" + Utf8Name(statement.columns[i]) + "'");
        const size_t index = static_cast<size_t>(at - table->columns.begin());
        // A separate flag is needed because an empty text is a legal value and looks like a column
        // not yet given.
        if (given[index])
            return Refuse(refusal, "42000", "字段 '" + Utf8Name(statement.columns[i]) + "' 给了两次值");
        given[index] = true;
        // Indexing values by the column's position relies on the parser having refused unequal
        // counts.
        row[index] = std::move(statement.values[i]);
    }
    table->rows.push_back(std::move(row));
    return true;
}

bool COdbcExcelDriver::Write(OdbcRefusal& refusal) const
{
    // A connection that made no table leaves no empty file behind.
    if (m_tables.empty()) {
        (void)DeleteFile(m_path.c_str());
        return true;
    }
    YExcel::BasicExcel book;
    book.New(static_cast<int>(m_tables.size()));
    // The sheets are taken before any is renamed, so a table named like a later default sheet
    // ("Sheet2") cannot hide it.
    std::vector<YExcel::BasicExcelWorksheet*> sheets;
    // Default sheets are numbered from 1, so table 0 takes "Sheet1".
    for (size_t i = 0; i < m_tables.size(); ++i)
        sheets.push_back(book.GetWorksheet(u"Sheet" + Utf8ToUtf16String(std::to_string(i + 1))));
    for (size_t i = 0; i < m_tables.size(); ++i) {
        const Table& table = m_tables[i];
        YExcel::BasicExcelWorksheet* sheet = sheets[i];
        sheet->SetName(table.name);
        // With names in the first row the data starts at row 1, without them at row 0.
        int line = 0;
        if (m_namesInFirstRow) {
            for (size_t c = 0; c < table.columns.size(); ++c) {
                // Empty names and values get no cell, but they still keep their column.
                if (!table.columns[c].empty())
                    sheet->Cell(line, static_cast<int>(c))->SetWString(table.columns[c]);
            }
            ++line;
        }
        for (const std::vector<std::u16string>& row : table.rows) {
            for (size_t c = 0; c < row.size(); ++c) {
                if (!row[c].empty())
                    sheet->Cell(line, static_cast<int>(c))->SetWString(row[c]);
            }
            ++line;
        }
    }
    if (!book.SaveAs(m_path.c_str()))
        return Refuse(refusal, "HY000", "无法写入文件 " + GbkToUtf8String(m_path));
    return true;
}

} // namespace platform
