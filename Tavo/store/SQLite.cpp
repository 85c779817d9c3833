#include "Tavo/store/SQLite.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>

#include "Tavo/store/SqlText.h"
#include "src/system/Log.h"

namespace
{

// Several desktops may share one file: a busy file is waited for instead of failing at once.
constexpr int kBusyTimeoutMs = 1000;
// Enough for every statement shape the store composes; shapes beyond it are not kept.
constexpr size_t kMaxKeptStatements = 256;
// Numbers the openings of every connection object; 0 stands for none.
std::atomic<unsigned long long> sqliteOpenings{0};

// The text of an argument, or false for NULL.
bool ArgumentText(sqlite3_value* value, std::string_view& text)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return false;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (bytes == nullptr)
        return false;
    text = std::string_view(bytes, static_cast<size_t>(sqlite3_value_bytes(value)));
    return true;
}

// gbk_contains(text, part, fold): 1 when text holds part as GBK characters (ContainsGbkText);
// NULL when either is NULL, which no condition takes. SQLite's LIKE reads stored text as UTF-8
// and folds single bytes, so on GBK text it matches rows that do not hold the part.
void ContainsFunction(sqlite3_context* context, int /*count*/, sqlite3_value** args)
{
    std::string_view part;
    std::string_view text;
    if (!ArgumentText(args[1], part) || !ArgumentText(args[0], text)) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, ContainsGbkText(text, part, sqlite3_value_int(args[2]) != 0) ? 1 : 0);
}

} // namespace

CSQLite::CSQLite() = default;

CSQLite::~CSQLite()
{
    Close();
}

bool CSQLite::Open(const char* utf8Path)
{
    Close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(utf8Path, &db);
    if (rc != SQLITE_OK) {
        m_lastError = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const std::string text = std::string("无法打开数据库: ") + m_lastError.GetString();
        std::fprintf(stderr, "%s\n", ConsoleText(text, ConsoleLocaleName()).c_str());
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_create_function_v2(db, kContainsFunction, 3,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   &ContainsFunction, nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_lastError = sqlite3_errmsg(db);
        theLog.Write(kLogError, "%s,%d\n %s", "SQLite", __LINE__, m_lastError.GetString());
        sqlite3_close(db);
        return false;
    }
    m_pDB = db;
    m_connection = ++sqliteOpenings;
    // A routine open is a debug entry of the log; the console speaks only when something fails.
    theLog.Write(kLogDebug, "%s,%d\n数据库连接成功!", "SQLite", __LINE__);
    return true;
}

void CSQLite::Close()
{
    for (auto& entry : m_statements)
        sqlite3_finalize(entry.second.stmt);
    m_statements.clear();
    m_lent.clear();
    for (SQLiteOwnStatement* own : {&m_savepoint, &m_release, &m_rollbackTo}) {
        sqlite3_finalize(own->stmt);
        own->stmt = nullptr;
    }
    m_connection = 0;
    if (m_pDB == nullptr)
        return;
    sqlite3_close_v2(m_pDB);
    m_pDB = nullptr;
}

bool CSQLite::Exec(const char* sql)
{
    if (m_pDB == nullptr)
        return false;
    char* message = nullptr;
    if (sqlite3_exec(m_pDB, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    theLog.Write(kLogError, "%s,%d\n %s\n%s", "SQLite", __LINE__,
                 message != nullptr ? message : sqlite3_errmsg(m_pDB), sql);
    sqlite3_free(message);
    return false;
}

bool CSQLite::ExecOwn(SQLiteOwnStatement& own)
{
    if (m_pDB == nullptr)
        return false;
    if (own.stmt == nullptr &&
        sqlite3_prepare_v3(m_pDB, own.sql, -1, SQLITE_PREPARE_PERSISTENT, &own.stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(own.stmt);
        own.stmt = nullptr;
    }
    int rc = own.stmt != nullptr ? sqlite3_step(own.stmt) : SQLITE_ERROR;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(own.stmt);
    if (rc != SQLITE_DONE)
        theLog.Write(kLogError, "%s,%d\n %s\n%s", "SQLite", __LINE__, sqlite3_errmsg(m_pDB), own.sql);
    if (own.stmt != nullptr)
        sqlite3_reset(own.stmt);
    return rc == SQLITE_DONE;
}

bool CSQLite::RunTransactionStep(const char* sql)
{
    if (m_pDB == nullptr)
        return false;
    char* message = nullptr;
    if (sqlite3_exec(m_pDB, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_lastError = message != nullptr ? message : sqlite3_errmsg(m_pDB);
    sqlite3_free(message);
    return false;
}

bool CSQLite::BeginExclusive()
{
    return RunTransactionStep("BEGIN EXCLUSIVE");
}

bool CSQLite::Commit()
{
    return RunTransactionStep("COMMIT");
}

bool CSQLite::Rollback()
{
    return RunTransactionStep("ROLLBACK");
}

bool CSQLite::ExecEither(const char* first, const char* second)
{
    return Exec(first) || Exec(second);
}

bool CSQLite::LastFailureWasBusy() const
{
    if (m_pDB == nullptr)
        return false;
    const int primary = sqlite3_errcode(m_pDB) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool CSQLite::InTransaction() const
{
    return m_pDB != nullptr && sqlite3_get_autocommit(m_pDB) == 0;
}

long long CSQLite::LastInsertRowId() const
{
    return m_pDB != nullptr ? static_cast<long long>(sqlite3_last_insert_rowid(m_pDB)) : 0;
}

long long CSQLite::TotalChanges() const
{
    return m_pDB != nullptr ? static_cast<long long>(sqlite3_total_changes64(m_pDB)) : -1;
}

sqlite3_stmt* CSQLite::AcquireStatement(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    (void)Lend(sql, stmt);
    return stmt;
}

sqlite3_stmt* CSQLite::AcquireStatement(CStatementSite& site)
{
    SQLiteKeptStatement* kept = site.m_connection == m_connection ? site.m_kept : nullptr;
    if (kept != nullptr && !kept->inUse) {
        kept->inUse = true;
        m_lent.push_back(kept);
        return kept->stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    kept = Lend(site.m_sql, stmt);
    if (kept != nullptr) {
        site.m_kept = kept;
        site.m_connection = m_connection;
    }
    return stmt;
}

SQLiteKeptStatement* CSQLite::Lend(const std::string& sql, sqlite3_stmt*& stmt)
{
    stmt = nullptr;
    if (m_pDB == nullptr)
        return nullptr;
    // A kept statement stays in the table while it is out, so that handing it back costs
    // neither a copy of its text nor a new entry.
    auto found = m_statements.find(sql);
    if (found != m_statements.end() && !found->second.inUse) {
        found->second.inUse = true;
        m_lent.push_back(&found->second);
        stmt = found->second.stmt;
        return &found->second;
    }
    if (sqlite3_prepare_v3(m_pDB, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        return nullptr;
    }
    // The same text already out (a statement run inside another's rows) gets a copy of its own.
    if (found != m_statements.end() || m_statements.size() >= kMaxKeptStatements)
        return nullptr;
    SQLiteKeptStatement& kept = m_statements[sql];
    kept = SQLiteKeptStatement{stmt, true};
    m_lent.push_back(&kept);
    return &kept;
}

void CSQLite::ReleaseStatement(sqlite3_stmt* stmt, bool clearBindings)
{
    if (stmt == nullptr)
        return;
    sqlite3_reset(stmt);
    if (clearBindings)
        sqlite3_clear_bindings(stmt);
    for (auto lent = m_lent.rbegin(); lent != m_lent.rend(); ++lent) {
        if ((*lent)->stmt == stmt) {
            (*lent)->inUse = false;
            m_lent.erase(std::next(lent).base());
            return;
        }
    }
    sqlite3_finalize(stmt);
}
