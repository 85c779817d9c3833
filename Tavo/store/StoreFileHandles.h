#pragma once
// Plain SQLite handles for the start-up's look at a store file, before the store itself opens it.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace store_file
{

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The statement, or an empty one when SQLite refuses it.
inline Statement Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return Statement(stmt, &sqlite3_finalize);
}

} // namespace store_file
