#pragma once
// The program's one connection to its local database file.

#include <string>
#include <unordered_map>
#include <vector>

#include "Tavo/store/StatementSite.h"
#include "platform/base/CString.h"

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement kept by its text; in use while a caller holds it.
struct SQLiteKeptStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
};

// A statement the connection runs for itself: it takes no values and no caller ever holds it, so
// it is prepared once per opening and stepped directly, without being lent and handed back.
struct SQLiteOwnStatement {
    const char* sql = nullptr;
    sqlite3_stmt* stmt = nullptr;
};

// Owns the connection and the prepared statements kept for reuse. Takes no lock of its own:
// the store above it serialises statements.
class CSQLite
{
  public:
    CSQLite();
    ~CSQLite();
    CSQLite(const CSQLite&) = delete;
    CSQLite& operator=(const CSQLite&) = delete;

    // Opens (or creates) the file at a UTF-8 path, closing any open connection first.
    [[nodiscard]] bool Open(const char* utf8Path);
    // Finalizes every kept statement and closes the connection; nothing when closed.
    void Close();
    // Runs statement text (one or more statements) that returns no rows; logs a failure.
    [[nodiscard]] bool Exec(const char* sql);
    [[nodiscard]] bool BeginExclusive();
    [[nodiscard]] bool Commit();
    [[nodiscard]] bool Rollback();
    // A unit inside the open transaction: opened, made part of it, or undone (and closed). All
    // levels share one name: SQLite releases and rolls back to the innermost.
    [[nodiscard]] bool OpenSavepoint() { return ExecOwn(m_savepoint); }
    [[nodiscard]] bool ReleaseSavepoint() { return ExecOwn(m_release); }
    [[nodiscard]] bool RollbackToSavepoint() { return ExecOwn(m_rollbackTo); }
    // Runs the first text; only when it fails, the second, and returns its outcome.
    [[nodiscard]] bool ExecEither(const char* first, const char* second);

    [[nodiscard]] bool IsOpen() const { return m_pDB != nullptr; }
    // True while a transaction is open on the connection.
    [[nodiscard]] bool InTransaction() const;
    // SQLite's message of the last failed open, begin, commit or rollback.
    const CString& GetLastErrorText() const { return m_lastError; }
    // The last failure was another connection holding the file, not a fault of the store.
    [[nodiscard]] bool LastFailureWasBusy() const;
    // The raw connection: null while closed, so a caller must look before handing it to SQLite.
    sqlite3* GetHandle() const { return m_pDB; }
    // The rowid of the connection's last insert; 0 while closed.
    [[nodiscard]] long long LastInsertRowId() const;
    // The rows changed through this connection since it opened; -1 while closed.
    [[nodiscard]] long long TotalChanges() const;

    // A prepared statement for the text, reused when the same text ran before; null on failure.
    // Its parameters may still hold the values of its last run when that caller kept them (see
    // ReleaseStatement): bind every one, or clear them first.
    sqlite3_stmt* AcquireStatement(const std::string& sql);
    // As above for the site's text, without looking the text up after the first time.
    sqlite3_stmt* AcquireStatement(CStatementSite& site);
    // Hands a statement back after use: it is reset and kept for the next caller of its text.
    // Its values are cleared unless the caller leaves them for the next run to bind over.
    void ReleaseStatement(sqlite3_stmt* stmt, bool clearBindings = true);

  private:
    bool RunTransactionStep(const char* sql);
    // Runs the connection's own statement, preparing it the first time; logs a failure.
    bool ExecOwn(SQLiteOwnStatement& own);
    // The kept statement for the text, prepared and entered when new; null when it cannot be
    // prepared. A statement the table has no room for, or whose text is already out, comes back
    // in stmt with no entry.
    SQLiteKeptStatement* Lend(const std::string& sql, sqlite3_stmt*& stmt);

    sqlite3* m_pDB = nullptr;
    // Tells this opening of a file from every other, so that sites notice a new connection.
    unsigned long long m_connection = 0;
    CString m_lastError;
    std::unordered_map<std::string, SQLiteKeptStatement> m_statements;
    // The kept statements callers hold now: a handful at most, so a short list serves.
    std::vector<SQLiteKeptStatement*> m_lent;
    SQLiteOwnStatement m_savepoint{"SAVEPOINT tavo_unit"};
    SQLiteOwnStatement m_release{"RELEASE tavo_unit"};
    SQLiteOwnStatement m_rollbackTo{"ROLLBACK TO tavo_unit"};
};
