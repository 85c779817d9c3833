// A damaged tavo.db at the start: the program moves it aside under a name that says so, leaves its
// bytes as they were, makes a new store and tells the user where the old file is and how many
// offline waybills it could read, past a spoiled header or a damaged root page too; those read
// whole go up once after the login, and those that came without all their goods lines, fees or
// receipt wait in 离线运单同步 until the user sends them. A sound store is used as it is.

#include "tests/walkthrough/DamagedStoreSteps.h"
#include "tests/walkthrough/UploadListSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace damaged_store_walk
{

// The demo's offline waybills, stored 40 times over (120 waybills over many pages).
constexpr int kRounds = 40;
constexpr size_t kWaybills = 3 * kRounds;

void SeedWaybills(Walkthrough& walk)
{
    const std::string command = std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" +
                                walk.Folder().File("tavo.db") + "' " + std::to_string(kRounds);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The Excel import's marks of rows the service took, as an import leaves them.
constexpr int kImportMarks = 50;

void SeedImportMarks(const std::string& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql =
        "create table if not exists IMPORT_ROW_UPLOAD(row_key text primary key,outcome integer default 1,"
        "marked_time integer default 0);";
    for (int i = 0; i < kImportMarks; ++i)
        sql += "insert into IMPORT_ROW_UPLOAD "
               "values('consignee_name||/api/insertRZCustomerConsigneeName|0|7:d:" +
               std::to_string(i) + "',2,1798761600);";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

int ImportMarks(const std::string& path)
{
    int marks = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select count(*) from IMPORT_ROW_UPLOAD where outcome=2", -1, &stmt,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            marks = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return marks;
}

// The leaf pages of the table, as SQLite's page statistics list them.
std::vector<int> LeafPages(const std::string& path, const std::string& table = "RZ_SHIPPING_ORDER")
{
    std::vector<int> pages;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db,
                               "select pageno from dbstat where name=? and pagetype='leaf' order by pageno",
                               -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                pages.push_back(sqlite3_column_int(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return pages;
}

// SQLite's own full check of a file: "ok" for a sound one.
std::string IntegrityCheck(const std::string& path)
{
    std::string verdict = "cannot be read";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

// The root page of the table, from the file's own list of tables.
// How many of the waybills the box says it read.
enum class Read {
    None,
    Some,
    All,
};

// The goods lines, fees and receipts of the store whose waybill it does not hold.
int LostWaybillsRows(const std::string& path)
{
    int rows = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(
                db,
                "select (select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id "
                "not in (select id from RZ_SHIPPING_ORDER))+(select count(*) from "
                "RZ_SHIPPING_ORDER_FEE where shipping_order_id not in (select id from "
                "RZ_SHIPPING_ORDER))+(select count(*) from RZ_SHIPPING_ORDER_RECEIPT where "
                "shipping_order_id not in (select id from RZ_SHIPPING_ORDER))",
                -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

struct Damage {
    const char* what;
    std::function<void(std::string& bytes, const std::string& path)> spoil;
    Read read;
    bool held; // some waybills read lack goods lines, fees or receipt, and wait for the user
};

const Damage kDamages[] = {
    {"truncated to half", [](std::string& bytes, const std::string&) { bytes.resize(bytes.size() / 2); },
     Read::None, false},
    {"truncated to 100 bytes", [](std::string& bytes, const std::string&) { bytes.resize(100); }, Read::None,
     false},
    // The page size in the header (bytes 16 and 17) is no power of two.
    {"its header's page size spoiled",
     [](std::string& bytes, const std::string&) {
         bytes[16] = 0x12;
         bytes[17] = 0x34;
     },
     Read::All, false},
    {"random bytes",
     [](std::string& bytes, const std::string&) {
         std::mt19937 random(161);
         for (char& byte : bytes)
             byte = static_cast<char>(random());
     },
     Read::None, false},
    // Four of the waybill table's pages overwritten: the rest of the file reads.
    {"four pages overwritten",
     [](std::string& bytes, const std::string& path) {
         const std::vector<int> leaves = LeafPages(path);
         ASSERT_GE(leaves.size(), 8u);
         for (size_t i = 0; i < 4; ++i)
             Overwrite(bytes, PageSize(bytes), static_cast<size_t>(leaves[2 + i * 2]),
                       4 + static_cast<unsigned>(i));
     },
     Read::Some, false},
    // The root of the waybill table, the page every waybill is found from.
    {"the waybill table's root page overwritten",
     [](std::string& bytes, const std::string& path) {
         const int root = RootPage(path, "RZ_SHIPPING_ORDER");
         ASSERT_GT(root, 1);
         ASSERT_GE(LeafPages(path).size(), 2u); // the root is an inner page
         Overwrite(bytes, PageSize(bytes), static_cast<size_t>(root), 7);
     },
     Read::All, false},
    // A misdirected write: the waybill table's root names itself as its first two children. The
    // two pages it named no longer hang from the tree, and are read as the table's all the same.
    {"the waybill table's root pointing twice at itself",
     [](std::string& bytes, const std::string& path) {
         const int root = RootPage(path, "RZ_SHIPPING_ORDER");
         ASSERT_GT(root, 1);
         const size_t at = (static_cast<size_t>(root) - 1) * PageSize(bytes);
         ASSERT_EQ(bytes[at], 0x05); // an inner page of a table
         ASSERT_GE(
             ((static_cast<unsigned char>(bytes[at + 3]) << 8) | static_cast<unsigned char>(bytes[at + 4])),
             2);
         for (size_t cell = 0; cell < 2; ++cell) {
             const size_t offset = (static_cast<unsigned char>(bytes[at + 12 + cell * 2]) << 8) |
                                   static_cast<unsigned char>(bytes[at + 13 + cell * 2]);
             for (size_t b = 0; b < 4; ++b)
                 bytes[at + offset + b] =
                     static_cast<char>((static_cast<unsigned>(root) >> (24 - 8 * b)) & 0xFF);
         }
     },
     Read::All, false},
    // Two of the goods lines' pages: every waybill reads, some without their goods lines.
    {"two goods pages overwritten",
     [](std::string& bytes, const std::string& path) {
         const std::vector<int> leaves = LeafPages(path, "RZ_SHIPPING_ORDER_GOODS_LIST");
         ASSERT_GE(leaves.size(), 3u);
         Overwrite(bytes, PageSize(bytes), static_cast<size_t>(leaves[0]), 11);
         Overwrite(bytes, PageSize(bytes), static_cast<size_t>(leaves[2]), 12);
     },
     Read::All, true},
};

// The one file beside tavo.db whose name says it was set aside.
std::vector<std::string> SetAside(const Walkthrough& walk)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(walk.Folder().Path()))
        if (entry.path().filename().string().rfind("tavo.db.damaged-", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

// How long a walk waits for that many waybills to go up: they go one after another, each once the
// answer to the one before is in, so on a slow link the wait grows with their number.
int UploadWaitMs(size_t waybills)
{
    return Walkthrough::kStepMs / platform::test::kWaitScale + 400 * static_cast<int>(waybills);
}

// The number the box gives after the words, or -1.
int NumberAfter(const std::string& text, const std::string& words)
{
    const size_t at = text.find(words);
    if (at == std::string::npos || at + words.size() >= text.size() ||
        !std::isdigit(static_cast<unsigned char>(text[at + words.size()])))
        return -1;
    return std::atoi(text.c_str() + at + words.size());
}

// The waybill numbers the box names as held back, each on a line of its own before what it lacks.
std::vector<std::string> HeldNumbers(const std::string& text)
{
    std::vector<std::string> numbers;
    const std::string lacks = "　缺少";
    for (size_t at = text.find(lacks); at != std::string::npos; at = text.find(lacks, at + 1)) {
        size_t start = text.rfind('\n', at);
        start = start == std::string::npos ? 0 : start + 1;
        numbers.push_back(text.substr(start, at - start));
    }
    return numbers;
}

// Shows: a damaged tavo.db (truncated, header spoiled, not a database, corrupt pages, root page or goods pages overwritten, the waybill root pointing twice at itself) is moved aside intact, the user is told where and how many offline waybills it held; those read whole go up once, those lacking goods lines, fees or receipt wait in 离线运单同步 until the user sends them
TEST(DamagedStoreWalk, ADamagedStoreIsSetAsideIntactTheUserIsToldAndItsReadableWaybillsGoUpOnce)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        UseWalkScreen();
        Walkthrough walk;
        SeedWaybills(walk);
        const std::string store = walk.Folder().File("tavo.db");
        SeedImportMarks(store);
        std::string bytes = ReadBytes(store);
        damage.spoil(bytes, store);
        WriteBytes(store, bytes);
        ASSERT_NE(IntegrityCheck(store), "ok");
        int told = -1;
        int held = 0;
        walk.Run([&](Walkthrough& w) {
            HWND box = w.ExpectBox("本地数据库文件已损坏");
            ASSERT_NE(box, nullptr);
            const std::string text = BoxText(w, box);
            w.SavePng(box, std::string("damaged-store-") + std::to_string(&damage - kDamages));
            // Where the old file is, by its full name.
            const std::vector<std::string> aside = SetAside(walk);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_NE(text.find(aside[0]), std::string::npos) << text;
            told = NumberAfter(text, "从原文件中读出");
            switch (damage.read) {
            case Read::None:
                EXPECT_EQ(told, -1) << text;
                break;
            case Read::Some:
                EXPECT_GT(told, 0) << text;
                EXPECT_LT(told, static_cast<int>(kWaybills)) << text;
                break;
            case Read::All:
                EXPECT_EQ(told, static_cast<int>(kWaybills)) << text;
                break;
            }
            if (told > 0) {
                EXPECT_NE(text.find("登录后将上传"), std::string::npos) << text;
            }
            // The waybills held back: how many, and each named with what it lacks.
            held = std::max(NumberAfter(text, "内容未能读全的运单有"), 0);
            EXPECT_EQ(held > 0, damage.held) << text;
            const std::vector<std::string> named = HeldNumbers(text);
            EXPECT_EQ(named.size(), std::min<size_t>(static_cast<size_t>(held), 5)) << text;
            w.Click("确定", box);
            if (held == 0) {
                w.LogIn();
            } else {
                // The upload list stays with the held waybills: the home page waits behind it.
                const std::vector<Spot> login = w.ExpectEditBoxes(nullptr, 2);
                ASSERT_GE(login.size(), 2U) << "no login window";
                w.TypeLogIn(login);
                w.Key(VK_RETURN);
            }
            if (told <= 0)
                return;
            const size_t whole = static_cast<size_t>(told - held);
            EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() == whole; },
                                    UploadWaitMs(whole)));
            if (held == 0) {
                // The upload list has sent them all and stepped aside for the main window.
                w.ExpectGone("离线运单同步");
                return;
            }
            // The held waybills wait in the upload list, each saying what it lacks; none went.
            HWND list = w.ExpectWindow("离线运单同步");
            HWND grid = w.Grid("托运单号", list);
            w.ExpectRows(grid, static_cast<size_t>(held));
            const std::vector<std::string> taken = w.Service().TakenWaybills();
            for (const std::string& number : named)
                EXPECT_EQ(std::count(taken.begin(), taken.end(), "L" + number), 0) << number;
            const std::vector<GridRow> rows = w.Rows(grid);
            ASSERT_FALSE(rows.empty());
            ASSERT_GE(rows[0].cells.size(), 2u);
            const std::string first = rows[0].cells[1].text;
            EXPECT_EQ(std::count(taken.begin(), taken.end(), "L" + first), 0) << first;
            w.TickAll(grid);
            // What each lacks stands in the last column: the horizontal bar's thumb, dragged to
            // its right end, brings it in.
            DragToTheUploadListsLastColumn(w, list);
            EXPECT_TRUE(w.WaitUntil([&] {
                for (const Spot& spot : w.Texts())
                    if (w.Root(spot.window) == list && spot.text.rfind("原数据库损坏，缺少", 0) == 0)
                        return true;
                return false;
            }));
            w.SavePng(list, "damaged-store-held");
            EXPECT_EQ(w.Service().TakenWaybills().size(), whole);
            // On the user's word they go as they are.
            w.Click("重新上传", list);
            EXPECT_TRUE(
                w.WaitUntil([&] { return w.Service().TakenWaybills().size() == static_cast<size_t>(told); },
                            UploadWaitMs(static_cast<size_t>(held))));
            w.ExpectGone("离线运单同步");
        });
        // The old file lies beside the new one as it was, byte for byte.
        const std::vector<std::string> aside = SetAside(walk);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(walk.Folder().File(aside[0])) == bytes);
        EXPECT_EQ(IntegrityCheck(store), "ok");
        // No goods line, fee or receipt of a lost waybill waits in the new store for a new
        // waybill that would be given its id.
        EXPECT_EQ(LostWaybillsRows(store), 0);
        // The import's marks came along wherever the file still read.
        EXPECT_EQ(ImportMarks(store), damage.read == Read::None ? 0 : kImportMarks);
        // Each waybill read went up once.
        std::map<std::string, int> uploads;
        for (const FakeCall& call : walk.Service().CallsTo("/api/insertRZSOrder"))
            ++uploads[call.json];
        EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(),
                  static_cast<size_t>(std::max(told, 0)));
        EXPECT_EQ(uploads.size(), static_cast<size_t>(std::max(told, 0)));
        std::vector<std::string> taken = walk.Service().TakenWaybills();
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
        EXPECT_EQ(taken.size(), static_cast<size_t>(std::max(told, 0)));
    }
}

// Shows: a sound tavo.db is used as it is: no box, no file set aside, its offline waybills go up as ever
TEST(DamagedStoreWalk, ASoundStoreIsUsedAsItIs)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedWaybills(walk);
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() == kWaybills; },
                                UploadWaitMs(kWaybills)));
        w.ExpectGone("本地数据库文件已损坏");
    });
    EXPECT_TRUE(SetAside(walk).empty());
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), kWaybills);
}

} // namespace damaged_store_walk
