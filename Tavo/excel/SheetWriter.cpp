/*
 * Collects cells into an in-memory workbook and writes it to disk on Save. Text from either
 * encoding passes through SetText, which cuts what is too long and remembers the cell for
 * CutCellsNotice; numbers go straight to the cell. A cell that cannot be reached sets a flag that
 * makes Save refuse, so callers need not check each write.
 */
#include "Tavo/excel/SheetWriter.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"

namespace
{

// Cells named in the notice; the rest are counted.
constexpr size_t kNamedCutCells = 10;

// "A1" style, as spreadsheet programs show a cell.
std::string CellName(int row, int column)
{
    std::string letters;
    // Letters have no zero digit, hence the n - 1. Column 27 starts with n = 28: 27 % 26 gives B,
    // then n = 1 gives A, so the name is "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

} // namespace

CSheetWriter::CSheetWriter(const char* sheetName) : m_book(std::make_unique<YExcel::BasicExcel>())
{
    m_book->New(1);
    const std::u16string name = platform::GbkToUtf16String(sheetName ? sheetName : "");
    // If the name is refused, m_sheet is not set here, and Save then returns false.
    if (m_book->RenameWorksheet(u"Sheet1", name))
        m_sheet = m_book->GetWorksheet(name);
}

CSheetWriter::CSheetWriter(int sheetCount) : m_book(std::make_unique<YExcel::BasicExcel>())
{
    // No sheet is chosen yet; UseSheet must succeed before the first cell is written.
    m_book->New(sheetCount);
}

bool CSheetWriter::UseSheet(int index, const char* name)
{
    YExcel::BasicExcelWorksheet* sheet = m_book->GetWorksheet(index);
    if (sheet == nullptr)
        return false;
    // A refused name is tolerated: the sheet keeps its old one and is still selected.
    if (name != nullptr && *name != '\0')
        (void)m_book->RenameWorksheet(std::u16string(sheet->GetName()), platform::GbkToUtf16String(name));
    m_sheet = sheet;
    return true;
}

CSheetWriter::~CSheetWriter() = default;

void CSheetWriter::SetText(int row, int column, std::u16string text)
{
    YExcel::BasicExcelCell* cell = m_sheet ? m_sheet->Cell(row, column) : nullptr;
    if (cell == nullptr) {
        // Never reset here, so one lost cell is enough to stop the whole file from being saved.
        m_lostCell = true;
        return;
    }
    if (text.size() > YExcel::BasicExcelCell::kMaxText) {
        size_t keep = YExcel::BasicExcelCell::kMaxText;
        // Half a surrogate pair is no character: the cut goes before the pair.
        if (text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF)
            --keep;
        text.resize(keep);
        m_cutCells.emplace_back(row, column);
    }
    cell->SetWString(text);
}

void CSheetWriter::SetGbkText(int row, int column, std::string_view gbk)
{
    SetText(row, column, platform::GbkToUtf16String(gbk));
}

void CSheetWriter::SetUtf8Text(int row, int column, std::string_view utf8)
{
    SetText(row, column, platform::Utf8ToUtf16String(utf8));
}

std::string CSheetWriter::CutCellsNotice() const
{
    if (m_cutCells.empty())
        return std::string();
    std::string names;
    for (size_t i = 0; i < m_cutCells.size() && i < kNamedCutCells; ++i) {
        if (i > 0)
            names += "、";
        names += CellName(m_cutCells[i].first, m_cutCells[i].second);
    }
    // With 12 cut cells the first ten are named and the number added is 12, the total and not the
    // remaining two.
    if (m_cutCells.size() > kNamedCutCells)
        names += "等 " + std::to_string(m_cutCells.size()) + " 个单元格";
    return "以下单元格的文字超过 " + std::to_string(YExcel::BasicExcelCell::kMaxText) +
           " 个字符，超出部分未导出：" + names;
}

void CSheetWriter::SetNumber(int row, int column, double value)
{
    if (YExcel::BasicExcelCell* cell = m_sheet ? m_sheet->Cell(row, column) : nullptr)
        cell->SetDouble(value);
    else
        m_lostCell = true;
}

void CSheetWriter::SetInteger(int row, int column, INT64 value)
{
    if (YExcel::BasicExcelCell* cell = m_sheet ? m_sheet->Cell(row, column) : nullptr)
        cell->SetInteger(value);
    else
        m_lostCell = true;
}

bool CSheetWriter::Save(const char* path) const
{
    return m_sheet != nullptr && !m_lostCell && m_book->SaveAs(path);
}
