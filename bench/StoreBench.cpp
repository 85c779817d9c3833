// 100,000 offline waybills and 100,000 name-history rows written and read back through the store,
// and single waybills saved and deleted one at a time, beside the same statements run on the raw
// SQLite interface producing the same result trees.
// Run: build/bench/store_bench --benchmark_repetitions=3

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

namespace
{

// Also the base for the offsets and ids further down: the reads take kRows / kPage = 50 pages, and
// UpdatedId spaces its rows by kRows / kOneByOne.
constexpr int kRows = 100000;
constexpr int kPage = 2000;

// The fields an offline waybill carries when it is entered.
const std::vector<std::pair<const char*, const char*>> kWaybillFields = {
    {"company_id", "7"},
    {"department_id", "3"},
    {"number", ""},
    {"accept_date", ""},
    {"origin_station", "北京"},
    {"dest_station", "上海"},
    {"consignor_name", "华东物流"},
    {"consignee_name", "上海仓"},
    {"goods_name", "钢材"},
    {"piece", "12"},
    {"weight", "1.5"},
    {"volume", "3.25"},
    {"settlement_type", "prepay"},
    {"consignor_phone", "13800000000"},
    {"consignee_address", "浦东新区"},
    {"remark", "轻放"},
    {"shipping_order_state", "waiting"},
};

// Builds the tree for waybill i from the shared fields, then sets the two that vary. Waybill 25
// gets number W25 and date 2024-05-15.
std::unique_ptr<CAPPParamItem> WaybillNode(int i)
{
    auto node = std::make_unique<CAPPParamItem>();
    for (const auto& field : kWaybillFields)
        node->AddChild(field.first, field.second);
    node->SetChildValue("number", "W" + std::to_string(i));
    // Only 20 dates occur, 10 to 29 May, so 100,000 waybills have 5,000 on each. Sorting by date
    // alone would leave their order open, which is why the list statement adds the id.
    node->SetChildValue("accept_date", "2024-05-" + std::to_string(10 + i % 20));
    return node;
}

// A database in a directory of its own, with tables ready for use. The directory is declared
// before the database, so the database is destroyed first, while the directory object still
// exists.
struct Store {
    TempDir dir;
    CLogisticsDB db;

    Store()
    {
        LogThreshold = 1; // as after start-up: statements are not traced
        // The definitions are shared by the whole process, so a later Store finds them and skips
        // the load. WaybillInsertText, WaybillUpdateText and WaybillBinding use the table
        // definition without a null check, so a Store must have been built before them.
        if (theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER") == nullptr)
            theTableContainer.LoadDefinitions();
        (void)db.Open(dir.File("tavo.db").c_str());
        (void)db.MigrateLocalTables();
        // The same company and department that the waybills, the stations and the raw statements
        // use. If one of them changes, the others must follow, or the reads find no rows.
        db.SetCompanyId("7");
        db.SetDepartmentId("3");
    }
};

// The insert the store composes for a waybill node, written out for the raw side.
std::string WaybillInsertText()
{
    std::string columns;
    std::string marks;
    const CControlItem* definition = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER");
    // The definition is the outer loop, so columns come out in its order and not in that of
    // kWaybillFields. WaybillBinding walks the same two loops, which is what makes the nth mark
    // belong to the nth value. A field without a column is left out of both. The id is not among
    // the fields, so the database assigns it.
    for (const CControlItem* column : definition->GetChildren()) {
        for (const auto& field : kWaybillFields) {
            if (column->name == field.first) {
                columns += (columns.empty() ? "" : ",") + column->name.str();
                marks += marks.empty() ? "?" : ",?";
            }
        }
    }
    return "insert into RZ_SHIPPING_ORDER(" + columns + ") values(" + marks + ")";
}

// Binds a node's values in definition order, typed by the definition, as the store does. A
// raw program works out which columns a waybill fills and how each binds once, as the store
// does for its insert, not for every row.
class WaybillBinding
{
  public:
    WaybillBinding()
    {
        const CControlItem* definition = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER");
        for (const CControlItem* column : definition->GetChildren()) {
            for (const auto& field : kWaybillFields) {
                if (column->name != field.first)
                    continue;
                // Types int and id bind as integers, float and money as reals, and everything else
                // as text. A date column of any other type is therefore stored as the characters
                // of the node's value.
                const std::string& type = column->db_type.str();
                const Kind kind = type == "int" || type == "id"        ? Kind::Int
                                  : type == "float" || type == "money" ? Kind::Real
                                                                       : Kind::Text;
                m_columns.push_back({column->name.str(), kind});
            }
        }
    }
    // Fills parameters 1 to n for n matched columns and leaves any later one, such as the update's
    // key, to the caller. The statement must be freshly prepared or reset, since SQLite refuses to
    // bind on one that has been stepped and not reset.
    void Bind(sqlite3_stmt* stmt, const CAPPParamItem* node) const
    {
        // SQLite counts parameters from 1, although it counts result columns from 0.
        int index = 1;
        for (const Column& column : m_columns) {
            const CAPPParamItem* child = node->FindChild(column.name);
            const std::string& value = child != nullptr ? child->value : kNone;
            // Integer and real columns need a value that starts with a number, since stoll and
            // stod throw otherwise. For text, SQLITE_TRANSIENT makes SQLite take its own copy, so
            // the node may change or go away before the step.
            if (column.kind == Kind::Int)
                sqlite3_bind_int64(stmt, index, std::stoll(value));
            else if (column.kind == Kind::Real)
                sqlite3_bind_double(stmt, index, std::stod(value));
            else
                sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
            ++index;
        }
    }

  private:
    enum class Kind { Int, Real, Text };
    struct Column {
        std::string name;
        Kind kind;
    };
    std::vector<Column> m_columns;
    // What Bind uses for a column whose field the node does not carry.
    inline static const std::string kNone;
};

// Builds all trees up front, so that callers can keep this work out of the timed part. PagingFile
// asks for other counts than the default.
std::vector<std::unique_ptr<CAPPParamItem>> WaybillNodes(int count = kRows)
{
    std::vector<std::unique_ptr<CAPPParamItem>> nodes;
    nodes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        nodes.push_back(WaybillNode(i));
    return nodes;
}

// Not inlined, so that an instruction count can be limited to it (callgrind --toggle-collect).
[[gnu::noinline]] void StoreWaybills(CLogisticsDB& db, std::vector<std::unique_ptr<CAPPParamItem>>& nodes)
{
    (void)db.BeginExclusive();
    // All rows go into one exclusive transaction. Left to themselves the inserts would each commit
    // on their own, and the commits would outweigh the work to be measured; the single-save
    // benchmarks cover that case.
    for (auto& node : nodes)
        (void)db.InsertLocalRow("RZ_SHIPPING_ORDER", node.get());
    (void)db.Commit();
}

void BM_WaybillWrite_Store(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new file for each pass, so the inserts always start from an empty table.
        Store store;
        auto nodes = WaybillNodes();
        state.ResumeTiming();
        StoreWaybills(store.db, nodes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The raw side's timed work, a function of its own as StoreWaybills is.
[[gnu::noinline]] void RawWriteWaybills(sqlite3* db, const std::string& insert,
                                        std::vector<std::unique_ptr<CAPPParamItem>>& nodes)
{
    // Built inside the timed function, so the raw side pays for working out its columns too, once
    // for all rows.
    const WaybillBinding binding;
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // One statement is compiled and then run for every node. The reset after each step is what
    // allows the next Bind.
    sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
    for (auto& node : nodes) {
        binding.Bind(stmt, node.get());
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // The id must be read before the next insert, as SQLite keeps only the latest one for the
        // connection.
        node->SetChildValue("id", std::to_string(sqlite3_last_insert_rowid(db)));
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_WaybillWrite_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Store store;
        auto nodes = WaybillNodes();
        // The raw side runs on the store's own connection, so both sides share the same schema and
        // the same connection settings, and only the code above SQLite differs.
        sqlite3* db = store.db.GetHandle();
        // Composed after the Store, which loads the definitions it reads, and while the clock is
        // stopped. Compiling the statement is timed, inside RawWriteWaybills.
        const std::string insert = WaybillInsertText();
        state.ResumeTiming();
        RawWriteWaybills(db, insert, nodes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A file with the waybills in it, shared by the two read benchmarks.
Store& WaybillFile()
{
    // Filled on the first call and kept until the process ends. The callers fetch it before their
    // timed loop, so the fill is not measured. The page and single-row benchmarks use this file as
    // well, and the single-row ones change it, so their order of registration matters.
    static Store* store = [] {
        auto* filled = new Store;
        auto nodes = WaybillNodes();
        StoreWaybills(filled->db, nodes);
        return filled;
    }();
    return *store;
}

void BM_WaybillRead_Store(benchmark::State& state)
{
    CLogisticsDB& db = WaybillFile().db;
    for (auto _ : state) {
        size_t rows = 0;
        // Offsets 0, 2000 and so on to 98000, each asking for a full page. The reply is built and
        // freed once per page, and that counts.
        for (int offset = 0; offset < kRows; offset += kPage) {
            CAPPParamItem request;
            request.AddChild("company_id", "7");
            request.AddChild("offset", std::to_string(offset));
            request.AddChild("rows", std::to_string(kPage));
            CAPPParamItem reply;
            (void)db.QueryLocalShippingOrders(&request, &reply);
            rows += reply.FindChild("items")->children.size();
        }
        // Without this check a query that failed or came back short would pass for a fast one.
        if (rows != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One page of the 100,000 waybills through the store: the first or the last, of range(0) rows.
void ReadOnePage(benchmark::State& state, bool last)
{
    CLogisticsDB& db = WaybillFile().db;
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CAPPParamItem request;
        request.AddChild("company_id", "7");
        // For the last page the offset is such that exactly one full page remains: 100,000 - 100 =
        // 99,900 for 100 rows, or 98,000 for 2,000.
        request.AddChild("offset", std::to_string(last ? kRows - rows : 0));
        request.AddChild("rows", std::to_string(rows));
        CAPPParamItem reply;
        (void)db.QueryLocalShippingOrders(&request, &reply);
        if (reply.FindChild("items") == nullptr ||
            reply.FindChild("items")->children.size() != static_cast<size_t>(rows))
            state.SkipWithError("rows missing");
    }
}

void BM_WaybillFirstPage_Store(benchmark::State& state)
{
    ReadOnePage(state, false);
}

void BM_WaybillLastPage_Store(benchmark::State& state)
{
    ReadOnePage(state, true);
}

// Paging as the table grows: files of range(0) waybills, pages of 100. The first page of a list
// counts its rows; paging on and coming back to the first page use the count kept.
constexpr int kPagingPage = 100;

// Keeps one filled store for each row count. The first benchmark to ask for a size fills it, and
// the other paging benchmarks reuse it. Stores are held by pointer, so a returned reference stays
// valid when another size is added.
CLogisticsDB& PagingFile(int rows)
{
    static std::map<int, std::unique_ptr<Store>> files;
    // A new key gets an empty pointer, which is what the test below looks for. The reference is to
    // the map's own slot, so assigning to it keeps the store there.
    std::unique_ptr<Store>& file = files[rows];
    if (!file) {
        file = std::make_unique<Store>();
        auto nodes = WaybillNodes(rows);
        StoreWaybills(file->db, nodes);
    }
    return file->db;
}

// Returns the number of rows on the page, or 0 when the reply has no items, so that the callers'
// comparison with kPagingPage covers a failed query too.
size_t ReadPage(CLogisticsDB& db, int offset, bool waiting)
{
    CAPPParamItem request;
    request.AddChild("company_id", "7");
    // Every waybill is written with the state "waiting", so this condition drops no row. It makes
    // the request a different list of the same length, which BM_PagingFirstCounted needs.
    if (waiting)
        request.AddChild("shipping_order_state", "waiting");
    request.AddChild("offset", std::to_string(offset));
    request.AddChild("rows", std::to_string(kPagingPage));
    CAPPParamItem reply;
    (void)db.QueryLocalShippingOrders(&request, &reply);
    const CAPPParamItem* items = reply.FindChild("items");
    return items != nullptr ? items->children.size() : 0;
}

// The first page of a new list: two lists take turns, so each first page counts its rows.
void BM_PagingFirstCounted(benchmark::State& state)
{
    CLogisticsDB& db = PagingFile(static_cast<int>(state.range(0)));
    bool waiting = false;
    for (auto _ : state) {
        // Flipped before the read: the first pass asks with the state, the second without it, and
        // so on.
        waiting = !waiting;
        if (ReadPage(db, 0, waiting) != kPagingPage)
            state.SkipWithError("rows missing");
    }
}

void BM_PagingFirst(benchmark::State& state)
{
    CLogisticsDB& db = PagingFile(static_cast<int>(state.range(0)));
    // The same list on every pass, unlike in BM_PagingFirstCounted. The difference between the two
    // is roughly the cost of counting.
    for (auto _ : state) {
        if (ReadPage(db, 0, false) != kPagingPage)
            state.SkipWithError("rows missing");
    }
}

void BM_PagingLast(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CLogisticsDB& db = PagingFile(rows);
    (void)ReadPage(db, 0, false); // the list was opened at its first page
    for (auto _ : state) {
        // The last full page: offset 24,900 in the file of 25,000 rows and 199,900 in that of
        // 200,000. Comparing the sizes shows what a deep offset costs.
        if (ReadPage(db, rows - kPagingPage, false) != kPagingPage)
            state.SkipWithError("rows missing");
    }
}

// The list statement the store composes, with the names of its result children.
std::string WaybillListText(std::vector<std::string>& names, bool count)
{
    std::string select;
    const std::pair<const char*, const char*> parts[] = {
        {"RZ_SHIPPING_ORDER", "s."}, {"RZ_SHIPPING_ORDER_FEE", "sf."}, {"RZ_SHIPPING_ORDER_RECEIPT", "sr."}};
    for (const auto& part : parts) {
        for (const CControlItem* column : theTableContainer.FindLocalTable(part.first)->GetChildren()) {
            // The joined tables leave out their columns of type id, so only the waybill's own is
            // selected.
            if (std::string(part.second) != "s." && column->db_type == "id")
                continue;
            // The select list and the names grow together, since the reader labels result column i
            // with names[i].
            select += (select.empty() ? "" : ",") + std::string(part.second) + column->name.str();
            names.push_back(column->name.str());
        }
    }
    // The count takes one parameter, the company; the list takes three: company, offset and page
    // size. In the list, the plus before company_id keeps SQLite from using an index on that
    // column, which leaves it free to walk the date index. The limit sits in the inner query, so
    // only the rows of one page are joined. The order is repeated outside because a join does not
    // promise to keep that of the inner query.
    if (count)
        return "select count(*) from RZ_SHIPPING_ORDER s where s.is_deleted=0 and s.company_id=? and "
               "s.is_invalid=0";
    // The page's ids first, from the date index, then their rows joined: the shape the store uses,
    // so that both sides run the same SQL and the comparison measures the store's own cost.
    return "select " + select +
           " from (select s.id from RZ_SHIPPING_ORDER s where s.is_deleted=0 and +s.company_id=? and "
           "s.is_invalid=0 order by s.accept_date desc,s.id desc limit ?,?) p"
           " join RZ_SHIPPING_ORDER s on s.id=p.id"
           " left join RZ_SHIPPING_ORDER_FEE sf on sf.shipping_order_id=s.id"
           " left join RZ_SHIPPING_ORDER_RECEIPT sr on sr.shipping_order_id=s.id"
           " order by s.accept_date desc,s.id desc";
}

void BM_WaybillRead_Raw(benchmark::State& state)
{
    sqlite3* db = WaybillFile().db.GetHandle();
    std::vector<std::string> names;
    const std::string list = WaybillListText(names, false);
    // The count call fills a list of names as well, but the count has a single result column, so
    // they go to a separate list to keep the first one in step with its select.
    std::vector<std::string> unused;
    const std::string count = WaybillListText(unused, true);
    for (auto _ : state) {
        size_t rows = 0;
        sqlite3_stmt* stmt = nullptr;
        // Compiled once in each pass and reset after each page, so 50 pages share one compilation.
        sqlite3_prepare_v2(db, list.c_str(), -1, &stmt, nullptr);
        for (int offset = 0; offset < kRows; offset += kPage) {
            CAPPParamItem reply;
            reply.AddChild("offset", std::to_string(offset));
            CAPPParamItem* items = reply.AddArray("items");
            sqlite3_bind_int64(stmt, 1, 7);
            // SQLite reads "limit ?,?" as offset first and row count second, so these two must not
            // be swapped.
            sqlite3_bind_int64(stmt, 2, offset);
            sqlite3_bind_int64(stmt, 3, kPage);
            // Numbers the rows across the whole list and not per page: the first row at offset
            // 2000 gets seq 2001.
            long long seq = offset;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                CAPPParamItem* item = items->AddChild("item", "");
                for (size_t i = 0; i < names.size(); ++i) {
                    // Fetched before the byte count below, since asking for text may convert the
                    // value, and the count must be that of the converted text. The pointer is null
                    // for an SQL NULL, as the left joins give for a waybill with no fee or receipt
                    // row. It lasts only until the next step, so the value is copied into the
                    // tree.
                    const auto* text =
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, static_cast<int>(i)));
                    item->AddChild(names[i], "")
                        ->value.assign(text != nullptr ? text : "",
                                       static_cast<size_t>(sqlite3_column_bytes(stmt, static_cast<int>(i))));
                }
                item->AddChild("seq", std::to_string(++seq));
            }
            sqlite3_reset(stmt);
            reply.AddChild("rows", std::to_string(items->children.size()));
            rows += items->children.size();
            // The total belongs to the first page only, so one pass over all pages counts the rows
            // once.
            if (offset == 0) {
                sqlite3_stmt* total = nullptr;
                sqlite3_prepare_v2(db, count.c_str(), -1, &total, nullptr);
                sqlite3_bind_int64(total, 1, 7);
                if (sqlite3_step(total) == SQLITE_ROW)
                    reply.AddObject("sum")->AddChild(
                        "total_rows", reinterpret_cast<const char*>(sqlite3_column_text(total, 0)));
                sqlite3_finalize(total);
            }
        }
        sqlite3_finalize(stmt);
        if (rows != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Single rows as a form saves them, each in its own transaction, into a file that already holds
// the 100,000 waybills: kOneByOne saves, then the same rows deleted by id.
constexpr int kOneByOne = 200;

void BM_SingleSave_Store(benchmark::State& state)
{
    CLogisticsDB& db = WaybillFile().db;
    // Numbers go on after those in the file, which end at W99999: this run writes W100000 to
    // W100599 in its three passes. The raw run starts at W200000 to keep clear of them.
    int i = kRows;
    for (auto _ : state) {
        for (int k = 0; k < kOneByOne; ++k) {
            // Building the node is timed here, and equally in BM_SingleSave_Raw, so it does not
            // tilt the comparison.
            auto node = WaybillNode(i++);
            if (db.InsertLocalRow("RZ_SHIPPING_ORDER", node.get()) != 0)
                state.SkipWithError("not saved");
        }
    }
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

void BM_SingleSave_Raw(benchmark::State& state)
{
    sqlite3* db = WaybillFile().db.GetHandle();
    const std::string insert = WaybillInsertText();
    const WaybillBinding binding;
    sqlite3_stmt* stmt = nullptr;
    // Compiled before the loop and so not timed. With no BEGIN on the connection, SQLite commits
    // after every step, which gives each row its own transaction.
    sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
    int i = 2 * kRows;
    for (auto _ : state) {
        for (int k = 0; k < kOneByOne; ++k) {
            auto node = WaybillNode(i++);
            binding.Bind(stmt, node.get());
            // An insert returns no rows, so success is SQLITE_DONE. The reset below frees the
            // statement for the next Bind.
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("not saved");
            sqlite3_reset(stmt);
            node->SetChildValue("id", std::to_string(sqlite3_last_insert_rowid(db)));
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

// The ids of the newest kOneByOne waybills, to delete.
std::vector<long long> NewestIds(sqlite3* db)
{
    // The ids are collected and the statement finalized before the caller deletes anything, so no
    // open read runs alongside the deletes.
    std::vector<long long> ids;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select id from RZ_SHIPPING_ORDER order by id desc limit ?", -1, &stmt, nullptr);
    // The highest ids come first. After the save benchmarks these are the rows they added, so
    // deleting them leaves the original 100,000 alone.
    sqlite3_bind_int(stmt, 1, kOneByOne);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    return ids;
}

void BM_SingleDelete_Store(benchmark::State& state)
{
    CLogisticsDB& db = WaybillFile().db;
    for (auto _ : state) {
        state.PauseTiming();
        // Looked up again in every pass, since the pass before has deleted its rows, and with the
        // clock stopped, so that only the deletes count.
        const std::vector<long long> ids = NewestIds(db.GetHandle());
        state.ResumeTiming();
        for (long long id : ids)
            (void)db.DeleteById("RZ_SHIPPING_ORDER", CString(std::to_string(id)));
    }
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

void BM_SingleDelete_Raw(benchmark::State& state)
{
    sqlite3* db = WaybillFile().db.GetHandle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "delete from RZ_SHIPPING_ORDER where id=?", -1, &stmt, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<long long> ids = NewestIds(db);
        state.ResumeTiming();
        // Each step commits by itself, as no transaction is open; the reset lets the next id be
        // bound.
        for (long long id : ids) {
            sqlite3_bind_int64(stmt, 1, id);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

// The update the store composes for a waybill node: every field of the node, keyed by id.
std::string WaybillUpdateText()
{
    std::string sets;
    const CControlItem* definition = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER");
    // The same two loops as in WaybillBinding, so Bind fills the set list in order. The key's mark
    // comes after all of them.
    for (const CControlItem* column : definition->GetChildren()) {
        for (const auto& field : kWaybillFields) {
            if (column->name == field.first)
                sets += (sets.empty() ? "" : ",") + column->name.str() + "=?";
        }
    }
    return "update RZ_SHIPPING_ORDER set " + sets + " where id=?";
}

// A stored waybill edited and saved again, one row and one transaction at a time: kOneByOne
// rows spread over the 100,000, each rewritten with every field of the form.
long long UpdatedId(int k)
{
    // Ids start at 1 in a new table, so k = 0, 1 and 199 give 1, 501 and 99,501, one row in every
    // 500. All lie among the rows of the first fill, which the deletes of the newest ids do not
    // reach.
    return 1 + static_cast<long long>(k) * (kRows / kOneByOne);
}

void BM_SingleUpdate_Store(benchmark::State& state)
{
    CLogisticsDB& db = WaybillFile().db;
    // Moves the data on by one in each pass, so that the same row gets a new number and date. For
    // k = 3, round 1 writes W4 and 14 May, round 2 writes W5 and 15 May. Writing the same values
    // again would leave the indexes little to do.
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < kOneByOne; ++k) {
            auto node = WaybillNode(k + round);
            if (db.UpdateRow("RZ_SHIPPING_ORDER", node.get(), "id", CString(std::to_string(UpdatedId(k)))) !=
                0)
                state.SkipWithError("not updated");
        }
    }
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

void BM_SingleUpdate_Raw(benchmark::State& state)
{
    sqlite3* db = WaybillFile().db.GetHandle();
    const std::string update = WaybillUpdateText();
    // The key follows the 17 fields, so it is parameter 18. This holds as long as every field has
    // a column in the definition, because WaybillUpdateText writes no mark for one that has none.
    const int keyIndex = static_cast<int>(kWaybillFields.size()) + 1;
    const WaybillBinding binding;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, update.c_str(), -1, &stmt, nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < kOneByOne; ++k) {
            auto node = WaybillNode(k + round);
            binding.Bind(stmt, node.get());
            // Bound separately, since Bind stops after the last field.
            sqlite3_bind_int64(stmt, keyIndex, UpdatedId(k));
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("not updated");
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kOneByOne);
}

// A different name for each i, so in a new file the delete that precedes each insert finds nothing
// to remove.
std::string StationName(int i)
{
    return "站" + std::to_string(i);
}

void StoreStations(CLogisticsDB& db)
{
    (void)db.BeginExclusive();
    // One transaction around all names, as BM_NameHistoryWrite_Raw does with its BEGIN and COMMIT.
    for (int i = 0; i < kRows; ++i)
        (void)db.SaveOriginStationHistory("7", "3", CString(StationName(i)), "1700000000");
    (void)db.Commit();
}

void BM_NameHistoryWrite_Store(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // New for each pass, since names left from an earlier one would give the deletes rows to
        // remove and change what is measured.
        Store store;
        state.ResumeTiming();
        StoreStations(store.db);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_NameHistoryWrite_Raw(benchmark::State& state)
{
    // The order here is the order of execution for each name. Deleting before inserting leaves one
    // row per name with the latest time. The savepoint makes the pair a unit inside the exclusive
    // transaction, where a second BEGIN would fail.
    const char* texts[] = {
        "SAVEPOINT tavo_unit",
        "delete from RZ_ORIGIN_STATION where company_id=? and department_id=? and name=?",
        "insert into RZ_ORIGIN_STATION(company_id,department_id,name,update_time) values(?,?,?,?)",
        "RELEASE tavo_unit",
    };
    for (auto _ : state) {
        state.PauseTiming();
        Store store;
        sqlite3* db = store.db.GetHandle();
        state.ResumeTiming();
        // All four are compiled once, inside the timed part, and then run for each name: 400,000
        // steps in a pass.
        sqlite3_stmt* stmts[4] = {};
        for (int i = 0; i < 4; ++i)
            sqlite3_prepare_v2(db, texts[i], -1, &stmts[i], nullptr);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string name = StationName(i);
            // Index 1 is the delete, with three parameters, and index 2 the insert, with four. The
            // savepoint and its release take none. Changing the order of the texts means changing
            // these indexes.
            sqlite3_bind_int64(stmts[1], 1, 7);
            sqlite3_bind_int64(stmts[1], 2, 3);
            sqlite3_bind_text(stmts[1], 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(stmts[2], 1, 7);
            sqlite3_bind_int64(stmts[2], 2, 3);
            sqlite3_bind_text(stmts[2], 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(stmts[2], 4, 1700000000);
            // Each statement is reset straight after its step, so none is still active when the
            // savepoint is released, and all are ready for the next name.
            for (sqlite3_stmt* stmt : stmts) {
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* stmt : stmts)
            sqlite3_finalize(stmt);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

Store& StationFile()
{
    // Filled once, outside the readers' timed loops, and kept until the process ends. Only the two
    // history reads use it, and neither writes, so it keeps exactly kRows names.
    static Store* store = [] {
        auto* filled = new Store;
        StoreStations(filled->db);
        return filled;
    }();
    return *store;
}

void BM_NameHistoryRead_Store(benchmark::State& state)
{
    CLogisticsDB& db = StationFile().db;
    for (auto _ : state) {
        CAPPParamItem reply;
        (void)db.QueryLocalRows("RZ_ORIGIN_STATION", &reply, "", "");
        // Everything comes back in one reply, without pages, so the whole tree of 100,000 items is
        // in memory at once.
        if (reply.FindChild("items")->children.size() != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_NameHistoryRead_Raw(benchmark::State& state)
{
    sqlite3* db = StationFile().db.GetHandle();
    // In the order of the select list below; the inner loop's 5 is the length of both, so a new
    // column has to be added in all three places.
    const char* names[] = {"id", "company_id", "department_id", "name", "update_time"};
    for (auto _ : state) {
        CAPPParamItem reply;
        CAPPParamItem* items = reply.AddArray("items");
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "select id,company_id,department_id,name,update_time from "
                           "RZ_ORIGIN_STATION where company_id=? and department_id=?",
                           -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, 7);
        sqlite3_bind_int64(stmt, 2, 3);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            CAPPParamItem* item = items->AddChild("item", "");
            for (int i = 0; i < 5; ++i) {
                // Every column is read as text, numbers included, because the tree holds strings.
                // As in the waybill read, the text is fetched before its byte count and copied
                // before the next step.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                item->AddChild(names[i], "")
                    ->value.assign(text != nullptr ? text : "",
                                   static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
            }
        }
        sqlite3_finalize(stmt);
        if (items->children.size() != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// By default the benchmarks run in the order they are registered. The waybill reads and pages come
// before the single saves, updates and deletes, and so see the shared file as it was filled. One
// iteration is enough here, as it already covers 100,000 rows.
BENCHMARK(BM_WaybillWrite_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WaybillWrite_Store)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WaybillRead_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WaybillRead_Store)->Unit(benchmark::kMillisecond)->Iterations(1);
// Each size is double the one before, so a cost that grows with the table shows as a doubling, and
// one that does not stays flat.
BENCHMARK(BM_PagingFirstCounted)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagingFirst)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagingLast)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
// Both page sizes read the same file, so the gap between 100 and 2,000 rows shows the cost per
// row, and the gap between first and last page that of the offset.
BENCHMARK(BM_WaybillFirstPage_Store)->Arg(100)->Arg(kPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaybillLastPage_Store)->Arg(100)->Arg(kPage)->Unit(benchmark::kMillisecond);
// The two save benchmarks add 2 x 3 x 200 = 1,200 rows to the shared file. The fixed iteration
// count keeps this number known.
BENCHMARK(BM_SingleSave_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SingleSave_Store)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SingleUpdate_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SingleUpdate_Store)->Unit(benchmark::kMillisecond)->Iterations(3);
// These remove the newest 1,200 rows, as many as the saves added, so the file is back to its
// 100,000. They must stay after the saves and keep the same iteration count, or they would delete
// waybills from the first fill.
BENCHMARK(BM_SingleDelete_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SingleDelete_Store)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NameHistoryWrite_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NameHistoryWrite_Store)->Unit(benchmark::kMillisecond)->Iterations(1);
// The first of the two reads to run fills the station file, before its timed loop starts.
BENCHMARK(BM_NameHistoryRead_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NameHistoryRead_Store)->Unit(benchmark::kMillisecond)->Iterations(1);
