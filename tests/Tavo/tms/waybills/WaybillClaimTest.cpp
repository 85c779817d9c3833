// Two connections to one store, as two copies of the program sharing a folder would hold: each
// takes offline waybills for sending as fast as it can, and no waybill is taken by both.

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/waybills/WaybillUploadLedger.h"
#include "tests/Tavo/store/BusyWaitWatch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace waybill_claim
{

constexpr int kWaybills = 400;

// The waybills of one department, all pending.
void SeedPendingWaybills(CLogisticsDB& db)
{
    ASSERT_TRUE(db.Execute("create table RZ_SHIPPING_ORDER(id integer primary key,company_id integer,"
                           "department_id integer,is_deleted integer default 0,is_invalid integer default 0,"
                           "is_new integer default 0,accept_date text,number text,consignor_name text)"));
    ASSERT_TRUE(db.Execute("create table RZ_SHIPPING_ORDER_FEE(id integer primary key,"
                           "shipping_order_id integer,total_fee real)"));
    ASSERT_TRUE(db.Execute("begin"));
    for (int i = 1; i <= kWaybills; ++i)
        ASSERT_TRUE(
            db.Execute(("insert into RZ_SHIPPING_ORDER(id,company_id,department_id,accept_date) values(" +
                        std::to_string(i) + ",1001,7,'2026-12-15 09:" + std::to_string(i % 60) + ":00')")
                           .c_str()));
    ASSERT_TRUE(db.Execute("commit"));
}

// Takes waybills until none is left; the ids taken, and whether the store ever failed.
// Both connections are open before either takes one.
void TakeAll(const std::string& path, std::latch* ready, std::vector<std::string>* taken, bool* failed)
{
    CLogisticsDB db;
    *failed = !db.Open(path.c_str());
    CWaybillUploadLedger ledger(db);
    *failed = !ledger.Open();
    ready->arrive_and_wait();
    while (!*failed) {
        bool storeFailed = false;
        const std::string id = ledger.ClaimNext("1001", "7", &storeFailed);
        *failed = *failed || storeFailed;
        if (id.empty())
            return;
        taken->push_back(id);
    }
}

TEST(WaybillClaim, TwoConnectionsTakingAtOnceTakeEveryWaybillOnce)
{
    TempDir folder;
    const std::string path = folder.File("tavo.db");
    {
        CLogisticsDB db;
        ASSERT_TRUE(db.Open(path.c_str()));
        SeedPendingWaybills(db);
        CWaybillUploadLedger ledger(db);
        ASSERT_TRUE(ledger.Open());
    }
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool firstFailed = false;
    bool secondFailed = false;
    std::latch ready(2);
    std::thread other(TakeAll, path, &ready, &second, &secondFailed);
    TakeAll(path, &ready, &first, &firstFailed);
    other.join();
    EXPECT_FALSE(firstFailed);
    EXPECT_FALSE(secondFailed);
    std::vector<std::string> all = first;
    all.insert(all.end(), second.begin(), second.end());
    const std::set<std::string> once(all.begin(), all.end());
    EXPECT_EQ(all.size() - once.size(), 0u) << "waybills taken twice";
    EXPECT_EQ(once.size(), static_cast<size_t>(kWaybills));
}

// A statement of the store waits this long for a busy file before it fails.
constexpr long long kOneWaitMicroseconds = 1000 * 1000;

TEST(WaybillClaim, AStoreBusyForLongerThanOneWaitIsWaitedForAgainAndTheWaybillTaken)
{
    TempDir folder;
    const std::string path = folder.File("tavo.db");
    CLogisticsDB db;
    ASSERT_TRUE(db.Open(path.c_str()));
    SeedPendingWaybills(db);
    CWaybillUploadLedger ledger(db);
    ASSERT_TRUE(ledger.Open());
    // Another copy's write holds the store through the claim's whole first wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    bool committed = false;
    const BusyPauses pauses([&](long long asked) {
        if (asked > kOneWaitMicroseconds && !committed)
            committed = sqlite3_exec(other, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    bool storeFailed = false;
    const std::string id = ledger.ClaimNext("1001", "7", &storeFailed);
    if (!committed)
        (void)sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(committed) << "the claim gave up after one wait";
    EXPECT_FALSE(storeFailed);
    EXPECT_FALSE(id.empty());
}

} // namespace waybill_claim
