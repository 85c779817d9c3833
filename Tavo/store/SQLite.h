#pragma once
// The program's one connection to its local database file.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/CString.h"

struct sqlite3;
struct sqlite3_stmt;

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
    // As Exec for one statement of program text, kept prepared for the next run of the same text.
    [[nodiscard]] bool ExecPrepared(const std::string& sql);
    // Runs the first text; only when it fails, the second, and returns its outcome.
    [[nodiscard]] bool ExecEither(const char* first, const char* second);

    [[nodiscard]] bool IsOpen() const { return m_pDB != nullptr; }
    // True while a transaction is open on the connection.
    [[nodiscard]] bool InTransaction() const;
    // SQLite's message of the last failed open, begin, commit or rollback.
    const CString& GetLastErrorText() const { return m_lastError; }
    sqlite3* GetHandle() const { return m_pDB; }

    // A prepared statement for the text, reused when the same text ran before; null on failure.
    sqlite3_stmt* AcquireStatement(const std::string& sql);
    // Hands a statement back after use: it is reset and kept for the next caller of its text.
    void ReleaseStatement(sqlite3_stmt* stmt);

  private:
    bool RunTransactionStep(const char* sql);

    // A prepared statement kept by its text; in use while a caller holds it.
    struct KeptStatement {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    sqlite3* m_pDB = nullptr;
    CString m_lastError;
    std::unordered_map<std::string, KeptStatement> m_statements;
    // The kept statements callers hold now: a handful at most, so a short list serves.
    std::vector<KeptStatement*> m_lent;
};
