// 100,000 offline waybills of one department in tavo.db: the offline list's first page as the
// list asks the local store for it, and the upload's query for the next waybill to send, each
// beside the same statements run on the raw SQLite interface producing the same result.
// Run: build/bench/bench_tms --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/waybills/WaybillUploadLedger.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

namespace
{

// Measures two reads of the local store, each once through the store's own classes and once
// through hand-written SQL on the same connection. The database is built when a benchmark first
// asks for it and is then shared by all four, which add no waybills of their own. The raw page
// takes its columns from the table definitions that this set-up makes sure are loaded, so the
// database has to be requested before the column list is put together. Each loop also checks its
// result and reports an error when the page is not full or no waybill is found.
constexpr int kWaybills = 100000;
constexpr int kPageRows = 100;

struct OfflineFile {
    // Declared before db because members are built in order and destroyed in reverse: the
    // directory exists before the database opens a file in it.
    TempDir dir;
    CLogisticsDB db;

    OfflineFile()
    {
        LogThreshold = 1; // as after start-up: statements are not traced
        if (theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER") == nullptr)
            theTableContainer.LoadDefinitions();
        (void)db.Open(dir.File("tavo.db").c_str());
        (void)db.MigrateLocalTables();
        (void)db.BeginExclusive();
        // All inserts run between BeginExclusive and Commit, so SQLite commits once and not for
        // each of the 200,000 rows.
        for (int i = 0; i < kWaybills; ++i) {
            CAPPParamItem waybill;
            waybill.AddChild("company_id", "7");
            // A tenth belongs to another department, which the list and the upload pass over.
            waybill.AddChild("department_id", i % 10 == 9 ? "4" : "3");
            waybill.AddChild("number", "HZ" + std::to_string(100000 + i));
            // Month, day and minute all start at 10 and so keep two digits, which makes text order
            // the same as time order. Waybill 0 gets 2026-10-10 08:10:00. The values repeat every
            // 450 waybills, so over 200 share each date and the queries need the id as a second
            // sort key.
            waybill.AddChild("accept_date", "2026-" + std::to_string(10 + i % 3) + "-" +
                                                std::to_string(10 + i % 18) +
                                                " 08:" + std::to_string(10 + i % 50) + ":00");
            waybill.AddChild("origin_station", "杭州");
            waybill.AddChild("dest_station", "广州");
            waybill.AddChild("consignor_name", "杭州顺远贸易商行");
            waybill.AddChild("consignee_name", "广州白云批发部");
            waybill.AddChild("goods_name", "服装");
            waybill.AddChild("piece", "4");
            waybill.AddChild("shipping_order_state", "waiting");
            (void)db.InsertLocalRow("RZ_SHIPPING_ORDER", &waybill);
            // The fee row refers to its waybill by an id that is not set above but read back after
            // the insert, so the waybill has to go in first. No receipt rows are made.
            CAPPParamItem fee;
            fee.AddChild("shipping_order_id", waybill.GetChildValue("id"));
            fee.AddChild("freight", "86.5");
            fee.AddChild("total_fee", "96.5");
            (void)db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee);
        }
        // Most waybills went already, or were refused: the next to send lies deep in the list.
        (void)db.Execute("update RZ_SHIPPING_ORDER set is_new=2 where id%5<>0");
        (void)db.Commit();
        // Opened once here, outside any timed loop; BM_NextPending_Tavo builds its own ledger on
        // the same database without opening it again.
        CWaybillUploadLedger ledger(db);
        (void)ledger.Open();
    }
};

OfflineFile& File()
{
    // Built on the first call and kept for the whole process. The benchmarks call this ahead of
    // their loops, so the 100,000 inserts are never timed, even when the library runs a benchmark
    // function several times.
    static auto* file = new OfflineFile;
    return *file;
}

// The list page's request for its first page, as the framework sends it offline.
void FirstPageRequest(CAPPParamItem& request)
{
    request.AddChild("strict", "1");
    request.AddChild("rz_query_type", "fee|s_order");
    request.AddChild("company_id", "7");
    request.AddChild("department_id", "3");
    request.AddChild("offset", "0");
    request.AddChild("rows", std::to_string(kPageRows));
}

void BM_OfflineFirstPage_Tavo(benchmark::State& state)
{
    CLogisticsDB& db = File().db;
    for (auto _ : state) {
        // Request and reply are new in each round, so the rows of one round cannot count towards
        // the next one's check; building the request is part of the measured time.
        CAPPParamItem request;
        FirstPageRequest(request);
        CAPPParamItem reply;
        (void)db.QueryLocalShippingOrders(&request, &reply);
        if (reply.FindChild("items") == nullptr || reply.FindChild("items")->children.size() != kPageRows)
            state.SkipWithError("rows missing");
    }
}

// The joined columns of the list, with the names of the result's children.
std::string ListColumns(std::vector<std::string>& names)
{
    std::string select;
    const std::pair<const char*, const char*> parts[] = {
        {"RZ_SHIPPING_ORDER", "s."}, {"RZ_SHIPPING_ORDER_FEE", "sf."}, {"RZ_SHIPPING_ORDER_RECEIPT", "sr."}};
    for (const auto& part : parts) {
        // Names are collected in the same pass as the select list, so names[i] belongs to result
        // column i; the raw loop relies on that. Columns typed id are taken from the order table
        // only.
        for (const CControlItem* column : theTableContainer.FindLocalTable(part.first)->GetChildren()) {
            if (std::string(part.second) != "s." && column->db_type == "id")
                continue;
            select += (select.empty() ? "" : ",") + std::string(part.second) + column->name.str();
            names.push_back(column->name.str());
        }
    }
    return select;
}

// Starts with a space and expects the order table under the alias s, since it is appended straight
// after the from clause. The numbered parameters ?1 and ?2 leave ?3 and ?4 free for the page
// limits.
constexpr const char* kScope =
    " where s.is_deleted=0 and s.company_id=?1 and s.department_id=?2 and s.is_invalid=0";

void BM_OfflineFirstPage_Raw(benchmark::State& state)
{
    // This call has to come before ListColumns, which uses the table definitions without checking
    // that they are there.
    sqlite3* db = File().db.GetHandle();
    std::vector<std::string> names;
    // The inner select settles the page on ids alone, so the wide columns are joined for 100
    // waybills and not for the whole department. The outer order by is needed because a join does
    // not promise to keep the inner order. Left joins keep waybills that have no receipt.
    const std::string list = "select " + ListColumns(names) + " from (select s.id from RZ_SHIPPING_ORDER s" +
                             kScope +
                             " order by s.accept_date desc,s.id desc limit ?3,?4) p"
                             " join RZ_SHIPPING_ORDER s on s.id=p.id"
                             " left join RZ_SHIPPING_ORDER_FEE sf on sf.shipping_order_id=s.id"
                             " left join RZ_SHIPPING_ORDER_RECEIPT sr on sr.shipping_order_id=s.id"
                             " order by s.accept_date desc,s.id desc";
    const std::string count = std::string("select count(*) from RZ_SHIPPING_ORDER s") + kScope;
    for (auto _ : state) {
        CAPPParamItem reply;
        reply.AddChild("offset", "0");
        CAPPParamItem* items = reply.AddArray("items");
        sqlite3_stmt* stmt = nullptr;
        // Prepared and finalized in every round, so the cost of compiling the SQL is included.
        sqlite3_prepare_v2(db, list.c_str(), -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, 7);
        sqlite3_bind_int64(stmt, 2, 3);
        // In SQLite's "limit x,y" the offset comes first: ?3 is the offset 0 and ?4 the row count.
        sqlite3_bind_int64(stmt, 3, 0);
        sqlite3_bind_int64(stmt, 4, kPageRows);
        long long seq = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            CAPPParamItem* item = items->AddChild("item", "");
            for (size_t i = 0; i < names.size(); ++i) {
                // The text must be fetched before its byte count, and the pointer lasts only until
                // the next step or finalize, so assign copies it at once. A null column, such as
                // any receipt field here, gives a null pointer and 0 bytes and becomes an empty
                // text.
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, static_cast<int>(i)));
                item->AddChild(names[i], "")
                    ->value.assign(text != nullptr ? text : "",
                                   static_cast<size_t>(sqlite3_column_bytes(stmt, static_cast<int>(i))));
            }
            item->AddChild("seq", std::to_string(++seq));
        }
        sqlite3_finalize(stmt);
        reply.AddChild("rows", std::to_string(items->children.size()));
        sqlite3_stmt* total = nullptr;
        sqlite3_prepare_v2(db, count.c_str(), -1, &total, nullptr);
        sqlite3_bind_int64(total, 1, 7);
        sqlite3_bind_int64(total, 2, 3);
        if (sqlite3_step(total) == SQLITE_ROW)
            reply.AddObject("sum")->AddChild("total_rows",
                                             reinterpret_cast<const char*>(sqlite3_column_text(total, 0)));
        sqlite3_finalize(total);
        if (items->children.size() != kPageRows)
            state.SkipWithError("rows missing");
    }
}

void BM_NextPending_Tavo(benchmark::State& state)
{
    CWaybillUploadLedger ledger(File().db);
    for (auto _ : state) {
        if (ledger.NextPending("7", "3").empty())
            state.SkipWithError("nothing pending");
    }
}

void BM_NextPending_Raw(benchmark::State& state)
{
    sqlite3* db = File().db.GetHandle();
    // Takes the newest waybill in scope with is_new below 2, passing over any whose upload row is
    // marked outcome_unknown. The set-up leaves is_new alone only where the id divides by 5.
    const std::string next =
        std::string("select s.id from RZ_SHIPPING_ORDER s") + kScope +
        " and s.is_new<2 and not exists (select 1 from RZ_SHIPPING_ORDER_UPLOAD m"
        " where m.waybill_id=s.id and m.outcome_unknown=1) order by s.accept_date desc,s.id desc limit 1";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, next.c_str(), -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, 7);
        sqlite3_bind_int64(stmt, 2, 3);
        // Stays empty when no row comes back, which is what the check below tests.
        std::string id;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (id.empty())
            state.SkipWithError("nothing pending");
    }
}

} // namespace

BENCHMARK(BM_OfflineFirstPage_Tavo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineFirstPage_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextPending_Tavo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextPending_Raw)->Unit(benchmark::kMicrosecond);
