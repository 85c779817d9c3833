#pragma once
// Reads a store file that SQLite cannot read whole, page by page as SQLite lays them out: a header
// whose page size is spoiled is mended in a copy (the page size found from the pages), and the rows
// of a table are read from every leaf page of it, those its damaged root or inner pages no longer
// lead to as well. Pages on the free list are never read: what lies there was deleted. Whatever
// the file holds, each page is taken at most once by the walk of the trees and at most once by a
// reading of a table's rows, so the reader ends within time and memory of the order of the file's
// size: a damaged page that points back at itself or at another tree's page is not followed again.

#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct SalvagedValue {
    int type = SQLITE_NULL; // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;
};

struct SalvagedRow {
    sqlite3_int64 rowid = 0;
    std::vector<SalvagedValue> values;
};

class CStoreSalvage
{
  public:
    explicit CStoreSalvage(std::string bytes);

    // The file's bytes, with a header SQLite opens when the page size could be found.
    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }
    // The page size, 0 when none fits the file.
    [[nodiscard]] int PageSize() const { return m_pageSize; }
    // Whether the file's own list of tables (its first page) could be read.
    [[nodiscard]] bool SchemaRead() const { return m_schemaRead; }

    // Hands over the rows of the table one at a time: those under its root, then those of leaf
    // pages no tree reaches whose rows have a column count that is the table's and no other
    // table's of `columnCounts` (every table of the store, by name).
    void ReadRows(const std::string& table, const std::map<std::string, size_t>& columnCounts,
                  const std::function<void(const SalvagedRow&)>& take) const;

    // The pages the reader has opened so far (each tree page, leaf and overflow page it read).
    [[nodiscard]] unsigned long long PagesOpened() const { return m_pagesOpened; }

  private:
    [[nodiscard]] const unsigned char* PageAt(unsigned page) const;
    [[nodiscard]] bool IsTableLeaf(unsigned page) const;
    void FindPageSize();
    void ReadFreeList();
    void ReadSchema();
    // The table leaf pages of the tree at the root in key order, as far as its inner pages read;
    // a page another tree (or this one) reached already is not taken again.
    [[nodiscard]] std::vector<unsigned> CollectLeaves(unsigned root);
    // The rows of one table leaf page that read whole; an overflow page marked in `taken` (another
    // row's) ends the row it would continue, and those read are marked.
    void ReadLeaf(unsigned page, std::vector<bool>& taken,
                  const std::function<void(const SalvagedRow&)>& take) const;
    // One cell's payload; false when it does not read whole or overlaps bytes of the page marked
    // in `cellBytes` (another cell's), which it marks when it reads.
    [[nodiscard]] bool ReadPayload(const unsigned char* cell, const unsigned char* pageEnd,
                                   std::vector<bool>& cellBytes, std::vector<bool>& taken,
                                   std::string& payload, sqlite3_int64& rowid) const;

    std::string m_bytes;
    int m_pageSize = 0;
    int m_usable = 0;
    unsigned m_pages = 0;
    bool m_schemaRead = false;
    std::vector<bool> m_free;
    // Each tree's root by its name (tables and indexes), the table leaves of each root, and the
    // pages the trees reach.
    std::map<std::string, unsigned> m_roots;
    std::map<unsigned, std::vector<unsigned>> m_leaves;
    std::vector<bool> m_reached;
    mutable unsigned long long m_pagesOpened = 0;
};
