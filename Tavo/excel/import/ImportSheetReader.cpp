#include "Tavo/excel/import/ImportSheetReader.h"

#include <algorithm>
#include <cmath>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/WorkbookAutomation.h"
#include "src/params/ParamItem.h"

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// ASCII white space only: the full-width space belongs to the text.
std::string Trim(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The same for a cell's text as the spreadsheet gives it.
std::u16string Trim(const std::u16string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && text[first] < 0x80 && IsBlank(static_cast<char>(text[first])))
        ++first;
    while (last > first && text[last - 1] < 0x80 && IsBlank(static_cast<char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

std::string WithoutLineBreaks(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    return out;
}

// Whether a row under `after` holds a value in a column that feeds a field.
bool HasValuesBelow(const CRange& cells, long after, long rowCount,
                    const std::vector<const ImportColumn*>& mapped)
{
    for (long r = after + 1; r <= rowCount; ++r)
        for (size_t k = 0; k < mapped.size(); ++k)
            if (mapped[k] != nullptr &&
                !Trim(platform::Utf16ToGbkString(cells.GetItem(r, static_cast<long>(k) + 1).GetText()))
                     .empty())
                return true;
    return false;
}

// What the heap gives a block beyond its bytes.
constexpr size_t kBlockOverhead = 16;

size_t TextBytes(const std::string& text)
{
    // Texts that fit in the string itself take no block of their own.
    static const size_t inPlace = std::string().capacity();
    return text.capacity() > inPlace ? text.capacity() + 1 + kBlockOverhead : 0;
}

// What a node of the import tree takes: itself, its texts, its place in its parent's list and
// its children.
size_t NodeBytes(const CAPPParamItem& node)
{
    size_t bytes = sizeof(CAPPParamItem) + kBlockOverhead + sizeof(void*) + TextBytes(node.name) +
                   TextBytes(node.value) + TextBytes(node.type) + TextBytes(node.DisplayText());
    for (const auto& child : node.children)
        bytes += NodeBytes(*child);
    return bytes;
}

// The pause a test set, read by every reader.
ImportSheetReader::RowPause& RowPauseForTests()
{
    static ImportSheetReader::RowPause pause;
    return pause;
}

} // namespace

void ImportSheetReader::SetRowPauseForTests(RowPause pause)
{
    RowPauseForTests() = std::move(pause);
}

ImportSheetReader::ImportSheetReader(const std::vector<ImportColumn>& columns, std::atomic<bool>& stop,
                                     std::atomic<int>& progress, CString& error)
    : m_columns(columns), m_stop(stop), m_progress(progress), m_error(error)
{
}

const ImportColumn* ImportSheetReader::FindColumn(const std::string& heading) const
{
    for (const ImportColumn& column : m_columns)
        if (column.caption.str() == heading)
            return &column;
    return nullptr;
}

bool ImportSheetReader::Skipped(const std::string& value, const ImportReadOptions& options) const
{
    if (value.empty())
        return true;
    for (const std::string& text : options.skippedTexts)
        if (value == text)
            return true;
    return false;
}

bool ImportSheetReader::Read(LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                             const ImportReadOptions& options, const ImportRowRule& rule)
{
    CApplication app;
    const CWorkbook book = app.GetWorkbooks().Add(path);
    tree.Clear();
    tree.name = tableName.str();
    tree.type = "table";
    if (!book.IsOpen()) {
        m_error = "读取Excel文件失败：" +
                  CString(platform::Utf8ToGbkString(platform::WorkbookErrorText(book.GetError())));
        return false;
    }
    const CWorksheet sheet = book.GetActiveSheet();
    const CRange used = sheet.GetUsedRange();
    const long columnCount = used.GetColumns().GetCount();
    const long rowCount = used.GetRows().GetCount();
    const CRange cells = sheet.GetCells();

    // Headings in the program's code page; each maps once to its template column.
    std::vector<std::string> headings;
    int emptyRun = 0;
    for (long k = 1; k <= columnCount; ++k) {
        std::string heading =
            WithoutLineBreaks(Trim(platform::Utf16ToGbkString(cells.GetItem(1, k).GetText())));
        if (heading.empty()) {
            if (++emptyRun > options.emptyHeadingLimit)
                break;
            heading = "rzss" + std::to_string(k);
        } else {
            emptyRun = 0;
        }
        headings.push_back(std::move(heading));
        if (m_stop)
            break;
    }
    std::vector<const ImportColumn*> mapped;
    mapped.reserve(headings.size());
    for (const std::string& heading : headings)
        mapped.push_back(FindColumn(heading));

    m_notice.Empty();
    m_heldBytes = 0;
    m_textBytes = 0;
    // A sheet none of whose headings the template knows is not the sheet the template is for.
    if (rowCount >= 2 &&
        std::none_of(mapped.begin(), mapped.end(), [](const ImportColumn* c) { return c != nullptr; })) {
        m_error = "Excel表格的标题栏与所选模板没有一列相符，请确认选择的模板和工作表后再导入！";
        return false;
    }
    bool ok = true;
    long endedAt = 0; // the sheet row where empty rows ended reading
    bool endedByRule = false;
    int emptyRows = 0;
    if (rowCount >= 2) {
        const double step = 50.0 / static_cast<double>(rowCount);
        double accumulated = 0;
        for (long r = 2; r <= rowCount && !m_stop; ++r) {
            auto* row = new CAPPParamItem();
            row->name = "item";
            // What the row takes, counted as its fields come (a rule may add more than one for a
            // cell), and given back when the row is left out.
            size_t rowBytes = NodeBytes(*row);
            size_t counted = 0;
            const auto countAdded = [&] {
                for (; counted < row->children.size(); ++counted)
                    rowBytes += NodeBytes(*row->children[counted]);
            };
            for (size_t k = 0; k < mapped.size() && !m_stop; ++k, countAdded()) {
                const std::u16string shown = Trim(cells.GetItem(r, static_cast<long>(k) + 1).GetText());
                // The value goes to the service in UTF-8 straight from the sheet's text, so that
                // characters the program's code page lacks arrive as they were written.
                const std::string value = platform::Utf16ToUtf8String(shown);
                const ImportColumn* column = mapped[k];
                if (Skipped(value, options))
                    continue;
                // What the rows hold grows with the cells read, never past a bound: checked
                // before a field is added, with room for the field at its largest.
                m_textBytes += value.size();
                if (m_heldBytes + rowBytes + value.size() + kFieldBytes > kMaxHeldBytes ||
                    m_textBytes > kMaxTextBytes) {
                    m_error = "读取Excel文件失败：" +
                              CString(platform::Utf8ToGbkString(
                                  platform::WorkbookErrorText(platform::WorkbookError::OverLimit)));
                    m_stop = true;
                    ok = false;
                    break;
                }
                if (column == nullptr) {
                    if (options.unmappedCell &&
                        !options.unmappedCell(headings[k], platform::Utf16ToGbkString(shown), value, *row,
                                              static_cast<int>(r - 1))) {
                        m_stop = true;
                        ok = false;
                        break;
                    }
                    continue;
                }
                if (options.cellRule && (!options.ruleColumns || options.ruleColumns(*column))) {
                    const std::string text = platform::Utf16ToGbkString(shown);
                    if (!options.cellRule(*column, headings[k], text, value, *row, static_cast<int>(r - 1))) {
                        m_stop = true;
                        ok = false;
                        break;
                    }
                    continue;
                }
                const std::string field = column->name.str();
                const bool constant = column->IsConstantLookup();
                const bool checkDuplicate = !options.duplicatesOnlyForPlainColumns || !constant;
                if (checkDuplicate && row->FindChild(field) != nullptr)
                    continue;
                if (constant) {
                    const std::string code = m_lookup ? m_lookup(*column, value) : std::string();
                    if (!code.empty())
                        row->AddChild(field, code, "");
                    continue;
                }
                std::string checked = value;
                if (options.checkCells && (!options.checkRow || options.checkRow(*row)) &&
                    !CheckCellValue(*column, checked, static_cast<int>(r - 1), m_error)) {
                    m_stop = true;
                    ok = false;
                    break;
                }
                row->AddChild(field, checked, column->kind.str());
            }
            if (ok && !m_stop && options.emptyRowLimit > 0) {
                if (row->children.empty()) {
                    delete row;
                    if (++emptyRows > options.emptyRowLimit) {
                        endedAt = r;
                        break;
                    }
                    accumulated += step;
                    m_progress = static_cast<int>(std::floor(accumulated));
                    continue;
                }
                if (!options.emptyRowsAnywhere)
                    emptyRows = 0;
            }
            const ImportRowVerdict verdict =
                rule ? rule(*row, static_cast<int>(r - 1)) : ImportRowVerdict::Keep;
            if ((verdict == ImportRowVerdict::Keep && ok) || verdict == ImportRowVerdict::Taken) {
                countAdded();
                m_heldBytes += rowBytes;
            }
            if (verdict == ImportRowVerdict::Keep && ok)
                tree.AppendChild(row);
            else if (verdict != ImportRowVerdict::Taken)
                delete row;
            if (verdict == ImportRowVerdict::Abort) {
                m_stop = true;
                ok = false;
            }
            if (!ok)
                break;
            if (verdict == ImportRowVerdict::End) {
                endedAt = r;
                endedByRule = true;
                break;
            }
            accumulated += step;
            m_progress = static_cast<int>(std::floor(accumulated));
            if (RowPauseForTests())
                RowPauseForTests()(r, m_stop);
        }
    }
    if (endedAt > 0 && ok && !m_stop && endedByRule && HasValuesBelow(cells, endedAt, rowCount, mapped))
        m_notice.Format("读取在Excel表格第%ld行结束（内容不全的行超过%d行），其后的数据没有导入！", endedAt,
                        options.shortRowLimit);
    else if (endedAt > 0 && ok && !m_stop && options.emptyRowsAnywhere &&
             HasValuesBelow(cells, endedAt, rowCount, mapped))
        m_notice.Format("读取在Excel表格第%ld行结束（已有%d行为空），其后的数据没有导入！", endedAt,
                        options.emptyRowLimit + 1);
    else if (endedAt > 0 && ok && !m_stop && HasValuesBelow(cells, endedAt, rowCount, mapped))
        m_notice.Format("读取在Excel表格第%ld行结束（连续%d行为空），其后的数据没有导入！", endedAt,
                        options.emptyRowLimit + 1);
    // Nothing half read: a failed row, an abort or the user's stop empties what came before.
    const bool whole = ok && !m_stop;
    if (!whole)
        tree.Clear();
    return whole;
}
