#pragma once
// The columns of a listing, each read cut to its cap as it is read. SQLite loads a selected text
// whole, however little of it is kept, so a text is not selected: the statement gives its type
// and its row, and at most the cap's bytes are read from the stored value.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/CString.h"

class CSQLite;
class CSqlStatement;
struct sqlite3_blob;

// Where a text cut to at most maxBytes ends: at the end of a whole character (of code page 936).
size_t WholeCharacterEnd(const char* text, size_t maxBytes);

class CCutColumns
{
  public:
    explicit CCutColumns(CSQLite& db) : m_db(db) {}
    ~CCutColumns();
    CCutColumns(const CCutColumns&) = delete;
    CCutColumns& operator=(const CCutColumns&) = delete;

    // A column of the stored table known in the statement as `alias` (with its dot, or empty).
    void Add(const std::string& table, const std::string& alias, const std::string& column, size_t cap);
    [[nodiscard]] bool IsEmpty() const { return m_columns.empty(); }
    // The statement's select list: an item for each column, then each table's rowid.
    [[nodiscard]] std::string SelectList() const;
    // The row's value of the column added as the index-th, cut to its cap.
    [[nodiscard]] CString Text(const CSqlStatement& row, size_t index);
    // Lets go of the stored values read, which hold the file open for reading: before the
    // connection's lock is let go.
    void CloseStored();

  private:
    struct Column {
        std::string table;
        std::string expression;
        std::string name;
        size_t cap = 0;
        size_t source = 0;
        // Kept open and moved from row to row, which costs less than opening it again.
        sqlite3_blob* stored = nullptr;
    };
    [[nodiscard]] CString ReadStored(Column& column, long long rowid);

    CSQLite& m_db;
    std::vector<Column> m_columns;
    std::vector<std::string> m_sources;
};
