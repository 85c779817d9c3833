#pragma once
// The in-process spreadsheet driver behind CDatabase: it keeps the tables a connection creates
// and the rows inserted into them, and writes them as one .xls workbook when the connection
// closes, a sheet per table with the column names in row 0 and every value a text cell.

#include <string>
#include <string_view>
#include <vector>

namespace platform
{

// Why the driver refused something: an SQL state and a message (UTF-8).
struct OdbcRefusal {
    std::string state;
    std::string message;
};

class COdbcExcelDriver
{
  public:
    // The workbook's path (code page 936); a read-only connection refuses every statement.
    COdbcExcelDriver(std::string path, bool readOnly, bool namesInFirstRow);

    // Runs one statement (code page 936); false with the refusal.
    [[nodiscard]] bool Execute(std::string_view sql, OdbcRefusal& refusal);
    // Writes the workbook (when no table was created, the file made at connection goes again);
    // false when it could not be written whole, and then no file is left.
    [[nodiscard]] bool Write(OdbcRefusal& refusal) const;

  private:
    struct Table {
        std::u16string name;
        std::vector<std::u16string> columns;
        std::vector<std::vector<std::u16string>> rows;
    };
    [[nodiscard]] Table* FindTable(std::u16string_view name);

    std::string m_path;
    bool m_readOnly;
    bool m_namesInFirstRow;
    std::vector<Table> m_tables;
};

} // namespace platform
