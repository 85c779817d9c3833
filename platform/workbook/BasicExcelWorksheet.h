#pragma once
// One sheet of a workbook: a name and the cells set so far, addressed by row and column from 0
// within the limits of the .xls format (65,536 rows, 256 columns).

#include <map>
#include <string>
#include <utility>

#include "platform/workbook/BasicExcelCell.h"

namespace YExcel
{

class BasicExcelWorksheet
{
  public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    explicit BasicExcelWorksheet(std::u16string name) : m_name(std::move(name)) {}

    // The cell, made empty on first use; null outside the format's limits.
    [[nodiscard]] BasicExcelCell* Cell(int row, int column);
    // The cell when it was set, else null.
    [[nodiscard]] const BasicExcelCell* FindCell(int row, int column) const;

    [[nodiscard]] const std::u16string& GetName() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }
    // Cells in row order, then column order, as the file stores them.
    [[nodiscard]] const std::map<std::pair<int, int>, BasicExcelCell>& Cells() const { return m_cells; }

  private:
    std::u16string m_name;
    std::map<std::pair<int, int>, BasicExcelCell> m_cells;
};

} // namespace YExcel
