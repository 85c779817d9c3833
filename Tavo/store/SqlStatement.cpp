/*
 * Runs one prepared statement for the lifetime of an object: a constructor acquires it from the
 * connection and binds the values, the caller steps it with NextRow or Run, and the destructor
 * hands it back. Column reads refer to the current row, so they belong after a NextRow that
 * returned true and before the next step. A failed acquire or bind leaves a null statement, on
 * which NextRow and Run return false.
 */
#include "Tavo/store/SqlStatement.h"

#include <sqlite3.h>

#include "Tavo/store/CutColumns.h"
#include "Tavo/store/SQLite.h"
#include "Tavo/store/SqlText.h"

namespace
{

// Bound texts up to this size stay with a kept statement until its next run; a larger one is
// freed when the statement is handed back.
constexpr size_t kKeptBindingBytes = 4096;

} // namespace

CSqlStatement::CSqlStatement(CSQLite& db, const CSqlText& sql) : m_db(db)
{
    m_stmt = db.AcquireStatement(sql.Text());
    BindAll(sql.Values());
}

CSqlStatement::CSqlStatement(CSQLite& db, CStatementSite& site, std::span<const SqlValue> values) : m_db(db)
{
    m_stmt = db.AcquireStatement(site);
    BindAll(values);
}

void CSqlStatement::BindAll(std::span<const SqlValue> values)
{
    if (m_stmt == nullptr)
        return;
    // A kept statement holds the values of its last run: the parameters this run leaves unbound
    // must read NULL, not those.
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(m_stmt))
        sqlite3_clear_bindings(m_stmt);
    size_t textBytes = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const SqlValue& value = values[i];
        // SQLite numbers parameters from 1, though result columns count from 0.
        const int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        switch (value.kind) {
        case SqlValue::Kind::Null:
            rc = sqlite3_bind_null(m_stmt, index);
            break;
        case SqlValue::Kind::Int:
            rc = sqlite3_bind_int64(m_stmt, index, value.intValue);
            break;
        case SqlValue::Kind::Real:
            rc = sqlite3_bind_double(m_stmt, index, value.realValue);
            break;
        case SqlValue::Kind::Text: {
            const std::string_view bytes = value.Bytes();
            // SQLite copies the bytes during the call, so the values may be destroyed before the
            // statement runs. The explicit length keeps embedded NUL bytes.
            rc = sqlite3_bind_text(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
            textBytes += bytes.size();
        } break;
        }
        // One value more than the statement has parameters ends here too, with SQLITE_RANGE. The
        // pointer is nulled so that the destructor does not hand the same statement back twice.
        if (rc != SQLITE_OK) {
            m_db.ReleaseStatement(m_stmt);
            m_stmt = nullptr;
            return;
        }
    }
    // The sum decides, not the longest text: two texts of 3000 bytes make 6000, above 4096, and
    // are cleared.
    m_clearBindings = textBytes > kKeptBindingBytes;
}

CSqlStatement::~CSqlStatement()
{
    m_db.ReleaseStatement(m_stmt, m_clearBindings);
}

const char* CSqlStatement::ErrorMessage() const
{
    sqlite3* handle = m_db.GetHandle();
    return handle != nullptr ? sqlite3_errmsg(handle) : "database is not open";
}

bool CSqlStatement::NextRow()
{
    // False means the end of the rows or a failed step alike.
    return m_stmt != nullptr && sqlite3_step(m_stmt) == SQLITE_ROW;
}

bool CSqlStatement::Run()
{
    if (m_stmt == nullptr)
        return false;
    int rc = sqlite3_step(m_stmt);
    // Rows are stepped over and dropped; an error in a later step still makes the result false.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    return rc == SQLITE_DONE;
}

int CSqlStatement::ColumnCount() const
{
    return m_stmt != nullptr ? sqlite3_column_count(m_stmt) : 0;
}

bool CSqlStatement::IsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

CString CSqlStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (text == nullptr)
        return CString();
    // The length is asked for after the text, since fetching a number as text converts it first. A
    // NULL column gives an empty string, which only IsNull tells from a stored empty text.
    return CString(text, sqlite3_column_bytes(m_stmt, column));
}

CString CSqlStatement::Text(int column, size_t maxBytes) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (text == nullptr)
        return CString();
    const auto bytes = static_cast<size_t>(sqlite3_column_bytes(m_stmt, column));
    if (bytes <= maxBytes)
        return CString(text, static_cast<int>(bytes));
    // Three double-byte characters take 6 bytes; with maxBytes 5 the cut falls at 4.
    const size_t end = WholeCharacterEnd(text, maxBytes);
    return CString(text, static_cast<int>(end));
}

long long CSqlStatement::Int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

const char* CSqlStatement::ColumnName(int column) const
{
    // The name belongs to SQLite: copy it to keep it beyond this statement.
    return sqlite3_column_name(m_stmt, column);
}
