/*
 * Asks SQLite for the main database's file name and copies it, turning a null answer into an empty
 * string.
 */
#include "Tavo/store/ConnectionFile.h"

#include <sqlite3.h>

#include "Tavo/store/SQLite.h"

std::string ConnectionFilePath(const CSQLite& db)
{
    if (db.GetHandle() == nullptr)
        return {};
    const char* path = sqlite3_db_filename(db.GetHandle(), "main");
    return path != nullptr ? std::string(path) : std::string();
}
