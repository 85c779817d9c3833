#include "Tavo/excel/SheetWriter.h"

#include "platform/BasicExcel.h"
#include "platform/CodePage.h"

CSheetWriter::CSheetWriter(const char* sheetName) : m_book(std::make_unique<YExcel::BasicExcel>())
{
    m_book->New(1);
    const std::u16string name = platform::GbkToUtf16String(sheetName ? sheetName : "");
    if (m_book->RenameWorksheet(u"Sheet1", name))
        m_sheet = m_book->GetWorksheet(name);
}

CSheetWriter::~CSheetWriter() = default;

void CSheetWriter::SetGbkText(int row, int column, std::string_view gbk)
{
    if (YExcel::BasicExcelCell* cell = m_sheet ? m_sheet->Cell(row, column) : nullptr)
        cell->SetWString(platform::GbkToUtf16String(gbk));
    else
        m_lostCell = true;
}

void CSheetWriter::SetUtf8Text(int row, int column, std::string_view utf8)
{
    if (YExcel::BasicExcelCell* cell = m_sheet ? m_sheet->Cell(row, column) : nullptr)
        cell->SetWString(platform::Utf8ToUtf16String(utf8));
    else
        m_lostCell = true;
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
