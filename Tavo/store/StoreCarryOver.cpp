#include "Tavo/store/StoreCheck.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreFileHandles.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "platform/base/CodePage.h"
#include "src/system/Log.h"

namespace
{

// The offline waybill's tables, the waybill first; then its upload marks.
constexpr const char* kWaybillTables[] = {"RZ_SHIPPING_ORDER", "RZ_SHIPPING_ORDER_FEE", "RZ_SHIPPING_ORDER_RECEIPT",
                                          "RZ_SHIPPING_ORDER_GOODS_LIST"};
constexpr const char* kMarksTable = "RZ_SHIPPING_ORDER_UPLOAD";
// Past a damaged page the reading tries rows this far on, then twice as far, up to the last.
constexpr sqlite3_int64 kFirstSkip = 1;

using store_file::Connection;
using store_file::Prepare;
using store_file::Statement;

// The set-aside file as it lies: read only, no lock, no journal played back.
Connection OpenAsItLies(const CString& path)
{
    std::string uri = "file:";
    for (const char c : platform::GbkToUtf8String(path.str())) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
    }
    return Connection(db, &sqlite3_close);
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

// Copies the rows of one table, row by row; a damaged page ends a run of rows, and the reading
// goes on past it. False when not every row could be read.
bool CopyRows(sqlite3* from, sqlite3* to, const char* table, int* liveWaybills)
{
    const std::vector<std::string> target = Columns(to, table);
    const std::vector<std::string> sourceList = Columns(from, table);
    if (sourceList.empty()) {
        // No such table in a file whose schema reads: nothing was kept in it.
        const Statement schema = Prepare(from, "select count(*) from sqlite_master");
        return schema && sqlite3_step(schema.get()) == SQLITE_ROW;
    }
    const std::set<std::string> source(sourceList.begin(), sourceList.end());
    std::string names;
    std::string slots;
    int liveColumn = -1;
    int count = 0;
    for (const std::string& column : target) {
        if (source.count(column) == 0)
            continue;
        names += (names.empty() ? "\"" : ",\"") + column + "\"";
        slots += slots.empty() ? "?" : ",?";
        if (column == "is_deleted")
            liveColumn = count;
        ++count;
    }
    if (count == 0)
        return true;
    const Statement insert = Prepare(to, std::string("insert or ignore into ") + table + "(" + names + ") values(" + slots + ")");
    const Statement read = Prepare(from, std::string("select rowid,") + names + " from " + table +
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
            else if (liveWaybills != nullptr && liveColumn >= 0 && sqlite3_column_int64(read.get(), liveColumn + 1) == 0)
                ++*liveWaybills;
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

} // namespace

CarriedWaybills CarryOverOfflineWaybills(CLogisticsDB& store, const CString& setAsidePath)
{
    CarriedWaybills carried;
    const Connection from = OpenAsItLies(setAsidePath);
    sqlite3* to = store.GetHandle();
    if (!from || to == nullptr || !store.Execute(kCreateWaybillUploadMarks))
        return carried;
    const Statement schema = Prepare(from.get(), "select count(*) from sqlite_master");
    carried.readable = schema && sqlite3_step(schema.get()) == SQLITE_ROW;
    if (!carried.readable)
        return carried;
    if (!store.BeginExclusive())
        return carried;
    bool whole = true;
    for (const char* table : kWaybillTables)
        whole = CopyRows(from.get(), to, table, table == kWaybillTables[0] ? &carried.read : nullptr) && whole;
    whole = CopyRows(from.get(), to, kMarksTable, nullptr) && whole;
    if (!whole &&
        !store.Execute("insert or replace into RZ_SHIPPING_ORDER_UPLOAD(waybill_id,outcome_unknown,marked_time) "
                       "select id,1,0 from RZ_SHIPPING_ORDER where is_deleted=0"))
        theLog.Write(kLogError, "%s,%d\n carried waybills not marked in doubt", "Tavo", __LINE__);
    const Statement live = Prepare(to, "select count(*) from RZ_SHIPPING_ORDER where is_deleted=0");
    if (live && sqlite3_step(live.get()) == SQLITE_ROW)
        carried.carried = sqlite3_column_int(live.get(), 0);
    if (!store.Commit()) {
        (void)store.Rollback();
        carried.carried = 0;
    }
    theLog.Write(kLogError, "%s,%d\n offline waybills read from %s: %d, carried over: %d%s", "Tavo", __LINE__,
                 setAsidePath.GetString(), carried.read, carried.carried, whole ? "" : " (damaged rows skipped)");
    return carried;
}

CString DamagedStoreText(const StoreCheckResult& check, const CarriedWaybills& waybills)
{
    CString text;
    text.Format("本地数据库文件已损坏，程序已将它改名保存为：\r\n%s\r\n并新建了本地数据库。", check.setAsidePath.GetString());
    CString waybillText;
    if (!waybills.readable)
        waybillText = "\r\n原文件已无法读取，其中尚未上传的离线运单无法找回。";
    else if (waybills.read == 0)
        waybillText = "\r\n未能从原文件中读出尚未上传的离线运单。";
    else if (waybills.carried == waybills.read)
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，已转入新的本地数据库，登录后将上传。", waybills.read);
    else
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，其中%d张已转入新的本地数据库，登录后将上传。",
                           waybills.read, waybills.carried);
    return text + waybillText;
}
