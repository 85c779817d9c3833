#include "Tavo/store/StoreCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/store/GoodsLineBook.h"
#include "Tavo/store/ImportRowMarks.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreFileHandles.h"
#include "Tavo/store/StoreSalvage.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "platform/base/CodePage.h"
#include "src/system/Log.h"

namespace
{

constexpr const char* kWaybillTable = "RZ_SHIPPING_ORDER";
// The tables carried over, the waybill first: its fees, receipts, goods lines and their book,
// its upload marks, and the Excel import's row marks and places (without them a workbook imported
// again goes twice).
constexpr const char* kCarriedTables[] = {kWaybillTable,
                                          "RZ_SHIPPING_ORDER_FEE",
                                          "RZ_SHIPPING_ORDER_RECEIPT",
                                          "RZ_SHIPPING_ORDER_GOODS_LIST",
                                          "RZ_SHIPPING_ORDER_GOODS_BOOK",
                                          "RZ_SHIPPING_ORDER_UPLOAD",
                                          "IMPORT_ROW_UPLOAD",
                                          "IMPORT_ROW_PLACE"};
// Past a damaged page the reading tries rows this far on, then twice as far, up to the last.
constexpr sqlite3_int64 kFirstSkip = 1;
// A waybill's totals against its goods lines' sums: what money and weights leave over in doubles.
constexpr double kTotalsSlack = 0.0005;
// The waybills the box names one by one; the rest it counts.
constexpr size_t kNamedForReview = 5;

using store_file::Connection;
using store_file::Prepare;
using store_file::Statement;

// A read-only connection over the bytes (the damaged file's as read before it was set aside, its
// header mended), read where they are: a copy would hold the file twice over. The bytes outlive
// the connection, and SQLite never writes through a read-only image.
Connection OpenImage(const std::string& bytes)
{
    sqlite3* db = nullptr;
    if (bytes.empty() || sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return Connection(nullptr, &sqlite3_close);
    }
    auto* image = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    if (sqlite3_deserialize(db, "main", image, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close(db);
        return Connection(nullptr, &sqlite3_close);
    }
    return Connection(db, &sqlite3_close);
}

bool SchemaReads(sqlite3* db)
{
    const Statement schema = db != nullptr ? Prepare(db, "select count(*) from sqlite_master")
                                           : Statement(nullptr, &sqlite3_finalize);
    return schema && sqlite3_step(schema.get()) == SQLITE_ROW;
}

// The columns of the table in the connection's file; empty when they cannot be read.
std::vector<std::string> Columns(sqlite3* db, const char* table)
{
    std::vector<std::string> columns;
    const Statement read = Prepare(db, "select name from pragma_table_info(?)");
    if (!read)
        return columns;
    sqlite3_bind_text(read.get(), 1, table, -1, SQLITE_STATIC);
    while (sqlite3_step(read.get()) == SQLITE_ROW)
        if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0)))
            columns.emplace_back(name);
    return columns;
}

// The column that is the table's rowid (an INTEGER PRIMARY KEY); empty when there is none.
std::string RowidColumn(sqlite3* db, const char* table)
{
    const Statement read =
        Prepare(db, "select name from pragma_table_info(?) where pk=1 and lower(type)='integer' "
                    "and (select count(*) from pragma_table_info(?) where pk>0)=1");
    if (!read)
        return {};
    sqlite3_bind_text(read.get(), 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(read.get(), 2, table, -1, SQLITE_STATIC);
    const auto* name = sqlite3_step(read.get()) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0))
                           : nullptr;
    return name != nullptr ? name : "";
}

// Every table's column count in the connection's file, by name.
std::map<std::string, size_t> ColumnCounts(sqlite3* db)
{
    std::map<std::string, size_t> counts;
    std::vector<std::string> tables;
    const Statement read = Prepare(db, "select name from sqlite_master where type='table'");
    while (read && sqlite3_step(read.get()) == SQLITE_ROW)
        if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0)))
            tables.emplace_back(name);
    // SQLite's own tables are never carried: their rows must not make a carried table's ambiguous.
    for (const std::string& table : tables)
        if (table.rfind("sqlite_", 0) != 0)
            counts[table] = Columns(db, table.c_str()).size();
    return counts;
}

// The columns both files have, in the order of the new one's, as a list and as a statement's slots.
struct SharedColumns {
    std::vector<std::string> names; // of the new store
    std::vector<int> from;          // each one's place among the old file's columns
    std::string list;
    std::string slots;
    int live = -1; // the place of is_deleted among `names`
};

SharedColumns Shared(const std::vector<std::string>& target, const std::vector<std::string>& source)
{
    SharedColumns shared;
    for (const std::string& column : target) {
        int at = -1;
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i] == column)
                at = static_cast<int>(i);
        if (at < 0)
            continue;
        if (column == "is_deleted")
            shared.live = static_cast<int>(shared.names.size());
        shared.list += (shared.list.empty() ? "\"" : ",\"") + column + "\"";
        shared.slots += shared.slots.empty() ? "?" : ",?";
        shared.names.push_back(column);
        shared.from.push_back(at);
    }
    return shared;
}

Statement InsertInto(sqlite3* to, const char* table, const SharedColumns& shared)
{
    return Prepare(to, std::string("insert or ignore into ") + table + "(" + shared.list + ") values(" +
                           shared.slots + ")");
}

// Copies the rows of one table, row by row; a damaged page ends a run of rows, and the reading
// goes on past it. False when not every row could be read. The rowids of live rows read are kept.
bool CopyRows(sqlite3* from, sqlite3* to, const char* table, std::set<sqlite3_int64>& live)
{
    const std::vector<std::string> sourceList = Columns(from, table);
    if (sourceList.empty())
        return SchemaReads(from); // no such table in a file whose schema reads: nothing was kept in it
    const SharedColumns shared = Shared(Columns(to, table), sourceList);
    const int count = static_cast<int>(shared.names.size());
    if (count == 0)
        return true;
    const Statement insert = InsertInto(to, table, shared);
    const Statement read = Prepare(from, std::string("select rowid,") + shared.list + " from " + table +
                                             " where rowid>? order by rowid");
    const Statement last = Prepare(from, std::string("select max(rowid) from ") + table);
    if (!insert || !read)
        return false;
    sqlite3_int64 lastRow = -1;
    if (last && sqlite3_step(last.get()) == SQLITE_ROW)
        lastRow = sqlite3_column_int64(last.get(), 0);
    bool whole = true;
    sqlite3_int64 after = 0;
    sqlite3_int64 skip = kFirstSkip;
    for (;;) {
        sqlite3_reset(read.get());
        sqlite3_bind_int64(read.get(), 1, after);
        int step = SQLITE_ROW;
        bool any = false;
        while ((step = sqlite3_step(read.get())) == SQLITE_ROW) {
            any = true;
            after = sqlite3_column_int64(read.get(), 0);
            sqlite3_reset(insert.get());
            for (int i = 0; i < count; ++i)
                sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(read.get(), i + 1));
            if (sqlite3_step(insert.get()) != SQLITE_DONE)
                whole = false;
            else if (shared.live >= 0 && sqlite3_column_int64(read.get(), shared.live + 1) == 0)
                live.insert(after);
        }
        if (step == SQLITE_DONE)
            return whole;
        // A damaged page: the rows past it may still read.
        whole = false;
        if (any)
            skip = kFirstSkip;
        if (lastRow >= 0 && after >= lastRow)
            return false;
        after += skip;
        skip *= 2;
        if (skip > (sqlite3_int64{1} << 40))
            return false;
    }
}

void BindSalvaged(sqlite3_stmt* insert, int slot, const SalvagedValue& value)
{
    switch (value.type) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(insert, slot, value.integer);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(insert, slot, value.real);
        break;
    case SQLITE_TEXT:
        sqlite3_bind_text(insert, slot, value.bytes.data(), static_cast<int>(value.bytes.size()),
                          SQLITE_TRANSIENT);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(insert, slot, value.bytes.data(), static_cast<int>(value.bytes.size()),
                          SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(insert, slot);
    }
}

// The rows of the table that SQLite could not reach, read from the file's pages: a row already
// carried keeps its copy. `schema` gives the old file's columns (the new store's when the old
// file's own list of tables is lost).
void SalvageRows(const CStoreSalvage& salvage, sqlite3* schema, sqlite3* to, const char* table,
                 const std::map<std::string, size_t>& counts, std::set<sqlite3_int64>& live)
{
    const std::vector<std::string> sourceList = Columns(schema, table);
    const SharedColumns shared = Shared(Columns(to, table), sourceList);
    if (shared.names.empty())
        return;
    const std::string rowidColumn = RowidColumn(schema, table);
    const Statement insert = InsertInto(to, table, shared);
    if (!insert)
        return;
    salvage.ReadRows(table, counts, [&](const SalvagedRow& row) {
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
        for (size_t i = 0; i < shared.names.size(); ++i) {
            const size_t at = static_cast<size_t>(shared.from[i]);
            if (sourceList[at] == rowidColumn)
                sqlite3_bind_int64(insert.get(), static_cast<int>(i) + 1, row.rowid);
            else if (at < row.values.size())
                BindSalvaged(insert.get(), static_cast<int>(i) + 1, row.values[at]);
        }
        const bool isLive = shared.live >= 0 &&
                            static_cast<size_t>(shared.from[shared.live]) < row.values.size() &&
                            row.values[static_cast<size_t>(shared.from[shared.live])].integer == 0;
        if (sqlite3_step(insert.get()) == SQLITE_DONE && isLive && rowidColumn != "")
            live.insert(row.rowid);
    });
}

// The ids of a goods line book's list ("4,5,9"), or of the lines carried.
std::set<std::string> LineIds(const char* list)
{
    std::set<std::string> ids;
    const std::string text = list != nullptr ? list : "";
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        if (end > start)
            ids.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

// What of a carried waybill could not be read, in the user's words (GBK); empty when it is whole.
struct CarriedParts {
    long long fees = 0;
    long long receipts = 0;
    long long lines = 0;
    double totals[3] = {};     // the waybill's piece, weight, volume
    double lineTotals[3] = {}; // its goods lines' sums
    bool booked = false;       // it came with its goods line book
    long long bookedLines = 0;
    std::set<std::string> bookedIds;
    double bookedTotals[3] = {};   // the book's sums of its lines
    std::set<std::string> lineIds; // of the lines carried
};

CString MissingParts(const CarriedParts& parts)
{
    CString missing;
    const auto add = [&missing](const char* words) {
        if (!missing.IsEmpty())
            missing += "、";
        missing += words;
    };
    // The book names every line the store held, and their sums; without it the waybill's totals
    // tell what they can.
    bool linesShort = false;
    if (parts.booked) {
        linesShort = parts.lines < parts.bookedLines ||
                     parts.bookedIds.size() != static_cast<size_t>(parts.bookedLines);
        for (const std::string& id : parts.bookedIds)
            linesShort = linesShort || parts.lineIds.count(id) == 0;
    }
    const double* expected = parts.booked ? parts.bookedTotals : parts.totals;
    for (int i = 0; i < 3; ++i)
        linesShort = linesShort || expected[i] - parts.lineTotals[i] > kTotalsSlack;
    if (linesShort)
        add(parts.lines == 0 ? "全部货物明细" : "部分货物明细");
    if (parts.fees == 0)
        add("费用");
    if (parts.receipts == 0)
        add("回单信息");
    return missing;
}

// Holds back each carried waybill that came without all of its fee, receipt or goods rows: it
// waits in the upload list with what is missing until the user sends it, and stays in doubt:
// it is looked up at the service before it could go again.
std::vector<WaybillForReview> HoldIncomplete(CLogisticsDB& store)
{
    std::vector<WaybillForReview> held;
    sqlite3* to = store.GetHandle();
    const Statement read = Prepare(
        to, "select s.id,s.number,"
            "(select count(*) from RZ_SHIPPING_ORDER_FEE f where f.shipping_order_id=s.id),"
            "(select count(*) from RZ_SHIPPING_ORDER_RECEIPT r where r.shipping_order_id=s.id),"
            "(select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST g where g.shipping_order_id=s.id),"
            "s.piece,s.weight,s.volume,"
            "(select total(g.piece) from RZ_SHIPPING_ORDER_GOODS_LIST g where g.shipping_order_id=s.id),"
            "(select total(g.weight) from RZ_SHIPPING_ORDER_GOODS_LIST g where g.shipping_order_id=s.id),"
            "(select total(g.volume) from RZ_SHIPPING_ORDER_GOODS_LIST g where g.shipping_order_id=s.id),"
            "b.line_count,b.line_ids,b.piece,b.weight,b.volume,"
            "(select group_concat(g.id) from RZ_SHIPPING_ORDER_GOODS_LIST g where g.shipping_order_id=s.id) "
            "from RZ_SHIPPING_ORDER s left join RZ_SHIPPING_ORDER_GOODS_BOOK b on b.waybill_id=s.id "
            "where s.is_deleted=0 and s.is_invalid=0 order by s.id");
    const Statement hold = Prepare(to, "update RZ_SHIPPING_ORDER set is_new=2 where id=?");
    const Statement note = Prepare(to, kHoldForReview);
    if (!read || !hold || !note)
        return held;
    while (sqlite3_step(read.get()) == SQLITE_ROW) {
        CarriedParts parts;
        parts.fees = sqlite3_column_int64(read.get(), 2);
        parts.receipts = sqlite3_column_int64(read.get(), 3);
        parts.lines = sqlite3_column_int64(read.get(), 4);
        for (int i = 0; i < 3; ++i) {
            parts.totals[i] = sqlite3_column_double(read.get(), 5 + i);
            parts.lineTotals[i] = sqlite3_column_double(read.get(), 8 + i);
        }
        parts.booked = sqlite3_column_type(read.get(), 11) != SQLITE_NULL;
        parts.bookedLines = sqlite3_column_int64(read.get(), 11);
        parts.bookedIds = LineIds(reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 12)));
        for (int i = 0; i < 3; ++i)
            parts.bookedTotals[i] = sqlite3_column_double(read.get(), 13 + i);
        parts.lineIds = LineIds(reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 16)));
        const CString missing = MissingParts(parts);
        if (missing.IsEmpty())
            continue;
        const sqlite3_int64 id = sqlite3_column_int64(read.get(), 0);
        const auto* number = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 1));
        WaybillForReview waybill;
        waybill.number = CString(platform::Utf8ToGbkString(number != nullptr ? number : ""));
        waybill.missing = missing;
        CString rowText;
        rowText.Format("原数据库损坏，缺少%s，请核对补全后勾选并重新上传", missing.GetString());
        const std::string message = platform::GbkToUtf8String(rowText.str());
        sqlite3_reset(hold.get());
        sqlite3_bind_int64(hold.get(), 1, id);
        sqlite3_reset(note.get());
        sqlite3_bind_int64(note.get(), 1, id);
        sqlite3_bind_text(note.get(), 2, message.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(hold.get()) != SQLITE_DONE || sqlite3_step(note.get()) != SQLITE_DONE) {
            theLog.Write(kLogError, "%s,%d\n carried waybill %lld not held for review", "Tavo", __LINE__,
                         static_cast<long long>(id));
            continue;
        }
        held.push_back(std::move(waybill));
    }
    return held;
}

CarriedWaybills CarryOver(CLogisticsDB& store, const CString& setAsidePath, const CStoreSalvage& salvage)
{
    CarriedWaybills carried;
    sqlite3* to = store.GetHandle();
    if (to == nullptr || !store.Execute(kCreateWaybillUploadMarks) || !store.Execute(kCreateGoodsLineBook) ||
        !store.Execute(kCreateImportRowMarks) || !store.Execute(kCreateImportRowPlaces))
        return carried;
    const Connection from =
        salvage.PageSize() > 0 ? OpenImage(salvage.Bytes()) : Connection(nullptr, &sqlite3_close);
    const bool schemaReads = SchemaReads(from.get());
    if (!schemaReads && salvage.PageSize() == 0)
        return carried;
    if (!store.BeginExclusive())
        return carried;
    std::set<sqlite3_int64> live;
    bool whole = schemaReads;
    if (schemaReads)
        for (const char* table : kCarriedTables) {
            std::set<sqlite3_int64> liveRows;
            whole = CopyRows(from.get(), to, table, liveRows) && whole;
            if (table == kWaybillTable)
                live = liveRows;
        }
    if (!whole) {
        // What SQLite could not reach (past a damaged root, inner page or list of tables) is read
        // from the pages themselves.
        sqlite3* schema = schemaReads ? from.get() : to;
        const std::map<std::string, size_t> counts = ColumnCounts(schema);
        for (const char* table : kCarriedTables) {
            std::set<sqlite3_int64> liveRows;
            SalvageRows(salvage, schema, to, table, counts, liveRows);
            if (table == kWaybillTable)
                live.insert(liveRows.begin(), liveRows.end());
        }
    }
    // Rows whose waybill was lost would be taken by a new waybill given its id.
    for (const char* orphans :
         {"delete from RZ_SHIPPING_ORDER_FEE where shipping_order_id not in (select id from "
          "RZ_SHIPPING_ORDER)",
          "delete from RZ_SHIPPING_ORDER_RECEIPT where shipping_order_id not in (select id from "
          "RZ_SHIPPING_ORDER)",
          "delete from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id not in (select id from "
          "RZ_SHIPPING_ORDER)",
          "delete from RZ_SHIPPING_ORDER_GOODS_BOOK where waybill_id not in (select id from "
          "RZ_SHIPPING_ORDER)",
          "delete from RZ_SHIPPING_ORDER_UPLOAD where waybill_id not in (select id from RZ_SHIPPING_ORDER)"})
        if (!store.Execute(orphans))
            theLog.Write(kLogError, "%s,%d\n rows of lost waybills left in the new store", "Tavo", __LINE__);
    // A waybill voided offline never goes up: it is kept, voided, but not counted among those that will.
    if (const Statement voided = Prepare(to, "select id from RZ_SHIPPING_ORDER where is_invalid<>0"))
        while (sqlite3_step(voided.get()) == SQLITE_ROW)
            live.erase(sqlite3_column_int64(voided.get(), 0));
    carried.read = static_cast<int>(live.size());
    carried.readable = schemaReads || carried.read > 0;
    if (!whole) {
        // The upload marks may be among what was lost: each waybill is looked up at the service
        // before it could go again, and one that came without all its rows waits for the user.
        if (!store.Execute(MarkLiveWaybillsInDoubt().c_str()))
            theLog.Write(kLogError, "%s,%d\n carried waybills not marked in doubt", "Tavo", __LINE__);
        carried.review = HoldIncomplete(store);
    }
    const Statement count =
        Prepare(to, "select count(*) from RZ_SHIPPING_ORDER where is_deleted=0 and is_invalid=0");
    if (count && sqlite3_step(count.get()) == SQLITE_ROW)
        carried.carried = sqlite3_column_int(count.get(), 0);
    if (!store.Commit()) {
        (void)store.Rollback();
        carried.carried = 0;
        carried.review.clear();
    }
    theLog.Write(kLogError,
                 "%s,%d\n offline waybills read from %s: %d, carried over: %d, held for review: %d%s", "Tavo",
                 __LINE__, setAsidePath.GetString(), carried.read, carried.carried,
                 static_cast<int>(carried.review.size()), whole ? "" : " (damaged rows skipped)");
    return carried;
}

} // namespace

CarriedWaybills CarryOverOfflineWaybills(CLogisticsDB& store, StoreCheckResult& check)
{
    // The file's bytes are held no longer than the carrying needs them.
    const std::shared_ptr<const CStoreSalvage> reading = std::move(check.damagedStore);
    return reading != nullptr ? CarryOver(store, check.setAsidePath, *reading) : CarriedWaybills{};
}

CString DamagedStoreText(const StoreCheckResult& check, const CarriedWaybills& waybills)
{
    CString text;
    if (check.unusable)
        text.Format("本地数据库文件无法打开，程序已将它原样改名保存为：\r\n%s\r\n并新建了本地数据库。",
                    check.setAsidePath.GetString());
    else
        text.Format("本地数据库文件已损坏，程序已将它改名保存为：\r\n%s\r\n并新建了本地数据库。",
                    check.setAsidePath.GetString());
    CString waybillText;
    if (!waybills.readable && check.unusable)
        waybillText = "\r\n程序读不了原文件，其中如有尚未上传的离线运单，未能转入新的本地数据库；"
                      "原文件未作任何改动，请让管理员检查。";
    else if (!waybills.readable)
        waybillText = "\r\n原文件已无法读取，其中尚未上传的离线运单无法找回。";
    else if (waybills.read == 0)
        waybillText = "\r\n未能从原文件中读出尚未上传的离线运单。";
    else if (waybills.carried == waybills.read)
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，已转入新的本地数据库", waybills.read);
    else
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，其中%d张已转入新的本地数据库",
                           waybills.read, waybills.carried);
    const int held = static_cast<int>(waybills.review.size());
    if (waybills.read > 0)
        waybillText += waybills.carried > held ? "，登录后将上传。" : "。";
    if (held > 0) {
        CString heldText;
        heldText.Format("\r\n内容未能读全的运单有%d张，不会自动上传，已留在“离线运单同步”中待核对，"
                        "请核对补全后勾选并重新上传：",
                        held);
        waybillText += heldText;
        for (size_t i = 0; i < waybills.review.size() && i < kNamedForReview; ++i) {
            CString line;
            line.Format("\r\n%s　缺少%s", waybills.review[i].number.GetString(),
                        waybills.review[i].missing.GetString());
            waybillText += line;
        }
        if (waybills.review.size() > kNamedForReview) {
            CString more;
            more.Format("\r\n……另有%d张，见“离线运单同步”。",
                        static_cast<int>(waybills.review.size() - kNamedForReview));
            waybillText += more;
        }
    }
    return text + waybillText;
}
