// A store file read page by page: rows past a damaged root page come back whole, long ones that
// run onto overflow pages too, in a file whose header lost its page size; rows on the free list
// (deleted) never come back.

#include "Tavo/store/StoreSalvage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace
{

// A row's text: long ones fill several overflow pages of a 1024-byte page.
std::string Text(int id)
{
    return std::string(static_cast<size_t>(id % 3 == 0 ? 5000 : 40), static_cast<char>('a' + id % 26)) +
           std::to_string(id);
}

void Exec(sqlite3* db, const std::string& sql)
{
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// A file of 300 rows (ids 1..300) in a table whose root is an inner page; rows 301..400 were
// stored and deleted again.
std::string MakeFile(const std::string& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    Exec(db, "pragma page_size=1024");
    Exec(db, "pragma secure_delete=off");
    Exec(db, "create table NOTE(id integer primary key autoincrement, body text, weight double, n integer)");
    Exec(db, "create table OTHER(a text, b text, c text, d text, e text)");
    Exec(db, "begin");
    for (int id = 1; id <= 400; ++id)
        Exec(db, "insert into NOTE(body,weight,n) values('" + Text(id) + "'," + std::to_string(id) + ".5," +
                     std::to_string(-id * 1000003LL) + ")");
    Exec(db, "commit");
    Exec(db, "delete from NOTE where id>300");
    sqlite3_close(db);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<SalvagedRow> RowsOf(const CStoreSalvage& salvage, const std::string& table,
                                const std::map<std::string, size_t>& counts)
{
    std::vector<SalvagedRow> rows;
    salvage.ReadRows(table, counts, [&rows](const SalvagedRow& row) { rows.push_back(row); });
    return rows;
}

int RootOf(const std::string& path, const char* table)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    int root = 0;
    if (sqlite3_prepare_v2(db, "select rootpage from sqlite_master where name=?", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            root = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return root;
}

} // namespace

TEST(StoreSalvage, RowsPastADamagedRootComeBackWholeAndDeletedOnesDoNot)
{
    TempDir dir;
    const std::string path = dir.File("notes.db");
    std::string bytes = MakeFile(path);
    const int root = RootOf(path, "NOTE");
    ASSERT_GT(root, 1);
    std::mt19937 random(3);
    for (size_t b = 0; b < 1024; ++b)
        bytes[(static_cast<size_t>(root) - 1) * 1024 + b] = static_cast<char>(random());
    // The page size lost as well: no power of two.
    bytes[16] = 0x12;
    bytes[17] = 0x34;

    const CStoreSalvage salvage(bytes);
    ASSERT_EQ(salvage.PageSize(), 1024);
    EXPECT_TRUE(salvage.SchemaRead());
    const std::map<std::string, size_t> counts = {{"NOTE", 4}, {"OTHER", 5}};
    std::map<sqlite3_int64, const SalvagedRow*> byId;
    const std::vector<SalvagedRow> rows = RowsOf(salvage, "NOTE", counts);
    for (const SalvagedRow& row : rows)
        byId[row.rowid] = &row;
    ASSERT_EQ(byId.size(), 300u);
    EXPECT_EQ(rows.size(), 300u);
    for (const auto& [id, row] : byId) {
        SCOPED_TRACE(id);
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 300);
        ASSERT_EQ(row->values.size(), 4u);
        EXPECT_EQ(row->values[0].type, SQLITE_NULL); // the rowid stands for it
        EXPECT_EQ(row->values[1].type, SQLITE_TEXT);
        EXPECT_EQ(row->values[1].bytes, Text(static_cast<int>(id)));
        EXPECT_EQ(row->values[2].type, SQLITE_FLOAT);
        EXPECT_EQ(row->values[2].real, static_cast<double>(id) + 0.5);
        EXPECT_EQ(row->values[3].type, SQLITE_INTEGER);
        EXPECT_EQ(row->values[3].integer, -id * 1000003LL);
    }
    // A column count another table shares takes nothing from pages no tree reaches.
    const std::vector<SalvagedRow> shared = RowsOf(salvage, "NOTE", {{"NOTE", 4}, {"OTHER", 4}});
    EXPECT_TRUE(shared.empty());
}

namespace
{

constexpr size_t kPage = 1024;

unsigned char* PageBytes(std::string& bytes, unsigned page)
{
    return reinterpret_cast<unsigned char*>(bytes.data()) + (page - 1) * kPage;
}

void PutBig32(unsigned char* at, unsigned value)
{
    at[0] = static_cast<unsigned char>(value >> 24);
    at[1] = static_cast<unsigned char>(value >> 16);
    at[2] = static_cast<unsigned char>(value >> 8);
    at[3] = static_cast<unsigned char>(value);
}

unsigned GetBig32(const unsigned char* at)
{
    return (unsigned{at[0]} << 24) | (unsigned{at[1]} << 16) | (unsigned{at[2]} << 8) | at[3];
}

unsigned Pages(const std::string& bytes)
{
    return static_cast<unsigned>(bytes.size() / kPage);
}

// The child pointer of an inner page's cell.
unsigned char* ChildOfCell(std::string& bytes, unsigned page, unsigned cell)
{
    unsigned char* at = PageBytes(bytes, page);
    const unsigned offset = (unsigned{at[12 + cell * 2]} << 8) | at[13 + cell * 2];
    return at + offset;
}

bool IsTreePage(const std::string& bytes, unsigned page)
{
    const auto type = static_cast<unsigned char>(bytes[(page - 1) * kPage]);
    return type == 0x0D || type == 0x05 || type == 0x0A || type == 0x02;
}

// The ids of rows 1..300 (those stored and not deleted), the long ones (every third) or not.
std::set<int> StoredRows(bool longOnes)
{
    std::set<int> ids;
    for (int id = 1; id <= 300; ++id)
        if (longOnes || id % 3 != 0)
            ids.insert(id);
    return ids;
}

// SQLite's variable-length integer at the place, which it passes.
unsigned long long Varint(const unsigned char*& at)
{
    unsigned long long value = 0;
    for (int i = 0; i < 8; ++i) {
        value = (value << 7) | (*at & 0x7F);
        if ((*at++ & 0x80) == 0)
            return value;
    }
    return (value << 8) | *at++;
}

// The leaf pages of a sound tree under the page.
void LeavesUnder(std::string& bytes, unsigned page, std::vector<unsigned>& leaves)
{
    unsigned char* at = PageBytes(bytes, page);
    if (at[0] == 0x0D) {
        leaves.push_back(page);
        return;
    }
    ASSERT_EQ(at[0], 0x05) << page;
    const unsigned cells = (unsigned{at[3]} << 8) | at[4];
    for (unsigned cell = 0; cell < cells; ++cell)
        LeavesUnder(bytes, GetBig32(ChildOfCell(bytes, page, cell)), leaves);
    LeavesUnder(bytes, GetBig32(at + 8), leaves);
}

struct DamageCase {
    const char* name;
    // Spoils the file; gives the ids of the rows that come back.
    std::set<int> (*spoil)(std::string& bytes, unsigned root);
};

const DamageCase kDamageCases[] = {
    // A misdirected write: the root's first two children are the root itself.
    {"root points twice at itself",
     [](std::string& bytes, unsigned root) {
         PutBig32(ChildOfCell(bytes, root, 0), root);
         PutBig32(ChildOfCell(bytes, root, 1), root);
         return StoredRows(true);
     }},
    // Every child of the root and its right-most pointer lead back to the root.
    {"root points only at itself",
     [](std::string& bytes, unsigned root) {
         const unsigned cells = (unsigned{PageBytes(bytes, root)[3]} << 8) | PageBytes(bytes, root)[4];
         for (unsigned cell = 0; cell < cells; ++cell)
             PutBig32(ChildOfCell(bytes, root, cell), root);
         PutBig32(PageBytes(bytes, root) + 8, root);
         return StoredRows(true);
     }},
    // Each overflow page (and each free-list trunk) names itself as the next: every chain loops.
    {"overflow chains and the free list loop on themselves",
     [](std::string& bytes, unsigned) {
         for (unsigned page = 2; page <= Pages(bytes); ++page)
             if (!IsTreePage(bytes, page))
                 PutBig32(PageBytes(bytes, page), page);
         return StoredRows(false);
     }},
    // Each overflow chain cut after its first page: the page it names is past the file's end.
    {"overflow chains cut",
     [](std::string& bytes, unsigned) {
         const unsigned trunk = GetBig32(PageBytes(bytes, 1) + 32);
         for (unsigned page = 2; page <= Pages(bytes); ++page)
             if (!IsTreePage(bytes, page) && page != trunk && GetBig32(PageBytes(bytes, page)) != 0)
                 PutBig32(PageBytes(bytes, page), Pages(bytes) + 7);
         return StoredRows(false);
     }},
    // Every cell of each leaf names the bytes of the leaf's first: its row comes back, once.
    {"the cells of each leaf all point at its first",
     [](std::string& bytes, unsigned root) {
         std::set<int> back;
         std::vector<unsigned> leaves;
         LeavesUnder(bytes, root, leaves);
         for (const unsigned page : leaves) {
             unsigned char* leaf = PageBytes(bytes, page);
             const unsigned cells = (unsigned{leaf[3]} << 8) | leaf[4];
             for (unsigned cell = 1; cell < cells; ++cell) {
                 leaf[8 + cell * 2] = leaf[8];
                 leaf[9 + cell * 2] = leaf[9];
             }
             const unsigned char* first = leaf + ((unsigned{leaf[8]} << 8) | leaf[9]);
             (void)Varint(first); // the payload's size, then the row's id
             back.insert(static_cast<int>(Varint(first)));
         }
         return back;
     }},
};

} // namespace

// However the pages point, each is opened at most once by the walk and once by each reading: the
// reader ends, and a row comes back once or not at all.
TEST(StoreSalvage, PagesThatPointBackAreReadOnceAndTheirRowsComeBackOnce)
{
    TempDir dir;
    const std::string path = dir.File("notes.db");
    const std::string sound = MakeFile(path);
    const auto root = static_cast<unsigned>(RootOf(path, "NOTE"));
    ASSERT_EQ(PageBytes(const_cast<std::string&>(sound), root)[0], 0x05) << "the root is an inner page";
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        std::string bytes = sound;
        const std::set<int> back = damage.spoil(bytes, root);
        const CStoreSalvage salvage(bytes);
        ASSERT_EQ(salvage.PageSize(), 1024);
        std::map<sqlite3_int64, int> times;
        for (const SalvagedRow& row : RowsOf(salvage, "NOTE", {{"NOTE", 4}, {"OTHER", 5}})) {
            ++times[row.rowid];
            ASSERT_EQ(row.values.size(), 4u);
            EXPECT_EQ(row.values[1].bytes, Text(static_cast<int>(row.rowid))) << row.rowid;
        }
        // The walk, the list of tables' reading and this one.
        EXPECT_LE(salvage.PagesOpened(), 3ULL * Pages(bytes));
        ASSERT_FALSE(back.empty());
        for (int id = 1; id <= 400; ++id)
            EXPECT_EQ(times[id], back.count(id)) << "row " << id;
    }
}
