// The carry-over of a damaged store holds the file's bytes once: the check reads them in one
// block, SQLite reads its copy where it lies, and the rows read from the pages go into the new
// store one at a time. Counted in the heap's bytes in use (operator new and the C library's
// allocator alike, SQLite's too), at their highest while the check and the carry-over run; the
// sanitizers bring allocators of their own, so there the test does not count.

#include "Tavo/store/StoreCheck.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAVO_COUNTS_HEAP_BYTES 0
#else
#define TAVO_COUNTS_HEAP_BYTES 1
#endif

namespace
{

// The heap's bytes taken since the count began, less those given back, and their highest.
thread_local long long t_heldBytes = 0;
thread_local long long t_mostHeld = 0;
thread_local bool t_counting = false;

} // namespace

#if TAVO_COUNTS_HEAP_BYTES
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

namespace
{

void Taken(void* block)
{
    if (t_counting && block != nullptr) {
        t_heldBytes += static_cast<long long>(malloc_usable_size(block));
        if (t_heldBytes > t_mostHeld)
            t_mostHeld = t_heldBytes;
    }
}

void Given(void* block)
{
    if (t_counting && block != nullptr)
        t_heldBytes -= static_cast<long long>(malloc_usable_size(block));
}

} // namespace

void* malloc(size_t size) noexcept
{
    void* block = __libc_malloc(size);
    Taken(block);
    return block;
}

void* calloc(size_t count, size_t size) noexcept
{
    void* block = __libc_calloc(count, size);
    Taken(block);
    return block;
}

void* realloc(void* block, size_t size) noexcept
{
    Given(block);
    void* moved = __libc_realloc(block, size);
    Taken(moved != nullptr ? moved : (size == 0 ? nullptr : block));
    return moved;
}

void free(void* block) noexcept
{
    Given(block);
    __libc_free(block);
}
}

void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

namespace store_carry_over_memory_test
{

void Exec(sqlite3* db, const std::string& sql)
{
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's store's setting, as the pragma gives it (the page cache in pages).
long long PragmaValue(const char* name)
{
    sqlite3_stmt* stmt = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(theLogisticsDB.GetHandle(), (std::string("pragma ") + name).c_str(), -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Waybills enough that the file outweighs what SQLite keeps in its caches many times over.
constexpr int kWaybills = 24000;

TEST(StoreCarryOverMemory, ADamagedStoreIsCarriedOverHoldingItsBytesOnce)
{
#if !TAVO_COUNTS_HEAP_BYTES
    GTEST_SKIP() << "the sanitizers' allocators are not counted";
#else
    ProgramStoreScope scope;
    ASSERT_TRUE(scope.Open());
    const std::string path = scope.File("tavo.db");
    theLogisticsDB.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    Exec(db, "begin");
    for (int id = 1; id <= kWaybills; ++id)
        Exec(db, "insert into RZ_SHIPPING_ORDER(id,number,remark,is_deleted,is_invalid) values(" +
                     std::to_string(id) + ",'W" + std::to_string(id) + "','" +
                     std::string(1200, static_cast<char>('a' + id % 26)) + "',0,0)");
    Exec(db, "commit");
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select rootpage from sqlite_master where name='RZ_SHIPPING_ORDER'", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const int root = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // The waybill table's root overwritten: SQLite reaches none of them, the page reader all.
    std::string bytes = ReadBytes(path);
    const size_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    for (size_t b = 0; b < pageSize; ++b)
        bytes[(static_cast<size_t>(root) - 1) * pageSize + b] = static_cast<char>(b * 13 + 5);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto fileBytes = static_cast<long long>(bytes.size());
    bytes = std::string();

    t_heldBytes = 0;
    t_mostHeld = 0;
    t_counting = true;
    StoreCheckResult check = CheckStoreFile(path.c_str());
    const bool opened = check.setAside && scope.Open(path);
    const CarriedWaybills carried =
        opened ? CarryOverOfflineWaybills(theLogisticsDB, check) : CarriedWaybills{};
    t_counting = false;
    ASSERT_TRUE(check.setAside) << check.fault;
    ASSERT_TRUE(opened);
    EXPECT_EQ(carried.read, kWaybills);
    EXPECT_EQ(carried.carried, kWaybills);
    // The file's bytes once, the new store's page cache (a bound of its own, whatever the file's
    // size), and short of a third of the file for the rest: SQLite's cache of the image, the
    // carried rows' bookkeeping.
    const long long storeCache = PragmaValue("cache_size") * PragmaValue("page_size");
    ASSERT_GT(storeCache, 0);
    EXPECT_LT(t_mostHeld, fileBytes + storeCache + fileBytes / 3)
        << "file " << fileBytes << " bytes, the store's cache " << storeCache;
    std::printf("file %lld bytes, the store's page cache %lld, most held %lld bytes (%.2f times the file)\n",
                fileBytes, storeCache, t_mostHeld,
                static_cast<double>(t_mostHeld) / static_cast<double>(fileBytes));
#endif
}

} // namespace store_carry_over_memory_test
