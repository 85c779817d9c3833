// A damaged tavo.db that holds offline waybills of every state: those not gone up yet, those the
// service already took and those voided. The box counts only the first, and only they go up after
// the login, each with its goods lines; the voided ones stay voided in the new store.

#include "tests/walkthrough/DamagedStoreSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace damaged_store_counts_walk
{

// The demo's three offline waybills stored four times over; the numbers of a round after the
// first end in the round's number.
constexpr int kRounds = 4;

// The goods lines of each demo waybill, by the number of its first round.
const std::map<std::string, std::vector<std::string>> kLines = {
    {"HZ2612101", {"服装", "鞋帽"}},
    {"HZ2612102", {"茶叶"}},
    {"HZ2612103", {"日用品", "玩具"}},
};

// Six waybills not gone up, four the service took already (the store's mark of an upload), two
// voided while offline: every miscount of one state as another tells another number.
const std::set<std::string> kUploaded = {"HZ2612103", "HZ26121012", "HZ26121022", "HZ26121032"};
const std::set<std::string> kVoided = {"HZ26121013", "HZ26121023"};
const std::set<std::string> kLive = {"HZ2612101",  "HZ2612102",  "HZ26121033",
                                     "HZ26121014", "HZ26121024", "HZ26121034"};

// The demo waybill's number of the first round.
std::string FirstRoundNumber(const std::string& number)
{
    return number.substr(0, 9);
}

bool Execute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Quoted(const std::set<std::string>& numbers)
{
    std::string list;
    for (const std::string& number : numbers)
        list += (list.empty() ? "'" : ",'") + number + "'";
    return list;
}

// The store's first page of a table the offline waybills do not use.
int PageOfAnotherTable(sqlite3* db)
{
    int page = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "select pageno from dbstat where name not like 'RZ_SHIPPING_ORDER%' and "
                           "name not like 'sqlite_%' and pageno>1 order by pageno limit 1",
                           -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        page = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return page;
}

// The demo waybills in their states, and one page of another table overwritten: the store fails
// its check while every waybill row reads.
void SeedDamagedStore(Walkthrough& walk)
{
    const std::string path = walk.Folder().File("tavo.db");
    const std::string command =
        std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" + path + "' " + std::to_string(kRounds);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_TRUE(
        Execute(db, "update RZ_SHIPPING_ORDER set is_deleted=1 where number in (" + Quoted(kUploaded) + ")"));
    EXPECT_TRUE(
        Execute(db, "update RZ_SHIPPING_ORDER set is_invalid=1 where number in (" + Quoted(kVoided) + ")"));
    const int page = PageOfAnotherTable(db);
    int pageSize = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        pageSize = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    ASSERT_GT(page, 1);
    ASSERT_GT(pageSize, 0);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    std::mt19937 random(35);
    std::string noise(static_cast<size_t>(pageSize), '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

// The numbers of the waybills the new store keeps voided, each with how many goods lines it has.
std::map<std::string, int> VoidedInStore(const std::string& path)
{
    std::map<std::string, int> voided;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db,
                               "select s.number,(select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST g where "
                               "g.shipping_order_id=s.id) from RZ_SHIPPING_ORDER s where s.is_deleted=0 and "
                               "s.is_invalid=1",
                               -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                voided[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return voided;
}

// Every count of waybills the text gives ("6张").
std::vector<int> WaybillCounts(const std::string& text)
{
    std::vector<int> counts;
    const std::string sheets = "张";
    for (size_t at = text.find(sheets); at != std::string::npos; at = text.find(sheets, at + sheets.size())) {
        size_t first = at;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1])))
            --first;
        if (first < at)
            counts.push_back(std::atoi(text.c_str() + first));
    }
    return counts;
}

// The goods names of the lines the service took with the waybill.
std::vector<std::string> TakenLines(Walkthrough& walk, const std::string& number)
{
    std::vector<std::string> goods;
    const std::string json = walk.Service().TakenWaybill("L" + number);
    CAPPParamItem waybill;
    if (ParseJsonText(&waybill, json.c_str(), static_cast<int>(json.size())) == nullptr)
        return goods;
    if (const CAPPParamItem* lines = waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST"))
        for (const auto& line : lines->children)
            goods.push_back(platform::Utf8ToGbkString(line->GetChildValue("goods_name")));
    return goods;
}

// Fault: the carry-over counted the waybills voided offline (or those already gone up) among
// those to go up: the box told 8 where 6 went.
// Shows: a damaged tavo.db holding waybills not gone up, gone up and voided: the box counts those not gone up, and only they go up, with their goods lines
TEST(DamagedStoreCountsWalk, TheBoxCountsOnlyTheWaybillsNotGoneUpAndOnlyTheyGoUpWithTheirLines)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedDamagedStore(walk);
    walk.Run([&](Walkthrough& w) {
        HWND box = w.ExpectBox("本地数据库文件已损坏");
        ASSERT_NE(box, nullptr);
        const std::string text = BoxText(w, box);
        const std::vector<int> counts = WaybillCounts(text);
        ASSERT_FALSE(counts.empty()) << text;
        for (const int count : counts)
            EXPECT_EQ(count, static_cast<int>(kLive.size())) << text;
        EXPECT_NE(text.find("登录后将上传"), std::string::npos) << text;
        w.Click("确定", box);
        w.LogIn();
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().TakenWaybills().size() >= kLive.size(); }));
        // The upload list has sent what it had and stepped aside for the main window.
        w.ExpectGone("离线运单同步");
    });
    // The service takes an offline waybill under its number with an "L" before it.
    std::set<std::string> wanted;
    for (const std::string& number : kLive)
        wanted.insert("L" + number);
    const std::vector<std::string> taken = walk.Service().TakenWaybills();
    EXPECT_EQ(std::set<std::string>(taken.begin(), taken.end()), wanted);
    EXPECT_EQ(taken.size(), kLive.size());
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), kLive.size());
    for (const std::string& number : kLive) {
        SCOPED_TRACE(number);
        EXPECT_EQ(TakenLines(walk, number), kLines.at(FirstRoundNumber(number)));
    }
    // The voided waybills are kept in the new store, voided, with their lines: they may be
    // restored there.
    std::map<std::string, int> voided;
    for (const std::string& number : kVoided)
        voided[number] = static_cast<int>(kLines.at(FirstRoundNumber(number)).size());
    EXPECT_EQ(VoidedInStore(walk.Folder().File("tavo.db")), voided);
}

} // namespace damaged_store_counts_walk
