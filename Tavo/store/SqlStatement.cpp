#include "Tavo/store/SqlStatement.h"

#include <sqlite3.h>

#include "Tavo/store/SQLite.h"
#include "Tavo/store/SqlText.h"

CSqlStatement::CSqlStatement(CSQLite& db, const CSqlText& sql) : m_db(db)
{
    m_stmt = db.AcquireStatement(sql.Text());
    if (m_stmt == nullptr)
        return;
    int index = 1;
    for (const SqlValue& value : sql.Values()) {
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
        case SqlValue::Kind::Text:
            rc = sqlite3_bind_text(m_stmt, index, value.text.data(), static_cast<int>(value.text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK) {
            m_db.ReleaseStatement(m_stmt);
            m_stmt = nullptr;
            return;
        }
        ++index;
    }
}

CSqlStatement::~CSqlStatement()
{
    m_db.ReleaseStatement(m_stmt);
}

const char* CSqlStatement::ErrorMessage() const
{
    sqlite3* handle = m_db.GetHandle();
    return handle != nullptr ? sqlite3_errmsg(handle) : "database is not open";
}

bool CSqlStatement::NextRow()
{
    return m_stmt != nullptr && sqlite3_step(m_stmt) == SQLITE_ROW;
}

bool CSqlStatement::Run()
{
    if (m_stmt == nullptr)
        return false;
    int rc = sqlite3_step(m_stmt);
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
    return CString(text, sqlite3_column_bytes(m_stmt, column));
}

long long CSqlStatement::Int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

const char* CSqlStatement::ColumnName(int column) const
{
    return sqlite3_column_name(m_stmt, column);
}
