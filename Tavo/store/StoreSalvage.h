#pragma once
// Reads a store file that SQLite cannot read whole, page by page as SQLite lays them out: a header
// whose page size is spoiled is mended in a copy (the page size found from the pages), and the rows
// of a table are read from every leaf page of it, those its damaged root or inner pages no longer
// lead to as well. Pages on the free list are never read: what lies there was deleted.

#include <sqlite3.h>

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

    // The rows of the table: those under its root, then those of leaf pages no tree reaches whose
    // rows have a column count that is the table's and no other table's of `columnCounts` (every
    // table of the store, by name).
    [[nodiscard]] std::vector<SalvagedRow> Rows(const std::string& table,
                                                const std::map<std::string, size_t>& columnCounts) const;

  private:
    [[nodiscard]] const unsigned char* PageAt(unsigned page) const;
    [[nodiscard]] bool IsTableLeaf(unsigned page) const;
    void FindPageSize();
    void ReadFreeList();
    void ReadSchema();
    // The table leaf pages of the tree at the root, as far as its inner pages read; the pages it
    // reaches are marked in `reached` when given.
    void CollectLeaves(unsigned root, std::vector<unsigned>& leaves, std::vector<bool>* reached,
                       int depth) const;
    // The rows of one table leaf page that read whole.
    void ReadLeaf(unsigned page, std::vector<SalvagedRow>& rows) const;
    [[nodiscard]] bool ReadPayload(const unsigned char* cell, const unsigned char* pageEnd,
                                   std::string& payload, sqlite3_int64& rowid) const;

    std::string m_bytes;
    int m_pageSize = 0;
    int m_usable = 0;
    unsigned m_pages = 0;
    bool m_schemaRead = false;
    std::vector<bool> m_free;
    // Each tree's root by its name (tables and indexes), and the leaves the trees reach.
    std::map<std::string, unsigned> m_roots;
    std::vector<bool> m_reached;
};
