#pragma once
// One prepared statement with its values bound, handed back to the connection when done.

#include <cstddef>
#include <span>

#include "platform/base/CString.h"

class CSQLite;
class CSqlText;
class CStatementSite;
struct SqlValue;
struct sqlite3_stmt;

class CSqlStatement
{
  public:
    CSqlStatement(CSQLite& db, const CSqlText& sql);
    // The site's statement with the values bound to its parameters in order.
    CSqlStatement(CSQLite& db, CStatementSite& site, std::span<const SqlValue> values);
    ~CSqlStatement();
    CSqlStatement(const CSqlStatement&) = delete;
    CSqlStatement& operator=(const CSqlStatement&) = delete;

    // False when the statement could not be prepared (no connection, bad text, missing table).
    [[nodiscard]] bool IsPrepared() const { return m_stmt != nullptr; }
    // SQLite's message for the connection's last failure.
    [[nodiscard]] const char* ErrorMessage() const;

    // Steps once: true while a row is available.
    [[nodiscard]] bool NextRow();
    // Runs a statement that returns no rows to its end; true on success.
    [[nodiscard]] bool Run();

    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] bool IsNull(int column) const;
    // The column's bytes as stored (text of every type, NUL bytes included).
    [[nodiscard]] CString Text(int column) const;
    // The same cut to at most maxBytes, at the end of a whole character (of code page 936).
    [[nodiscard]] CString Text(int column, size_t maxBytes) const;
    [[nodiscard]] long long Int64(int column) const;
    [[nodiscard]] const char* ColumnName(int column) const;

  private:
    // Binds the values to the acquired statement; on failure hands it back and forgets it.
    void BindAll(std::span<const SqlValue> values);

    CSQLite& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    // A large bound text is freed when the statement is handed back; small values stay until
    // its next run binds over them, which saves clearing every parameter on every run.
    bool m_clearBindings = true;
};
