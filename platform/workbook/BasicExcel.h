#pragma once
// The workbook kit: builds an .xls workbook (BIFF8 records in a compound file) in memory and
// saves it in one go. Sheet names and cell texts are Unicode (UTF-16).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/BasicExcelWorksheet.h"

namespace YExcel
{

class BasicExcel
{
  public:
    BasicExcel();
    ~BasicExcel();
    BasicExcel(const BasicExcel&) = delete;
    BasicExcel& operator=(const BasicExcel&) = delete;

    // Starts a new workbook of that many empty sheets, named "Sheet1", "Sheet2", ...
    void New(int sheets);
    [[nodiscard]] int GetTotalWorkSheets() const { return static_cast<int>(m_sheets.size()); }
    // The sheet of that name, else null.
    [[nodiscard]] BasicExcelWorksheet* GetWorksheet(std::u16string_view name);
    // The sheet at that place (from 0), else null.
    [[nodiscard]] BasicExcelWorksheet* GetWorksheet(int index);
    // False when no sheet has the old name, or the new name is not a valid, unused sheet name
    // (1 to 31 characters, none of : \ / ? * [ ]).
    [[nodiscard]] bool RenameWorksheet(std::u16string_view from, std::u16string_view to);
    // The workbook as the bytes of an .xls file.
    [[nodiscard]] std::vector<BYTE> Serialize() const;
    // Writes the file (path in the program's code page); false, with no file left behind, when it
    // could not be written whole.
    [[nodiscard]] bool SaveAs(const char* path) const;

  private:
    std::vector<std::unique_ptr<BasicExcelWorksheet>> m_sheets;
};

} // namespace YExcel
