#pragma once
// ODBC as the program uses it: the installer's list of drivers and a database connection that
// runs statements without a result set. The one driver here is an in-process spreadsheet driver
// that creates an .xls workbook, one table a sheet with the column names in its first row.
// Errors come back as return values with the driver's message, never as exceptions.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

namespace platform
{
class COdbcExcelDriver;
} // namespace platform

// The names of the installed drivers into the buffer, each ended by a NUL, the list ended by
// an empty name; names that do not fit whole are left out. FALSE when there is no buffer.
BOOL SQLGetInstalledDrivers(LPSTR buffer, WORD bufferSize, WORD* bytesOut);

// What a driver said when it refused a connection or a statement (texts in code page 936).
class CDBException
{
  public:
    CString m_strError;             // the driver's message, as shown to the user
    CString m_strStateNativeOrigin; // "State:<sqlstate>,Native:0,Origin:<driver>"
};

class CDatabase
{
  public:
    enum { openExclusive = 0x1, openReadOnly = 0x2, useCursorLib = 0x4, noOdbcDialog = 0x8 };

    CDatabase();
    // Closes the connection (writing what it holds) when still open.
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens from a connection string ("DRIVER={...};...;CREATE_DB=\"path\";DBQ=path"); FALSE
    // with the refusal in error when no installed driver takes it.
    [[nodiscard]] BOOL OpenEx(LPCTSTR connect, DWORD options = 0, CDBException* error = nullptr);
    [[nodiscard]] BOOL IsOpen() const;
    // Runs one statement that returns no rows; FALSE with the driver's refusal in error.
    [[nodiscard]] BOOL ExecuteSQL(LPCTSTR sql, CDBException* error = nullptr);
    // Ends the connection; the driver writes its file now. FALSE with the reason in error when
    // the file could not be written.
    BOOL Close(CDBException* error = nullptr);

  private:
    std::unique_ptr<platform::COdbcExcelDriver> m_driver;
};

namespace platform
{
// The name under which the in-process spreadsheet driver is installed.
[[nodiscard]] const char* ExcelOdbcDriverName();

namespace test
{
// The installer lists these names (code page 936) instead of its own; a connection still needs
// the in-process driver's name among them. None: the drivers installed by default again.
void SetOdbcDrivers(const std::vector<std::string>* names);
} // namespace test
} // namespace platform
