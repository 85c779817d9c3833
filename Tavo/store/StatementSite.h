#pragma once
// A statement of fixed program text that one place in the store runs again and again.

#include <string>
#include <utility>

struct SQLiteKeptStatement;

// Composed once; remembers the kept statement the connection found for its text, so that the
// next run skips composing the text and looking it up. A site used on another connection looks
// its text up there again; it serves one thread at a time.
class CStatementSite
{
  public:
    explicit CStatementSite(std::string sql) : m_sql(std::move(sql)) {}
    CStatementSite(const CStatementSite&) = delete;
    CStatementSite& operator=(const CStatementSite&) = delete;

    const std::string& Text() const { return m_sql; }

  private:
    friend class CSQLite;

    std::string m_sql;
    // The connection's kept statement for the text, valid while that connection stays open.
    SQLiteKeptStatement* m_kept = nullptr;
    unsigned long long m_connection = 0;
};
