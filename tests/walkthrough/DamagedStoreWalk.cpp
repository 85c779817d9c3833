// A damaged tavo.db at the start: the program moves it aside under a name that says so, leaves its
// bytes as they were, makes a new store and tells the user where the old file is and how many
// offline waybills it could read; those go up once after the login. A sound store is used as it is.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
    const std::string command = std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" + walk.Folder().File("tavo.db") +
                                "' " + std::to_string(kRounds);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The leaf pages of the waybill table, as SQLite's page statistics list them.
std::vector<int> WaybillLeafPages(const std::string& path)
{
    std::vector<int> pages;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select pageno from dbstat where name='RZ_SHIPPING_ORDER' and pagetype='leaf' "
                                   "order by pageno", -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                pages.push_back(sqlite3_column_int(stmt, 0));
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

struct Damage
{
    const char* what;
    std::function<void(std::string& bytes, const std::string& path)> spoil;
    bool waybillsRead; // some of the waybills can still be read from the file
};

const Damage kDamages[] = {
    {"truncated to half", [](std::string& bytes, const std::string&) { bytes.resize(bytes.size() / 2); }, false},
    {"truncated to 100 bytes", [](std::string& bytes, const std::string&) { bytes.resize(100); }, false},
    // The page size in the header (bytes 16 and 17) is no power of two.
    {"its header's page size spoiled",
     [](std::string& bytes, const std::string&) {
         bytes[16] = 0x12;
         bytes[17] = 0x34;
     },
     false},
    {"random bytes",
     [](std::string& bytes, const std::string&) {
         std::mt19937 random(161);
         for (char& byte : bytes)
             byte = static_cast<char>(random());
     },
     false},
    // Four of the waybill table's pages overwritten: the rest of the file reads.
    {"four pages overwritten",
     [](std::string& bytes, const std::string& path) {
         const std::vector<int> leaves = WaybillLeafPages(path);
         ASSERT_GE(leaves.size(), 8u);
         const size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
         std::mt19937 random(4);
         for (size_t i = 0; i < 4; ++i) {
             const size_t page = static_cast<size_t>(leaves[2 + i * 2]);
             for (size_t b = 0; b < pageSize; ++b)
                 bytes[(page - 1) * pageSize + b] = static_cast<char>(random());
         }
     },
     true},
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

// The number the box gives after the words, or -1.
int NumberAfter(const std::string& text, const std::string& words)
{
    const size_t at = text.find(words);
    if (at == std::string::npos || at + words.size() >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at + words.size()])))
        return -1;
    return std::atoi(text.c_str() + at + words.size());
}

// The box's whole text: its static texts, joined.
std::string BoxText(Walkthrough& w, HWND box)
{
    std::string text;
    for (const Spot& spot : w.Texts())
        if (w.Root(spot.window) == box)
            text += spot.text + "\n";
    return text;
}

// Shows: a damaged tavo.db (truncated, header spoiled, not a database, corrupt pages) is moved aside intact, the user is told where and how many offline waybills it held, and those that read go up once
TEST(DamagedStoreWalk, ADamagedStoreIsSetAsideIntactTheUserIsToldAndItsReadableWaybillsGoUpOnce)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        UseWalkScreen();
        Walkthrough walk;
        SeedWaybills(walk);
        const std::string store = walk.Folder().File("tavo.db");
        std::string bytes = ReadBytes(store);
        damage.spoil(bytes, store);
        WriteBytes(store, bytes);
        ASSERT_NE(IntegrityCheck(store), "ok");
        int told = -1;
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
            if (damage.waybillsRead) {
                EXPECT_GT(told, 0) << text;
                EXPECT_LT(told, static_cast<int>(kWaybills)) << text;
                EXPECT_NE(text.find("登录后将上传"), std::string::npos) << text;
            } else {
                EXPECT_EQ(told, -1) << text;
            }
            w.Click("确定", box);
            w.LogIn();
            if (told > 0) {
                EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() == static_cast<size_t>(told); }));
                // The upload list has sent them all and stepped aside for the main window.
                w.ExpectGone("离线运单同步");
            }
        });
        // The old file lies beside the new one as it was, byte for byte.
        const std::vector<std::string> aside = SetAside(walk);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(walk.Folder().File(aside[0])) == bytes);
        EXPECT_EQ(IntegrityCheck(store), "ok");
        // Each waybill read went up once.
        std::map<std::string, int> uploads;
        for (const FakeCall& call : walk.Service().CallsTo("/api/insertRZSOrder"))
            ++uploads[call.json];
        EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), static_cast<size_t>(std::max(told, 0)));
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
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() == kWaybills; }));
        w.ExpectGone("本地数据库文件已损坏");
    });
    EXPECT_TRUE(SetAside(walk).empty());
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), kWaybills);
}

} // namespace damaged_store_walk
