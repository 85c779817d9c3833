/*
 * Reads listing columns without loading long texts whole. Add records the columns, SelectList
 * turns them into the select list, and for each row Text takes other values from the row itself
 * and fetches texts and blobs through a blob handle. Text relies on the item order SelectList lays
 * down, so all Add calls come before the statement is built. The handles are reused from row to
 * row until CloseStored.
 */
#include "Tavo/store/CutColumns.h"

#include <sqlite3.h>

#include <algorithm>

#include "Tavo/store/SQLite.h"
#include "Tavo/store/SqlStatement.h"
#include "src/system/Log.h"

size_t WholeCharacterEnd(const char* text, size_t maxBytes)
{
    size_t end = 0;
    while (end < maxBytes) {
        // A byte from 0x81 up starts a two-byte character. With one plain byte, then two such
        // characters and maxBytes 4, end goes to 1, then 3, and stops, as 5 would pass the limit.
        // The text must hold at least maxBytes bytes.
        const size_t step = static_cast<unsigned char>(text[end]) >= 0x81 ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return end;
}

CCutColumns::~CCutColumns()
{
    CloseStored();
}

void CCutColumns::CloseStored()
{
    for (Column& column : m_columns) {
        sqlite3_blob_close(column.stored);
        column.stored = nullptr;
    }
}

void CCutColumns::Add(const std::string& table, const std::string& alias, const std::string& column,
                      size_t cap)
{
    const auto known = std::find(m_sources.begin(), m_sources.end(), alias);
    const size_t source = static_cast<size_t>(known - m_sources.begin());
    // For a new alias, source is already the old size, which is the slot push_back fills.
    if (known == m_sources.end())
        m_sources.push_back(alias);
    m_columns.push_back(Column{table, alias + column, column, cap, source, nullptr});
}

std::string CCutColumns::SelectList() const
{
    // typeof() reads the record's header alone. A text stands as NULL, to be read from the row;
    // anything else is selected (a number costs nothing) and NULL as the empty text it reads as.
    std::string list;
    for (const Column& column : m_columns) {
        list += (list.empty() ? "iif(typeof(" : ",iif(typeof(") + column.expression +
                ") in('text','blob'),null,ifnull(" + column.expression + ",''))";
    }
    for (const std::string& alias : m_sources)
        list += "," + alias + "rowid";
    return list;
}

CString CCutColumns::Text(const CSqlStatement& row, size_t index)
{
    Column& column = m_columns[index];
    const int item = static_cast<int>(index);
    if (!row.IsNull(item))
        return row.Text(item, column.cap);
    // Rowids follow the columns: with 3 columns from 2 tables they are items 3 and 4.
    const int rowidItem = static_cast<int>(m_columns.size() + column.source);
    return ReadStored(column, row.Int64(rowidItem));
}

CString CCutColumns::ReadStored(Column& column, long long rowid)
{
    int rc = SQLITE_ERROR;
    if (column.stored != nullptr)
        rc = sqlite3_blob_reopen(column.stored, rowid);
    if (rc != SQLITE_OK) {
        // A handle whose reopen failed is aborted and cannot be moved again, so it is closed
        // before a new one is opened; closing null does nothing.
        sqlite3_blob_close(column.stored);
        column.stored = nullptr;
        rc = sqlite3_blob_open(m_db.GetHandle(), "main", column.table.c_str(), column.name.c_str(), rowid, 0,
                               &column.stored);
    }
    if (rc != SQLITE_OK) {
        theLog.Write(kLogError, "%s,%d\n %s.%s row %lld: %s", "LogisticsDB", __LINE__, column.table.c_str(),
                     column.name.c_str(), rowid, sqlite3_errmsg(m_db.GetHandle()));
        sqlite3_blob_close(column.stored);
        column.stored = nullptr;
        return CString();
    }
    const auto bytes = static_cast<size_t>(sqlite3_blob_bytes(column.stored));
    std::string text(std::min(bytes, column.cap), '\0');
    if (!text.empty() &&
        sqlite3_blob_read(column.stored, text.data(), static_cast<int>(text.size()), 0) != SQLITE_OK) {
        theLog.Write(kLogError, "%s,%d\n %s.%s row %lld: %s", "LogisticsDB", __LINE__, column.table.c_str(),
                     column.name.c_str(), rowid, sqlite3_errmsg(m_db.GetHandle()));
        return CString();
    }
    if (bytes > column.cap)
        text.resize(WholeCharacterEnd(text.data(), column.cap));
    return CString(text.data(), static_cast<int>(text.size()));
}
