#pragma once
// Steps the walks of a damaged store share.

#include "tests/walkthrough/Walkthrough.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

// The box's whole text: its static texts, joined.
inline std::string BoxText(Walkthrough& w, HWND box)
{
    std::string text;
    for (const Spot& spot : w.Texts())
        if (w.Root(spot.window) == box)
            text += spot.text + "\n";
    return text;
}

// A file's bytes, whole.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file made of the bytes.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The table's root page, as the schema names it; 0 when it has none.
inline int RootPage(const std::string& path, const std::string& table)
{
    int root = 0;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select rootpage from sqlite_master where name=?", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                root = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return root;
}

// The page size the header gives.
inline size_t PageSize(const std::string& bytes)
{
    return (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
}

// The page (counted from 1) overwritten with noise of the seed.
inline void Overwrite(std::string& bytes, size_t pageSize, size_t page, unsigned seed)
{
    std::mt19937 random(seed);
    for (size_t b = 0; b < pageSize; ++b)
        bytes[(page - 1) * pageSize + b] = static_cast<char>(random());
}
