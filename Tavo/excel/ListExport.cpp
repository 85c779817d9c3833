// The grid writers: CSV and one .xls sheet of texts.

#include "Tavo/excel/ListExport.h"

#include "Tavo/controls/ControlsContext.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/SheetWriter.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"

#include <string>
#include <string_view>

namespace
{

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A plain number with a sign in front ("-12.50", "-1,234"): a spreadsheet reads it as a number,
// never as a formula.
bool IsNegativeNumber(std::string_view text)
{
    if (text.size() < 2 || text[0] != '-')
        return false;
    bool digit = false;
    bool point = false;
    for (const char c : text.substr(1)) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c != ',') {
            return false;
        }
    }
    return digit;
}

// Cell texts come from the service, typed by other users; one that starts like a formula would
// be run by the spreadsheet program that opens the file, so it gets a leading apostrophe and
// opens as the text it is.
bool StartsLikeFormula(std::string_view text)
{
    if (text.empty())
        return false;
    const char first = text[0];
    if (first == '=' || first == '+' || first == '@' || first == '\t' || first == '\r')
        return true;
    return first == '-' && !IsNegativeNumber(text);
}

void AppendCsvField(std::string& line, std::string_view text)
{
    if (!line.empty())
        line += ',';
    line += '"';
    if (StartsLikeFormula(text))
        line += '\'';
    for (char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// A money text with the business's money symbol in front; empty texts stay empty.
std::string MoneyText(const ColumnInfo* column, const std::string& text, const CString& symbol)
{
    if (column == nullptr || column->ValueKind() != "money" || text.empty() || symbol.IsEmpty())
        return text;
    return symbol.str() + text;
}

} // namespace

bool ExportListToCsv(CMyListCtrl* grid, const char* path, const char* /*sheetName*/)
{
    if (grid == nullptr || grid->GetItemCount() <= 0)
        return false;
    const int columns = grid->GetColumnCount();
    std::string bytes;
    std::string line;
    for (int c = 0; c < columns; ++c)
        AppendCsvField(line, grid->GetColumn(c)->m_caption);
    bytes += line + "\r\n";
    const int rows = grid->GetItemCount();
    for (int pos = 0; pos < rows; ++pos) {
        const int rowId = grid->GetRowId(pos);
        line.clear();
        for (int c = 0; c < columns; ++c)
            AppendCsvField(line, grid->GetItemText(rowId, c).str());
        bytes += line + "\r\n";
    }
    // The totals line is written even when the grid shows no totals bar.
    line.clear();
    for (int c = 0; c < columns; ++c)
        AppendCsvField(line, grid->GetColumn(c)->m_total);
    bytes += line + "\r\n";
    // UTF-8 behind a byte-order mark: spreadsheet programs read that by default, on Windows
    // and elsewhere, where the program's own code page opens as garbled text.
    const std::string text = std::string(kUtf8ByteOrderMark) + platform::GbkToUtf8String(bytes);
    return WriteWholeFile(path, text.data(), text.size());
}

bool ExportListToXls(CMyListCtrl* grid, const char* path, const char* sheetName, std::string* cutNotice)
{
    if (cutNotice != nullptr)
        cutNotice->clear();
    CSheetWriter sheet(sheetName);
    if (!sheet.HasSheet() || grid == nullptr || grid->GetItemCount() <= 0)
        return false;
    const CString symbol = ControlsContext().GetMoneySymbol();
    const int columns = grid->GetColumnCount();
    for (int c = 0; c < columns; ++c)
        sheet.SetGbkText(0, c, grid->GetColumn(c)->m_caption);
    const int rows = grid->GetItemCount();
    bool checkedOnly = false;
    for (int pos = 0; pos < rows && !checkedOnly; ++pos)
        checkedOnly = grid->GetCheck(grid->GetRowId(pos), 0) != 0;
    int line = 1;
    for (int pos = 0; pos < rows; ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (checkedOnly && grid->GetCheck(rowId, 0) == 0)
            continue;
        for (int c = 0; c < columns; ++c)
            sheet.SetGbkText(line, c,
                             MoneyText(grid->GetColumn(c), grid->GetItemText(rowId, c).str(), symbol));
        ++line;
    }
    if (grid->m_showTotals) {
        for (int c = 0; c < columns; ++c) {
            const ColumnInfo* column = grid->GetColumn(c);
            sheet.SetGbkText(line, c, MoneyText(column, column->m_total, symbol));
        }
    }
    if (!sheet.Save(path))
        return false;
    if (cutNotice != nullptr)
        *cutNotice = sheet.CutCellsNotice();
    return true;
}
